#pragma once

#include "runtime/core/Result.hpp"

#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace kestrin {

/// Gives a zlib stream (RFC 1950).
std::string deflateBytes(std::string_view bytes);

/// Inflates a zlib stream as it is read, so that the whole of it never has to be in memory.
class Inflater : public std::streambuf {
public:
    /// The stream must outlive the inflater.
    Inflater(std::string_view stream, std::size_t maxBytes);
    ~Inflater() override;

    /// A failure once the bytes have ended early: the stream was damaged, cut short, or grew beyond `maxBytes`.
    const Result<>& status() const { return status_; }

private:
    struct State;

    int_type underflow() override;

    std::unique_ptr<State> state_;
    std::size_t maxBytes_;
    Result<> status_;
};

} // namespace kestrin
