/*
 * Checks how items are kept at corners, edges and the middle of the stage when its size changes.
 * An entry joins an item to a two-letter mode and an offset, and a pass places the entries in the
 * order they were added. After that the manager tells its own subscribers. The fixture notes both
 * signals in one list, which shows their order and the number of passes.
 */
#include "utils/StageManager.hpp"

#include "runtime/display/Clip.hpp"
#include "runtime/display/Graphics.hpp"
#include "support/runtime/HeadlessTest.hpp"

namespace kestrin {
namespace {

class StageManagerTest : public HeadlessTest {
protected:
    StageManagerTest() {
        // Subscribed before the manager, as the shell is.
        stage().resized.connect([this] { passes.push_back("before"); });
        manager = std::make_unique<StageManager>(stage(), "instant", 0.5);
        manager->resized.connect([this](const StageManagerEvent& event) { passes.push_back(std::string(event.type)); });
    }

    /// 100 wide and 50 high, at (1, 2).
    std::shared_ptr<Clip> addBox() {
        auto box = stage().addNew<Clip>();
        box->graphics().beginFill(0);
        box->graphics().drawRect({0, 0, 100, 50});
        box->graphics().endFill();
        // A start away from the origin makes an untouched item easy to tell: with an unknown mode
        // it stays at (1, 2).
        box->setPosition({1, 2});
        return box;
    }

    std::unique_ptr<StageManager> manager;
    std::vector<std::string> passes;
};

TEST_F(StageManagerTest, PutsAnItemAtItsStagePointByItsOwnSizeUnrounded) {
    struct Case {
        const char* mode;
        Point offset;
        Point expected;
    };
    const Case cases[] = {
        {"TL", {10, 20}, {10, 20}}, {"TC", {0, 5}, {350.5, 5}},     {"TR", {0, 0}, {701, 0}},
        {"ML", {0, 0}, {0, 215.5}}, {"MC", {0, 0}, {350.5, 215.5}}, {"MR", {-1, 0}, {700, 215.5}},
        {"BL", {0, 0}, {0, 431}},   {"BC", {0, -1}, {350.5, 430}},  {"BR", {-10, -10}, {691, 421}},
        {"tl", {10, 20}, {1, 2}},   {"CM", {10, 20}, {1, 2}},       {"", {10, 20}, {1, 2}},
    };
    // Odd sizes make halves visible: (801 - 100) / 2 is 350.5 and must not be rounded. At the
    // bottom right the offset is added, so x is 801 - 100 - 10 = 691.
    resize(801, 481);
    for (const auto& [mode, offset, expected] : cases) {
        const auto box = addBox();
        // The size given with the entry is only kept.
        manager->addItem(*box, mode, offset.x, offset.y, 200, 100);
        EXPECT_EQ(box->position(), expected) << mode;
        manager->removeItem(*box);
    }
}

TEST_F(StageManagerTest, PlacesEveryEntryInOrderOnEachPassAndThenTellsItsOwnSubscribers) {
    manager->init();
    EXPECT_EQ(passes, (std::vector<std::string>{"before", "onResize"}));

    const auto twice = addBox();
    const auto other = addBox();
    manager->addItem(*twice, "BR");
    manager->addItem(*other, "TR");
    manager->addItem(*twice, "TL", 3, 4);
    // The item now has two entries, and the later one wins because it is placed last.
    EXPECT_EQ(twice->position(), (Point{3, 4}));
    resize(1000, 600);
    EXPECT_EQ(twice->position(), (Point{3, 4}));
    EXPECT_EQ(other->position(), (Point{900, 0}));

    manager->removeItem(*twice);
    // One call removes one entry, so the item added twice needs two.
    manager->removeItem(*twice);
    ASSERT_EQ(manager->items().size(), 1u);
    EXPECT_EQ(manager->items()[0].item.lock(), other);
    // Ten notes are five passes of two: one for init(), three for the added items and one for the
    // new size. Removing adds none.
    EXPECT_EQ(passes.size(), 10u);
}

} // namespace
} // namespace kestrin
