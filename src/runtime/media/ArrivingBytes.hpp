#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kestrin {

/// The bytes of a file that is still arriving: one thread adds to them while others read what is there.
class ArrivingBytes {
public:
    void append(std::string_view bytes);

    std::size_t size() const;
    /// Copies at most `count` bytes from `offset`, as far as they have come, and gives how many it copied.
    std::size_t copy(char* target, std::size_t count, std::size_t offset) const;

private:
    mutable std::mutex mutex_;
    std::string bytes_;
};

} // namespace kestrin
