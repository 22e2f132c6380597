/*
 * Turns a component's alignment string into a scale and a position. The string is split into
 * words, the area is measured from a reference object or from explicit sizes, the scale is
 * applied, and only then is the scaled component anchored in the area. The part after the colon
 * serves both as path to the reference and as scale mode.
 */
#include "framework/Alignment.hpp"

#include "framework/Anchor.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "ui/core/NUBO.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// The object whose size is the area; null when the path leads nowhere.
const Container* findReference(const NUBO& component, std::string_view path) {
    // An empty path means the parent. A step that names no child is passed over, so a mode such as
    // "MAX_SCALE" normally leaves the parent as the reference.
    const Container* reference = component.parentNubo();
    for (const auto& step : split(path, ".")) {
        if (!reference || step.empty())
            continue;
        if (step == "parent") {
            const auto* asComponent = dynamic_cast<const NUBO*>(reference);
            reference = asComponent ? asComponent->parentNubo() : nullptr;
        } else if (const auto* child = reference->childByName(step)) {
            // A child that is no Container has no area to offer, so the reference becomes null.
            reference = dynamic_cast<const Container*>(child);
        }
    }
    return reference;
}

/// Not-a-number in a coordinate that cannot be known.
Point areaSize(const NUBO& component, const std::vector<std::string>& words, std::string_view path) {
    // With five words both sizes are given, and no reference is needed.
    const Container* reference = words.size() < 5 ? findReference(component, path) : nullptr;
    Point size = reference ? Point{reference->width(), reference->height()} : Point{notANumber, notANumber};
    if (words.size() > 3)
        size.x = words[3] == "stageWidth" ? ostrel::stage->stageWidth() : parseNumber(words[3]);
    if (words.size() > 4)
        size.y = words[4] == "stageHeight" ? ostrel::stage->stageHeight() : parseNumber(words[4]);
    return size;
}

double scaleThatCoversStage(const NUBO& component) {
    // Measured after rotation but before scaling: an item of 100 x 50 turned by 90 degrees counts
    // as 50 x 100.
    const Rect natural = Matrix::rotation(toRadians(component.rotation())).bounds(component.localBounds());
    if (natural.isEmpty())
        return 1;
    // The larger ratio covers the stage, and may overhang it on one axis; the smaller would leave
    // a gap.
    return std::max(ostrel::stage->stageWidth() / natural.width, ostrel::stage->stageHeight() / natural.height);
}

/// Sets the component's scale, and returns the factor for its offsets.
double applyScaleMode(NUBO& component, std::string_view mode) {
    std::optional<double> scale;
    if (mode == "DPI_SCALE")
        scale = ostrel::dpiScale;
    else if (mode == "RATIO_SCALE")
        scale = ostrel::ratioScale;
    else if (mode == "MAX_SCALE")
        scale = scaleThatCoversStage(component);

    // The main scale becomes the component's own scale only if the mode gave none, but it
    // multiplies the offsets in either case.
    const bool usesMainScale = component._useMainScale || mode == "MAIN_SCALE";
    if (scale || usesMainScale)
        component.setScale(scale.value_or(ostrel::mainScale));
    return scale.value_or(1) * (usesMainScale ? ostrel::mainScale : 1);
}

} // namespace

void applyAlignment(NUBO& component) {
    if (component._alignment.empty())
        return;
    const auto words = split(component._alignment, " ");
    const std::string reference = pieceOf(words[0], ":", 1);
    const Point offset{words.size() > 1 ? parseNumber(words[1]) : 0, words.size() > 2 ? parseNumber(words[2]) : 0};
    const Point area = areaSize(component, words, reference);
    // One not-a-number or infinity spoils the whole sum, so a single test covers all four. It
    // comes before any change, which leaves the component untouched.
    if (!std::isfinite(offset.x + offset.y + area.x + area.y))
        return;

    // Must precede the reading of width and height below. An unknown anchor keeps the new scale
    // but leaves the position alone.
    const double factor = applyScaleMode(component, reference);
    if (const auto corner = anchoredPosition(pieceOf(words[0], ":", 0), area, {component.width(), component.height()}))
        component.setPosition(*corner + offset * factor);
}

} // namespace kestrin
