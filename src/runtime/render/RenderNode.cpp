/*
 * Keeps a tree of nodes in step with the display tree, collects the areas to repaint and paints
 * from cached tiles. update runs first, from the root down: it compares each object's placing and
 * look with the recorded ones, refreshes content, children and mask, then measures bounds on the
 * way back up. addTo relies on those bounds to fill a DrawList, and hands nodes that need a tint,
 * filters, a mask or joint blending to a cached group made by composeGroup. finishPass closes the
 * painting and trims the caches.
 */
#include "runtime/render/RenderNode.hpp"

#include "runtime/display/Container.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace kestrin {

namespace {

constexpr std::size_t cacheBudget = 56 << 20;
// Weighing walks the whole tree, so it waits until this much has been added.
constexpr std::size_t bytesBetweenWeighings = 8 << 20;

/// Limited so that no sum of offsets down a tree can overflow.
int toOffset(double coordinate) {
    constexpr int limit = 1 << 20;
    return std::clamp(roundToInt(coordinate), -limit, limit);
}

// Keeps the offset out of the look, so that a mere move compares as the same matrix.
Matrix withoutTranslation(Matrix matrix) {
    matrix.tx = matrix.ty = 0;
    return matrix;
}

} // namespace

// The serial is copied so that matchChildren can compare nodes without going through object_,
// which may be a child that has since been removed.
RenderNode::RenderNode(DisplayObject& object) : object_(object), serial_(object.serial_), content_(object) {}

void RenderNode::update(const Matrix& toParent, double alpha, RenderPass& pass, std::vector<PixelRect>& damage) {
    // Must be read before placing_ is replaced, as it is the place to repaint where the object
    // used to be.
    const PixelRect before = boundsInParent();
    const Placing placing{toOffset(toParent.tx), toOffset(toParent.ty), toLevel(alpha), object_.blendMode()};
    const bool isMoved = std::exchange(placing_, placing) != placing;
    const Matrix matrix = withoutTranslation(toParent);
    const std::size_t firstOwn = damage.size();

    bool isRestyled = false;
    // A window needs a fresh look even after a mere move, because its edges and the offset are
    // rounded apart. With an edge at 0.3, an offset of 0 puts it at pixel 0, but an offset of 0.4
    // puts it at 1.
    if (isNew_ || object_.isTouched_ || hasMaskWithin_ || matrix != look_.matrix || look_.window) {
        const DisplayObject* mask = object_.mask();
        isRestyled =
            adoptLook({matrix, object_.tint(), object_.filters(), windowFor(toParent), mask ? mask->serial_ : 0});
        updateParts(pass, damage);
    }

    // isNew_ is cleared only now because updateContent still reads it. The old and the new bounds
    // replace whatever the parts reported, since all of it is repainted anyway.
    if (std::exchange(isNew_, false) || isMoved || isRestyled) {
        damage.resize(firstOwn);
        damage.insert(damage.end(), {before, boundsInParent()});
    } else if (damage.size() > firstOwn) {
        const PixelRect shown = before.united(boundsInParent());
        for (PixelRect& area : std::span(damage).subspan(firstOwn))
            area = area.translated(placing_.x, placing_.y).intersected(shown);
    }
}

std::optional<PixelRect> RenderNode::windowFor(const Matrix& toParent) const {
    const auto& scrollRect = object_.scrollRect();
    if (!scrollRect)
        return std::nullopt;
    // The box is in the parent's plane. Taking off placing_, which update has already renewed,
    // brings it into this node's.
    const Rect box = toParent.bounds(*scrollRect);
    return PixelRect{toOffset(box.x) - placing_.x, toOffset(box.y) - placing_.y, toOffset(box.width),
                     toOffset(box.height)};
}

bool RenderNode::adoptLook(Look look) {
    if (look == look_)
        return false;
    look_ = std::move(look);
    reach_ = reachOf(look_.filters);
    // The cached tiles were made with the former look.
    group_.clear();
    return true;
}

void RenderNode::updateParts(RenderPass& pass, std::vector<PixelRect>& damage) {
    const std::size_t firstOwn = damage.size();
    updateContent(pass, damage);
    matchChildren(pass, damage);
    // look_.matrix lacks this node's offset, so the children are placed in this node's plane and
    // stay put when it moves.
    for (const auto& child : children_)
        child->update(child->object_.matrixToParent().then(look_.matrix), child->object_.alpha(), pass, damage);
    // Filters spread a change to the pixels around it. The mask is applied after the filters, so
    // its damage is added later and not widened.
    for (PixelRect& area : std::span(damage).subspan(firstOwn))
        area = reach_.around(area);
    updateMask(pass, damage);
    measure();

    group_.suitTo(bounds_);
    // isGrouped relies on what measure has just found. A node that is no longer grouped drops its
    // tiles, as nothing would invalidate them from here on.
    if (isGrouped())
        group_.invalidate(std::span(damage).subspan(firstOwn));
    else
        group_.clear();
}

