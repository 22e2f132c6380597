/*
 * Checks how debug mode tidies the XML of a layout and what outlives a rebuild. The fixture
 * switches debug mode on and names two languages before a test builds its layout, since cleaning
 * happens during the build. The tests then read attributes back from the nodes' XML, where both
 * presence and order count.
 */
#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "support/ostrel/LayoutTest.hpp"

namespace kestrin {
namespace {

class EditorSupport : public LayoutTest {
protected:
    EditorSupport() {
        ostrel::isDebugMode = true;
        ostrel::langArray = {"EN", "FR"};
    }

    std::string attributesOf(std::string_view nameID) {
        std::vector<std::string> names;
        for (const auto& attribute : node(nameID).xml->attributes())
            names.push_back(attribute.name);
        return join(names, " ");
    }
};

TEST_F(EditorSupport, CleansCompletesAndOrdersAnElement) {
    build(
        R"(<NUBO-stage PARAM-gone="1" EVENT="" PARAM-child-kept="1" LINK="x" CLICK="{x:0}" PROPERTY-own="1" SHOW="{x:0}"
                         EVENT+FR-_resizeEvent="" TWEEN-A="x:0"/>)");
    // The empty EVENT and the PARAM-gone that names no child are dropped, while the empty event
    // for FR stays. Missing standard entries such as INIT are filled in, and the result follows a
    // fixed order instead of the order in the source.
    EXPECT_EQ(attributesOf("stage"),
              "TWEEN-A SHOW INIT EVENT+FR-_resizeEvent EVENT-_completeEvent EVENT-_addToStageEvent "
              "EVENT-_removedFromStageEvent CLICK LINK PROPERTY-own PROPERTY-_useMainScale PROPERTY-_debugOnly "
              "PROPERTY-_alignment PROPERTY-_signalList PARAM-child-kept");
    EXPECT_EQ(root().attribute_list.size(), root().xml->attributes().size());
}

TEST_F(EditorSupport, ARebuildKeepsTranslationsAndWhatTheParentSets) {
    ostrel::lang = "FR";
    build(R"(<NUBO-stage PROPERTY-*-_signalList="all" INIT-a="{x:30, time:0.1}" PROPERTY-b-y="40">
               <NUBO-a PARAM-name="a" PARAM-alpha="0.25" PARAM+FR-alpha="0.5"/><NUBO-b/>
             </NUBO-stage>)");
    ostrel::rootNubo->refreshNubo(false);
    // INIT-a runs for 0.1 seconds, so a has reached 30 by then.
    wait(0.2);
    EXPECT_EQ(node("a").alpha(), 0.5);
    EXPECT_EQ(node("a")._signalList, "all");
    EXPECT_EQ(node("a").x(), 30);
    EXPECT_EQ(node("b").y(), 40);
}

TEST_F(EditorSupport, AddsPlaceholdersUnderUnusedNamesAndKeepsThemInNestedFiles) {
    content.write("content/inner.xml", R"(<NUBO-inner new_attribute_11="mine"/>)");
    build(R"(<NUBO-stage><NUBO_LOADER-nested PARAM-_urlPath="content/inner.xml"/></NUBO-stage>)");
    ostrel::addNewAttribute(node("inner"));
    ostrel::addNewNode(node("inner"));
    root().refreshNubo();
    finishLoads();
    // The name ending in 11 is taken by the layout's own attribute, so the placeholder moves on to
    // 12 and "mine" is kept.
    EXPECT_TRUE(attributesOf("inner").starts_with("new_attribute_11 new_attribute_12 "));
    EXPECT_EQ(node("inner").xml->attribute("new_attribute_11"), "mine");
    EXPECT_EQ(node("inner").slot(0)->fullname, "NUBO-new");
}

} // namespace
} // namespace kestrin
