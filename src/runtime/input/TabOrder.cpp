/*
 * Finds the next stop for Tab by collecting and ranking the visible stops anew on each call, so
 * changes in the tree need no bookkeeping.
 */
#include "runtime/input/TabOrder.hpp"

#include "runtime/display/Container.hpp"
#include "runtime/input/Focusable.hpp"

#include <algorithm>
#include <limits>

namespace kestrin {

namespace {

struct TabStop {
    DisplayObject* object;
    /// Its index, then its place in reading order.
    std::tuple<int, double, double> rank;
};

void collectTabStops(DisplayObject& object, std::vector<TabStop>& stops) {
    // Hiding a container takes its whole branch out of the order.
    if (!object.isShown())
        return;
    if (const auto* focusable = dynamic_cast<Focusable*>(&object); focusable && focusable->isTabStop()) {
        const Point corner = object.localToGlobal({});
        // Stops without an index rank behind the indexed ones, then by top edge, then by left.
        const int index = focusable->tabOrder().value_or(std::numeric_limits<int>::max());
        stops.push_back({&object, {index, corner.y, corner.x}});
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children())
            collectTabStops(*child, stops);
    }
}

} // namespace

DisplayObject* nextTabStop(Container& root, const DisplayObject* current, bool backwards) {
    std::vector<TabStop> stops;
    collectTabStops(root, stops);
    if (stops.empty())
        return nullptr;
    // Stops of equal rank keep their order in the tree.
    std::ranges::stable_sort(stops, {}, &TabStop::rank);
    if (backwards)
        std::ranges::reverse(stops);

    // With stops A, B, C, going backwards from A searches C, B, A, runs off the end and wraps to
    // C. A null or unlisted `current` also gives the front.
    auto stop = std::ranges::find(stops, current, &TabStop::object);
    if (stop != stops.end())
        ++stop;
    return stop == stops.end() ? stops.front().object : stop->object;
}

} // namespace kestrin
