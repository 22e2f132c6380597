/*
 * Builds component trees from short XML layouts and checks names, order, attributes, loading,
 * alignment, masks, fault notices and asset libraries. Most tests pass layout text to build, look
 * components up again by name and compare their state; a few call the attribute parser or a loader
 * directly. After listen("log"), messages sent to log gather in heard, where "log:stage" arrives
 * as "log:stage:". Files written through content must exist before the build or load that reads
 * them. Global settings such as the language and the scales are set before building, because they
 * take part in how attributes are read.
 */
#include "framework/FaultNotice.hpp"
#include "loaders/LoaderXML.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/io/XmlElement.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "utils/Library.hpp"
#include "utils/StageManager.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class Builder : public LayoutTest {
protected:
    // A missing field becomes the text "(none)", so a test can tell it from a field that holds an
    // empty string.
    std::string field(std::string_view nameID, std::string_view name) {
        return node(nameID).getField(name).value_or("(none)").toText();
    }
};

TEST_F(Builder, BuildsFromTheBottomUpAndNamesEachComponent) {
    listen("log");
    build(R"(<NUBO-stage EVENT-_completeEvent="log:stage">
               <Unknown-page-one-more EVENT-_completeEvent="log:page"><bare EVENT-_completeEvent="log:bare"/></Unknown-page-one-more>
               <NUBO-secret PROPERTY-_debugOnly="true" EVENT-_completeEvent="log:secret"/>
               <DATA-rows><NUBO-row EVENT-_completeEvent="log:row"/></DATA-rows>
             </NUBO-stage>)");
    // Children complete before their parent, so bare precedes page and stage comes last. The
    // secret element still reports, although its slot is empty afterwards, while the row below
    // DATA-rows sends nothing.
    EXPECT_THAT(heard, ElementsAre("log:bare:", "log:page:", "log:secret:", "log:stage:"));
    // The lookup uses "page-one", but the name is just the part after the library prefix. The
    // fourth part, "more", belongs to neither.
    EXPECT_EQ(node("page-one").name, "page");
    EXPECT_THAT(node("bare").pathID, ElementsAre(0, 0, 0));
    EXPECT_EQ(node("bare").xml_filename, "content/stage.xml");
    // numNodes counts the elements of the layout, not the filled slots: the secret element keeps
    // index 1, so DATA-rows stays at index 2.
    EXPECT_EQ(root().numNodes, 3);
    EXPECT_EQ(root().slot(1), nullptr);
    EXPECT_EQ(root().slot(2)->numNodes, 1);
}

TEST_F(Builder, SplitsNamesAndSubscribesBeforeEachComponentStarts) {
    listen("log");
    build(R"(<NUBO-stage EVENT-_resizeEvent="log:stage">
               <NUBO-page-splash-x PROPERTY-_signalList="  page  two " EVENT-_completeEvent="page:SHOW" SHOW="{x:3}"/>
               <NUBO-trail- EVENT-_resizeEvent="log:trail"/>
               <NUBO-outer PROPERTY-_signalList="up" GO="{x:8}" EVENT-_resizeEvent="log:outer">
                 <NUBO-inner EVENT-_completeEvent="up:GO" EVENT-_resizeEvent="log:inner"/>
               </NUBO-outer>
             </NUBO-stage>)");
    const NUBO& page = node("page-splash");
    // "NUBO-page-splash-x" splits at its hyphens into library NUBO and name page; fullname keeps
    // the whole tag. A trailing hyphen, as in "NUBO-trail-", gives an empty third part, which
    // leaves the hyphen in the lookup key.
    EXPECT_EQ(page.name + " " + page.libraryID + " " + page.fullname, "page NUBO NUBO-page-splash-x");
    EXPECT_EQ(node("trail-").name, "trail");
    // Leading, trailing and doubled spaces yield no empty entries, and so no signal is registered
    // under the empty string.
    EXPECT_THAT(page.signalArray, ElementsAre("page", "two"));
    EXPECT_FALSE(ostrel::signals.contains(""));
    wait(1);
    // The page sends SHOW to its own signal on completion. It reaches x = 3 only if it was
    // subscribed before that event went out.
    EXPECT_EQ(page.x(), 3);
    // The outer component subscribes only after its children have started.
    EXPECT_EQ(node("outer").x(), 0);
    // The outermost element re-sends the resize once the tree stands.
    EXPECT_THAT(heard, ElementsAre("log:trail:", "log:inner:", "log:outer:", "log:stage:"));
}

