/*
 * Holds the placement, look, listeners and measured extent of a node in the display tree. Setters
 * ignore values that are not finite or change nothing; the rest mark the object and its ancestors
 * as touched. Placement is kept twice, as a matrix and as scales, rotation and skew, and each is
 * derived from the other when one is set. Extents are measured on demand and cached. A change of
 * placement corrects the cached extents upwards when the old bounds are known, and otherwise drops
 * them, so bounds must be taken before the matrix changes.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/display/HitTest.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <atomic>

namespace kestrin {

namespace {

// Beyond this many, further areas are merged into the last one, which bounds the list at the cost
// of a larger repaint.
constexpr std::size_t maxChangedAreas = 32;

// Atomic, so that objects made on different threads get different numbers. The first is 1.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// Exact at quarter turns, so that an upright object stays upright.
Point direction(double radians) {
    // The cosine of a quarter turn comes out near 6e-17 rather than 0; such remnants are cut off
    // here.
    const auto clean = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    return {clean(std::cos(radians)), clean(std::sin(radians))};
}

// A null ancestor holds for every object, since the walk ends at null. matrixTo relies on that to
// stop.
bool isWithin(const DisplayObject* object, const DisplayObject* ancestor) {
    while (object && object != ancestor)
        object = object->parent();
    return object == ancestor;
}

// The ancestor must be null or lie on the object's parent chain; otherwise the walk would go past
// the root. The object's own matrix is applied first, its ancestors' after it.
Matrix matrixUpTo(const DisplayObject* object, const DisplayObject* ancestor) {
    Matrix matrix;
    for (; object != ancestor; object = object->parent())
        matrix = matrix.then(object->matrixToParent());
    return matrix;
}

// Ties a field name to its getter and setter, so that access by name goes through the same checks
// as a direct call.
struct NumberField {
    std::string_view name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

const NumberField* findNumberField(std::string_view name) {
    static constexpr NumberField fields[] = {
        {"x", &DisplayObject::x, &DisplayObject::setX},
        {"y", &DisplayObject::y, &DisplayObject::setY},
        {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
        {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
        {"width", &DisplayObject::width, &DisplayObject::setWidth},
        {"height", &DisplayObject::height, &DisplayObject::setHeight},
        {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    };
    const auto found = std::ranges::find(fields, name, &NumberField::name);
    return found == std::end(fields) ? nullptr : found;
}

} // namespace

// Made on first subscription. The mouse array is sized by Wheel, which must therefore stay the
// last kind.
struct DisplayObject::Listeners {
    std::array<Signal<MouseEvent&>, static_cast<std::size_t>(Mouse::Wheel) + 1> mouse;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<SwipeEvent&> swiped;
    Signal<> addedToStage;
    Signal<> removedFromStage;
};

DisplayObject::DisplayObject() : serial_(nextSerial()) {}

// Masks are linked by plain pointers in both directions, so both links are undone before the
// object goes.
DisplayObject::~DisplayObject() {
    setMask(nullptr);
    if (masked_)
        masked_->setMask(nullptr);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_)
        root = root->parent_;
    // Null when the topmost object is not a stage, as in a tree that has not been added to one.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void DisplayObject::setX(double x) {
    setPosition({x, y()});
}

void DisplayObject::setY(double y) {
    setPosition({x(), y});
}

void DisplayObject::setPosition(Point to) {
    // Each coordinate is judged alone: with NaN for x and 5 for y, only y changes.
    const Point target{std::isfinite(to.x) ? to.x : x(), std::isfinite(to.y) ? to.y : y()};
    if (target == position())
        return;
    // Taken before the matrix changes, since the ancestors' extents are corrected by removing the
    // old area and adding the new one.
    const auto before = placedBounds();
    matrix_.tx = target.x;
    matrix_.ty = target.y;
    invalidatePlacement(before);
}

void DisplayObject::setScaleX(double scale) {
    if (std::isfinite(scale) && std::exchange(scaleX_, scale) != scale)
        composeMatrix();
}

void DisplayObject::setScaleY(double scale) {
    if (std::isfinite(scale) && std::exchange(scaleY_, scale) != scale)
        composeMatrix();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into -180 to 180, so 270 is kept as -90. An infinite angle becomes NaN and
    // is refused on the next line.
    const double turn = std::remainder(degrees, 360);
    if (std::isfinite(turn) && std::exchange(rotation_, turn) != turn)
        composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // One sum tests all six numbers, as a single infinity or NaN makes it not finite.
    if (matrix == matrix_ || !std::isfinite(matrix.a + matrix.b + matrix.c + matrix.d + matrix.tx + matrix.ty))
        return;
    // A negative determinant means a mirrored picture, and the mirroring is put on the x scale.
    // With a = -1 and d = 1 and the rest 0, this gives scaleX -1, scaleY 1 and rotation 0, not a
    // half turn.
    const double mirror = matrix.a * matrix.d < matrix.b * matrix.c ? -1 : 1;
    const double turn = std::atan2(mirror * matrix.b, mirror * matrix.a);
    const auto before = placedBounds();
    matrix_ = matrix;
    scaleX_ = mirror * std::hypot(matrix.a, matrix.b);
    scaleY_ = std::hypot(matrix.c, matrix.d);
    rotation_ = toDegrees(turn);
    // What the y axis turns beyond the x axis. composeMatrix adds it back, so a slanted matrix
    // keeps its slant when a scale or the rotation is set later.
    skew_ = std::atan2(-matrix.c, matrix.d) - turn;
    invalidatePlacement(before);
}

void DisplayObject::composeMatrix() {
    const Point across = direction(toRadians(rotation_)) * scaleX_;
    // This is the y axis before its quarter turn, which the matrix below applies by swapping the
    // parts and negating one. Rotation 90 with scales 2 and 3 gives a, b, c, d = 0, 2, -3, 0.
    const Point down = direction(toRadians(rotation_) + skew_) * scaleY_;
    const auto before = placedBounds();
    matrix_ = {across.x, across.y, -down.y, down.x, x(), y()};
    invalidatePlacement(before);
}

double DisplayObject::width() const {
    // Measured along the parent's axes, so scale and rotation count.
    return matrix_.bounds(localBounds()).width;
}

double DisplayObject::height() const {
    return matrix_.bounds(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    const Point turn = direction(toRadians(rotation_));
    scaleToExtent(width, std::abs(turn.x), std::abs(turn.y));
}

void DisplayObject::setHeight(double height) {
    const Point turn = direction(toRadians(rotation_));
    scaleToExtent(height, std::abs(turn.y), std::abs(turn.x));
}

// Both axes of a turned object add to an extent. The one that lies closer to it is scaled.
void DisplayObject::scaleToExtent(double extent, double shareOfX, double shareOfY) {
    // An upright object of 100 by 50 set to width 200 gets scaleX 200 / 100 = 2. Turned by 90
    // degrees, its width comes from the y axis, so scaleY becomes 200 / 50 = 4. An extent too
    // small for the other axis' share gives scale 0, and copysign keeps a mirrored object
    // mirrored. An object without size divides by zero, and the scale setter refuses the result.
    const Rect bounds = localBounds();
    const double fromX = bounds.width * shareOfX;
    const double fromY = bounds.height * shareOfY;
    if (shareOfX >= shareOfY)
        setScaleX(std::copysign(std::max(extent - fromY * std::abs(scaleY_), 0.0) / fromX, scaleX_));
    else
        setScaleY(std::copysign(std::max(extent - fromX * std::abs(scaleX_), 0.0) / fromY, scaleY_));
}

Rect DisplayObject::localBounds() const {
    // A scroll window stands in for the measured extent, however large the content and children
    // are.
    return scrollRect_ ? *scrollRect_ : extent().rect();
}

const DisplayObject::Extent& DisplayObject::extent() const {
    // Measuring asks each child in the frame for its own bounds, which fills the caches further
    // down as well. An empty cache means that something below has changed.
    if (!localBounds_) {
        Extent extent{.content = contentBounds()};
        extent.add(extent.content);
        if (const Container* container = asContainer()) {
            for (const auto& child : container->children()) {
                if (child->isInFrame_)
                    extent.add(child->matrixToParent().bounds(child->localBounds()));
            }
        }
        localBounds_ = extent;
    }
    return *localBounds_;
}

bool DisplayObject::isQuickToMeasure() const {
    constexpr int fewChildren = 8;
    // With no window and no extent at hand, the number of direct children decides alone.
    return scrollRect_ || localBounds_ || !asContainer() || asContainer()->numChildren() <= fewChildren;
}

Rect DisplayObject::Extent::rect() const {
    // With no area counted, the content's rectangle is returned as it is, which keeps its position
    // even though it is empty.
    return atLeft == 0 ? content : Rect{left, top, right - left, bottom - top};
}

namespace {

/// Counts one more that reaches the edge, or makes a new edge of it when it lies further out.
void reach(double& edge, int& count, double value, bool isFurther) {
    if (isFurther) {
        edge = value;
        count = 1;
    } else if (value == edge) {
        ++count;
    }
}

/// False when the last one that reached the edge leaves it.
bool leave(double edge, int& count, double value) {
    if (value != edge)
        return true;
    return --count > 0;
}

} // namespace

// Each edge carries a count of the areas that reach it. Areas from 0 to 10 and from 0 to 20 give
// left 0 counted twice and right 20 counted once.
void DisplayObject::Extent::add(const Rect& area) {
    if (area.isEmpty())
        return;
    if (atLeft == 0) {
        *this = {content, area.x, area.y, area.right(), area.bottom(), 1, 1, 1, 1};
        return;
    }
    reach(left, atLeft, area.x, area.x < left);
    reach(top, atTop, area.y, area.y < top);
    reach(right, atRight, area.right(), area.right() > right);
    reach(bottom, atBottom, area.bottom(), area.bottom() > bottom);
}

// False means that the extent must be thrown away, as some counts may already be lowered. With
// areas from 0 to 10 and 0 to 20, taking out the first leaves right at 20, but taking out the
// second leaves nobody at 20, and the next edge inwards is unknown.
bool DisplayObject::Extent::remove(const Rect& area) {
    if (area.isEmpty())
        return true;
    // Edges that are not finite cannot be followed by comparing, so the caller has to measure
    // again.
    if (!std::isfinite(left + top + right + bottom) || !std::isfinite(area.right() + area.bottom()))
        return false;
    return leave(left, atLeft, area.x) && leave(top, atTop, area.y) && leave(right, atRight, area.right()) &&
           leave(bottom, atBottom, area.bottom());
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    const auto matrix = matrixTo(space);
    // Without a usable matrix the result is an empty rectangle.
    return matrix ? matrix->bounds(localBounds()) : Rect{};
}

Matrix DisplayObject::matrixToParent() const {
    // The window's top left corner lands on the object's origin: with a window at x = 30, local 30
    // is moved to 0 before the object's own matrix applies.
    return scrollRect_ ? Matrix::translation(-scrollRect_->x, -scrollRect_->y).then(matrix_) : matrix_;
}

std::optional<Matrix> DisplayObject::matrixTo(const DisplayObject* space) const {
    // Going no higher than the shared ancestor keeps the result exact, whatever happens above it.
    const DisplayObject* shared = space;
    // Climbs from the target space until this object lies below it too. For separate trees that
    // ends at null, and both sides are taken up to their roots.
    while (!isWithin(this, shared))
        shared = shared->parent_;
    // Empty when the way up from the space cannot be undone, for example because something on it
    // has scale 0.
    const auto down = matrixUpTo(space, shared).inverted();
    return down ? std::optional(matrixUpTo(this, shared).then(*down)) : std::nullopt;
}

Matrix DisplayObject::worldMatrix() const {
    return matrixUpTo(this, nullptr);
}

Point DisplayObject::localToGlobal(Point local) const {
    return worldMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = worldMatrix().inverted();
    // An object that cannot be inverted, such as one scaled to 0, reports the origin.
    return inverse ? inverse->apply(global) : Point{};
}

Point DisplayObject::mousePosition() const {
    const Stage* root = stage();
    // Off the stage there is no root to ask, so the pointer comes from Stage::find, or counts as
    // the origin when that gives none.
    if (!root)
        root = Stage::find();
    return globalToLocal(root ? root->pointer : Point{});
}

// For properties that alter the picture but not the bounds: it marks a repaint and leaves the
// extents alone.
template <class T>
void DisplayObject::changeLook(T& property, T value) {
    if (property == value)
        return;
    property = std::move(value);
    touch();
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isfinite(alpha))
        changeLook(alpha_, alpha);
}

void DisplayObject::setVisible(bool visible) {
    changeLook(visible_, visible);
}

void DisplayObject::setAutoAlpha(double alpha) {
    setAlpha(alpha);
    // Reads the stored opacity, not the argument, so a refused value such as NaN leaves visibility
    // in line with the old opacity.
    setVisible(alpha_ != 0);
}

void DisplayObject::setTint(Tint tint) {
    if (std::isfinite(tint.amount))
        changeLook(tint_, tint);
}

void DisplayObject::setFilters(Filters filters) {
    changeLook(filters_, std::move(filters));
}

void DisplayObject::setBlendMode(BlendMode mode) {
    changeLook(blendMode_, mode);
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    cacheAsBitmap_ = cache;
}

void DisplayObject::setScrollRect(std::optional<Rect> window) {
    // The sum of right and bottom takes in position and size, so one test finds any number that is
    // not finite.
    if (window == scrollRect_ || (window && !std::isfinite(window->right() + window->bottom())))
        return;
    scrollRect_ = window;
    // The object's own cached extent stays, as it does not depend on the window; only the
    // ancestors' are dropped.
    invalidatePlacement();
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == mask_ || mask == this)
        return;
    // A mask serves one object at a time. Its former user lets go first, which also clears the
    // mask's link back.
    if (mask && mask->masked_)
        mask->masked_->setMask(nullptr);
    // The old mask is unlinked before it is touched, so the touch does not pass through it to this
    // object.
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->touch();
    }
    mask_ = mask;
    if (mask_) {
        mask_->masked_ = this;
        mask_->touch();
    }
    touch();
}

DisplayObject::Listeners& DisplayObject::listeners() {
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Signal<MouseEvent&>& DisplayObject::on(Mouse kind) {
    return listeners().mouse[static_cast<std::size_t>(kind)];
}

Signal<KeyEvent&>& DisplayObject::keyDown() {
    return listeners().keyDown;
}

Signal<KeyEvent&>& DisplayObject::keyUp() {
    return listeners().keyUp;
}

Signal<SwipeEvent&>& DisplayObject::swiped() {
    return listeners().swiped;
}

Signal<>& DisplayObject::addedToStage() {
    return listeners().addedToStage;
}

Signal<>& DisplayObject::removedFromStage() {
    return listeners().removedFromStage;
}

void DisplayObject::announceStage(bool isOnStage) {
    // The flag changes even with no listeners, so one added later hears only the next real change.
    // Repeated announcements of the same state are silent.
    if (std::exchange(isAnnouncedOnStage_, isOnStage) != isOnStage && listeners_)
        (isOnStage ? listeners_->addedToStage : listeners_->removedFromStage).emit();
}

bool DisplayObject::hitTestPoint(Point stagePoint) const {
    return HitTest(stagePoint).hits(*this);
}

std::optional<Value> DisplayObject::getField(std::string_view field) const {
    // Numbers are looked up first; names that are not known here go on to Object.
    if (const NumberField* number = findNumberField(field))
        return (this->*number->get)();
    if (field == "visible")
        return visible_;
    if (field == "name")
        return name;
    if (field == "mouseEnabled")
        return mouseEnabled;
    if (field == "buttonMode")
        return buttonMode;
    if (field == "cacheAsBitmap")
        return cacheAsBitmap_;
    return Object::getField(field);
}

void DisplayObject::setField(std::string_view field, const Value& value) {
    if (const NumberField* number = findNumberField(field))
        (this->*number->set)(value.toNumber());
    else if (field == "visible")
        setVisible(value.toBool());
    else if (field == "name")
        name = value.toText();
    else if (field == "mouseEnabled")
        mouseEnabled = value.toBool();
    else if (field == "buttonMode")
        buttonMode = value.toBool();
    else if (field == "cacheAsBitmap")
        setCacheAsBitmap(value.toBool());
    else
        Object::setField(field, value);
}

void DisplayObject::invalidateContent() {
    // Set apart from the touch, which also reaches ancestors whose own content is the same.
    isContentChanged_ = true;
    invalidateBounds();
}

void DisplayObject::invalidateArea(const Rect& area) {
    if (changedAreas_.size() < maxChangedAreas)
        changedAreas_.push_back(area);
    else
        changedAreas_.back() = changedAreas_.back().united(area);
    touch();
}

std::vector<Rect> DisplayObject::takeChangedAreas() {
    // Hands the list over and leaves an empty one, so each area is reported once.
    return std::exchange(changedAreas_, {});
}

void DisplayObject::touch() {
    for (DisplayObject* object = this; object; object = object->parent_) {
        object->isTouched_ = true;
        // A masked object looks different when its mask does, so it is touched along with its own
        // ancestors. Passing over those already touched ends the recursion when two objects mask
        // each other.
        if (object->masked_ && !object->masked_->isTouched_)
            object->masked_->touch();
    }
}

// For use when the old bounds are unknown. The object's own extent stays valid, since only its
// place has changed.
void DisplayObject::invalidatePlacement() {
    touch();
    for (DisplayObject* object = parent_; object; object = object->parent_)
        object->localBounds_.reset();
}

std::optional<Rect> DisplayObject::placedBounds() const {
    // Without a parent extent there is nothing to correct, and measuring here would be wasted
    // work.
    if (!parent_ || !parent_->localBounds_)
        return std::nullopt;
    // An object outside the frame was never counted, so its old area is empty.
    return isInFrame_ ? matrixToParent().bounds(localBounds()) : Rect{};
}

// An extent that is at hand is also at hand for every descendant in it, so that what a child covers costs nothing to
// find. Each ancestor whose extent changes passes the change on to its own parent in the same way.
void DisplayObject::invalidatePlacement(const std::optional<Rect>& before) {
    if (!before) {
        invalidatePlacement();
        return;
    }
    touch();
    Rect was = *before;
    Rect now = isInFrame_ ? matrixToParent().bounds(localBounds()) : Rect{};
    for (DisplayObject* object = this; object->parent_ && object->parent_->localBounds_; object = object->parent_) {
        DisplayObject& parent = *object->parent_;
        const Rect extentWas = parent.localBounds_->rect();
        // Removal comes first, so that an object which was alone at an edge is noticed before its
        // new area is added.
        if (parent.localBounds_->remove(was)) {
            parent.localBounds_->add(now);
        } else {
            // The edge that it left may lie anywhere now. A few children are measured again at once, so that the
            // change can still go up; many wait until someone asks.
            parent.localBounds_.reset();
            if (!parent.isQuickToMeasure()) {
                // Starting from this object drops the extents of all its ancestors, including
                // those above the parent.
                object->invalidatePlacement();
                return;
            }
        }
        const Rect extentNow = parent.extent().rect();
        // Higher ancestors see no difference if the parent's extent is the same, its frame leaves
        // it out, or a scroll window fixes its bounds.
        if (extentNow == extentWas || !parent.isInFrame_ || parent.scrollRect_)
            return;
        // The parent itself has not moved, so one matrix places both its old and its new extent.
        was = parent.matrixToParent().bounds(extentWas);
        now = parent.matrixToParent().bounds(extentNow);
    }
}

// Content is often told to have changed before it is done changing, so nothing is measured here.
void DisplayObject::invalidateBounds() {
    // Unlike a change of placement, this makes the object's own extent stale as well.
    localBounds_.reset();
    invalidatePlacement();
}

} // namespace kestrin
