/*
 * Puts a runtime on top of temporary folders, and lets tests alternate frames with real waiting
 * while transfers go on.
 */
#include "support/runtime/HeadlessTest.hpp"

#include "runtime/io/Installation.hpp"

#include <thread>

namespace kestrin {

namespace {

RuntimeOptions optionsFor(const TestFolders& folders, const std::string& contentRoot) {
    return {.contentRoot = contentRoot.empty() ? folders.content.path() : contentRoot,
            .storeFolder = folders.store.path()};
}

} // namespace

std::string builtContentRoot() {
    return sharedDataFolder("kestrin");
}

bool runBesideLoadsUntil(ScriptedRuntime& runtime, const std::function<bool()>& condition) {
    // A thousand pauses of 10 ms make up the ten seconds; the time that the frames take comes on
    // top.
    for (int tries = 0; tries < 1000 && !condition(); ++tries) {
        runtime.runFramesBesideLoads();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more, since the last pause may have brought the result.
    return condition();
}

// The folders are an earlier base than the runtime, so they exist when the options are made from
// this object.
HeadlessTest::HeadlessTest(const std::string& contentRoot, WindowSize size)
    : ScriptedRuntime(optionsFor(*this, contentRoot), size), contentRoot_(contentRoot) {
    host().savesFolder = saves.path();
}

RuntimeOptions HeadlessTest::options(const std::string& contentRoot) const {
    return optionsFor(*this, contentRoot.empty() ? contentRoot_ : contentRoot);
}

} // namespace kestrin
