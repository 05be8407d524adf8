#include "toolkit/controls/Component.h"

#include <algorithm>
#include <cctype>

namespace qel {

namespace {

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
    });
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
    state_.Include(csDestroying);
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::SetName(const std::string& value) {
    if (value == name_)
        return;
    if (!value.empty() && !IsIdentifier(value))
        throw EComponentError("\"" + value + "\" is not a valid component name");
    if (owner_) {
        TComponent* other = owner_->FindComponent(value);
        if (other && other != this)
            throw EComponentError("A component named " + value + " already exists");
    }
    name_ = value;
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
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end())
        components_.erase(it);
    c->owner_ = nullptr;
}

} // namespace qel
