#pragma once

#include "units/Unit.hpp"

#include <array>

namespace kestrin {

/// What the hose and cutter teams share: the radial menu that a tap opens, and a speed that follows the terrain.
class GroundTeam : public Unit {
public:
    std::string _runToggleEvent;
    std::string _runningEvent;

    void onDressed() override;
    void reset() override;
    void enable() override;
    void disable() override;

protected:
    struct MenuButton {
        std::string_view name;
        std::function<void()> action;
    };

    /// The two buttons stand to either side of the one that sends the team behind the others.
    GroundTeam(UnitType kind, MenuButton clockwise, MenuButton anticlockwise);

    void onMouseClickUnit() override { showMenu(); }
    void hideMenu(double seconds = 0.5);
    /// Takes the speed factor from the cell that the team stands on, and shows it when that is burning.
    void followTerrain();

    /// Unseen; it keeps a press that just misses the icon from dragging the map.
    Clip* touchArea = nullptr;

private:
    void onClickDepthButton() { swapUnitDepths(); }
    void showMenu();
    void updateMenu();

    Clip* menu_ = nullptr;
    /// Clockwise around the team.
    std::array<MenuButton, 3> buttons_;
};

} // namespace kestrin
