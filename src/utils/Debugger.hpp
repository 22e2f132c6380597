#pragma once

#include "runtime/core/Value.hpp"

#include <functional>
#include <memory>

namespace kestrin {

class Clip;
class Container;

/// The log, and its console at the left edge of the stage. Silent until it is started, as it is in debug mode only.
class Debugger {
public:
    Debugger() = delete;

    /// `levels` lists the channels to show besides "*". Only an empty text as `visibleFlag` hides the panel.
    static void INIT_Debugger(Container& parent, const std::string& levels, const Value& visibleFlag,
                              double width = 300, double height = 400, std::function<void()> callback = {});

    /// The texts "1", "2" and "3" draw rules.
    static void debug(std::string_view channel, std::string_view text, const Value& value = "");

    /// 1 shows the end of the text, 0 its start.
    static void AUTO_Scroll(double position);

    static void shutDown();

    /// The panel; null until its library has loaded.
    static std::shared_ptr<Clip> debugger_mc;
};

} // namespace kestrin
