/*
 * Prepares the framework's global state for one test, builds layouts from text through the loader,
 * and looks up or listens to what was built. The libraries are copied into the temporary content
 * folder before they are loaded, and a layout can use their classes from then on. Building sets
 * the root loader, from which the root component and sent events are taken, while lookups by name
 * search the whole stage.
 */
#include "support/ostrel/LayoutTest.hpp"

#include "framework/UiClasses.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "utils/Library.hpp"
#include "utils/OstrelTweenManager.hpp"
#include "utils/StageManager.hpp"

#include <filesystem>

namespace kestrin {

LayoutTest::LayoutTest() {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(content.path()) / "shared");
    // Without a recursive option this copies the files directly in the folder and no subfolders.
    // The parent "shared" has to exist already, as the copy creates just the last folder of the
    // path.
    fs::copy(fs::path(builtContentRoot()) / "shared/libraries", fs::path(content.path()) / "shared/libraries");

    registerUiClasses();
    ostrel::stage = &stage();
    ostrel::lang = "EN";
    ostrel::configParams["content_folder"] = "content";
    ostrel::stageManager = std::make_shared<StageManager>(stage(), "instant", 0.5);
    OstrelTweenManager::init();
    useLibraries("ui_core ui_google");
}

LayoutTest::~LayoutTest() {
    ostrel::shutDown();
}

void LayoutTest::useLibraries(const std::string& names) {
    ostrel::linkage_ids.clear();
    // The replacement puts the folder before the second and later names: "ui_core ui_google"
    // becomes "shared/libraries/ui_core shared/libraries/ui_google". Two blanks in a row would
    // yield a path without a name.
    Library::INIT_Library("shared/libraries/" + replaceAll(names, " ", " shared/libraries/"));
    finishLoads();
}

NUBO& LayoutTest::build(const std::string& layout) {
    if (ostrel::rootNubo)
        ostrel::rootNubo->dispose();
    // Successive layouts share one file name, so documents remembered under it must go before the
    // new text is loaded.
    ostrel::layoutDocuments.clear();
    content.write("content/stage.xml", layout);

    const auto loader = stage().addNew<NUBO_LOADER>();
    ostrel::rootNubo = loader;
    loader->_urlPath = "content/stage.xml";
    loader->initNubo();
    finishLoads();
    return root();
}

NUBO& LayoutTest::root() const {
    if (!ostrel::rootNubo || !ostrel::rootNubo->slot(0))
        throw std::logic_error("no layout is built");
    return *ostrel::rootNubo->slot(0);
}

NUBO* LayoutTest::findNode(std::string_view nameID) const {
    return findDownwards<NUBO>(*ostrel::stage, [&](const NUBO& component) { return component.nameID == nameID; });
}

NUBO& LayoutTest::existingNode(std::string_view nameID) const {
    if (auto* found = findNode(nameID))
        return *found;
    throw std::logic_error("no component is called " + std::string(nameID));
}

void LayoutTest::send(const std::string& eventString) {
    root().dispatchNuboEvent(eventString);
}

void LayoutTest::listen(const std::string& signals) {
    for (const auto& name : split(signals, " ")) {
        ostrel::signals[name].connect([this](const DispatchMessage& message) {
            // A missing action leaves its place empty, as in "signal::info".
            heard.push_back(message.signal + ":" + message.action.value_or("") + ":" + message.info);
        });
    }
}

} // namespace kestrin
