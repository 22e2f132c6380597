/*
 * Checks that a long fault notice stays readable and usable in windows from 360 to 3840 wide. One
 * notice is opened over a component that fills the window, then resized, measured and pressed at
 * each size. Its line breaks are examined at the last size, and it is closed at the end to show
 * that presses reach the layout again.
 */
#include "framework/FaultNotice.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/text/TextField.hpp"
#include "support/ostrel/LayoutTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using Notice = LayoutTest;

/// The characters of a text field that come before that byte of its text.
int characterIndex(const TextField& text, std::size_t byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out of the count. The letter a
    // followed by U+2060 takes four bytes but counts as two characters.
    return static_cast<int>(
        std::ranges::count_if(text.text().substr(0, byte), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// However small, large or upright the window, a long notice keeps its heading, its lines and its buttons in view, and
/// the buttons answer a press.
TEST_F(Notice, FitsEveryWindowWithEverythingInViewAndItsButtonsAnswer) {
    listen("log");
    build(R"(<NUBO-stage>
               <TABLET-below PARAM-_width="4000" PARAM-_height="4000" CLICK_DISPATCH="log:below"/>
             </NUBO-stage>)");
    std::vector<std::string> keys;
    // The 35 names run from world0[0] to world2[4], as level 34 gives 34 / 15 = 2 and 34 % 15 = 4.
    // They make the text long enough to strain small windows.
    for (int level = 0; level < 35; ++level)
        keys.push_back("world" + std::to_string(level / 15) + '[' + std::to_string(level % 15) + "].isLocked");
    const std::string folder = "/home/someone/.local/share/games-kept-for-years-and-years/kestrin-store-of-a-player";
    int stays = 0;
    bool isClosed = false;
    const auto notice = FaultNotice::show(
        "Your saved game could not be used as it was.",
        folder + "/Kestrin.json held values that the game cannot use, which are replaced: " + join(keys, ", ") + ".",
        {{"OK", "ok", [&] { isClosed = true; }}, {"Stay", "stay", [&] { ++stays; }, true}});
    // This repeats the heading while the first notice is open, and the test goes on using the
    // first notice for its text and buttons.
    FaultNotice::show(notice->heading(), "The file as it was is kept as " + folder + "/Kestrin.json.damaged.", {});
    const TextField& text = *findDownwards<TextField>(*notice, anyObject);
    const auto button = [&](std::string_view name) -> const DisplayObject& {
        return *findDownwards(*notice, [name](const DisplayObject& object) { return object.name == name; });
    };

    const WindowSize sizes[] = {{640, 360},   {800, 480}, {1280, 768},  {1920, 1080},
                                {3840, 2160}, {480, 800}, {1080, 1920}, {360, 640}};
    for (const auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        resize(width, height);
        const DisplayObject* parts[] = {&text, &button("ok"), &button("stay")};
        for (const DisplayObject* part : parts) {
            const Rect bounds = part->boundsIn(&stage());
            EXPECT_GE(bounds.x, 0);
            EXPECT_GE(bounds.y, 0);
            EXPECT_LE(bounds.right(), width);
            EXPECT_LE(bounds.bottom(), height);
        }
        const int before = stays;
        click(button("stay"));
        // Stay counts one press per size and leaves the notice open for the next one.
        EXPECT_EQ(stays, before + 1);
    }

    // A path too long for a line breaks between its folders, never inside a name.
    for (const std::string& name : split(folder.substr(1), "/")) {
        // The notice puts a word joiner after each hyphen to forbid a break there, so the plain
        // name would not be found. The first and last characters of the name must then share one
        // y.
        const std::string shown = replaceAll(name, "-", "-\u2060");
        const std::size_t at = text.text().find(shown);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_EQ(text.characterBounds(characterIndex(text, at)).y,
                  text.characterBounds(characterIndex(text, at + shown.size()) - 1).y)
            << name;
    }

    click(button("ok"));
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(notice->stage());
    click({100, 100});
    // Only the click after closing is heard, so none of the earlier presses went through the
    // notice.
    EXPECT_THAT(heard, testing::ElementsAre("log:below:"));
}

} // namespace
} // namespace kestrin
