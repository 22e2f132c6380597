#pragma once

#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "drive/LevelTrace.hpp"
#include "runtime/host/ScriptedRuntime.hpp"

#include <iosfwd>

namespace kestrin {

/// The whole game on the headless host, played by a script. docs/driver.md describes the commands.
class Driver : public ScriptedRuntime, public Trackable {
public:
    /// What commands print goes to `output`, one JSON value a line.
    Driver(const LaunchOptions& options, std::ostream& output);

    /// Runs frames until the root layout is built and nothing is loading.
    Result<> start();
    /// Stops at the first command that fails, and gives its line number and the reason.
    Result<> run(std::istream& script);
    Result<> run(const std::string& script);

    // For the commands.
    const Application& application() const { return application_; }
    /// A name and any ".name" steps down from it. Null when there is no such object.
    DisplayObject* findNode(std::string_view path);
    /// The middle of an object, if it is on the stage and a press there would reach it.
    std::optional<Point> placeToPress(const DisplayObject& object);
    /// Null when there is no such node or field, or when JSON cannot hold the number. The node may be "hub".
    Value fieldOf(std::string_view node, std::string_view field);
    void print(const Value& value);
    void printCommand(const DispatchMessage& message);
    /// From now on prints what the trace has to tell, in place of any earlier one.
    void follow(LevelTrace trace);
    /// Runs after every frame: the trace, and whatever random play checks.
    std::function<void()>& afterFrame() { return afterFrame_; }

private:
    std::ostream& output_;
    Application application_;
};

} // namespace kestrin
