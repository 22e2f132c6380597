#pragma once

#include "runtime/input/KeyboardRouter.hpp"
#include "runtime/input/PointerRouter.hpp"

namespace kestrin {

/// Takes what a host reports to the stage and the objects on it.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage), pointer_(stage), keyboard_(stage) {}

    void route(const raw::Input& input);

    PointerRouter& pointer() { return pointer_; }
    KeyboardRouter& keyboard() { return keyboard_; }

private:
    void handle(raw::Resize size);
    void handle(raw::Activation activation);
    /// Closing the window is the Runtime's business.
    void handle(raw::Close) {}

    Stage& stage_;
    PointerRouter pointer_;
    KeyboardRouter keyboard_;
    bool isActive_ = true;
};

} // namespace kestrin
