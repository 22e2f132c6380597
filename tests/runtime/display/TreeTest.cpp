#include "support/runtime/Scene.hpp"

namespace kestrin {
namespace {

using testing::ElementsAre;

class Tree : public Scene {
protected:
    std::shared_ptr<Clip> addLogged(Container& parent, const std::string& name) {
        auto clip = parent.addNew<Clip>();
        clip->addedToStage().connect([this, name] { log += "+" + name; });
        clip->removedFromStage().connect([this, name] { log += "-" + name; });
        return clip;
    }

    std::string log;
};

TEST_F(Tree, SizeCountsHiddenAndMaskedContentButNoFiltersAndFollowsChanges) {
    const auto outer = stage->addNew<Clip>();
    const auto inner = outer->addNew<Clip>();
    const auto box = addBox(*inner, {10, 0, 30, 20}, 0);
    const auto hidden = addBox(*inner, {50, 0, 10, 10}, 0);
    hidden->setVisible(false);
    box->setFilters({GlowFilter{}});
    box->setMask(addBox(*stage, {0, 0, 1, 1}, 0).get());
    EXPECT_EQ(outer->localBounds(), (Rect{10, 0, 50, 20}));

    hidden->setX(100);
    EXPECT_EQ(outer->width(), 100);
    hidden->removeFromParent();
    EXPECT_EQ(outer->width(), 30);
    box->graphics().lineStyle(4);
    box->graphics().drawCircle({0, 0}, 50);
    EXPECT_EQ(outer->localBounds(), (Rect{-42, -52, 104, 104}));
}

TEST_F(Tree, SettingASizeSetsTheScale) {
    const auto box = addBox(*stage, {0, 0, 40, 10}, 0);
    box->setWidth(0);
    box->setWidth(80);
    box->setHeight(notANumber);
    EXPECT_EQ(box->matrix(), Matrix::scaling(2, 1));

    box->setRotation(450);
    box->setWidth(30);
    EXPECT_EQ(box->rotation(), 90);
    EXPECT_EQ(box->boundsIn(nullptr), (Rect{-30, 0, 30, 80}));

    const auto empty = stage->addNew<Clip>();
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(Tree, AddingMovesAChildAndRefusesCycles) {
    const auto first = stage->addNew<Clip>();
    const auto second = stage->addNew<Clip>();
    stage->addChild(first);
    EXPECT_THAT(stage->children(), ElementsAre(second, first));
    second->addChildAt(first, 99);
    first->addChild(second);
    EXPECT_THAT(stage->children(), ElementsAre(second));
    EXPECT_THAT(second->children(), ElementsAre(first));
}

TEST_F(Tree, RemovesManyChildrenInOnePassAndTellsThoseOnTheStage) {
    const auto shown = stage->addNew<Clip>();
    const auto unshown = std::make_shared<Clip>();
    std::vector<std::shared_ptr<Clip>> made;
    for (Container* parent : {static_cast<Container*>(shown.get()), static_cast<Container*>(unshown.get())}) {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            made.push_back(addLogged(*parent, name));
            made.back()->name = name;
        }
    }
    const auto elsewhere = stage->addNew<Clip>();
    // A handler may take a leaving child somewhere else: it stays there.
    shown->childByName("b")->removedFromStage().connect([&] { elsewhere->addChild(share(shown->childByName("d"))); });
    const auto leaves = [](const DisplayObject& child) { return child.name != "c"; };
    log.clear();
    shown->removeChildren(leaves);
    unshown->removeChildren(leaves);
    EXPECT_EQ(log, "-a-b-d+d-e");
    for (const auto& parent : {shown, unshown}) {
        ASSERT_EQ(parent->numChildren(), 1);
        EXPECT_EQ(parent->childAt(0)->name, "c");
    }
    ASSERT_EQ(elsewhere->numChildren(), 1);
    EXPECT_EQ(elsewhere->childAt(0), made[3].get());
    EXPECT_EQ(made[3]->parent(), elsewhere.get());
    for (const auto& child : made) {
        if (child->name != "c" && child != made[3]) {
            EXPECT_EQ(child->parent(), nullptr) << child->name;
        }
    }
}

TEST_F(Tree, OnlyTheCurrentFramesChildrenCount) {
    const auto clip = stage->addNew<Clip>();
    const auto small = addBox(*stage, {0, 0, 10, 10}, 0xFF0000);
    const auto large = addBox(*stage, {0, 0, 30, 30}, 0x00FF00);
    small->name = large->name = "face";
    clip->addChildToFrames(small, 1, 1);
    clip->addChildToFrames(large, 2, 3);
    clip->labelFrame(2, "large");
    EXPECT_EQ(clip->width(), 10);
    EXPECT_EQ(colorAt(5, 5), 0xFF0000);
    EXPECT_FALSE(clip->hitTestPoint({20, 20}));

    EXPECT_FALSE(clip->gotoAndStop("missing"));
    EXPECT_TRUE(clip->gotoAndStop("large"));
    EXPECT_EQ(clip->width(), 30);
    EXPECT_EQ(colorAt(5, 5), 0x00FF00);
    EXPECT_EQ(clip->childByName("face"), large.get());

    clip->gotoAndStop(9);
    EXPECT_EQ(clip->currentFrame(), 3);
    stage->addChild(small);
    EXPECT_EQ(colorAt(5, 5), 0xFF0000);
}

TEST_F(Tree, EveryDescendantHearsOfEnteringAndLeavingTheStage) {
    const auto root = std::make_shared<Clip>();
    const auto leaf = addLogged(*addLogged(*root, "a"), "b");
    leaf->removedFromStage().connect([&] { EXPECT_EQ(leaf->stage(), stage.get()); });
    stage->addChild(root);
    stage->addChild(root);
    root->removeFromParent();
    EXPECT_EQ(log, "+a+b-a-b");
}

TEST_F(Tree, HandlersMayRebuildTheTree) {
    const auto root = std::make_shared<Clip>();
    const auto first = addLogged(*root, "a");
    addLogged(*root, "b");
    first->addedToStage().connect([&] { root->removeAllChildren(); });
    stage->addChild(root);
    EXPECT_EQ(log, "+a-a");

    log.clear();
    const auto fugitive = addLogged(*root, "c");
    fugitive->removedFromStage().connect([&] { stage->addChild(fugitive); });
    root->removeFromParent();
    EXPECT_EQ(log, "-c+c");
    EXPECT_EQ(fugitive->parent(), stage.get());
}

TEST_F(Tree, ThePointerFindsShapesAndSkipsWhatIsHiddenOrMaskedOff) {
    const auto button = stage->addNew<Clip>();
    button->setPosition({100, 100});
    button->setScale(2);
    button->setAlpha(0);
    button->graphics().beginFill(0, 0);
    button->graphics().drawCircle({0, 0}, 20);
    button->graphics().drawCircle({0, 0}, 5);
    EXPECT_EQ(stage->pointerTargetAt({130, 100}), button.get());
    EXPECT_EQ(stage->pointerTargetAt({135, 135}), stage.get());
    EXPECT_EQ(stage->pointerTargetAt({100, 100}), stage.get());

    button->setMask(addBox(*stage, {0, 0, 100, 200}, 0).get());
    EXPECT_EQ(stage->pointerTargetAt({130, 100}), stage.get());
    EXPECT_THAT(stage->objectsUnderPoint({70, 100}), ElementsAre(button.get()));

    button->setVisible(false);
    EXPECT_EQ(stage->pointerTargetAt({70, 100}), stage.get());
}

TEST_F(Tree, AnObjectsInputFlagAndItsChildrensAreSeparate) {
    const auto below = stage->addNew<Clip>();
    const auto layer = stage->addNew<Clip>();
    addBox(*below, {0, 0, 100, 100}, 0);
    addBox(*layer, {0, 0, 100, 100}, 0);
    const auto unit = layer->addNew<Clip>();
    addBox(*unit, {0, 0, 10, 10}, 0);
    const auto targets = [&](bool enabled, bool children) {
        layer->mouseEnabled = enabled;
        layer->mouseChildren = children;
        return std::vector{stage->pointerTargetAt({5, 5}), stage->pointerTargetAt({50, 50})};
    };
    EXPECT_THAT(targets(true, true), ElementsAre(unit.get(), layer.get()));
    EXPECT_THAT(targets(false, true), ElementsAre(unit.get(), below.get()));
    EXPECT_THAT(targets(true, false), ElementsAre(layer.get(), layer.get()));
    EXPECT_THAT(targets(false, false), ElementsAre(below.get(), below.get()));
}

} // namespace
} // namespace kestrin
