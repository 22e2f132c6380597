#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/tween/Track.hpp"

namespace kestrin {

/// Turns a tween's properties into tracks that start from the target's present state.
/// Tracks refer to the target, and are applied only while it lives.
class TrackBuilder {
public:
    TrackBuilder(Object& target, double seconds) : target_(target), seconds_(seconds) {}

    Object& target() const { return target_; }
    /// Null when the target is of another kind.
    template <class Kind>
    Kind* targetAs() const {
        return dynamic_cast<Kind*>(&target_);
    }
    double seconds() const { return seconds_; }

    /// Hands each property to its plug-in, or else animates the field of that name.
    void addProperties(const Value::Map& properties);
    void addField(const std::string& field, const Value& end);
    /// Drives a numeric field by a formula, which is given the field's start value. Any other field is left alone.
    void addFormula(const std::string& field, std::function<double(double start, const Phase&)> formula);
    void addTrack(std::string property, std::function<void(const Phase&)> apply);

    std::vector<Track> takeTracks() { return std::move(tracks_); }

private:
    Object& target_;
    double seconds_;
    std::vector<Track> tracks_;
};

/// The value as a finite number; the fallback when it is null or no such number.
double numberOr(const Value& value, double fallback);

} // namespace kestrin
