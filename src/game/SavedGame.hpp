#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Value.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kestrin {

class LocalStore;

struct LevelProgress {
    bool isLocked = false;
    /// The best score, in percent.
    double highscore = 0;
    int starCount = 0;
};

/// The player's progress and settings: a typed view of the hub's `savedGameInfo`.
class SavedGame {
public:
    static constexpr int worldCount = 3;

    /// Opens the store if nobody has yet, and gives every key that is missing or of the wrong type its first value. A
    /// world with fewer records than levels gets fresh ones at its end; one with more keeps them. On opening, a number
    /// out of its range is brought into it. When a value is replaced, the file is kept aside and each key replaced is
    /// named on standard error.
    SavedGame();

    /// 0 for "world0" and so on; -1 for any other key.
    static int worldOfKey(std::string_view key);

    double number(std::string_view key) const;
    bool flag(std::string_view key) const;
    void set(std::string_view key, Value value);

    /// 0 for a world that does not exist.
    int levelCount(int world) const;
    std::optional<LevelProgress> level(int world, int level) const;
    /// Does nothing for a level that does not exist; nor does `unlock`.
    void setLevel(int world, int level, const LevelProgress& progress);
    void unlock(int world, int level);
    void unlockWorld(int world);

    /// Back to the state of a first start, in memory only.
    void reset();
    /// A failure is reported on standard error, and gives its reason in the player's words. What was not written
    /// stays in memory, for the next write. Another game on the same store loses nothing by it: what that one wrote
    /// meanwhile is merged in first, by the meaning of each key.
    Result<> write();
    /// As the game ends: writes once more what a failed write kept. When that fails too, standard error names what is
    /// lost and the file that it was to go to. Does nothing while no write has failed, or before the store is open.
    static void writeKept();
    /// What the file lacks of the data in memory: each key, named as `openingFaults` names them, with its value.
    std::vector<std::string> unsaved() const;

    /// What the player should hear of the file that this view opened: why it would not do, what the game did instead,
    /// and where it keeps the file. Empty when the file was fine, or when the store had been opened before.
    std::vector<std::string> openingFaults() const;
    /// No write reaches the disk while the file stands in the way, since it must not be overwritten.
    bool isUnwritable() const;

    /// Dates are stored as milliseconds since 1970.
    static double now();

private:
    explicit SavedGame(bool isOpening);

    /// Gives the keys whose values were replaced, a level's as "world0[3]" or "world0[3].highscore".
    std::vector<std::string> complete();
    /// Gives the keys whose numbers were out of range, named as `complete` names them.
    std::vector<std::string> bringIntoRange();

    LocalStore& store_;
    bool isOpening_;
    /// The keys that opening replaced, of either kind.
    std::vector<std::string> replaced_;
};

} // namespace kestrin
