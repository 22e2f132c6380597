/*
 * Writes saved progress into menu components as texts, stars and locks. Each function reads the
 * saved game anew, finds the level or world named by its text argument or by the current ids, and
 * changes children by their slot numbers. Where no progress is found, the component stays as it
 * is.
 */
#include "game/MenuDetails.hpp"

#include "framework/ostrel.hpp"
#include "game/SavedGame.hpp"
#include "runtime/core/Strings.hpp"
#include "ui/core/PAGES.hpp"
#include "ui/core/TEXT.hpp"

namespace kestrin::menuDetails {

namespace {

constexpr int starsPerLevel = 3;
constexpr int filledStarFrame = 2;

void showText(NUBO* component, const std::string& content) {
    if (auto* text = dynamic_cast<TEXT*>(component))
        text->updateContent(content);
}

void showHighscoreOf(NUBO* text, const LevelProgress& progress) {
    showText(text, "Highscore: " + formatNumber(progress.highscore) + "%");
}

// Stars are only ever filled, never emptied: with a starCount of 2, slots 0 and 1 go to the filled
// frame and slot 2 keeps the frame it has. A null holder is skipped.
void fillStars(const NUBO* holder, const LevelProgress& progress) {
    for (int i = 0; holder && i < progress.starCount; ++i) {
        if (auto* star = holder->slot(i))
            star->gotoAndStop(filledStarFrame);
    }
}

void hide(NUBO* component) {
    if (component)
        component->setAutoAlpha(0);
}

// An index that is not a whole number finds nothing, rather than being cut down to a neighbouring
// level.
std::optional<LevelProgress> findLevel(int world, const std::string& index) {
    const double level = parseNumber(index);
    return level == toInt(level) ? SavedGame().level(world, toInt(level)) : std::nullopt;
}

} // namespace

void showTotalStars(NUBO& sender, const std::string& worldKey) {
    const SavedGame saved;
    const int world = SavedGame::worldOfKey(worldKey);
    if (world < 0)
        return;
    int stars = 0;
    for (int level = 0; level < saved.levelCount(world); ++level)
        stars += saved.level(world, level)->starCount;
    showText(&sender, std::to_string(stars) + "/" + std::to_string(starsPerLevel * saved.levelCount(world)));
}

void showHighscore(NUBO& sender, const std::string& levelIndex) {
    // The index names no world, so the level is looked up in world 1.
    if (const auto progress = findLevel(1, levelIndex))
        showHighscoreOf(&sender, *progress);
}

void showRating(NUBO& sender, const std::string&) {
    if (const auto progress = SavedGame().level(ostrel::worldID, ostrel::levelID))
        fillStars(&sender, *progress);
}

void showLevelsCompleted(NUBO& sender, const std::string& worldKey) {
    const SavedGame saved;
    const int world = SavedGame::worldOfKey(worldKey);
    for (int level = 0; level < saved.levelCount(world); ++level) {
        const auto progress = *saved.level(world, level);
        // One look is hidden only if both are there, so a level with a single look never vanishes.
        if (sender.slot({level, 0}) && sender.slot({level, 1}))
            hide(sender.slot({level, progress.isLocked ? 0 : 1}));
        fillStars(sender.slot({level, 0, 3}), progress);
    }
}

void showLevelDetails(NUBO& sender, const std::string& level) {
    const auto progress = findLevel(SavedGame::worldOfKey(pieceOf(level, ":", 0)), pieceOf(level, ":", 1));
    if (!progress)
        return;
    showHighscoreOf(sender.slot(7), *progress);
    fillStars(sender.slot(6), *progress);
    // Page 0 is for an open level and page 1 for a locked one.
    if (auto* pages = dynamic_cast<PAGES*>(sender.slot(0)))
        pages->buildPage(progress->isLocked ? 1 : 0);
    if (!progress->isLocked)
        hide(sender.slot({4, 1}));
}

void showWorldDetails(NUBO& sender, const std::string&) {
    NUBO* menu = sender.slot(0);
    // With a page switcher as child 0, neither the menu nor the lock is touched.
    if (!menu || dynamic_cast<PAGES*>(menu))
        return;
    menu->receive("1");
    hide(sender.slot({4, 1}));
}

} // namespace kestrin::menuDetails
