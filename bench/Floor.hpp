#pragma once

namespace kestrin {

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

/// The processor time that this thread has used. Unlike the wall clock it leaves out what other programs take.
double threadMilliseconds();

/// The yardstick for frames: the median time of a bare Cairo paint of a screenful of tiles and overlays.
double measureFloorMilliseconds();

} // namespace kestrin
