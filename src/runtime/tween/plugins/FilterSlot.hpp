#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <algorithm>

namespace kestrin::plugins {

/// An object's first filter of one kind, which is the one that tweens animate.
template <class Kind>
class FilterSlot {
public:
    explicit FilterSlot(DisplayObject& object) : object_(&object) {}

    std::optional<Kind> get() const {
        const auto found = std::ranges::find_if(object_->filters(), isOfKind);
        return found == object_->filters().end() ? std::nullopt : std::optional(std::get<Kind>(*found));
    }

    /// Replaces it, adds it behind the others or, given nothing, removes it.
    void set(const std::optional<Kind>& filter) const {
        Filters filters = object_->filters();
        const auto found = std::ranges::find_if(filters, isOfKind);
        if (found != filters.end() && filter)
            *found = *filter;
        else if (found != filters.end())
            filters.erase(found);
        else if (filter)
            filters.emplace_back(*filter);
        object_->setFilters(std::move(filters));
    }

private:
    static bool isOfKind(const Filter& filter) { return std::holds_alternative<Kind>(filter); }

    DisplayObject* object_;
};

} // namespace kestrin::plugins
