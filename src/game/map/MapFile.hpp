#pragma once

#include "game/map/TerrainGrid.hpp"
#include "runtime/core/Result.hpp"

namespace kestrin {

class Bitmap;

struct MapData {
    TerrainGrid terrain;
    /// At map scale 1.
    std::shared_ptr<Bitmap> picture;
};

// A map file is a zlib stream of one CBOR map; docs/levels.md describes it.

/// Callable from any thread.
Result<MapData> decodeMap(std::string_view file);
std::string encodeMap(const TerrainGrid& terrain, const Bitmap& picture);

} // namespace kestrin
