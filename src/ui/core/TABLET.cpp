/*
 * Draws a rounded panel from two shapes, one for the fill and one for the outline. updateNubo is
 * the centre: it measures, clears both shapes, draws them and sends the update event. It runs at
 * the start, on UPDATE, when a picture arrives and, for a panel sized by the stage, on a resize.
 * The gradient's stops are read once, in initNubo, while sizes, corners and the plain colour are
 * read at each drawing.
 */
#include "ui/core/TABLET.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/LoadImage.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr double emptySize = 50;

// A missing or unreadable entry takes the fallback without shifting the entries after it.
double numberInList(std::string_view list, std::size_t index, double otherwise) {
    const std::string piece = pieceOf(list, " ", index);
    const double number = parseNumber(piece);
    return piece.empty() || std::isnan(number) ? otherwise : number;
}

} // namespace

TABLET::TABLET() {
    bg->name = "bg";
    border->name = "border";

    declareEvent("_updateEvent", _updateEvent);
    declareParam("_color", _color);
    declareParam("_width", _width);
    declareParam("_height", _height);
    declareParam("_corner", _corner);
    declareParam("_borderColor", _borderColor, extra);
    declareParam("_borderAlpha", _borderAlpha, extra);
    declareParam("_borderThickness", _borderThickness, extra);
    declareParam("_urlPath", _urlPath, extra);
    declareParam("_gradientColors", _gradientColors, extra);
    declareParam("_gradientAlphas", _gradientAlphas, extra);
    declareParam("_gradientRotation", _gradientRotation, extra);
    declareParam("_gradientRatios", _gradientRatios, extra);
    declareParam("_useStageWidth", _useStageWidth, extra);
    declareParam("_useStageHeight", _useStageHeight, extra);
    declareField("_autoWidth", _autoWidth);
    declareField("_autoHeight", _autoHeight);
}

void TABLET::initNubo() {
    const auto self = share(this);
    readGradient();
    if (!_urlPath.empty())
        loadPicture();
    updateNubo();
    // A handler of the update event may have disposed of the panel.
    if (!isDisposed())
        NUBO::initNubo();
}

void TABLET::handlerNubo(DispatchMessage& message) {
    NUBO::handlerNubo(message);
    if (message.action == "UPDATE")
        updateNubo();
}

void TABLET::resizeNubo() {
    NUBO::resizeNubo();
    if (_useStageWidth || _useStageHeight) {
        updateNubo();
        alignNubo();
    }
}

void TABLET::updateNubo() {
    measure();
    const Rect box{0, 0, roundHalfUp(_autoWidth), roundHalfUp(_autoHeight)};
    Graphics& fill = bg->graphics();
    Graphics& line = border->graphics();
    fill.clear();
    line.clear();
    // Without a finite size the panel stays cleared, and no update event is sent.
    if (!std::isfinite(box.width + box.height))
        return;

    beginFill(box);
    if (!std::isnan(_borderThickness))
        line.lineStyle(_borderThickness, toColor(parseNumber(_borderColor)), _borderAlpha, true);
    line.beginFill(0, 0);
    for (Graphics* graphics : {&fill, &line}) {
        graphics->drawRoundRect(box, _corner / 2, _corner / 2);
        graphics->endFill();
    }
    dispatchNuboEvent(_updateEvent);
}

/// Colours without an opacity are opaque, and those without a position are spread evenly.
void TABLET::readGradient() {
    const std::vector<std::string> colors = split(trim(_gradientColors), " ");
    gradient_.clear();
    for (std::size_t index = 0; index < colors.size() && !_gradientColors.empty(); ++index) {
        // Three colours get 0, 127.5 and 255, which the division below turns into 0, 0.5 and 1.
        // The lower bound of 1 keeps a single colour from dividing by zero.
        const double evenRatio = 255.0 * index / std::max<std::size_t>(colors.size() - 1, 1);
        gradient_.push_back({numberInList(_gradientRatios, index, evenRatio) / 255, toColor(parseNumber(colors[index])),
                             numberInList(_gradientAlphas, index, 1)});
    }
}

void TABLET::loadPicture() {
    const std::string address = ostrel::relative_path + _urlPath;
    debug("TABLET", "1");
    debug("TABLET", "TABLET: " + address);
    // Until the picture arrives, or if it fails, beginFill uses the gradient or the plain colour.
    loadImage(address, whileAlive([this](const Result<std::shared_ptr<Bitmap>>& picture) {
                  if (!picture)
                      report(picture.reason() + "; the panel" + (nameID.empty() ? "" : " " + nameID) +
                             " is drawn without it");
                  else if (!isDisposed()) {
                      picture_ = *picture;
                      updateNubo();
                  }
              }));
}

void TABLET::measure() {
    std::optional<Point> margin;
    Point edge;
    for (const auto& child : children()) {
        // The panel's own shapes would feed its last size back into the new one.
        if (child == bg || child == border)
            continue;
        const Point least = margin.value_or(child->position());
        margin = {std::min(least.x, child->x()), std::min(least.y, child->y())};
        edge = {std::max(edge.x, child->x() + child->width()), std::max(edge.y, child->y() + child->height())};
    }
    // The smallest gap at the left and top is repeated at the right and bottom: a single child at
    // x 10 with a width of 100 gives 110 + 10 = 120.
    const Point fitted = margin ? edge + *margin : Point{emptySize, emptySize};
    // Under _useStageWidth, _width is the part left free: a stage of 800 and a _width of 100 give
    // 700. Otherwise a _width of 0 asks for the fitted size.
    _autoWidth = _useStageWidth ? ostrel::stage->stageWidth() - _width : _width != 0 ? _width : fitted.x;
    _autoHeight = _useStageHeight ? ostrel::stage->stageHeight() - _height : _height != 0 ? _height : fitted.y;
}

void TABLET::beginFill(const Rect& box) {
    Graphics& graphics = bg->graphics();
    if (picture_ && !_urlPath.empty())
        return graphics.beginBitmapFill(picture_);
    if (gradient_.empty() || _gradientColors.empty() || box.isEmpty())
        return graphics.beginFill(toColor(parseNumber(_color)));

    // The gradient is turned in a square, which is then stretched over the box.
    const double angle = toRadians(std::isfinite(_gradientRotation) ? _gradientRotation : 0);
    const Point slope{std::cos(angle) / box.width, std::sin(angle) / box.height};
    // A step of `half` covers half of the gradient, so its two ends lie evenly around the centre.
    // For a box of 200 by 100 without rotation, slope is (0.005, 0) and half is (100, 0): the
    // gradient runs from (0, 50) to (200, 50).
    const Point half = slope * (0.5 / (slope.x * slope.x + slope.y * slope.y));
    graphics.beginGradientFill(gradient_, box.centre() - half, box.centre() + half);
}

} // namespace kestrin
