#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/display/Filter.hpp"
#include "runtime/display/InputEvents.hpp"

namespace kestrin {

class Bitmap;
class Canvas;
class Container;
class Stage;

enum class BlendMode { Normal, Invert };

/// Mixes a colour into an object: amount 0 leaves it alone, 1 paints it in that colour and keeps its opacity.
struct Tint {
    Color color = 0;
    double amount = 0;

    bool operator==(const Tint&) const = default;
};

/// Anything that can stand in the display tree.
///
/// Setting a property to the value it has causes no repaint, and a value that is not finite is ignored.
/// By name it has x, y, width, height, scaleX, scaleY, rotation, alpha, visible, name, mouseEnabled, buttonMode and
/// cacheAsBitmap.
class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string name;

    Container* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();
    /// Null for the kinds that cannot have children.
    virtual const Container* asContainer() const { return nullptr; }
    /// Whether the object appears wherever its parent does: it is visible, in the frame, and not a mask.
    bool isShown() const { return visible_ && isInFrame_ && !isMask(); }

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    /// Degrees, clockwise, from -180 to 180.
    double rotation() const { return rotation_; }
    const Matrix& matrix() const { return matrix_; }
    void setX(double x);
    void setY(double y);
    void setPosition(Point position);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);
    void setMatrix(const Matrix& matrix);

    /// The bounds in the parent's space. Hidden children and masked-off content count; filters do not.
    virtual double width() const;
    virtual double height() const;
    /// These set the scale, unless the object has no extent.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the object's own space, children included.
    Rect localBounds() const;
    /// In the space of `space`; null means the root of the tree.
    Rect boundsIn(const DisplayObject* space) const;
    /// The matrix, with the shift of any scroll rectangle.
    Matrix matrixToParent() const;
    /// From this object's space to that of `space`; null means the root of the tree. Nothing if `space` is flat.
    std::optional<Matrix> matrixTo(const DisplayObject* space) const;
    Matrix worldMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// The pointer's position in this object's own space.
    Point mousePosition() const;

    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    const Tint& tint() const { return tint_; }
    const Filters& filters() const { return filters_; }
    BlendMode blendMode() const { return blendMode_; }
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setAlpha(double alpha);
    void setVisible(bool visible);
    /// Sets the opacity, and hides the object exactly when it is 0.
    void setAutoAlpha(double alpha);
    void setTint(Tint tint);
    void setFilters(Filters filters);
    void setBlendMode(BlendMode mode);
    /// A hint: the renderer caches where that pays.
    void setCacheAsBitmap(bool cache);
    /// Shows only this window of the content, with its corner at the object's origin.
    void setScrollRect(std::optional<Rect> window);

    /// The object shows as far as its mask is opaque. The mask keeps its own place in the tree, where it is no longer
    /// drawn. The link owns neither side and ends when either goes.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return mask_; }
    bool isMask() const { return masked_ != nullptr; }

    /// Whether the object itself can be the target of pointer events. Shapes and images never are: over them the
    /// target is their container.
    bool mouseEnabled = true;
    /// The pointer shows a hand over this object and its descendants.
    bool buttonMode = false;

    Signal<MouseEvent&>& on(Mouse kind);
    Signal<KeyEvent&>& keyDown();
    Signal<KeyEvent&>& keyUp();
    Signal<SwipeEvent&>& swiped();
    Signal<>& addedToStage();
    Signal<>& removedFromStage();

    /// Whether this object or a visible descendant covers the stage point, masks taken into account.
    bool hitTestPoint(Point stagePoint) const;

    std::optional<Value> getField(std::string_view field) const override;
    void setField(std::string_view field, const Value& value) override;

    // What a kind of object shows of its own, apart from any children, in its own space.
    virtual Rect contentBounds() const { return {}; }
    /// What painting may touch, where that is more than the bounds (overhanging glyphs, art with declared bounds).
    virtual Rect inkBounds() const { return contentBounds(); }
    /// The part of an area that painting may touch; sparse content does well to narrow it down.
    virtual Rect inkWithin(const Rect& area) const { return inkBounds().intersected(area); }
    /// The bitmap at the origin, if that is all the content: unscaled, it can be copied instead of painted.
    virtual const Bitmap* contentBitmap() const { return nullptr; }
    virtual void paintContent(Canvas&) const {}
    /// False where painting under that transformation must first make something slow, such as a raster of art.
    virtual bool isQuickToPaint(const Matrix&) const { return true; }
    /// Whether the changes last taken can shade other parts of the content in the same rows of pixels a little
    /// differently, however far away.
    virtual bool changesAlongRows() const { return false; }
    virtual bool hitsContent(Point) const { return false; }
    /// False for the kinds that leave pointer events to their container.
    virtual bool isInteractive() const { return false; }

protected:
    /// The content has changed, perhaps in extent too.
    void invalidateContent();
    /// Only this area of the content has changed, and its bounds have not.
    void invalidateArea(const Rect& area);
    /// Hands over the areas of the content that have changed since the last call.
    virtual std::vector<Rect> takeChangedAreas();

private:
    friend class Clip;
    friend class Container;
    friend class Graphics;
    friend class RenderNode;
    struct Listeners;

    /// The content and the children in the frame, by their edges, with how many of them reach each edge: a child that
    /// moves away from an edge that another one reaches too, or into the middle, leaves the others' union as it was.
    struct Extent {
        /// What the content alone covers, kept as it is while nothing has an area.
        Rect content;
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        int atLeft = 0;
        int atTop = 0;
        int atRight = 0;
        int atBottom = 0;

        Rect rect() const;
        void add(const Rect& area);
        /// False when that leaves an edge unknown: the extent must then be measured again.
        bool remove(const Rect& area);
    };

    Listeners& listeners();
    void announceStage(bool isOnStage);
    void composeMatrix();
    void scaleToExtent(double extent, double shareOfX, double shareOfY);
    /// Tells the renderer to look at this object again.
    void touch();
    void invalidatePlacement();
    /// As above, where `before` is what the object covered in its parent's space before the change, if the parent had
    /// its extent at hand.
    void invalidatePlacement(const std::optional<Rect>& before);
    /// What the object covers in its parent's space, if the parent has its extent at hand; nothing otherwise.
    std::optional<Rect> placedBounds() const;
    void invalidateBounds();
    /// The extent, measured now if it is not at hand, whatever the scroll rectangle.
    const Extent& extent() const;
    /// Whether measuring the extent costs next to nothing: it is at hand, or there are few children to go through.
    bool isQuickToMeasure() const;

    template <class T>
    void changeLook(T& property, T value);

    /// Unlike the address, never used again for another object.
    std::uint64_t serial_;
    Container* parent_ = nullptr;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    /// Radians by which the y axis is turned further than the x axis.
    double skew_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    Tint tint_;
    Filters filters_;
    std::optional<Rect> scrollRect_;
    DisplayObject* mask_ = nullptr;
    DisplayObject* masked_ = nullptr;
    std::unique_ptr<Listeners> listeners_;
    mutable std::optional<Extent> localBounds_;
    /// False while the parent shows a frame to which this object does not belong.
    bool isInFrame_ = true;
    bool isAnnouncedOnStage_ = false;

    // What the renderer has yet to see. None of it grows, however long that takes.
    bool isTouched_ = true;
    bool isContentChanged_ = false;
    std::vector<Rect> changedAreas_;
};

} // namespace kestrin
