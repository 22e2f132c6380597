/*
 * Runs the generator on a fetched level source, shows the outcome in the map room and saves the
 * current map as data or as an image. The held picture steers all of this: a fetched source is
 * ignored once there is one, and neither save works without it. The saved grid is taken from the
 * room, so picture and room must belong to the same map.
 */
#include "game/map/MapWorkshop.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "game/map/LevelSource.hpp"
#include "game/map/MapGenerator.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/render/ImageCodec.hpp"

namespace kestrin {

MapWorkshop::MapWorkshop(MapRoom& room) : room_(room) {
    name = "mcTerrain";
}

void MapWorkshop::generateMap() {
    const std::string address =
        "levels/" + std::to_string(ostrel::worldID) + '_' + std::to_string(ostrel::levelID) + ".svg";
    Fetcher::current().fetch(address, room_.whileAlive([this, address](const Result<std::string>& svg) {
        // A level that has started meanwhile keeps its map.
        if (picture_ || room_.isDisposed())
            return;
        // A failed fetch and a failed generation end in the same report.
        if (const auto shown = svg ? show(*svg) : svg.failure(); !shown)
            report("no map can be generated from " + address + ": " + shown.reason());
    }));
}

void MapWorkshop::takeLoadedPicture(std::shared_ptr<Bitmap> picture) {
    removeAllChildren();
    picture_ = std::move(picture);
}

void MapWorkshop::saveMapData() {
    if (hasPicture())
        Host::current().saveFile(room_.nameID + ".map", encodeMap(room_.terrain, *picture_));
}

void MapWorkshop::saveImageData() {
    constexpr int quality = 80;
    if (!hasPicture())
        return;
    // The picture is held at scale 1 and enlarged here, so one 400 pixels wide comes out 600 wide
    // at a map scale of 1.5. Whatever exceeds the room's main size is cut off.
    Bitmap snapshot(toInt(room_.mainWidth), toInt(room_.mainHeight));
    snapshot.draw(*picture_, Matrix::scaling(room_.mapScale, room_.mapScale), false);
    Host::current().saveFile(room_.nameID + ".jpg", encodeJpeg(snapshot, quality));
}

Result<> MapWorkshop::show(const std::string& svg) {
    const auto source = LevelSource::parse(svg);
    if (!source)
        return source.failure();
    auto map = kestrin::generateMap(*source);
    if (!map)
        return map.failure();

    // Nothing has changed up to here, so a source that fails leaves the room as it was. The order
    // of adding is the stacking order, with the picture between the sketches. The signal comes
    // last because its listeners expect the room to have the grid.
    picture_ = map->picture;
    addSketch(*source, "bottomLayer");
    addNew<Image>(picture_, false);
    addSketch(*source, "topLayer");
    setScale(room_.mapScale);
    room_.takeTerrain(std::move(map->terrain));
    room_.setPosition({});
    generated.emit();
    return {};
}

// Sketches are optional: a group that is absent or cannot be painted is passed over without a
// report.
void MapWorkshop::addSketch(const LevelSource& source, std::string_view group) {
    if (const auto sketch = source.paint(group); sketch && *sketch)
        addNew<Image>(*sketch, false);
}

bool MapWorkshop::hasPicture() const {
    if (!picture_)
        report("there is no map to save");
    return picture_ != nullptr;
}

} // namespace kestrin
