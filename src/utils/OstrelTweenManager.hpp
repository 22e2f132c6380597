#pragma once

#include "utils/TweenPiece.hpp"

namespace kestrin {

class DisplayObject;
class NUBO;

/// Registers the tween strings of layouts on components, and plays them.
class OstrelTweenManager {
public:
    OstrelTweenManager() = delete;

    /// Makes the property plug-ins and the named curves available to tween strings.
    static void init();

    /// Compiles `text` and registers it on `focus`. Does nothing without a text, a focus or a target.
    static void addTween(const std::string& type, NUBO* focus, DisplayObject* target, std::string_view text,
                         bool onlyIfIdle = false);

    /// Plays the node's tweens of one type. With `keep` their timelines stay, and later runs replay or reverse them.
    static void executeTween(std::string_view type, NUBO& node, bool reversed = false, bool keep = false);

    /// Compiles a tween string. The pieces' callbacks refer to the focus and the target, and stop when either has gone.
    /// `type` only names the tween in the log.
    static std::vector<TweenPiece> buildTween(std::string_view text, NUBO& focus, DisplayObject& target,
                                              std::string_view type = {});

    /// Compiles one piece. One that cannot be read is logged, and gives an empty result.
    static TweenObject createTweenObject(std::string_view text, const NUBO* focus = nullptr,
                                         const DisplayObject* target = nullptr, std::string_view type = {});

    /// Empty until `init`.
    static EaseTable easeFunction;
};

} // namespace kestrin
