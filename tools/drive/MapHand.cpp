/*
 * Turns points on the map into pointer input on the stage. A stroke first brings its points into
 * view, then presses, glides from point to point and releases. Because the map can scroll at any
 * move, stage positions are worked out anew from map pixels each time and are not kept. Whether a
 * press would land is found by asking the stage what lies under the pointer.
 */
#include "drive/MapHand.hpp"

#include "drive/Arguments.hpp"
#include "game/MapRoom.hpp"
#include "game/map/TileLayer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/host/ScriptedRuntime.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin {

namespace {

/// Map pixels a frame. A pointer that leaps would draw a longer hose than a player can.
constexpr double pace = 10;

} // namespace

void MapHand::look(Point point) {
    if (room_.isBomberSelected)
        throw ScriptError("the map cannot be dragged while the bomber is selected");
    const Point middle{game_.stage().stageWidth() / 2, game_.stage().stageHeight() / 2};
    // One stroke reaches across the stage at most, and moves nothing once the map is at its limit.
    for (double moved = 1; moved >= 1;) {
        const Point before = room_.position();
        // The stroke is centred on the stage to leave it the most room. With the middle at (400,
        // 300) and the point at (600, 300), way is (-200, 0) and the pointer goes from (500, 300)
        // to (300, 300).
        const Point way = middle - onStage(point);
        const Point from = bareGroundNear(keptOnStage(middle - way * 0.5));
        const Point to = keptOnStage(from + way);
        game_.press(from);
        game_.move(to);
        game_.release(to);
        moved = distance(before, room_.position());
    }
}

void MapHand::drag(std::span<const Point> points) {
    bringIntoView(points);
    game_.press(onStage(points.front()));
    for (std::size_t next = 1; next < points.size(); ++next)
        glide(points[next - 1], points[next]);
    game_.release(onStage(points.back()));
}

void MapHand::reach(const DisplayObject& object) {
    const auto isUncovered = [&] {
        // The place is worked out at every test because the object may be moving.
        const DisplayObject* target = game_.stage().pointerTargetAt(onStage(placeOf(object)));
        while (target && target != &object)
            target = target->parent();
        return target != nullptr;
    };
    bringIntoView(std::array{placeOf(object)});
    if (!game_.waitUntil(isUncovered, 3))
        throw ScriptError("it takes no input, or something covers it");
}

Point MapHand::placeOf(const DisplayObject& object) const {
    return room_.globalToLocal(object.localToGlobal({})) * (1 / room_.mapScale);
}

void MapHand::bringIntoView(std::span<const Point> points) {
    if (!canPress(points.front()) || !std::ranges::all_of(points, [this](Point point) { return isInView(point); })) {
        // Looks at the middle of the box around the points: (100, 50) and (300, 250) give (200,
        // 150). If the first point still cannot be pressed, it alone is centred next.
        const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
        look({(left.x + right.x) / 2, (top.y + bottom.y) / 2});
    }
    if (!canPress(points.front()))
        look(points.front());
    if (!canPress(points.front()))
        throw ScriptError("the first point is off the map, or under a button");
}

void MapHand::glide(Point from, Point to) {
    // A distance of 25 takes three steps of about 8.3. At least one step keeps the division below
    // valid when both points are the same.
    const int steps = std::max(1, roundToInt(std::ceil(distance(from, to) / pace)));
    for (int step = 1; step <= steps; ++step)
        game_.move(keptOnStage(onStage(from + (to - from) * (double(step) / steps))));

    // The helicopter's path scrolls the map while the pointer is near the stage's edge.
    for (Point before = room_.position() + Point{1, 0}; before != room_.position();) {
        before = room_.position();
        game_.move(keptOnStage(onStage(to)));
    }
    if (!isInView(to))
        throw ScriptError("the points do not fit on the stage together");
}

bool MapHand::canPress(Point point) const {
    return isInView(point) && findUpwards<MapRoom>(game_.stage().pointerTargetAt(onStage(point)));
}

bool MapHand::isInView(Point point) const {
    // A point is in view if keeping it on the stage does not change it.
    return keptOnStage(onStage(point)) == onStage(point);
}

Point MapHand::bareGroundNear(Point wanted) const {
    // Searches along a spiral, where turn is both the angle in radians and the distance in pixels.
    // It begins at the wanted point itself and gives up after 399 pixels.
    for (int turn = 0; turn < 400; ++turn) {
        const Point candidate = keptOnStage(wanted + Point{std::cos(turn), std::sin(turn)} * turn);
        if (findUpwards<TileLayer>(game_.stage().pointerTargetAt(candidate)))
            return candidate;
    }
    throw ScriptError("the map is covered");
}

Point MapHand::onStage(Point point) const {
    // The reverse of placeOf: scale first, then the room's own position.
    return room_.localToGlobal(point * room_.mapScale);
}

Point MapHand::keptOnStage(Point stagePoint) const {
    const Stage& stage = game_.stage();
    // The last pixel of a stage 800 wide is 799, hence the 1 taken off.
    return {std::clamp(stagePoint.x, 0.0, stage.stageWidth() - 1),
            std::clamp(stagePoint.y, 0.0, stage.stageHeight() - 1)};
}

} // namespace kestrin
