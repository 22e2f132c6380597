#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace kestrin {

class Bitmap;

/// Shows a bitmap, and follows its changes. It is hit anywhere in its rectangle.
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Bitmap> bitmap = nullptr, bool smoothing = true);
    ~Image() override;

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    void setBitmap(std::shared_ptr<Bitmap> bitmap);

    Rect contentBounds() const override;
    Rect inkBounds() const override;
    const Bitmap* contentBitmap() const override { return bitmap_.get(); }
    void paintContent(Canvas& canvas) const override;
    bool hitsContent(Point local) const override;

private:
    void onBitmapChanged(const PixelRect& area);

    std::shared_ptr<Bitmap> bitmap_;
    bool smoothing_;
};

} // namespace kestrin
