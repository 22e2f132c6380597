/*
 * Turns an element of an SVG sheet into the recipe for a clip. Reading walks down the children:
 * plain art is gathered into drawings, while named children become recipes of their own, through
 * the same steps. A scope passed down the walk carries what the surrounding groups mean for both
 * kinds. Symbols are read once and shared, and an unreadable attribute anywhere below ends the
 * whole read with an exception that becomes a failure at the entry point.
 */
#include "runtime/library/SymbolReader.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/library/Drawing.hpp"
#include "runtime/library/SvgSheet.hpp"
#include "runtime/library/SvgSyntax.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrin {

namespace {

using Attributes = std::vector<XmlAttribute>;
using Names = std::initializer_list<std::string_view>;

constexpr int maxFrame = 100'000;

struct BadAttribute : std::runtime_error {
    BadAttribute(const XmlElement& element, const std::string& name)
        : std::runtime_error("cannot read " + name + "=\"" + element.attribute(name) + '"') {}
};

bool isAmong(std::string_view name, Names names) {
    return std::ranges::find(names, name) != names.end();
}

Attributes without(Attributes attributes, Names unwanted) {
    std::erase_if(attributes, [&](const XmlAttribute& attribute) { return isAmong(attribute.name, unwanted); });
    return attributes;
}

// Anything else, such as `defs`, `style` or a gradient, makes no part of its own. Art that refers
// to it still gets it through the sheet's excerpt.
bool isDrawn(const XmlElement& element) {
    return isAmong(element.name(), {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
                                    "text", "image", "svg", "a", "switch"});
}

bool isNamedChild(const XmlElement& element) {
    return isAmong(element.name(), {"g", "use"}) && element.hasAttribute("data-name");
}

// Such a group has to be opened up, so that its named children become parts of the clip. A frame
// group without names directly inside stays whole, as art.
bool isFrameGroupWithNames(const XmlElement& element) {
    return element.name() == "g" && element.hasAttribute("data-frame") &&
           std::ranges::any_of(element.children(), [](const auto& child) { return isNamedChild(*child); });
}

double numberOf(const XmlElement& element, const std::string& name, double fallback) {
    // Only a missing attribute gets the fallback; one that is present but not a finite number is
    // an error.
    const double number = element.hasAttribute(name) ? parseNumber(element.attribute(name)) : fallback;
    if (!std::isfinite(number))
        throw BadAttribute(element, name);
    return number;
}

Matrix transformOf(const XmlElement& element) {
    const auto matrix = parseSvgTransform(element.attribute("transform"));
    if (!matrix)
        throw BadAttribute(element, "transform");
    return *matrix;
}

std::optional<Symbol::Frames> framesOf(const XmlElement& element) {
    if (!element.hasAttribute("data-frame"))
        return std::nullopt;
    // "3-7" means frames 3 to 7. For "5" the front and the back are the same piece, which gives 5
    // to 5. Frames count from 1, so "0" is refused, as are "7-3" and "1-2-3".
    const auto ends = split(element.attribute("data-frame"), "-");
    const Symbol::Frames frames{toInt(parseNumber(ends.front())), toInt(parseNumber(ends.back()))};
    if (ends.size() > 2 || frames.first < 1 || frames.last < frames.first || frames.last > maxFrame)
        throw BadAttribute(element, "data-frame");
    return frames;
}

std::optional<Rect> boundsOf(const XmlElement& element) {
    if (!element.hasAttribute("data-bounds"))
        return std::nullopt;
    // An unreadable list becomes an empty one, and so fails the count of four below. Zero width or
    // height is allowed.
    const auto numbers = parseSvgNumbers(element.attribute("data-bounds")).value_or(std::vector<double>());
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0)
        throw BadAttribute(element, "data-bounds");
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool hasArtOnEveryFrame(const Symbol& symbol) {
    return std::ranges::any_of(symbol.parts, [](const Symbol::Part& part) {
        return !part.frames && std::holds_alternative<std::shared_ptr<Drawing>>(part.content);
    });
}

} // namespace

/// What the surroundings of an element mean for it.
struct SymbolReader::Scope {
    /// The groups around it, outermost first. Its art is wrapped in them again, to inherit fills and the like.
    std::vector<Attributes> groups;

    // These come from frame groups, which have no clip of their own to carry them.
    std::optional<Symbol::Frames> frames;
    // Placement and alpha are only for named children. Art gets the same transform and opacity
    // from the groups that it is wrapped in, so applying these to it as well would count them
    // twice.
    Matrix placement;
    double alpha = 1;

    Scope within(const XmlElement& group, Names ignored = {}) const {
        Scope inner = *this;
        // Every drawing in the scope gets its own copy of the group, which must not repeat an id
        // that a definition in the same document may bear.
        inner.groups.push_back(without(without(group.attributes(), {"id"}), ignored));
        return inner;
    }

    Scope withinFrameGroup(const XmlElement& group) const {
        Scope inner = within(group);
        inner.frames = framesOf(group);
        // The inner transform applies first, then those of the frame groups around it.
        inner.placement = transformOf(group).then(placement);
        inner.alpha *= numberOf(group, "opacity", 1);
        return inner;
    }

    /// A named child has a space of its own, so it keeps only what is inherited.
    Scope withinNamedChild(const XmlElement& child) const {
        // Frames, placement and alpha start afresh, because `readNamedChild` and the part that
        // holds the child already carry them.
        Scope inner;
        for (const auto& group : groups)
            inner.groups.push_back(without(group, {"transform", "opacity", "clip-path", "mask", "filter"}));
        // The child's own transform, opacity and visibility are set on its clip instead. Its own
        // clip path, mask and filter stay with the art.
        return inner.within(child, {"transform", "opacity", "visibility"});
    }
};

