#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>
#include <set>

namespace kestrin {

namespace {

constexpr int maxDepth = 200;
constexpr std::size_t nowhere = std::string_view::npos;

Failure faultAt(std::string_view text, std::size_t offset, std::string_view what) {
    const auto before = text.substr(0, offset);
    const auto line = std::ranges::count(before, '\n') + 1;
    const auto column = characterCount(before.substr(before.rfind('\n') + 1)) + 1;
    return {"line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + std::string(what)};
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

/// Where the ">" of the opening tag at `start` stands; those in attribute values do not count. Adds the place of each
/// value, without its quotes, to `values`.
std::size_t endOfOpeningTag(std::string_view text, std::size_t start, std::vector<Span>& values) {
    auto at = text.find_first_of(" \t\r\n/>", start);
    while ((at = text.find_first_of("=>", at)) != nowhere && text[at] == '=') {
        const auto quote = text.find_first_of("\"'", at);
        at = quote == nowhere ? nowhere : text.find(text[quote], quote + 1);
        if (at != nowhere)
            values.push_back({quote + 1, at});
    }
    return at;
}

std::size_t endOfDoctype(std::string_view text, std::size_t start) {
    int brackets = 0;
    for (auto at = start; at < text.size(); ++at) {
        if (text[at] == '[')
            ++brackets;
        else if (text[at] == ']' && brackets > 0)
            --brackets;
        else if (text[at] == '>' && brackets == 0)
            return at;
    }
    return nowhere;
}

/// Where the comment, declaration or character data section at `start` ends.
std::size_t endOfNonElement(std::string_view text, std::size_t start) {
    const auto rest = text.substr(start);
    if (rest.starts_with("<?"))
        return text.find("?>", start + 2);
    if (rest.starts_with("<!--"))
        return text.find("-->", start + 4);
    if (rest.starts_with("<![CDATA["))
        return text.find("]]>", start);
    if (rest.starts_with("<!DOCTYPE") && rest.find_first_of(" \t\r\n") == 9)
        return endOfDoctype(text, start);
    return text.find('>', start);
}

struct Markup {
    std::vector<Span> values;
    /// Where the first element too deep begins.
    std::size_t tooDeep = nowhere;
};

/// RapidXML recurses without a limit, so the nesting is measured before it sees the text.
Markup scanMarkup(std::string_view text) {
    Markup markup;
    int depth = 0;
    for (auto at = text.find('<'); at < text.size() - 1; at = text.find('<', at)) {
        const char kind = text[at + 1];
        if (kind == '!' || kind == '?') {
            at = endOfNonElement(text, at);
        } else if (kind == '/') {
            --depth;
            at = text.find('>', at);
        } else {
            if (++depth > maxDepth) {
                markup.tooDeep = at;
                return markup;
            }
            at = endOfOpeningTag(text, at, markup.values);
            if (at != nowhere && text[at - 1] == '/')
                --depth;
        }
    }
    return markup;
}

/// The text that RapidXML reads. RapidXML would pass the tabs and line breaks of attribute values through, where an XML
/// reader makes each a blank, and a CR LF one blank. References are not decoded yet, so "&#10;" stays a line break.
/// Text between elements is left as it is.
class BlankedText {
public:
    BlankedText(std::string_view source, const std::vector<Span>& values) {
        text_.reserve(source.size());
        std::size_t copied = 0;
        for (const auto& [begin, end] : values) {
            text_.append(source.substr(copied, begin - copied));
            blank(source.substr(begin, end - begin));
            copied = end;
        }
        text_.append(source.substr(copied));
    }

    char* data() { return text_.data(); }

    /// Where a place in this text stands in the source.
    std::size_t sourceOffset(const char* place) const {
        const auto offset = static_cast<std::size_t>(place - text_.data());
        return offset + static_cast<std::size_t>(std::ranges::upper_bound(dropped_, offset) - dropped_.begin());
    }

private:
    void blank(std::string_view value) {
        for (std::size_t at = 0; at < value.size(); ++at) {
            if (value[at] == '\r' && at + 1 < value.size() && value[at + 1] == '\n')
                dropped_.push_back(text_.size());
            else
                text_ += value[at] == '\t' || value[at] == '\n' || value[at] == '\r' ? ' ' : value[at];
        }
    }

    std::string text_;
    /// The places in `text_` before which a character of the source was left out.
    std::vector<std::size_t> dropped_;
};

std::vector<XmlAttribute> readAttributes(const rapidxml::xml_node<>& node) {
    std::vector<XmlAttribute> attributes;
    std::set<std::string_view> seen;
    for (auto* source = node.first_attribute(); source; source = source->next_attribute()) {
        const std::string_view name(source->name(), source->name_size());
        if (!seen.insert(name).second)
            throw rapidxml::parse_error("attribute given twice", source->name());
        attributes.push_back({std::string(name), {source->value(), source->value_size()}});
    }
    return attributes;
}

std::shared_ptr<XmlElement> readElement(const rapidxml::xml_node<>& node) {
    auto element = std::make_shared<XmlElement>(std::string(node.name(), node.name_size()), readAttributes(node));
    for (auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element->appendChild(readElement(*child));
        else
            element->appendText({child->value(), child->value_size()});
    }
    return element;
}

} // namespace

Result<std::shared_ptr<XmlElement>> XmlElement::parse(std::string_view text) {
    if (const auto zero = text.find('\0'); zero != nowhere)
        return faultAt(text, zero, "not a text");
    const std::string source = toValidUtf8(text);
    const auto markup = scanMarkup(source);
    if (markup.tooDeep != nowhere)
        return faultAt(source, markup.tooDeep, "elements nested too deeply");

    BlankedText buffer(source, markup.values);
    try {
        const auto document = std::make_unique<rapidxml::xml_document<>>();
        document->parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_no_string_terminators>(buffer.data());
        const auto* root = document->first_node();
        // Nothing but blanks and comments, as in a file cut short before its first element.
        if (!root)
            return faultAt(source, source.size(), endsEarly);
        if (root->type() != rapidxml::node_element || root->next_sibling())
            return faultAt(source, source.size(), "expected exactly one outermost element");
        return readElement(*root);
    } catch (const rapidxml::parse_error& error) {
        // At the end of the text, what the reader expected matters less than that the rest is missing.
        const std::size_t offset = buffer.sourceOffset(error.where<char>());
        return faultAt(source, offset, offset < source.size() ? std::string_view(error.what()) : endsEarly);
    }
}

} // namespace kestrin
