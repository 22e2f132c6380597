/*
 * Keeps one subscription to the current bitmap's `changed` signal, so that a change of pixels
 * repaints just that area.
 */
#include "runtime/display/Image.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Canvas.hpp"

namespace kestrin {

Image::Image(std::shared_ptr<Bitmap> bitmap, bool smoothing) : smoothing_(smoothing) {
    // Going through the setter subscribes to the first bitmap as well.
    setBitmap(std::move(bitmap));
}

Image::~Image() {
    // Others may share the bitmap and keep it alive; its signal must not call an image that is
    // gone.
    if (bitmap_)
        bitmap_->changed.disconnect(this);
}

void Image::setBitmap(std::shared_ptr<Bitmap> bitmap) {
    if (bitmap == bitmap_)
        return;
    // This has to happen while `bitmap_` still names the old bitmap.
    if (bitmap_)
        bitmap_->changed.disconnect(this);
    bitmap_ = std::move(bitmap);
    if (bitmap_)
        bitmap_->changed.connect(this, &Image::onBitmapChanged);
    invalidateContent();
}

Rect Image::contentBounds() const {
    return bitmap_ ? bitmap_->rect().toRect() : Rect{};
}

Rect Image::inkBounds() const {
    return bitmap_ ? bitmap_->inkedArea().toRect() : Rect{};
}

void Image::paintContent(Canvas& canvas) const {
    if (bitmap_)
        canvas.drawBitmap(*bitmap_, smoothing_);
}

bool Image::hitsContent(Point local) const {
    return contentBounds().contains(local);
}

void Image::onBitmapChanged(const PixelRect& area) {
    invalidateArea(area.toRect());
}

} // namespace kestrin
