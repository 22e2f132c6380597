/*
 * Paints a still emblem once into the clip's own graphics, then lays one finished arc on each
 * frame as a child, so showing progress comes down to choosing a frame. All shapes share one
 * origin, the centre of the disc. The helpers draw into whatever line or fill their caller has
 * opened, or open and close a fill of their own.
 */
#include "app/ProgressClip.hpp"

#include "runtime/display/Shape.hpp"

namespace kestrin {

namespace {

constexpr Color pine = 0x12312B;
constexpr Color moss = 0x1F4D40;
constexpr Color night = ProgressClip::backdrop;
constexpr Color cream = 0xF7ECD4;
constexpr Color ember = 0xF2622E;
constexpr Color amber = 0xFFB838;

// Also the divisor in makeArc, which is why one frame stands for one percent.
constexpr int frameCount = 100;
constexpr double discRadius = 58;
constexpr double ringRadius = 68;
constexpr double ringThickness = 5;

/// Clockwise from the top.
Point onCircle(double radius, double degrees) {
    // The cosine is negated because y grows downwards: 0 degrees gives (0, -radius) and 90 gives
    // (radius, 0).
    return {radius * std::sin(toRadians(degrees)), -radius * std::cos(toRadians(degrees))};
}

// Approximates the arc by chords of one degree. Equal angles only move the pen and draw nothing.
void traceArc(Graphics& art, double radius, int fromDegrees, int toDegrees) {
    art.moveTo(onCircle(radius, fromDegrees));
    for (int degrees = fromDegrees + 1; degrees <= toDegrees; ++degrees)
        art.lineTo(onCircle(radius, degrees));
}

void drawFlame(Graphics& art, Point foot, double height, Color top, Color bottom) {
    // Each curve's control point and end, for a flame one unit tall.
    constexpr std::pair<Point, Point> outline[] = {
        {{-0.36, -0.02}, {-0.37, -0.32}}, {{-0.37, -0.50}, {-0.24, -0.66}}, {{-0.22, -0.55}, {-0.14, -0.51}},
        {{-0.20, -0.80}, {0.06, -1.00}},  {{0.03, -0.80}, {0.20, -0.65}},   {{0.38, -0.49}, {0.37, -0.31}},
        {{0.35, -0.02}, {0.00, 0.00}},
    };
    art.beginGradientFill({{0, top}, {1, bottom}}, foot - Point{0, height}, foot);
    art.moveTo(foot);
    for (const auto& [control, end] : outline)
        art.curveTo(foot + control * height, foot + end * height);
    art.endFill();
}

void drawPine(Graphics& art, Point foot, double height) {
    // The right half, from the trunk to the tip, for a tree one unit tall.
    constexpr Point half[] = {{0.04, 0.1},   {0.04, -0.12}, {0.30, -0.12}, {0.13, -0.40},
                              {0.23, -0.40}, {0.08, -0.67}, {0.15, -0.67}, {0, -1}};
    art.beginFill(night);
    art.moveTo(foot + half[0] * height);
    // The right side runs up to the tip; the loop after it walks the same corners back with x
    // negated, so the two halves cannot drift apart.
    for (const Point& corner : half)
        art.lineTo(foot + corner * height);
    for (auto corner = std::rbegin(half); corner != std::rend(half); ++corner)
        art.lineTo(foot + Point{-corner->x, corner->y} * height);
    art.endFill();
}

void drawEmblem(Graphics& art) {
    art.beginGradientFill({{0, pine}, {1, moss}}, {0, -discRadius}, {0, discRadius / 2});
    art.drawCircle({}, discRadius);
    art.endFill();

    drawFlame(art, {0, 38}, 84, ember, ember);
    drawFlame(art, {0, 38}, 56, amber, cream);

    constexpr int horizonDegrees = 128;
    art.beginFill(night);
    // The ground follows the rim through the bottom, from 128 to 232 degrees, one unit outside the
    // disc so that no sliver of it shows below. The curve back rises to about y = 32 in the
    // middle, close to where the pines stand.
    traceArc(art, discRadius + 1, horizonDegrees, 360 - horizonDegrees);
    art.curveTo({0, 28}, onCircle(discRadius + 1, horizonDegrees));
    art.endFill();
    drawPine(art, {0, 33}, 36);
    drawPine(art, {-23, 34}, 29);
    drawPine(art, {23, 34}, 31);
    drawPine(art, {-40, 35}, 20);
    drawPine(art, {40, 35}, 21);

    art.lineStyle(1.5, moss);
    art.drawCircle({}, discRadius);
    art.lineStyle(ringThickness, pine);
    art.drawCircle({}, ringRadius);
}

std::shared_ptr<Shape> makeArc(int percent) {
    // Multiplied before dividing, since percent / frameCount alone would be 0 until the last
    // frame. The result is rounded down: 1 percent gives 3 degrees, 50 gives 180 and 100 gives
    // 360.
    const int degrees = 360 * percent / frameCount;
    auto arc = std::make_shared<Shape>();
    Graphics& art = arc->graphics();
    art.lineStyle(ringThickness, amber);
    traceArc(art, ringRadius, 0, degrees);
    // Without this the dot at the arc's end would get the thick amber outline too.
    art.noLine();
    art.beginFill(cream);
    art.drawCircle(onCircle(ringRadius, degrees), ringThickness * 0.9);
    art.endFill();
    return arc;
}

} // namespace

ProgressClip::ProgressClip() {
    name = "preloader";
    mouseEnabled = false;
    mouseChildren = false;
    drawEmblem(graphics());
    for (int frame = 1; frame <= frameCount; ++frame)
        addChildToFrames(makeArc(frame), frame, frame);
}

} // namespace kestrin
