// TComponent: ownership, name, tag, state flags and the end-of-loading hook.
//
// An owner destroys what it owns, in reverse order of creation. With a null
// owner the creator owns the object. A stored layout creates components with the
// form as owner, applies their properties, then calls Loaded on each.
#pragma once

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

// A name that is not an identifier, or that another component of the same
// owner already has.
class EComponentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum TComponentStateFlag : std::uint8_t { csLoading, csDesigning, csDestroying };

using TComponentState = TEnumSet<TComponentStateFlag>;

class TComponent : public TPersistent {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    std::string ClassName() const override { return "TComponent"; }

    TComponent* GetOwner() const { return owner_; }
    int GetComponentCount() const { return int(components_.size()); }
    TComponent* GetComponent(int index) const { return components_.at(std::size_t(index)); }
    // The owned component of that name, ignoring case, or null; constant time.
    TComponent* FindComponent(const std::string& name) const;

    const std::string& GetName() const { return name_; }
    // An empty name, or an identifier unique (ignoring case) among the owner's
    // components; anything else throws EComponentError.
    virtual void SetName(const std::string& value);
    std::intptr_t GetTag() const { return tag_; }
    void SetTag(std::intptr_t value) { tag_ = value; }

    TComponentState GetComponentState() const { return state_; }
    // Set by a form designer (csDesigning) or a layout reader (csLoading). A
    // component created with a designing owner starts designing too.
    void SetDesigning(bool value);
    void SetLoading(bool value);

    // Called once all stored properties of the layout have been applied.
    virtual void Loaded();

    // Handlers a stored layout can bind by name, registered by the root
    // component (the form) of a layout. The std::any holds the exact event type,
    // bound to the form (for instance a TNotifyEvent).
    void RegisterMethod(const std::string& name, std::any handler);
    const std::any* FindMethod(const std::string& name) const;
    // The handler name each event was bound to by a layout, for writing it back.
    void SetBoundHandlerName(const std::string& event, const std::string& handler);
    std::string GetBoundHandlerName(const std::string& event) const;

  protected:
    // Destroys the owned components now, last created first. A class whose
    // destructor must outlive its components (the application) calls it first.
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
