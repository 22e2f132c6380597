/*
 * Writes a pattern element out as layout text, filling in names from a stack of scopes. The walk
 * alternates between writeRepeated(), which handles EACH and has a scope pushed for each item, and
 * writeElement(), which tests IF and writes the tag, its attributes and its children. The text,
 * the indent depth and the stack are shared by the whole walk. A name that must be filled in but
 * is in no scope throws, so no partial layout is returned.
 */
#include "layoutgen/Pattern.hpp"

#include "runtime/core/Strings.hpp"

#include <ranges>
#include <stdexcept>

namespace kestrin {

namespace {

class Expander {
public:
    std::string expand(const XmlElement& pattern, const Scope& scope) {
        // An EACH on the outermost element is not repeated here, since this path skips
        // writeRepeated(); the caller passes one item at a time.
        writeWithin(scope, pattern);
        return std::move(layout_);
    }

private:
    /// The innermost scope that has the name wins.
    template <class T>
    const T* find(std::map<std::string, T> Scope::*table, const std::string& name) const {
        for (const Scope* scope : scopes_ | std::views::reverse) {
            if (const auto found = (scope->*table).find(name); found != (scope->*table).end())
                return &found->second;
        }
        return nullptr;
    }

    template <class T>
    const T& require(std::map<std::string, T> Scope::*table, const std::string& name) const {
        if (const T* found = find(table, name))
            return *found;
        throw std::runtime_error("nothing here is called \"" + name + '"');
    }

    std::string fill(std::string_view text, std::size_t language = 0) const {
        const auto pieces = split(text, "${");
        std::string filled = pieces[0];
        for (const std::string& piece : pieces | std::views::drop(1)) {
            const std::string name = pieceOf(piece, "}", 0);
            if (name == piece)
                throw std::runtime_error("\"${" + name + "\" is not closed");
            // Texts of all scopes are searched before any value, so an outer text wins over an
            // inner value of the same name. A value is the same in every language.
            const Translations* translations = find(&Scope::texts, name);
            filled += translations ? (*translations)[language] : require(&Scope::values, name);
            filled += piece.substr(name.size() + 1);
        }
        return filled;
    }

    void writeWithin(const Scope& scope, const XmlElement& element) {
        scopes_.push_back(&scope);
        writeElement(element);
        scopes_.pop_back();
    }

    void writeRepeated(const XmlElement& element) {
        if (!element.hasAttribute("EACH"))
            return writeElement(element);
        for (const Scope& item : require(&Scope::lists, element.attribute("EACH")))
            writeWithin(item, element);
    }

    void writeElement(const XmlElement& element) {
        // By now the item's scope is pushed, so an element with EACH can test each item. Only the
        // presence of the value counts.
        if (element.hasAttribute("IF") && !find(&Scope::values, element.attribute("IF")))
            return;
        const std::string indent(2 * depth_, ' ');
        const std::string tag = element.name() + fill(element.attribute("SUFFIX"));
        layout_ += indent + '<' + tag;
        for (const XmlAttribute& attribute : element.attributes())
            expandAttribute(attribute);
        if (element.children().empty()) {
            layout_ += "/>\n";
            return;
        }
        layout_ += ">\n";
        ++depth_;
        for (const auto& child : element.children())
            writeRepeated(*child);
        --depth_;
        layout_ += indent + "</" + tag + ">\n";
    }

    void expandAttribute(const XmlAttribute& attribute) {
        const auto& [name, value] = attribute;
        if (name == "ATTRIBUTES") {
            // These values are written without fill(), so a "${" in them stays as it is.
            for (const XmlAttribute& member : require(&Scope::attributeSets, value))
                writeAttribute(member.name, member.value);
        } else if (name != "EACH" && name != "IF" && name != "SUFFIX") {
            writeInEveryLanguage(name, value);
        }
    }

    void writeInEveryLanguage(const std::string& name, const std::string& value) {
        const std::string english = fill(value);
        writeAttribute(name, english);
        const std::string kind = pieceOf(name, "-", 0);
        for (std::size_t language = 1; language < languages.size(); ++language) {
            // A language is written only where it differs from English, and its code goes before
            // the first dash: PARAM-text in French becomes PARAM+FR-text.
            if (const std::string translated = fill(value, language); translated != english)
                writeAttribute(kind + '+' + languages[language] + name.substr(kind.size()), translated);
        }
    }

    void writeAttribute(const std::string& name, const std::string& value) {
        // Translations were already escaped as HTML when they were read. This second escape is for
        // XML, so parsing the layout gives back the HTML form.
        layout_ += ' ' + name + "=\"" + escapeMarkup(value) + '"';
    }

    std::vector<const Scope*> scopes_;
    std::size_t depth_ = 0;
    std::string layout_;
};

} // namespace

std::string expandPattern(const XmlElement& pattern, const Scope& scope) {
    return Expander().expand(pattern, scope);
}

} // namespace kestrin
