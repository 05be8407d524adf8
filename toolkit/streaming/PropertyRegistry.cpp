// The class table: registration, lookup and the inherited property lists.
#include "toolkit/streaming/PropertyRegistry.h"

#include "toolkit/streaming/internal/StandardClasses.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qel {

void TPropertyInfo::Validate(const TLayoutValue&, TComponent*) const {}

TClassInfo::TClassInfo(std::string name, std::string parentName, TFactory factory,
                       std::vector<std::shared_ptr<const TPropertyInfo>> ownProperties)
    : name_(std::move(name)), parentName_(std::move(parentName)), factory_(std::move(factory)),
      own_(std::move(ownProperties)) {}

const TClassInfo* TClassInfo::GetParent() const {
    if (parentName_.empty())
        return nullptr;
    const TClassInfo* parent = TClassRegistry::Find(parentName_);
    if (!parent)
        throw std::logic_error("class " + name_ + " derives from " + parentName_ +
                               ", which is not registered");
    return parent;
}

const std::vector<const TPropertyInfo*>& TClassInfo::AllProperties() const {
    // A parent that is not registered yet throws, and the list is made on a
    // later call.
    std::call_once(allMade_, [this] {
        std::vector<const TPropertyInfo*> result;
        if (const TClassInfo* parent = GetParent())
            result = parent->AllProperties();
        for (const auto& own : own_) {
            auto same = std::find_if(result.begin(), result.end(), [&](const TPropertyInfo* p) {
                return p->GetName() == own->GetName();
            });
            if (same != result.end())
                *same = own.get();
            else
                result.push_back(own.get());
        }
        all_ = std::move(result);
    });
    return all_;
}

std::vector<const TPropertyInfo*> TClassInfo::GetProperties() const {
    return AllProperties();
}

const TPropertyInfo* TClassInfo::FindProperty(const std::string& name) const {
    for (const TPropertyInfo* p : AllProperties())
        if (p->GetName() == name)
            return p;
    return nullptr;
}

namespace {

// Function-local, so that registrations from static initialisers of any
// translation unit find it constructed.
std::map<std::string, std::shared_ptr<const TClassInfo>>& Classes() {
    static std::map<std::string, std::shared_ptr<const TClassInfo>> classes;
    return classes;
}

} // namespace

void TClassRegistry::Register(std::shared_ptr<const TClassInfo> info) {
    const std::string name = info->GetName();
    if (!Classes().emplace(name, std::move(info)).second)
        throw std::logic_error("class " + name + " is registered twice");
}

const TClassInfo* TClassRegistry::Find(const std::string& name) {
    // Called here rather than from a static initialiser of its own, so that
    // static linking cannot leave the toolkit's classes out.
    static const bool standard = (RegisterStandardClasses(), true);
    (void)standard;
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second.get();
}

} // namespace qel
