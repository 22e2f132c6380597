#pragma once

#include "runtime/io/XmlElement.hpp"
#include "runtime/library/Symbol.hpp"

#include <map>

namespace kestrin {

class SvgSheet;

/// Sorts the elements of a sheet's symbols into frames, named children and runs of plain art.
class SymbolReader {
public:
    explicit SymbolReader(std::shared_ptr<const SvgSheet> sheet) : sheet_(std::move(sheet)) {}

    /// Fails on an attribute of the library format that cannot be read.
    Result<std::shared_ptr<const Symbol>> read(const XmlElement& element);

private:
    struct Scope;

    std::shared_ptr<const Symbol> readSymbol(const XmlElement& element);
    std::shared_ptr<const Symbol> readClip(const XmlElement& element, const Scope& inside);
    void readChildren(const XmlElement& parent, const Scope& scope, Symbol& symbol);
    Symbol::NamedChild readNamedChild(const XmlElement& element, const Scope& scope);
    std::shared_ptr<Drawing> makeDrawing(const XmlElement::Children& art, const Scope& scope) const;

    std::shared_ptr<const SvgSheet> sheet_;
    std::map<const XmlElement*, std::shared_ptr<const Symbol>> symbols_;
};

} // namespace kestrin
