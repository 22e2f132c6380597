#include "game/map/BlitCache.hpp"

#include "runtime/display/Bitmap.hpp"
#include "support/game/MapRoomTest.hpp"

namespace kestrin {
namespace {

using BlitCacheTest = MapRoomTest;

/// The means over a look.
struct Tone {
    double brightness = 0;
    double blue = 0;
    double alpha = 0;
};

Tone toneOf(const Bitmap* look) {
    Tone tone;
    if (!look)
        return tone;
    for (int y = 0; y < look->height(); ++y) {
        for (int x = 0; x < look->width(); ++x) {
            const Argb pixel = look->pixel(x, y);
            tone.brightness += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3.0;
            tone.blue += pixel & 0xFF;
            tone.alpha += pixel >> 24;
        }
    }
    const double count = look->width() * look->height();
    return {tone.brightness / count, tone.blue / count, tone.alpha / count};
}

TerrainCell cellOf(TerrainType type, CellState state, std::uint8_t shadow = 0, bool light = false, double wet = 1) {
    return {.wetMultiplier = wet, .type = type, .state = state, .hasShadow = shadow, .hasLight = light};
}

TEST_F(BlitCacheTest, WetnessWinsOverShadowAndShadowOverLight) {
    using enum CellState;
    constexpr auto Tree = TerrainType::Tree;
    constexpr auto Bush = TerrainType::Bush;
    BlitCache looks(TerrainGrid::plainCellSide);
    const auto lookOf = [&](const TerrainCell& cell, Look look = Look::Own) { return looks.lookOf(cell, look); };

    // Shade darkens, light brightens, and a full shadow more than a faint one.
    const double full = toneOf(lookOf(cellOf(Tree, Fire2, 1))).brightness;
    const double faint = toneOf(lookOf(cellOf(Tree, Fire2, 2))).brightness;
    const double plain = toneOf(lookOf(cellOf(Tree, Fire2))).brightness;
    const double lit = toneOf(lookOf(cellOf(Tree, Fire2, 0, true))).brightness;
    EXPECT_LT(full, faint);
    EXPECT_LT(faint, plain);
    EXPECT_LT(plain, lit);
    EXPECT_EQ(lookOf(cellOf(Tree, Fire2, 1, true)), lookOf(cellOf(Tree, Fire2, 1)));
    EXPECT_EQ(lookOf(cellOf(Tree, Fire2, 2, true)), lookOf(cellOf(Tree, Fire2, 2)));

    // Ground that has burnt or been cut takes a fainter film of water than living ground, and shade goes under it.
    const auto wetting = [&](CellState state) {
        return toneOf(lookOf(cellOf(Bush, state, 1, false, 0.5))).blue - toneOf(lookOf(cellOf(Bush, state))).blue;
    };
    for (const CellState damaged : {Fire3, Dead1, Burnt, Cut}) {
        EXPECT_GT(wetting(damaged), 0) << toText(damaged);
        EXPECT_LT(wetting(damaged), wetting(Alive) / 2) << toText(damaged);
    }

    // The blank look lets the map's picture through, shaded or not, but water shows on it.
    const TerrainCell shaded = cellOf(Tree, Alive, 1, true);
    EXPECT_EQ(toneOf(lookOf(shaded, Look::Blank)).alpha, 0);
    EXPECT_EQ(lookOf(shaded, Look::Blank), lookOf(cellOf(Tree, Alive), Look::Blank));
    EXPECT_EQ(toneOf(lookOf(cellOf(TerrainType::Blank, None, 2))).alpha, 0);
    EXPECT_GT(toneOf(lookOf(cellOf(Tree, Alive, 0, false, 0.9), Look::Blank)).alpha, 0);

    // A burning hose wins over the look that a caller asks for.
    TerrainCell underHose = cellOf(Tree, Dead2);
    underHose.typeOverride = Look::HoseFire;
    EXPECT_EQ(lookOf(underHose, Look::Blank), lookOf(underHose));
    EXPECT_NE(lookOf(underHose), lookOf(cellOf(Tree, Dead2)));

    // There is no look for ground without terrain, nor for a state that its type never takes.
    EXPECT_EQ(lookOf(cellOf(TerrainType::None, None)), nullptr);
    EXPECT_EQ(lookOf(cellOf(TerrainType::Sand, Fire1)), nullptr);
}

} // namespace
} // namespace kestrin
