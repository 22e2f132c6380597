#pragma once

#include "game/map/TerrainGrid.hpp"
#include "game/map/UnitsLayer.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

class MapDetails;
class Tween;
class Unit;
struct MapData;
struct MapFault;

/// The component that plays the levels. It answers the layout's commands and the units' calls, and leaves the work to
/// the classes in game/map. Its own coordinates are those of the map.
class MapRoom : public NUBO {
public:
    MapRoom();
    ~MapRoom() override;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void resizeNubo() override;
    void dispose() override;

    /// The heading of the notice over a level whose map cannot be loaded.
    static constexpr const char* unplayableHeading = "This level cannot be played.";

    // What layouts set.
    std::string _progressEvent;
    std::string _levelCompletedEvent;

    /// The record of the level that was chosen last.
    std::shared_ptr<const MapDetails> levelDetails;

    // Sizes in pixels, always whole numbers. The scale changes only when a map arrives.
    double mapScale = 1;
    double blitSize = 5;
    double gridSize = 100;
    double terrainWidth = 0;
    double terrainHeight = 0;
    double mainWidth = 0;
    double mainHeight = 0;

    /// Every map that arrives replaces the cells, so only a CellRef may be kept; the grid object itself stays.
    TerrainGrid terrain;
    const std::shared_ptr<UnitsLayer> units;

    bool isDeadCivilian = false;
    bool isDeadUnit = false;
    /// While it is set, a press on the map belongs to the water bomber.
    bool isBomberSelected = false;

    /// Closes the level and asks for the map of `levelDetails`; play begins when it has arrived.
    void loadMap();
    /// Ends whatever a level has left behind.
    void forceClose();
    /// Ends the level and announces its result. Does nothing unless a level is in play.
    void calculateFinalScore();
    /// Whether the level's clock is held, by the pause command or by a drag of the map or of a path.
    bool isPaused() const;

    /// One attempt to set a cell on fire; a null cell is skipped. A delayed attempt names the cell as its owner, which
    /// lets `killTree` and the closing of the level cancel it.
    void CatchTreeOnFire(TerrainCell* cell, double chance, const TerrainCell* source = nullptr,
                         bool byExplosion = false);
    /// Puts a burning cell out.
    void killTree(TerrainCell& cell);
    void terrainCounter(const TerrainCell& cell) { terrain.terrainCounter(cell); }
    /// Redraws a cell. Roads and gravel keep their picture unless it is forced.
    void BlitIt(const TerrainCell& cell, Look look = Look::Own, bool force = false);

    void openMinimap();
    /// The marker shows `markerFrame`, or else the frame of the unit's own end marker.
    void updateMinimap(const Unit* unit = nullptr, int markerFrame = -1);
    void closeMinimap();

    /// Closes the open menu of any other unit, and keeps `hide` for `hideUnitMenu`.
    void setUnitMenu(const Unit& owner, std::function<void()> hide);
    void hideUnitMenu();

    /// Makes a grid the current one, at the present scale and with all its cells counted as intact.
    void takeTerrain(TerrainGrid grid);
    /// Refreshes `mainWidth` and `mainHeight`.
    void measureStage();

private:
    struct Parts;

    void initMapRoom();
    void declarePartFields();
    void measureScale();
    std::shared_ptr<const MapDetails> recordAt(int world, int level) const;
    void selectLevel(const std::string& place);
    void cancelStart();
    void mapDataLoaded(MapData map);
    /// Tells the player, who can only go back.
    void mapCannotBeLoaded(const MapFault& fault);
    void loadUnits();

    /// Made by `initNubo`.
    std::unique_ptr<Parts> parts_;
    /// Where `levelDetails` stands among the records.
    int world_ = 0;
    int level_ = 0;
    /// From the arrival of a map until its level ends, is closed, or gives way to another.
    bool isInPlay_ = false;
    /// Does nothing but be paused and resumed along with the level.
    std::shared_ptr<Tween> levelClock_;
    const Unit* menuOwner_ = nullptr;
    std::function<void()> hideMenu_;
};

} // namespace kestrin
