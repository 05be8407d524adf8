// The root of the object model and the basic event types.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace qel {

class TObject {
  public:
    virtual ~TObject() = default;
    // The class name as the toolkit spells it ("TGradFill"); stored layouts use it.
    virtual std::string ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Raised by TPersistent::AssignTo for a pair of classes that cannot be assigned.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An object whose published state can be copied from another.
class TPersistent : public TObject {
  public:
    std::string ClassName() const override { return "TPersistent"; }
    // Copies Source into this object. The default asks Source->AssignTo(this).
    virtual void Assign(TPersistent* Source);

  protected:
    // Copies this object into Dest. The default throws EConvertError
    // "Cannot assign a <Source class> to a <Dest class>".
    virtual void AssignTo(TPersistent* Dest);
};

} // namespace qel
