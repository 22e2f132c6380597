#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/io/XmlElement.hpp"

#include <unordered_map>

namespace kestrin {

/// A library's SVG document, from which small self-contained documents are cut.
class SvgSheet {
public:
    /// Refuses a sheet whose `<use>` elements form a circle or multiply beyond reason.
    static Result<std::shared_ptr<const SvgSheet>> parse(std::string_view svg);

    explicit SvgSheet(std::shared_ptr<XmlElement> root);

    const XmlElement& root() const { return *root_; }
    /// The top-level groups that have an id, in the file's order.
    const std::vector<const XmlElement*>& symbols() const { return symbols_; }
    bool isSymbol(const XmlElement* element) const;
    /// What a `<use>` shows; null for any other element, and for a reference that leads nowhere or outside.
    const XmlElement* targetOf(const XmlElement& use) const;

    /// The markup of `art`, with the style sheets and just those definitions that it refers to.
    std::string excerpt(const XmlElement& art) const;
    /// A whole document of that size in pixels, which shows an excerpt transformed by `placement`.
    /// The group that holds it has the id "placed-art".
    std::string document(std::string_view excerpt, const Matrix& placement, int width, int height) const;

private:
    void index(const XmlElement& element);
    const XmlElement* find(std::string_view id) const;
    std::string definitionOf(const XmlElement& element) const;

    std::shared_ptr<XmlElement> root_;
    std::unordered_map<std::string_view, const XmlElement*> byId_;
    std::vector<const XmlElement*> symbols_;
    std::string styleSheets_;
};

} // namespace kestrin
