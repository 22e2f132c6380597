#include "runtime/core/Object.hpp"

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin {

namespace {
std::size_t liveObjects = 0;
}

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

std::optional<Value> Object::getField(std::string_view name) const {
    if (const auto* field = findDeclared(name))
        return field->get();
    if (const Value* value = added_.find(name))
        return *value;
    return std::nullopt;
}

void Object::setField(std::string_view name, const Value& value) {
    const auto* field = findDeclared(name);
    if (!field)
        added_[name] = value;
    else if (field->set)
        field->set(value);
}

void Object::declareField(std::string name, double& member) {
    declareField(
        std::move(name), [&member] { return member; }, [&member](const Value& value) { member = value.toNumber(); });
}

void Object::declareField(std::string name, int& member) {
    declareField(
        std::move(name), [&member] { return member; },
        [&member](const Value& value) { member = toInt(value.toNumber()); });
}

void Object::declareField(std::string name, bool& member) {
    declareField(
        std::move(name), [&member] { return member; }, [&member](const Value& value) { member = value.toBool(); });
}

void Object::declareField(std::string name, std::string& member) {
    declareField(
        std::move(name), [&member] { return member; }, [&member](const Value& value) { member = value.toText(); });
}

void Object::declareField(std::string name, Getter get, Setter set) {
    // A derived class may declare a name again, and then it has the last word.
    std::erase_if(declared_, [&](const DeclaredField& field) { return field.name == name; });
    declared_.push_back({std::move(name), std::move(get), std::move(set)});
}

const Object::DeclaredField* Object::findDeclared(std::string_view name) const {
    const auto found = std::ranges::find(declared_, name, &DeclaredField::name);
    return found == declared_.end() ? nullptr : &*found;
}

} // namespace kestrin
