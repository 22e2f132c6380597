#include "runtime/input/InputRouter.hpp"

#include "runtime/display/Stage.hpp"

namespace kestrin {

void InputRouter::route(const raw::Input& input) {
    const auto handOver = [this](const auto& event) {
        if constexpr (requires { pointer_.handle(event); })
            pointer_.handle(event);
        else if constexpr (requires { keyboard_.handle(event); })
            keyboard_.handle(event);
        else
            handle(event);
    };
    runEvent([&] { std::visit(handOver, input); });
}

void InputRouter::handle(raw::Resize size) {
    stage_.resize(size.width, size.height);
}

void InputRouter::handle(raw::Activation activation) {
    if (std::exchange(isActive_, activation.isActive) == activation.isActive)
        return;
    if (isActive_) {
        stage_.activated.emit();
    } else {
        // The end of a drag resumes the game, so it has to come before the deactivation that pauses it.
        pointer_.cancelPress();
        stage_.deactivated.emit();
    }
}

} // namespace kestrin
