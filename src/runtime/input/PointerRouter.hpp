#pragma once

#include "runtime/input/Cursor.hpp"
#include "runtime/input/RawInput.hpp"
#include "runtime/input/Routing.hpp"

namespace kestrin {

class Stage;

/// Turns what the pointer does into the display tree's mouse events and swipes.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void handle(const raw::Pointer& pointer);
    void handle(raw::PointerLeft);
    void handle(const raw::Wheel& wheel);
    void handle(const raw::Swipe& swipe);

    /// Ends a press whose own release may never come: Up is sent, and no click.
    void cancelPress();
    /// Sends RollOut and RollOver for what has moved, appeared or gone under the pointer.
    void updateHover();
    Cursor cursor() const;

private:
    struct Press {
        std::weak_ptr<DisplayObject> target;
        Point position;
        double time = 0;
    };

    void moveTo(Point position);
    void press(double time);
    void release(double time);
    void releaseWherePressed();
    void click(const Press& press, const Route& route);
    bool isFlick(const Press& press, double time) const;

    bool isOverStage() const;
    /// To the object under the pointer, or else to the stage.
    Route currentRoute() const;
    void send(Mouse kind, const Route& route, double wheelDelta = 0) const;

    Stage& stage_;
    bool isPointerPresent_ = false;
    Modifiers modifiers_;
    std::optional<Press> press_;
    /// Up has been sent for the last press, so its own release must not send another.
    bool isPressEnded_ = false;
    /// The press of the last click, while another could make it a double click.
    std::optional<Press> lastClick_;
    /// The route under the pointer, as its objects were last told.
    std::vector<std::weak_ptr<DisplayObject>> hovered_;
};

} // namespace kestrin
