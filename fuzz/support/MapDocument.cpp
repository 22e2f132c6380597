/*
 * Reads CBOR into a JSON document through a filter that can stop the parse, and checks the shape
 * of a map's terrain. The parser reports each item to the filter, which tests depth and count
 * before it passes a list or record on to the library's document builder. A refusal ends the
 * parse, and the half-built document is dropped.
 */
#include "support/MapDocument.hpp"

#include <algorithm>

namespace kestrin {

namespace {

using nlohmann::json;

class ShallowReader final : public json::json_sax_t {
public:
    // With false, the builder records a parse error instead of throwing it.
    ShallowReader(json& document, std::size_t inputSize) : builder_(document, false), inputSize_(inputSize) {}

    bool start_object(std::size_t count) override {
        // The order matters: the builder must not see a count before it is checked. A 16th level
        // is still accepted, a 17th is not.
        return ++depth_ <= maxDepth && fits(count) && builder_.start_object(count);
    }
    bool start_array(std::size_t count) override {
        return ++depth_ <= maxDepth && fits(count) && builder_.start_array(count);
    }
    bool end_object() override {
        --depth_;
        return builder_.end_object();
    }
    bool end_array() override {
        --depth_;
        return builder_.end_array();
    }
    bool key(string_t& name) override { return builder_.key(name); }
    bool null() override { return builder_.null(); }
    bool boolean(bool value) override { return builder_.boolean(value); }
    bool number_integer(number_integer_t value) override { return builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return builder_.number_float(value, text);
    }
    bool string(string_t& text) override { return builder_.string(text); }
    bool binary(binary_t& bytes) override { return builder_.binary(bytes); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

private:
    /// As deep as the game's reader goes.
    static constexpr int maxDepth = 16;
    /// Every item takes a byte at least; a list or record without a count has the largest.
    bool fits(std::size_t count) const { return count == std::size_t(-1) || count <= inputSize_; }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    std::size_t inputSize_;
    int depth_ = 0;
};

} // namespace

std::optional<json> readMapDocument(std::string_view cbor) {
    json map;
    ShallowReader reader(map, cbor.size());
    // Parsing is strict by default, so bytes left over after the first item also make it fail.
    if (!json::sax_parse(cbor.begin(), cbor.end(), &reader, json::input_format_t::cbor))
        return std::nullopt;
    return map;
}

bool isGrid(const json& map) {
    // Looking up a missing key in a const document is undefined, so contains must come first.
    // Refusing an empty terrain makes terrain[0] valid below.
    if (!map.is_object() || !map.contains("terrain") || !map["terrain"].is_array() || map["terrain"].empty())
        return false;
    const json& terrain = map["terrain"];
    // Columns of 2 and 1 records fail, since each is compared with the first.
    return std::ranges::all_of(terrain, [&](const json& column) {
        return column.is_array() && !column.empty() && column.size() == terrain[0].size() &&
               std::ranges::all_of(column, &json::is_object);
    });
}

} // namespace kestrin
