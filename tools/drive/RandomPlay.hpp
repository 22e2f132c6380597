#pragma once

namespace kestrin {

class Driver;

/// Lets a RandomPlayer loose for about that long, in stretches. After each the pointer alone must lead back to the
/// splash screen, with the game at rest and no more objects alive than at first; else it throws a ScriptError.
void playAtRandom(Driver& game, unsigned seed, double seconds);

} // namespace kestrin