TEST_F(Builder, APresetServesTheElementsThatAreReadAfterIt) {
    build(R"(<NUBO-stage>
               <NUBO-a MOVE="FROM_CHILD"><NUBO-kid TWEEN-FROM_CHILD="{x:4}"/></NUBO-a>
               <NUBO-b MOVE="FROM_LATER"/><NUBO-c TWEEN-FROM_LATER="{x:5}"/>
             </NUBO-stage>)");
    // The kid is read before the attributes of the element around it, so FROM_CHILD is known in
    // time and x becomes 4. FROM_LATER is defined by a later sibling, so MOVE finds no preset and
    // x stays 0.
    node("a").receive("MOVE");
    node("b").receive("MOVE");
    wait(1);
    EXPECT_EQ(node("a").x(), 4);
    EXPECT_EQ(node("b").x(), 0);
}

TEST_F(Builder, ConvertsAValueByTheTypeOfTheMemberItSets) {
    // The type of the declared member picks the conversion. The defaults 7 and "t" match no
    // expected result, so an attribute that was not applied would show up. The attribute "more" is
    // left undeclared on purpose and ends up as a text field.
    struct Typed : NUBO {
        double number = 7;
        bool flag = false;
        std::string text = "t";
        Typed() {
            declareParam("number", number);
            declareParam("flag", flag);
            declareParam("text", text);
        }
    };
    // value, then the number, flag, text and undeclared member that it gives
    const std::tuple<std::string, std::string, bool, std::string> cases[] = {
        {"false", "0", false, "false"}, {"", "0", false, ""},        {"0x10", "16", true, "0x10"},
        {"NaN", "NaN", true, "NaN"},    {"5px", "NaN", true, "5px"}, {" -1.5e1 ", "-15", true, " -1.5e1 "},
        {"0", "0", true, "0"},          {"no", "NaN", true, "no"},
    };
    // Only "false" and the empty string clear the flag. "0" therefore gives the number 0 but a
    // true flag, and "5px" gives NaN and true. Text keeps its outer spaces, while the number
    // conversion ignores them: " -1.5e1 " becomes -15.
    for (const auto& [value, number, flag, text] : cases) {
        const auto component = std::make_shared<Typed>();
        component->name = "typed";
        const XmlElement element(
            "Typed-typed",
            {{"PARAM-number", value}, {"PARAM-flag", value}, {"PARAM-text", value}, {"PARAM-more", value}});
        ostrel::parseXMLAttributes(*component, element, std::nullopt, ostrel::Pass::Self);
        // Numbers are compared as text because NaN is not equal to itself, so a direct comparison
        // would fail for "NaN", "5px" and "no".
        EXPECT_EQ(formatNumber(component->number), number) << value;
        EXPECT_EQ(component->flag, flag) << value;
        EXPECT_EQ(component->text, text) << value;
        EXPECT_EQ(component->getField("more").value_or("(none)").toText(), text) << value;
    }
}

