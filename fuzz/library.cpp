// Each listed symbol of an asset library is made, measured, clicked and painted, on its first and its last frame.

#include "runtime/display/Clip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/library/AssetLibrary.hpp"
#include "support/Harness.hpp"
#include "support/Sandbox.hpp"

namespace kestrin {

void fuzz(std::string_view input) {
    const auto library = AssetLibrary::parse(input);
    if (!library)
        return;

    Sandbox sandbox;
    for (const std::string& id : (*library)->listedIds()) {
        const auto clip = (*library)->instantiate(id);
        if (!clip)
            continue;
        sandbox.stage().addChild(clip);
        clip->setPosition({20, 20});
        sandbox.click({22, 22});
        sandbox.screenshot();
        clip->gotoAndStop(clip->totalFrames());
        clip->setWidth(40);
        sandbox.screenshot();
        clip->removeFromParent();
    }
}

} // namespace kestrin
