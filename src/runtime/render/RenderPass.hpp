#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrin {

class DisplayObject;

/// What all the nodes of one render tree share.
struct RenderPass {
    const DisplayObject* root = nullptr;
    bool isHighQuality = true;
    /// False for a one-off drawing, which must leave the record of changes to the stage's renderer.
    bool takesChanges = true;
    /// Counts the paintings, to tell the tiles in use from old ones.
    std::uint64_t number = 0;
    /// The size of the tiles made since the caches were last weighed.
    std::size_t newCacheBytes = 0;
};

} // namespace kestrin