TEST_F(Builder, AttributesFindTheirNodesByPath) {
    build(R"(<NUBO-stage>
               <NUBO-scrollbar ROLL_OVER-nav="{x:5}"><NUBO-nav-up/><NUBO-nav-down/></NUBO-scrollbar>
               <NUBO-button PROPERTY-y="300" CLICK-button.bg-icon="{x:6}"><square-bg/><NUBO-icon/></NUBO-button>
               <square-title MASK---false="square 0,0,10,10"/><square-kept MASK="square 3,4 ignored"/>
             </NUBO-stage>)");
    // The target "nav" matches both nav-up and nav-down, so each receives its own tween and the
    // scrollbar that carries the attribute receives none.
    EXPECT_EQ(node("nav-up").tweenArray.size(), 1u);
    EXPECT_EQ(node("nav-down").tweenArray.size(), 1u);
    EXPECT_THAT(node("scrollbar").tweenArray, IsEmpty());

    NUBO& button = node("button");
    // A part without a match is passed over and the search stays where it was. "button.icom" thus
    // ends at the button, and "button.missing.icon" still reaches the icon. An empty path gives
    // the starting component.
    for (const auto& [path, expected] : {std::pair<std::string, Clip*>{"button.icon", &node("icon")},
                                         {"button.icom", &button},
                                         {"button.missing.icon", &node("icon")},
                                         {"", &button}})
        EXPECT_EQ(ostrel::getChildByPath(button, path), expected) << path;
    // In CLICK-button.bg-icon the middle part names what is clicked and the last part what moves,
    // so a click on bg shifts the icon and leaves bg in place.
    click(node("bg"));
    wait(1);
    EXPECT_EQ(node("icon").x(), 6);
    EXPECT_EQ(node("bg").x(), 0);

    // Any fourth part, "false" too, turns the mask round.
    EXPECT_EQ(root().childAt(root().childIndex(&node("title")) + 1)->mask(), &node("title"));
    // With no further parts in the attribute name the clip masks the component. The "3,4" sets the
    // clip's position, and the word after it has no effect.
    const DisplayObject* keptMask = node("kept").mask();
    ASSERT_TRUE(keptMask);
    EXPECT_EQ(keptMask->position(), (Point{3, 4}));
}

TEST_F(Builder, ATranslationWinsWhereverItStands) {
    for (const auto& [language, expected] :
         {std::pair<std::string, std::string>{"en", "second"}, {"FR", "first"}, {"", "first"}}) {
        ostrel::lang = language;
        build(R"(<NUBO-stage PARAM-_content="first" PARAM+EN-_content="second" PARAM+en-_content="lower"/>)");
        // Language "en" selects the tag written +EN. The lower-case +en is not taken, although it
        // comes last, and a language without a translation falls back to the plain attribute.
        EXPECT_EQ(field("stage", "_content"), expected) << language;
    }
}

TEST_F(Builder, LoadsReportOnceAndLaterAndAMissingFileGivesAnEmptyElement) {
    content.write("content/text.txt", "hello");
    std::vector<std::string> reports;
    // While this is true, a report gets " at once" appended, so a callback that ran inside a
    // constructor would break the comparison below.
    bool isConstructing = true;
    const auto note = [&](bool success, const std::string& text) {
        reports.push_back((success ? "yes " : "no ") + text + (isConstructing ? " at once" : ""));
    };
    const LoaderXML found("content/text.txt", note);
    const LoaderXML missing("content/none.txt", note);
    const LoaderXML unheard("content/text.txt");
    isConstructing = false;
    finishLoads();
    // A failed load reports false with empty text, and a loader without a callback is accepted and
    // reports nothing.
    EXPECT_THAT(reports, ElementsAre("yes hello", "no "));

    content.write("content/card.xml", R"(<NUBO-card/>)");
    // Capturing has to start before the build that writes the message; GetCapturedStderr returns
    // the text and also ends the capture.
    CaptureStderr();
    build(R"(<NUBO-stage>
               <NUBO_LOADER-quiet PARAM-_urlPath=""/><NUBO_LOADER-lost PARAM-_urlPath="content/lost.xml"/>
               <NUBO-full PROPERTY-templateURL="content/card.xml"><NUBO-own/></NUBO-full>
               <NUBO-empty PROPERTY-templateURL="content/gone.xml"/>
             </NUBO-stage>)");
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("content/gone.xml: No such file or directory"));
    // An empty path loads nothing and leaves the slot empty, whereas a path to a missing file
    // fills it with a placeholder named NUBO-new, built from an element without attributes or
    // children.
    EXPECT_EQ(node("quiet").slot(0), nullptr);
    const auto& lost = node<NUBO_LOADER>("lost");
    EXPECT_EQ(lost.numNodes, 1);
    EXPECT_EQ(lost.xml_filename, "content/lost.xml");
    EXPECT_EQ(lost.slot(0)->fullname, "NUBO-new");
    EXPECT_TRUE(lost.xml_loaded->attributes().empty() && lost.xml_loaded->children().empty());
    // An element that already has children keeps them and its template is not brought in, so own
    // exists and card does not.
    EXPECT_TRUE(findNode("own"));
    EXPECT_FALSE(findNode("card"));
    EXPECT_TRUE(findNode("empty"));
    EXPECT_EQ(NUBO_LOADER()._urlPath, "content/");
}

