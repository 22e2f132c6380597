#pragma once

#include "runtime/display/Container.hpp"

namespace kestrin {

class Clip;
class Image;
class MapRoom;
class TileLayer;

/// The magnifier that shows what lies under the finger during the drag of a path. It docks in a top corner of the
/// stage, away from the pointer.
class Minimap : public Container {
public:
    Minimap(const MapRoom& room, const TileLayer& tiles, const DisplayObject& smoke);

    /// Takes the size that goes with the room's map scale.
    void followMapScale();

    void open();
    void update(int markerFrame);
    void close();

private:
    enum class Side { Left, Right };

    double dockX(Side side) const;
    bool isPointerInCorner(Side side) const;
    void takeSnapshot();
    void paintView();

    const MapRoom& room_;
    const TileLayer& tiles_;
    const DisplayObject& smoke_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<Clip> endPoint_;
    /// The units and the smoke as they were at the opening. The tiles need no copy, since a drag holds the game still.
    std::shared_ptr<Bitmap> snapshot_;
    Side position_ = Side::Left;
};

} // namespace kestrin
