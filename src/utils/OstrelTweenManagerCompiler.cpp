/*
 * Compiles tween strings into pieces that the engine can play. buildTween cuts off the events
 * after "|", expands the presets and splits the chain; createTweenObject turns each piece into
 * JSON with its expressions evaluated, parses it and sorts the keys into options and properties.
 * Expressions are computed here once, so a piece registered by addTween keeps the stage size and
 * scales of that moment.
 */
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Debugger.hpp"
#include "utils/Expression.hpp"
#include "utils/OstrelTweenManager.hpp"
#include "utils/TweenNotation.hpp"

#include <algorithm>

namespace kestrin {

namespace {

std::string expandPresets(std::string chain) {
    // Longer names go first, so that SHADOW does not eat the head of SHADOW_SOFT.
    std::vector<const TextMap::value_type*> presets;
    for (const auto& preset : ostrel::tweens)
        presets.push_back(&preset);
    std::ranges::stable_sort(presets, std::greater(), [](const auto* preset) { return preset->first.size(); });
    // Replacement works on the growing chain, so a preset's text may itself contain a shorter
    // name, which is expanded later in the loop.
    for (const auto* preset : presets) {
        // An empty name would match at the very start and insert its text there.
        if (!preset->first.empty())
            chain = replaceFirst(std::move(chain), preset->first, preset->second);
    }
    return chain;
}

// A null object and a missing field both give not-a-number.
double numberField(const Object* object, std::string_view field) {
    const auto value = object ? object->getField(field) : std::nullopt;
    return value ? value->toNumber() : notANumber;
}

// Replaces names by numbers in the text and evaluates the rest: at a stage width of 800 and an id
// of 3, "stageWidth/2-id" becomes "800/2-3", or 397. Matching is by case, since lowering happens
// later in evaluateExpression. Names not known here are left for the evaluator, which fails on
// those it does not know either.
double evaluateWithNames(std::string expression, const NUBO* focus, const DisplayObject* target) {
    const auto substitute = [&expression](std::string_view name, double value) {
        expression = replaceFirst(std::move(expression), name, formatNumber(value));
    };
    // "id" comes after the names that contain it.
    substitute("stageWidth", ostrel::stage ? ostrel::stage->stageWidth() : notANumber);
    substitute("stageHeight", ostrel::stage ? ostrel::stage->stageHeight() : notANumber);
    for (const auto* field : {"width", "height", "_autoWidth", "_autoHeight"}) {
        // The target is asked for a field only when the expression mentions it.
        if (contains(expression, field))
            substitute(field, numberField(target, field));
    }
    substitute("id", focus ? focus->id : notANumber);
    substitute("mainScale", ostrel::mainScale);
    substitute("dpiScale", ostrel::dpiScale);
    substitute("landscapeScale", ostrel::landscapeScale);
    return evaluateExpression(expression);
}

void logUnreadablePiece(const NUBO* focus, std::string_view type, const std::string& reason, const std::string& json) {
    Debugger::debug("ERROR", "1");
    Debugger::debug("ERROR", "OstrelTweenManager.createTweenObject()");
    Debugger::debug("ERROR", "2");
    Debugger::debug("ERROR", "  > " + (focus ? focus->fullname : "") + ": ", type);
    Debugger::debug("ERROR", "3");
    Debugger::debug("ERROR", "    > ERROR JSON: ", reason);
    Debugger::debug("ERROR", "      > tween: ", json);
}

// "CustomEase.bounce" looks up "bounce" among the engine's custom curves; other names are looked
// up whole in easeFunction. That table is empty before init, so strings compiled earlier get an
// empty curve, as unknown names do.
Ease curveNamed(const std::string& name) {
    const bool isCustom = contains(name, "CustomEase");
    const EaseTable& table = isCustom ? tweens().customEases : OstrelTweenManager::easeFunction;
    const auto found = table.find(isCustom ? pieceOf(name, ".", 1) : name);
    return found == table.end() ? Ease() : found->second;
}

// Whatever is neither 0 nor 1, not-a-number included, gives Shared.
Overwrite overwriteMode(double number) {
    if (number == 0)
        return Overwrite::None;
    return number == 1 ? Overwrite::All : Overwrite::Shared;
}

/// Sorts the keys into those that say how to tween and those that say what.
TweenObject toTweenObject(const Value::Map& keys) {
    TweenObject object;
    for (const auto& [key, value] : keys) {
        if (key == "ease")
            object.options.ease = curveNamed(value.toText());
        else if (key == "delay")
            object.options.delay = value.toNumber();
        else if (key == "repeat")
            object.options.repeat = toInt(value.toNumber());
        else if (key == "overwrite")
            object.options.overwrite = overwriteMode(value.toNumber());
        else if (key != "onUpdate")
            object.properties.emplace_back(key, value);
    }
    return object;
}

TweenPiece toPiece(TweenObject object) {
    const auto time = std::ranges::find(object.properties, "time", &Value::Map::value_type::first);
    if (time == object.properties.end())
        return {std::move(object), 0};
    // Read before the erase, which invalidates the iterator. Left in place, "time" would be
    // tweened like a property of the target.
    const double seconds = time->second.toNumber();
    object.properties.erase(time);
    return {std::move(object), seconds};
}

} // namespace

std::vector<TweenPiece> OstrelTweenManager::buildTween(std::string_view text, NUBO& focus, DisplayObject& target,
                                                       std::string_view type) {
    const std::vector<std::string> parts = split(text, "|");
    std::vector<TweenPiece> pieces;
    for (const std::string& pieceText : splitChain(expandPresets(parts[0]))) {
        // An unreadable piece still takes its place as an empty one with time 0, so the rest of
        // the chain is compiled all the same.
        TweenPiece& piece = pieces.emplace_back(toPiece(createTweenObject(pieceText, &focus, &target, type)));
        piece.obj.options.owner = &focus;
        // The cast is done once here; component is null when the target is not a NUBO, and then
        // just the focus is told.
        piece.obj.options.onUpdate = [&focus, component = dynamic_cast<NUBO*>(&target)] {
            focus.onTweenUpdate();
            if (component)
                component->onTweenUpdate();
        };
    }
    // The events hang on the last piece, so they are sent when the chain is through and not after
    // each piece.
    if (parts.size() > 1)
        pieces.back().obj.options.onComplete = [&focus, events = parts[1]] { focus.dispatchNuboEvent(events); };
    return pieces;
}

TweenObject OstrelTweenManager::createTweenObject(std::string_view text, const NUBO* focus, const DisplayObject* target,
                                                  std::string_view type) {
    const std::string json = pieceToJson(
        text, [=](std::string expression) { return evaluateWithNames(std::move(expression), focus, target); });
    const Result<Value> parsed = Value::fromJson(json);
    // Valid JSON is not enough: a bare number or a list parses, but has no keys to sort.
    if (parsed && parsed->isMap())
        return toTweenObject(parsed->map());
    logUnreadablePiece(focus, type, parsed ? "a piece must be an object" : parsed.reason(), json);
    return {};
}

} // namespace kestrin
