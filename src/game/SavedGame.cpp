#include "game/SavedGame.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/LocalStore.hpp"

#include <algorithm>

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

} // namespace

SavedGame::SavedGame()
    : store_(*(ostrel::savedGameInfo ? ostrel::savedGameInfo
                                     : ostrel::savedGameInfo = std::make_shared<LocalStore>("Kestrin"))) {
    // The file may hold the player's only copy of what is replaced.
    if (const auto replaced = complete(); !replaced.empty())
        store_.keepFileAside("holds values of the wrong type, which are replaced: " + join(replaced, ", "));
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

void SavedGame::write() {
    store_.flush();
}

double SavedGame::now() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace kestrin
