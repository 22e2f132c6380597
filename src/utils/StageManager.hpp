#pragma once

#include "events/StageManagerEvent.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

class DisplayObject;
class Stage;

struct AnchorEntry {
    std::weak_ptr<DisplayObject> item;
    /// An anchor code such as "BR".
    std::string mode;
    double x = 0;
    double y = 0;
    double width = -1;
    double height = -1;
};

/// Keeps display objects at their anchors on the stage, and forces a new layout of everything on request.
class StageManager : public Trackable {
public:
    using EaseFunction = std::function<double(double)>;

    /// In the mode "instant" items jump to their places; in "easing" they glide there.
    StageManager(Stage& stage, std::string mode, double easeTime, EaseFunction easeFunction = {});

    void addItem(DisplayObject& item, std::string mode, double x = 0, double y = 0, double width = -1,
                 double height = -1);
    void removeItem(const DisplayObject& item);
    const std::vector<AnchorEntry>& items() const { return items_; }

    /// Sends the stage's resize notification, as if the window had changed size.
    void init();

    Signal<const StageManagerEvent&> resized;

private:
    void onResize();
    void place(const AnchorEntry& entry);

    Stage& stage_;
    std::vector<AnchorEntry> items_;
    std::string resizeStyle_;
    double easeTime_;
    EaseFunction easeFunction_;
};

} // namespace kestrin
