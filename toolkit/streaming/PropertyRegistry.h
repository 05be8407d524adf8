/// @file
/// The published-property registry: component classes by name, and for each
/// class its published properties in declaration order.
///
/// One table drives the stored-layout reader and writer and any tool that sets
/// properties by name (gradfill-render). A class registers itself once. A
/// program's own class can do it from a static initialiser in the .cpp file
/// that holds its constructor, which is linked whenever the class is used; the
/// package's component classes register through RegisterComponentClasses
/// (components/ComponentClasses.h), which every program that links them runs
/// before main:
///
/// @code
/// static const bool registered = qel::TClassBuilder<TMyPanel>("TMyPanel", "TGraphicControl")
///     .Boolean("Striped", &TMyPanel::GetStriped, &TMyPanel::SetStriped)
///     .Enum<TMyShape>("Shape", &TMyPanel::GetShape, &TMyPanel::SetShape, msSquare)
///     .Integer("Count", &TMyPanel::GetCount, &TMyPanel::SetCount, 16)
///     .Event<TNotifyEvent>("OnPaint", &TMyPanel::OnPaint)
///     .Register();
/// @endcode
///
/// A property with a declared default is not stored while it holds that value;
/// one without is always stored. A class's properties follow those of its parent
/// class (registered under parentName, looked up when first needed), so the
/// base's always-published ones (Left, Top, Width, Height, ...) come first. A
/// class that declares a property of the same name as an inherited one replaces
/// it in its inherited place, which is how a subclass changes a declared default
/// (TabStop true for a focusable control).
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/streaming/EnumNames.h"
#include "toolkit/streaming/LayoutValue.h"

#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

/// A registered class: its name, its parent class, how to create an instance,
/// and its published properties. Made by TClassBuilder::Register and found
/// through TClassRegistry.
class QEL_TOOLKIT_EXPORT TClassInfo {
  public:
    /// Makes a new instance owned by owner (which destroys it).
    using TFactory = std::function<TComponent*(TComponent* owner)>;

    /// A class named name, derived from the class registered as parentName (empty
    /// for a root class), created by factory (empty for a class that cannot be
    /// created from a layout), declaring ownProperties in their order.
    TClassInfo(std::string name, std::string parentName, TFactory factory,
               std::vector<std::shared_ptr<const TPropertyInfo>> ownProperties);

    /// The class name, as a layout and ClassName write it ("TGradFill").
    const std::string& GetName() const { return name_; }
    /// The parent class; null for a root class. Looked up by name on each call, so
    /// the parent may register after the child; throws std::logic_error when it
    /// is still not registered.
    const TClassInfo* GetParent() const;
    /// Creates an instance owned by owner; null for a class that cannot be
    /// created from a layout (an abstract base).
    TComponent* Create(TComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }
    /// Inherited properties first, then this class's own, in declaration order.
    /// A property of the class that has an inherited one's name replaces it in
    /// the inherited place. The pointers stay valid for the program's life.
    std::vector<const TPropertyInfo*> GetProperties() const;
    /// The property of that name (exact letter case), inherited or own; null
    /// when there is none.
    const TPropertyInfo* FindProperty(const std::string& name) const;

  private:
    std::string name_;
    std::string parentName_;
    TFactory factory_;
    std::vector<std::shared_ptr<const TPropertyInfo>> own_;
};

/// The program's table of registered classes, by name. The toolkit's own
/// classes (TForm, TLabel, TBitBtn, ...) are in it from the first lookup on.
/// Registration is not thread-safe; it happens in static initialisers or at start-up.
class QEL_TOOLKIT_EXPORT TClassRegistry {
  public:
    /// Adds a class. A class name may be registered once; a second registration
    /// is a programming error (std::logic_error).
    static void Register(std::shared_ptr<const TClassInfo> info);
    /// The class registered under name (exact letter case); null when there is none.
    static const TClassInfo* Find(const std::string& name);
    /// The registered class of a live component (by its ClassName); null when its
    /// class is not registered.
    static const TClassInfo* Of(const TComponent& component) { return Find(component.ClassName()); }
};

// ---- Property kinds ---------------------------------------------------------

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
[[noreturn]] QEL_TOOLKIT_EXPORT void ThrowOutOfRange(const TLayoutValue& v, const std::string& property);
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

