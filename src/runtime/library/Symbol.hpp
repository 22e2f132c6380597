#pragma once

#include "runtime/core/Geometry.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kestrin {

class Clip;
class Drawing;

/// The recipe for a clip: a library's symbol, or a named child within one.
struct Symbol {
    struct Frames {
        int first;
        int last;

        bool operator==(const Frames&) const = default;
    };

    struct Label {
        int frame;
        std::string text;
    };

    struct NamedChild {
        std::shared_ptr<const Symbol> symbol;
        std::string name;
        Matrix placement;
        double alpha = 1;
        bool visible = true;
    };

    struct Part {
        /// A null drawing shows nothing, and only lends the clip its declared bounds.
        std::variant<std::shared_ptr<Drawing>, NamedChild> content;
        /// None for a part that is on every frame.
        std::optional<Frames> frames;
    };

    /// False while the symbol names a class that is not registered.
    bool isAvailable() const;
    /// A plain clip stands in for a class that is not registered.
    std::shared_ptr<Clip> instantiate(std::string name = {}) const;

    std::string className;
    /// From the bottom up.
    std::vector<Part> parts;
    std::vector<Label> labels;
    std::optional<Rect> declaredBounds;
};

} // namespace kestrin