TEST_F(Builder, ALoaderHandsItsParamBackOnSuccessOnly) {
    content.write("content/text.txt", "hello");
    std::vector<std::string> reports;
    const auto note = [&](bool success, const std::string& text, const int* param) {
        reports.push_back((success ? "yes " : "no ") + text + (param ? " " + std::to_string(*param) : "none"));
    };
    const LoaderXML found("content/text.txt", note, 7);
    const LoaderXML missing("content/none.txt", note, 8);
    const LoaderXML unheard("content/text.txt", {}, 9);
    finishLoads();
    // The callback gets a pointer to the parameter on success and a null pointer on failure, which
    // note writes as "none". The loader with an empty callback adds no report, even though it was
    // given a parameter.
    EXPECT_THAT(reports, ElementsAre("yes hello 7", "no none"));
}

TEST_F(Builder, ValuesWrittenAcrossLinesMeanWhatTheyMeanOnOneLine) {
    listen("log");
    // These are ordinary string literals, not raw ones, so \n and \t put real line breaks and a
    // tab inside the attribute values.
    build("<NUBO-stage EVENT-_completeEvent='log:A\n  log:B'>"
          "  <NUBO-moved INIT='{x:5,\n\ty:6}'/>"
          "  <NUBO-listener PROPERTY-_signalList='\nx' GO='{alpha:0.5}'/>"
          "</NUBO-stage>");
    EXPECT_THAT(heard, ElementsAre("log:A:", "log:B:"));
    EXPECT_EQ(node("moved").position(), (Point{5, 6}));
    // The signal is addressed as plain "x", so this works only if the line break before it in the
    // list was not taken as part of the name.
    send("x:GO");
    wait(1);
    EXPECT_EQ(node("listener").alpha(), 0.5);
}

TEST_F(Builder, AttributesReachTheirTargetsInTheCurrentLanguage) {
    ostrel::lang = "fr";
    build(R"(<NUBO-stage PARAM-*-all="parent" PARAM-a-named="parent" PARAM-stage.b.missing.deep-path="found">
               <NUBO-a PARAM-all="own" PARAM-word="plain" PARAM+FR-word="mot" PARAM+DE-word="Wort"/>
               <NUBO-b PROPERTY-x="0x10" PROPERTY-visible="false" PROPERTY-enabled="0"><NUBO-deep/></NUBO-b>
               <NUBO-c INDEX="0"/>
             </NUBO-stage>)");
    // The star hands the value to the children, but a child's own attribute wins: a keeps "own"
    // while b gets "parent". A target given by name reaches that child alone.
    EXPECT_EQ(field("a", "all"), "own");
    EXPECT_EQ(field("b", "all"), "parent");
    EXPECT_EQ(field("a", "named"), "parent");
    EXPECT_EQ(field("b", "named"), "(none)");
    // The path goes through "missing", which matches nothing and is skipped, so the value still
    // arrives at deep.
    EXPECT_EQ(field("deep", "path"), "found");
    EXPECT_EQ(field("a", "word"), "mot");
    EXPECT_EQ(node("b").x(), 16);
    EXPECT_FALSE(node("b").visible());
    // "0" counts as true for a boolean; just above, the word "false" did switch visibility off.
    EXPECT_TRUE(node("b").enabled);
    EXPECT_EQ(root().childIndex(&node("c")), 0);
}

