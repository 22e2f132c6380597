/*
 * Moves clips along a line of points by tweening the path's progress, which counts length
 * travelled and not points, and checks followers that turn, leave the path or are destroyed.
 */
#include "runtime/tween/PolylinePath.hpp"

#include "TweenFixture.hpp"

namespace kestrin {
namespace {

using PolylinePathTest = TweenFixture;

TEST_F(PolylinePathTest, FollowersTravelByLengthAndMayTurn) {
    const auto path = std::make_shared<PolylinePath>(std::vector<Point>{{0, 0}, {30, 0}, {30, 0}, {30, 70}, {30, 70}});
    auto plane = std::make_shared<Clip>();
    path->addFollower(*clip);
    path->addFollower(*plane, PolylinePath::Heading::AlongPath);
    EXPECT_EQ(path->length(), 100);
    EXPECT_EQ(path->pointAt(0.15), (Point{15, 0}));
    EXPECT_EQ(path->pointsPassed().size(), 1u);

    engine.to(*path, 1, {{"progress", 1}}, {.ease = ease::linear});
    run(0.5);
    // Half of 100 is 50: 30 along the first leg and 20 down the second.
    EXPECT_NEAR(distance(clip->position(), {30, 20}), 0, close);
    EXPECT_EQ(clip->rotation(), 0);
    EXPECT_EQ(path->pointsPassed().size(), 3u);

    path->removeFollower(*clip);
    run(0.5);
    EXPECT_NEAR(clip->y(), 20, close);
    EXPECT_EQ(plane->position(), (Point{30, 70}));
    EXPECT_NEAR(plane->rotation(), 90, close);
    EXPECT_EQ(path->pointsPassed(), path->points());

    // A follower may be destroyed while it is still on the path, and moving the path has to cope.
    plane.reset();
    path->setProgress(0);
}

TEST_F(PolylinePathTest, APathWithoutLengthDoesNoHarm) {
    PolylinePath path;
    clip->setPosition({3, 4});
    path.addFollower(*clip, PolylinePath::Heading::AlongPath);
    path.setProgress(0.5);
    EXPECT_EQ(clip->position(), (Point{3, 4}));
    EXPECT_TRUE(path.pointsPassed().empty());

    for (const Point point : {Point{5, 5}, Point{notANumber, 0}, Point{5, 5}})
        path.addPoint(point);
    // Progress is held to 1, and a value that is not a number changes nothing.
    path.setProgress(7);
    path.setProgress(notANumber);
    EXPECT_EQ(path.progress(), 1);
    EXPECT_EQ(clip->position(), (Point{5, 5}));
}

} // namespace
} // namespace kestrin
