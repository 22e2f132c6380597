#pragma once

namespace kestrin {

/// Registers the framework's component classes by name, so that asset libraries can offer them.
void registerUiClasses();

} // namespace kestrin
