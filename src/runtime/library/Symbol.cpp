/*
 * Builds live clips from a symbol's recipe. Each instance starts as an object of the registered
 * class or as a plain clip, gets its parts from the bottom up and then its labels, and is told
 * once it is complete. Named children are instantiated the same way, so they are complete before
 * their parent is.
 */
#include "runtime/library/Symbol.hpp"

#include "runtime/display/Clip.hpp"
#include "runtime/library/Artwork.hpp"
#include "runtime/library/ClassRegistry.hpp"

namespace kestrin {

namespace {

std::shared_ptr<DisplayObject> makePart(const Symbol& owner, const Symbol::Part& part) {
    if (const auto* drawing = std::get_if<std::shared_ptr<Drawing>>(&part.content))
        return std::make_shared<Artwork>(*drawing, owner.declaredBounds);
    const auto& child = std::get<Symbol::NamedChild>(part.content);
    auto clip = child.symbol->instantiate(child.name);
    // The child's `onDressed` has already run. The placement is set as it stands, while alpha and
    // visibility combine with what the clip has set for itself.
    clip->setMatrix(child.placement);
    clip->setAlpha(clip->alpha() * child.alpha);
    clip->setVisible(clip->visible() && child.visible);
    return clip;
}

void dress(Clip& clip, const Symbol& symbol) {
    // Counts the parts placed so far. If the constructor added X, part A goes in as [X, A] and is
    // moved to [A, X]; part B then ends up in [A, B, X].
    int depth = 0;
    for (const auto& part : symbol.parts) {
        const auto child = makePart(symbol, part);
        if (part.frames)
            clip.addChildToFrames(child, part.frames->first, part.frames->last);
        else
            clip.addChild(child);
        // What the class's constructor added stays on top of its art.
        if (++depth < clip.numChildren())
            clip.setChildIndex(child.get(), depth - 1);
    }
    for (const auto& [frame, text] : symbol.labels)
        clip.labelFrame(frame, text);
}

} // namespace

bool Symbol::isAvailable() const {
    return className.empty() || ClassRegistry::has(className);
}

std::shared_ptr<Clip> Symbol::instantiate(std::string name) const {
    auto clip = ClassRegistry::create(className);
    if (!clip)
        clip = std::make_shared<Clip>();
    // An empty name leaves the one that the constructor may have set.
    if (!name.empty())
        clip->name = std::move(name);
    dress(*clip, *this);
    clip->onDressed();
    return clip;
}

} // namespace kestrin
