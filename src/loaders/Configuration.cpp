#include "loaders/Configuration.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin {

namespace {

enum class Kind { Text, Count, Flag, Texts, Sounds };

struct Key {
    const char* name;
    Kind kind;
    /// The value, in JSON, that the configuration which comes with the game gives; none where it leaves the key out.
    const char* shipped = nullptr;
    /// What the text of a needed key names, for a key that cannot be empty.
    const char* names = nullptr;
};

/// The keys that the game reads and can do without. A wrong kind of value would otherwise become part of a path or
/// an address, or quietly count as something else (the text "false" as true).
constexpr Key optionalKeys[] = {
    {"project_id", Kind::Text, R"("kestrin")"},
    {"lang", Kind::Text, R"("EN")"},
    {"lang_array", Kind::Texts, R"(["EN", "FR", "DE", "ES", "RU", "CN", "JP", "IN"])"},
    {"maxConnections", Kind::Count, "3"},
    {"auditSize", Kind::Flag, "true"},
    {"content_folder", Kind::Text, R"("content")"},
    {"fonts_foldername", Kind::Text, R"("shared/fonts/")"},
    {"google_analytics_acount", Kind::Text},
    {"google_analytics_debug_mode", Kind::Text},
    {"analytics_endpoint", Kind::Text, R"("")"},
    {"share_endpoint", Kind::Text, R"("")"},
    {"share_app_id", Kind::Text, R"("")"},
    {"share_link", Kind::Text, R"("")"},
    {"share_picture", Kind::Text, R"("")"},
    {"share_redirect_uri", Kind::Text, R"("")"},
};

/// In the order in which start-up comes to them.
std::vector<Key> neededKeys() {
    std::vector<Key> keys{{"css_filename", Kind::Text, nullptr, "the style sheets"},
                          {"assets_filename", Kind::Text, nullptr, "the asset libraries"},
                          {"init_filename", Kind::Text, nullptr, "the root layout"}};
    if (ostrel::relative_path.empty())
        keys.push_back({"relative_path", Kind::Text});
    if (ostrel::isDebugMode)
        keys.push_back({"debug_level", Kind::Text});
    keys.push_back({"sounds", Kind::Sounds});
    return keys;
}

bool isOfKind(const Value& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.isText();
    case Kind::Count:
        return value.isNumber() && value.toNumber() >= 1 && std::isfinite(value.toNumber()) &&
               value.toNumber() == std::floor(value.toNumber());
    case Kind::Flag:
        return value.isBool();
    case Kind::Texts:
        return value.isList() && std::ranges::all_of(value.list(), &Value::isText);
    case Kind::Sounds:
        return value.isList();
    }
    return false;
}

std::string nameOf(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "a text";
    case Kind::Count:
        return "a whole number from 1 up";
    case Kind::Flag:
        return "true or false";
    case Kind::Texts:
        return "a list of texts";
    case Kind::Sounds:
        return "a list of sounds";
    }
    return {};
}

/// Short enough for one line, however long the value.
std::string shown(const Value& value) {
    constexpr std::size_t longest = 60;
    const std::string json = value.toJson();
    return characterCount(json) > longest ? firstCharacters(json, longest) + "..." : json;
}

std::string wrongKind(std::string_view address, const Key& key, const Value& value) {
    return std::string(address) + ": the key \"" + key.name + "\" holds " + shown(value) + ", but must hold " +
           nameOf(key.kind);
}

void replaceWrongOptionalKeys(std::string_view address, Value& config) {
    for (const Key& key : optionalKeys) {
        Value* value = config.find(key.name);
        if (!value || isOfKind(*value, key.kind))
            continue;
        if (key.shipped) {
            const Value shipped = *Value::fromJson(key.shipped);
            report(wrongKind(address, key, *value) + "; the shipped value " + shipped.toJson() + " is used instead");
            *value = shipped;
        } else {
            report(wrongKind(address, key, *value) + "; it is left out");
            config.erase(key.name);
        }
    }
}

/// An entry without a name and an address would be fetched from wherever its value, or the empty text, leads.
void leaveOutWrongSounds(std::string_view address, Value& sounds) {
    Value::List kept;
    const Value::List& entries = sounds.list();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Value& entry = entries[index];
        if (entry.get("name").isText() && entry.get("url").isText()) {
            kept.push_back(entry);
            continue;
        }
        report(std::string(address) + ": entry " + std::to_string(index + 1) + " of the key \"sounds\" holds " +
               shown(entry) + ", but must hold an object with the texts \"name\" and \"url\"; it is left out");
    }
    sounds = std::move(kept);
}

} // namespace

Result<Value> readConfiguration(std::string_view address, std::string_view text) {
    Result<Value> config = Value::fromJson(text);
    if (!config)
        return Failure{std::string(address) + " is not JSON: " + config.reason()};
    if (!config->isMap())
        return Failure{std::string(address) + " holds " + shown(*config) + ", but must hold an object of keys"};
    for (const Key& key : neededKeys()) {
        const Value* value = config->find(key.name);
        if (!value)
            return Failure{std::string(address) + " lacks the key \"" + key.name + '"'};
        if (!isOfKind(*value, key.kind))
            return Failure{wrongKind(address, key, *value)};
        // Empty, the key would send start-up to the content folder itself, or to no file at all.
        if (key.names && trim(value->toText()).empty())
            return Failure{std::string(address) + ": the key \"" + key.name + "\" holds " + shown(*value) +
                           ", but must name " + key.names};
    }
    replaceWrongOptionalKeys(address, *config);
    leaveOutWrongSounds(address, (*config)["sounds"]);
    return config;
}

} // namespace kestrin
