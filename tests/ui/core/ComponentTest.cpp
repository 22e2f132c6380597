/*
 * Checks how a NUBO declares its parameters, restarts and is taken apart. The first test reads the
 * parameter lists of objects made without a tree; the others build a layout whose events go to
 * "log" and compare the order in which they are heard. Since building sends events too, the heard
 * list is cleared before the step under test.
 */
#include "support/ostrel/LayoutTest.hpp"

#include "runtime/display/Clip.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

using Component = LayoutTest;

// Declares in its constructor, which runs after that of NUBO, so its entries follow those of the
// base in the same list.
struct Panel : NUBO {
    double a = 0, b = 0, c = 0;
    Panel() {
        declareParam("a", a);
        declareParam("b", b);
        declareParam("c", c);
        declareChildProperty("_gap", 0);
    }
};

struct WidePanel : Panel {
    std::string d;
    WidePanel() { declareEvent("d", d); }
};

// Writes each entry as name=value and priority, such as "PARAM-a=0 200", so that one comparison
// covers order, default and priority.
std::vector<std::string> entriesOf(const ParameterList& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        const auto priority = entry->priority ? std::to_string(*entry->priority) : "none";
        texts.push_back(entry->name + "=" + entry->value.toText() + " " + priority);
    }
    return texts;
}

TEST_F(Component, DeclaresTheBaseParametersAndCountsOnInDerivedClasses) {
    const NUBO plain;
    // Before anything is built the count is -1, which differs from a built node with no children.
    EXPECT_EQ(plain.numNodes, -1);
    EXPECT_FALSE(plain.isReady);
    EXPECT_THAT(entriesOf(plain.parameterArray),
                ElementsAre("INIT={x:0, y:0} 0", "PROPERTY-_useMainScale=false 3", "PROPERTY-_debugOnly=false 3",
                            "PROPERTY-_alignment= 3", "PROPERTY-_signalList= 4", "EVENT-_completeEvent= 5",
                            "EVENT-_resizeEvent= 6", "EVENT-_addToStageEvent= 7", "EVENT-_removedFromStageEvent= 8"));

    const WidePanel wide;
    const auto own = entriesOf(wide.parameterArray);
    // The first nine entries are the base ones compared above. Numbering starts at 200 and runs on
    // through the derived class, events included, while child parameters count separately from
    // 100.
    EXPECT_THAT(std::vector(own.begin() + 9, own.end()),
                ElementsAre("PARAM-a=0 200", "PARAM-b=0 201", "PARAM-c=0 202", "EVENT-d= 203"));
    EXPECT_THAT(entriesOf(wide.childParameterArray), ElementsAre("PROPERTY-_gap=0 100"));
}

TEST_F(Component, StartsAgainFromTheDeepestAndHearsEachResizeOnce) {
    listen("log");
    build(R"(<NUBO-stage EVENT-_completeEvent="log:stage" EVENT-_resizeEvent="log:resized">
               <NUBO-a EVENT-_completeEvent="log:a"><NUBO-b EVENT-_completeEvent="log:b"/></NUBO-a>
               <NUBO-c EVENT-_completeEvent="log:c"/>
             </NUBO-stage>)");
    heard.clear();
    root().reinitNubo();
    // Children complete before their parent: b before a, then c, and the stage last. The resize
    // event follows once, after the whole tree is complete.
    EXPECT_THAT(heard, ElementsAre("log:b:", "log:a:", "log:c:", "log:stage:", "log:resized:"));

    heard.clear();
    resize(900, 500);
    // A restart that registered for resizes a second time would be heard twice here.
    EXPECT_THAT(heard, ElementsAre("log:resized:"));
}

TEST_F(Component, DisposingTakesItsChildrenApartAndLeavesItsOwnContent) {
    listen("log");
    build(R"(<NUBO-stage>
               <NUBO-panel EVENT-_removedFromStageEvent="log:panel">
                 <NUBO-a PROPERTY-_signalList="kids" EVENT-_removedFromStageEvent="log:a">
                   <NUBO-deep PROPERTY-_signalList="kids" EVENT-_removedFromStageEvent="log:deep"/>
                 </NUBO-a>
                 <NUBO-b PROPERTY-_signalList="kids" EVENT-_removedFromStageEvent="log:b"/>
                 <NUBO-c PROPERTY-_signalList="kids" EVENT-_removedFromStageEvent="log:c"/>
               </NUBO-panel>
             </NUBO-stage>)");
    NUBO& panel = node("panel");
    // The test holds the panel and its children itself, so that they can still be examined after
    // they have left the tree.
    const auto held = share(&panel);
    const std::vector<std::shared_ptr<NUBO>> children{share(panel.slot(0)), share(&node("deep")), share(panel.slot(1)),
                                                      share(panel.slot(2))};
    // Content of its own, which is no child of the layout.
    const auto below = std::make_shared<NUBO>();
    // One object goes below the layout children and one above them, so the check after dispose()
    // also shows that their order survives.
    panel.addChildAt(below, 0);
    const auto above = panel.addNew<Clip>();
    heard.clear();

    panel.dispose();
    EXPECT_THAT(heard, ElementsAre("log:panel:", "log:a:", "log:deep:", "log:b:", "log:c:"));
    EXPECT_EQ(panel.parent(), nullptr);
    // The panel keeps its name, while its children lose theirs, their parent and their own slots.
    EXPECT_EQ(panel.nameID, "panel");
    EXPECT_THAT(panel.children(), ElementsAre(below, above));
    for (const auto& child : children) {
        EXPECT_EQ(child->parent(), nullptr);
        EXPECT_EQ(child->nameID, "");
        EXPECT_EQ(child->slot(0), nullptr);
    }
    EXPECT_EQ(panel.slot(0), nullptr);
    // All four descendants were registered here, and one left behind would still be sent signals.
    EXPECT_TRUE(ostrel::signals.at("kids").empty());
}

} // namespace
} // namespace kestrin
