#pragma once

#include "game/map/TerrainCell.hpp"

#include <memory>

namespace kestrin {

class Bitmap;
class Clip;

/// The looks of the terrain cells as ready-made bitmaps of one scale, each drawn when it is first needed.
class BlitCache {
public:
    explicit BlitCache(int cellSide);
    ~BlitCache();

    /// What shows the cell as it is now, wet, shaded or lit. Null when there is no such look.
    const Bitmap* lookOf(const TerrainCell& cell, Look look = Look::Own);

private:
    enum Variant { Plain, Wet, WetNeutral, Shadow1, Shadow2, Light, variantCount };
    /// Empty until drawn; a look that the art lacks holds null bitmaps.
    using Variants = std::optional<std::array<std::unique_ptr<Bitmap>, variantCount>>;

    static Variant variantOf(const TerrainCell& cell, bool isBlank);
    void NewBlit(Variants& variants, std::string_view key);

    int cellSide_;
    std::shared_ptr<Clip> symbol_;
    PerTerrainType<std::array<Variants, cellStateNames.size()>> ownLooks_;
    Variants blank_;
    Variants hoseFire_;
};

} // namespace kestrin
