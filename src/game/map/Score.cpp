/*
 * Rates a level by the share of its terrain value that is still intact, and turns that into stars,
 * texts and events for the room. The full value has to be fixed at the start, for no score is
 * computed while it is zero. Timer ticks then refresh the score. The final result computes it once
 * more and decides the outcome before the comparison with the saved best, because a death sets the
 * score to zero.
 */
#include "game/map/Score.hpp"

#include "framework/ostrel.hpp"
#include "game/MapDetails.hpp"
#include "game/MapRoom.hpp"
#include "game/SavedGame.hpp"

namespace kestrin {

namespace {

// Rounds to one decimal: a share of 0.8567 becomes 857 tenths, thus 85.7.
double toPercent(double share) {
    return roundHalfUp(share * 1000) / 10;
}

std::string percentText(double percent) {
    return formatNumber(percent) + '%';
}

bool isNextLevelLocked() {
    const SavedGame saved;
    auto next = saved.level(ostrel::worldID, ostrel::levelID + 1);
    // After the last level of a world comes level 0 of the next one. If that does not exist
    // either, the answer is locked.
    if (!next)
        next = saved.level(ostrel::worldID + 1, 0);
    return !next || next->isLocked;
}

} // namespace

Score::Score(MapRoom& room) : room_(room) {
    timer.ticked.connect(&room, [this] { scoreProgress(); });
}

void Score::readHighscore() {
    const MapDetails& level = *room_.levelDetails;
    if (const auto progress = SavedGame().level(toInt(level._worldID), toInt(level._levelID)))
        highscore = progress->highscore;
    highscoreDisplay = "Highscore: " + percentText(highscore);
}

void Score::start() {
    maxscore = room_.terrain.intactValue();
    compute();
}

void Score::scoreProgress() {
    if (maxscore == 0)
        return;
    compute();
    // The flag is set only when the score is in range, so the event goes out once, at the first
    // score above 0 and up to 50.
    if (score > 0 && score <= 50 && !std::exchange(isFireCritical, true))
        room_.dispatchNuboEvent("music:FIRE_CRITICAL");
    room_.dispatchNuboEvent(room_._progressEvent);
}

void Score::announceResult() {
    compute();
    decideOutcome();
    compareWithHighscore();

    // Put together now, since the commands before it may move on to another level.
    const bool isWon = starCount > 0;
    const std::string analytics = std::string("GA:TRACK_EVENT:Score-") + (isWon ? "SUCCESS-" : "FAILED-") +
                                  std::to_string(ostrel::worldID) + '_' + std::to_string(ostrel::levelID) + '-' +
                                  formatNumber(score);
    // A lost level still offers the next one if that is already unlocked.
    room_.dispatchNuboEvent(isWon || !isNextLevelLocked() ? "nextButton:SHOW" : "nextButton:HIDE");
    room_.dispatchNuboEvent(room_._levelCompletedEvent + (isWon ? " bgResults:0" : " bgResults:1") +
                            " game:LEVEL_COMPLETE");
    room_.dispatchNuboEvent("music:STING");
    room_.dispatchNuboEvent(analytics);
}

void Score::showRating(const NUBO& stars) {
    const bool isLost = room_.isDeadCivilian || room_.isDeadUnit;
    // A score without stars leaves the earlier count in place. In the loop, frame 2 is a filled
    // star and frame 1 an empty one.
    if (!isLost && starsEarned() > 0)
        starCount = starsEarned();
    for (int index = 0; index < 3; ++index) {
        if (NUBO* star = stars.slot(index))
            star->gotoAndStop(!isLost && index < starCount ? 2 : 1);
    }
}

void Score::compute() {
    if (maxscore == 0)
        return;
    // Stretches the range from the first star's share up to 1 over 0 to 100 percent. With that
    // share at 0.5, 0.8 intact gives 0.3 / 0.5 = 60, and anything below 0.5 gives 0. The first
    // star's share must be less than 1.
    const double share = room_.terrain.intactValue() / maxscore;
    const double floor = room_.levelDetails->_star1;
    score = std::max(0.0, toPercent((share - floor) / (1 - floor)));

    scoreDisplay = "Score: " + percentText(score) + ' ';
    if (ostrel::isDebugMode)
        scoreDisplay += ' ' + percentText(toPercent(share));
    if (score == 0)
        scoreDisplay += " FAILED";
}

int Score::starsEarned() const {
    const MapDetails& level = *room_.levelDetails;
    // The thresholds are shares of the terrain, so they get the same stretch as the score. With
    // 0.5 for one star and 0.9 for three, the third star needs more than 80; exactly 80 is not
    // enough.
    const auto beats = [&](double share) { return score / 100 > (share - level._star1) / (1 - level._star1); };
    return beats(level._star3) ? 3 : beats(level._star2) ? 2 : score > 0 ? 1 : 0;
}

void Score::decideOutcome() {
    const MapDetails& level = *room_.levelDetails;
    resultTitle = "<h3_1>" + formatNumber(level._levelID + 1) + "</h3_1>" + level._resultTitle;
    if (room_.isDeadCivilian || room_.isDeadUnit) {
        score = 0;
        starCount = 0;
        // If both a civilian and a unit died, the text is the civilian's.
        resultInfo = room_.isDeadCivilian ? level._resultFailCivilian : level._resultFailUnit;
    } else {
        // Indexed by the number of stars, 0 to 3, so the order matters.
        const std::array sentences{&level._resultFailDamage, &level._resultSuccess1Star, &level._resultSuccess2Star,
                                   &level._resultSuccess3Star};
        starCount = starsEarned();
        resultInfo = *sentences[starCount];
    }
    resultStatus = starCount > 0 ? "<h1_success>SUCCESS</h1_success>" : "<h1_failed>FAILED</h1_failed>";
}

void Score::compareWithHighscore() {
    const double best = SavedGame().level(ostrel::worldID, ostrel::levelID).value_or(LevelProgress{}).highscore;
    // Only a strictly better score counts as new; equalling the best shows the plain text.
    resultScore = (score > best ? "New Highscore: " : "Score: ") + percentText(score);
    resultHighscore = "Highscore: " + percentText(std::max(score, best));
}

} // namespace kestrin
