#pragma once

#include "runtime/display/Clip.hpp"

namespace kestrin {

class MapRoom;

/// One end of the helicopter's shuttle: a marker in the units layer that the player can drag elsewhere.
class Anchor : public Trackable {
public:
    /// `onMove` runs whenever a drag has moved the marker.
    Anchor(MapRoom& room, std::string_view libraryID, std::function<void()> onMove);

    const std::shared_ptr<Clip> marker;
    /// The shuttle's next leg to this end is still to be flown. Dragging the marker does not change that.
    bool isSet = false;

    /// Unset, on top of the units layer and at the level's map scale.
    void reset();
    void enable();
    /// Hides the marker, and ends a drag of it.
    void disable();

    void setAt(Point place);
    void fadeOut(double seconds, double delay = 0);
    /// Unsets the anchor and hides its marker at once.
    void drop();

private:
    void onMouseDown();
    void onMouseMove();
    void onMouseUp();
    void endDrag();
    void moveToPointer();

    MapRoom& room_;
    std::function<void()> onMove_;
    bool isDragging_ = false;
};

} // namespace kestrin