TEST_F(Builder, AlignsToTheStageTheParentOrAPath) {
    ostrel::dpiScale = 1.2;
    ostrel::mainScale = 1.5;
    resize(960, 576);
    // The square measures 100 by 100. For BL with DPI_SCALE, x = 20 * 1.2 = 24 and y = 576 - 120 -
    // 24 = 432. MAX_SCALE takes the larger ratio, 960 / 100 = 9.6, and centring gives y = (576 -
    // 960) / 2 = -192. The wide sibling is 400 across, so BR gives x = 400 - 100 + 10 = 310.
    // Lower-case "tr", an offset that is no number and a parent path that leads too far leave the
    // item at 0,0 with scale 1.
    const std::tuple<std::string, Point, double> cases[] = {
        {"BL:DPI_SCALE 20 -20 stageWidth stageHeight", {24, 432}, 1.2},
        {"MC:MAX_SCALE 0 0 stageWidth stageHeight", {0, -192}, 9.6},
        {"TL:MAIN_SCALE 10 10", {15, 15}, 1.5},
        {"BR:parent.wide 10 10", {310, 10}, 1},
        {"MC", {0, 0}, 1},
        {"TR 0 0 300 300 UPDATE", {200, 0}, 1},
        {"tr 5 5", {0, 0}, 1},
        {"TL five 5", {0, 0}, 1},
        {"BR:parent.parent.parent 5 5", {0, 0}, 1},
    };
    for (const auto& [alignment, position, scale] : cases) {
        build(R"(<NUBO-stage><square-wide PROPERTY-scaleX="4"/><NUBO-holder><square-item PROPERTY-_alignment=")" +
              alignment + R"("/></NUBO-holder></NUBO-stage>)");
        // Scaled offsets such as 20 * 1.2 are not exact in floating point, hence the small
        // tolerance on the position.
        EXPECT_NEAR(distance(node("item").position(), position), 0, 1e-9) << alignment;
        EXPECT_DOUBLE_EQ(node("item").scaleX(), scale) << alignment;
    }
}

TEST_F(Builder, MasksAndAnchorsActAndGoWithTheirComponent) {
    stage().backgroundColor = 0xFFFFFF;
    build(
        R"(<NUBO-stage><square-masked MASK="square 0,0,50,stageHeight"/><square-corner STAGE="BR -10 -10"/></NUBO-stage>)");
    // The mask is 50 wide, so x = 40 shows the black square and x = 60 the white background.
    EXPECT_EQ(screenshot().pixel(40, 40), 0xFF000000);
    EXPECT_EQ(screenshot().pixel(60, 40), 0xFFFFFFFF);
    resize(1000, 600);
    // The anchor follows the new stage size: 1000 - 100 - 10 = 890 and 600 - 100 - 10 = 490.
    EXPECT_EQ(node("corner").position(), (Point{890, 490}));

    node("masked").refreshNubo();
    node("corner").refreshNubo();
    // The three children are the masked square, its mask clip and the corner. A refresh that left
    // the old mask or the old anchor behind would raise this count or the stage manager's.
    EXPECT_EQ(root().numChildren(), 3);
    EXPECT_EQ(ostrel::stageManager->items().size(), 1u);
}

