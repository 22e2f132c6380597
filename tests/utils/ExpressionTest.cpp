/*
 * Checks the arithmetic evaluator with two tables: texts with their values, and texts that must
 * give NaN. NaN is the only sign of an error, so a rejected text must not come out as a number by
 * accident.
 */
#include "utils/Expression.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(ExpressionTest, FollowsOrdinaryArithmetic) {
    // Powers group from the right, so 2^3^2 is 2^9 = 512, and bind tighter than a leading minus,
    // so -2^2 is -4. Names ignore case, and round() takes halves upwards: -2.5 gives -2.
    const std::pair<const char*, double> cases[] = {{"1 + 2*3", 7},
                                                    {"(1+2)*3", 9},
                                                    {"8-3-2", 3},
                                                    {"8/4/2", 1},
                                                    {"2^3^2", 512},
                                                    {"-2^2", -4},
                                                    {"2^-1*4", 2},
                                                    {"2--3", 5},
                                                    {"2*-3", -6},
                                                    {".5+5.", 5.5},
                                                    {"COS(Pi)+ln(e)", 0},
                                                    {"sin(asin(0.5))", 0.5},
                                                    {"tan(atan(2))", 2},
                                                    {"acos(1)+sqrt(abs(-9))", 3},
                                                    {"ceil(1.2)*floor(-1.2)", -4},
                                                    {"round(-2.5)", -2},
                                                    {"max(1,min(2+3,9))", 5}};
    for (const auto& [text, value] : cases)
        EXPECT_NEAR(evaluateExpression(text), value, 1e-12) << text;
}

TEST(ExpressionTest, AnythingElseIsNotANumber) {
    // Passing NaN along is not enough for some of these: by the usual rules NaN to the power 0 is
    // 1, and a minimum of 1 and NaN may come out as 1. One minus may follow an operator, but not
    // two.
    for (const char* text : {"",      "()",   "(1",   "1)",   "sin",    "sin1",   "2pi",      "2(3)",
                             "pi(3)", "(2)3", "+1",   "1*+2", "1---2",  "1-",     "(1-)",     "1.2.3",
                             ".",     "1e3",  "0x10", "5%2",  "word^0", "max(1)", "sin(1,2)", "min(1,sqrt(-1))"})
        EXPECT_TRUE(std::isnan(evaluateExpression(text))) << text;
    // The brackets match, yet 100,000 levels must give NaN instead of exhausting the stack.
    EXPECT_TRUE(std::isnan(evaluateExpression(std::string(100'000, '(') + "1" + std::string(100'000, ')'))));
}

} // namespace
} // namespace kestrin
