/// @file
/// TComponent: ownership, name, tag, state flags and the end-of-loading hook.
///
/// An owner destroys what it owns, in reverse order of creation. With a null
/// owner the creator owns the object. A stored layout creates components with the
/// form as owner, applies their properties, then calls Loaded on each.
#pragma once

#include "qel/toolkit/Export.h"
#include "toolkit/controls/Object.h"
#include "toolkit/graphics/EnumSet.h"

#include <any>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace qel {

/// Thrown by TComponent::SetName for a name that is not an identifier, or that
/// another component of the same owner already has.
///
/// The message quotes the name: "\"1st\" is not a valid component name", "A
/// component named Panel1 already exists".
class QEL_TOOLKIT_EXPORT EComponentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What a component is going through; see TComponent::GetComponentState.
enum TComponentStateFlag : std::uint8_t {
    csLoading,   ///< A stored layout is being read into it; cleared by TComponent::Loaded.
    csDesigning, ///< A form designer is editing it, not a running program.
    csDestroying ///< Its destructor has begun; it is destroying what it owns.
};

/// The set of state flags a component has at the moment.
using TComponentState = TEnumSet<TComponentStateFlag>;

/// A named object that owns other components and is owned by one.
///
/// Ownership decides lifetime: the owner deletes every component it owns when
/// it is destroyed, the last created first. A component may also be deleted
/// before its owner; it then leaves its owner's list by itself. So create
/// components with new, give them an owner and let it delete them. A form owns
/// the controls on it; the application object owns the forms.
/// @code
/// auto* form = new TForm(&application);   // the application deletes it
/// auto* dialog = new TColorDialog(form);  // deleted with the form
/// dialog->SetName("ColorDialog1");
/// form->FindComponent("colordialog1");    // == dialog: names ignore case
/// @endcode
///
/// Names matter to stored layouts: the reader finds components, and the
/// handlers their events are bound to, by name.
class QEL_TOOLKIT_EXPORT TComponent : public TPersistent {
  public:
    /// Creates a component owned by AOwner, or by its creator when AOwner is
    /// null.
    ///
    /// The new component has no name and tag 0. It is added at the end of
    /// AOwner's components, and starts designing when AOwner is designing.
    explicit TComponent(TComponent* AOwner);
    /// Destroys the owned components, last created first, then leaves the owner.
    ///
    /// csDestroying is set for the whole of it, so an owned component's
    /// destructor can tell that its owner is going too.
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    std::string ClassName() const override { return "TComponent"; }

    /// The component that destroys this one, or null when its creator does.
    TComponent* GetOwner() const { return owner_; }
    /// How many components this one owns.
    int GetComponentCount() const { return int(components_.size()); }
    /// The owned component at index, in order of creation (0 first).
    ///
    /// Throws std::out_of_range for an index outside 0..GetComponentCount() - 1.
    TComponent* GetComponent(int index) const { return components_.at(std::size_t(index)); }
    /// The owned component of that name, ignoring case, or null.
    ///
    /// Constant time, whatever the number of components; an empty name finds
    /// nothing. Only the components this one owns directly are searched.
    TComponent* FindComponent(const std::string& name) const;

    /// The component's name, unique among its owner's components; empty by default.
    ///
    /// A name is empty or an identifier: ASCII letters, digits and underscores,
    /// not starting with a digit. Names compare ignoring case, so "Panel1" and
    /// "PANEL1" clash. Setting an invalid name, or one another component of the
    /// same owner has, throws EComponentError and keeps the old name. Subclasses
    /// may override the setter to follow a rename and must call this one.
    ///@{
    const std::string& GetName() const { return name_; }
    virtual void SetName(const std::string& value);
    ///@}
    /// A number free for the program's own use (an index, a pointer); 0 by default.
    ///
    /// The toolkit never reads it.
    ///@{
    std::intptr_t GetTag() const { return tag_; }
    void SetTag(std::intptr_t value) { tag_ = value; }
    ///@}

    /// The flags the component has now: loading, designing, being destroyed.
    TComponentState GetComponentState() const { return state_; }
    /// Marks the component as edited by a form designer (csDesigning), or not.
    ///
    /// Only components created afterwards with this one as owner inherit the
    /// flag; those it already owns keep theirs.
    void SetDesigning(bool value);
    /// Marks the component as being read from a stored layout (csLoading), or not.
    ///
    /// The layout reader sets it before applying the stored properties and
    /// Loaded clears it. While it is set, setters whose work depends on other
    /// properties (a label's size, a window's tab chain) wait for Loaded.
    void SetLoading(bool value);

    /// Called once all stored properties of a layout have been applied.
    ///
    /// The reader calls it on the form first, then on every component of the
    /// layout in creation order; the events stored in the layout are bound only
    /// afterwards, so no handler of the layout runs from Loaded. The default
    /// clears csLoading; an override calls the base first, then finishes what
    /// had to wait for the whole layout.
    virtual void Loaded();

    /// Registers a handler that a stored layout can bind to an event by name.
    ///
    /// The root component of a layout (the form) registers its handlers before
    /// the layout is read. handler holds the exact event type, bound to the
    /// form: a TNotifyEvent for OnClick, OnChange and the like. Registering a
    /// name again replaces the handler. Names are case-sensitive.
    /// @code
    /// RegisterMethod("BButExitClick", TNotifyEvent([this](TObject* s) { BButExitClick(s); }));
    /// @endcode
    void RegisterMethod(const std::string& name, std::any handler);
    /// The handler registered under that name on this component, or null.
    ///
    /// The pointer stays valid until the name is registered again or the
    /// component is destroyed.
    const std::any* FindMethod(const std::string& name) const;
    /// Records that event ("OnClick") was bound by a layout to handler.
    ///
    /// The layout writer writes the name back; an empty handler forgets the
    /// binding. Only the name is kept: the event itself is unchanged.
    void SetBoundHandlerName(const std::string& event, const std::string& handler);
    /// The handler name event was bound to by a layout, or empty when none.
    std::string GetBoundHandlerName(const std::string& event) const;

  protected:
    /// Destroys the owned components now, last created first, with
    /// csDestroying set from here on.
    ///
    /// The destructor does this anyway; a class whose own destruction must come
    /// after its components' (the application, which removes the Qt
    /// application object they need; a windowed control, whose widget holds
    /// theirs) calls it first in its destructor.
    void DestroyComponents();

  private:
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);
    void IndexName(TComponent* c);
    void UnindexName(const TComponent* c);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    // The named ones among components_, by their name in lower case.
    std::unordered_map<std::string, TComponent*> componentsByName_;
    std::string name_;
    std::intptr_t tag_ = 0;
    TComponentState state_;
    std::map<std::string, std::any> methods_;
    std::map<std::string, std::string> boundHandlers_;
};

} // namespace qel
