/*
 * Sets up the framework without the application's start-up, on a temporary copy of the installed
 * content. That copy is made once per process and shared by all sandboxes, so a file put there by
 * write stays for later ones, while the store is emptied for each. Building a layout sets the
 * framework's globals, loads the libraries, and then loads the layout from a file like any other.
 */
#include "support/Sandbox.hpp"

#include "app/Application.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Installation.hpp"
#include "runtime/io/TemporaryFolder.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "utils/Library.hpp"
#include "utils/OstrelTweenManager.hpp"
#include "utils/StageManager.hpp"

#include <filesystem>

namespace kestrin {

namespace {

namespace fs = std::filesystem;

struct Tree : TemporaryFolder {
    Tree() {
        for (const char* folder : {"shared/libraries", "content/examples"}) {
            fs::create_directories(fs::path(path()) / folder);
            fs::copy(fs::path(sharedDataFolder("kestrin")) / folder, fs::path(path()) / folder);
        }
    }
};

const std::string& contentRoot() {
    static const Tree tree;
    return tree.path();
}

// Evaluated before the base class is constructed, so the old store is gone before the runtime
// starts.
RuntimeOptions freshOptions() {
    const std::string store = contentRoot() + "/store";
    fs::remove_all(store);
    return {.contentRoot = contentRoot(), .storeFolder = store};
}

} // namespace

Sandbox::Sandbox() : ScriptedRuntime(freshOptions(), {200, 120}) {}

void Sandbox::write(const std::string& name, std::string_view bytes) {
    if (const auto written = writeFileAtomically(contentRoot() + '/' + name, bytes); !written)
        throw std::runtime_error(name + ": " + written.reason());
}

Sandbox::~Sandbox() {
    // Runs before the base class is destroyed, while the stage that ostrel::stage points to still
    // exists.
    ostrel::shutDown();
}

// The start-up chain, with its progress clip and console, would take ten times as long as most inputs.
NUBO* Sandbox::build(std::string_view layout, const std::string& libraries) {
    Application::registerClasses();
    OstrelTweenManager::init();
    ostrel::stage = &stage();
    ostrel::stageManager = std::make_shared<StageManager>(stage(), "instant", 0.5);
    ostrel::lang = "EN";
    ostrel::langArray = {"EN", "FR"};
    ostrel::css = std::make_shared<StyleSheet>();
    ostrel::css->parse(*readFile(contentRoot() + "/content/examples/styles.css"));
    // Each name needs the folder: "ui_core Kestrin" becomes "shared/libraries/ui_core
    // shared/libraries/Kestrin".
    Library::INIT_Library("shared/libraries/" + replaceAll(libraries, " ", " shared/libraries/"));
    // The libraries must be in before the layout that uses them is loaded.
    finishLoads();

    write("content/stage.xml", layout);
    const auto loader = stage().addNew<NUBO_LOADER>();
    ostrel::rootNubo = loader;
    loader->_urlPath = "content/stage.xml";
    loader->initNubo();
    finishLoads();
    return loader->slot(0);
}

} // namespace kestrin
