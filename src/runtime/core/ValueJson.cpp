#include "runtime/core/Value.hpp"

#include <nlohmann/json.hpp>

namespace kestrin {

namespace {

using Json = nlohmann::ordered_json;

constexpr int maxDepth = 64;

Value decode(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const auto& item : json)
            list.push_back(decode(item));
        return list;
    }
    if (json.is_object()) {
        Value::Map map;
        for (const auto& [key, item] : json.items())
            map.emplace_back(key, decode(item));
        return map;
    }
    return {};
}

Json encodeNumber(double number) {
    constexpr double largestExactInteger = 9007199254740992.0;
    const bool isWhole = std::abs(number) <= largestExactInteger && number == std::floor(number);
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json encode(const Value& value) {
    if (value.isBool())
        return value.toBool();
    if (value.isNumber())
        return encodeNumber(value.toNumber());
    if (value.isText())
        return value.toText();
    Json json = value.isList() ? Json::array() : value.isMap() ? Json::object() : Json();
    for (const auto& item : value.list())
        json.push_back(encode(item));
    for (const auto& [key, item] : value.map())
        json[key] = encode(item);
    return json;
}

} // namespace

Result<Value> Value::fromJson(std::string_view text) {
    const auto boundDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth)
            throw std::length_error("the JSON is nested too deeply");
        return true;
    };
    try {
        return decode(Json::parse(text, boundDepth));
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    } catch (const std::length_error& error) {
        return Failure{error.what()};
    }
}

std::string Value::toJson(int indent) const {
    return encode(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace kestrin
