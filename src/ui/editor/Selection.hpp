#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Trackable.hpp"

#include <vector>

namespace kestrin {

class NUBO;
class OSTREL_EDITOR;

/// Finds the node to inspect: under the crosshair, or again by its path once an edit has replaced it.
class Selection : public Trackable {
public:
    explicit Selection(OSTREL_EDITOR& editor) : editor_(editor) {}

    /// The path of the node to find again.
    std::vector<int> last_nubo_path;

    /// Opens the panel on the topmost node at a stage point; false when that is covered by something else.
    bool pickAt(Point point);
    /// Opens the panel on the node at `last_nubo_path`.
    void IDENTIFY_object();
    /// The same in half a second, by when a rebuilt node has loaded what it needs.
    void reselectLater();

    /// The deepest component of `last_nubo_path` that exists; null when there is none but the root loader.
    std::shared_ptr<NUBO> nodeAtPath() const;
    /// What the last pick or reselection found, unless it has gone.
    std::shared_ptr<NUBO> lastFound() const { return temp_nubo.lock(); }

private:
    void select(const std::shared_ptr<NUBO>& node);

    OSTREL_EDITOR& editor_;
    std::weak_ptr<NUBO> temp_nubo;
};

} // namespace kestrin
