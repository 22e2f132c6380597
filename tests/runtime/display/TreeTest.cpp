/*
 * Builds small display trees on the stage of the Scene fixture and checks what they report:
 * bounds, sizes, order of children, frames, stage events and pointer targets. Bounds get the
 * closest look: after random changes, localBounds is compared with a plain recursive measure that
 * keeps nothing between calls. Stage events are written into one string, "+" for entering and "-"
 * for leaving, so a single comparison covers both who heard and in which order. Some handlers
 * change the tree while it is still telling others.
 */
#include "support/runtime/Scene.hpp"

#include <map>
#include <random>

namespace kestrin {
namespace {

using testing::ElementsAre;

class Tree : public Scene {
protected:
    // The handlers are connected after the clip has joined its parent, so joining a parent already
    // on the stage leaves no "+" in the log.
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
    // The union of 10 to 40 and 50 to 60 is 10 to 60, a width of 50; the glow and the small mask
    // change nothing.
    EXPECT_EQ(outer->localBounds(), (Rect{10, 0, 50, 20}));

    // The box is drawn from its own origin, so it now covers 100 to 110, and the union runs from
    // 10 to 110.
    hidden->setX(100);
    EXPECT_EQ(outer->width(), 100);
    hidden->removeFromParent();
    EXPECT_EQ(outer->width(), 30);
    box->graphics().lineStyle(4);
    // The circle is centred on the origin of the box, at x 10. Radius 50 and half of the line's 4
    // make 52, hence -42 to 62 across and -52 to 52 down.
    box->graphics().drawCircle({0, 0}, 50);
    EXPECT_EQ(outer->localBounds(), (Rect{-42, -52, 104, 104}));
}

/// The first and last frame of the children that belong to some frames only.
using Frames = std::map<const DisplayObject*, std::pair<int, int>>;

/// The bounds as they are when nothing has been kept from before.
Rect measuredAfresh(const DisplayObject& object, const Frames& frames) {
    // A scroll rectangle stands in for the content and the children, however large they are.
    if (object.scrollRect())
        return *object.scrollRect();
    Rect bounds = object.contentBounds();
    // Null for a container that is not a Clip. It is read below just for a child with an entry in
    // frames, so such a child must have a Clip as parent.
    const auto* clip = dynamic_cast<const Clip*>(&object);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            const auto span = frames.find(child.get());
            if (span == frames.end() ||
                (span->second.first <= clip->currentFrame() && clip->currentFrame() <= span->second.second))
                bounds = bounds.united(child->matrixToParent().bounds(measuredAfresh(*child, frames)));
        }
    }
    return bounds;
}

// Checks the whole subtree, including children that the current frame leaves out, so a wrong value
// deep down is found even where it does not reach the top.
void expectBoundsAsIfMeasuredAfresh(const DisplayObject& object, const Frames& frames, const std::string& step) {
    EXPECT_EQ(object.localBounds(), measuredAfresh(object, frames)) << "after " << step;
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children())
            expectBoundsAsIfMeasuredAfresh(*child, frames, step);
    }
}

