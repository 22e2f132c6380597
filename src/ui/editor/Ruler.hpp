#pragma once

#include "runtime/core/Trackable.hpp"
#include "ui/core/Placement.hpp"
#include "ui/core/TABLET.hpp"
#include "ui/core/TEXT.hpp"

namespace kestrin {

/// A small tablet with a measurement. One for x rides along the top edge of the stage, one for y along the left edge.
/// Both dodge the pointer, so that what lies under them can be reached.
class Ruler : public Trackable {
public:
    Ruler(Container& editor, Axis axis, std::string name, std::string color);

    void setText(std::string html);
    /// Puts the tablet's middle level with the point.
    void moveTo(Point point, double seconds);
    void fadeTo(double alpha, double seconds = 0);

private:
    void ROLL_OVER_tablet();
    void ENTER_FRAME_tablet();
    void stepFromEdge(double distance);

    Axis axis_;
    std::shared_ptr<TEXT> tf;
    std::shared_ptr<TABLET> tablet_;
};

} // namespace kestrin
