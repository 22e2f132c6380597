#pragma once

#include <exception>
#include <string_view>

namespace kestrin {

/// Writes one line of diagnostics to standard error.
void report(std::string_view text);

/// Runs one event's handler. An exception ends that event and is reported; the game goes on.
template <class Handler>
void runEvent(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        report(error.what());
    }
}

} // namespace kestrin
