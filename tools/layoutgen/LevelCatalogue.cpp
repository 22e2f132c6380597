#include "layoutgen/LevelCatalogue.hpp"

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <stdexcept>

namespace kestrin {

namespace {

constexpr std::array levelsPerWorld = {5, 15, 15};

[[noreturn]] void refuse(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// Text components show HTML, while a description holds plain text.
Translations readTranslations(const XmlElement& element) {
    Translations translations;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        translations[i] = escapeMarkup(element.attribute(languages[i]));
        if (translations[i].empty())
            refuse("a <" + element.name() + "> has no text in " + languages[i]);
    }
    return translations;
}

/// "Hoser1" is the second hose team of the list.
std::optional<Point> findUnit(const std::string& name, const std::string& unitList) {
    std::map<std::string, int> counts;
    for (const std::string& entry : split(unitList, " ")) {
        const auto fields = split(entry, ":");
        if (fields.size() >= 3 && fields[0] + std::to_string(counts[fields[0]]++) == name)
            return Point{parseNumber(fields[1]), parseNumber(fields[2])};
    }
    return std::nullopt;
}

Point readPlace(const std::string& text, const std::string& unitList) {
    const auto words = split(text, " ");
    const auto place =
        words.size() == 2 ? Point{parseNumber(words[0]), parseNumber(words[1])} : findUnit(text, unitList);
    if (!place || !std::isfinite(place->x + place->y))
        refuse('"' + text + "\" is neither \"x y\" nor a unit of the list");
    return *place;
}

Scope readHint(const XmlElement& element, const std::string& unitList) {
    Scope hint;
    hint.texts["text"] = readTranslations(element);
    const auto set = [&](const char* name, double number) { hint.values[name] = formatNumber(roundHalfUp(number)); };

    if (element.hasAttribute("at")) {
        const Point at = readPlace(element.attribute("at"), unitList);
        set("x", at.x);
        set("y", at.y);
        if (element.hasAttribute("to")) {
            const Point way = readPlace(element.attribute("to"), unitList) - at;
            set("length", std::hypot(way.x, way.y));
            set("angle", toDegrees(std::atan2(way.y, way.x)));
        }
    } else if (element.hasAttribute("to")) {
        refuse("a <hint> with \"to\" needs \"at\"");
    }

    const std::string side = element.hasAttribute("side") ? element.attribute("side") : "bottom";
    if (side != "top" && side != "bottom")
        refuse("a hint's side is \"top\" or \"bottom\"");
    hint.values[side] = "true";
    return hint;
}

Scope blankLevel() {
    return {.texts = {{"name", {}}}, .attributeSets = {{"details", {}}}, .lists = {{"hint", {}}}};
}

Scope readLevel(const XmlElement& description) {
    Scope level = blankLevel();
    for (const auto& [name, value] : description.attributes()) {
        if (!name.starts_with('_') || name == "_worldID" || name == "_levelID" || name == "_levelStartEvent")
            refuse("a <level> cannot set " + name);
        level.attributeSets["details"].push_back({"PARAM-" + name, value});
    }
    auto& hints = level.lists["hint"];
    for (const auto& child : description.children()) {
        if (child->name() == "name")
            level.texts["name"] = readTranslations(*child);
        else if (child->name() == "hint")
            hints.push_back(readHint(*child, description.attribute("_unitList")));
        else
            refuse("a <level> cannot hold a <" + child->name() + '>');
    }
    if (level.texts["name"][0].empty())
        refuse("the level has no <name>");

    level.values["steps"] = std::to_string(hints.size());
    for (int step = 1; Scope & hint : hints)
        hint.values["step"] = std::to_string(step++);
    return level;
}

} // namespace

void LevelCatalogue::add(const std::string& name, const XmlElement& description) {
    const int world = toInt(parseNumber(pieceOf(name, "_", 0)));
    const int level = toInt(parseNumber(pieceOf(name, "_", 1)));
    const bool isSaved =
        world >= 0 && world < std::ssize(levelsPerWorld) && level >= 0 && level < levelsPerWorld[world];
    if (!isSaved || name != std::to_string(world) + '_' + std::to_string(level))
        refuse("the saved game has no such level");
    worlds_[world][level] = readLevel(description);
}

Scope LevelCatalogue::game() const {
    Scope game;
    auto& allLevels = game.lists["level"];
    for (int world = 0; world < std::ssize(levelsPerWorld); ++world) {
        auto described = worlds_.contains(world) ? worlds_.at(world) : std::map<int, Scope>();
        const int count = described.empty() ? 1 : described.rbegin()->first + 1;
        std::vector<Scope> levels;
        for (int number = 0; number < count; ++number) {
            Scope level = described.contains(number) ? described[number] : blankLevel();
            level.values.insert({{"world", std::to_string(world)},
                                 {"level", std::to_string(number)},
                                 {"number", std::to_string(number + 1)},
                                 {"index", std::to_string(allLevels.size())}});
            levels.push_back(level);
            allLevels.push_back(level);
        }
        game.lists["world"].push_back({.values = {{"world", std::to_string(world)}}, .lists = {{"level", levels}}});
    }
    return game;
}

} // namespace kestrin
