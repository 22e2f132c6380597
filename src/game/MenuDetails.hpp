#pragma once

#include <string>

namespace kestrin {

class NUBO;

/// Fills the saved game into the menus. Each function expects certain numbered children under the component that asked,
/// and passes over what is missing.
namespace menuDetails {

/// The sender is a text.
void showTotalStars(NUBO& sender, const std::string& worldKey);
void showHighscore(NUBO& sender, const std::string& levelIndex);
/// Children 0 to 2 are stars, for the level being played.
void showRating(NUBO& sender, const std::string&);
/// Child k is level k: [k][0] its playable look, with the stars under child 3, and [k][1] its locked look.
void showLevelsCompleted(NUBO& sender, const std::string& worldKey);
/// `level` is "world1:3". Child 0 is a page switcher, [4][1] a lock, child 6 holds the stars, and child 7 is a text.
void showLevelDetails(NUBO& sender, const std::string& level);
/// Child 0 is a menu or carousel, and [4][1] a lock.
void showWorldDetails(NUBO& sender, const std::string&);

} // namespace menuDetails

} // namespace kestrin
