#pragma once

#include "runtime/input/RawInput.hpp"

#include <deque>

namespace kestrin {

/// Input that a host has not handed over yet.
class InputQueue {
public:
    bool isEmpty() const { return waiting_.empty(); }
    void add(raw::Input input) { waiting_.push_back(std::move(input)); }

    std::optional<raw::Input> take() {
        if (isEmpty())
            return std::nullopt;
        raw::Input input = std::move(waiting_.front());
        waiting_.pop_front();
        return input;
    }

private:
    std::deque<raw::Input> waiting_;
};

} // namespace kestrin