/// Declares a class C and its published properties, in declaration order, and
/// registers it (see the file's description for an example).
///
/// Each method adds one property and returns the builder, so the declarations
/// chain; Register ends the chain. Getters and setters are anything callable
/// with the component (member function pointers such as &TMyPanel::GetCount
/// included). A property's declared default (def) decides only whether the
/// writer stores it: the class's constructor must set the same value itself.
/// Values are applied through the setter, so a setter's clamping and its
/// repaint hold for a layout too.
template <class C> class TClassBuilder {
  public:
    /// Reads a property of type T from a component.
    template <class T> using Getter = std::function<T(const C&)>;
    /// Sets a property of type T on a component.
    template <class T> using Setter = std::function<void(C&, T)>;

    /// Starts the class name (its ClassName), derived from the registered class
    /// parentName. parentName is empty for a root class. Abstract classes pass
    /// creatable = false; a creatable class needs a constructor from its owner
    /// (a TComponent*).
    TClassBuilder(std::string name, std::string parentName, bool creatable = true)
        : name_(std::move(name)), parent_(std::move(parentName)), creatable_(creatable) {}

    /// A 32-bit integer; a layout value beyond 32 bits is refused. range, when
    /// given, is what the setter keeps values in (it clamps the others into it);
    /// tools show it.
    TClassBuilder& Integer(std::string name, Getter<int> get, Setter<int> set,
                           std::optional<int> def = {},
                           std::optional<TPropertyType::TRange> range = {}) {
        return Add<int>(
            std::move(name), {"Integer", {}, range}, std::move(get), std::move(set),
            &detail::ToInt32, [](const int& v) { return TLayoutValue::Int(v); }, def);
    }
    /// An integer that a layout may hold only within min..max (a control's
    /// position or size), which its setter keeps too; a stored value outside is
    /// refused rather than clamped ("Width: 2147483647 is out of range (-16777215
    /// to 16777215)").
    TClassBuilder& BoundedInteger(std::string name, Getter<int> get, Setter<int> set, int min,
                                  int max, std::optional<int> def = {}) {
        return Add<int>(
            std::move(name), {"Integer", {}, TPropertyType::TRange{min, max, true}}, std::move(get),
            std::move(set), InRange(min, max), [](const int& v) { return TLayoutValue::Int(v); },
            def);
    }
    /// A bounded integer a layout may set but the writer never writes, because
    /// it follows from other properties (a form's frame size from its client size).
    TClassBuilder& DerivedInteger(std::string name, Getter<int> get, Setter<int> set, int min,
                                  int max) {
        return Add<int>(
            std::move(name), {"Integer", {}, TPropertyType::TRange{min, max, true}}, std::move(get),
            std::move(set), InRange(min, max), [](const int& v) { return TLayoutValue::Int(v); },
            {}, [](const C&) { return false; });
    }
    /// A flag, written True or False.
    TClassBuilder& Boolean(std::string name, Getter<bool> get, Setter<bool> set,
                           std::optional<bool> def = {}) {
        return Add<bool>(
            std::move(name), {"Boolean", {}, {}}, std::move(get), std::move(set), &detail::ToBool,
            [](const bool& v) { return detail::FromBool(v); }, def);
    }
    /// A TColor, written as a constant's identifier (clYellow, clBtnFace) or as
    /// eight hexadecimal digits ($00123456); read from either or from any integer
    /// that fits in 32 bits.
    TClassBuilder& Color(std::string name, Getter<TColor> get, Setter<TColor> set,
                         std::optional<TColor> def = {}) {
        return Add<TColor>(
            std::move(name), {"TColor", {}, {}}, std::move(get), std::move(set), &detail::ToColor,
            [](const TColor& v) { return detail::FromColor(v); }, def);
    }
    /// A floating-point value of type F (double unless given); stored in extended
    /// precision, written in its shortest decimal form. A finite layout value
    /// beyond F's range is refused.
    template <class F = double>
    TClassBuilder& Float(std::string name, Getter<std::type_identity_t<F>> get,
                         Setter<std::type_identity_t<F>> set,
                         std::optional<std::type_identity_t<F>> def = {}) {
        return Add<F>(
            std::move(name), {"Float", {}, {}}, std::move(get), std::move(set),
            [](const TLayoutValue& v, const std::string& p) { return detail::ToFloat<F>(v, p); },
            [](const F& v) { return detail::FromFloat(v); }, def);
    }
    /// A UTF-8 string, written quoted ('it''s').
    TClassBuilder& String(std::string name, Getter<std::string> get, Setter<std::string> set,
                          std::optional<std::string> def = {}) {
        return Add<std::string>(
            std::move(name), {"String", {}, {}}, std::move(get), std::move(set), &detail::ToString,
            [](const std::string& v) { return TLayoutValue::Str(v); }, def);
    }
    /// A list of strings (Items, Lines), written ( 'one' 'two' ); not stored while
    /// empty. A layout list of more than MaxLayoutListItems strings is refused.
    TClassBuilder& Strings(std::string name, Getter<std::vector<std::string>> get,
                           Setter<std::vector<std::string>> set) {
        return Add<std::vector<std::string>>(
            std::move(name), {"TStrings", {}, {}}, std::move(get), std::move(set),
            &detail::ToStringList,
            [](const std::vector<std::string>& v) { return TLayoutValue::List(v); },
            std::vector<std::string>{});
    }
    /// A set of font styles, written [fsBold, fsItalic].
    TClassBuilder& FontStyles(std::string name, Getter<TFontStyles> get, Setter<TFontStyles> set,
                              std::optional<TFontStyles> def = {}) {
        return Add<TFontStyles>(
            std::move(name), {"TFontStyles", {}, {}}, std::move(get), std::move(set),
            &detail::ToFontStyles, [](const TFontStyles& v) { return detail::FromFontStyles(v); },
            def);
    }
    /// An enumeration E, written as the identifier of its value. names[k] is the
    /// identifier of ordinal k. An ordinal without a name is written as its
    /// number, and read back from one (up to 255).
    template <class E>
    TClassBuilder& Enum(std::string name, Getter<std::type_identity_t<E>> get,
                        Setter<std::type_identity_t<E>> set, std::vector<std::string> names,
                        std::optional<std::type_identity_t<E>> def = {}) {
        auto decode = [names](const TLayoutValue& v, const std::string& p) {
            return static_cast<E>(detail::ToEnumOrdinal(v, names, p));
        };
        auto encode = [names](const E& v) {
            auto k = static_cast<std::size_t>(v);
            return k < names.size() ? TLayoutValue::Ident(names[k])
                                    : TLayoutValue::Int(std::int64_t(k));
        };
        return Add<E>(std::move(name), {"enumeration", names, {}}, std::move(get), std::move(set),
                      decode, encode, def);
    }
    /// An enumeration E with the names declared beside it (EnumNames.h).
    template <class E>
    TClassBuilder& Enum(std::string name, Getter<std::type_identity_t<E>> get,
                        Setter<std::type_identity_t<E>> set,
                        std::optional<std::type_identity_t<E>> def = {}) {
        return Enum<E>(std::move(name), std::move(get), std::move(set), EnumNameList<E>(), def);
    }
    /// Raw bytes (a glyph's bitmap file), written in hexadecimal in braces; not
    /// stored while empty.
    TClassBuilder& Binary(std::string name, Getter<std::vector<std::uint8_t>> get,
                          Setter<std::vector<std::uint8_t>> set) {
        return Add<std::vector<std::uint8_t>>(
            std::move(name), {"Binary", {}, {}}, std::move(get), std::move(set), &detail::ToBytes,
            [](const std::vector<std::uint8_t>& v) { return TLayoutValue::Bytes(v); },
            std::vector<std::uint8_t>{});
    }
    /// Font.Color, Font.Height, Font.Name and Font.Style of a control, stored
    /// only while the control has a font of its own (ParentFont false). Setting
    /// one gives the control its own font.
    TClassBuilder& Font() {
        static_assert(std::is_base_of_v<TControl, C>, "only controls have a font");
        auto ownFont = [](const C& c) { return !c.GetParentFont(); };
        Add<TColor>(
            "Font.Color", {"TColor", {}, {}}, [](const C& c) { return c.GetFont().GetColor(); },
            [](C& c, TColor v) { c.GetFont().SetColor(v); }, &detail::ToColor,
            [](const TColor& v) { return detail::FromColor(v); }, {}, ownFont);
        Add<int>(
            "Font.Height", {"Integer", {}, {}}, [](const C& c) { return c.GetFont().GetHeight(); },
            [](C& c, int v) { c.GetFont().SetHeight(v); }, &detail::ToInt32,
            [](const int& v) { return TLayoutValue::Int(v); }, {}, ownFont);
        Add<std::string>(
            "Font.Name", {"String", {}, {}}, [](const C& c) { return c.GetFont().GetName(); },
            [](C& c, std::string v) { c.GetFont().SetName(v); }, &detail::ToString,
            [](const std::string& v) { return TLayoutValue::Str(v); }, {}, ownFont);
        return Add<TFontStyles>(
            "Font.Style", {"TFontStyles", {}, {}},
            [](const C& c) { return c.GetFont().GetStyle(); },
            [](C& c, TFontStyles v) { c.GetFont().SetStyle(v); }, &detail::ToFontStyles,
            [](const TFontStyles& v) { return detail::FromFontStyles(v); }, {}, ownFont);
    }
    /// ShowHint of a control, stored only while ParentShowHint is false: setting
    /// it clears ParentShowHint, so storing it otherwise would not read back.
    TClassBuilder& ShowHint() {
        static_assert(std::is_base_of_v<TControl, C>, "only controls have hints");
        return Add<bool>(
            "ShowHint", {"Boolean", {}, {}}, [](const C& c) { return c.GetShowHint(); },
            [](C& c, bool v) { c.SetShowHint(v); }, &detail::ToBool,
            [](const bool& v) { return detail::FromBool(v); }, {},
            [](const C& c) { return !c.GetParentShowHint(); });
    }
    /// A reference to another component of the same layout, of class T, stored as
    /// its name. The reader applies it once every component exists, so it may
    /// name a component stored after it.
    template <class T>
    TClassBuilder& Reference(std::string name, std::function<T*(const C&)> get,
                             std::function<void(C&, T*)> set) {
        props_.push_back(std::make_shared<detail::TReferenceProperty<C, T>>(
            std::move(name), std::move(get), std::move(set)));
        return *this;
    }
    /// An event: the public member of type E (TNotifyEvent, ...) that a layout
    /// binds to the root's handler of that name (TComponent::RegisterMethod),
    /// written as the handler's name.
    template <class E> TClassBuilder& Event(std::string name, E C::*member) {
        props_.push_back(std::make_shared<detail::TEventProperty<C, E>>(std::move(name), member));
        return *this;
    }
    /// Any other kind of property, a class derived from TPropertyInfo.
    TClassBuilder& Custom(std::shared_ptr<const TPropertyInfo> property) {
        props_.push_back(std::move(property));
        return *this;
    }

    /// Registers the class with TClassRegistry; returns true so it can initialise a
    /// static. Throws std::logic_error when the name is registered already. Call
    /// it once: the builder gives its properties away.
    bool Register() {
        TClassInfo::TFactory factory;
        if (creatable_) {
            if constexpr (std::is_constructible_v<C, TComponent*>)
                factory = [](TComponent* owner) -> TComponent* { return new C(owner); };
        }
        TClassRegistry::Register(
            std::make_shared<TClassInfo>(name_, parent_, std::move(factory), std::move(props_)));
        return true;
    }

  private:
    static auto InRange(int min, int max) {
        return [min, max](const TLayoutValue& v, const std::string& p) {
            return detail::ToInt32In(v, p, min, max);
        };
    }

    template <class T, class D, class En>
    TClassBuilder& Add(std::string name, TPropertyType type, Getter<T> get, Setter<T> set, D decode,
                       En encode, std::optional<T> def,
                       typename detail::TValueProperty<C, T>::StoredWhen storedWhen = {}) {
        props_.push_back(std::make_shared<detail::TValueProperty<C, T>>(
            std::move(name), std::move(type), std::move(get), std::move(set), std::move(decode),
            std::move(encode), std::move(def), std::move(storedWhen)));
        return *this;
    }

    std::string name_;
    std::string parent_;
    bool creatable_;
    std::vector<std::shared_ptr<const TPropertyInfo>> props_;
};

} // namespace qel
