#include "game/map/MapLoader.hpp"

#include "framework/ostrel.hpp"
#include "game/MapDetails.hpp"
#include "runtime/io/Fetcher.hpp"
#include "utils/Debugger.hpp"

namespace kestrin {

namespace {

void logStep(std::string_view text) {
    Debugger::debug("*", "1");
    Debugger::debug("*", text);
}

/// As the fetcher names a file that did not come.
std::string triedFor(const std::string& address) {
    const auto source = Fetcher::current().root().resolve(address);
    return source && source->toText() != address ? " (tried " + source->toText() + ")" : "";
}

bool leadToOneFile(const std::string& first, const std::string& second) {
    const Address& root = Fetcher::current().root();
    const auto one = root.resolve(first);
    const auto other = root.resolve(second);
    return one && other && one->toText() == other->toText();
}

} // namespace

void MapLoader::loadMapData(const MapDetails& level) {
    logStep("MapRoom.loadMapData() ");
    Debugger::debug("*", "> levelDetails._worldID: ", level._worldID);
    Debugger::debug("*", "> levelDetails._levelID: ", level._levelID);
    wanted_ = std::make_shared<const std::string>("content/map-" + formatNumber(level._worldID) + '_' +
                                                  formatNumber(level._levelID) + ".map");
    // ".." stops at the content root, so both names usually lead to the same file, which is then asked for once, by
    // the name that the player is told.
    const std::string prefix = ostrel::isAndroid ? "../../" : "";
    if (leadToOneFile(prefix + *wanted_, *wanted_))
        request("", true);
    else
        request(prefix, false);
}

void MapLoader::request(const std::string& prefix, bool isLastTry) {
    // The outer result is the transfer's: only a file that did not come is worth asking for again.
    using Fetched = Result<Result<MapData>>;
    const auto decode = [](const std::string& file) { return Fetched(decodeMap(file)); };
    const auto done = [this, isLastTry, wanted = std::weak_ptr(wanted_)](Fetched fetched) {
        if (wanted.expired())
            return;
        if (fetched) {
            mapDataLoaded(std::move(*fetched));
        } else if (isLastTry) {
            onFault_({fetched.reason(), *wanted_ + " could not be read."});
        } else {
            errorLoadingMapData();
        }
    };
    Fetcher::current().fetchDecoded<Result<MapData>>(prefix + *wanted_, decode, done);
}

void MapLoader::errorLoadingMapData() {
    logStep("MapRoom.errorLoadingMapData() ");
    request("", true);
}

void MapLoader::mapDataLoaded(Result<MapData> map) {
    logStep("MapRoom.mapDataLoaded()");
    if (map)
        onArrival_(std::move(*map));
    else
        onFault_(
            {*wanted_ + ": " + map.reason() + triedFor(*wanted_), *wanted_ + " is damaged: " + map.reason() + "."});
}

} // namespace kestrin
