/*
 * Takes a script's line apart from the left, or in lastNumber from the right, by shortening one
 * view of what is left. That view is kept trimmed and points into the caller's text, which must
 * outlive the object.
 */
#include "drive/Arguments.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <utility>

namespace kestrin {

namespace {

constexpr std::string_view blanks = " \t";

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trim(line)) {}

bool Arguments::startsWithNumber() const {
    // Reads from a copy, so that the word is still there for the caller to take.
    return !isEmpty() && std::isfinite(parseNumber(Arguments(*this).word()));
}

std::string Arguments::word() {
    const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
    rest_ = trim(rest_.substr(first.size()));
    return Arguments(first).rest();
}

double Arguments::number() {
    const std::string text = word();
    const double value = parseNumber(text);
    if (!std::isfinite(value))
        throw ScriptError('"' + text + "\" is not a number");
    return value;
}

double Arguments::lastNumber() {
    // With "100 5" left, start is 4: 5 is returned and "100" stays.
    const std::size_t blank = rest_.find_last_of(blanks);
    const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
    Arguments last(rest_.substr(start));
    rest_ = trim(rest_.substr(0, start));
    return last.number();
}

std::string Arguments::rest() {
    if (isEmpty())
        throw ScriptError("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

void Arguments::expectEnd() const {
    if (!isEmpty())
        throw ScriptError("unexpected \"" + std::string(rest_) + '"');
}

} // namespace kestrin
