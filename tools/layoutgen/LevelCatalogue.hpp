#pragma once

#include "layoutgen/Scope.hpp"

namespace kestrin {

/// The descriptions of all worlds and levels, and what they offer to patterns.
class LevelCatalogue {
public:
    /// `name` is "worlds" or a level's "W_L". Throws `std::runtime_error` with what is wrong about the description.
    void add(const std::string& name, const XmlElement& description);

    /// Records and cards are found by their place, so a gap in the numbering is filled with a blank level.
    Scope game() const;

private:
    std::vector<Scope> levelsOf(int world) const;

    std::vector<Scope> worlds_;
    std::map<std::pair<int, int>, Scope> levels_;
};

} // namespace kestrin
