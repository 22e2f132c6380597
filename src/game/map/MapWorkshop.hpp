#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/display/Container.hpp"

namespace kestrin {

class MapRoom;
class LevelSource;

/// The map room's tools in debug mode: it shows what the generator makes of a level's source, and saves the map.
class MapWorkshop : public Container {
public:
    explicit MapWorkshop(MapRoom& room);

    /// Fetches the source of the level that was played last, and makes the generated map the room's.
    void generateMap();
    /// A map file has arrived: its picture is the one to save, and the generated one goes.
    void takeLoadedPicture(std::shared_ptr<Bitmap> picture);

    void saveMapData();
    void saveImageData();

    /// The room has the generated grid.
    Signal<> generated;

private:
    Result<> show(const std::string& svg);
    void addSketch(const LevelSource& source, std::string_view group);
    bool hasPicture() const;

    MapRoom& room_;
    /// At map scale 1.
    std::shared_ptr<Bitmap> picture_;
};

} // namespace kestrin
