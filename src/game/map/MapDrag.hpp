#pragma once

#include "runtime/core/Trackable.hpp"

namespace kestrin {

class MapRoom;
class Timer;

/// Dragging the map, which holds the whole game still while the pointer is down.
class MapDrag : public Trackable {
public:
    MapDrag(MapRoom& room, Timer& smokeTimer) : room_(room), smokeTimer_(smokeTimer) {}

    void onMouseDownMainMap();
    void onMouseUpMainMap();
    /// Ends a drag that is under way, as its release would.
    void interrupt();

private:
    void letGo();
    void resumeTweens();

    MapRoom& room_;
    Timer& smokeTimer_;
    bool isDragging_ = false;
};

} // namespace kestrin
