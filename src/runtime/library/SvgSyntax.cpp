/*
 * Turns the number lists and transforms of SVG attributes into values, and a matrix back into
 * text. A transform is read one function at a time, its arguments going through the number parser,
 * and a single unreadable piece makes the whole text count as unreadable.
 */
#include "runtime/library/SvgSyntax.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <charconv>

namespace kestrin {

namespace {

/// Skips blanks and commas, and tells whether anything is left.
bool skipSeparators(std::string_view& text) {
    // With only separators left the search gives npos, which must be cut to the size before the
    // prefix is removed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
    return !text.empty();
}

Matrix rotationAbout(double degrees, double x, double y) {
    return Matrix::translation(-x, -y).then(Matrix::rotation(toRadians(degrees))).then(Matrix::translation(x, y));
}

// A function counts only with a number of arguments that SVG allows for it; an unknown name gives
// nothing.
std::optional<Matrix> toMatrix(std::string_view function, const std::vector<double>& n) {
    const auto count = n.size();
    if (function == "matrix" && count == 6)
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (function == "translate" && (count == 1 || count == 2))
        return Matrix::translation(n[0], count == 2 ? n[1] : 0);
    // With one argument, front and back are the same number, so "scale(2)" scales both ways by 2.
    if (function == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(n.front(), n.back());
    if (function == "rotate" && count == 1)
        return Matrix::rotation(toRadians(n[0]));
    if (function == "rotate" && count == 3)
        return rotationAbout(n[0], n[1], n[2]);
    if (function == "skewX" && count == 1)
        return Matrix{.c = std::tan(toRadians(n[0]))};
    if (function == "skewY" && count == 1)
        return Matrix{.b = std::tan(toRadians(n[0]))};
    return std::nullopt;
}

} // namespace

std::optional<std::vector<double>> parseSvgNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (skipSeparators(text)) {
        // `from_chars` takes a minus sign but no plus. It stops where a number ends, so "10-5+3"
        // gives 10, -5 and 3.
        if (text.starts_with('+'))
            text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
        // `from_chars` also accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(numbers.back()))
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

std::optional<Matrix> parseSvgTransform(std::string_view text) {
    Matrix whole;
    while (skipSeparators(text)) {
        const auto open = text.find('(');
        const auto close = text.find(')', open);
        // If "(" is missing, the search for ")" starts at npos and fails too, so this one test
        // covers both.
        if (close == std::string_view::npos)
            return std::nullopt;
        const auto arguments = parseSvgNumbers(text.substr(open + 1, close - open - 1));
        const auto step = arguments ? toMatrix(trim(text.substr(0, open)), *arguments) : std::nullopt;
        if (!step)
            return std::nullopt;
        // The function written last applies to a point first: "translate(10) scale(2)" takes x = 3
        // to 6 and then to 16.
        whole = step->then(whole);
        text.remove_prefix(close + 1);
    }
    return whole;
}

std::string formatSvgTransform(const Matrix& matrix) {
    std::vector<std::string> numbers;
    for (const double number : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty})
        numbers.push_back(formatNumber(number));
    return "matrix(" + join(numbers, " ") + ')';
}

} // namespace kestrin
