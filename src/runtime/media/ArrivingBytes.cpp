/*
 * Guards one growing string with a mutex, so that every append, size query and copy sees it whole.
 */
#include "runtime/media/ArrivingBytes.hpp"

namespace kestrin {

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
    // std::string::copy throws on an offset past the end, so that case gives 0 instead.
    return offset < bytes_.size() ? bytes_.copy(target, count, offset) : 0;
}

} // namespace kestrin
