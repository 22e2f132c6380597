#include "runtime/core/Value.hpp"

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Map map) : data_(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::toBool() const {
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty();
    if (isList() || isMap())
        return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&data_))
        return *number;
    if (const auto* text = std::get_if<std::string>(&data_))
        return parseNumber(*text);
    if (const auto* flag = std::get_if<bool>(&data_))
        return *flag ? 1 : 0;
    return isNull() ? 0 : notANumber;
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&data_))
        return *text;
    if (const auto* number = std::get_if<double>(&data_))
        return formatNumber(*number);
    return isNull() ? "" : toJson();
}

const Value::List& Value::list() const {
    static const List none;
    return isList() ? std::get<List>(data_) : none;
}

const Value::Map& Value::map() const {
    static const Map none;
    return isMap() ? std::get<Map>(data_) : none;
}

Value::List& Value::editList() {
    return isList() ? std::get<List>(data_) : data_.emplace<List>();
}

const Value* Value::find(std::string_view key) const {
    const auto found = std::ranges::find(map(), key, &Map::value_type::first);
    return found == map().end() ? nullptr : &found->second;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

const Value& Value::get(std::string_view key) const {
    static const Value none;
    const Value* found = find(key);
    return found ? *found : none;
}

Value& Value::operator[](std::string_view key) {
    if (Value* found = find(key))
        return *found;
    Map& entries = isMap() ? std::get<Map>(data_) : data_.emplace<Map>();
    return entries.emplace_back(key, Value()).second;
}

void Value::erase(std::string_view key) {
    if (auto* entries = std::get_if<Map>(&data_))
        std::erase_if(*entries, [&](const auto& entry) { return entry.first == key; });
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

} // namespace kestrin
