/*
 * Sends command strings through small layouts built from XML and checks what they leave behind in
 * node positions, the host and the list heard. A string holds commands parted by spaces, written
 * as signal:action:options, and comes straight from a node or from an attribute that answers a
 * click or a build. After listen("log"), the signal log writes what it receives to heard as
 * signal:action:options, so the order in heard is the order of handling. Listening therefore has
 * to start before the first command is sent.
 */
#include "support/ostrel/LayoutTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Commands = LayoutTest;

TEST_F(Commands, AreHandledDepthFirstAndFindAncestors) {
    listen("log");
    build(R"(<NUBO-stage MOVE="{x:5}"><NUBO-a MOVE="{x:7}"/></NUBO-stage>)");
    ostrel::signals["relay"].connect([&] { send("log:inner"); });
    // The relay handler sends log:inner while the outer string is still being worked through, so
    // it is heard before the trailing log. From a, $$ means the parent: the stage plays its own
    // MOVE to 5, and a's MOVE to 7 stays unplayed. The last name asks for more levels than this
    // tree has and must do no harm.
    node("a").dispatchNuboEvent("log:B:c:d relay  nobody:X log $$:MOVE $$$$$$$$:MOVE");
    EXPECT_THAT(heard, ElementsAre("log:B:c:d", "log:inner:", "log::"));
    EXPECT_EQ(root().x(), 5);
    EXPECT_EQ(node("a").x(), 0);
}

TEST_F(Commands, CountEveryCharacterOfAnAncestorsNameAndShareOneRecord) {
    build(R"(<NUBO-stage PROPERTY-*-_signalList="all" PROPERTY-_signalList="all" OPEN="{x:2}" OPEN-*="{x:1}">
               <NUBO-a/><NUBO-b/>
             </NUBO-stage>)");
    // The length of the name picks the ancestor, whatever its characters: a$ has two, so it
    // reaches the parent just as $$ does.
    node("a").dispatchNuboEvent("a$:OPEN");
    EXPECT_EQ(root().x(), 2);
    EXPECT_EQ(node("a").x(), 0);

    root().setX(0);
    // The signal all reaches the stage and both children, and EXCLUDE-$$ takes out the sender's
    // parent. The stage thus stays at the 0 set above, while a and b play the OPEN-* that it gives
    // them.
    node("b").dispatchNuboEvent("all:OPEN:EXCLUDE-$$");
    EXPECT_EQ(root().x(), 0);
    EXPECT_EQ(node("a").x(), 1);
    EXPECT_EQ(node("b").x(), 1);

    std::vector<std::string> actions;
    // Handlers run in the order they were connected and get the same record, so the second one
    // reads "4" and not NEXT.
    ostrel::signals["shared"].connect([](DispatchMessage& message) { message.action = "4"; });
    ostrel::signals["shared"].connect([&](const DispatchMessage& message) { actions.push_back(*message.action); });
    send("shared:NEXT");
    EXPECT_THAT(actions, ElementsAre("4"));
}

TEST_F(Commands, ChangeDepthExcludeTheSenderAndKillTweens) {
    listen("log");
    build(R"(<NUBO-stage PROPERTY-*-_signalList="all" MOVE-*="{x:9}" SLOW-*="{y:9, time:1}|log:done">
               <NUBO-a/><NUBO-b/><NUBO-c/>
             </NUBO-stage>)");
    node("b").dispatchNuboEvent("all:MOVE:EXCLUDE-$ $:TOP_MOST");
    // TOP_MOST has left the order a, c, b. Neither x nor 17 is an index among three children, yet
    // together these commands must bring c to the front and keep it there.
    node("c").dispatchNuboEvent("$:INDEX:x $:INDEX:17");
    EXPECT_EQ(node("a").x(), 9);
    EXPECT_EQ(node("b").x(), 0);
    EXPECT_EQ(root().childAt(0)->name + root().childAt(1)->name + root().childAt(2)->name, "cab");

    send("all:SLOW $:KILL_ALL_TWEENS");
    // SLOW takes one second, so a tween that survived would have sent log:done by now.
    wait(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Commands, ThatSendEachOtherForEverEndTheirEventOnly) {
    listen("log");
    build(R"(<square-stage CLICK_DISPATCH="echo:GO log:after" MOUSE_DOWN_DISPATCH="log:down"/>)");
    // Every echo sends two more, which would never end by itself. The whole event is given up, so
    // log:after is not heard, but the second click must still work.
    ostrel::signals["echo"].connect([&] { send("echo:GO echo:GO"); });
    testing::internal::CaptureStderr();
    click(root());
    click(root());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("echo:GO"));
    EXPECT_THAT(heard, ElementsAre("log:down:", "log:down:"));
}

