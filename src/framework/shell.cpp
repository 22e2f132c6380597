/*
 * Keeps the progress clip in the middle of the stage while the loader works, then puts the root
 * layout over it. Joining the stage fills the hub's address, preloader and launch parameters and
 * hands control to LoaderOstrel, which calls back into init. Until then the clip is placed on each
 * frame; afterwards only a resize places it. The scale factors live in the hub, so other
 * components read them from there.
 */
#include "framework/shell.hpp"

#include "loaders/LoaderOstrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/Fetcher.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "utils/Debugger.hpp"
#include "utils/Library.hpp"

#include <algorithm>

namespace kestrin {

namespace {

// A stage of 800 by 480 gives 1 for all four scale factors.
constexpr double referenceWidth = 800;
constexpr double referenceHeight = 480;
constexpr double uprightBoost = 1.3;

/// What stands for the server in page names when the content is local.
constexpr const char* localServerAddress = "Orvandi/1.4.5/";

} // namespace

shell::shell(std::shared_ptr<Clip> progressClip, TextMap launchParams)
    : preloader(std::move(progressClip)), launchParams_(std::move(launchParams)) {
    ostrel::version = "Ostrel v1.2";
    // Hidden until ENTER_FRAME_stage has given it a place and a scale.
    preloader->setVisible(false);
    addChild(preloader);
    addedToStage().connect(this, &shell::onAddedToStage);
}

void shell::onAddedToStage() {
    // Coming back to the stage later must not run the start-up again.
    addedToStage().disconnect(this);
    stage()->enterFrame.connect(this, &shell::ENTER_FRAME_stage);
    stage()->resized.connect(this, &shell::updateScale);

    const Address& home = Fetcher::current().root();
    ostrel::server_address = home.isRemote() ? home.location() : localServerAddress;
    ostrel::preloader = preloader;
    ostrel::launchParams = launchParams_;
    LoaderOstrel::setupOstrel(*stage(), whileAlive([this] { init(); }));
}

void shell::init() {
    const std::string rootLayout = ostrel::configParams.get("init_filename").toText();
    Debugger::debug("*", "1");
    Debugger::debug("*", "Initializing Ostrel Framework..");
    Debugger::debug("*", "  > server: ", ostrel::server_address);
    Debugger::debug("*", "  > file: ", ostrel::relative_path + rootLayout);
    stage()->enterFrame.disconnect(this);

    if (ostrel::isDebugMode)
        startEditor();
    else
        computeScaleFactors();

    const auto root = Library::getAsset<NUBO_LOADER>("NUBO_LOADER");
    if (!root) {
        LoaderOstrel::stop("None of the asset libraries defines NUBO_LOADER");
        return;
    }
    ostrel::rootNubo = root;
    root->_urlPath = rootLayout;
    // Index 1 lies just above the preloader at 0 and pushes an editor added earlier to 2, so the
    // editor stays on top.
    addChildAt(root, 1);
    root->initNubo();
    ostrel::hasRotated = false;
}

void shell::startEditor() {
    const auto editor = Library::getAsset<NUBO>("OSTREL_EDITOR");
    if (!editor)
        return;
    ostrel::editor = editor;
    addChild(editor);
    editor->initNubo();
    // Everywhere else the editor draws a crosshair in the cursor's place.
    editor->on(Mouse::RollOver).connect(this, [] { ostrel::stage->isCursorVisible = true; });
    editor->on(Mouse::RollOut).connect(this, [] { ostrel::stage->isCursorVisible = false; });
}

void shell::updateScale() {
    computeScaleFactors();
    ENTER_FRAME_stage();
}

// A wide stage of 1600 by 900 gives the ratios 2 and 1.875: mainScale and landscapeScale become 2,
// dpiScale and ratioScale 1.875. An upright one of 480 by 800 gives 0.6 and about 1.67: ratioScale
// is 1.3 * 0.6 = 0.78, and landscapeScale swaps the reference sides to reach 1. A square counts as
// upright.
void shell::computeScaleFactors() {
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    const bool isWide = width > height;
    ostrel::mainScale = std::max(width / referenceWidth, height / referenceHeight);
    ostrel::dpiScale = std::min(width / referenceWidth, height / referenceHeight);
    ostrel::ratioScale = isWide ? ostrel::dpiScale : uprightBoost * ostrel::dpiScale;
    ostrel::landscapeScale = isWide ? ostrel::mainScale : std::max(width / referenceHeight, height / referenceWidth);
}

void shell::ENTER_FRAME_stage() {
    preloader->setPosition({stage()->stageWidth() / 2, stage()->stageHeight() / 2});
    preloader->setScale(ostrel::dpiScale);
    preloader->setVisible(true);
}

} // namespace kestrin
