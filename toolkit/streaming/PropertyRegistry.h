// The published-property registry: component classes by name, and for each
// class its published properties in declaration order.
//
// One table drives the stored-layout reader and writer and any tool that sets
// properties by name (gradfill-render). A class registers itself once. A
// program's own class can do it from a static initialiser in the .cpp file
// that holds its constructor, which is linked whenever the class is used; the
// package's component classes register through RegisterComponentClasses
// (components/ComponentClasses.h), which every program that links them runs
// before main:
//
//   static const bool registered = qel::TClassBuilder<TMyPanel>("TMyPanel", "TGraphicControl")
//       .Boolean("Striped", &TMyPanel::GetStriped, &TMyPanel::SetStriped)
//       .Enum<TMyShape>("Shape", &TMyPanel::GetShape, &TMyPanel::SetShape, msSquare)
//       .Integer("Count", &TMyPanel::GetCount, &TMyPanel::SetCount, 16)
//       .Event<TNotifyEvent>("OnPaint", &TMyPanel::OnPaint)
//       .Register();
//
// A property with a declared default is not stored while it holds that value;
// one without is always stored. A class's properties follow those of its parent
// class (registered under parentName, looked up when first needed), so the
// base's always-published ones (Left, Top, Width, Height, ...) come first. A
// class that declares a property of the same name as an inherited one replaces
// it in its inherited place, which is how a subclass changes a declared default
// (TabStop true for a focusable control).
#pragma once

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

// What a property holds, as a tool lists it: the name of its type ("Integer",
// "Boolean", "TColor", "enumeration", "event", ...), an enumeration's
// identifiers by ordinal, and for an integer the range its setter keeps values
// in, where one is declared.
struct TPropertyType {
    struct TRange {
        std::int64_t min = 0;
        std::int64_t max = 0;
        // A stored value outside is refused rather than clamped.
        bool outsideRefused = false;
    };
    std::string name;
    std::vector<std::string> enumNames;
    std::optional<TRange> range;
};

// A value that does not suit its property; the message says why.
class EPropertyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TPropertyInfo {
  public:
    TPropertyInfo(std::string name, TPropertyType type)
        : name_(std::move(name)), type_(std::move(type)) {}
    virtual ~TPropertyInfo() = default;
    const std::string& GetName() const { return name_; }
    const TPropertyType& GetType() const { return type_; }
    virtual bool IsEvent() const { return false; }
    // A reference to another component, which a reader applies once every
    // component of the layout exists.
    virtual bool IsReference() const { return false; }

    // Throws EPropertyError when Apply would refuse the value, without applying
    // it. Lets a reader check event bindings before it binds any.
    virtual void Validate(const TLayoutValue& value, TComponent* root) const;

    // Applies a value through the setter; throws EPropertyError for a value of
    // the wrong kind or range. Events look the handler up in root.
    virtual void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const = 0;
    // The current value, as the writer writes it.
    virtual TLayoutValue Read(const TComponent& target) const = 0;
    // Whether the writer writes it (the declared-default rule).
    virtual bool IsStored(const TComponent& target) const = 0;

  private:
    std::string name_;
    TPropertyType type_;
};

class TClassInfo {
  public:
    using TFactory = std::function<TComponent*(TComponent* owner)>;

    TClassInfo(std::string name, std::string parentName, TFactory factory,
               std::vector<std::shared_ptr<const TPropertyInfo>> ownProperties);

    const std::string& GetName() const { return name_; }
    const TClassInfo* GetParent() const; // null for a root class
    // Creates an instance owned by owner; null for a class that cannot be
    // created from a layout (an abstract base).
    TComponent* Create(TComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }
    // Inherited properties first, then this class's own, in declaration order.
    std::vector<const TPropertyInfo*> GetProperties() const;
    const TPropertyInfo* FindProperty(const std::string& name) const;

  private:
    std::string name_;
    std::string parentName_;
    TFactory factory_;
    std::vector<std::shared_ptr<const TPropertyInfo>> own_;
};

class TClassRegistry {
  public:
    // A class name may be registered once; a second registration is a
    // programming error (std::logic_error).
    static void Register(std::shared_ptr<const TClassInfo> info);
    static const TClassInfo* Find(const std::string& name);
    // The registered class of a live component (by its ClassName).
    static const TClassInfo* Of(const TComponent& component) { return Find(component.ClassName()); }
};

