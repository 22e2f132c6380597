/*
 * Feeds the lines of a script to runCommand and lets commands find, read and print parts of the
 * running game. Call start first, as it runs frames until there is a root component to act on. A
 * ScriptError stops the script and becomes a Failure, whereas Ended stops it without one.
 * Commands, signals and the trace that runs after frames share one output.
 */
#include "drive/Driver.hpp"

#include "drive/Commands.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/host/EndingSignals.hpp"
#include "ui/core/NUBO.hpp"

#include <sstream>

namespace kestrin {

namespace {

const std::string& nodeNameOf(const DisplayObject& object) {
    const auto* component = dynamic_cast<const NUBO*>(&object);
    return component && !component->nameID.empty() ? component->nameID : object.name;
}

/// By its name or, where several share that, by the nameID that tells them apart.
DisplayObject* findChild(const DisplayObject* object, std::string_view name) {
    // Accepts null and passes it on, so findNode can go on down a path after a step that was not
    // found.
    const Container* container = object ? object->asContainer() : nullptr;
    if (!container)
        return nullptr;
    for (const auto& child : container->children()) {
        if (child->name == name || nodeNameOf(*child) == name)
            return child.get();
    }
    return nullptr;
}

} // namespace

Driver::Driver(const LaunchOptions& options, std::ostream& output)
    : ScriptedRuntime(options.runtime, options.size), output_(output), application_(runtime(), options.launchParams) {}

Result<> Driver::start() try {
    // Loads are finished before each test, and the exit code ends the wait if the game quits
    // before it has a root.
    waitUntil([this] {
        finishLoads();
        return application_.rootComponent() || runtime().exitCode();
    });
    if (!application_.rootComponent())
        return Failure{"start-up failed: the root layout was not built"};
    return {};
} catch (const Ended&) {
    return {};
}

Result<> Driver::run(std::istream& script) {
    std::string line;
    // A signal also ends a read of the script that waits for its next line.
    for (int number = 1; !EndingSignals::received() && std::getline(script, line); ++number) {
        // A view into line, valid until the next getline. Blank lines and comments are skipped but
        // still counted, so the number in a Failure is that of the script's own line.
        const std::string_view text = trim(line);
        try {
            if (!text.empty() && !text.starts_with('#'))
                runCommand(*this, text);
            // The rest of the script would drive a game that has ended.
            if (const auto exitCode = runtime().exitCode())
                throw ScriptError("the game quit with status " + std::to_string(*exitCode));
        } catch (const ScriptError& error) {
            return Failure{"line " + std::to_string(number) + ": " + std::string(text) + ": " + error.what()};
        } catch (const Ended&) {
            return {};
        }
    }
    return {};
}

Result<> Driver::run(const std::string& script) {
    std::istringstream lines(script);
    return run(lines);
}

DisplayObject* Driver::findNode(std::string_view path) {
    const std::vector<std::string> steps = split(path, ".");
    const auto isFirstStep = [&](const DisplayObject& object) { return nodeNameOf(object) == steps.front(); };
    // The first step may lie anywhere below the stage, while later ones must be direct children.
    // An empty name is refused because it would match the first object that has no name.
    DisplayObject* node = steps.front().empty() ? nullptr : findDownwards(stage(), isFirstStep);
    for (const std::string& step : std::span(steps).subspan(1))
        node = findChild(node, step);
    return node;
}

std::optional<Point> Driver::placeToPress(const DisplayObject& object) {
    const Point middle = centreOf(object);
    if (!Rect{0, 0, stage().stageWidth(), stage().stageHeight()}.contains(middle))
        return std::nullopt;
    // Walks up from whatever a press would hit. Meeting the object means that it or something
    // inside it is hit; otherwise it is covered or takes no input.
    for (const DisplayObject* target = stage().pointerTargetAt(middle); target; target = target->parent()) {
        if (target == &object)
            return middle;
    }
    return std::nullopt;
}

Value Driver::fieldOf(std::string_view node, std::string_view field) {
    std::optional<Value> value;
    if (node == "hub")
        value = ostrel::getField(field);
    else if (const DisplayObject* object = findNode(node))
        value = object->getField(field);
    // JSON has no NaN or infinity, so such numbers become null.
    const bool isPrintable = value && (!value->isNumber() || std::isfinite(value->toNumber()));
    return isPrintable ? *value : Value();
}

void Driver::print(const Value& value) {
    // endl also flushes, so a program that reads the output gets each value at once.
    output_ << value.toJson() << std::endl;
}

void Driver::follow(LevelTrace trace) {
    // The lambda owns the trace and is mutable because the trace counts frames. Assigning it drops
    // the trace before it.
    afterFrame_ = [this, trace = std::move(trace)]() mutable {
        if (const auto record = trace.afterFrame())
            print(*record);
    };
}

void Driver::printCommand(const DispatchMessage& message) {
    // Without an action the middle part stays empty, as in "signal::info".
    print(message.signal + ':' + message.action.value_or("") + ':' + message.info);
}

} // namespace kestrin
