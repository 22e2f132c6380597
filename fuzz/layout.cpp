// A layout is built, in debug mode if its length is odd, and then used as a player and its own commands would use it.

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "support/Harness.hpp"
#include "support/Sandbox.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

namespace {

constexpr std::size_t mostClicks = 6;

void collectCentres(const Container& container, std::vector<Point>& centres) {
    for (const auto& child : container.children()) {
        if (const auto* component = dynamic_cast<const NUBO*>(child.get()); component && centres.size() < mostClicks) {
            // A real pointer is always somewhere.
            if (const Point centre = Sandbox::centreOf(*component); std::isfinite(centre.x + centre.y))
                centres.push_back(centre);
            collectCentres(*component, centres);
        }
    }
}

} // namespace

void fuzz(std::string_view input) {
    Sandbox sandbox;
    // The game's library is by far the largest, and most layouts do without it.
    const bool needsGame = contains(input, "<Kestrin") || contains(input, "<LevelSlider") || contains(input, "<Map");
    ostrel::isDebugMode = input.size() % 2;
    if (!sandbox.build(input, needsGame ? "ui_core ui_google Kestrin" : "ui_core ui_google"))
        return;

    std::vector<Point> centres{{5, 5}};
    collectCentres(*ostrel::rootNubo, centres);
    sandbox.screenshot();
    for (const Point centre : centres) {
        sandbox.click(centre);
        sandbox.type("é[a:id]<b>");
        sandbox.key(Key::Enter);
    }
    sandbox.key(Key::Tab);
    sandbox.swipe(-1);
    sandbox.resize(120, 160);
    sandbox.screenshot();
    sandbox.wait(0.5);
    sandbox.screenshot();
}

} // namespace kestrin
