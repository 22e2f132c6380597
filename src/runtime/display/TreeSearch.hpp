#pragma once

#include "runtime/display/Container.hpp"

#include <type_traits>

namespace kestrin {

inline constexpr auto anyObject = [](const DisplayObject&) { return true; };

/// The object itself or its nearest ancestor that is a `T` and passes the test; null when there is none.
template <class T, class Test = decltype(anyObject)>
T* findUpwards(std::conditional_t<std::is_const_v<T>, const DisplayObject, DisplayObject>* object, Test test = {}) {
    for (; object; object = object->parent()) {
        if (auto* candidate = dynamic_cast<T*>(object); candidate && test(*candidate))
            return candidate;
    }
    return nullptr;
}

/// The object itself or its first descendant, depth first, that is a `T` and passes the test; null when there is none.
/// The test must leave the tree as it is.
template <class T = DisplayObject, class Test>
T* findDownwards(DisplayObject& object, const Test& test) {
    if (auto* candidate = dynamic_cast<T*>(&object); candidate && test(*candidate))
        return candidate;
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            if (T* found = findDownwards<T>(*child, test))
                return found;
        }
    }
    return nullptr;
}

/// Every `T` among the object and its descendants, depth first.
template <class T = DisplayObject>
std::vector<std::shared_ptr<T>> everythingIn(DisplayObject& object) {
    std::vector<std::shared_ptr<T>> found;
    findDownwards<T>(object, [&](T& each) {
        found.push_back(share(&each));
        return false;
    });
    return found;
}

} // namespace kestrin