void RenderNode::updateContent(RenderPass& pass, std::vector<PixelRect>& damage) {
    // A one-off drawing treats all content as changed and leaves the object's flags and changed
    // areas for the stage's renderer.
    if (!pass.takesChanges)
        return content_.update(look_.matrix, true, {}, damage);
    object_.isTouched_ = false;
    const bool isAllChanged = std::exchange(object_.isContentChanged_, false) || isNew_;
    content_.update(look_.matrix, isAllChanged, object_.takeChangedAreas(), damage);
}

void RenderNode::matchChildren(const RenderPass& pass, std::vector<PixelRect>& damage) {
    const Container* container = object_.asContainer();
    if (!container)
        return;
    std::vector<DisplayObject*> shown;
    shown.reserve(container->children().size());
    // A child whose opacity rounds to level 0 gets no node: an alpha of 0.001 does, 0.002 gives
    // level 1.
    for (const auto& child : container->children()) {
        // The root can come up again inside a mask that is one of its own ancestors.
        if (child->isShown() && toLevel(child->alpha()) > 0 && child.get() != pass.root)
            shown.push_back(child.get());
    }
    if (std::ranges::equal(shown, children_, {}, &DisplayObject::serial_, &RenderNode::serial_))
        return;

    Nodes former = std::exchange(children_, {});
    std::unordered_map<std::uint64_t, std::size_t> formerIndex;
    for (std::size_t index = 0; index < former.size(); ++index)
        formerIndex[former[index]->serial_] = index;

    // The highest former index so far. If A, B, C becomes C, A, B, then C sets it to 2, and A (0)
    // and B (1) are repainted. New children report themselves in their own update.
    std::size_t highest = 0;
    for (DisplayObject* child : shown) {
        const auto found = formerIndex.find(child->serial_);
        if (found == formerIndex.end()) {
            children_.push_back(std::make_unique<RenderNode>(*child));
            continue;
        }
        children_.push_back(std::move(former[found->second]));
        // Of two children that have swapped places, repainting the one now on top covers their overlap.
        if (found->second < highest)
            damage.push_back(children_.back()->boundsInParent());
        highest = std::max(highest, found->second);
    }
    // Nodes that were kept have been moved out and left null, so the rest are no longer shown.
    // Their caches go with them.
    for (const auto& gone : former) {
        if (gone)
            damage.push_back(gone->boundsInParent());
    }
}

void RenderNode::updateMask(RenderPass& pass, std::vector<PixelRect>& damage) {
    DisplayObject* mask = object_.mask();
    if (!mask || mask == pass.root) {
        // Losing a mask adds no damage here: its serial is part of the look, so update repaints
        // the whole node.
        mask_.reset();
        return;
    }
    if (!mask_ || mask_->serial_ != mask->serial_)
        mask_ = std::make_unique<RenderNode>(*mask);
    mask_->update(mask->matrixTo(&object_).value_or(Matrix{}).then(look_.matrix), mask->alpha(), pass, damage);
}

void RenderNode::measure() {
    PixelRect parts = content_.bounds();
    hasMaskWithin_ = mask_ != nullptr;
    int inkedParts = parts.isEmpty() ? 0 : 1;
    bool isEveryChildALayer = true;
    for (const auto& child : children_) {
        parts = parts.united(child->boundsInParent());
        hasMaskWithin_ = hasMaskWithin_ || child->hasMaskWithin_;
        if (!child->bounds_.isEmpty()) {
            ++inkedParts;
            isEveryChildALayer = isEveryChildALayer && child->isPlainLayer();
        }
    }
    isOneLayer_ = inkedParts <= 1 && isEveryChildALayer;
    // The window cuts the parts before the filters spread them, so a filter may paint outside it.
    // The mask cuts last.
    bounds_ = reach_.around(windowed(parts));
    if (mask_)
        bounds_ = bounds_.intersected(mask_->boundsInParent());
}

