/// @file
/// The property kinds behind TClassBuilder (PropertyRegistry.h) and the
/// conversions between layout values and property types, kept apart from the
/// registry's own interface. The builder's templates need them, so they are
/// installed beside it; a TClassBuilder::Custom property may use them too.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/streaming/LayoutValue.h"
#include "toolkit/streaming/PropertyInfo.h"

#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qel {

/// The property kinds behind TClassBuilder and the conversions between layout
/// values and property types. Each conversion takes the property's name for its
/// message and throws EPropertyError ("Width: expected an integer, got 'clRed'")
/// for a value that does not suit; a TClassBuilder::Custom property may use them
/// to read and write values the way the built-in kinds do.
namespace detail {

/// An Integer value that fits in 32 bits; another kind, or a number beyond the
/// 32-bit range, is refused.
QEL_TOOLKIT_EXPORT std::int32_t ToInt32(const TLayoutValue& v, const std::string& property);
/// An integer within min..max; another is refused with the range named.
QEL_TOOLKIT_EXPORT std::int32_t ToInt32In(const TLayoutValue& v, const std::string& property,
                                          std::int32_t min, std::int32_t max);
/// The identifier True or False, in exactly that letter case.
QEL_TOOLKIT_EXPORT bool ToBool(const TLayoutValue& v, const std::string& property);
/// A colour constant's identifier (IdentToColor, any letter case) or an integer
/// from -2147483648 to 4294967295, whose low 32 bits are the colour
/// ($80000005 and -2147483643 are the same system colour).
QEL_TOOLKIT_EXPORT TColor ToColor(const TLayoutValue& v, const std::string& property);
/// A Float or an Integer value, as extended precision.
QEL_TOOLKIT_EXPORT long double ToReal(const TLayoutValue& v, const std::string& property);
/// Throws EPropertyError saying that v is out of range for property.
[[noreturn]] QEL_TOOLKIT_EXPORT void ThrowOutOfRange(const TLayoutValue& v,
                                                     const std::string& property);
/// A real value that F can hold; a finite value beyond F's range is refused.
template <class F> F ToFloat(const TLayoutValue& v, const std::string& property) {
    const long double real = ToReal(v, property);
    if (std::isfinite(real) &&
        std::fabs(real) > static_cast<long double>(std::numeric_limits<F>::max()))
        ThrowOutOfRange(v, property);
    return static_cast<F>(real);
}
/// A String value's text.
QEL_TOOLKIT_EXPORT std::string ToString(const TLayoutValue& v, const std::string& property);
/// A StringList value's strings.
QEL_TOOLKIT_EXPORT std::vector<std::string> ToStringList(const TLayoutValue& v,
                                                         const std::string& property);
/// The ordinal of an identifier among names (exact letter case), or an Integer
/// from names.size() to 255, the form the writer gives an ordinal without a name.
QEL_TOOLKIT_EXPORT int ToEnumOrdinal(const TLayoutValue& v, const std::vector<std::string>& names,
                                     const std::string& property);
/// A Set of font style names (fsBold, fsItalic, fsUnderline, fsStrikeOut).
QEL_TOOLKIT_EXPORT TFontStyles ToFontStyles(const TLayoutValue& v, const std::string& property);
/// A colour as the writer writes it: the constant's identifier (clYellow), else
/// eight hexadecimal digits ($00123456).
QEL_TOOLKIT_EXPORT TLayoutValue FromColor(TColor c);
/// Font styles as a Set of their names, in ordinal order.
QEL_TOOLKIT_EXPORT TLayoutValue FromFontStyles(TFontStyles s);
/// The identifier True or False.
QEL_TOOLKIT_EXPORT TLayoutValue FromBool(bool b);
/// A Binary value's bytes.
QEL_TOOLKIT_EXPORT std::vector<std::uint8_t> ToBytes(const TLayoutValue& v,
                                                     const std::string& property);
/// The decimal text of a number read as extended precision; a leading '+' is
/// allowed. Throws EPropertyError unless the whole text is a number in range.
QEL_TOOLKIT_EXPORT long double ParseReal(std::string_view text);

/// A floating-point value as the nearest extended value of its shortest
/// decimal form, so that a double holding 1.7E308 is written as 1.7E308.
/// A non-finite value is kept as it is (the writer then refuses it).
template <class F> TLayoutValue FromFloat(F v) {
    if (!std::isfinite(v))
        return TLayoutValue::Real(v);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return TLayoutValue::Real(
        ParseReal(std::string_view(buffer, std::size_t(result.ptr - buffer))));
}
/// The handler named by an identifier value, registered on root
/// (TComponent::RegisterMethod); refused when root is null or has none of that name.
QEL_TOOLKIT_EXPORT const std::any& FindHandler(const TLayoutValue& v, TComponent* root,
                                               const std::string& property);

/// A property of class C holding a value of type T, read and written through a
/// getter and a setter: the kind behind every value property of TClassBuilder.
template <class C, class T> class TValueProperty final : public TPropertyInfo {
  public:
    using Getter = std::function<T(const C&)>;                                ///< Reads the value.
    using Setter = std::function<void(C&, T)>;                                ///< Sets the value.
    using Decode = std::function<T(const TLayoutValue&, const std::string&)>; ///< Layout to T.
    using Encode = std::function<TLayoutValue(const T&)>;                     ///< T to layout.
    /// An extra condition for storing the value, beyond the declared default.
    using StoredWhen = std::function<bool(const C&)>;

    /// A property read by get, set by set, converted by decode and encode, with
    /// the declared default def (none: always stored). storedWhen, when given,
    /// must also hold for the value to be stored.
    TValueProperty(std::string name, TPropertyType type, Getter get, Setter set, Decode decode,
                   Encode encode, std::optional<T> def, StoredWhen storedWhen = {})
        : TPropertyInfo(std::move(name), std::move(type)), get_(std::move(get)),
          set_(std::move(set)), decode_(std::move(decode)), encode_(std::move(encode)),
          default_(std::move(def)), storedWhen_(std::move(storedWhen)) {}

    /// Decodes the value and drops it.
    void Validate(const TLayoutValue& value, TComponent*) const override {
        decode_(value, GetName());
    }
    /// Decodes the value and hands it to the setter.
    void Apply(TComponent& target, const TLayoutValue& value, TComponent*) const override {
        set_(static_cast<C&>(target), decode_(value, GetName()));
    }
    /// The getter's value, encoded.
    TLayoutValue Read(const TComponent& target) const override {
        return encode_(get_(static_cast<const C&>(target)));
    }
    /// Whether storedWhen holds (when given) and the value differs from the
    /// declared default (when there is one).
    bool IsStored(const TComponent& target) const override {
        const C& component = static_cast<const C&>(target);
        if (storedWhen_ && !storedWhen_(component))
            return false;
        return !default_ || !(get_(component) == *default_);
    }

  private:
    Getter get_;
    Setter set_;
    Decode decode_;
    Encode encode_;
    std::optional<T> default_;
    StoredWhen storedWhen_;
};

/// An event of class C: a member of type E (a std::function) that a layout
/// binds to a handler the root registered under the name it gives.
template <class C, class E> class TEventProperty final : public TPropertyInfo {
  public:
    /// The event name as a layout writes it ("OnClick") and the member it sets.
    TEventProperty(std::string name, E C::*member)
        : TPropertyInfo(std::move(name), {"event", {}, {}}), member_(member) {}
    /// Always true.
    bool IsEvent() const override { return true; }
    /// Refuses a value that is not the name of a handler of root, or names one
    /// of another type than E ("OnClick: handler 'Foo' does not fit the event").
    void Validate(const TLayoutValue& value, TComponent* root) const override {
        Handler(value, root);
    }
    /// Sets the member to a copy of the handler and remembers its name for the writer.
    void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const override {
        static_cast<C&>(target).*member_ = Handler(value, root);
        target.SetBoundHandlerName(GetName(), value.text);
    }
    /// The name of the handler a layout bound, as an identifier.
    TLayoutValue Read(const TComponent& target) const override {
        return TLayoutValue::Ident(target.GetBoundHandlerName(GetName()));
    }
    /// Whether the event is set and was bound by name.
    bool IsStored(const TComponent& target) const override {
        return static_cast<bool>(static_cast<const C&>(target).*member_) &&
               !target.GetBoundHandlerName(GetName()).empty();
    }

  private:
    const E& Handler(const TLayoutValue& value, TComponent* root) const {
        const E* typed = std::any_cast<E>(&FindHandler(value, root, GetName()));
        if (!typed)
            throw EPropertyError(GetName() + ": handler '" + value.text +
                                 "' does not fit the event");
        return *typed;
    }

    E C::*member_;
};

/// The component of root named by an identifier value; refused when root is null
/// or owns none of that name.
QEL_TOOLKIT_EXPORT TComponent& FindReferenced(const TLayoutValue& v, TComponent* root,
                                              const std::string& property);

/// A property of class C that refers to another component of class T in the
/// same layout, stored as that component's name.
template <class C, class T> class TReferenceProperty final : public TPropertyInfo {
  public:
    using Getter = std::function<T*(const C&)>; ///< The component referred to, or null.
    using Setter = std::function<void(C&, T*)>; ///< Refers to a component.

    /// A reference property read by get and set by set.
    TReferenceProperty(std::string name, Getter get, Setter set)
        : TPropertyInfo(std::move(name), {"component", {}, {}}), get_(std::move(get)),
          set_(std::move(set)) {}
    /// Always true.
    bool IsReference() const override { return true; }
    /// Refuses a value that is not an identifier; the name itself is checked by Apply.
    void Validate(const TLayoutValue& value, TComponent*) const override {
        if (value.kind != TLayoutValue::Kind::Identifier)
            throw EPropertyError(GetName() + ": a component's name is expected");
    }
    /// Sets the component of root with that name; refused when there is none or
    /// it is not a T ("FocusControl: 'Label2' cannot be referred to here").
    void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const override {
        Validate(value, root);
        auto* referenced = dynamic_cast<T*>(&FindReferenced(value, root, GetName()));
        if (!referenced)
            throw EPropertyError(GetName() + ": '" + value.text + "' cannot be referred to here");
        set_(static_cast<C&>(target), referenced);
    }
    /// The referred component's name as an identifier; empty when there is none.
    TLayoutValue Read(const TComponent& target) const override {
        const T* referenced = get_(static_cast<const C&>(target));
        return TLayoutValue::Ident(referenced ? referenced->GetName() : std::string());
    }
    /// Whether a component is referred to and has a name: a reference to a
    /// component without a name cannot be written.
    bool IsStored(const TComponent& target) const override {
        const T* referenced = get_(static_cast<const C&>(target));
        return referenced && !referenced->GetName().empty();
    }

  private:
    Getter get_;
    Setter set_;
};

} // namespace detail

} // namespace qel
