/*
 * Draws the art of the terrain into small bitmaps and hands out pointers to them. A lookup first
 * picks a set by the cell's override, type and state, fills that set on its first use, and then
 * chooses one of its six variants by water, shadow and light. A filled set is kept as long as the
 * cache, so callers may hold on to the pointers until then.
 */
#include "game/map/BlitCache.hpp"

#include "game/map/TerrainGrid.hpp"
#include "runtime/display/Bitmap.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

constexpr std::array<std::string_view, 3> overlayNames{"lightTerrain", "shadowTerrain", "wetTerrain"};

/// The overlays' opacities, for each variant.
constexpr std::array<double, 3> overlayAlphas[] = {
    {0, 0, 0},    // Plain
    {0, 0, 1},    // Wet
    {0, 0, 0.3},  // WetNeutral
    {0, 0.4, 0},  // Shadow1
    {0, 0.15, 0}, // Shadow2
    {0.15, 0, 0}, // Light
};

} // namespace

BlitCache::BlitCache(int cellSide) : cellSide_(cellSide), symbol_(Library::getAsset("TerrainType")) {}

BlitCache::~BlitCache() = default;

const Bitmap* BlitCache::lookOf(const TerrainCell& cell, Look look) {
    if (cell.typeOverride != Look::Own)
        look = cell.typeOverride;
    Variants& variants = look == Look::Blank      ? blank_
                         : look == Look::HoseFire ? hoseFire_
                                                  : ownLooks_[cell.type][static_cast<std::size_t>(cell.state)];
    // This tests the set, not its bitmaps: a look without art is filled with nulls once and not
    // searched for again.
    if (!variants)
        NewBlit(variants, look == Look::Own ? std::string(toText(cell.type)).append(toText(cell.state)) : toText(look));

    const bool isBlank = look == Look::Blank || (look == Look::Own && cell.type == TerrainType::Blank);
    return (*variants)[variantOf(cell, isBlank)].get();
}

BlitCache::Variant BlitCache::variantOf(const TerrainCell& cell, bool isBlank) {
    // Water goes first, so a wet cell shows neither shadow nor light, and even a blank one gets
    // its wet overlay.
    if (cell.wetMultiplier < 1)
        return cell.isDamaged() ? WetNeutral : Wet;
    if (isBlank)
        return Plain;
    if (cell.hasShadow != 0)
        return cell.hasShadow == 1 ? Shadow1 : Shadow2;
    return cell.hasLight ? Light : Plain;
}

void BlitCache::NewBlit(Variants& variants, std::string_view key) {
    variants.emplace();
    if (key.empty() || !symbol_->gotoAndStop(key))
        return;
    const double scale = double(cellSide_) / TerrainGrid::plainCellSide;
    for (std::size_t variant = 0; variant < variantCount; ++variant) {
        for (std::size_t overlay = 0; overlay < overlayNames.size(); ++overlay) {
            // The symbol keeps the opacities of the previous variant, so each overlay it has is
            // set anew before drawing.
            if (DisplayObject* child = symbol_->childByName(overlayNames[overlay]))
                child->setAlpha(overlayAlphas[variant][overlay]);
        }
        auto& bitmap = (*variants)[variant];
        bitmap = std::make_unique<Bitmap>(cellSide_, cellSide_);
        bitmap->draw(*symbol_, Matrix::scaling(scale, scale));
    }
}

} // namespace kestrin
