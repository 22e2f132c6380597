#pragma once

#include "game/map/MapFile.hpp"

#include <functional>

namespace kestrin {

class MapDetails;

/// Fetches and decodes map files in the background, one at a time.
class MapLoader {
public:
    using Arrival = std::function<void(MapData)>;

    explicit MapLoader(Arrival onArrival) : onArrival_(std::move(onArrival)) {}

    /// Takes the place of any earlier request. A file that cannot be read or decoded is reported, and never arrives.
    void loadMapData(const MapDetails& level);
    void cancel() { wanted_.reset(); }

private:
    void request(const std::string& prefix, bool isLastTry);
    void errorLoadingMapData();
    void mapDataLoaded(Result<MapData> map);

    Arrival onArrival_;
    /// The file's name. Requests hold it weakly, and are dropped once it has gone.
    std::shared_ptr<const std::string> wanted_;
};

} // namespace kestrin
