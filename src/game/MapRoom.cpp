/*
 * Plays one level at a time: it picks a level record, has the map loaded, takes in the cells and
 * picture, starts fire, score and units, and ends play with a result or a plain close. LOAD_MAP
 * reaches handlerNubo() and goes through selectLevel() and a delayed loadMap() to the loader,
 * whose callback mapDataLoaded() begins play. The work is done by the members of Parts, which
 * share the room's terrain and sizes. Parts exist only after initNubo(), so the calls that units
 * make need it first. isInPlay_ decides whether a level can still yield a result.
 */
#include "game/MapRoom.hpp"

#include "framework/FaultNotice.hpp"
#include "framework/ostrel.hpp"
#include "game/MapDetails.hpp"
#include "game/map/Embers.hpp"
#include "game/map/Fire.hpp"
#include "game/map/MapDrag.hpp"
#include "game/map/MapLoader.hpp"
#include "game/map/MapWorkshop.hpp"
#include "game/map/Minimap.hpp"
#include "game/map/Score.hpp"
#include "game/map/Smoke.hpp"
#include "game/map/TileLayer.hpp"
#include "game/map/UnitPool.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Unit.hpp"

namespace kestrin {

// The members are built in this order, and later ones take references to earlier ones: the minimap
// needs tiles and smoke, the fire needs embers, and the drag needs the smoke's timer. Moving a
// line up would hand out a reference to something not yet built.
struct MapRoom::Parts {
    MapRoom& room;
    std::shared_ptr<Container> map = room.addNew<Container>();
    std::shared_ptr<TileLayer> tiles = std::make_shared<TileLayer>();
    std::shared_ptr<Smoke> smoke = std::make_shared<Smoke>(room);
    std::shared_ptr<MapWorkshop> workshop = std::make_shared<MapWorkshop>(room);
    std::shared_ptr<Minimap> minimap = std::make_shared<Minimap>(room, *tiles, *smoke);
    Embers embers{*smoke};
    Fire fire{room, *smoke, embers};
    UnitPool pool{room};
    Score score{room};
    MapDrag drag{room, smoke->timerUpdateMap};
    // Both callbacks keep the address of this Parts, so it has to stay where it is; the room holds
    // it on the heap and never moves it.
    MapLoader loader{[this](MapData data) { room.mapDataLoaded(std::move(data)); },
                     [this](const MapFault& fault) { room.mapCannotBeLoaded(fault); }};
};

MapRoom::MapRoom() : units(std::make_shared<UnitsLayer>()) {
    declareField("_progressEvent", _progressEvent);
    declareField("_levelCompletedEvent", _levelCompletedEvent);
    declareField("isDeadCivilian", isDeadCivilian);
    declareField("isDeadUnit", isDeadUnit);
    declareField("isBomberSelected", isBomberSelected);
    // The reference binds to the member itself, not to the parameter, so the getter stays valid
    // after this call and gives the size as last measured.
    const auto declareSize = [this](const char* field, const double& size) {
        declareField(field, [&size] { return size; });
    };
    declareSize("mapScale", mapScale);
    declareSize("blitSize", blitSize);
    declareSize("gridSize", gridSize);
    declareSize("terrainWidth", terrainWidth);
    declareSize("terrainHeight", terrainHeight);
    declareSize("mainWidth", mainWidth);
    declareSize("mainHeight", mainHeight);
}

// Parts is complete only in this file, and the unique_ptr needs the complete type to delete it, so
// the destructor cannot be defaulted in the header.
MapRoom::~MapRoom() = default;

void MapRoom::initNubo() {
    // The first level of the first world stands in until one is chosen. With no such record a
    // default one is made, so levelDetails is not null from here on.
    levelDetails = recordAt(0, 0);
    if (!levelDetails) {
        report("the map room " + nameID + " has no level record");
        levelDetails = std::make_shared<MapDetails>();
    }
    measureStage();
    measureScale();
    listenTo(name);
    // A second set-up keeps the parts and whatever level they are playing.
    if (!parts_)
        initMapRoom();
    NUBO::initNubo();
}

void MapRoom::initMapRoom() {
    // The fields declared next refer to the score inside Parts, so this has to be set first.
    parts_ = std::make_unique<Parts>(*this);
    declarePartFields();
    setCacheAsBitmap(true);
    units->name = "units";
    units->mouseEnabled = false;
    units->setCacheAsBitmap(true);

    Parts& parts = *parts_;
    parts.map->name = "map";
    // Later children are drawn over earlier ones: units stand on the tiles, and smoke drifts over
    // both.
    parts.map->addChild(parts.tiles);
    parts.map->addChild(units);
    parts.map->addChild(parts.smoke);
    parts.tiles->on(Mouse::Down).connect(&parts.drag, &MapDrag::onMouseDownMainMap);
    // The minimap becomes a sibling of the room, not a child, so dispose() has to detach it by
    // itself.
    if (parent())
        parent()->addChild(parts.minimap);
    ostrel::isMapRoomActive = true;

    if (ostrel::isDebugMode && ostrel::isGenerateMapData) {
        parts.map->addChild(parts.workshop);
        // The workshop lies over the tiles here, so it needs the same handler for a press to start
        // a drag.
        parts.workshop->on(Mouse::Down).connect(&parts.drag, &MapDrag::onMouseDownMainMap);
        // Connected before generateMap(), so that a signal sent during that call is heard too.
        parts.workshop->generated.connect(&parts.score, &Score::start);
        parts.workshop->generateMap();
    }
    parts.score.timer.start();
}

void MapRoom::declarePartFields() {
    Score& score = parts_->score;
    declareField("score", score.score);
    declareField("maxscore", score.maxscore);
    declareField("highscore", score.highscore);
    declareField("starCount", score.starCount);
    declareField("isFireCritical", score.isFireCritical);
    declareField("scoreDisplay", score.scoreDisplay);
    declareField("highscoreDisplay", score.highscoreDisplay);
    declareField("resultTitle", score.resultTitle);
    declareField("resultStatus", score.resultStatus);
    declareField("resultInfo", score.resultInfo);
    declareField("resultScore", score.resultScore);
    declareField("resultHighscore", score.resultHighscore);
    declareField("numTreesOnFire", [this] { return parts_->fire.numTreesOnFire; });
    declareField("windPower", [this] { return parts_->fire.windPower; });
    declareField("isInPlay", [this] { return isInPlay_; });
}

void MapRoom::handlerNubo(DispatchMessage& message) {
    // The base class or a command may lead to the room's disposal; this keeps the object alive
    // until the method returns, and the test below stops a disposed room from acting.
    const auto self = share(this);
    NUBO::handlerNubo(message);
    if (!parts_ || isDisposed())
        return;

    const auto& action = message.action;
    if (action == "LOAD_MAP") {
        selectLevel(message.info);
    } else if (action == "RESTART") {
        loadMap();
    } else if (action == "HIDE") {
        dispatchNuboEvent("game:STATUS:OFF_MAP_SCREEN");
        // Both a delayed loadMap() and a map still loading must be stopped, or the level would
        // open again after it was closed.
        cancelStart();
        forceClose();
    } else if (action == "SAVE_MAP" && ostrel::isDebugMode) {
        parts_->workshop->saveMapData();
    } else if (action == "SAVE_IMAGE" && ostrel::isDebugMode) {
        parts_->workshop->saveImageData();
    } else if (action == "GOTOSPOT") {
        parts_->fire.gotoSpot = share(message.info == "NULL" ? nullptr : message.focus);
    } else if (action == "DEAD_CIVILIAN") {
        // The flag is set before the result is announced. If the level has already ended,
        // calculateFinalScore() does nothing, and the flag stays set until the next map arrives.
        isDeadCivilian = true;
        calculateFinalScore();
    } else if (action == "DEAD_UNIT") {
        isDeadUnit = true;
        calculateFinalScore();
    } else if (action == "CHECK_RATING" && message.focus) {
        parts_->score.showRating(*message.focus);
    }
}

void MapRoom::resizeNubo() {
    const auto self = share(this);
    NUBO::resizeNubo();
    measureStage();
    // A map smaller than the stage is centred at a whole pixel: stage 801 and map 700 give 400.5 -
    // 350 = 50.5, rounded to 51. A map as large as the stage or larger starts at 0.
    const auto centred = [](double stageSize, double mapSize) {
        return stageSize > mapSize ? roundHalfUp(stageSize / 2 - mapSize / 2) : 0;
    };
    setPosition({centred(mainWidth, terrainWidth), centred(mainHeight, terrainHeight)});
}

void MapRoom::dispose() {
    const auto self = share(this);
    if (parts_ && !isDisposed()) {
        // Cleared first, so that nothing set off by the steps below can still announce a result.
        isInPlay_ = false;
        ostrel::isMapScreen = false;
        parts_->drag.interrupt();
        parts_->loader.cancel();
        parts_->pool.dispose();
        // Together with the loader's cancel above this also covers a loadMap() that selectLevel()
        // has delayed, as cancelStart() would.
        kestrin::tweens().killAll();
        dispatchNuboEvent("music:RESET music:PLAY_MIX");
        parts_->score.timer.stop();
        parts_->smoke->timerUpdateMap.stop();
        parts_->minimap->removeFromParent();
        parts_->map->removeAllChildren();
        parts_->tiles->removeGrid();
    }
    NUBO::dispose();
}

void MapRoom::measureStage() {
    mainWidth = ostrel::stage->stageWidth();
    mainHeight = ostrel::stage->stageHeight();
}

void MapRoom::measureScale() {
    // The cell's side comes first, so that it and the tile's are whole numbers at every scale.
    blitSize = std::max(1.0, std::ceil(ostrel::landscapeScale * TerrainGrid::plainCellSide));
    // Tile and scale are derived from the rounded side, not from landscapeScale, so that they
    // agree with the cells drawn. If the plain side is 5 and the landscape scale 1.3, then 6.5
    // becomes 7 and mapScale is 1.4.
    gridSize = blitSize * TileLayer::cellsPerTile;
    mapScale = blitSize / TerrainGrid::plainCellSide;
}

// The path is child 0, then the world, then the level. A missing slot and a component of another
// type both give null.
std::shared_ptr<const MapDetails> MapRoom::recordAt(int world, int level) const {
    return share(dynamic_cast<MapDetails*>(slot({0, world, level})));
}

void MapRoom::selectLevel(const std::string& place) {
    const double world = parseNumber(pieceOf(place, "-", 0));
    const double level = parseNumber(pieceOf(place, "-", 1));
    // "1-3" is world 1, level 3. A piece that is not a whole number differs from its own toInt(),
    // so "1.5-2" is refused. A refused place changes nothing, and the present level goes on.
    const bool isPlace = contains(place, "-") && world == toInt(world) && level == toInt(level);
    const auto record = isPlace ? recordAt(toInt(world), toInt(level)) : nullptr;
    if (!record) {
        report("there is no level \"" + place + "\" to load");
        return;
    }
    levelDetails = record;
    ostrel::worldID = world_ = toInt(world);
    ostrel::levelID = level_ = toInt(level);
    // A level that still burns, or is still on its way, must not end under the new one's numbers.
    isInPlay_ = false;
    parts_->loader.cancel();
    // The loader's address serves as the owner of the delayed call, and cancelStart() finds the
    // call by it.
    kestrin::tweens().delayedCall(1, whileAlive([this] { loadMap(); }), &parts_->loader);
}

void MapRoom::cancelStart() {
    kestrin::tweens().killCallsOf(&parts_->loader);
    parts_->loader.cancel();
}

void MapRoom::loadMap() {
    // RESTART comes straight here, without selectLevel(), so the old level is closed in this
    // place. Closing can set off events that dispose the room, hence the test that follows.
    forceClose();
    if (isDisposed())
        return;
    // The editor may have rebuilt the record since it was chosen.
    if (const auto record = recordAt(world_, level_))
        levelDetails = record;
    ostrel::worldID = world_;
    ostrel::levelID = level_;
    parts_->score.readHighscore();
    parts_->fire.windPower = levelDetails->windPower();
    // Stays hidden until mapDataLoaded() has put in the new picture and placed the room, so the
    // old map is not seen meanwhile.
    parts_->map->setVisible(false);
    parts_->loader.loadMapData(*levelDetails);
}

// Can be called with no level in play. It leaves a pending or running load alone; whoever wants
// that stopped too calls cancelStart().
void MapRoom::forceClose() {
    const auto self = share(this);
    // Cleared before the units go, so that losing them here cannot count as a result.
    isInPlay_ = false;
    isBomberSelected = false;
    parts_->drag.interrupt();
    parts_->minimap->close();
    parts_->pool.resetUnits();
    parts_->smoke->clear();
    parts_->embers.clear();
    parts_->pool.removeAllPreviousUnits();
    ostrel::isMapScreen = false;
    // Last, since an ember's landing and a unit's leaving may both have put more on the clock.
    parts_->fire.stop();
}

void MapRoom::mapDataLoaded(MapData map) {
    // A map that was on its way when the game could not go on starts no level under the notice.
    if (const auto* runtime = Runtime::find(); runtime && runtime->isHeld())
        return;
    const auto self = share(this);
    Parts& parts = *parts_;
    ostrel::isMapScreen = true;
    // Comes before takeTerrain(), which copies blitSize into the grid; the tiles are then cut to
    // that same side.
    measureScale();
    parts.minimap->followMapScale();
    dispatchNuboEvent("waterBomberButton:HIDE");
    isDeadCivilian = isDeadUnit = parts.score.isFireCritical = false;

    parts.fire.stop();
    // Only the terrain is moved out of the map, so its picture can still be used below.
    takeTerrain(std::move(map.terrain));
    parts.tiles->newGrid(*map.picture, terrain.cellSide);
    if (ostrel::isDebugMode)
        parts.workshop->takeLoadedPicture(map.picture);

    isInPlay_ = true;
    if (levelClock_)
        levelClock_->kill();
    // The clock measures nothing: with the longest possible delay it does not run out during a
    // level, so it stays active until killed, and isPaused() can read the pause from it.
    levelClock_ = kestrin::tweens().wait(0, {.delay = std::numeric_limits<float>::max()});
    parts.fire.start();
    parts.score.start();
    // Sends events whose listeners may dispose the room, so this is tested before the layout goes
    // on.
    loadUnits();
    if (isDisposed())
        return;
    // Needs the terrain size from takeTerrain(), and comes before the map is shown so that it does
    // not jump into place.
    resizeNubo();
    parts.map->setVisible(true);
    dispatchNuboEvent("game:STATUS:ON_MAP_SCREEN");
}

// The full reason goes to the report and only the fault's short line to the player. isInPlay_ is
// still false and the map still hidden, as loadMap() left them.
void MapRoom::mapCannotBeLoaded(const MapFault& fault) {
    // Where the game's own buttons leave a level for: the carousel, at the level's card.
    static constexpr const char* wayBack = "pages:worldPages";
    report(fault.reason + "; the level is not played, and the player is offered the way back to the levels");
    // The button may be pressed when the room has gone, so the call is tied to the room's life.
    const auto goBack = whileAlive([this] {
        // Leaving the level's page disposes the map room.
        const auto self = share(this);
        if (!isDisposed())
            dispatchNuboEvent(wayBack);
    });
    FaultNotice::show(unplayableHeading, fault.line, {{"Back", "backToLevels", goBack}});
}

void MapRoom::takeTerrain(TerrainGrid grid) {
    terrain = std::move(grid);
    // Nothing is lost in the conversion, since measureScale() has rounded the side up to a whole
    // number.
    terrain.cellSide = toInt(blitSize);
    terrain.deriveShading();
    terrain.countCells();
    terrainWidth = terrain.columns() * blitSize;
    terrainHeight = terrain.rows() * blitSize;
}

void MapRoom::loadUnits() {
    // This copy keeps the record alive and the same throughout, even if a listener to one of the
    // events chooses another level.
    const auto record = levelDetails;
    parts_->pool.loadUnits(record->_unitList, record->xml_filename + ": the level record " + record->nameID);
    parts_->smoke->timerUpdateMap.start();
    dispatchNuboEvent("bomber:RESET");
    // RESET goes first, since it silences the layers and empties the list of units that the
    // adaptive music then starts from.
    dispatchNuboEvent("music:RESET music:ADAPTIVE_MUSIC_ON");
    dispatchNuboEvent(record->_levelStartEvent);
    dispatchNuboEvent("GA:TRACK_PAGE:map" + std::to_string(ostrel::worldID) + '-' + std::to_string(ostrel::levelID));
    dispatchNuboEvent("game:LEVEL_STARTED");
}

void MapRoom::calculateFinalScore() {
    // Only the first call in a level gets through, so two losses in quick succession give one
    // result.
    if (!std::exchange(isInPlay_, false))
        return;
    const auto self = share(this);
    kestrin::tweens().killAll();
    ostrel::isMapScreen = false;
    parts_->pool.disableUnits();
    parts_->score.announceResult();
}

bool MapRoom::isPaused() const {
    // Before the first map there is no clock, and a killed one is not active; both count as not
    // paused.
    return levelClock_ && levelClock_->isActive() && levelClock_->isPaused();
}

void MapRoom::CatchTreeOnFire(TerrainCell* cell, double chance, const TerrainCell* source, bool byExplosion) {
    // Holds the room while the fire works, in case something it sets off lets go of the room.
    const auto self = share(this);
    parts_->fire.CatchTreeOnFire(cell, chance, source, byExplosion);
}

void MapRoom::killTree(TerrainCell& cell) {
    parts_->fire.killTree(cell);
}

void MapRoom::BlitIt(const TerrainCell& cell, Look look, bool force) {
    parts_->tiles->BlitIt(cell, look, force);
}

void MapRoom::openMinimap() {
    // closeMinimap() starts this timer again, so each opening needs a closing.
    parts_->smoke->timerUpdateMap.stop();
    // The screens over the map (score, buttons, hints) come after it in the tree, and the magnifier must lie above
    // them all while the finger is down.
    if (ostrel::rootNubo && !parts_->minimap->visible())
        ostrel::rootNubo->addChild(parts_->minimap);
    parts_->minimap->open();
}

void MapRoom::updateMinimap(const Unit* unit, int markerFrame) {
    // -1 stands for no frame given. Without a unit, or with one that has no end marker, frame 1 is
    // shown.
    if (markerFrame == -1)
        markerFrame = unit && unit->endPoint ? unit->endPoint->currentFrame() : 1;
    parts_->minimap->update(markerFrame);
}

void MapRoom::closeMinimap() {
    parts_->minimap->close();
    parts_->smoke->timerUpdateMap.start();
}

void MapRoom::setUnitMenu(const Unit& owner, std::function<void()> hide) {
    if (menuOwner_ != &owner)
        hideUnitMenu();
    // The owner is only compared, never followed. The same unit calling again just replaces its
    // callback, and its menu is not closed.
    menuOwner_ = &owner;
    hideMenu_ = std::move(hide);
}

void MapRoom::hideUnitMenu() {
    // The callback is kept after the call, so it may run again and has to bear being called for a
    // menu already closed.
    if (hideMenu_)
        hideMenu_();
}

} // namespace kestrin
