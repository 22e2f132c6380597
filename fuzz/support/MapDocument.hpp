#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace kestrin {

/// A map's CBOR as a document, read as the library's own reader does, but without the deep nesting over which that
/// reader's recursion would run out of stack, or the counts of items that its builder would throw at. Nothing for CBOR
/// that does not read so.
std::optional<nlohmann::json> readMapDocument(std::string_view cbor);

/// A record whose terrain is a list of columns of the same length, each a list of at least one record.
bool isGrid(const nlohmann::json& map);

} // namespace kestrin
