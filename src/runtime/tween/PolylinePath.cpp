/*
 * Moves display objects along a chain of straight segments. addPoint() stores beside each point
 * its running distance from the first, and the lookups search those distances to turn a fraction
 * of the length into a segment and a position on it. setProgress() then places the followers
 * there, both for direct calls and for writes to the field "progress".
 */
#include "runtime/tween/PolylinePath.hpp"

#include "runtime/display/DisplayObject.hpp"

#include <algorithm>

namespace kestrin {

PolylinePath::PolylinePath(const std::vector<Point>& points) {
    declareField(
        "progress", [this] { return progress_; }, [this](const Value& value) { setProgress(value.toNumber()); });
    for (const Point point : points)
        addPoint(point);
}

void PolylinePath::addPoint(Point point) {
    if (!std::isfinite(point.length()))
        return;
    // Must come before the point is stored, since it measures from the last one. A repeated point
    // adds the same distance again, so the list never decreases, as the binary searches need.
    distances_.push_back(points_.empty() ? 0 : length() + distance(points_.back(), point));
    points_.push_back(point);
}

void PolylinePath::setProgress(double fraction) {
    // std::clamp would let NaN through.
    if (std::isnan(fraction))
        return;
    progress_ = std::clamp(fraction, 0.0, 1.0);
    for (const Follower& follower : followers_)
        place(follower);
}

Point PolylinePath::pointAt(double fraction) const {
    if (points_.empty())
        return {};
    if (length() == 0 || !(fraction > 0))
        return points_.front();
    if (fraction >= 1)
        return points_.back();
    const std::size_t end = segmentEndAt(fraction);
    // With distances 0, 10 and 30, a fraction of 0.5 lies 15 along, so the segment ends at index 2
    // and the part is (15 - 10) / 20 = 0.25.
    const double part = (fraction * length() - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
    return points_[end - 1] + (points_[end] - points_[end - 1]) * part;
}

std::vector<Point> PolylinePath::pointsPassed() const {
    const auto firstAhead = std::ranges::upper_bound(distances_, progress_ * length());
    return {points_.begin(), points_.begin() + (firstAhead - distances_.begin())};
}

void PolylinePath::addFollower(DisplayObject& object, Heading heading) {
    // Adding an object again replaces its entry, and with it the heading.
    removeFollower(object);
    followers_.push_back({&object, object.tracker(), heading});
    place(followers_.back());
}

void PolylinePath::removeFollower(const DisplayObject& object) {
    std::erase_if(followers_, [&](const Follower& follower) { return follower.object == &object; });
}

/// The index of the point that ends the segment under that fraction; never a segment without length.
/// The path must have a length.
std::size_t PolylinePath::segmentEndAt(double fraction) const {
    // Points that lie 0, 5 and 5 along show why the far end differs: upper_bound finds nothing
    // beyond 5, while lower_bound finds index 1, where the last segment with a length ends.
    const double along = fraction * length();
    const auto end =
        along < length() ? std::ranges::upper_bound(distances_, along) : std::ranges::lower_bound(distances_, length());
    return static_cast<std::size_t>(end - distances_.begin());
}

void PolylinePath::place(const Follower& follower) const {
    // The tracker has to be asked before the bare pointer is used, since the path does not keep
    // the object alive.
    if (points_.empty() || follower.tracker.expired())
        return;
    follower.object->setPosition(pointAt(progress_));
    if (follower.heading == Heading::AlongPath && length() > 0) {
        const std::size_t end = segmentEndAt(progress_);
        const Point direction = points_[end] - points_[end - 1];
        follower.object->setRotation(toDegrees(std::atan2(direction.y, direction.x)));
    }
}

} // namespace kestrin
