/*
 * Builds containers and menus of equal items and checks where the items stand, which one is
 * selected and which are lit. buildBox() makes the tree, send(), click() and move() act on it, and
 * each() and selected() read the result. An item shows that it is lit by an alpha of 0.5, because
 * its ROLL_OVER and ROLL_OUT take no time.
 */
#include "runtime/core/Strings.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/core/TEXT.hpp"

namespace kestrin {
namespace {

class ContainerTest : public LayoutTest {
protected:
    /// A container "box" with items of 20 by 10, which are half transparent while they are lit.
    NUBO& buildBox(const std::string& type, const std::string& attributes, int count = 3) {
        std::string items;
        for (int index = 0; index < count; ++index)
            items += "<TABLET-item PARAM-_width='20' PARAM-_height='10' ROLL_OVER='{alpha:0.5, time:0}' "
                     "ROLL_OUT='{alpha:1, time:0}'/>";
        build("<NUBO-stage><" + type + "-box " + attributes + ">" + items + "</" + type + "-box></NUBO-stage>");
        return node("box");
    }

    /// One field of every item, separated by blanks.
    std::string each(std::string_view field) {
        // Frames have to run first, since tweens and placing may still be pending after a command.
        runFrames();
        std::vector<std::string> values;
        for (int index = 0; index < node("box").numNodes; ++index)
            values.push_back(node("box").slot(index)->getField(field)->toText());
        return join(values, " ");
    }

    double selected() const { return node("box").getField("currentID")->toNumber(); }
};

TEST_F(ContainerTest, PlacesChildren) {
    // Each row holds type, attributes, expected x and expected y. A spacing of 2.5 counts as 2,
    // giving steps of 20 + 2 = 22, and a given maximum width replaces that of the item, giving 40
    // + 5 = 45. The grid breaks after its third item, so the fourth stands at y 10 + 2 = 12;
    // without attributes it has one column.
    const std::string cases[][4] = {
        {"LAYOUT_HORIZONTAL", "PARAM-_spacing='2.5'", "0 22 44 66", "0 0 0 0"},
        {"LAYOUT_HORIZONTAL", "PARAM-_spacing='5' PARAM-_maxWidth='40'", "0 45 90 135", "0 0 0 0"},
        {"LAYOUT_VERTICAL", "PARAM-_spacing='-2'", "0 0 0 0", "0 8 16 24"},
        {"LAYOUT_LANDSCAPE", "PARAM-_maxHeight='99'", "0 20 40 60", "0 0 0 0"},
        {"MENU_VERTICAL", "PARAM-_maxHeight='30'", "0 0 0 0", "0 30 60 90"},
        {"MENU_GRID", "PARAM-_numHorizontal='3' PARAM-_spacingHorizontal='1' PARAM-_spacingVertical='2'", "0 21 42 0",
         "0 0 0 12"},
        {"MENU_GRID", "", "0 0 0 0", "0 10 20 30"},
    };
    for (const auto& [type, attributes, xs, ys] : cases) {
        buildBox(type, attributes, 4);
        EXPECT_EQ(each("x"), xs) << type << attributes;
        EXPECT_EQ(each("y"), ys) << type << attributes;
    }

    // A square stage does not count as landscape, so the same type now stacks its items. The
    // reversed index changes only the display order; slots and positions stay.
    resize(480, 480);
    NUBO& box = buildBox("LAYOUT_LANDSCAPE", "PARAM-_reverseIndex='true'");
    EXPECT_EQ(each("y"), "0 10 20");
    EXPECT_EQ(box.childAt(0), box.slot(2));
    EXPECT_EQ(box.childAt(2), box.slot(0));
}

TEST_F(ContainerTest, ReflowsWhenADescendantChanges) {
    build(R"(<LAYOUT_HORIZONTAL-stage>
        <NUBO-holder><TEXT-label PARAM-_content="a"/></NUBO-holder>
        <TABLET-tool PROPERTY-_debugOnly="true"/>
        <TABLET-next PROPERTY-_padding="12"/>
    </LAYOUT_HORIZONTAL-stage>)");
    node<TEXT>("label").updateContent("a much longer text");
    EXPECT_GT(node("label").width(), 80);
    // The debug-only tool takes no room, and the padding of 12 stands between label and next. The
    // test runs no frame after the update, and the change has to pass through the holder.
    EXPECT_EQ(node("next").x(), node("label").width() + 12);
}

TEST_F(ContainerTest, MenuSelectsByCommands) {
    listen("changed");
    buildBox("MENU_HORIZONTAL", "EVENT-_updateEvent='changed:NOW'");
    // Each row holds the action, the selection after it and whether an event is sent. "++" and
    // "--" stop at the ends without an event, while "+++" goes from 2 to 0 and "---" from 0 to 2.
    // A plain number is sent even if it is already selected, and it may lie beyond the three
    // items, as 5 does.
    const std::tuple<std::string, double, bool> steps[] = {
        {"--", -1, false}, {"++", 0, true}, {"---", 2, true},       {"++", 2, false}, {"+++", 0, true}, {"0", 0, true},
        {"5", 5, true},    {"--", 4, true}, {"TOP_MOST", 4, false}, {"id", 0, true},  {"-1", -1, true}, {"1", 1, true},
    };
    for (const auto& [action, expected, isSent] : steps) {
        heard.clear();
        send("box:" + action);
        EXPECT_EQ(selected(), expected) << action;
        EXPECT_EQ(heard.size(), isSent) << action;
    }
    EXPECT_EQ(each("alpha"), "1 0.5 1");
    // The selected item is last in display order, so its neighbours cannot cover it.
    EXPECT_EQ(node("box").childAt(2), node("box").slot(1));
}

TEST_F(ContainerTest, MenuKeepsItsSelectionLitUnderThePointer) {
    NUBO& menu = buildBox("MENU_HORIZONTAL", "PARAM-_initID='0'");
    move(centreOf(*menu.slot(0)));
    click(*menu.slot(1), {.shift = true});
    // After a click with shift the first item stays lit beside the clicked one. The plain click
    // below leaves only its own item lit, even once the pointer has moved away.
    EXPECT_EQ(each("alpha"), "0.5 0.5 1");
    click(*menu.slot(2));
    move({400, 400});
    EXPECT_EQ(each("alpha"), "1 1 0.5");
}

TEST_F(ContainerTest, OnlyTheGridMenuTakesCommonActions) {
    for (const auto& [type, x] : {std::pair{"MENU_GRID", 50}, {"MENU_VERTICAL", 0}}) {
        NUBO& menu = buildBox(type, "MOVE='{x:50, time:0}'");
        send("box:MOVE");
        runFrames();
        EXPECT_EQ(menu.x(), x);
    }
}

TEST_F(ContainerTest, GridItemWithARaisedIdIsRebuiltInItsSlotAndStillSelects) {
    NUBO& menu = buildBox("MENU_GRID", "PARAM-_jumpToID='10'");
    // Held here so that the replaced item can still be asked whether it was disposed.
    const auto old = share(menu.slot(2));
    old->refreshNubo();
    EXPECT_TRUE(old->isDisposed());
    EXPECT_EQ(each("id"), "10 11 12");
    click(*menu.slot(2));
    // The selection is the raised id, 10 + 2 = 12, and not the slot number 2.
    EXPECT_EQ(selected(), 12);
}

} // namespace
} // namespace kestrin
