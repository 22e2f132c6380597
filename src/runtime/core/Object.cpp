/*
 * Gives objects fields that are looked up by name at run time. A name is sought among the declared
 * fields first, then the held members, then the values added by setField, and the first match
 * wins. Setting or holding a name clears its entry in the other undeclared store, so an old value
 * cannot show through later.
 */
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
    if (const Object* object = member(name)) {
        // A member "door" whose object has an empty or missing `name` reads as "door".
        const Value label = object->getField("name").value_or(Value());
        return label.toText().empty() ? Value(name) : label;
    }
    if (const Value* value = added_.find(name))
        return *value;
    return std::nullopt;
}

void Object::setField(std::string_view name, const Value& value) {
    const auto* field = findDeclared(name);
    if (!field) {
        std::erase_if(members_, [&](const HeldMember& held) { return held.name == name; });
        added_[name] = value;
    } else if (field->set)
        field->set(value);
}

void Object::holdMember(std::string name, const std::shared_ptr<Object>& object,
                        std::function<bool(const Object&)> isHeld) {
    // Otherwise the old value would reappear once the held object had gone.
    added_.erase(name);
    std::erase_if(members_, [&](const HeldMember& held) { return held.name == name; });
    members_.push_back({std::move(name), object, std::move(isHeld)});
}

Object* Object::member(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &HeldMember::name);
    if (found == members_.end())
        return nullptr;
    // A share that can be taken has another holder, who keeps the object once this one is let go.
    const auto object = found->object.lock();
    // Without an `isHeld` test, being alive is enough. A refused member keeps its entry, so it can
    // be found again if the test later passes.
    return object && (!found->isHeld || found->isHeld(*object)) ? object.get() : nullptr;
}

void Object::declareField(std::string name, double& member) {
    // Both functions keep a reference to `member`, not a copy, so it must live as long as this
    // object's fields are used.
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

// The pointer leads into `declared_`, so declaring another field may leave it dangling.
const Object::DeclaredField* Object::findDeclared(std::string_view name) const {
    const auto found = std::ranges::find(declared_, name, &DeclaredField::name);
    return found == declared_.end() ? nullptr : &*found;
}

} // namespace kestrin
