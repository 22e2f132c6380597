#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kestrin {

class DisplayObject;
struct TweenPiece;

/// One tween string, compiled and registered on a component.
struct TweenEntry {
    /// With its suffix, if any: "SHOW.2".
    std::string type;
    std::weak_ptr<DisplayObject> target;
    std::shared_ptr<const std::vector<TweenPiece>> pieces;
    /// The entry is skipped while its target is being tweened.
    bool onlyIfIdle = false;
};

} // namespace kestrin
