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

/// Where the ">" of the opening tag at `start` stands; those in attribute values do not count.
std::size_t endOfOpeningTag(std::string_view text, std::size_t start) {
    auto at = text.find_first_of(" \t\r\n/>", start);
    while ((at = text.find_first_of("=>", at)) != nowhere && text[at] == '=') {
        const auto quote = text.find_first_of("\"'", at);
        at = quote == nowhere ? nowhere : text.find(text[quote], quote + 1);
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

/// RapidXML recurses without a limit, so the nesting is measured before it sees the text.
std::size_t findExcessiveNesting(std::string_view text) {
    int depth = 0;
    for (auto at = text.find('<'); at < text.size() - 1; at = text.find('<', at)) {
        const char kind = text[at + 1];
        if (kind == '!' || kind == '?') {
            at = endOfNonElement(text, at);
        } else if (kind == '/') {
            --depth;
            at = text.find('>', at);
        } else {
            if (++depth > maxDepth)
                return at;
            at = endOfOpeningTag(text, at);
            if (at != nowhere && text[at - 1] == '/')
                --depth;
        }
    }
    return nowhere;
}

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
    if (const auto tooDeep = findExcessiveNesting(source); tooDeep != nowhere)
        return faultAt(source, tooDeep, "elements nested too deeply");

    std::string buffer = source;
    try {
        const auto document = std::make_unique<rapidxml::xml_document<>>();
        document->parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_no_string_terminators>(buffer.data());
        const auto* root = document->first_node();
        if (!root || root->type() != rapidxml::node_element || root->next_sibling())
            return faultAt(source, source.size(), "expected exactly one outermost element");
        return readElement(*root);
    } catch (const rapidxml::parse_error& error) {
        return faultAt(source, static_cast<std::size_t>(error.where<char>() - buffer.data()), error.what());
    }
}

} // namespace kestrin
