#include "framework/ostrel.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Hub, FormatsTimesAndCounters) {
    EXPECT_EQ(ostrel::convertToHHMMSS(61.9), "01:01");
    EXPECT_EQ(ostrel::convertToHHMMSS(3600), "01:00:00");
    EXPECT_EQ(ostrel::convertToHHMMSS(360000), "100:00:00");
    EXPECT_EQ(ostrel::quadDigitFormat(42), "0042");
    EXPECT_EQ(ostrel::quadDigitFormat(12345), "12345");
}

TEST(Hub, FillsPlaceholders) {
    const GlobalData data{{"p", {.id = 3, .data_text = "Лесной"}}, {"loop", {.data_text = "x[loop:data_text]"}}};
    const std::pair<std::string, std::string> cases[] = {
        {"Page [p:id]", "Page 3"},
        {"x[p:none]y[q:id]z", "xyz"},
        {"Level [p:data_text:8] and [p:id]", "Level Ле..."},
        {"[p:data_text:x]", "..."},
        {"[p]", "Лесной"},
        {"[page-2:id] [p id] [p:id:5:1] [p:] []", "[page-2:id] [p id] [p:id:5:1] [p:] []"},
        {"[loop:data_text]", std::string(21, 'x') + "[loop:data_text]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ostrel::parseVariable(text, data), expected);
}

} // namespace
} // namespace kestrin
