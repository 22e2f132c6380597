#pragma once

#include "game/map/MapFile.hpp"

#include <functional>

namespace kestrin {

class MapDetails;

/// Why a map file did not arrive.
struct MapFault {
    /// The file as it was asked for, what is wrong, and the path or web address that was tried.
    std::string reason;
    /// The same in the player's words.
    std::string line;
};

/// Fetches and decodes map files in the background, one at a time.
class MapLoader {
public:
    using Arrival = std::function<void(MapData)>;
    using Fault = std::function<void(const MapFault&)>;

    MapLoader(Arrival onArrival, Fault onFault) : onArrival_(std::move(onArrival)), onFault_(std::move(onFault)) {}

    /// Takes the place of any earlier request. A file that cannot be read or decoded never arrives: the fault comes
    /// instead.
    void loadMapData(const MapDetails& level);
    void cancel() { wanted_.reset(); }

private:
    void request(const std::string& prefix, bool isLastTry);
    void errorLoadingMapData();
    void mapDataLoaded(Result<MapData> map);

    Arrival onArrival_;
    Fault onFault_;
    /// The file's name. Requests hold it weakly, and are dropped once it has gone.
    std::shared_ptr<const std::string> wanted_;
};

} // namespace kestrin
