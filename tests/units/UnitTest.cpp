/*
 * Turns the map pixels and unit names used by the tests into map files, pointer events and grid
 * lookups. A Scenery describes the ground as rows of characters, and play() writes it out,
 * restarts the level and then lights its fires. The pointer helpers convert points with onStage(),
 * so a test keeps the same numbers at another map scale. Time passes only where a helper waits or
 * runs frames.
 */
#include "units/UnitTest.hpp"

#include "game/MapDetails.hpp"
#include "runtime/display/Shape.hpp"
#include "units/Hose.hpp"

namespace kestrin {

namespace {

constexpr int cellSide = TerrainGrid::plainCellSide;

// The position of a character must match the value of its TerrainType, so a new type needs its
// character at the same index. A type beyond the end makes at() throw.
char characterOf(TerrainType ground) {
    constexpr std::string_view inOrderOfTypes = "Tb.lmHg=s~W";
    return inOrderOfTypes.at(static_cast<std::size_t>(ground));
}

} // namespace

Scenery::Scenery(TerrainType ground, int columns, int rows) {
    level.rows.assign(rows, std::string(columns, characterOf(ground)));
    // Enough that no fire goes out by luck.
    level.attributes = "PARAM-_chanceOfFireSpreading='0.6'";
}

Scenery Scenery::with(TerrainType ground, const Rect& patch) const {
    Scenery changed = *this;
    const int width = toInt(patch.width) / cellSide;
    // The same number of characters is taken out and put in, which keeps the row length. A patch
    // {200, 100, 5, 5} changes one character, in row 20 and column 40. Patches must lie inside the
    // map, since one that sticks out to the right would lengthen its rows.
    for (int y = toInt(patch.y); y < patch.bottom(); y += cellSide)
        changed.level.rows.at(y / cellSide).replace(toInt(patch.x) / cellSide, width, width, characterOf(ground));
    return changed;
}

Scenery Scenery::lit(Point place) const {
    Scenery changed = *this;
    changed.fires.push_back(place);
    return changed;
}

void UnitTest::play(const Scenery& scenery, const std::string& unitList) {
    if (findNode("map"))
        content.write("content/map-0_0.map", mapFileOf(scenery.level));
    else
        buildLevels({scenery.level});
    // The unit list has to be set before the restart that reads it, and the fires come after it
    // because they are lit in the cells of the running level.
    node<MapDetails>("level0")._unitList = unitList;
    restartLevel();
    for (const Point fire : scenery.fires)
        ignite(fire);
}

void UnitTest::useScale(double scale) {
    resize(roundToInt(800 * scale), roundToInt(480 * scale));
    setMapScale(scale);
}

void UnitTest::playToTheEnd() {
    // A failed ASSERT leaves only this helper, so the calling test continues.
    ASSERT_TRUE(waitUntil([this] { return isLevelOver(); }, 1500));
}

void UnitTest::drag(const std::vector<Point>& points) {
    press(onStage(points.front()));
    for (const Point point : std::span(points).subspan(1))
        move(onStage(point));
    release(onStage(points.back()));
}

void UnitTest::openMenu(std::string_view team) {
    click(onStage(placeOf(team)));
    wait(0.6);
}

void UnitTest::choose(std::string_view team, std::string_view button) {
    openMenu(team);
    click(menuButton(team, button));
    wait(0.6);
}

double UnitTest::secondsUntilArrival(std::string_view name) {
    const Clip& marker = *unit(name).endPoint;
    // Time is counted in frames, so the result is exact to one frame. It is 0 if the marker is
    // already hidden, and the limit of 200 seconds ends the loop for a unit that does not arrive.
    int frames = 0;
    for (; marker.visible() && frames < 200 * framesPerSecond; ++frames)
        runFrames();
    EXPECT_FALSE(marker.visible()) << name << " never arrived";
    return double(frames) / framesPerSecond;
}

const DisplayObject& UnitTest::menuButton(std::string_view team, std::string_view button) const {
    return *unit(team).childAs<Clip>("menu")->childByName(button);
}

const Hose& UnitTest::hose() const {
    for (const auto& child : room().units->children()) {
        if (const auto* found = dynamic_cast<const Hose*>(child.get()))
            return *found;
    }
    throw std::logic_error("the units layer holds no hose");
}

const Shape& UnitTest::hoseDrawing() const {
    // The drawing must stay the first child of the hose; a child of another type makes the cast
    // throw.
    return dynamic_cast<const Shape&>(*hose().childAt(0));
}

bool UnitTest::isHoseDrawn() const {
    return !hoseDrawing().contentBounds().isEmpty();
}

TerrainCell& UnitTest::cellAt(Point place) const {
    // Rounds to the nearest cell instead of cutting off: x 13 is 2.6 cells and gives column 3.
    return cell(roundToInt(place.x / cellSide), roundToInt(place.y / cellSide));
}

int UnitTest::countCells(const std::function<bool(const TerrainCell&)>& counts) const {
    return static_cast<int>(std::ranges::count_if(room().terrain.cells(), counts));
}

int UnitTest::wetCells() const {
    return countCells([](const TerrainCell& cell) { return cell.sharedWaterCounter != 0; });
}

} // namespace kestrin
