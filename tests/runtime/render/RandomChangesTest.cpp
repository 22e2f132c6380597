/*
 * Applies random edits to a stage and demands that repainting only the damage gives the same
 * pixels as drawing everything anew. Shuffler keeps a pool of objects and draws each choice from
 * one generator, so the test parameter that seeds it selects the run. Each frame makes a batch of
 * changes, draws a fresh picture, lets the renderer catch up and compares the two.
 */
#include "support/runtime/Scene.hpp"

#include "runtime/core/Random.hpp"

namespace kestrin {
namespace {

/// A pool of objects of every kind, and every way to change them.
class Shuffler {
public:
    Shuffler(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {
        for (int count = 0; count < 24; ++count)
            objects_.push_back(makeObject());
        // A second pass, because reparent looks for a parent in the whole pool.
        for (const auto& object : objects_)
            reparent(object);
    }

    void changeSomething() {
        // A reference to the pool's slot, not a copy of the pointer, so that replace can put a new
        // object there.
        auto& object = objects_[below(objects_.size())];
        // The entries are equally likely, and content appears twice to get 2 chances in 16.
        // Neutral values such as scale 1 or no mask come up often, so effects are taken off again
        // as well as put on.
        const std::function<void()> changes[] = {
            [&] { object->setPosition(point()); },
            [&] { object->setX(object->x() + between(-3, 3)); },
            [&] { object->setScale(chance(0.5) ? 1 : between(0, 2)); },
            [&] { object->setRotation(chance(0.6) ? 0 : between(-180, 180)); },
            [&] { object->setAlpha(chance(0.5) ? 1 : between(-0.1, 1)); },
            [&] { object->setVisible(chance(0.85)); },
            [&] {
                object->setTint(chance(0.5) ? Tint{} : Tint{color(), random_.next()});
            },
            [&] { object->setFilters(filters()); },
            [&] { object->setBlendMode(chance(0.15) ? BlendMode::Invert : BlendMode::Normal); },
            [&] { object->setScrollRect(chance(0.2) ? std::optional(rect()) : std::nullopt); },
            [&] { object->setMask(chance(0.3) ? objects_[below(objects_.size())].get() : nullptr); },
            [&] { object->setCacheAsBitmap(chance(0.5)); },
            [&] { reparent(object); },
            [&] { replace(object); },
            [&] { changeContent(*object); },
            [&] { changeContent(*object); },
        };
        changes[below(std::size(changes))]();
    }

private:
    double between(double low, double high) { return low + random_.next() * (high - low); }
    // Counts on next() staying below 1: a limit of 24 then gives 0 to 23, which is an index into
    // the pool.
    int below(std::size_t limit) { return toInt(random_.next() * double(limit)); }
    bool chance(double probability) { return random_.next() < probability; }
    Color color() { return below(0x1000000); }
    Point point() { return {between(-40, 170), between(-40, 130)}; }
    Rect rect() { return {between(-40, 60), between(-40, 60), between(1, 250), between(1, 200)}; }

    // Keeps each kind with a chance of 0.2, always in the order of the array. The list is empty in
    // about 0.8^4 = 41% of calls, which also removes earlier filters.
    Filters filters() {
        const Filter all[] = {
            BlurFilter{between(0, 9), between(0, 9), 1 + below(2)},
            DropShadowFilter{.distance = between(0, 12), .angle = between(0, 360), .inner = chance(0.3)},
            GlowFilter{.color = color(), .blurX = between(0, 14), .inner = chance(0.5)},
            BevelFilter{.distance = between(0, 5)},
        };
        Filters chosen;
        std::ranges::copy_if(all, std::back_inserter(chosen), [&](const Filter&) { return chance(0.2); });
        return chosen;
    }

    // Gives 30% images, and half of the other 70% each to clips and shapes. The second chance is
    // drawn only when the first fails.
    std::shared_ptr<DisplayObject> makeObject() {
        std::shared_ptr<DisplayObject> object;
        if (chance(0.3))
            object = std::make_shared<Image>(std::make_shared<Bitmap>(150, 90, chance(0.6)));
        else if (chance(0.5))
            object = std::make_shared<Clip>();
        else
            object = std::make_shared<Shape>();
        object->setPosition(point());
        changeContent(*object);
        return object;
    }

    // Detaches the old object before its slot is overwritten. If it was a clip, pool objects
    // inside it leave the stage too, but the pool keeps them alive until a later reparent brings
    // them back.
    void replace(std::shared_ptr<DisplayObject>& object) {
        object->removeFromParent();
        object = makeObject();
        reparent(object);
    }

    // Tries once for a clip, and half the time once more, before falling back to the stage. The
    // clip found may be the object itself or one of its descendants, so impossible parents are
    // requested as well.
    void reparent(const std::shared_ptr<DisplayObject>& object) {
        auto* clip = dynamic_cast<Clip*>(objects_[below(objects_.size())].get());
        if (!clip && chance(0.5))
            clip = dynamic_cast<Clip*>(objects_[below(objects_.size())].get());
        if (!clip)
            stage_.addChildAt(object, below(stage_.numChildren() + 1));
        else if (chance(0.2))
            clip->addChildToFrames(object, 1 + below(2), 2);
        else
            clip->addChildAt(object, below(clip->numChildren() + 1));
    }

    void changeContent(DisplayObject& object) {
        if (auto* image = dynamic_cast<Image*>(&object)) {
            // The corner lies inside the 150 by 90 bitmap, but the rectangle may run over its
            // edge, as with 140 + 69.
            image->bitmap()->fillRect({below(150), below(90), below(70), below(70)}, color() | below(256) << 24);
        } else if (auto* clip = dynamic_cast<Clip*>(&object)) {
            clip->gotoAndStop(1 + below(2));
            draw(clip->graphics());
        } else {
            // The cast holds because makeObject creates no fourth kind; a new one needs its own
            // branch above.
            draw(static_cast<Shape&>(object).graphics());
        }
    }

    void draw(Graphics& graphics) {
        if (chance(0.3))
            graphics.clear();
        if (chance(0.4))
            graphics.lineStyle(between(0, 6), color(), between(0.5, 1.5), chance(0.3));
        // Half of the opacities drawn here exceed 1, so values beyond the normal range are common.
        if (chance(0.6))
            graphics.beginFill(color(), between(0.3, 1.7));
        if (chance(0.5))
            graphics.drawRoundRect(rect(), below(2) * 12, 12);
        else
            graphics.lineTo(point());
    }

    Stage& stage_;
    Random random_;
    std::vector<std::shared_ptr<DisplayObject>> objects_;
};

class RandomChanges : public Scene, public testing::WithParamInterface<int> {};

TEST_P(RandomChanges, RepaintingTheDamageEqualsAFullRepaint) {
    stage->backgroundColor = 0x336699;
    Shuffler shuffler(*stage, GetParam());
    for (int frame = 0; frame < 120; ++frame) {
        // One to five changes a frame, 360 in a run, so damage is tested both alone and in
        // combination.
        for (int count = 0; count <= frame % 5; ++count)
            shuffler.changeSomething();
        // Drawn first, to show that it leaves the record of changes alone. It shares no cache with the renderer.
        Bitmap fresh(400, 300, false, stage->backgroundColor);
        fresh.draw(*stage);
        renderer.render();
        ASSERT_EQ(differingArea(renderer.frame(), fresh), PixelRect{}) << "frame " << frame;
    }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Range(1, 9));

} // namespace
} // namespace kestrin