TEST_F(Builder, TheFocusHoldsItsMaskByTheMasksIdUntilTheMaskGoes) {
    // Applies a MASK attribute to a component that already stands, which replaces its mask without
    // a new build.
    const auto mask = [](NUBO& focus, const std::string& value) {
        ostrel::parseXMLAttributes(focus, XmlElement("square-title", {{"MASK", value}}), std::nullopt,
                                   ostrel::Pass::Self);
    };
    // what happens to the mask, and whether the focus then holds a mask by that id
    const std::tuple<std::string, std::function<void(NUBO&)>, bool> cases[] = {
        {"nothing", [](NUBO&) {}, true},
        {"replaced by one of the same id", [&](NUBO& focus) { mask(focus, "square 1,1"); }, true},
        {"removed", [](NUBO& focus) { focus.mask()->removeFromParent(); }, false},
        {"replaced", [&](NUBO& focus) { mask(focus, "otherSquare"); }, false},
        {"disposed with its component", [](NUBO& focus) { focus.refreshNubo(); }, false},
    };
    for (const auto& [change, act, isHeld] : cases) {
        build(R"(<NUBO-stage><square-title MASK="square"/><square-letters MASK---="square"/></NUBO-stage>)");
        // The test keeps its own hold on the component, because the last case disposes it by a
        // refresh and the checks still read it afterwards.
        const auto focus = share(&node("title"));
        act(*focus);
        if (isHeld) {
            // Stops on a missing mask, since two null pointers would pass the comparison that
            // follows.
            ASSERT_TRUE(focus->mask()) << change;
            EXPECT_EQ(focus->member("square"), focus->mask()) << change;
            // The clip has no name of its own.
            EXPECT_EQ(focus->getField("square").value_or("(none)").toText(), "square") << change;
        } else {
            EXPECT_EQ(focus->member("square"), nullptr) << change;
            EXPECT_FALSE(focus->hasField("square")) << change;
        }
    }
    // Masked by the focus, the clip is held all the same.
    const auto* held = dynamic_cast<const DisplayObject*>(node("letters").member("square"));
    ASSERT_TRUE(held);
    // The extra hyphens in MASK--- turn the relation round: the clip is masked by the component,
    // yet the component still holds it under its id.
    EXPECT_EQ(held->mask(), &node("letters"));
}

TEST_F(Builder, ARefreshKeepsTheDepthAndAHiddenChildStaysHidden) {
    listen("log");
    build(R"(<NUBO-stage><NUBO-a PROPERTY-_signalList="a" PING="{x:0}|log:a"/><NUBO-b/><NUBO-c/></NUBO-stage>)");
    // A refresh reads the element again, so a changed attribute takes effect, and the new
    // component goes back to index 1 between its siblings.
    node("b").xml->setAttribute("PROPERTY-x", "7");
    node("b").refreshNubo();
    EXPECT_EQ(root().childAt(1)->x(), 7);

    node("a").removeFromParent();
    root().refreshNubo(false, 0);
    EXPECT_EQ(findNode("a"), nullptr);
    // Although a is no longer in the display tree, it still hears its signal. The single entry in
    // heard also shows that the refresh did not create a second listener.
    send("a:PING");
    runFrames();
    EXPECT_THAT(heard, ElementsAre("log:a:"));
}

TEST_F(Builder, BringsInTemplatesAndNestedFiles) {
    content.write("content/card.xml", R"(<NUBO-card><NUBO-face/></NUBO-card>)");
    content.write("content/inner.xml", R"(<NUBO-inner PROPERTY-templateURL="content/card.xml"/>)");
    build(R"(<NUBO-stage>
               <NUBO-row><NUBO-a PROPERTY-templateURL="content/card.xml"/><NUBO-b PROPERTY-templateURL="content/card.xml"/></NUBO-row>
               <NUBO_LOADER-nested PARAM-_urlPath="content/inner.xml"/>
             </NUBO-stage>)");
    // The first two paths go through the row to the elements that share one template. In the
    // third, index 1 is the loader, the next 0 is the root of the loaded file, whose own template
    // supplies the face.
    for (const NUBO* face : {root().slot({0, 0, 0}), root().slot({0, 1, 0}), root().slot({1, 0, 0})})
        EXPECT_TRUE(face && face->name == "face");
}

TEST_F(Builder, ATemplateThatCannotBeHadIsNamedAndItsElementStaysAsItIs) {
    content.write("content/bad.xml", "<NUBO-card><NUBO-face></NUBO-card>");
    // The second case relies on nothing listening on that local port, so that the connection is
    // refused. The third file closes its outer element while the inner one is still open.
    const std::pair<const char*, const char*> cases[] = {
        {"content/gone.xml", "content/gone.xml: No such file or directory (tried "},
        {"http://127.0.0.1:9/card.xml", "http://127.0.0.1:9/card.xml: Couldn't connect to server"},
        {"content/bad.xml", "content/bad.xml: line 1"},
    };
    for (const auto& [address, named] : cases) {
        CaptureStderr();
        build(std::string(R"(<NUBO-stage><NUBO-row><NUBO-empty PROPERTY-templateURL=")") + address +
              R"("/></NUBO-row></NUBO-stage>)");
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(named));
        EXPECT_EQ(node("empty").fullname, "NUBO-empty") << address;
        EXPECT_EQ(findNode("card"), nullptr) << address;
    }
}

