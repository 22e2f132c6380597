#include "runtime/library/Drawing.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/library/SvgRendering.hpp"
#include "runtime/library/SvgSheet.hpp"

#include <algorithm>
#include <atomic>

namespace kestrin {

namespace {

std::atomic<std::uint64_t> nextSerial;

/// Leaves only the shapes of the art, all of them opaque.
constexpr const char* bareShapes = "<style>* { opacity: 1 !important; fill-opacity: 1 !important; "
                                   "stroke-opacity: 1 !important; stop-opacity: 1 !important; "
                                   "filter: none !important }</style>";

double longSideOf(const Rect& rect) {
    return std::max(rect.width, rect.height);
}

} // namespace

Drawing::Drawing(std::shared_ptr<const SvgSheet> sheet, std::shared_ptr<const XmlElement> art)
    : sheet_(std::move(sheet)), art_(std::move(art)), serial_(nextSerial++) {}

bool Drawing::hasFilters() {
    if (!hasFilters_)
        hasFilters_ = contains(excerpt(), "<filter");
    return *hasFilters_;
}

const Rect& Drawing::bounds() {
    if (!bounds_)
        bounds_ = measure();
    return *bounds_;
}

const Rect& Drawing::inkBounds() {
    if (!inkBounds_)
        inkBounds_ = hasFilters() && !bounds().isEmpty() ? bounds().united(findFilterInk()) : bounds();
    return *inkBounds_;
}

bool Drawing::covers(Point point) {
    if (!bounds().contains(point))
        return false;
    if (!hitArea_) {
        // A quarter of full coverage is enough, so that thin lines can be hit.
        constexpr unsigned minAlpha = 64;
        const double longSide = std::clamp(4 * longSideOf(bounds()), 128.0, 768.0);
        hitArea_ = sample(bareShapes + excerpt(), bounds(), longSide, minAlpha);
    }
    const Point pixel = hitArea_->toPixels.apply(point);
    const int x = std::clamp(toInt(pixel.x), 0, hitArea_->width - 1);
    const int y = std::clamp(toInt(pixel.y), 0, hitArea_->height - 1);
    return hitArea_->painted[y * hitArea_->width + x];
}

std::shared_ptr<Bitmap> Drawing::rasterise(const Matrix& placement, const PixelRect& area) {
    auto raster = std::make_shared<Bitmap>(area.width, area.height);
    render(excerpt(), placement.then(Matrix::translation(-area.x, -area.y)), *raster);
    return raster;
}

const std::string& Drawing::excerpt() {
    if (excerpt_.empty())
        excerpt_ = sheet_->excerpt(*art_);
    return excerpt_;
}

Rect Drawing::measure() {
    // librsvg measures curves only to the nearest pixel, so it is shown them enlarged.
    constexpr double zoom = 64;
    const auto box = measureSvg(sheet_->document(excerpt(), Matrix::scaling(zoom, zoom), 1, 1), "#placed-art");
    if (!box) {
        markBroken(box.reason());
        return {};
    }
    const auto unzoom = [](double length) { return roundHalfUp(length / zoom * 100) / 100; };
    return {unzoom(box->x), unzoom(box->y), unzoom(box->width), unzoom(box->height)};
}

Rect Drawing::findFilterInk() {
    // librsvg does not tell how far a filter reaches, so we look at a rough picture of the surroundings.
    const double margin = longSideOf(bounds()) / 2 + 24;
    const auto rough = sample(excerpt(), bounds().inflated(margin, margin), 96, 1);
    PixelRect ink;
    for (int y = 0; y < rough.height; ++y) {
        for (int x = 0; x < rough.width; ++x) {
            if (rough.painted[y * rough.width + x])
                ink = ink.united({x - 1, y - 1, 3, 3});
        }
    }
    return rough.toPixels.inverted().value_or(Matrix()).bounds(ink.toRect());
}

Drawing::Coverage Drawing::sample(const std::string& markup, const Rect& area, double longSide, unsigned minAlpha) {
    const auto pixelsFor = [&](double side) { return std::max(roundToInt(side / longSideOf(area) * longSide), 1); };
    Bitmap picture(pixelsFor(area.width), pixelsFor(area.height));
    const auto squeeze = Matrix::scaling(picture.width() / area.width, picture.height() / area.height);
    Coverage coverage{Matrix::translation(-area.x, -area.y).then(squeeze), picture.width(), picture.height()};
    render(markup, coverage.toPixels, picture);
    for (const auto pixel : picture.pixels())
        coverage.painted.push_back(pixel >> 24 >= minAlpha);
    return coverage;
}

void Drawing::render(const std::string& markup, const Matrix& placement, Bitmap& target) {
    if (isBroken_)
        return;
    if (const auto result = renderSvg(sheet_->document(markup, placement, target.width(), target.height()), target);
        !result)
        markBroken(result.reason());
}

void Drawing::markBroken(const std::string& reason) {
    isBroken_ = true;
    report("library art cannot be drawn: " + reason);
}

} // namespace kestrin
