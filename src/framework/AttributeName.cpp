#include "framework/AttributeName.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

AttributeName::AttributeName(std::string_view name) {
    // Every attribute of every element passes here several times, so no list of the words is made.
    const auto wordCount = std::ranges::count(name, '-') + 1;
    kind = pieceOf(name, "-", 0);
    if (const auto plus = kind.find('+'); plus != std::string::npos) {
        language = kind.substr(plus + 1);
        kind.resize(plus);
    }

    hasFlag = wordCount > 3;
    isShortForm = isParameter() && wordCount < 3;
    target = isShortForm ? "" : pieceOf(name, "-", 1);
    property = pieceOf(name, "-", isShortForm ? 1 : 2);
}

std::string inLanguage(std::string attribute, const std::string& code) {
    return attribute.insert(std::min(attribute.find('-'), attribute.size()), "+" + code);
}

} // namespace kestrin
