#pragma once

namespace kestrin {

/// Stops the game's clock and its sounds, for as long as the player holds something under the pointer.
void holdGame();
/// Sets both going again, unless the hub's `globalPause` forbids it.
void releaseGame();

} // namespace kestrin
