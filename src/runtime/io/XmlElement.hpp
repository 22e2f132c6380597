#pragma once

#include "runtime/core/Result.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct XmlAttribute {
    std::string name;
    std::string value;

    bool operator==(const XmlAttribute&) const = default;
};

/// One element of an editable document. Attributes keep their order, and names may hold "+" and "*".
class XmlElement {
public:
    using Children = std::vector<std::shared_ptr<XmlElement>>;

    explicit XmlElement(std::string name, std::vector<XmlAttribute> attributes = {});

    /// What a fault is called when the text stops before its elements do, as in a file cut short.
    static constexpr std::string_view endsEarly = "ends early";

    /// Gives the root element, or the line and column of the first fault and what it is: "line 12, column 30:
    /// expected >", or "line 9, column 2: ends early". Comments, declarations and blanks between elements are skipped.
    /// Each tab and line break written in an attribute value reads as a blank, as in any XML; written as a character
    /// reference it stays.
    static Result<std::shared_ptr<XmlElement>> parse(std::string_view text);

    /// The setters trust their callers, so test a name that a user typed.
    static bool isValidName(std::string_view name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<XmlAttribute>& attributes() const { return attributes_; }
    /// Null when there is none.
    const std::string* findAttribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const { return findAttribute(name) != nullptr; }
    /// Empty when there is none.
    const std::string& attribute(std::string_view name) const;
    /// An attribute that exists keeps its place; a new one comes last.
    void setAttribute(std::string_view name, std::string value);
    void removeAttribute(std::string_view name);
    void setAttributes(std::vector<XmlAttribute> attributes) { attributes_ = std::move(attributes); }

    const Children& children() const { return children_; }
    /// Null when out of range.
    std::shared_ptr<XmlElement> child(std::size_t index) const;
    void appendChild(std::shared_ptr<XmlElement> child);
    /// An index past the end appends.
    void insertChild(std::size_t index, std::shared_ptr<XmlElement> child);
    /// Gives the child that was there; out of range it gives null and changes nothing.
    std::shared_ptr<XmlElement> removeChild(std::size_t index);

    /// The text directly inside this element, without that of its children.
    std::string text() const;
    /// Adds text after the children that there are so far.
    void appendText(std::string_view text);

    /// A deep copy.
    std::shared_ptr<XmlElement> clone() const;
    /// The element and all it holds, on one line, in a form that `parse` reads back.
    std::string toXml() const;

private:
    struct TextRun {
        std::size_t beforeChild;
        std::string text;
    };

    void write(std::string& xml) const;

    std::string name_;
    std::vector<XmlAttribute> attributes_;
    Children children_;
    std::vector<TextRun> texts_;
};

} // namespace kestrin