Result<std::shared_ptr<const Symbol>> SymbolReader::read(const XmlElement& element) {
    try {
        return readSymbol(element);
    } catch (const BadAttribute& fault) {
        return Failure{fault.what()};
    }
}

std::shared_ptr<const Symbol> SymbolReader::readSymbol(const XmlElement& element) {
    // The entry is null on the first visit, and also after a read that failed, which is then tried
    // again. The reference is held while nested symbols add entries, so `symbols_` must be a
    // container whose references survive insertion.
    auto& symbol = symbols_[&element];
    if (!symbol) {
        // The symbol's own transform only places it within the sheet, so an instance does not take
        // it over.
        auto scope = Scope().within(sheet_->root(), {"transform", "xmlns"}).within(element, {"transform"});
        // The wrapping group already fades the art; this passes the same opacity on to named
        // children.
        scope.alpha = numberOf(element, "opacity", 1);
        symbol = readClip(element, scope);
    }
    return symbol;
}

std::shared_ptr<const Symbol> SymbolReader::readClip(const XmlElement& element, const Scope& inside) {
    auto symbol = std::make_shared<Symbol>();
    symbol->className = element.attribute("data-class");
    symbol->declaredBounds = boundsOf(element);
    // A `use` has no drawn children to walk through, so it becomes a single drawing of itself.
    if (element.name() == "use") {
        // All its other attributes have gone to the scope, and must not apply twice.
        Attributes own = element.attributes();
        std::erase_if(own, [](const XmlAttribute& attribute) {
            return !isAmong(attribute.name, {"href", "xlink:href", "x", "y", "width", "height"});
        });
        symbol->parts.push_back({makeDrawing({std::make_shared<XmlElement>("use", std::move(own))}, inside)});
    } else {
        readChildren(element, inside, *symbol);
    }
    // Declared bounds reach a clip only through its artworks. Without art on every frame, some
    // frames would lack them, so an empty part that is always there goes in at the bottom.
    if (symbol->declaredBounds && !hasArtOnEveryFrame(*symbol))
        symbol->parts.insert(symbol->parts.begin(), Symbol::Part());
    return symbol;
}

void SymbolReader::readChildren(const XmlElement& parent, const Scope& scope, Symbol& symbol) {
    // Neighbouring pieces of art that show on the same frames become one drawing.
    XmlElement::Children run;
    std::optional<Symbol::Frames> runFrames;
    // Emptying `run` as it is handed over lets the next run start clean, and makes a call with
    // nothing gathered harmless.
    const auto endRun = [&] {
        if (!run.empty())
            symbol.parts.push_back({makeDrawing(std::exchange(run, {}), scope), runFrames});
    };

    for (const auto& child : parent.children()) {
        if (!isDrawn(*child))
            continue;
        const auto ownFrames = framesOf(*child);
        // An element's own frames replace those of the frame group around it; they are not
        // intersected.
        const auto frames = ownFrames ? ownFrames : scope.frames;
        if (ownFrames && child->hasAttribute("data-label"))
            symbol.labels.push_back({ownFrames->first, child->attribute("data-label")});

        if (isNamedChild(*child)) {
            // The art so far must become a part before the child does, to stay below it. Two
            // paths, a named group and a rectangle give three parts: a drawing of both paths, the
            // child, and a drawing of the rectangle.
            endRun();
            symbol.parts.push_back({readNamedChild(*child, scope), frames});
        } else if (isFrameGroupWithNames(*child)) {
            endRun();
            // The contents go into the same symbol, since a frame group gets no clip of its own.
            readChildren(*child, scope.withinFrameGroup(*child), symbol);
        } else {
            // The pending run must be closed while `runFrames` still holds its frames.
            if (frames != runFrames)
                endRun();
            runFrames = frames;
            run.push_back(child);
        }
    }
    endRun();
}

Symbol::NamedChild SymbolReader::readNamedChild(const XmlElement& element, const Scope& scope) {
    Symbol::NamedChild child{.name = element.attribute("data-name"),
                             .placement = transformOf(element).then(scope.placement),
                             .alpha = numberOf(element, "opacity", 1) * scope.alpha,
                             .visible = element.attribute("visibility") != "hidden"};
    // A symbol is read without regard to where it is used, so all its instances share one recipe
    // and inherit no fills from the groups around the `use`.
    if (const auto* target = sheet_->targetOf(element); target && sheet_->isSymbol(target)) {
        child.symbol = readSymbol(*target);
        const auto offset = Matrix::translation(numberOf(element, "x", 0), numberOf(element, "y", 0));
        // The offset applies before the transform, as SVG has it: x = 10 under "scale(2)" puts the
        // origin at 20.
        child.placement = offset.then(child.placement);
    } else {
        // A `use` of something other than a symbol keeps its x and y on the copy that `readClip`
        // draws, so they are left out of the placement here.
        child.symbol = readClip(element, scope.withinNamedChild(element));
    }
    return child;
}

std::shared_ptr<Drawing> SymbolReader::makeDrawing(const XmlElement::Children& art, const Scope& scope) const {
    // A bare group at the top gives the drawing a single root, whatever the scope holds.
    const auto outermost = std::make_shared<XmlElement>("g");
    auto innermost = outermost;
    for (const auto& attributes : scope.groups) {
        innermost->appendChild(std::make_shared<XmlElement>("g", attributes));
        // The group just added is the only child so far, so index 0 is the next level down.
        innermost = innermost->child(0);
    }
    for (const auto& element : art)
        innermost->appendChild(element);
    auto drawing = std::make_shared<Drawing>(sheet_, outermost);
    // Measured here, on the thread that loads the library, so that the frame which first shows the art only draws it.
    drawing->inkBounds();
    return drawing;
}

} // namespace kestrin
