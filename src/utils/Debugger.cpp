/*
 * Filters log lines by channel and writes those that pass to the report and, once there is one, to
 * a coloured panel. The state hangs on one console object, which INIT_Debugger creates and
 * shutDown drops; without it debug returns at once. Lines logged before the panel exists reach the
 * report alone.
 */
#include "utils/Debugger.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/library/AssetLibrary.hpp"
#include "utils/console/ConsolePanel.hpp"

#include <set>
#include <utility>

namespace kestrin {

namespace {

/// What exists from `INIT_Debugger` on.
struct Console : Trackable {
    // The transparent comparison lets debug look a channel up by string_view without building a
    // string.
    std::set<std::string, std::less<>> debug_view;
    /// The panel's own visibility, not the hub's flag.
    bool isDebugMode = false;
    double Width = 0;
    std::unique_ptr<ConsolePanel> panel;
};

std::unique_ptr<Console> console;

// The order of the tests matters: "  > SUCCESS: " also contains ">", yet has to come out green.
std::string_view colorOf(std::string_view text) {
    if (contains(text, "SUCCESS"))
        return "#009900";
    if (contains(text, "ERROR"))
        return "#FF0000";
    return contains(text, ">") ? "#FFFFFF" : "#FF9900";
}

std::string withRules(std::string_view text) {
    const ConsolePanel* panel = console->panel.get();
    // A column counts as 8 units of width. At 320 that is 40 columns, so "1" draws 41 strokes, "2"
    // 2 blanks and 39 strokes, "3" 4 blanks and 37: each rule ends at the same column.
    const int columns = std::max(0, toInt((panel ? panel->textWidth() : console->Width) / 8));
    const auto rule = [&](int indent, char stroke) {
        return std::string(indent, ' ') + std::string(std::max(columns - indent, 0) + 1, stroke);
    };
    if (text == "1")
        return (panel && !panel->isEmpty() ? "\n\n\n" : "") + rule(0, '=');
    if (text == "2")
        return rule(2, '_');
    return text == "3" ? rule(4, '_') : std::string(text);
}

std::string colored(std::string_view text, std::string_view color) {
    // Escaping comes first; the other way round it would escape the <br> tags too.
    return "<font color=\"" + std::string(color) + "\">" + replaceAll(escapeMarkup(text), "\n", "<br>") + "</font>";
}

void showPanel(const AssetLibrary& library, Container& parent, double height) {
    const auto clip = library.instantiate("debugger_mc");
    console->panel = ConsolePanel::dress(clip, console->Width, height);
    // Without a dressed panel the clip is dropped, and debug goes on with the report only.
    if (!console->panel)
        return;
    clip->setVisible(console->isDebugMode);
    parent.addChild(clip);
    Debugger::debugger_mc = clip;
}

} // namespace

std::shared_ptr<Clip> Debugger::debugger_mc;

void Debugger::INIT_Debugger(Container& parent, const std::string& levels, const Value& visibleFlag, double width,
                             double height, std::function<void()> callback) {
    const auto debug_level = split(levels, " ");
    console = std::make_unique<Console>();
    console->debug_view = {debug_level.begin(), debug_level.end()};
    console->debug_view.emplace("*");
    console->isDebugMode = visibleFlag != Value("");
    console->Width = width;

    const auto loaded = [&parent, height, callback = std::move(callback)](const auto& library) {
        if (library)
            showPanel(**library, parent, height);
        else
            report(library.reason());
        if (callback)
            callback();
    };
    // The callback uses both the console and the parent by reference, so it is bound to the
    // lifetime of each.
    loadAssetLibrary(ostrel::relative_path + "shared/libraries/debugger",
                     console->whileAlive(parent.whileAlive(loaded)));
}

void Debugger::debug(std::string_view channel, std::string_view text, const Value& value) {
    if (!console || !console->debug_view.contains(channel))
        return;
    const std::string line = withRules(text);
    if (console->panel) {
        // Visibility is set again with each line, so a panel hidden by other code reappears in
        // debug mode.
        debugger_mc->setVisible(console->isDebugMode);
        console->panel->addLine(colored(line, colorOf(text)) + colored(value.toText(), "#999999"));
        AUTO_Scroll(1);
    }
    report(line + value.toText());
}

void Debugger::AUTO_Scroll(double position) {
    if (console && console->panel)
        console->panel->scrollTo(position);
}

void Debugger::shutDown() {
    console.reset();
    // The static pointer is already null while the clip is being removed; the temporary keeps the
    // clip alive until the call ends.
    if (debugger_mc)
        std::exchange(debugger_mc, nullptr)->removeFromParent();
}

} // namespace kestrin
