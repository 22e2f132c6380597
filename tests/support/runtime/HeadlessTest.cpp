#include "support/runtime/HeadlessTest.hpp"

#include "runtime/io/Installation.hpp"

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

HeadlessTest::HeadlessTest(const std::string& contentRoot, WindowSize size)
    : ScriptedRuntime(optionsFor(*this, contentRoot), size), contentRoot_(contentRoot) {
    host().savesFolder = saves.path();
}

RuntimeOptions HeadlessTest::options(const std::string& contentRoot) const {
    return optionsFor(*this, contentRoot.empty() ? contentRoot_ : contentRoot);
}

} // namespace kestrin
