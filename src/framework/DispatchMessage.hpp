#pragma once

#include <optional>
#include <string>

namespace kestrin {

class NUBO;

/// One command, signal:action:info, on its way to its handlers. They all get the same record, changes included.
struct DispatchMessage {
    std::string signal;
    /// Absent when the command has no colon.
    std::optional<std::string> action;
    std::string info;
    /// The sender, which stays alive until the delivery ends; null in some direct calls.
    NUBO* focus = nullptr;
};

} // namespace kestrin