// Moves that leave an edge to another child that reaches it, or that stay inside, keep what was measured: each case
// here has to come out as a fresh measure would.
TEST_F(Tree, BoundsFollowEveryChangeOfTheTree) {
    const auto top = stage->addNew<Clip>();
    std::vector<std::shared_ptr<DisplayObject>> objects{top};
    std::vector<Clip*> clips{top.get()};
    for (int index = 0; index < 12; ++index) {
        // Every third object goes under top and the others under the newest clip, which gives
        // nested clips as well as siblings.
        Clip& parent = *clips[index % 3 == 2 ? 0 : clips.size() - 1];
        if (index % 2) {
            objects.push_back(addBox(parent, {0, 0, double(10 + index), double(5 + index)}, 0));
        } else {
            objects.push_back(parent.addNew<Clip>());
            clips.push_back(dynamic_cast<Clip*>(objects.back().get()));
        }
    }
    // A second record of the spans given to addChildToFrames. Each step below that changes a
    // parent has to keep it in line, or the fresh measure itself would be wrong.
    Frames frames;
    std::mt19937 draw(7);
    const auto pick = [&](int count) { return int(draw() % unsigned(count)); };
    // Leaves out index 0, so top is neither moved nor removed and stays the root of the check.
    const auto any = [&] { return objects[1 + pick(int(objects.size()) - 1)]; };
    for (int step = 0; step < 3000; ++step) {
        const auto object = any();
        const int kind = pick(10);
        std::string what = "step " + std::to_string(step) + " of kind " + std::to_string(kind);
        switch (kind) {
        case 0:
        case 1:
            object->setPosition({double(pick(5) * 10 - 20), double(pick(5) * 8 - 16)});
            break;
        case 2:
            object->setScale(pick(2) ? 0.5 : 2);
            break;
        case 3:
            object->setRotation(pick(4) * 90);
            break;
        case 4:
            object->setMatrix(pick(2) ? Matrix{0, 1, -1, 0, double(pick(3) * 4), 3}
                                      : Matrix{-1, 0, 0, 1, 0, double(pick(3) * 4)});
            break;
        case 5:
            object->setScrollRect(pick(3) ? std::nullopt : std::optional<Rect>({2, 2, 6, 6}));
            break;
        case 6:
            if (auto* parent = dynamic_cast<Container*>(any().get()); parent && parent != object.get()) {
                const Container* from = object->parent();
                parent->addChildAt(object, pick(3));
                // The move is refused when the new parent lies inside the object, and a move
                // within the same parent keeps the span. So the entry goes only if the parent has
                // really changed.
                if (object->parent() != from)
                    frames.erase(object.get());
            }
            break;
        case 7:
            if (auto* clip = dynamic_cast<Clip*>(object.get())) {
                const auto child = any();
                const Container* from = child->parent();
                // The first frame is 1 or 2 and the last 2 or 3, so a span cannot be reversed.
                const std::pair span{1 + pick(2), 2 + pick(2)};
                clip->addChildToFrames(child, span.first, span.second);
                // Adding may be refused here too, for a child that contains the clip. Its parent
                // is then the old one and its entry stays as it was.
                if (child->parent() == clip)
                    frames[child.get()] = span;
                else if (child->parent() != from)
                    frames.erase(child.get());
                clip->gotoAndStop(1 + pick(3));
            }
            break;
        case 8:
            if (auto* shape = dynamic_cast<Shape*>(object.get())) {
                shape->graphics().clear();
                shape->graphics().beginFill(0);
                shape->graphics().drawRect({double(pick(3) * 5), 0, double(10 + pick(3) * 10), 8});
            }
            break;
        default:
            // Objects taken out earlier come back this way, so the tree does not run empty.
            if (!object->parent()) {
                top->addChild(object);
            } else if (pick(2)) {
                object->removeFromParent();
                frames.erase(object.get());
            } else {
                object->setVisible(!object->visible());
            }
        }
        // Reads one object out of turn, perhaps one that is off the tree and that the check from
        // top does not reach. What it keeps from this has to be right when it returns.
        if (pick(2))
            (void)any()->width();
        expectBoundsAsIfMeasuredAfresh(*top, frames, what);
        // Stops at the first wrong step, before its consequences fill the report.
        if (testing::Test::HasFailure())
            return;
    }
}

// Each of these places itself in the middle of what its parent covers, which the others before it have changed.
TEST_F(Tree, PlacingChildrenInTheirParentsBoundsOneByOneMeasuresThemOnce) {
    // Counts how often the parent's content is measured. The empty rectangle leaves the bounds to
    // the children.
    struct Counted : Clip {
        Rect contentBounds() const override {
            ++measures;
            return {};
        }
        mutable int measures = 0;
    };
    const auto parent = stage->addNew<Counted>();
    std::vector<std::shared_ptr<Shape>> children;
    for (int index = 0; index < 200; ++index)
        children.push_back(addBox(*parent, {0, 0, double(20 + index % 7 * 10), double(10 + index % 5 * 10)}, 0));
    // Each pass reads the parent's size after the previous child has moved. Measuring again each
    // time would take about 200 measures, far above the 5 allowed below.
    for (const auto& child : children) {
        child->setPosition({(parent->width() - child->width()) / 2 + 3, (parent->height() - child->height()) / 2 - 5});
    }
    EXPECT_EQ(parent->localBounds(), measuredAfresh(*parent, {}));
    EXPECT_LE(parent->measures, 5);
}

