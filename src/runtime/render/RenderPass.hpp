#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestrin {

class DisplayObject;

/// How long the renderer may go on making tiles ahead of need.
struct TileBudget {
    /// No tile is begun after this,
    std::chrono::steady_clock::time_point deadline;
    /// nor one that is slow to make after this, so that it does not come on top of much else.
    std::chrono::steady_clock::time_point slowDeadline;
    bool hasMadeOne = false;
    bool isSpent = false;
};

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
    /// Only while tiles are made ahead of need; a painting makes every tile that it needs.
    std::optional<TileBudget> budget;

    /// Whether another tile may be made now. Once the time is up no more are, and a slow one only early in the time;
    /// but the first always is, so that making tiles ahead gets on, however slow.
    bool mayMakeTile(bool isQuick = true) {
        if (!budget)
            return true;
        if (budget->hasMadeOne && !budget->isSpent)
            budget->isSpent = std::chrono::steady_clock::now() >= (isQuick ? budget->deadline : budget->slowDeadline);
        budget->hasMadeOne = true;
        return !budget->isSpent;
    }
};

} // namespace kestrin
