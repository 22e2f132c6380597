#pragma once

namespace kestrin {

/// Registers the game's component classes by name, so that asset libraries can offer them.
void registerGameClasses();

} // namespace kestrin
