#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace kestrin {

class Drawing;

/// Shows a piece of a library's vector art, from rasters that all its instances share.
class Artwork : public DisplayObject {
public:
    /// Without a drawing it shows nothing, and only takes up its declared bounds.
    Artwork(std::shared_ptr<Drawing> drawing, std::optional<Rect> declaredBounds);

    Rect contentBounds() const override;
    Rect inkBounds() const override;
    void paintContent(Canvas& canvas) const override;
    bool isQuickToPaint(const Matrix& toPixels) const override;
    bool hitsContent(Point local) const override;

private:
    std::shared_ptr<Drawing> drawing_;
    std::optional<Rect> declaredBounds_;
};

} // namespace kestrin
