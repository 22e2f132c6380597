#include "framework/AttributeName.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

AttributeName::AttributeName(std::string_view name) {
    auto parts = split(name, "-");
    const std::size_t count = parts.size();
    parts.resize(3);

    const auto plus = parts[0].find('+');
    kind = parts[0].substr(0, plus);
    if (plus != std::string::npos)
        language = parts[0].substr(plus + 1);

    hasFlag = count > 3;
    isShortForm = isParameter() && count < 3;
    target = isShortForm ? "" : parts[1];
    property = parts[isShortForm ? 1 : 2];
}

std::string inLanguage(std::string attribute, const std::string& code) {
    return attribute.insert(std::min(attribute.find('-'), attribute.size()), "+" + code);
}

} // namespace kestrin
