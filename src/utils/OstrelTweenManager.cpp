/*
 * Registers compiled tween strings on components and turns them into timelines when their type is
 * run. addTween compiles once and stores the pieces in the focus's tweenArray; executeTween looks
 * there, unless the node already keeps timelines for that type. Durations of thrown properties are
 * worked out at each build of a timeline, not at compilation.
 */
#include "utils/OstrelTweenManager.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "runtime/tween/plugins/Plugins.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Debugger.hpp"

#include <algorithm>

namespace kestrin {

namespace {

double durationOf(const TweenPiece& piece) {
    const auto& properties = piece.obj.properties;
    const auto thrown = std::ranges::find(properties, "throwProps", &Value::Map::value_type::first);
    // A time given in the piece wins; only 0 together with throwProps calls for a computed
    // duration.
    return piece.time == 0 && thrown != properties.end() ? plugins::throwDuration(thrown->second) : piece.time;
}

// Returns copies, so that the loop in executeTween survives a handler that empties tweenArray.
// Just the part of the type before the first dot is compared.
std::vector<TweenEntry> entriesOfType(const NUBO& node, std::string_view type) {
    std::vector<TweenEntry> entries;
    std::ranges::copy_if(node.tweenArray, std::back_inserter(entries),
                         [type](const TweenEntry& entry) { return pieceOf(entry.type, ".", 0) == type; });
    return entries;
}

} // namespace

EaseTable OstrelTweenManager::easeFunction;

void OstrelTweenManager::init() {
    Debugger::debug("INIT", "1");
    Debugger::debug("INIT", "OstrelTweenManager.initNubo()");
    easeFunction = ease::standardCurves();
}

void OstrelTweenManager::addTween(const std::string& type, NUBO* focus, DisplayObject* target, std::string_view text,
                                  bool onlyIfIdle) {
    if (text.empty() || !focus || !target)
        return;
    ostrel::addMouseEventToNubo(*focus, type);
    auto pieces = std::make_shared<const std::vector<TweenPiece>>(buildTween(text, *focus, *target, type));
    // Inserting at the front makes the tween registered last the first to be built.
    focus->tweenArray.insert(focus->tweenArray.begin(), {type, share(target), std::move(pieces), onlyIfIdle});
}

void OstrelTweenManager::executeTween(std::string_view type, NUBO& node, bool reversed, bool keep) {
    // Kept timelines take precedence: the entries, their onlyIfIdle flags and keep are not looked
    // at again.
    if (const auto kept = node.tweens.find(type); kept != node.tweens.end()) {
        for (const auto& timeline : kept->second)
            reversed ? timeline->reverse() : timeline->play();
        return;
    }

    // An instant piece sends its event string at once, and a handler may dispose the node and empty its list.
    const auto held = node.retain();
    for (const TweenEntry& entry : entriesOfType(node, type)) {
        const auto target = entry.target.lock();
        // An emptied tweenArray means that a handler disposed the node during an earlier entry, so
        // the remaining copies are passed over.
        if (!target || node.tweenArray.empty() || (entry.onlyIfIdle && tweens().isTweening(*target)))
            continue;
        const auto timeline = tweens().timeline();
        // Stored before its pieces are added, so that a handler of an instant piece that runs this
        // type again finds it.
        if (keep)
            node.tweens[std::string(type)].push_back(timeline);
        for (const TweenPiece& piece : *entry.pieces)
            timeline->to(*target, durationOf(piece), piece.obj.properties, piece.obj.options);
        if (reversed)
            timeline->reverse();
    }
}

} // namespace kestrin
