/*
 * Drives the whole game with scripted mouse and key input and checks the in-game editor by the
 * selected node, the XML tree in memory and the saved files. The fixture replaces the shipped
 * stage with a small one that loads a nested file, then starts the game in debug mode. Helpers
 * pick nodes, fill in panel fields and apply them, and mostly wait afterwards, because a new
 * selection replaces the panel only after a delay. Tests that script a shorter wait do so to act
 * while that change is under way.
 */
#include "ui/editor/EditorFixture.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/Permissions.hpp"
#include "ui/editor/panel/InspectorPanel.hpp"

#include <gmock/gmock.h>

namespace kestrin {

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string nameField = "LAYOUT_current_node.node_name.current_node_name";

class EditorTest : public EditorFixture {
protected:
    // Both files must be in place before start() launches the game on them. Many expected numbers
    // follow from this layout: the group's origin is at 100, 200 on the stage and its wildcard
    // parameters make its tablets 60 by 40. So a covers 110 to 170 across and 220 to 260 down, b
    // begins at 200, 200 and c at 300, 200.
    EditorTest() {
        replaceFile("content/stage.xml", R"(
            <NUBO-stage>
              <NUBO-group INIT="{x:100, y:200}" PARAM-*-_width="60" PARAM-*-_height="40">
                <TABLET-a INIT="{x:10, y:20}" SHOW="" HIDE="{alpha:0}" PARAM+FR-_color="0x0000FF"/>
                <TABLET-b INIT="{x:100}"/>
                <TABLET-c INIT="{x:200}"/>
              </NUBO-group>
              <NUBO_LOADER-nested INIT="{x:100, y:500}" PARAM-_urlPath="content/nested.xml"/>
              <PAGES-book PARAM-_initID="0"><NUBO-page-one/><NUBO-page-two/></PAGES-book>
              <DATA-table><NUBO-record/></DATA-table>
            </NUBO-stage>)");
        replaceFile("content/nested.xml", R"(<TABLET-inner PARAM-_width="80" PARAM-_height="80"/>)");
        start();
    }

    /// Waits for the reselection, and for the panel and the markers to come to rest.
    void settle() { game->wait(2.2); }

    // A click with Ctrl selects the node under the pointer. The name may also be a point such as
    // "900 900", where nothing but the outermost node is hit.
    void pick(const std::string& name) {
        play("click " + name + " ctrl");
        settle();
    }

    void click(const std::string& path) {
        play("click " + path);
        settle();
    }

    // Selects and erases the old text before typing. Empty text adds no type line, so the field is
    // just cleared. Enter is not pressed, which lets a test fill in several fields and commit them
    // with one apply().
    void typeInto(const std::string& path, const std::string& text) {
        play("click " + path + "\nkey A ctrl\nkey Backspace" + (text.empty() ? "" : "\ntype " + text));
    }

    void apply() {
        play("key Enter");
        settle();
    }

    /// Clicks a connector where nothing covers it.
    void clickLine(const std::string& name) {
        // The assertion ends only this helper, not the calling test, because it returns from the
        // function it stands in.
        const DisplayObject* line = game->findNode(name);
        ASSERT_TRUE(line) << name;
        const Rect box = line->boundsIn(nullptr);
        // Tries the points of the bounding box one unit apart, row by row, until the topmost
        // pointer target is the line itself. A slanted or partly covered line fills little of its
        // box, so the centre would not do.
        for (double y = box.y; y < box.bottom(); ++y) {
            for (double x = box.x; x < box.right(); ++x) {
                if (game->stage().pointerTargetAt({x, y}) == line) {
                    game->click(Point{x, y});
                    return settle();
                }
            }
        }
        FAIL() << name << " is covered";
    }

    void drag(const std::string& from, const std::string& to) {
        play("press " + from + "\nmove " + to + "\nrelease " + to);
        settle();
    }

    // Gives the path of a control in one attribute's row. Rows are named after the attribute, so
    // once a rename is applied the new name must be passed.
    static std::string part(const std::string& attribute, const std::string& name) {
        return "row_" + attribute + ".attribute_layout." + name;
    }