// ---- Property kinds ---------------------------------------------------------

namespace detail {

std::int32_t ToInt32(const TLayoutValue& v, const std::string& property);
// An integer within min..max; another is refused with the range named.
std::int32_t ToInt32In(const TLayoutValue& v, const std::string& property, std::int32_t min,
                       std::int32_t max);
bool ToBool(const TLayoutValue& v, const std::string& property);
TColor ToColor(const TLayoutValue& v, const std::string& property);
long double ToReal(const TLayoutValue& v, const std::string& property);
[[noreturn]] void ThrowOutOfRange(const TLayoutValue& v, const std::string& property);
// A real value that F can hold; a finite value beyond F's range is refused.
template <class F> F ToFloat(const TLayoutValue& v, const std::string& property) {
    const long double real = ToReal(v, property);
    if (std::isfinite(real) &&
        std::fabs(real) > static_cast<long double>(std::numeric_limits<F>::max()))
        ThrowOutOfRange(v, property);
    return static_cast<F>(real);
}
std::string ToString(const TLayoutValue& v, const std::string& property);
std::vector<std::string> ToStringList(const TLayoutValue& v, const std::string& property);
int ToEnumOrdinal(const TLayoutValue& v, const std::vector<std::string>& names,
                  const std::string& property);
TFontStyles ToFontStyles(const TLayoutValue& v, const std::string& property);
TLayoutValue FromColor(TColor c);
TLayoutValue FromFontStyles(TFontStyles s);
TLayoutValue FromBool(bool b);
std::vector<std::uint8_t> ToBytes(const TLayoutValue& v, const std::string& property);
// The decimal text of a number read as extended precision.
long double ParseReal(std::string_view text);

// A floating-point value as the nearest extended value of its shortest
// decimal form, so that a double holding 1.7E308 is written as 1.7E308.
template <class F> TLayoutValue FromFloat(F v) {
    if (!std::isfinite(v))
        return TLayoutValue::Real(v);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return TLayoutValue::Real(
        ParseReal(std::string_view(buffer, std::size_t(result.ptr - buffer))));
}
// The handler named by an identifier value, registered on root.
const std::any& FindHandler(const TLayoutValue& v, TComponent* root, const std::string& property);

template <class C, class T> class TValueProperty final : public TPropertyInfo {
  public:
    using Getter = std::function<T(const C&)>;
    using Setter = std::function<void(C&, T)>;
    using Decode = std::function<T(const TLayoutValue&, const std::string&)>;
    using Encode = std::function<TLayoutValue(const T&)>;
    using StoredWhen = std::function<bool(const C&)>;

    // storedWhen, when given, must also hold for the value to be stored.
    TValueProperty(std::string name, TPropertyType type, Getter get, Setter set, Decode decode,
                   Encode encode, std::optional<T> def, StoredWhen storedWhen = {})
        : TPropertyInfo(std::move(name), std::move(type)), get_(std::move(get)),
          set_(std::move(set)), decode_(std::move(decode)), encode_(std::move(encode)),
          default_(std::move(def)), storedWhen_(std::move(storedWhen)) {}

    void Validate(const TLayoutValue& value, TComponent*) const override {
        decode_(value, GetName());
    }
    void Apply(TComponent& target, const TLayoutValue& value, TComponent*) const override {
        set_(static_cast<C&>(target), decode_(value, GetName()));
    }
    TLayoutValue Read(const TComponent& target) const override {
        return encode_(get_(static_cast<const C&>(target)));
    }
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

template <class C, class E> class TEventProperty final : public TPropertyInfo {
  public:
    TEventProperty(std::string name, E C::*member)
        : TPropertyInfo(std::move(name), {"event", {}, {}}), member_(member) {}
    bool IsEvent() const override { return true; }
    void Validate(const TLayoutValue& value, TComponent* root) const override {
        Handler(value, root);
    }
    void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const override {
        static_cast<C&>(target).*member_ = Handler(value, root);
        target.SetBoundHandlerName(GetName(), value.text);
    }
    TLayoutValue Read(const TComponent& target) const override {
        return TLayoutValue::Ident(target.GetBoundHandlerName(GetName()));
    }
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

// A component of root (or root itself) named by an identifier value.
TComponent& FindReferenced(const TLayoutValue& v, TComponent* root, const std::string& property);

template <class C, class T> class TReferenceProperty final : public TPropertyInfo {
  public:
    using Getter = std::function<T*(const C&)>;
    using Setter = std::function<void(C&, T*)>;

    TReferenceProperty(std::string name, Getter get, Setter set)
        : TPropertyInfo(std::move(name), {"component", {}, {}}), get_(std::move(get)),
          set_(std::move(set)) {}
    bool IsReference() const override { return true; }
    void Validate(const TLayoutValue& value, TComponent*) const override {
        if (value.kind != TLayoutValue::Kind::Identifier)
            throw EPropertyError(GetName() + ": a component's name is expected");
    }
    void Apply(TComponent& target, const TLayoutValue& value, TComponent* root) const override {
        Validate(value, root);
        auto* referenced = dynamic_cast<T*>(&FindReferenced(value, root, GetName()));
        if (!referenced)
            throw EPropertyError(GetName() + ": '" + value.text + "' cannot be referred to here");
        set_(static_cast<C&>(target), referenced);
    }
    TLayoutValue Read(const TComponent& target) const override {
        const T* referenced = get_(static_cast<const C&>(target));
        return TLayoutValue::Ident(referenced ? referenced->GetName() : std::string());
    }
    // A reference to a component without a name cannot be written.
    bool IsStored(const TComponent& target) const override {
        const T* referenced = get_(static_cast<const C&>(target));
        return referenced && !referenced->GetName().empty();
    }

  private:
    Getter get_;
    Setter set_;
};

} // namespace detail

template <class C> class TClassBuilder {
  public:
    template <class T> using Getter = std::function<T(const C&)>;
    template <class T> using Setter = std::function<void(C&, T)>;

    // parentName is empty for a root class. Abstract classes pass creatable = false.
    TClassBuilder(std::string name, std::string parentName, bool creatable = true)
        : name_(std::move(name)), parent_(std::move(parentName)), creatable_(creatable) {}

    // range, when given, is what the setter keeps values in (it clamps the
    // others into it); tools show it.
    TClassBuilder& Integer(std::string name, Getter<int> get, Setter<int> set,
                           std::optional<int> def = {},
                           std::optional<TPropertyType::TRange> range = {}) {
        return Add<int>(
            std::move(name), {"Integer", {}, range}, std::move(get), std::move(set),
            &detail::ToInt32, [](const int& v) { return TLayoutValue::Int(v); }, def);
    }
    // An integer that a layout may hold only within min..max (a control's
    // position or size), which its setter keeps too; a stored value outside is
    // refused rather than clamped.
    TClassBuilder& BoundedInteger(std::string name, Getter<int> get, Setter<int> set, int min,
                                  int max, std::optional<int> def = {}) {
        return Add<int>(
            std::move(name), {"Integer", {}, TPropertyType::TRange{min, max, true}}, std::move(get),
            std::move(set), InRange(min, max), [](const int& v) { return TLayoutValue::Int(v); },
            def);
    }
    // A bounded integer a layout may set but the writer never writes, because
    // it follows from other properties (a form's frame size from its client size).
    TClassBuilder& DerivedInteger(std::string name, Getter<int> get, Setter<int> set, int min,
                                  int max) {
        return Add<int>(
            std::move(name), {"Integer", {}, TPropertyType::TRange{min, max, true}}, std::move(get),
            std::move(set), InRange(min, max), [](const int& v) { return TLayoutValue::Int(v); },
            {}, [](const C&) { return false; });
    }
    TClassBuilder& Boolean(std::string name, Getter<bool> get, Setter<bool> set,
                           std::optional<bool> def = {}) {
        return Add<bool>(
            std::move(name), {"Boolean", {}, {}}, std::move(get), std::move(set), &detail::ToBool,
            [](const bool& v) { return detail::FromBool(v); }, def);
    }
    TClassBuilder& Color(std::string name, Getter<TColor> get, Setter<TColor> set,
                         std::optional<TColor> def = {}) {
        return Add<TColor>(
            std::move(name), {"TColor", {}, {}}, std::move(get), std::move(set), &detail::ToColor,
            [](const TColor& v) { return detail::FromColor(v); }, def);
    }
    // Floating-point properties; stored in extended precision.
    template <class F = double>
    TClassBuilder& Float(std::string name, Getter<std::type_identity_t<F>> get,
                         Setter<std::type_identity_t<F>> set,
                         std::optional<std::type_identity_t<F>> def = {}) {
        return Add<F>(
            std::move(name), {"Float", {}, {}}, std::move(get), std::move(set),
            [](const TLayoutValue& v, const std::string& p) { return detail::ToFloat<F>(v, p); },
            [](const F& v) { return detail::FromFloat(v); }, def);
    }
    TClassBuilder& String(std::string name, Getter<std::string> get, Setter<std::string> set,
                          std::optional<std::string> def = {}) {
        return Add<std::string>(
            std::move(name), {"String", {}, {}}, std::move(get), std::move(set), &detail::ToString,
            [](const std::string& v) { return TLayoutValue::Str(v); }, def);
    }
    TClassBuilder& Strings(std::string name, Getter<std::vector<std::string>> get,
                           Setter<std::vector<std::string>> set) {
        return Add<std::vector<std::string>>(
            std::move(name), {"TStrings", {}, {}}, std::move(get), std::move(set),
            &detail::ToStringList,
            [](const std::vector<std::string>& v) { return TLayoutValue::List(v); },
            std::vector<std::string>{});
    }
    TClassBuilder& FontStyles(std::string name, Getter<TFontStyles> get, Setter<TFontStyles> set,
                              std::optional<TFontStyles> def = {}) {
        return Add<TFontStyles>(
            std::move(name), {"TFontStyles", {}, {}}, std::move(get), std::move(set),
            &detail::ToFontStyles, [](const TFontStyles& v) { return detail::FromFontStyles(v); },
            def);
    }
    // names[k] is the identifier of ordinal k. An ordinal without a name is
    // written as its number.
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
    // With the names declared beside the enumeration (EnumNames.h).
    template <class E>
    TClassBuilder& Enum(std::string name, Getter<std::type_identity_t<E>> get,
                        Setter<std::type_identity_t<E>> set,
                        std::optional<std::type_identity_t<E>> def = {}) {
        return Enum<E>(std::move(name), std::move(get), std::move(set), EnumNameList<E>(), def);
    }
    // Raw bytes (a glyph's bitmap file); not stored while empty.
    TClassBuilder& Binary(std::string name, Getter<std::vector<std::uint8_t>> get,
                          Setter<std::vector<std::uint8_t>> set) {
        return Add<std::vector<std::uint8_t>>(
            std::move(name), {"Binary", {}, {}}, std::move(get), std::move(set), &detail::ToBytes,
            [](const std::vector<std::uint8_t>& v) { return TLayoutValue::Bytes(v); },
            std::vector<std::uint8_t>{});
    }
    // Font.Color, Font.Height, Font.Name and Font.Style of a control, stored
    // only while the control has a font of its own (ParentFont false). Setting
    // one gives the control its own font.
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
    // ShowHint of a control, stored only while ParentShowHint is false: setting
    // it clears ParentShowHint, so storing it otherwise would not read back.
    TClassBuilder& ShowHint() {
        static_assert(std::is_base_of_v<TControl, C>, "only controls have hints");
        return Add<bool>(
            "ShowHint", {"Boolean", {}, {}}, [](const C& c) { return c.GetShowHint(); },
            [](C& c, bool v) { c.SetShowHint(v); }, &detail::ToBool,
            [](const bool& v) { return detail::FromBool(v); }, {},
            [](const C& c) { return !c.GetParentShowHint(); });
    }
    // A reference to another component of the same layout, stored as its name.
    template <class T>
    TClassBuilder& Reference(std::string name, std::function<T*(const C&)> get,
                             std::function<void(C&, T*)> set) {
        props_.push_back(std::make_shared<detail::TReferenceProperty<C, T>>(
            std::move(name), std::move(get), std::move(set)));
        return *this;
    }
    template <class E> TClassBuilder& Event(std::string name, E C::*member) {
        props_.push_back(std::make_shared<detail::TEventProperty<C, E>>(std::move(name), member));
        return *this;
    }
    // Any other kind of property.
    TClassBuilder& Custom(std::shared_ptr<const TPropertyInfo> property) {
        props_.push_back(std::move(property));
        return *this;
    }

    // Registers the class; returns true so it can initialise a static.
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
