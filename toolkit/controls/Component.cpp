/*
 * Keeps a tree of components in which an owner deletes what it owns. Construction appends a
 * component to its owner's list; destruction empties the component's own list from the back, then
 * detaches it from its owner. An index of lower-case names sits beside the list for lookups, so
 * insertion, removal and renaming keep the two in step. Handlers and event bindings live in
 * separate maps, and recording a binding neither checks nor calls a handler.
 */
#include "toolkit/controls/Component.h"

#include <algorithm>
#include <cctype>

namespace qel {

namespace {

bool IsIdentifier(const std::string& s) {
    // The cast matters: passing a negative char to the cctype functions is undefined behaviour.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
    });
}

// Names compare ignoring case: the key of a name in its owner's index.
std::string NameKey(std::string name) {
    for (char& ch : name)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

} // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (!AOwner)
        return;
    AOwner->InsertComponent(this);
    // What a form designer places on a form it edits is being designed too.
    if (AOwner->GetComponentState().Contains(csDesigning))
        state_.Include(csDesigning);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    state_.Include(csDestroying);
    // The list is read afresh on each pass, since a child's destructor may delete siblings, which
    // then remove themselves from it.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        UnindexName(last);
        // With no owner, the child's destructor skips RemoveComponent; it has already left the
        // list and the index.
        last->owner_ = nullptr;
        delete last;
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty())
        return nullptr;
    auto it = componentsByName_.find(NameKey(name));
    return it == componentsByName_.end() ? nullptr : it->second;
}

void TComponent::SetName(const std::string& value) {
    if (value == name_)
        return;
    if (!value.empty() && !IsIdentifier(value))
        throw EComponentError("\"" + value + "\" is not a valid component name");
    if (owner_) {
        // An empty value finds nothing, so clearing a name passes. Changing "Panel1" to "PANEL1"
        // finds this component itself and passes too.
        TComponent* other = owner_->FindComponent(value);
        if (other && other != this)
            throw EComponentError("A component named " + value + " already exists");
        // Must precede the assignment, because UnindexName derives the key from the current name.
        owner_->UnindexName(this);
    }
    name_ = value;
    if (owner_)
        owner_->IndexName(this);
}

void TComponent::SetDesigning(bool value) {
    if (value)
        state_.Include(csDesigning);
    else
        state_.Exclude(csDesigning);
}

void TComponent::SetLoading(bool value) {
    if (value)
        state_.Include(csLoading);
    else
        state_.Exclude(csLoading);
}

void TComponent::Loaded() {
    state_.Exclude(csLoading);
}

void TComponent::RegisterMethod(const std::string& name, std::any handler) {
    methods_[name] = std::move(handler);
}

const std::any* TComponent::FindMethod(const std::string& name) const {
    auto it = methods_.find(name);
    // Map nodes stay put, so registering other names leaves this pointer valid.
    return it == methods_.end() ? nullptr : &it->second;
}

void TComponent::SetBoundHandlerName(const std::string& event, const std::string& handler) {
    if (handler.empty())
        boundHandlers_.erase(event);
    else
        boundHandlers_[event] = handler;
}

std::string TComponent::GetBoundHandlerName(const std::string& event) const {
    auto it = boundHandlers_.find(event);
    return it == boundHandlers_.end() ? std::string() : it->second;
}

void TComponent::InsertComponent(TComponent* c) {
    c->owner_ = this;
    components_.push_back(c);
    IndexName(c);
}

void TComponent::RemoveComponent(TComponent* c) {
    // Components usually go last created first: search from the back.
    auto it = std::find(components_.rbegin(), components_.rend(), c);
    // A reverse iterator's base is one past its element: for the last of three, next(it).base() is
    // index 2.
    if (it != components_.rend())
        components_.erase(std::next(it).base());
    UnindexName(c);
    c->owner_ = nullptr;
}

void TComponent::IndexName(TComponent* c) {
    if (!c->name_.empty())
        componentsByName_[NameKey(c->name_)] = c;
}

void TComponent::UnindexName(const TComponent* c) {
    if (c->name_.empty())
        return;
    auto it = componentsByName_.find(NameKey(c->name_));
    if (it != componentsByName_.end() && it->second == c)
        componentsByName_.erase(it);
}

} // namespace qel
