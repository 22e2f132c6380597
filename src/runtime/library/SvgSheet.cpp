#include "runtime/library/SvgSheet.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/library/SvgSyntax.hpp"

#include <algorithm>
#include <unordered_set>

namespace kestrin {

namespace {

/// Follows every `<use>` to find what a symbol amounts to, before anything recurses into it without a limit.
class ExpansionCheck {
public:
    explicit ExpansionCheck(const SvgSheet& sheet) : sheet_(sheet) {}

    bool passes(const XmlElement& symbol) { return isSensible(measureShared(symbol, 0)); }

private:
    struct Extent {
        std::size_t elements = 1;
        int levels = 1;
    };

    static constexpr Extent limit{1'000'000, 256};

    static bool isSensible(Extent extent) { return extent.elements < limit.elements && extent.levels < limit.levels; }

    Extent measureShared(const XmlElement& element, int depth) {
        // While an element is being measured it counts as endless, which is what it is if it turns up again.
        const auto [entry, isNew] = known_.try_emplace(&element, limit);
        auto& extent = entry->second;
        if (isNew)
            extent = measure(element, depth);
        return extent;
    }

    Extent measure(const XmlElement& element, int depth) {
        if (depth >= limit.levels)
            return limit;
        Extent whole;
        const auto add = [&](Extent part) {
            whole = {std::min(whole.elements + part.elements, limit.elements), std::max(whole.levels, part.levels + 1)};
        };
        if (const auto* target = sheet_.targetOf(element))
            add(measureShared(*target, depth + 1));
        for (const auto& child : element.children())
            add(measure(*child, depth + 1));
        return whole;
    }

    const SvgSheet& sheet_;
    std::unordered_map<const XmlElement*, Extent> known_;
};

/// Every word after a "#". Taking colours for ids too is harmless, and spares parsing each kind of reference.
void collectReferences(std::string_view markup, std::vector<std::string>& ids) {
    for (auto mark = markup.find('#'); mark != std::string_view::npos; mark = markup.find('#', mark + 1)) {
        const auto rest = markup.substr(mark + 1);
        ids.emplace_back(rest.substr(0, rest.find_first_of("\"')& #")));
    }
}

void dropLaterFrames(XmlElement& element) {
    for (auto index = element.children().size(); index-- > 0;) {
        const auto child = element.child(index);
        if (parseNumber(pieceOf(child->attribute("data-frame"), "-", 0)) > 1)
            element.removeChild(index);
        else
            dropLaterFrames(*child);
    }
}

std::string sizeAttributes(double width, double height) {
    return " width=\"" + formatNumber(width) + "\" height=\"" + formatNumber(height) + '"';
}

/// What percentages in the sheet refer to.
Point viewportOf(const XmlElement& root) {
    if (const auto box = parseSvgNumbers(root.attribute("viewBox")); box && box->size() == 4)
        return {(*box)[2], (*box)[3]};
    const auto side = [&](std::string_view name) { return parseNumber(pieceOf(root.attribute(name), "px", 0)); };
    return {side("width"), side("height")};
}

std::string namespacesOf(const XmlElement& root) {
    std::string text = R"( xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";
    for (const auto& [name, value] : root.attributes()) {
        if (name.starts_with("xmlns:") && name != "xmlns:xlink")
            text += ' ' + name + "=\"" + escapeMarkup(value) + '"';
    }
    return text;
}

} // namespace

Result<std::shared_ptr<const SvgSheet>> SvgSheet::parse(std::string_view svg) {
    const auto root = XmlElement::parse(svg);
    if (!root)
        return root.failure();
    if ((*root)->name() != "svg")
        return Failure{"not an SVG document"};

    auto sheet = std::make_shared<const SvgSheet>(*root);
    ExpansionCheck check(*sheet);
    for (const auto* symbol : sheet->symbols()) {
        if (!check.passes(*symbol))
            return Failure{"symbol " + symbol->attribute("id") + ": its <use> elements form a circle or are too many"};
    }
    return sheet;
}

SvgSheet::SvgSheet(std::shared_ptr<XmlElement> root) : root_(std::move(root)) {
    // Symbols claim their ids first, so that nothing nested can hide one.
    for (const auto& child : root_->children()) {
        const auto& id = child->attribute("id");
        if (child->name() == "g" && !id.empty() && byId_.emplace(id, child.get()).second)
            symbols_.push_back(child.get());
    }
    for (const auto& child : root_->children())
        index(*child);
}

void SvgSheet::index(const XmlElement& element) {
    if (const auto* id = element.findAttribute("id"))
        byId_.emplace(*id, &element);
    if (element.name() == "style")
        styleSheets_ += element.toXml();
    for (const auto& child : element.children())
        index(*child);
}

const XmlElement* SvgSheet::find(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

bool SvgSheet::isSymbol(const XmlElement* element) const {
    return std::ranges::find(symbols_, element) != symbols_.end();
}

const XmlElement* SvgSheet::targetOf(const XmlElement& use) const {
    if (use.name() != "use")
        return nullptr;
    const std::string_view href = use.attribute(use.hasAttribute("href") ? "href" : "xlink:href");
    return href.starts_with('#') ? find(href.substr(1)) : nullptr;
}

std::string SvgSheet::definitionOf(const XmlElement& element) const {
    if (!isSymbol(&element))
        return element.toXml();
    // Used as plain art, a symbol looks as a fresh instance of it would.
    const auto still = element.clone();
    still->removeAttribute("transform");
    dropLaterFrames(*still);
    return still->toXml();
}

std::string SvgSheet::excerpt(const XmlElement& art) const {
    const auto body = art.toXml();
    auto definitions = styleSheets_;
    std::vector<std::string> wanted;
    collectReferences(body, wanted);
    collectReferences(styleSheets_, wanted);

    std::unordered_set<const XmlElement*> included;
    while (!wanted.empty()) {
        const auto* element = find(wanted.back());
        wanted.pop_back();
        if (element && included.insert(element).second) {
            const auto markup = definitionOf(*element);
            collectReferences(markup, wanted);
            definitions += markup;
        }
    }
    return "<defs>" + definitions + "</defs>" + body;
}

std::string SvgSheet::document(std::string_view excerpt, const Matrix& placement, int width, int height) const {
    constexpr Point fallback{100, 100};
    const Point given = viewportOf(*root_);
    const Point viewport = given.x > 0 && given.y > 0 ? given : fallback;

    // The placement is part of the document, and not of the Cairo context, because librsvg sizes the surfaces for
    // opacity, masks and filters by the outermost viewport: under a context that turns or mirrors, it cuts them off.
    std::string text = "<svg" + namespacesOf(*root_) + sizeAttributes(width, height) + '>';
    text += "<g id=\"placed-art\" transform=\"" + formatSvgTransform(placement) + "\">";
    text += "<svg overflow=\"visible\"" + sizeAttributes(viewport.x, viewport.y) + '>';
    text += excerpt;
    return text += "</svg></g></svg>";
}

} // namespace kestrin