    std::string selected() { return game->fieldOf("editor", "selected").toText(); }
    // Looks the element up anew at each call, since edits can replace both the node and its
    // element. The name is the tag without its type, "a" for TABLET-a, and must belong to a built
    // node.
    XmlElement& element(const std::string& name) { return *dynamic_cast<NUBO&>(*game->findNode(name)).xml; }

    std::string childrenOf(const std::string& name) {
        std::vector<std::string> tags;
        for (const auto& child : element(name).children())
            tags.push_back(child->name());
        return join(tags, " ");
    }
};

// Follows one edit from the pointer to a restarted game. Moving to 150, 290 puts a at 50, 90
// within the group, the click fixes it there and releasing Shift ends the placing. Dropping cell 0
// on cell 2 then gives a the third place, ahead of the node that add_node appended.
TEST_F(EditorTest, TheGameStartedOnTheSavedFileShowsTheEdits) {
    play(R"(
        click a ctrl
        wait 2
        move 150 290 ctrl shift
        expect a y 90
        click 150 290 ctrl shift
        key Shift
        wait 2
        click row_PARAM-_corner.attribute_layout.target_attrib_value
        key A ctrl
        type 12
        key Enter
        wait 2
        click row_PARAM-_corner.attribute_layout.language_btn
        wait 2
        click parent_node
        wait 2
        click add_node
        wait 2
        press child_0.node_type
        move child_2.node_name
        release child_2.node_name
        wait 2
        click save_node
        wait 1
        expect editor selected "NUBO-group")");
    EXPECT_THAT(game->host().clipboard, testing::StartsWith("stage - "));
    const std::string saved = saves.read("stage.xml");
    EXPECT_THAT(saved, HasSubstr("PARAM+JP-_corner=\"12\""));
    EXPECT_THAT(saved, Not(HasSubstr("PARAM-_corner")));

    replaceFile("content/stage.xml", saved);
    // Without isDebugMode there is no editor, so these values come from the saved file alone. The
    // corner saved under PARAM+JP still applies when the language is DE.
    start({{"lang", "DE"}});
    play("expect a x 50\nexpect a y 90\nexpect a _corner 12\nexpect a _width 60\nexpect editor name null");
    EXPECT_EQ(childrenOf("group"), "TABLET-b TABLET-c TABLET-a NUBO-new");
}

// The markers use stage coordinates: 220 is 200 + 20 and 170 is 110 + 60. The rulers count from
// the group and from the node: at x 130 they read x 130 - 100 = 30 and w 130 - 110 = 20. With Ctrl
// and Shift the node follows the pointer to 300 - 100 = 200, but as no click fixes it, Shift
// returns it to 10.
TEST_F(EditorTest, MarkersAndRulersMeasureTheNodeAndAMoveWithoutAClickIsUndone) {
    pick("a");
    play(R"(
        expect origin_mc x 100
        expect drag_btn y 220
        expect size_mc x 170
        expect drag_btn_tablet_y.tf _content "y 20"
        expect size_mc_tablet_x.tf _content "w 60"
        move 130 300 shift
        expect pointer_mc_tablet_x.tf _content "x 30<br/>w 20"
        move 300 400 ctrl shift
        expect a x 200
        key Shift
        expect a x 10
        move 300 15
        wait 1
        expect pointer_mc_tablet_x y 60
        move 300 100
        wait 1
        expect pointer_mc_tablet_x y 10)");
}

// No wait follows the pick, so the markers are still on their way. The rulers must already use b's
// final place at 200, 200: 330 - 100 = 230 for x, 330 - 200 = 130 for w, and 250 - 200 = 50 for
// both y and h.
TEST_F(EditorTest, RightAfterAPickTheRulersCountFromWhereTheMarkersComeToRest) {
    play(R"(
        click b ctrl
        move 330 250 shift
        expect pointer_mc_tablet_x.tf _content "x 230<br/>w 130"
        expect pointer_mc_tablet_y.tf _content "y 50<br/>h 50")");
}

TEST_F(EditorTest, ADoubleClickDismissesExceptOnThePanel) {
    pick("a");
    play("click " + nameField + "\nclick " + nameField + "\nwait 1.1\nexpect editor_nodes alpha 1");
    // A control of the panel is no node to select, so a stays selected.
    pick("save_node");
    EXPECT_EQ(selected(), "TABLET-a") << "a pick that finds no node changes nothing";

    play("click 500 800\nclick 500 800\nwait 1.1\nexpect editor_nodes visible false\nexpect size_mc visible false");
    // Once dismissed, the editor no longer moves the node: a keeps its x of 10 despite Ctrl and
    // Shift. A new pick brings the panel back.
    play("click 300 300 ctrl shift\nexpect a x 10");
    pick("b");
    play("expect editor_nodes alpha 1\nclick 500 800\nwait 1.1\nexpect editor_nodes visible false");
}

TEST_F(EditorTest, NoEditOfOneAttributeHarmsAnother) {
    pick("a");
    click(part("INIT", "delete_btn"));
    EXPECT_EQ(element("a").attribute("INIT"), "{x:0, y:0}") << "a declared attribute comes back as its default";
    EXPECT_TRUE(element("a").hasAttribute("SHOW")) << "although it is empty";

    // Three fields are edited before one apply(). The invalid name makes the whole HIDE row fail,
    // its valid new value included, while the rename of SHOW in the same pass still goes through.
    typeInto(part("HIDE", "target_attrib_value"), "{alpha:1}");
    typeInto(part("HIDE", "target_attrib"), "not valid");
    typeInto(part("SHOW", "target_attrib"), "SHOW+DE-*");
    apply();
    EXPECT_EQ(element("a").attribute("HIDE"), "{alpha:0}");
    EXPECT_TRUE(element("a").hasAttribute("SHOW+DE-*"));
    EXPECT_FALSE(element("a").hasAttribute("SHOW"));

    click("add_attribute");
    // The new attribute comes first in the element under a name the editor chooses, so the name is
    // read back to find its row.
    const std::string placeholder = element("a").attributes().front().name;
    typeInto(part(placeholder, "target_attrib_value"), "0xFF0000");
    typeInto(part(placeholder, "target_attrib"), "PARAM-_color");
    apply();
    click(part("PARAM-_color", "language_btn"));
    EXPECT_EQ(element("a").attribute("PARAM+EN-_color"), "0xFF0000");
    EXPECT_EQ(element("a").attribute("PARAM+FR-_color"), "0x0000FF");
    EXPECT_FALSE(game->findNode(part("PARAM+FR-_color", "language_btn")));
}

/// A field shows a carriage return as a line break, and must not hand that back for a value that nobody touched.
TEST_F(EditorTest, ValuesThatNobodyEditedAreSavedAsTheyWereRead) {
    replaceFile("content/stage.xml", R"(<NUBO-stage>
        <TEXT-line INIT="{x:10, y:20}" PARAM-_content="x&#13;&#13;y" PARAM+FR-_content="Jou&#13;&#10;er"/>
        </NUBO-stage>)");
    start();
    // Its middle line is empty, and a text is hit by its letters: pick it through the outermost node.
    const auto pickLine = [this] {
        pick("900 900");
        click("child_0.node_name");
    };
    // Editing INIT commits the panel while the two content fields are untouched. If the committed
    // text came from the fields, the carriage returns would be lost.
    pickLine();
    typeInto(part("INIT", "target_attrib_value"), "{x:30, y:20}");
    apply();
    click("save_node");
    const std::string saved = saves.read("stage.xml");
    for (const char* attribute :
         {R"(INIT="{x:30, y:20}")", R"(PARAM-_content="x&#13;&#13;y")", R"(PARAM+FR-_content="Jou&#13;&#10;er")"})
        EXPECT_THAT(saved, HasSubstr(attribute));

    // Deleting an attribute is another way to commit the panel, so the values are checked again,
    // this time in memory.
    pickLine();
    click(part("INIT", "delete_btn"));
    EXPECT_EQ(element("line").attribute("PARAM-_content"), "x\r\ry");
    EXPECT_EQ(element("line").attribute("PARAM+FR-_content"), "Jou\r\ner");
}

// Refused input leaves the element as it was, whether it is a name with a space or markup that
// does not parse. Choosing a type also takes up the name still waiting in the field, which gives
// the type followed by -b-2. Valid markup takes the element's own place between a and c.
TEST_F(EditorTest, NameAndTypeChangeTheTagAndMarkupReplacesTheElement) {
    pick("b");
    typeInto(nameField, "no good");
    apply();
    EXPECT_EQ(selected(), "TABLET-b");

    typeInto(nameField, "b-2");
    click("current_node_library");
    const std::string firstType = ostrel::linkage_ids.front();
    play("move type_" + firstType);
    click("type_" + firstType);
    EXPECT_EQ(selected(), firstType + "-b-2");

    typeInto(nameField, "<NUBO-broken");
    apply();
    click("paste_node");
    EXPECT_EQ(selected(), firstType + "-b-2");
    typeInto(nameField, "<NUBO-whole><NUBO-part/></NUBO-whole>");
    apply();
    EXPECT_EQ(childrenOf("group"), "TABLET-a NUBO-whole TABLET-c");
    EXPECT_EQ(childrenOf("whole"), "NUBO-part");
}

// Pasting replaces the selected element, and the new name ends in its index among the siblings:
// new--1 at index 1, TABLET-a-2 at index 2.
TEST_F(EditorTest, ChildrenAreCopiedMovedAndDeleted) {
    pick("b");
    click("paste_node");
    EXPECT_EQ(selected(), "new--1");
    pick("a");
    click("copy_node");
    EXPECT_THAT(game->host().clipboard, HasSubstr("<TABLET-a "));
    pick("c");
    click("paste_node");
    click("parent_node");
    EXPECT_EQ(childrenOf("group"), "TABLET-a new--1 TABLET-a-2");

    // A drop away from the cells changes nothing, whereas a drop on cell 0 moves the child to
    // index 0 and shifts the others back.
    drag("child_2.node_type", "700 900");
    EXPECT_EQ(childrenOf("group"), "TABLET-a new--1 TABLET-a-2");
    drag("child_2.node_type", "child_0.node_name");
    EXPECT_EQ(childrenOf("group"), "TABLET-a-2 TABLET-a new--1");

    // Clicking a child's line deletes that child. Clicking the parent line deletes the selected
    // node itself and selects its parent.
    clickLine("child_line_1");
    click("child_1.node_name");
    clickLine("parent_line");
    EXPECT_EQ(childrenOf("group"), "TABLET-a-2");
    EXPECT_EQ(selected(), "NUBO-group");
}

// The first click puts b at 400 - 100 = 300 and selects its next sibling. The second puts c at
// 400, and as no sibling follows, a copy is added and selected. Its name ends in its index, 3.
TEST_F(EditorTest, ClicksWithAltPlaceTheSiblingsInTurnAndThenCopies) {
    pick("b");
    play("click 400 300 ctrl shift alt");
    EXPECT_EQ(selected(), "TABLET-c");
    play("wait 1.1\nclick 500 300 ctrl shift alt\nwait 1.2\nkey Shift\nwait 2\nexpect b x 300\nexpect c x 400");
    EXPECT_EQ(childrenOf("group"), "TABLET-a TABLET-b TABLET-c TABLET-c-3");
    EXPECT_EQ(selected(), "TABLET-c-3");
}

TEST_F(EditorTest, AtAnyPaceEachClickWithAltPlacesTheNodeOnThePanelAndNothingElse) {
    // The expected tree starts from a save without edits, so that whatever the editor fills in by
    // itself is on both sides of the comparison.
    pick("b");
    click("save_node");
    const auto expected = XmlElement::parse(saves.read("stage.xml"));
    ASSERT_TRUE(expected) << expected.reason();
    XmlElement& group = *(*expected)->child(0);
    // Their INIT has no y, so it is put in front.
    group.child(1)->setAttribute("INIT", "{y:100, x:300}");
    group.child(2)->setAttribute("INIT", "{y:100, x:400}");
    // Past the last sibling each click lays out a copy of the node it has placed, which the next click places.
    for (const char* tag : {"TABLET-c-3", "TABLET-c-4"}) {
        // The first copy is placed at 600 - 100 = 500 by the third click. The second is laid out
        // from it and never placed, so it has the same INIT.
        const auto copy = std::make_shared<XmlElement>(*group.child(2));
        copy->setName(tag);
        copy->setAttribute("INIT", "{y:100, x:500}");
        group.appendChild(copy);
    }

    for (const std::string pace : {"0.3", "1", "2.5"}) {
        SCOPED_TRACE("clicks " + pace + " s apart");
        start();
        // Otherwise a save that failed would be compared with the file left by the previous pace,
        // and could pass.
        std::filesystem::remove(saves.pathOf("stage.xml"));
        play("click b ctrl\nwait " + pace);
        for (const char* point : {"400 300", "500 300", "600 300"})
            play("click " + std::string(point) + " ctrl shift alt\nwait " + pace);
        play("key Shift\nwait 1");
        click("save_node");
        const auto saved = XmlElement::parse(saves.read("stage.xml"));
        EXPECT_EQ(saved ? (*saved)->toXml() : saved.reason(), (*expected)->toXml());
    }
}

TEST_F(EditorTest, ASelectionRightAfterACopyLeavesTheNewlySelectedNodeAlone) {
    // Gathers the stage's children other than the group at index 0, so that a change outside the
    // group shows up.
    const auto others = [this] {
        std::string text;
        for (std::size_t index = 1; index < element("stage").children().size(); ++index)
            text += element("stage").child(index)->toXml();
        return text;
    };
    const std::string before = others();
    pick("c");
    // Half a second is shorter than settle() allows, so the stage is selected while the copy is
    // still being taken up. Neither the placing nor the copy's INIT may land on the stage or its
    // other children.
    play("click 500 300 ctrl shift alt\nwait 0.5\nclick 900 900 ctrl\nwait 2");
    EXPECT_EQ(selected(), "NUBO-stage");
    EXPECT_EQ(others(), before);
    EXPECT_EQ(childrenOf("group"), "TABLET-a TABLET-b TABLET-c TABLET-c-3");
}

// Neither the parent line nor the loader's child line can delete the outermost element of a file.
// A save writes the file that holds the selected node: with the loader selected that is stage.xml,
// and nested.xml is written only once inner is selected.
TEST_F(EditorTest, ANestedFileKeepsItsEditsAndItsOutermostElement) {
    pick("inner");
    typeInto(part("PARAM-_width", "target_attrib_value"), "90");
    apply();
    clickLine("parent_line");
    EXPECT_EQ(selected(), "TABLET-inner");
    click("parent_node");
    clickLine("child_line_0");
    click("refresh_node");
    play("expect inner _width 90");

    click("save_node");
    EXPECT_THAT(saves.read("stage.xml"), HasSubstr("<NUBO_LOADER-nested"));
    EXPECT_EQ(saves.read("nested.xml"), "");
    click("child_0.node_name");
    click("save_node");
    EXPECT_THAT(saves.read("nested.xml"), HasSubstr("PARAM-_width=\"90\""));
}

TEST_F(EditorTest, UnbuiltChildrenHaveCellsAndAPageIsShownOnAClick) {
    pick("900 900");
    EXPECT_EQ(selected(), "NUBO-stage");
    EXPECT_FALSE(game->findNode("parent_node"));
    click("child_3.node_name");
    play("expect child_0.node_name.tf _content \"record\"");
    // The record has a cell but cannot be selected, so the table stays selected and parent_node
    // leads to the stage. There child_2 is the book, whose page at index 1 the next click shows.
    click("child_0.node_name");
    click("parent_node");
    click("child_2.node_name");
    click("child_1.node_name");
    EXPECT_EQ(selected(), "NUBO-page-two");
    play("expect book currentID 1");
}

TEST_F(EditorTest, TheNextPanelKeepsThePlaceAndTheOpenGroups) {
    pick("a");
    drag("current_node.node_type", "600 300");
    // Taken after the drag but before the groups are toggled, so that it is the place the next
    // panel has to keep.
    const Point place = editor().panel()->position();
    click("group_extra_parameters");
    click("group_parameters");
    click("group_events");
    pick("b");
    EXPECT_EQ(editor().panel()->position(), place);
    EXPECT_TRUE(game->findNode("row_EVENT-_completeEvent"));
    EXPECT_FALSE(game->findNode("row_PARAM-_color"));
    EXPECT_FALSE(game->findNode("row_PARAM-_urlPath"));

    click("attribute.bg");
    EXPECT_TRUE(game->findNode("row_PARAM-_urlPath"));
    EXPECT_LT(editor().panel()->y(), place.y) << "it makes room for the longer list";
}

TEST_F(EditorTest, AStalePanelDoesNothingAndOldPanelsAreFreed) {
    pick("a");
    // A weak pointer watches the old panel without prolonging its life. It expires only if nothing
    // else still owns the panel once b is selected.
    const std::weak_ptr<InspectorPanel> old = share(editor().panel());
    pick("b");
    EXPECT_TRUE(old.expired());

    // Rebuilds the nodes beneath the open panel, which then stands for nodes no longer in the
    // tree. The text is taken afterwards, so the comparison covers the clicks alone.
    ostrel::rootNubo->refreshNubo(false);
    const std::string before = element("stage").toXml();
    for (const char* control : {"add_node", "add_attribute", "paste_node", "save_node", "parent_node"})
        click(control);
    clickLine("parent_line");
    apply();
    EXPECT_EQ(element("stage").toXml(), before);
    EXPECT_EQ(saves.read("stage.xml"), "");
}

TEST_F(EditorTest, ADragEndsWhenAReselectionReplacesThePanel) {
    pick("a");
    click("parent_node");
    for (const std::string tab : {"child_0.node_type", "current_node.node_type"}) {
        // Enter starts a reselection and the press follows at once, so the panel is replaced
        // during the wait, with the button still down. The later release over cell 1 must not
        // count as a drop. The first tab would move a child, the second the panel.
        play("key Enter\npress " + tab + "\nmove child_1.node_name\nwait 1\nrelease child_1.node_name");
        EXPECT_FALSE(game->stage().isDragging());
        EXPECT_EQ(childrenOf("group"), "TABLET-a TABLET-b TABLET-c");
    }
}

TEST_F(EditorTest, TheDialogProposesToSaveOverTheOriginalOfTheBuiltFile) {
    // The links stand for the tree that the build made, whose note names it; a copy's note would name another.
    replaceFile(sourceTreeNote, KESTRIN_SOURCE_DIR "\n" + content.path() + '\n');
    pick("a");
    click("save_node");
    pick("inner");
    click("save_node");
    std::vector<std::string> proposed;
    for (const auto& [name, folder] : game->host().proposedSaves)
        proposed.push_back(folder + '/' + name);
    // The nested file is the test's own, and no build made it from the source tree.
    EXPECT_THAT(proposed,
                testing::ElementsAre(KESTRIN_SOURCE_DIR "/content/stage.xml", content.pathOf("content/nested.xml")));
}

TEST_F(EditorTest, AFailedSaveSaysSoAndACancelledOneDoesNot) {
    pick("a");
    // An empty folder stands for a dialog that was cancelled, which calls for no warning.
    game->host().savesFolder = "";
    click("save_node");
    EXPECT_FALSE(game->findNode("warning"));

    // Here the folder is really a file, so nothing can be written inside it. The save must fail
    // with a message and leave that file's text alone.
    game->host().savesFolder = saves.write("no folder", "old");
    click("save_node");
    EXPECT_THAT(game->fieldOf("warning.tf", "_content").toText(), HasSubstr("Not saved"));
    EXPECT_EQ(saves.read("no folder"), "old");
}

/// The folder lets the save replace the file; the file's own permissions still have their say.
TEST_F(EditorTest, ASaveKeepsTheModeOfTheFileAndLeavesOneThatItMayNotWrite) {
    namespace fs = std::filesystem;
    const std::string file = saves.write("stage.xml", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    pick("a");
    {
        // The guard lives only for this block, so the setup and the checks around it run outside
        // its effect.
        const KeepingToPermissions keeping;
        click("save_node");
    }
    EXPECT_THAT(saves.read("stage.xml"), HasSubstr("<TABLET-a"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(game->findNode("warning"));

    saves.write("stage.xml", "old");
    // The old text has to be written first, because this mode takes away the owner's right to
    // write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    pick("a");
    {
        const KeepingToPermissions keeping;
        click("save_node");
    }
    EXPECT_THAT(game->fieldOf("warning.tf", "_content").toText(),
                HasSubstr("Not saved. Cannot save " + file + ": its permissions do not let this user write it"));
    EXPECT_EQ(saves.read("stage.xml"), "old");
}

} // namespace

} // namespace kestrin
