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
///
/// What one property is (TPropertyInfo) is declared in PropertyInfo.h, and the
/// kinds the builder makes and their value conversions in PropertyKinds.h.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Component.h"
#include "toolkit/controls/Control.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/streaming/EnumNames.h"
#include "toolkit/streaming/LayoutValue.h"
#include "toolkit/streaming/PropertyInfo.h"
#include "toolkit/streaming/PropertyKinds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace qel {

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
    // GetProperties' list, made on the first lookup after the parents have
    // registered: a class's chain never changes once it is complete.
    const std::vector<const TPropertyInfo*>& AllProperties() const;

    std::string name_;
    std::string parentName_;
    TFactory factory_;
    std::vector<std::shared_ptr<const TPropertyInfo>> own_;
    mutable std::once_flag allMade_;
    mutable std::vector<const TPropertyInfo*> all_;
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
