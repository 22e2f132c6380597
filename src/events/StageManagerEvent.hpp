/*
 * Describes a change of the stage; one made without arguments is a resize with an empty map of
 * parameters.
 */
#pragma once

#include "runtime/core/Value.hpp"

namespace kestrin {

struct StageManagerEvent {
    static constexpr std::string_view ON_RESIZE = "onResize";

    std::string_view type = ON_RESIZE;
    Value params = Value::Map();
};

} // namespace kestrin
