/*
 * Builds accordions and drop-down lists from markup and drives them with clicks, pointer moves and
 * sent commands. Accordion layouts are read back as one text of names and y positions, so a single
 * comparison covers both which items are on the display and where they stand. Checks on a fade or
 * a scroll come after wait() or runFrames(), which let the change go on. A choice in the drop-down
 * is read from ostrel::globalData and from the text field beside it.
 */
#include "support/ostrel/LayoutTest.hpp"
#include "ui/core/TEXT_INPUT.hpp"
#include "ui/editor/EDITOR_ACCORDION.hpp"
#include "ui/editor/EDITOR_DROPDOWN.hpp"
#include "ui/editor/EditorClasses.hpp"

namespace kestrin {

namespace {

class WidgetsTest : public LayoutTest {
protected:
    WidgetsTest() { registerEditorClasses(); }

    // A fixed size of 100 by 20 keeps the expected positions easy to work out: stacked items
    // follow each other in steps of 20.
    static std::string item(const std::string& name, const std::string& attributes = "",
                            const std::string& inner = "") {
        return "<TABLET-" + name + R"( PARAM-_width="100" PARAM-_height="20" )" + attributes + ">" + inner +
               "</TABLET-" + name + ">";
    }

    // Depth comes from the order and the accordion_depth property, not from nesting: a1 and a2
    // belong to a, deep to a2, and b1 to b. Item b starts open through its state and has a spacing
    // of 4, so the first layout is a at 0, b at 20 + 4 = 24 and b1 at 44.
    void buildAccordion() {
        const std::string sub = R"(PROPERTY-accordion_depth="1" )";
        build(R"(<NUBO-stage><EDITOR_ACCORDION-list PROPERTY-_signalList="list">)" +
              item("a", R"(ROLL_OVER="{x:5}" ROLL_OUT="{x:0}")") + item("a1", sub) + item("a2", sub) +
              item("deep", R"(PROPERTY-accordion_depth="2")") +
              item("b", R"(PROPERTY-spacing="4" PROPERTY-state="1")") + item("b1", sub) +
              "</EDITOR_ACCORDION-list></NUBO-stage>");
    }

    /// "name@y" for each item on the display.
    std::string stack() const {
        std::string text;
        for (const auto& child : node("list").children())
            text += child->name + "@" + formatNumber(child->y()) + " ";
        return text;
    }

