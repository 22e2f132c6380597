#include "runtime/io/XmlElement.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

namespace {

bool canStartName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool canContinueName(unsigned char c) {
    return canStartName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+' || c == '*';
}

void writeEscaped(std::string& xml, std::string_view text) {
    for (const char c : escapeMarkup(text)) {
        if (c == '\n' || c == '\r' || c == '\t')
            xml += "&#" + std::to_string(int{c}) + ';';
        else
            xml += c;
    }
}

} // namespace

XmlElement::XmlElement(std::string name, std::vector<XmlAttribute> attributes)
    : name_(std::move(name)), attributes_(std::move(attributes)) {}

bool XmlElement::isValidName(std::string_view name) {
    return !name.empty() && canStartName(name.front()) && std::ranges::all_of(name, canContinueName);
}

const std::string* XmlElement::findAttribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes_, name, &XmlAttribute::name);
    return found == attributes_.end() ? nullptr : &found->value;
}

const std::string& XmlElement::attribute(std::string_view name) const {
    static const std::string none;
    const auto* value = findAttribute(name);
    return value ? *value : none;
}

void XmlElement::setAttribute(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes_, name, &XmlAttribute::name);
    if (found == attributes_.end())
        attributes_.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

void XmlElement::removeAttribute(std::string_view name) {
    const auto found = std::ranges::find(attributes_, name, &XmlAttribute::name);
    if (found != attributes_.end())
        attributes_.erase(found);
}

std::shared_ptr<XmlElement> XmlElement::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

void XmlElement::appendChild(std::shared_ptr<XmlElement> child) {
    children_.push_back(std::move(child));
}

void XmlElement::insertChild(std::size_t index, std::shared_ptr<XmlElement> child) {
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    for (auto& run : texts_) {
        if (run.beforeChild > index)
            ++run.beforeChild;
    }
}

std::shared_ptr<XmlElement> XmlElement::removeChild(std::size_t index) {
    auto removed = child(index);
    if (!removed)
        return nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& run : texts_) {
        if (run.beforeChild > index)
            --run.beforeChild;
    }
    return removed;
}

std::string XmlElement::text() const {
    std::string all;
    for (const auto& run : texts_)
        all += run.text;
    return all;
}

void XmlElement::appendText(std::string_view text) {
    texts_.push_back({children_.size(), std::string(text)});
}

std::shared_ptr<XmlElement> XmlElement::clone() const {
    auto copy = std::make_shared<XmlElement>(*this);
    for (auto& child : copy->children_)
        child = child->clone();
    return copy;
}

std::string XmlElement::toXml() const {
    std::string xml;
    write(xml);
    return xml;
}

void XmlElement::write(std::string& xml) const {
    xml += '<' + name_;
    for (const auto& [name, value] : attributes_) {
        xml += ' ' + name + "=\"";
        writeEscaped(xml, value);
        xml += '"';
    }
    if (children_.empty() && texts_.empty()) {
        xml += "/>";
        return;
    }
    xml += '>';
    auto run = texts_.begin();
    for (std::size_t index = 0; index <= children_.size(); ++index) {
        for (; run != texts_.end() && run->beforeChild == index; ++run)
            writeEscaped(xml, run->text);
        if (index < children_.size())
            children_[index]->write(xml);
    }
    xml += "</" + name_ + '>';
}

} // namespace kestrin
