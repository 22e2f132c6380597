#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

class Tween;

/// A row of cards, one of which stands in the middle of the stage. Commands and swipes slide it along.
class LevelSlider : public NUBO {
public:
    LevelSlider();

    std::string _updateEvent;
    /// From one card to the next.
    double _mainWidth = 800;
    /// How far the row stands above the middle.
    double _mainHeight = 0;
    std::string _scaleType = "ratioScale";
    /// Sent after the update event while the first card is the current one, and the other while the last is: what
    /// stands beside the row, such as its arrows, has no way further there.
    std::string _firstCardEvent;
    std::string _lastCardEvent;

    int levelID = 0;
    int previousLevelID = 0;
    bool isEnabled = true;
    double sliderScale = 1;
    double startX = 0;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void resizeNubo() override;
    void dispose() override;

private:
    void onSwipe(const SwipeEvent& event);
    void measure();
    void select(double index);
    void slide(double seconds);
    void announce();

    Point firstCardSize() const;

    std::weak_ptr<Tween> slide_;
};

} // namespace kestrin
