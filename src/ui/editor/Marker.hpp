#pragma once

#include "ui/editor/Ruler.hpp"

namespace kestrin {

/// A sign on the stage, with or without a pair of rulers that go where it goes.
class Marker {
public:
    struct Look {
        std::string name;
        std::string libraryID;
        std::optional<Color> glow{};
        /// Empty for a marker without rulers.
        std::string rulerColor{};
        BlendMode blendMode = BlendMode::Normal;
    };

    /// Starts hidden, with its rulers showing.
    Marker(Container& editor, const Look& look);

    Point position() const { return clip->position(); }
    /// Where the last move takes the marker, even while it is still on its way.
    Point restingPosition() const { return rest_; }
    void setTexts(std::string forX, std::string forY);
    void jumpTo(Point point);
    /// Shows the marker at once, and takes it to the point.
    void glideTo(Point point);
    void showRulers(double seconds = 0);
    /// The rulers too.
    void hide();

    static constexpr double glideSeconds = 1;

    const std::shared_ptr<Clip> clip;

private:
    void moveTo(Point point, double seconds);

    /// None, or `tablet_x` and `tablet_y`.
    std::vector<std::unique_ptr<Ruler>> rulers_;
    Point rest_;
};

inline Point roundedDown(Point point) {
    return {std::floor(point.x), std::floor(point.y)};
}

} // namespace kestrin
