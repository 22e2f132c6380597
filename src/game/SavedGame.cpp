#include "game/SavedGame.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/LocalStore.hpp"

#include <algorithm>
#include <limits>
#include <span>

namespace kestrin {

namespace {

constexpr int levelsPerWorld[SavedGame::worldCount] = {5, 15, 15};

std::string keyOfWorld(int world) {
    return "world" + std::to_string(world);
}

Value::Map toRecord(const LevelProgress& progress) {
    return {{"isLocked", progress.isLocked}, {"highscore", progress.highscore}, {"starCount", progress.starCount}};
}

Value::Map firstValues() {
    const double now = SavedGame::now();
    Value::Map values{{"globalVolume", 1},
                      {"globalMusic", 1},
                      {"language", ""},
                      {"isFacebookActivated", false},
                      {"isGameRated", false},
                      {"numGamesPlayed", 0},
                      {"numGamesPlayedInARow", 0},
                      {"firstDatePlayed", now},
                      {"lastDatePlayed", now}};
    for (int world = 0; world < SavedGame::worldCount; ++world)
        values.emplace_back(keyOfWorld(world), Value::List(levelsPerWorld[world], toRecord({})));
    return values;
}

bool haveSameType(const Value& one, const Value& other) {
    return one.isBool() == other.isBool() && one.isNumber() == other.isNumber() && one.isText() == other.isText() &&
           one.isList() == other.isList();
}

/// Gives each key that the record lacks, or holds with another type, its value from `defaults`. Returns the keys
/// whose values were replaced.
std::vector<std::string> fillIn(Value& record, const Value::Map& defaults) {
    std::vector<std::string> replaced;
    for (const auto& [key, value] : defaults) {
        const Value* held = record.find(key);
        if (held && haveSameType(*held, value))
            continue;
        if (held)
            replaced.push_back(key);
        record[key] = value;
    }
    return replaced;
}

std::string nameOfLevel(const std::string& worldKey, std::size_t level) {
    return worldKey + '[' + std::to_string(level) + ']';
}

/// The numbers that a hand may have put out of their range. The games in a row are counted anew at every start.
struct Range {
    std::string_view key;
    double lowest;
    double highest;
    bool isWhole;
};

constexpr double unbounded = std::numeric_limits<double>::infinity();
constexpr Range settingRanges[] = {
    {"globalVolume", 0, 1, false},
    {"globalMusic", 0, 1, false},
    {"numGamesPlayed", 0, unbounded, true},
};
constexpr Range levelRanges[] = {
    {"highscore", 0, 100, false},
    {"starCount", 0, 3, true},
};

/// Brings each number of the record into its range. Returns the keys of those that were not in it.
std::vector<std::string> clampInto(Value& record, std::span<const Range> ranges) {
    std::vector<std::string> clamped;
    for (const auto& [key, lowest, highest, isWhole] : ranges) {
        Value* held = record.find(key);
        if (!held || !held->isNumber())
            continue;
        const double number = held->toNumber();
        double inRange = std::isnan(number) ? lowest : std::clamp(number, lowest, highest);
        if (isWhole)
            inRange = roundHalfUp(inRange);
        if (inRange == number)
            continue;
        *held = inRange;
        clamped.emplace_back(key);
    }
    return clamped;
}

/// A value that another game wrote is taken only where this game could have written it itself.
bool isUsable(const Value& theirs, const Value& mine, std::span<const Range> ranges, std::string_view key) {
    if (!haveSameType(theirs, mine) || theirs.isMap() != mine.isMap())
        return false;
    const auto range = std::ranges::find(ranges, key, &Range::key);
    const double number = theirs.toNumber();
    return range == ranges.end() || (number >= range->lowest && number <= range->highest);
}

/// What comes of a key that both games changed, by what the key means.
enum class Meeting { Mine, Higher, Lower, Either, Sum };

/// A key that is not listed is a setting, which takes this game's value where this game changed it.
constexpr std::pair<std::string_view, Meeting> meetings[] = {
    {"numGamesPlayed", Meeting::Sum},    {"numGamesPlayedInARow", Meeting::Sum},
    {"firstDatePlayed", Meeting::Lower}, {"lastDatePlayed", Meeting::Higher},
    {"isGameRated", Meeting::Either},    {"isFacebookActivated", Meeting::Either},
    {"highscore", Meeting::Higher},      {"starCount", Meeting::Higher},
};

Meeting meetingOf(std::string_view key) {
    const auto found = std::ranges::find(meetings, key, &std::pair<std::string_view, Meeting>::first);
    return found == std::end(meetings) ? Meeting::Mine : found->second;
}

/// Takes into `mine` what the other game changed of one key since this game last saw the file as `stored`.
void mergeKey(Value& mine, const Value& stored, const Value& theirs, std::span<const Range> ranges,
              std::string_view key) {
    if (!isUsable(theirs, mine, ranges, key))
        return;
    if (key == "isLocked") {
        // A level unlocked in either game stays unlocked, whichever changed it.
        mine = mine.toBool() && theirs.toBool();
        return;
    }
    if (theirs == stored)
        return;
    if (mine == stored) {
        mine = theirs;
        return;
    }
    const double own = mine.toNumber();
    const double other = theirs.toNumber();
    switch (meetingOf(key)) {
    case Meeting::Mine:
        break;
    case Meeting::Higher:
        mine = std::max(own, other);
        break;
    case Meeting::Lower:
        mine = std::min(own, other);
        break;
    case Meeting::Either:
        mine = mine.toBool() || theirs.toBool();
        break;
    case Meeting::Sum:
        // Each game adds what it counted since it last saw the file.
        mine = std::max(0.0, other + own - (stored.isNumber() ? stored.toNumber() : 0));
        break;
    }
}

void mergeWorld(Value& mine, const Value& stored, const Value& theirs) {
    if (!mine.isList() || !theirs.isList())
        return;
    auto& levels = mine.editList();
    const auto& storedLevels = stored.list();
    for (std::size_t level = 0; level < theirs.list().size(); ++level) {
        const Value& their = theirs.list()[level];
        if (level >= levels.size()) {
            levels.push_back(their);
            continue;
        }
        if (!levels[level].isMap() || !their.isMap())
            continue;
        const Value& old = level < storedLevels.size() ? storedLevels[level] : Value();
        for (const auto& [key, fresh] : toRecord({}))
            mergeKey(levels[level][key], old.get(key), their.get(key), levelRanges, key);
    }
}

/// Each key keeps what this game changed and takes what the other changed; where both changed one, its meaning
/// decides: a level keeps the better score and stars and stays unlocked if either unlocked it, counts add up, dates
/// keep the first start and the last, and a reward once had stays.
void mergeSavedGames(Value& mine, const Value& stored, const Value& theirs) {
    for (const auto& [key, value] : theirs.map()) {
        const Value& old = stored.get(key);
        Value* own = mine.find(key);
        if (!own) {
            // A key of another kind of game, say; or one that a reset here removed, which stays removed.
            if (value != old)
                mine[key] = value;
        } else if (SavedGame::worldOfKey(key) >= 0) {
            mergeWorld(*own, old, value);
        } else {
            mergeKey(*own, old, value, settingRanges, key);
        }
    }
}

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

SavedGame::SavedGame() : SavedGame(!ostrel::savedGameInfo) {}

SavedGame::SavedGame(bool isOpening)
    : store_(*(isOpening ? ostrel::savedGameInfo = std::make_shared<LocalStore>("Kestrin", mergeSavedGames)
                         : ostrel::savedGameInfo)),
      isOpening_(isOpening) {
    const auto ofWrongType = complete();
    // The game itself may set a number out of range in the run, which the file then rightly holds.
    const auto outOfRange = isOpening ? bringIntoRange() : std::vector<std::string>();
    if (ofWrongType.empty() && outOfRange.empty())
        return;
    std::vector<std::string> parts;
    if (!ofWrongType.empty())
        parts.push_back("values of the wrong type, which are replaced: " + join(ofWrongType, ", "));
    if (!outOfRange.empty())
        parts.push_back("values out of range, which are brought into it: " + join(outOfRange, ", "));
    // The file may hold the player's only copy of what is replaced.
    store_.keepFileAside("holds " + join(parts, "; and "));
    append(replaced_, ofWrongType);
    append(replaced_, outOfRange);
}

std::vector<std::string> SavedGame::complete() {
    std::vector<std::string> replaced = fillIn(store_.data(), firstValues());
    const auto freshRecord = toRecord({});
    for (int world = 0; world < worldCount; ++world) {
        const auto worldKey = keyOfWorld(world);
        auto& records = store_.data()[worldKey].editList();
        // A list written when the world had fewer levels, or cut short by hand, would have no room for the later wins.
        const auto length = static_cast<std::size_t>(levelsPerWorld[world]);
        if (records.size() < length)
            records.resize(length, freshRecord);
        for (std::size_t level = 0; level < records.size(); ++level) {
            if (!records[level].isMap()) {
                replaced.push_back(nameOfLevel(worldKey, level));
                records[level] = freshRecord;
            }
            for (const auto& key : fillIn(records[level], freshRecord))
                replaced.push_back(nameOfLevel(worldKey, level) + '.' + key);
        }
    }
    return replaced;
}

std::vector<std::string> SavedGame::bringIntoRange() {
    auto clamped = clampInto(store_.data(), settingRanges);
    for (int world = 0; world < worldCount; ++world) {
        const auto worldKey = keyOfWorld(world);
        auto& records = store_.data()[worldKey].editList();
        for (std::size_t level = 0; level < records.size(); ++level) {
            for (const auto& key : clampInto(records[level], levelRanges))
                clamped.push_back(nameOfLevel(worldKey, level) + '.' + key);
        }
    }
    return clamped;
}

namespace {

/// The names of the replaced values, as a player reads them at a glance: a long list by its length and first few.
std::string replacedAtAGlance(const std::vector<std::string>& names) {
    constexpr std::size_t longestWhole = 9;
    constexpr std::size_t firstFew = 5;
    if (names.size() <= longestWhole)
        return "values that the game cannot use, which are replaced: " + join(names, ", ");
    return std::to_string(names.size()) +
           " values that the game cannot use, which are replaced: " + join(std::span(names).first(firstFew), ", ") +
           " and " + std::to_string(names.size() - firstFew) + " more, all listed on standard error";
}

} // namespace

std::vector<std::string> SavedGame::openingFaults() const {
    if (!isOpening_)
        return {};
    const std::string& path = store_.path();
    std::vector<std::string> faults;
    if (store_.isUnreadable())
        faults.push_back(
            "The game is not allowed to read " + path +
            ". It leaves the file as it is and starts from the beginning, but cannot save what you do now.");
    else if (!replaced_.empty())
        faults.push_back(path + " held " + replacedAtAGlance(replaced_) + ".");
    else if (!store_.keptAs().empty() || store_.isFileToKeep())
        faults.push_back(path + " is damaged, and the game starts from the beginning.");
    if (!store_.keptAs().empty())
        faults.push_back("The file as it was is kept as " + store_.keptAs() + ".");
    else if (store_.isFileToKeep())
        faults.push_back(
            "It cannot be renamed aside, so the game leaves it as it is, and cannot save what you do now.");
    return faults;
}

bool SavedGame::isUnwritable() const {
    return store_.isUnreadable() || store_.isFileToKeep();
}

int SavedGame::worldOfKey(std::string_view key) {
    for (int world = 0; world < worldCount; ++world) {
        if (key == keyOfWorld(world))
            return world;
    }
    return -1;
}

double SavedGame::number(std::string_view key) const {
    return store_.data().get(key).toNumber();
}

bool SavedGame::flag(std::string_view key) const {
    return store_.data().get(key).toBool();
}

void SavedGame::set(std::string_view key, Value value) {
    store_.data()[key] = std::move(value);
}

int SavedGame::levelCount(int world) const {
    return static_cast<int>(store_.data().get(keyOfWorld(world)).list().size());
}

std::optional<LevelProgress> SavedGame::level(int world, int level) const {
    if (level < 0 || level >= levelCount(world))
        return std::nullopt;
    const Value& record = store_.data().get(keyOfWorld(world)).list()[level];
    return LevelProgress{record.get("isLocked").toBool(), record.get("highscore").toNumber(),
                         std::clamp(toInt(record.get("starCount").toNumber()), 0, 3)};
}

void SavedGame::setLevel(int world, int level, const LevelProgress& progress) {
    if (level < 0 || level >= levelCount(world))
        return;
    for (auto& [key, value] : toRecord(progress))
        store_.data()[keyOfWorld(world)].editList()[level][key] = std::move(value);
}

void SavedGame::unlock(int world, int level) {
    if (auto progress = this->level(world, level)) {
        progress->isLocked = false;
        setLevel(world, level, *progress);
    }
}

void SavedGame::unlockWorld(int world) {
    for (int level = 0; level < levelCount(world); ++level)
        unlock(world, level);
}

void SavedGame::reset() {
    store_.clear();
    complete();
}

Result<> SavedGame::write() {
    return store_.flush();
}

std::vector<std::string> SavedGame::unsaved() const {
    const Value& stored = store_.stored();
    const Value::Map first = firstValues();
    const Value fresh = toRecord({});
    std::vector<std::string> unsaved;
    for (const auto& [key, value] : store_.data().map()) {
        const Value* old = stored.find(key);
        if (worldOfKey(key) < 0) {
            const auto firstValue = std::ranges::find(first, key, &Value::Map::value_type::first);
            if (old ? *old != value : firstValue == first.end() || firstValue->second != value)
                unsaved.push_back(key + ' ' + value.toJson());
            continue;
        }
        const auto& oldLevels = old ? old->list() : Value::List();
        for (std::size_t level = 0; level < value.list().size(); ++level) {
            const Value& was = level < oldLevels.size() ? oldLevels[level] : fresh;
            for (const auto& [field, held] : value.list()[level].map()) {
                if (was.get(field) != held)
                    unsaved.push_back(nameOfLevel(key, level) + '.' + field + ' ' + held.toJson());
            }
        }
    }
    return unsaved;
}

void SavedGame::writeKept() {
    if (!ostrel::savedGameInfo || !ostrel::savedGameInfo->hasUnsaved())
        return;
    SavedGame saved;
    if (saved.write())
        return;
    if (const auto lost = saved.unsaved(); !lost.empty())
        report("Not saved, and lost as the game ends: " + join(lost, ", ") + ". It was to go to " +
               followLinks(saved.store_.path()) + ".");
}

double SavedGame::now() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace kestrin
