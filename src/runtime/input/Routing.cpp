/*
 * Walks the parent links from an object up to its root, to list them or to check them for
 * visibility.
 */
#include "runtime/input/Routing.hpp"

#include "runtime/display/Container.hpp"

#include <algorithm>

namespace kestrin {

Route routeFrom(DisplayObject* target) {
    Route route;
    for (DisplayObject* object = target; object; object = object->parent())
        route.push_back(share(object));
    return route;
}

bool isOnRoute(const Route& route, const std::shared_ptr<DisplayObject>& object) {
    return std::ranges::find(route, object) != route.end();
}

bool isShowing(const DisplayObject& object) {
    for (const DisplayObject* link = &object; link; link = link->parent()) {
        if (!link->isShown())
            return false;
    }
    // A detached branch can pass the loop, so the stage is checked too.
    return object.stage() != nullptr;
}

} // namespace kestrin
