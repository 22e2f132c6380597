#pragma once

#include "runtime/core/Number.hpp"

#include <optional>
#include <string>

namespace kestrin {

enum class TextAlign { Left, Center, Right, Justify };

/// How a run of text looks. What it leaves unset comes from the format around it. Lengths are in pixels.
struct TextFormat {
    /// Registered or installed families, separated by commas; or "_sans", "_serif" or "_typewriter".
    std::optional<std::string> font{};
    std::optional<double> size{};
    std::optional<Color> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<double> letterSpacing{};

    // A paragraph takes these from its first character.
    std::optional<TextAlign> align{};
    /// Extra space between lines; may be negative.
    std::optional<double> leading{};
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};
    std::optional<double> indent{};

    /// Plain black sans-serif text of 12 pixels, with every member set.
    static const TextFormat& standard();

    /// This format with everything that `inner` sets taken from there.
    TextFormat overlaidWith(const TextFormat& inner) const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace kestrin