    // The ids run from 10 to 17 and the texts from text0 to text7, so index, id and text of a
    // choice can be told apart. Only item1 brings a container of its own; the header holds the
    // default one.
    EDITOR_DROPDOWN& buildDropDown(const std::string& attributes = "") {
        std::string items;
        for (int index = 0; index < 8; ++index) {
            const std::string number = std::to_string(index);
            items += item("item" + number, "PROPERTY-data_text='text" + number + "' PROPERTY-data_id='1" + number + "'",
                          index == 1 ? "<NUBO-container><NUBO-chosenPart/></NUBO-container>" : "");
        }
        build("<NUBO-stage><TEXT_INPUT-pick-field INIT='{x:300}' PROPERTY-nameID='pick'/>"
              "<EDITOR_DROPDOWN-pick-list PARAM-_maxScroll='4' " +
              attributes + ">" + item("header", "", "<NUBO-container><NUBO-firstPart/></NUBO-container>") + items +
              "</EDITOR_DROPDOWN-pick-list></NUBO-stage>");
        return node<EDITOR_DROPDOWN>("pick-list");
    }
};

TEST_F(WidgetsTest, AnAccordionFadesItemsInOneByOneAndClosesThemAtOnce) {
    buildAccordion();
    EXPECT_EQ(stack(), "a@0 b@24 b1@44 ");
    // A click with the control key held leaves the accordion as it was.
    click(node("a"), {.ctrl = true});
    EXPECT_EQ(stack(), "a@0 b@24 b1@44 ");

    click(node("a"));
    // After 0.2 seconds the first sub-item has begun to fade in while the second still waits its
    // turn.
    wait(0.2);
    EXPECT_GT(node("a1").alpha(), 0);
    EXPECT_EQ(node("a2").alpha(), 0);
    wait(1);
    move({400, 400});
    EXPECT_EQ(node("a").x(), 5) << "the current item stays lit";
    click(node("a2"));
    wait(1);
    EXPECT_EQ(stack(), "a@0 a1@20 a2@40 deep@60 b@84 b1@104 ");
    EXPECT_EQ(node("a").x(), 0);

    // Closing reaches all the way down, and a fade that was under way does not come back.
    for (int clicks = 0; clicks < 4; ++clicks)
        click(node("a"));
    wait(1);
    EXPECT_EQ(stack(), "a@0 a1@20 a2@40 b@64 b1@84 ");
    EXPECT_EQ(node("a2").alpha(), 1);
}

TEST_F(WidgetsTest, AnAccordionOpensAndClosesAsAWholeAndFollowsItsItemsSizes) {
    buildAccordion();
    // With b open and a closed, the first toggle opens everything, down to the second depth; the
    // next one closes b as well.
    send("list:TOGGLE_ALL_OPEN");
    EXPECT_EQ(stack(), "a@0 a1@20 a2@40 deep@60 b@84 b1@104 ");
    EXPECT_TRUE(node("deep").visible());
    send("list:TOGGLE_ALL_OPEN");
    EXPECT_EQ(stack(), "a@0 b@24 ");

    node("a").setField("_height", 50);
    // The new height reaches the layout through initNubo(): b moves to 50 + 4 = 54.
    node("a").initNubo();
    EXPECT_EQ(stack(), "a@0 b@54 ");
}

TEST_F(WidgetsTest, ADropDownScrollsWithThePointerAndAnnouncesTheChoice) {
    EDITOR_DROPDOWN& list = buildDropDown();
    click({50, 10}, {.shift = true});
    EXPECT_FALSE(list.isOpen());
    // An open list closes on a second click on its header as well as on a click far away from it.
    for (const Point elsewhere : {Point{50, 10}, Point{600, 300}}) {
        click({50, 10});
        EXPECT_TRUE(list.isOpen());
        click(elsewhere);
        EXPECT_FALSE(list.isOpen());
    }

    click({50, 10});
    // The eight items are 160 high and four of them show, which leaves 80 to scroll. The pointer
    // at 60 is halfway down the window from 20 to 100 and gives half of that, -40; 30 and 95
    // already reach the two ends.
    for (const auto& [pointer, scrolled] : {std::pair{30.0, 0}, {60, -40}, {95, -80}}) {
        move({50, pointer});
        runFrames();
        EXPECT_EQ(node("item0").parent()->y(), scrolled);
    }
    // Scrolled by -80, item7 covers 80 to 100, so this click chooses index 7 with id 17.
    click({50, 95});
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(ostrel::globalData["pick"].id, Value(7));
    EXPECT_EQ(ostrel::globalData["pick"].data_id, Value(17));
    EXPECT_EQ(node<TEXT_INPUT>("pick")._content, "text7");
    EXPECT_TRUE(findNode("firstPart"));

    // The indices end at 7, so 8 changes nothing.
    list.receive("8");
    EXPECT_EQ(ostrel::globalData["pick"].id, Value(7));
}

TEST_F(WidgetsTest, ADropDownShowsTheChosenContainerAndLetsGoOfTheStageWhenDisposed) {
    // The shared pointer keeps the list alive through dispose(), so its state and the stage can
    // still be examined.
    const auto list = share(&buildDropDown("PARAM-_defaultIndex='1'"));
    EXPECT_EQ(node<TEXT_INPUT>("pick")._content, "text1");
    EXPECT_TRUE(findNode("chosenPart"));
    EXPECT_FALSE(findNode("firstPart"));

    // The list is opened first so that it is disposed of while in use; the click and the
    // enterFrame check then show that nothing of it stays behind on the stage.
    list->receive("OPEN_DD");
    list->dispose();
    click({600, 300});
    EXPECT_TRUE(stage().enterFrame.empty());

    // A list with a header but no items does not open.
    build("<EDITOR_DROPDOWN-empty>" + item("header") + "</EDITOR_DROPDOWN-empty>");
    click({50, 10});
    EXPECT_FALSE(node<EDITOR_DROPDOWN>("empty").isOpen());
}

} // namespace

} // namespace kestrin
