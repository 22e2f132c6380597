#pragma once

#include "runtime/core/Timer.hpp"

#include <string>

namespace kestrin {

class MapRoom;
class NUBO;

/// The running score of a level and its result, with the texts that show them.
class Score : public Trackable {
public:
    explicit Score(MapRoom& room);

    void readHighscore();
    /// Takes what is intact now as the whole that can be saved.
    void start();
    /// Computes the score and tells the layout.
    void scoreProgress();
    /// Decides the outcome and sends the commands that end a level.
    void announceResult();
    /// Fills as many of the first three children of `stars` as the score earns.
    void showRating(const NUBO& stars);

    Timer timer{1000};

    double maxscore = 0;
    /// In percent, with one decimal.
    double score = 0;
    double highscore = 0;
    int starCount = 0;
    bool isFireCritical = false;

    std::string scoreDisplay;
    std::string highscoreDisplay;
    std::string resultTitle;
    std::string resultStatus;
    std::string resultInfo;
    std::string resultScore;
    std::string resultHighscore;

private:
    void compute();
    int starsEarned() const;
    void decideOutcome();
    void compareWithHighscore();

    MapRoom& room_;
};

} // namespace kestrin
