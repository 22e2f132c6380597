#pragma once

#include "runtime/core/Result.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace kestrin {

class Bitmap;
class SvgSheet;
class XmlElement;

/// The painting that a map is generated from: an SVG document in the format of docs/levels.md.
class LevelSource {
public:
    static constexpr int maxLayers = 50;

    static Result<LevelSource> parse(std::string_view svg);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// "layer0", "layer1" and so on, up to the first that is missing.
    int layerCount() const { return layerCount_; }

    /// One top-level group alone, at map scale 1 and without anti-aliasing. Null when it is missing or empty.
    Result<std::shared_ptr<Bitmap>> paint(std::string_view group) const;

private:
    const XmlElement* find(std::string_view group) const;
    void warnOfUnreadLayers() const;

    std::shared_ptr<const SvgSheet> sheet_;
    int columns_ = 0;
    int rows_ = 0;
    int layerCount_ = 0;
};

} // namespace kestrin
