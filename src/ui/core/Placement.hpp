#pragma once

#include <vector>

namespace kestrin {

class NUBO;

enum class Axis { X, Y };

/// The children in a container's slots, without the gaps that debug-only elements leave.
std::vector<NUBO*> placedChildren(const NUBO& container);

/// Puts `child` on the whole pixel that follows `previous`, the spacing and its own `_padding`.
/// A pitch of 0 stands for the size of `previous`.
void placeAfter(NUBO& child, const NUBO& previous, Axis axis, double pitch, double spacing);

} // namespace kestrin
