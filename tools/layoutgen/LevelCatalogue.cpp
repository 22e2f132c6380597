/*
 * Reads parsed XML descriptions into nested Scopes, the tables from which patterns take their
 * names. add() takes the descriptions one at a time and in any order: it keeps worlds by their
 * position in the list and levels under their world and level numbers, and only game() joins the
 * two. A level's unknown attributes and child elements are refused with an exception, and nothing
 * of that level is stored.
 */
#include "layoutgen/LevelCatalogue.hpp"

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <stdexcept>

namespace kestrin {

namespace {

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
    // Each name is counted apart and from zero: in "A:10:20 B:30:40 A:50:60", "A1" is the place
    // 50, 60. Entries with fewer than three fields do not count.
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
    // One test covers both coordinates: a NaN or an infinity in either spoils the sum, and
    // opposite infinities add up to NaN.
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
            // From 10 20 to 40 60 the way is 30, 40, which gives a length of 50 and an angle of 53
            // degrees after rounding.
            const Point way = readPlace(element.attribute("to"), unitList) - at;
            set("length", std::hypot(way.x, way.y));
            set("angle", toDegrees(std::atan2(way.y, way.x)));
        }
    } else if (element.hasAttribute("to")) {
        refuse("a <hint> with \"to\" needs \"at\"");
    }
    // The water bomber's line is the one arrow that starts on open ground, so it is marked as such.
    if (element.hasAttribute("line")) {
        if (element.attribute("line") != "bomber" || !element.hasAttribute("to"))
            refuse("a hint's line is \"bomber\", and it needs \"to\"");
        hint.values["bomberLine"] = "true";
    }

    const std::string side = element.hasAttribute("side") ? element.attribute("side") : "bottom";
    if (side != "top" && side != "bottom")
        refuse("a hint's side is \"top\" or \"bottom\"");
    // Stored under the side's own name, because IF in a pattern only asks whether a value exists
    // and does not look at it.
    hint.values[side] = "true";
    hint.values["anchor"] = side == "top" ? "TL" : "BL";
    return hint;
}

// The empty entries are needed: a pattern that asks for a missing list or set makes the expansion
// fail, while an empty one just writes nothing.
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

    // Marked only now, when the list is complete and its last element known.
    for (Scope& hint : hints)
        hint.values[&hint == &hints.back() ? "isLast" : "hasNext"] = "true";
    return level;
}

Scope readWorld(const XmlElement& description) {
    Scope world;
    for (const auto& [name, value] : description.attributes())
        world.values[name] = value;
    if (!description.child(0))
        refuse("a world has no <name>");
    world.texts["worldName"] = readTranslations(*description.child(0));
    return world;
}

} // namespace

void LevelCatalogue::add(const std::string& name, const XmlElement& description) {
    if (name == "worlds") {
        for (const auto& world : description.children())
            worlds_.push_back(readWorld(*world));
        return;
    }
    const auto numberAt = [&](std::size_t piece) { return toInt(parseNumber(pieceOf(name, "_", piece))); };
    const int world = numberAt(0);
    const int level = numberAt(1);
    // Writing the numbers back must give the same name, so "01_0" is refused and no two names can
    // stand for one level.
    if (world < 0 || level < 0 || name != std::to_string(world) + '_' + std::to_string(level))
        refuse("a description is named after its world and level, as 1_0.xml is");
    levels_[{world, level}] = readLevel(description);
}

std::vector<Scope> LevelCatalogue::levelsOf(int world) const {
    std::vector<Scope> levels(1, blankLevel());
    for (const auto& [place, level] : levels_) {
        if (place.first == world) {
            // The map is ordered, so level numbers rise within a world and resize() only adds
            // blanks, except that level 0 first removes the initial one. Levels 0 and 2 give level
            // 0, a blank, level 2. A world without levels keeps its single blank.
            levels.resize(place.second, blankLevel());
            levels.push_back(level);
        }
    }
    return levels;
}

Scope LevelCatalogue::game() const {
    Scope game;
    auto& allLevels = game.lists["level"];
    for (int worldID = 0; Scope world : worlds_) {
        world.values["world"] = std::to_string(worldID);
        for (int levelID = 0; Scope level : levelsOf(worldID++)) {
            // This replaces the whole table, so it must come before the values set below. The
            // insert() after it keeps a text that the level already has.
            level.values = world.values;
            level.texts.insert(world.texts.begin(), world.texts.end());
            // The index runs on across the worlds, while in each world the level starts at zero
            // and the number at one. After a first world of five levels, the second level of the
            // next has index 6, level 1 and number 2.
            level.values["index"] = std::to_string(allLevels.size());
            level.values["level"] = std::to_string(levelID);
            level.values["number"] = std::to_string(++levelID);
            world.lists["level"].push_back(level);
            allLevels.push_back(level);
        }
        game.lists["world"].push_back(world);
    }
    return game;
}

} // namespace kestrin
