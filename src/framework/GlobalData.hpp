#pragma once

#include "runtime/core/Value.hpp"

#include <map>

namespace kestrin {

/// What a component remembers across rebuilds of the tree. A field is null until somebody writes it.
struct GlobalDataEntry {
    Value id;
    Value data_text;
    Value data_id;
    Value maxchar;
    Value char_remaining;

    /// Null for a name that is no field.
    Value field(std::string_view name) const;
};

using GlobalData = std::map<std::string, GlobalDataEntry, std::less<>>;

} // namespace kestrin
