/*
 * Counts the frames in which a level is not paused and turns the room's state into a record every
 * so many of them, and once more when the level is over. afterFrame is meant to be called once a
 * frame; it holds the room weakly and lets go of it after the last record.
 */
#include "drive/LevelTrace.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/host/ScriptedRuntime.hpp"
#include "units/Unit.hpp"

namespace kestrin {

namespace {

char letterOf(const TerrainCell& cell) {
    // Ground that is not burning shows as a dot, or as W when wet. Other states show by the first
    // letter of their name, so states that share a letter look alike.
    if (cell.state == CellState::None)
        return '.';
    if (cell.state == CellState::Alive)
        return cell.wetMultiplier < 1 ? 'W' : '.';
    return toText(cell.state).front();
}

Value describeCells(const TerrainGrid& terrain) {
    std::vector<std::string> columns(terrain.columns());
    for (const TerrainCell& cell : terrain.cells())
        columns[cell.i] += letterOf(cell);
    return Value::List(columns.begin(), columns.end());
}

Value describeUnits(const MapRoom& room) {
    Value::List units;
    for (const Unit* unit : room.units->placed) {
        // Undoes scrolling and scale, which gives map pixels: at a mapScale of 2, a local x of 300
        // becomes 150.
        const Point place = room.globalToLocal(unit->localToGlobal({})) * (1 / room.mapScale);
        units.emplace_back(Value::List{toText(unit->type), toText(unit->state), place.x, place.y});
    }
    return units;
}

} // namespace

LevelTrace::LevelTrace(std::weak_ptr<const MapRoom> room, double interval)
    : room_(std::move(room)), framesApart_(roundToInt(interval * ScriptedRuntime::framesPerSecond)) {}

std::optional<Value> LevelTrace::afterFrame() {
    const auto room = room_.lock();
    if (room && !ostrel::isMapScreen) {
        // Letting go here makes the final record come just once.
        room_.reset();
        return describe(*room, true);
    }
    if (!room || room->isPaused())
        return std::nullopt;
    ++frames_;
    if (framesApart_ > 0 && frames_ % framesApart_ == 0)
        return describe(*room, false);
    return std::nullopt;
}

Value LevelTrace::describe(const MapRoom& room, bool isOver) const {
    Value record;
    record["time"] = double(frames_) / ScriptedRuntime::framesPerSecond;
    record["isOver"] = isOver;
    for (const char* field : {"score", "starCount", "numTreesOnFire", "isDeadCivilian", "isDeadUnit"})
        record[field] = room.getField(field).value_or(Value());
    // The share of the greatest score that still stands: 300 of 400 gives 0.75.
    record["intact"] = room.terrain.intactValue() / room.getField("maxscore").value_or(Value()).toNumber();
    if (framesApart_ > 0) {
        record["cells"] = describeCells(room.terrain);
        record["units"] = describeUnits(room);
    }
    return record;
}

} // namespace kestrin
