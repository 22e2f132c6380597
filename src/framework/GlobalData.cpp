/*
 * Replaces bracketed placeholders in a text with values that components have left in the global
 * data. parseVariable has findPlaceholder locate the leftmost form with a given number of names,
 * lets lookUp turn it into text, splices that in and searches again from the start. Three-name
 * forms go first, then two, then one, so a value brought in by a longer form may hold shorter ones
 * that still get filled.
 */
#include "framework/GlobalData.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// A value may hold placeholders of its own, even the one that it replaces.
constexpr int maxReplacementsPerForm = 21;

struct Placeholder {
    std::size_t position;
    std::size_t length;
    std::vector<std::string> names;
};

std::optional<Placeholder> findPlaceholder(std::string_view text, std::size_t nameCount) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_:";
    for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
        const auto close = text.find_first_not_of(allowed, open + 1);
        // A second bracket ends the attempt too: in "[a[b]" the first one fails at the inner
        // bracket, and the search then finds "[b]".
        if (close == text.npos || text[close] != ']')
            continue;
        auto names = split(text.substr(open + 1, close - open - 1), ":");
        // lookUp and the length cut index into the names unchecked, so the count must match
        // exactly here.
        if (names.size() == nameCount && std::ranges::none_of(names, &std::string::empty))
            return Placeholder{open, close - open + 1, std::move(names)};
    }
    return std::nullopt;
}

std::string lookUp(const std::vector<std::string>& names, const GlobalData& data) {
    const auto found = data.find(names[0]);
    if (found == data.end())
        return "";
    const GlobalDataEntry& entry = found->second;
    if (names.size() > 1)
        return entry.field(names[1]).toText();
    // An entry whose data_text is still null shows its id instead.
    return (entry.data_text.isNull() ? entry.id : entry.data_text).toText();
}

} // namespace

Value GlobalDataEntry::field(std::string_view name) const {
    static constexpr std::pair<std::string_view, Value GlobalDataEntry::*> fields[] = {
        {"id", &GlobalDataEntry::id},
        {"data_text", &GlobalDataEntry::data_text},
        {"data_id", &GlobalDataEntry::data_id},
        {"maxchar", &GlobalDataEntry::maxchar},
        {"char_remaining", &GlobalDataEntry::char_remaining}};
    for (const auto& [fieldName, member] : fields) {
        if (fieldName == name)
            return this->*member;
    }
    return {};
}

std::string ostrel::parseVariable(std::string text, const GlobalData& data) {
    for (const std::size_t nameCount : {3, 2, 1}) {
        // The limit ends a value that names itself: if the data_text of a is "[a]", the text is
        // still "[a]" after 21 rounds.
        for (int count = 0; count < maxReplacementsPerForm; ++count) {
            const auto placeholder = findPlaceholder(text, nameCount);
            if (!placeholder)
                break;
            text.replace(placeholder->position, placeholder->length, lookUp(placeholder->names, data));
            if (nameCount == 3)
                text = firstCharacters(text, toInt(parseNumber(placeholder->names[2]))) + "...";
        }
    }
    return text;
}

} // namespace kestrin
