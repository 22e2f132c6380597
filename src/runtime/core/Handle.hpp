#pragma once

#include <memory>

namespace kestrin {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        if constexpr (requires { release(handle); })
            release(handle);
        else
            release(&handle);
    }
};

/// Owns a C library's handle: `Handle<cairo_t, cairo_destroy>`. The function may also take the handle's address.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace kestrin
