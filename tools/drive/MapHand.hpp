#pragma once

#include "runtime/core/Geometry.hpp"

#include <span>

namespace kestrin {

class DisplayObject;
class MapRoom;
class ScriptedRuntime;

/// A player's hand on the map. It takes points in map pixels and gives nothing but pointer input, so a script keeps
/// working wherever the map has been scrolled to. What a hand cannot do throws a ScriptError.
class MapHand {
public:
    MapHand(ScriptedRuntime& game, const MapRoom& room) : game_(game), room_(room) {}

    /// Drags the map until the point is as near the middle of the stage as it can come.
    void look(Point point);
    /// Presses at the first point, moves steadily through the others and releases. Scrolls the map first if need be.
    void drag(std::span<const Point> points);
    /// Scrolls to an object on the map, and waits a moment for whatever covers it to move on.
    void reach(const DisplayObject& object);
    /// Where an object's origin lies on the map.
    Point placeOf(const DisplayObject& object) const;

private:
    void bringIntoView(std::span<const Point> points);
    void glide(Point from, Point to);
    bool canPress(Point point) const;
    bool isInView(Point point) const;
    /// A stage point near `wanted` where a press grabs the map.
    Point bareGroundNear(Point wanted) const;
    Point onStage(Point point) const;
    Point keptOnStage(Point stagePoint) const;

    ScriptedRuntime& game_;
    const MapRoom& room_;
};

} // namespace kestrin
