#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kestrin {

struct Failure {
    std::string reason;
    /// The system's error number, where a call to the system failed; 0 elsewhere.
    int error = 0;
};

/// A value, or the reason why there is none. `Result<>` stands for success alone.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<1>(outcome_); }
    const std::string& reason() const { return failure().reason; }

private:
    std::variant<T, Failure> outcome_;
};

} // namespace kestrin
