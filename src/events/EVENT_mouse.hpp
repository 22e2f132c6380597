#pragma once

#include <string_view>

namespace kestrin {

class NUBO;

/// Wires a clip's mouse events straight to its tweens of the same name, whatever keys are held.
class EVENT_mouse {
public:
    EVENT_mouse() = delete;

    static void ADD_event(NUBO& clip, std::string_view type);
    static void REMOVE_event(NUBO& clip, std::string_view type);
};

} // namespace kestrin
