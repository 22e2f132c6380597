#pragma once

#include "runtime/io/XmlElement.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kestrin {

/// English comes first: it is also what any other language shows.
inline constexpr std::array<const char*, 8> languages = {"EN", "FR", "DE", "ES", "RU", "CN", "JP", "IN"};

using Translations = std::array<std::string, languages.size()>;

/// What a pattern can ask about the game, a world, a level or a hint.
struct Scope {
    std::map<std::string, std::string> values;
    std::map<std::string, Translations> texts;
    std::map<std::string, std::vector<XmlAttribute>> attributeSets;
    std::map<std::string, std::vector<Scope>> lists;
};

} // namespace kestrin
