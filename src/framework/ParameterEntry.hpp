#pragma once

#include "runtime/core/Value.hpp"

#include <memory>
#include <optional>

namespace kestrin {

/// A layout attribute that a component understands, with its default.
struct ParameterEntry {
    /// As written in a layout: "PARAM-_width".
    std::string name;
    Value value;
    /// Only orders attributes in debug mode.
    std::optional<int> priority;
    /// The editor shows these apart.
    bool isExtraParam = false;
    /// The element gives the parameter per language, so debug mode adds no default.
    bool deletable = false;
};

/// The entries that a parent hands down are shared by all its children.
using ParameterList = std::vector<std::shared_ptr<ParameterEntry>>;

/// One attribute of a component's element, as debug mode has ordered it for the editor.
struct AttributeEntry {
    int priority = 0;
    std::string attrib_name;
    std::string attrib_value;
    bool isExtraParam = false;
};

} // namespace kestrin
