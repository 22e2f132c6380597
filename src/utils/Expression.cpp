/*
 * Evaluates arithmetic text in a single pass, computing values while it parses and building no
 * tree. evaluateExpression normalises the text, then run starts at sum, and each level calls the
 * next tighter one down to operand, which re-enters sum for parentheses and arguments. The levels
 * share rest_, the input still unread. A failure empties it, so that the pending loops find no
 * more operators and unwind.
 */
#include "utils/Expression.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <numbers>

namespace kestrin {

namespace {

// The innermost operand takes a level as well, so 199 nested parentheses still work and 200 fail.
constexpr int maxDepth = 200;

struct Function {
    std::string_view name;
    double (*apply)(double);
};

// Names may hold lower-case letters only, because operand reads no other characters into a name.
// Angles are in radians.
constexpr Function functions[] = {
    {"sin", [](double x) { return std::sin(x); }},     {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},     {"asin", [](double x) { return std::asin(x); }},
    {"acos", [](double x) { return std::acos(x); }},   {"atan", [](double x) { return std::atan(x); }},
    {"ln", [](double x) { return std::log(x); }},      {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},     {"ceil", [](double x) { return std::ceil(x); }},
    {"floor", [](double x) { return std::floor(x); }}, {"round", roundHalfUp},
};

/// Recursive descent over lower-case text without blanks; one function for each level of precedence.
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : rest_(text) {}

    double run() {
        const double value = sum();
        // Leftover input is an error too: "2pi" stops after the 2, as there is no implied
        // multiplication, and "1e5" is not read as an exponent.
        return failed_ || !rest_.empty() ? notANumber : value;
    }

private:
    // The loop makes operators of equal rank group from the left: 8-3-2 is 3.
    double sum() {
        double value = product();
        while (true) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = negation();
        while (true) {
            if (accept('*'))
                value *= negation();
            else if (accept('/'))
                value /= negation();
            else
                return value;
        }
    }

    /// Every recursion passes through here.
    double negation() {
        if (depth_ == maxDepth)
            return fail();
        ++depth_;
        // The minus binds more loosely than the power, so -2^2 is -4.
        const double value = accept('-') ? -negation() : power();
        --depth_;
        return value;
    }

    double power() {
        const double base = operand();
        // Taking the exponent from negation allows 2^-1, and groups from the right: 2^3^2 is 2^9,
        // or 512.
        return accept('^') ? std::pow(base, negation()) : base;
    }

    double operand() {
        if (rest_.starts_with('('))
            return parenthesised();
        if (const std::string_view digits = take("0123456789."); !digits.empty()) {
            const double number = parseNumber(digits);
            return std::isnan(number) ? fail() : number;
        }
        return named(take("abcdefghijklmnopqrstuvwxyz"));
    }

    double named(std::string_view name) {
        if (name == "pi")
            return std::numbers::pi;
        if (name == "e")
            return std::numbers::e;
        if (name == "max" || name == "min")
            return extreme(name == "max");
        const auto* function = std::ranges::find(functions, name, &Function::name);
        // An empty name, as left by a stray symbol, matches no function and fails here as well.
        return function == std::end(functions) ? fail() : function->apply(parenthesised());
    }

    double extreme(bool greatest) {
        const double first = sumAfter('(');
        const double second = sumAfter(',');
        if (!accept(')'))
            return fail();
        // std::max and std::min would let the order of the arguments decide: max(1, sqrt(-1))
        // would give 1.
        if (std::isunordered(first, second))
            return notANumber;
        return greatest ? std::max(first, second) : std::min(first, second);
    }

    double parenthesised() {
        const double value = sumAfter('(');
        return accept(')') ? value : fail();
    }

    double sumAfter(char symbol) { return accept(symbol) ? sum() : fail(); }

    bool accept(char symbol) {
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view take(std::string_view characters) {
        const std::string_view word = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(word.size());
        return word;
    }

    /// A flag, because not-a-number alone could get lost: to the power of 0 it is 1.
    double fail() {
        failed_ = true;
        rest_ = {};
        return notANumber;
    }

    std::string_view rest_;
    int depth_ = 0;
    bool failed_ = false;
};

} // namespace

double evaluateExpression(std::string_view text) {
    // Blanks go before the check for "---", so "1 - - - 1" is refused as well, while 2--3 is 5.
    // The evaluator only views this string, which therefore has to outlive it.
    const std::string plain = toLower(replaceAll(text, " ", ""));
    return contains(plain, "---") ? notANumber : Evaluator(plain).run();
}

} // namespace kestrin
