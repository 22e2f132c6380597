#include "runtime/input/Focus.hpp"

#include "runtime/display/DisplayObject.hpp"
#include "runtime/input/Focusable.hpp"

namespace kestrin {

void Focus::moveTo(DisplayObject* object, bool byTabKey) {
    const auto previous = holder_.lock();
    const auto next = share(object);
    if (previous == next)
        return;

    holder_.reset();
    if (previous)
        previous->removedFromStage().disconnect(this);
    if (auto* loser = dynamic_cast<Focusable*>(previous.get()))
        loser->onFocusOut();

    // Whoever heard of the loss may have given the focus away already, and has the last word.
    if (!next || holder())
        return;
    holder_ = next;
    next->removedFromStage().connect(this, &Focus::clear);
    if (auto* winner = dynamic_cast<Focusable*>(object))
        winner->onFocusIn(byTabKey);
}

} // namespace kestrin
