#pragma once

#include "runtime/display/InputEvents.hpp"

#include <string_view>

namespace kestrin {

/// A mouse event that layouts react to, with the attribute kinds of its tweens and of its command.
struct MouseType {
    Mouse event;
    std::string_view tweenType;
    std::string_view dispatchKind;
};

inline constexpr MouseType mouseTypes[] = {
    {Mouse::Click, "CLICK", "CLICK_DISPATCH"},         {Mouse::RollOver, "ROLL_OVER", "ROLL_OVER_DISPATCH"},
    {Mouse::RollOut, "ROLL_OUT", "ROLL_OUT_DISPATCH"}, {Mouse::Down, "MOUSE_DOWN", "MOUSE_DOWN_DISPATCH"},
    {Mouse::Up, "MOUSE_UP", "MOUSE_UP_DISPATCH"},
};

/// The row whose `column` holds `key`, or null.
template <class Column, class Key>
const MouseType* findMouseType(Column column, const Key& key) {
    for (const auto& type : mouseTypes) {
        if (type.*column == key)
            return &type;
    }
    return nullptr;
}

} // namespace kestrin