TEST_F(Tree, SettingASizeSetsTheScale) {
    const auto box = addBox(*stage, {0, 0, 40, 10}, 0);
    // A width of 0 must not lose the unscaled 40, from which the next line gets its scale of 80 /
    // 40 = 2.
    box->setWidth(0);
    box->setWidth(80);
    box->setHeight(notANumber);
    EXPECT_EQ(box->matrix(), Matrix::scaling(2, 1));

    box->setRotation(450);
    // After a quarter turn (450 is 90 and a full circle) the width comes from the box's height of
    // 10, so its y scale becomes 3. Its x scale of 2 stays and now gives the height of 80.
    box->setWidth(30);
    EXPECT_EQ(box->rotation(), 90);
    EXPECT_EQ(box->boundsIn(nullptr), (Rect{-30, 0, 30, 80}));

    const auto empty = stage->addNew<Clip>();
    // No scale turns a width of 0 into 50, so the scale stays at 1.
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(Tree, AddingMovesAChildAndRefusesCycles) {
    const auto first = stage->addNew<Clip>();
    const auto second = stage->addNew<Clip>();
    stage->addChild(first);
    EXPECT_THAT(stage->children(), ElementsAre(second, first));
    // An index past the end counts as the end.
    second->addChildAt(first, 99);
    // second is now the parent of first, so this would close a circle and has to change nothing.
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
    // The handler on b moves d away before its turn: d leaves, enters under elsewhere and is not
    // told again. The clips under unshown were not on the stage and add nothing.
    EXPECT_EQ(log, "-a-b-d+d-e");
    for (const auto& parent : {shown, unshown}) {
        ASSERT_EQ(parent->numChildren(), 1);
        EXPECT_EQ(parent->childAt(0)->name, "c");
    }
    ASSERT_EQ(elsewhere->numChildren(), 1);
    // The fourth clip made is the d of shown; the d of unshown is made[8] and ends without a
    // parent.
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
    // The point lies in large, which belongs to frames 2 and 3, while the clip stands on frame 1.
    EXPECT_FALSE(clip->hitTestPoint({20, 20}));

    EXPECT_FALSE(clip->gotoAndStop("missing"));
    EXPECT_TRUE(clip->gotoAndStop("large"));
    EXPECT_EQ(clip->width(), 30);
    EXPECT_EQ(colorAt(5, 5), 0x00FF00);
    // Both children have this name, and the one on the current frame is found.
    EXPECT_EQ(clip->childByName("face"), large.get());

    // There are three frames, so 9 ends at the last.
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Moving to another parent ends the tie to frame 1: small shows although the clip stands on
    // frame 3, and lies on top as the last child.
    stage->addChild(small);
    EXPECT_EQ(colorAt(5, 5), 0xFF0000);
}

TEST_F(Tree, EveryDescendantHearsOfEnteringAndLeavingTheStage) {
    const auto root = std::make_shared<Clip>();
    const auto leaf = addLogged(*addLogged(*root, "a"), "b");
    // While the handlers run, the leaving object still knows its stage.
    leaf->removedFromStage().connect([&] { EXPECT_EQ(leaf->stage(), stage.get()); });
    stage->addChild(root);
    // It is already there, so nothing is told a second time.
    stage->addChild(root);
    root->removeFromParent();
    EXPECT_EQ(log, "+a+b-a-b");
}

TEST_F(Tree, HandlersMayRebuildTheTree) {
    const auto root = std::make_shared<Clip>();
    const auto first = addLogged(*root, "a");
    addLogged(*root, "b");
    // Runs before b has been told of entering. b is then off the stage again, so it hears neither
    // of entering nor of leaving.
    first->addedToStage().connect([&] { root->removeAllChildren(); });
    stage->addChild(root);
    EXPECT_EQ(log, "+a-a");

    log.clear();
    const auto fugitive = addLogged(*root, "c");
    // The handler puts c on the stage while root is leaving it, and that placement has to last.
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
    // The point is 15 from the centre in the button's own scale, between the circles of 5 and 20.
    // Neither the zero alpha nor the transparent fill keeps it from being found.
    EXPECT_EQ(stage->pointerTargetAt({130, 100}), button.get());
    // Inside the bounds but some 24.7 from the centre, so outside the circle; the next point falls
    // in the hole that the inner circle cuts.
    EXPECT_EQ(stage->pointerTargetAt({135, 135}), stage.get());
    EXPECT_EQ(stage->pointerTargetAt({100, 100}), stage.get());

    button->setMask(addBox(*stage, {0, 0, 100, 200}, 0).get());
    EXPECT_EQ(stage->pointerTargetAt({130, 100}), stage.get());
    // The mask ends at x 100, so 70 still hits the button where 130 no longer does.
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
    // The first point lies over unit, the second over the layer's own box alone; below covers
    // both.
    const auto targets = [&](bool enabled, bool children) {
        layer->mouseEnabled = enabled;
        layer->mouseChildren = children;
        return std::vector{stage->pointerTargetAt({5, 5}), stage->pointerTargetAt({50, 50})};
    };
    EXPECT_THAT(targets(true, true), ElementsAre(unit.get(), layer.get()));
    // With its own flag off, the layer lets the second point through to below, yet unit still
    // answers.
    EXPECT_THAT(targets(false, true), ElementsAre(unit.get(), below.get()));
    // With its children's flag off, the layer answers in place of unit.
    EXPECT_THAT(targets(true, false), ElementsAre(layer.get(), layer.get()));
    EXPECT_THAT(targets(false, false), ElementsAre(below.get(), below.get()));
}

} // namespace
} // namespace kestrin