void RenderNode::addTo(DrawList& list, const PixelRect& clip, const Placing& origin, RenderPass& pass) {
    if (!overlap(boundsInParent(), clip))
        return;
    const PixelRect part = bounds_.intersected(clip.translated(-placing_.x, -placing_.y));
    // Only a parent of one plain layer hands down its opacity.
    const Placing placing{origin.x + placing_.x, origin.y + placing_.y, std::min(origin.opacity, placing_.opacity),
                          placing_.blendMode};
    if (!list.needs(part.translated(placing.x, placing.y)))
        return;
    if (isGrouped())
        group_.addTo(list, part, placing, pass, [&](const PixelRect& square) { return paintGroup(square, pass); });
    else
        addPartsTo(list, part, placing, pass);
}

bool RenderNode::isPlainLayer() const {
    return placing_ == Placing{placing_.x, placing_.y} && (isOneLayer_ || isGrouped());
}

// Two overlapping children at half opacity must be put together first, or the lower one would show
// through the upper. Content without children can be faded or blended directly.
bool RenderNode::isGrouped() const {
    const bool isPlainlyBlended = placing_.opacity == 255 && placing_.blendMode == BlendMode::Normal;
    // One layer at some opacity looks the same whether it is faded alone or put together first.
    const bool isFadedLayer = isOneLayer_ && placing_.blendMode == BlendMode::Normal;
    return mask_ || !look_.filters.empty() || look_.tint.amount > 0 ||
           (!children_.empty() && !isPlainlyBlended && !isFadedLayer);
}

PixelRect RenderNode::inkWithin(const PixelRect& area) const {
    const PixelRect part = bounds_.intersected(area);
    if (part.isEmpty())
        return {};
    // Widened to what the filters may read for this part; the ink found there is widened again
    // below by what they may write.
    const PixelRect source = windowed(reach_.around(part));
    PixelRect ink = content_.inkWithin(source);
    for (const auto& child : children_) {
        const Placing& at = child->placing_;
        ink = ink.united(child->inkWithin(source.translated(-at.x, -at.y)).translated(at.x, at.y));
    }
    return reach_.around(ink).intersected(part);
}

void RenderNode::addPartsTo(DrawList& list, const PixelRect& clip, const Placing& origin, RenderPass& pass) {
    const PixelRect part = windowed(clip);
    // Goes from front to back, with the content last because it lies beneath the children. The
    // list can then leave out what something opaque already covers.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        (*child)->addTo(list, part, origin, pass);
    content_.addTo(list, part, origin, pass);
}

Raster RenderNode::paintGroup(const PixelRect& square, RenderPass& pass) {
    // A group's tile is kept as it comes out, so all its parts are made now, whatever time is left to make tiles.
    const auto budget = std::exchange(pass.budget, std::nullopt);
    Raster raster = composeGroup(square, pass);
    pass.budget = budget;
    return raster;
}

Raster RenderNode::composeGroup(const PixelRect& square, RenderPass& pass) {
    const PixelRect ink = inkWithin(square);
    if (ink.isEmpty())
        return {};
    // Without a mask to cut them, the bounds hold everything that a filter can read or write.
    Raster raster(mask_ ? reach_.around(ink) : reach_.around(ink).intersected(bounds_));
    DrawList list({&raster.area(), 1});
    // The default origin keeps this node's own opacity and blend mode out of the tile; addTo
    // applies them when the tile is placed.
    addPartsTo(list, raster.area(), {}, pass);
    list.paint(raster.target());

    applyTint(raster, look_.tint);
    applyFilters(raster, look_.filters);
    // Cropping has to wait until the filters have read the pixels around the ink, and comes before
    // the mask, which is painted for the ink alone.
    if (raster.area() != ink)
        raster = raster.cropped(ink);
    if (mask_)
        applyMask(raster, paintMask(ink, pass));
    return raster;
}

Raster RenderNode::paintMask(const PixelRect& area, RenderPass& pass) {
    Raster raster(area);
    DrawList list({&area, 1});
    mask_->addTo(list, area, {}, pass);
    list.paint(raster.target());
    return raster;
}

void RenderNode::finishPass(RenderPass& pass) {
    if (pass.newCacheBytes >= bytesBetweenWeighings) {
        pass.newCacheBytes = 0;
        std::size_t total = 0;
        visitCaches([&](const TileCache& cache) { total += cache.byteCount(); });
        if (total > cacheBudget)
            visitCaches([&](TileCache& cache) { cache.dropUnusedSince(pass.number); });
    }
    // Counted up last, because the tiles used in this painting are told from old ones by the
    // current number.
    ++pass.number;
}

void RenderNode::visitCaches(const std::function<void(TileCache&)>& visit) {
    visit(content_.cache());
    visit(group_);
    for (const auto& child : children_)
        child->visitCaches(visit);
    if (mask_)
        mask_->visitCaches(visit);
}

} // namespace kestrin
