#pragma once

#include "runtime/core/Trackable.hpp"

namespace kestrin {

class Clip;
class LogView;

/// The console's scroll bar. The text and the scrubber glide to `percent`; no frame is spent on them once they rest.
class Scroller : public Trackable {
public:
    /// `bar` holds the track and the scrubber. The clips must outlive the scroller.
    Scroller(Clip& bar, Clip& scrubber, double trackLength, LogView& target);

    /// 1 shows the start of the text and 0 its end.
    void setPercent(double percent);

private:
    void onPress();
    void onRelease();
    void onFrame();
    double travel() const;
    double topOfTravel() const;

    Clip& bar_;
    Clip& scrubber_;
    double trackLength_;
    LogView& target_;
    double percent_ = 1;
    bool isPressed_ = false;
};

} // namespace kestrin
