#pragma once

#include "runtime/core/Report.hpp"
#include "runtime/display/DisplayObject.hpp"

namespace kestrin {

/// An object and its ancestors, innermost first. Holding them lets a handler rebuild the tree during a delivery.
using Route = std::vector<std::shared_ptr<DisplayObject>>;

/// Empty for null.
Route routeFrom(DisplayObject* target);
bool isOnRoute(const Route& route, const std::shared_ptr<DisplayObject>& object);

/// Whether the object is on the stage, with nothing hidden from it upwards.
bool isShowing(const DisplayObject& object);

/// Hands the event to the signal that `signalOf` gives for each object on the route, until it is stopped.
template <class Event, class SignalOf>
void deliverAlong(const Route& route, Event event, SignalOf signalOf) {
    runEvent([&] {
        for (const auto& object : route) {
            event.target = route.front().get();
            event.currentTarget = object.get();
            std::invoke(signalOf, *object).emit(event);
            if (event.isStopped)
                return;
        }
    });
}

} // namespace kestrin
