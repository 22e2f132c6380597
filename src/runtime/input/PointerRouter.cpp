/*
 * Derives clicks, double clicks, flicks and hover changes from bare pointer positions and button
 * changes. Each report first moves the pointer and refreshes the hover, and only then presses or
 * releases. press_ lives from Down to Up and decides both isButtonDown and whether a click may
 * follow. Handlers run in the middle of these steps and can change the tree, so state is updated
 * before an event is sent.
 */
#include "runtime/input/PointerRouter.hpp"

#include "runtime/display/Clip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Focusable.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr double doubleClickSeconds = 0.4;
constexpr double doubleClickPixels = 6;
constexpr double flickSeconds = 0.7;
constexpr double flickPixels = 40;
constexpr double flickShareOfStage = 0.05;

} // namespace

void PointerRouter::handle(const raw::Pointer& pointer) {
    modifiers_ = pointer.modifiers;
    moveTo(pointer.position);
    if (pointer.action == raw::Pointer::Action::Press)
        press(pointer.time);
    else if (pointer.action == raw::Pointer::Action::Release)
        release(pointer.time);
}

void PointerRouter::handle(raw::PointerLeft) {
    // Only the first report counts. The hover then empties, and even the stage gets its RollOut.
    if (!std::exchange(isPointerPresent_, false))
        return;
    updateHover();
}

void PointerRouter::handle(const raw::Wheel& wheel) {
    modifiers_ = wheel.modifiers;
    send(Mouse::Wheel, currentRoute(), wheel.lines);
}

void PointerRouter::handle(const raw::Swipe& swipe) {
    SwipeEvent event;
    event.offsetX = swipe.offsetX;
    deliverAlong(currentRoute(), event, &DisplayObject::swiped);
}

void PointerRouter::moveTo(Point position) {
    const bool hasMoved = position != stage_.pointer;
    isPointerPresent_ = true;
    if (hasMoved)
        stage_.movePointer(position);
    // Runs even when the pointer rests, since the objects beneath it may have changed. It precedes
    // Move, so an object hears RollOver first.
    updateHover();
    if (hasMoved)
        send(Mouse::Move, currentRoute());
}

void PointerRouter::press(double time) {
    // A press still open gets its Up first. That sets isPressEnded_, which must be cleared again
    // for the new press.
    cancelPress();
    isPressEnded_ = false;
    const Route route = currentRoute();
    press_ = {route.front(), stage_.pointer, time};

    const auto* field = dynamic_cast<Focusable*>(route.front().get());
    // Pressing anything that does not take the focus removes it from its holder.
    stage_.setFocus(field && field->takesFocusOnPress() ? route.front().get() : nullptr);
    send(Mouse::Down, route);
}

void PointerRouter::release(double time) {
    if (!press_) {
        // Without a press, Up is sent only if cancelPress() has not sent it already.
        if (!std::exchange(isPressEnded_, false))
            send(Mouse::Up, currentRoute());
        return;
    }
    const Press press = *press_;
    // Judged before Up, whose handlers may end the drag or move the focus that isFlick() looks at.
    const bool isSwipe = isFlick(press, time);
    const Route route = currentRoute();
    if (isOverStage()) {
        press_.reset();
        send(Mouse::Up, route);
    } else {
        // Outside the stage, the pressed object still learns that the button is up.
        releaseWherePressed();
    }

    if (isSwipe)
        handle(raw::Swipe{.offsetX = stage_.pointer.x > press.position.x ? 1 : -1});
    else if (isOverStage() && route.front() == press.target.lock() && route.front()->stage())
        click(press, route);
}

void PointerRouter::cancelPress() {
    if (!press_)
        return;
    isPressEnded_ = true;
    releaseWherePressed();
}

