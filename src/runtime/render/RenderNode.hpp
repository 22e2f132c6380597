#pragma once

#include "runtime/render/ContentLayer.hpp"
#include "runtime/render/Effects.hpp"

namespace kestrin {

/// The renderer's record of how one display object was last shown, and the owner of its caches. Hidden objects have
/// none. Comparing the record with the object tells what to repaint.
///
/// Every node has a plane of pixels of its own, which lies a whole number of pixels from its parent's. Moving or
/// fading an object therefore changes nothing below its node, and all the caches there stay good.
class RenderNode {
public:
    explicit RenderNode(DisplayObject& object);

    /// Whether anything in the object's subtree has been set since a node last took its changes.
    static bool isTouched(const DisplayObject& object) { return object.isTouched_; }

    /// Catches up with the object and adds what must be repainted to `damage`. That and `toParent` are in terms of
    /// the parent's plane. The other operations may be used only while the tree stays as this one found it.
    void update(const Matrix& toParent, double alpha, RenderPass& pass, std::vector<PixelRect>& damage);

    PixelRect boundsInParent() const { return bounds_.translated(placing_.x, placing_.y); }

    /// The parent's plane has its origin at `origin` in the list's, and `clip` is in the parent's.
    void addTo(DrawList& list, const PixelRect& clip, const Placing& origin, RenderPass& pass);

    /// Ends a painting. Once the caches have outgrown their budget, the tiles that it did not use are dropped.
    void finishPass(RenderPass& pass);

private:
    /// What cannot change without spoiling the cached group.
    struct Look {
        Matrix matrix;
        Tint tint;
        Filters filters;
        std::optional<PixelRect> window;
        std::uint64_t maskSerial = 0;

        bool operator==(const Look&) const = default;
    };
    using Nodes = std::vector<std::unique_ptr<RenderNode>>;

    std::optional<PixelRect> windowFor(const Matrix& toParent) const;
    bool adoptLook(Look look);
    void updateParts(RenderPass& pass, std::vector<PixelRect>& damage);
    void updateContent(RenderPass& pass, std::vector<PixelRect>& damage);
    void matchChildren(const RenderPass& pass, std::vector<PixelRect>& damage);
    void updateMask(RenderPass& pass, std::vector<PixelRect>& damage);
    void measure();

    /// Whether content and children must be put together before they go on the target.
    bool isGrouped() const;
    /// Whether the subtree comes out as one layer, neither faded nor blended otherwise.
    bool isPlainLayer() const;
    PixelRect windowed(const PixelRect& area) const { return look_.window ? look_.window->intersected(area) : area; }
    PixelRect inkWithin(const PixelRect& area) const;
    void addPartsTo(DrawList& list, const PixelRect& clip, const Placing& origin, RenderPass& pass);
    Raster paintGroup(const PixelRect& square, RenderPass& pass);
    Raster composeGroup(const PixelRect& square, RenderPass& pass);
    Raster paintMask(const PixelRect& area, RenderPass& pass);
    void visitCaches(const std::function<void(TileCache&)>& visit);

    DisplayObject& object_;
    std::uint64_t serial_;
    bool isNew_ = true;
    /// A mask may move without anything in this subtree being touched.
    bool hasMaskWithin_ = false;
    /// Whether no more than one of the content and the children has ink, and a child that has it is a plain layer.
    bool isOneLayer_ = true;
    Placing placing_;
    Look look_;
    Reach reach_;
    /// All that may be painted, filters included.
    PixelRect bounds_;
    ContentLayer content_;
    Nodes children_;
    std::unique_ptr<RenderNode> mask_;
    TileCache group_;
};

} // namespace kestrin
