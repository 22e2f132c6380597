/*
 * Connects mouse events to component handlers and carries out what a click can ask of the host.
 * The add and remove functions find the row of mouseTypes that holds the given attribute kind, and
 * do nothing for a kind without a row. The click functions take their arguments from fields of the
 * event's currentTarget, and for editor input they leave the host alone.
 */
#include "framework/ostrel.hpp"

#include "framework/MouseTypes.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/host/Host.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Debugger.hpp"

namespace kestrin {

namespace {

constexpr std::size_t maxScriptArguments = 5;

// A field that the target does not know reads as a null Value, so callers need no check of their
// own.
Value fieldOf(const MouseEvent& event, std::string_view field) {
    return event.currentTarget->getField(field).value_or(Value());
}

} // namespace

void ostrel::addMouseEventToNubo(NUBO& node, std::string_view type) {
    if (const auto* mouse = findMouseType(&MouseType::tweenType, type)) {
        node.buttonMode = true;
        node.on(mouse->event).connect(&node, &NUBO::mouseNubo);
    }
}

void ostrel::removeMouseEventFromNubo(NUBO& node, std::string_view type) {
    if (const auto* mouse = findMouseType(&MouseType::tweenType, type)) {
        node.buttonMode = false;
        node.on(mouse->event).disconnect(&node, &NUBO::mouseNubo);
    }
}

void ostrel::addDispatchEvent(NUBO& node, std::string_view kind, std::string eventString) {
    if (const auto* mouse = findMouseType(&MouseType::dispatchKind, kind)) {
        // There is one command per mouse event and component; a later one for the same event
        // replaces the earlier.
        node.eventValues[mouse->event] = std::move(eventString);
        node.buttonMode = true;
        node.on(mouse->event).connect(&node, &NUBO::dispatchMouseEvent);
    }
}

void ostrel::clickCallJavascript(MouseEvent& event) {
    Host& host = Host::current();
    if (isEditorInput(event) || !host.hasPageBridge())
        return;
    const Value functions = fieldOf(event, "CLICK_JS_function");
    const Value parameters = fieldOf(event, "CLICK_JS_params");
    // Functions and parameter lists pair up by position, and the shorter list sets the number of
    // calls: three functions with two parameter lists make at most two. A call with more than five
    // arguments is skipped, while a call that the host answers with false ends the rest.
    for (std::size_t i = 0; i < std::min(functions.list().size(), parameters.list().size()); ++i) {
        const auto& arguments = parameters.list()[i].list();
        if (arguments.size() <= maxScriptArguments && !host.callPage(functions.list()[i].toText(), arguments))
            return;
    }
}

void ostrel::clickLink(MouseEvent& event) {
    const std::string link = fieldOf(event, "url_link").toText();
    const std::string window = fieldOf(event, "window_type").toText();
    Debugger::debug("*", "1");
    Debugger::debug("*", "ostrel.clickLink()");
    Debugger::debug("*", "  > url_link: ", link);
    Debugger::debug("*", "  > window_type: ", window);
    if (isEditorInput(event))
        return;

    // A link that mentions launchParams is not opened itself. One of its dot-separated pieces is
    // the key to the real address, and if no launch parameter has that key, nothing opens.
    if (!contains(link, "launchParams")) {
        Debugger::debug("*", "  > Sending: ", link);
        Host::current().openLink(link, window);
        return;
    }
    Debugger::debug("*", "  > launchParams: ", link);
    if (const auto parameter = launchParams.find(pieceOf(link, ".", 1)); parameter != launchParams.end())
        Host::current().openLink(parameter->second, window);
}

void ostrel::clickCopyToClipboard(MouseEvent& event) {
    if (!isEditorInput(event))
        Host::current().setClipboardText(fieldOf(event, "clipboard_value").toText());
}

} // namespace kestrin