TEST_F(Builder, ReportsFilesThatAreBrokenOrIncludeThemselves) {
    content.write("content/broken.xml", "<NUBO-a>\n<NUBO-b></NUBO-a>");
    // The two templates call for each other: ping leads to pong, and pong asks for ping again,
    // which is where the loop is detected and reported.
    content.write("content/ping.xml", R"(<NUBO-ping><NUBO-x PROPERTY-templateURL="content/pong.xml"/></NUBO-ping>)");
    content.write("content/pong.xml", R"(<NUBO-pong PROPERTY-templateURL="content/ping.xml"/>)");
    CaptureStderr();
    build(R"(<NUBO-stage>
               <NUBO_LOADER-broken PARAM-_urlPath="content/broken.xml"/>
               <NUBO_LOADER-again PARAM-_urlPath="content/stage.xml"/>
               <NUBO-holder><NUBO-x PROPERTY-templateURL="content/ping.xml"/></NUBO-holder>
             </NUBO-stage>)");
    const std::string reported = GetCapturedStderr();
    EXPECT_THAT(reported, HasSubstr("content/broken.xml: line 2"));
    EXPECT_THAT(reported, HasSubstr("content/stage.xml: the layout includes itself"));
    EXPECT_THAT(reported, HasSubstr("content/ping.xml: the template includes itself"));
    // The loader of the broken file gets the same placeholder as one whose file is missing, so the
    // rest of the layout can still be built.
    EXPECT_EQ(root().slot({0, 0})->fullname, "NUBO-new");
}

TEST_F(Builder, ANestedLayoutThatCannotBeReadIsNamedToThePlayerWhoCanOnlyQuit) {
    content.write("content/cut.xml", "<NUBO-a>\n  <NUBO-b PARAM-x=\"1");
    content.write("content/damaged.xml", "<NUBO-a>\n<NUBO-b x=1/></NUBO-a>");
    content.write("content/ping.xml", R"(<NUBO-ping><NUBO_LOADER-on PARAM-_urlPath="content/pong.xml"/></NUBO-ping>)");
    content.write("content/pong.xml",
                  R"(<NUBO-pong><NUBO_LOADER-back PARAM-_urlPath="content/ping.xml"/></NUBO-pong>)");
    listen("log");
    CaptureStderr();
    build(R"(<NUBO-stage>
               <TABLET-below PARAM-_width="800" PARAM-_height="480" CLICK_DISPATCH="log:below"/>
               <NUBO_LOADER-cut PARAM-_urlPath="content/cut.xml"/>
               <NUBO_LOADER-damaged PARAM-_urlPath="content/damaged.xml"/>
               <NUBO_LOADER-lost PARAM-_urlPath="content/lost.xml"/>
               <NUBO_LOADER-ping PARAM-_urlPath="content/ping.xml"/>
               <NUBO_LOADER-self PARAM-_urlPath="content/stage.xml"/>
             </NUBO-stage>)");
    const std::string reported = GetCapturedStderr();
    // The second line of the cut file has 20 characters, so column 21 is the place just past its
    // end, where the closing quote is still awaited.
    EXPECT_THAT(reported, HasSubstr("content/cut.xml: line 2, column 21: ends early"));
    EXPECT_THAT(reported, HasSubstr("content/ping.xml: the layout includes itself, through content/pong.xml"));
    EXPECT_EQ(node("cut").slot(0)->fullname, "NUBO-new");

    auto* notice = findDownwards<FaultNotice>(stage(), anyObject);
    ASSERT_TRUE(notice);
    // One notice gathers all five faults. The comparison ignores their order, so the test does not
    // depend on which load finishes first.
    EXPECT_THAT(notice->lines(),
                testing::UnorderedElementsAre("content/cut.xml ends early.",
                                              "content/damaged.xml is damaged at line 2, column 11.",
                                              "content/lost.xml could not be read.",
                                              "content/pong.xml loads content/ping.xml again, which makes a loop.",
                                              "content/stage.xml loads itself."));
    // The point lies within the 800 by 480 tablet, which would log the click if the notice did not
    // keep it from the layout.
    click({400, 30});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(runtime().exitCode());
    click(*findDownwards(*notice, [](const DisplayObject& object) { return object.name == "quit"; }));
    EXPECT_EQ(runtime().exitCode(), 1);
}

