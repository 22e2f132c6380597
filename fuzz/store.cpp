// Whatever the store's file holds, the saved game opens, takes a result, and still has it on the next start.

#include "framework/ostrel.hpp"
#include "game/SavedGame.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/StoreFolder.hpp"
#include "runtime/io/TemporaryFolder.hpp"
#include "support/Harness.hpp"

namespace kestrin {

namespace {

SavedGame reopen() {
    ostrel::savedGameInfo.reset();
    return {};
}

} // namespace

void fuzz(std::string_view input) {
    const TemporaryFolder folder;
    const StoreFolder storeFolder(folder.path());
    if (!writeFileAtomically(folder.path() + "/Kestrin.json", input))
        throw std::runtime_error("the input cannot be written");

    SavedGame saved = reopen();
    for (int world = 0; world < SavedGame::worldCount; ++world)
        saved.unlockWorld(world);
    saved.set("numGamesPlayed", saved.number("numGamesPlayed") + 1);
    const int last = saved.levelCount(2) - 1;
    saved.setLevel(2, last, {.highscore = 87, .starCount = 2});
    if (!saved.write())
        throw std::runtime_error("the store cannot be written");

    if (last >= 0 && reopen().level(2, last).value_or(LevelProgress()).highscore != 87)
        throw std::logic_error("a result was lost");
}

} // namespace kestrin
