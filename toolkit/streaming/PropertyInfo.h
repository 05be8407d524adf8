/// @file
/// One published property as the registry holds it: what it holds, as a tool
/// lists it (TPropertyType), the error a value that does not suit it raises
/// (EPropertyError), and the interface through which a layout value is applied
/// to a component and read back (TPropertyInfo). The registry of classes and
/// their properties is PropertyRegistry.h.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/streaming/LayoutValue.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {

/// What a property holds, as a tool lists it: the name of its type ("Integer",
/// "Boolean", "TColor", "enumeration", "event", ...), an enumeration's
/// identifiers by ordinal, and for an integer the range its setter keeps values
/// in, where one is declared.
struct QEL_TOOLKIT_EXPORT TPropertyType {
    /// The values an integer property keeps, min and max included.
    struct TRange {
        std::int64_t min = 0; ///< The smallest value kept.
        std::int64_t max = 0; ///< The largest value kept.
        /// A stored value outside is refused rather than clamped.
        bool outsideRefused = false;
    };
    /// The type as a tool shows it: "Integer", "Boolean", "TColor", "Float",
    /// "String", "TStrings", "TFontStyles", "enumeration", "Binary", "event" or
    /// "component" (a reference), or what a custom property names.
    std::string name;
    std::vector<std::string> enumNames; ///< An enumeration's identifiers by ordinal; else empty.
    std::optional<TRange> range;        ///< An integer's declared range, when it has one.
};

/// A value that does not suit its property; the message says why, naming the
/// property first ("NrColors: expected an integer, got 'clRed'"). The layout
/// reader turns it into an ELayoutError naming the line.
class QEL_TOOLKIT_EXPORT EPropertyError : public std::runtime_error {
  public:
    /// An error with the given message.
    using std::runtime_error::runtime_error;
};

/// One published property of a class: its name and type, and how a layout
/// value is applied to a component and read back from it.
///
/// The registry holds one per property and class (TClassInfo::GetProperties);
/// TClassBuilder makes them. A property of a kind the builder lacks derives from
/// this class and is added with TClassBuilder::Custom. The target passed in must
/// be an instance of the class the property was registered for: the builder's
/// properties cast to it unchecked.
class QEL_TOOLKIT_EXPORT TPropertyInfo {
  public:
    /// A property of the given name (as a layout writes it: "Left", "Font.Color")
    /// and type.
    TPropertyInfo(std::string name, TPropertyType type)
        : name_(std::move(name)), type_(std::move(type)) {}
    /// Destroys the property description.
    virtual ~TPropertyInfo() = default;
    /// The name a layout writes it under.
    const std::string& GetName() const { return name_; }
    /// What it holds, for tools that list properties.
    const TPropertyType& GetType() const { return type_; }
    /// An event: a reader binds it after every component's Loaded, and the
    /// writer writes the name of the handler it was bound to.
    virtual bool IsEvent() const { return false; }
    /// A reference to another component, which a reader applies once every
    /// component of the layout exists.
    virtual bool IsReference() const { return false; }

    /// Throws EPropertyError when Apply would refuse the value, without applying
    /// it. Lets a reader check event bindings before it binds any. The default
    /// accepts every value.
    virtual void Validate(const TLayoutValue& value, TComponent* root) const;

    /// Applies a value through the setter; throws EPropertyError for a value of
    /// the wrong kind or range. Events look the handler up in root, references
    /// the component; root may be null where neither is involved.
    virtual void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const = 0;
    /// The current value, as the writer writes it.
    virtual TLayoutValue Read(const TComponent& target) const = 0;
    /// Whether the writer writes it (the declared-default rule).
    virtual bool IsStored(const TComponent& target) const = 0;

  private:
    std::string name_;
    TPropertyType type_;
};

} // namespace qel
