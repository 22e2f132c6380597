#pragma once

#include "runtime/core/Value.hpp"

#include <memory>
#include <optional>

namespace kestrin {

class MapRoom;

/// Follows the level that is in play, frame by frame, and describes it at intervals and at its end.
class LevelTrace {
public:
    /// With an interval of 0 seconds only the end is described, and without the cells and the units.
    LevelTrace(std::weak_ptr<const MapRoom> room, double interval);

    /// What there is to tell about the frame that has just run.
    std::optional<Value> afterFrame();

private:
    Value describe(const MapRoom& room, bool isOver) const;

    std::weak_ptr<const MapRoom> room_;
    int framesApart_;
    /// Those in which the level's clock ran.
    int frames_ = 0;
};

} // namespace kestrin