void PointerRouter::releaseWherePressed() {
    // press_ is emptied before Up is sent, so the event reports the button as up. If the pressed
    // object is gone, the stage gets it.
    const auto pressed = std::exchange(press_, std::nullopt)->target.lock();
    send(Mouse::Up, routeFrom(pressed && pressed->stage() ? pressed.get() : &stage_));
}

void PointerRouter::click(const Press& press, const Route& route) {
    const bool isDouble = lastClick_ && lastClick_->target.lock() == route.front() &&
                          press.time - lastClick_->time <= doubleClickSeconds &&
                          distance(press.position, lastClick_->position) <= doubleClickPixels;
    // A double click forgets its press, so a third quick click counts as a first one and only a
    // fourth doubles again. The time runs from press to press.
    lastClick_ = isDouble ? std::nullopt : std::optional(press);
    send(Mouse::Click, route);
    if (isDouble)
        send(Mouse::DoubleClick, route);
}

bool PointerRouter::isFlick(const Press& press, double time) const {
    // Dragging an object or a text selection is a gesture of its own.
    if (stage_.isDragging() || stage_.focus())
        return false;
    const Point travel = stage_.pointer - press.position;
    // On a stage 1000 wide, a travel of (60, -20) needs max(40, 50, 40) = 50 and counts as a
    // flick. The last term rejects steep movements.
    const double least = std::max({flickPixels, flickShareOfStage * stage_.stageWidth(), 2 * std::abs(travel.y)});
    return time - press.time <= flickSeconds && std::abs(travel.x) >= least;
}

void PointerRouter::updateHover() {
    Route before;
    for (const auto& object : hovered_)
        before.push_back(object.lock());
    const Route after = isOverStage() ? currentRoute() : Route();
    // Stored before anything is sent, so a handler that leads back here compares with the new
    // route.
    hovered_.assign(after.begin(), after.end());

    // RollOut goes innermost first, RollOver outermost first, each to one object without bubbling.
    // Moving between two buttons of one panel tells the panel nothing.
    for (const auto& object : before) {
        if (object && !isOnRoute(after, object))
            send(Mouse::RollOut, {object});
    }
    for (auto object = after.rbegin(); object != after.rend(); ++object) {
        if (!isOnRoute(before, *object))
            send(Mouse::RollOver, {*object});
    }
}

Cursor PointerRouter::cursor() const {
    if (!stage_.isCursorVisible)
        return Cursor::Hidden;
    // The innermost object with a say decides. A disabled clip in button mode gives the arrow,
    // whatever its ancestors want.
    for (const auto& link : hovered_) {
        const auto object = link.lock();
        if (const auto* field = dynamic_cast<Focusable*>(object.get())) {
            if (field->wantsHandAt(object->mousePosition()))
                return Cursor::Hand;
            if (field->wantsIBeamAt(object->mousePosition()))
                return Cursor::IBeam;
        }
        if (object && object->buttonMode) {
            const auto* clip = dynamic_cast<Clip*>(object.get());
            return !clip || clip->enabled ? Cursor::Hand : Cursor::Arrow;
        }
    }
    return Cursor::Arrow;
}

bool PointerRouter::isOverStage() const {
    return isPointerPresent_ && Rect{0, 0, stage_.stageWidth(), stage_.stageHeight()}.contains(stage_.pointer);
}

// Never empty, because the stage is the fallback; callers rely on that for front().
Route PointerRouter::currentRoute() const {
    DisplayObject* target = isOverStage() ? stage_.pointerTargetAt(stage_.pointer) : nullptr;
    return routeFrom(target ? target : &stage_);
}

void PointerRouter::send(Mouse kind, const Route& route, double wheelDelta) const {
    MouseEvent event;
    event.kind = kind;
    event.stagePosition = stage_.pointer;
    event.modifiers = modifiers_;
    event.isButtonDown = press_.has_value();
    event.wheelDelta = wheelDelta;
    deliverAlong(
        route, event, [kind](DisplayObject & object) -> auto& { return object.on(kind); });
}

} // namespace kestrin