TEST_F(Commands, MayRebuildTheTreeUnderTheirSenderWithoutLeaking) {
    listen("log");
    build(R"(<NUBO-stage><NUBO-row STAGE="TL 0 0">
               <square-button MASK="square" PROPERTY-_signalList="button" FADE="{alpha:0.5, time:0.01}"
                              CLICK_DISPATCH="$:FADE:KEEP rebuild:NOW $:FADE:KEEP log:after"/>
             </NUBO-row></NUBO-stage>)");
    // The rebuild replaces the button in the middle of its own command list. The commands after it
    // still run for the old sender, which must be released afterwards.
    ostrel::signals["rebuild"].connect([] { ostrel::rootNubo->refreshNubo(false); });
    const auto liveAfter = [&](int rebuilds) {
        for (int i = 0; i < rebuilds; ++i)
            click(Point{50, 50});
        // This outlasts the 0.01 second fade, so that no running tween keeps an old button alive
        // when the objects are counted.
        wait(0.1);
        return Object::liveCount();
    };
    const std::size_t afterOne = liveAfter(1);
    EXPECT_EQ(liveAfter(1000), afterOne);
    EXPECT_EQ(heard.size(), 1001u);
}

TEST_F(Commands, ThatRebuildTheTreeWhileItIsBeingBuiltLeaveOneTree) {
    for (const std::string attribute : {
             "EVENT+EN-_completeEvent='language:FR'", "DISPATCH+EN='language:FR'",
             "EVENT+EN-_removedFromStageEvent='language:DE'",
             "INIT='{x:1}|language:FR'", // Without end.
         }) {
        ostrel::lang = "EN";
        build("<NUBO-stage><LANGUAGE-language/><NUBO-sender " + attribute + "/></NUBO-stage>");
        // A removal event does not fire while the first tree is built, so that case is still in EN
        // here. This change removes the tree, and the event then asks for DE in the middle of the
        // rebuild.
        if (ostrel::lang == "EN")
            send("language:FR");
        EXPECT_EQ(ostrel::rootNubo->numChildren(), 1) << attribute;
        EXPECT_EQ(&node("stage"), &root()) << attribute;
    }
}

TEST_F(Commands, FromTheMouseNeedAnEnabledComponentAndNoEditorKey) {
    listen("log");
    build(R"(<square-stage CLICK_DISPATCH="log:click" CLICK="{y:1}" CLIPBOARD="a | b"/>)");
    click(root(), {.shift = true});
    click(root(), {.ctrl = true});
    EXPECT_EQ(root().y(), 0);
    EXPECT_EQ(host().clipboard, "");

    // A disabled component still plays its tween and fills the clipboard, but no longer sends its
    // CLICK_DISPATCH.
    root().enabled = false;
    click(root());
    EXPECT_EQ(root().y(), 1);
    EXPECT_EQ(host().clipboard, "a | b");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Commands, OfTweensHookEachMouseEventOnceAndOnlyForThePlainTypes) {
    listen("log");
    build(R"(<NUBO-stage CLICK-a="{x:0}|log:parent">
               <square-a CLICK="{y:0}|log:own" ROLL_OVER="{x:0}|log:over"/>
               <square-b PROPERTY-x="200" CLICK.2="{x:200}|log:suffixed" INIT="{x:200}" RESIZE="{x:200}"/>
             </NUBO-stage>)");
    NUBO& a = node("a");
    move(centreOf(a));
    click(a);
    click(node("b"));
    // A type with a suffix, such as CLICK.2, and types that are no mouse events, such as INIT and
    // RESIZE, do not make b a button.
    EXPECT_FALSE(node("b").buttonMode);
    EXPECT_THAT(heard, ElementsAre("log:over:", "log:own:", "log:parent:"));

    move({700, 400});
    // SHOW is no mouse event, so removing it changes nothing. Removing ROLL_OVER clears
    // buttonMode, although the click hooks stay and still answer below.
    ostrel::removeMouseEventFromNubo(a, "SHOW");
    EXPECT_TRUE(a.buttonMode);
    ostrel::removeMouseEventFromNubo(a, "ROLL_OVER");
    EXPECT_FALSE(a.buttonMode);
    heard.clear();
    click(a);
    EXPECT_THAT(heard, ElementsAre("log:own:", "log:parent:"));
}

TEST_F(Commands, OpenWebLinksOnly) {
    ostrel::launchParams["shop"] = "https://shop.example/";
    build(R"(<NUBO-stage LINK="launchParams.shop frame">
               <square-a LINK="https://a.example/?q=1"/>
               <square-b LINK="file:///bin/sh" PROPERTY-x="200"/>
             </NUBO-stage>)");
    // Both links hear each click, the inner first, and one opens for it: a's, and then the stage's in place of b's.
    click(node("a"));
    click(node("b"));
    using Link = HeadlessHost::Link;
    EXPECT_THAT(host().openedLinks,
                ElementsAre(Link{"https://a.example/?q=1", "_blank"}, Link{"https://shop.example/", "frame"}));
}

TEST_F(Commands, CallPageFunctionsUntilOneFails) {
    // Values are split at the bars, and an empty attribute passes one empty text. The function
    // with six values is passed over without ending the row, whereas the Failure from failing
    // keeps last from being called.
    build(
        R"(<square-stage CLICK_JS--first="a|b" CLICK_JS--long="1|2|3|4|5|6" CLICK_JS--failing="" CLICK_JS--last=""/>)");
    using Call = HeadlessHost::PageCall;
    host().page = [](const Call& call) { return call.function == "failing" ? Failure{} : Result<Value>(); };
    click(root());
    EXPECT_THAT(host().pageCalls, ElementsAre(Call{"first", {"a", "b"}}, Call{"failing", {""}}));
}

} // namespace
} // namespace kestrin