TEST_F(Builder, ANoticeThatLetsThePlayerGoOnClosesBeforeItsActionAndALaterOneLiesOnTop) {
    listen("log");
    build(R"(<NUBO-stage>
               <TABLET-below PARAM-_width="800" PARAM-_height="480" CLICK_DISPATCH="log:below"/>
             </NUBO-stage>)");
    std::vector<std::string> done;
    const auto first = FaultNotice::show("First.", "one", {{"OK", "ok", [&] { done.push_back("ok"); }}});
    // A second call with the same heading adds its line to the notice already open, while a
    // different heading opens a notice of its own.
    FaultNotice::show("First.", "two", {});
    const auto second = FaultNotice::show(
        "Second.", "three",
        {{"Back", "back", [&] { done.push_back("back"); }}, {"Stay", "stay", [&] { done.push_back("stay"); }, true}});
    EXPECT_THAT(first->lines(), ElementsAre("one", "two"));
    ASSERT_EQ(second->parent(), first->parent());
    // A higher child index is drawn later, so the newer notice covers the older one.
    EXPECT_GT(second->parent()->childIndex(second.get()), second->parent()->childIndex(first.get()));

    const auto button = [](FaultNotice& notice, std::string_view name) -> DisplayObject& {
        return *findDownwards(notice, [name](const DisplayObject& object) { return object.name == name; });
    };
    // The trailing true on the "Stay" action keeps the notice open after the click; "Back" lacks
    // it and closes the notice.
    click(button(*second, "stay"));
    EXPECT_TRUE(second->stage());
    click(button(*second, "back"));
    EXPECT_FALSE(second->stage());
    // The first notice is still open and goes on blocking the layout. The same click gets through
    // once that one is closed as well.
    click({400, 30});
    EXPECT_THAT(heard, IsEmpty());
    click(button(*first, "ok"));
    EXPECT_FALSE(first->stage());
    EXPECT_THAT(done, ElementsAre("stay", "back", "ok"));
    click({400, 30});
    EXPECT_THAT(heard, ElementsAre("log:below:"));
}

TEST_F(Builder, TheFirstLibraryWithAnIdWinsAndABrokenOneIsSkipped) {
    const auto library = [](const std::string& symbols) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + symbols + "</svg>";
    };
    content.write("shared/libraries/one.svg", library(R"(<g id="box" data-bounds="0 0 1 1"/>)"));
    content.write("shared/libraries/two.svg", library(R"(<g id="box" data-bounds="0 0 2 2"/><g id="Zed"/>)"));
    content.write("shared/libraries/broken.svg", "<svg");
    content.write("shared/libraries/ui_editor.svg", library(R"(<g id="icon"/>)"));
    useLibraries("one broken missing two");
    // The ids are in byte order, with upper case before lower case, and "box" appears once for
    // each library that defines it. "Zed" shows that the broken and the missing library did not
    // stop the later one, and "icon" is present although ui_editor was not in the list.
    EXPECT_THAT(ostrel::linkage_ids, ElementsAre("Zed", "box", "box", "icon"));
    // The width tells the two boxes apart: 1 comes from the library listed first, 2 would come
    // from the other.
    EXPECT_EQ(Library::getAsset("box")->width(), 1);
    // The box exists but is not a NUBO, so asking for that type gives nothing, whereas an id that
    // no library defines gives a NUBO.
    EXPECT_FALSE(Library::getAsset<NUBO>("box"));
    EXPECT_TRUE(Library::getAsset<NUBO>("nothing"));
}

} // namespace
} // namespace kestrin
