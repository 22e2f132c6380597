#include "runtime/media/ArrivingBytes.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// A server may announce any size; only what it sends is kept.
constexpr std::size_t largestReservation = std::size_t{16} << 20;

} // namespace

ArrivingBytes::ArrivingBytes(std::size_t expected) {
    bytes_.reserve(std::min(expected, largestReservation));
}

void ArrivingBytes::append(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    bytes_ += bytes;
}

std::size_t ArrivingBytes::size() const {
    const std::lock_guard lock(mutex_);
    return bytes_.size();
}

std::size_t ArrivingBytes::copy(char* target, std::size_t count, std::size_t offset) const {
    const std::lock_guard lock(mutex_);
    return offset < bytes_.size() ? bytes_.copy(target, count, offset) : 0;
}

} // namespace kestrin
