/*
 * Converts between text and doubles with from_chars and to_chars, which ignore the locale. Reading
 * takes off blanks, then the sign, then any prefix, before the digits are checked.
 */
#include "runtime/core/Number.hpp"

#include "runtime/core/Strings.hpp"

#include <charconv>

namespace kestrin {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

double parseDigits(std::string_view digits, std::string_view allowed, std::chars_format format) {
    // The sign is already gone, so "--5" fails here. The allowed characters also keep out "inf"
    // and "nan", which from_chars would accept.
    if (digits.empty() || digits.front() == '-' || digits.find_first_not_of(allowed) != std::string_view::npos)
        return notANumber;
    double value = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, format);
    if (end != last)
        return notANumber;
    // `value` is left unset in this case, so the exponent's sign decides: "1e-999" gives 0,
    // "1e999" infinity.
    if (error == std::errc::result_out_of_range)
        return contains(digits, "-") ? 0 : infinity;
    return value;
}

double parseUnsigned(std::string_view text) {
    if (text == "Infinity")
        return infinity;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseDigits(text.substr(2), "0123456789abcdefABCDEF", std::chars_format::hex);
    return parseDigits(text, "0123456789.eE+-", std::chars_format::general);
}

} // namespace

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    if (text.front() == '-')
        return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.substr(text.front() == '+' ? 1 : 0));
}

std::string formatNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too, and loses its sign.
    if (value == 0)
        return "0";
    const double size = std::abs(value);
    // Fixed notation outside these limits could run to hundreds of digits and overrun the buffer.
    const auto format = size >= 1e-6 && size < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr};
}

} // namespace kestrin
