#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>
#include <functional>
#include <memory>

namespace kestrin {

class Clip;
class Container;

/// The sparks that carry a fire across a gap.
class Embers {
public:
    explicit Embers(Container& layer);

    /// Takes the oldest ember; if that is still in the air, its earlier flight never lands.
    void fly(Point from, Point to, double scale, std::function<void()> onLanding);
    /// Lands those that are in the air, and puts them all away.
    void clear();

private:
    std::array<std::shared_ptr<Clip>, 15> fireArray_;
    std::size_t fireNum_ = 0;
};

} // namespace kestrin
