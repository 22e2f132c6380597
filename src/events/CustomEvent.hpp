#pragma once

#include <memory>
#include <string>

namespace kestrin {

class Object;

/// An event that carries a reference.
struct CustomEvent {
    std::shared_ptr<Object> object;
    std::string type;
    bool bubbles = false;
    bool cancelable = false;
};

} // namespace kestrin
