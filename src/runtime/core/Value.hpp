#pragma once

#include "runtime/core/Result.hpp"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrin {

/// What JSON can hold: the type of fields set by name, of tween properties, the configuration and the store.
class Value {
public:
    using List = std::vector<Value>;
    /// Keeps its keys in the order in which they came.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> Flag>
    Value(Flag flag) : data_(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : data_(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List list);
    Value(Map map);

    // Out of line, so that the variant's machinery is compiled once.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isList() const { return std::holds_alternative<List>(data_); }
    bool isMap() const { return std::holds_alternative<Map>(data_); }

    /// False for null, 0, not-a-number and the empty text.
    bool toBool() const;
    /// Texts are read with parseNumber; null and false are 0, true is 1, lists and maps are not-a-number.
    double toNumber() const;
    /// Null is the empty text; lists and maps give their JSON.
    std::string toText() const;

    /// Empty when the value is something else.
    const List& list() const;
    const Map& map() const;
    /// Turns any other value into an empty list first.
    List& editList();

    /// Null pointer when this is no map or lacks the key.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// A null value when this is no map or lacks the key.
    const Value& get(std::string_view key) const;
    /// Adds the key if need be, and turns any other value into a map first.
    Value& operator[](std::string_view key);
    void erase(std::string_view key);

    bool operator==(const Value& other) const;

    /// Fails on malformed text and on absurdly deep nesting.
    static Result<Value> fromJson(std::string_view text);
    /// On one line unless `indent` is given. Not-a-number and infinity are written as null.
    std::string toJson(int indent = -1) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> data_;
};

} // namespace kestrin
