/// @file
/// The root of the object model and the basic event types.
///
/// Every class of the toolkit and of the components derives from TObject, so an
/// event handler receives its sender as a TObject* and can ask it its class
/// name. TPersistent adds copying one object's published state into another.
#pragma once

#include "qel/toolkit/Export.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace qel {

/// The common base of every toolkit object; it knows only its class name.
///
/// Objects are destroyed through a TObject* as well, so the destructor is
/// virtual.
class QEL_TOOLKIT_EXPORT TObject {
  public:
    /// Destroys the object through any base pointer.
    virtual ~TObject() = default;
    /// The class name as the toolkit spells it ("TGradFill", "TForm").
    ///
    /// Stored layouts name classes by it, and error messages quote it. Every
    /// class overrides it with its own name, so it is the most derived class's
    /// name whatever pointer it is called through.
    virtual std::string ClassName() const { return "TObject"; }
};

/// The plain event: a handler that receives only the object that raised it.
///
/// An empty function means no handler; the toolkit checks before calling.
/// @code
/// button->OnClick = [form](TObject* Sender) { form->Close(); };
/// @endcode
using TNotifyEvent = std::function<void(TObject* Sender)>;

/// Thrown by TPersistent::Assign when the two classes cannot be assigned.
///
/// The message reads "Cannot assign a <source class> to a <destination class>"
/// ("nil" standing for a null object).
class QEL_TOOLKIT_EXPORT EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// An object whose published state can be copied from another object.
///
/// A class that can take another's state overrides Assign; a class that knows
/// how to copy itself into others overrides AssignTo. Assign falls back on the
/// source's AssignTo, so either side of a pair can implement the copy.
class QEL_TOOLKIT_EXPORT TPersistent : public TObject {
  public:
    std::string ClassName() const override { return "TPersistent"; }
    /// Copies Source's state into this object.
    ///
    /// The default asks Source->AssignTo(this). A null Source throws
    /// EConvertError "Cannot assign a nil to a <this class>".
    virtual void Assign(TPersistent* Source);

  protected:
    /// Copies this object's state into Dest; Assign's fall-back.
    ///
    /// The default throws EConvertError "Cannot assign a <this class> to a
    /// <Dest class>": an override handles the classes it knows and calls the
    /// base for the others.
    virtual void AssignTo(TPersistent* Dest);
};

} // namespace qel
