#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

namespace kestrin {

class DisplayObject;

/// Straight segments along which display objects travel as the field "progress" goes from 0 to 1:
///
///     tweens().to(*path, seconds, {{"progress", 1}}, {.ease = ease::linear, .from = {{"progress", 0}}});
class PolylinePath : public Object {
public:
    enum class Heading { Keep, AlongPath };

    explicit PolylinePath(const std::vector<Point>& points = {});

    const std::vector<Point>& points() const { return points_; }
    /// Leaves the progress as it is; followers move when it is next set. A point that is not finite is ignored.
    void addPoint(Point point);
    double length() const { return distances_.empty() ? 0 : distances_.back(); }

    double progress() const { return progress_; }
    /// Limited to the range from 0 to 1. Moves the followers, unless the path has no point.
    void setProgress(double fraction);

    /// The point at that fraction of the length; the origin for a path without points.
    Point pointAt(double fraction) const;
    /// The points that the progress has reached, from the first on.
    std::vector<Point> pointsPassed() const;

    /// Puts the object at the current progress. The path does not keep it alive.
    void addFollower(DisplayObject& object, Heading heading = Heading::Keep);
    void removeFollower(const DisplayObject& object);

private:
    struct Follower {
        DisplayObject* object;
        Tracker tracker;
        Heading heading;
    };

    std::size_t segmentEndAt(double fraction) const;
    void place(const Follower& follower) const;

    std::vector<Point> points_;
    /// How far along the path each point lies.
    std::vector<double> distances_;
    std::vector<Follower> followers_;
    double progress_ = 0;
};

} // namespace kestrin
