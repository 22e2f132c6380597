#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

/// The name of a layout attribute, KIND[+LANG]-target-property[-flag], taken apart.
struct AttributeName {
    explicit AttributeName(std::string_view name);

    /// Whether the kind is one of the three that set a member.
    bool isParameter() const { return kind == "PARAM" || kind == "PROPERTY" || kind == "EVENT"; }
    /// The target up to its first dot.
    std::string head() const { return target.substr(0, target.find('.')); }

    std::string kind;
    std::optional<std::string> language;
    std::string target;
    std::string property;
    bool hasFlag = false;
    /// PARAM-member: the second part has been read as the property, and the target is empty.
    bool isShortForm = false;
};

/// The attribute's variant for one language: "PARAM-_content" and "FR" give "PARAM+FR-_content".
std::string inLanguage(std::string attribute, const std::string& code);

} // namespace kestrin
