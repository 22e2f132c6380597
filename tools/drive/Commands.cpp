/*
 * Looks up the first word of a script's line in a table and calls the function found there, which
 * takes its arguments from the same Arguments object and acts through the Driver. Arguments are
 * used up as they are read, so the order of the reads is the grammar of a command. Bad arguments,
 * missing nodes and levels that do not start come out as a ScriptError. Look and drag work through
 * a MapHand in map pixels, while the plain pointer commands take points on the stage.
 */
#include "drive/Commands.hpp"

#include "drive/Driver.hpp"
#include "drive/MapHand.hpp"
#include "drive/RandomPlay.hpp"
#include "framework/FaultNotice.hpp"
#include "game/MapRoom.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

namespace {

template <class T>
using Choice = std::pair<std::string_view, T>;

// Taking the array by reference lets count be deduced, even from a braced list in the call,
// provided that T is named there. The last parameter only words the error: "swipe up" fails with
// unknown direction "up".
template <class T, std::size_t count>
T choose(std::string_view word, const Choice<T> (&choices)[count], const std::string& what) {
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    throw ScriptError("unknown " + what + " \"" + std::string(word) + '"');
}

Modifiers readModifiers(Arguments& arguments) {
    constexpr Choice<bool Modifiers::*> flags[] = {
        {"ctrl", &Modifiers::ctrl}, {"shift", &Modifiers::shift}, {"alt", &Modifiers::alt}};
    Modifiers modifiers;
    // Uses up the rest of the line, so modifiers have to be read last: "click 10 20 shift ctrl"
    // sets two of them. Naming one twice changes nothing, and any other word throws.
    while (!arguments.isEmpty())
        modifiers.*choose(arguments.word(), flags, "modifier") = true;
    return modifiers;
}

const DisplayObject& readNode(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.word();
    const DisplayObject* node = driver.findNode(path);
    if (!node)
        throw ScriptError("there is no node \"" + path + '"');
    return *node;
}

Point readPoint(Driver& driver, Arguments& arguments) {
    // Two numbers are a point on the stage; otherwise one word names a node, whose centre is
    // taken. The braces below matter, because a braced list is evaluated from left to right and so
    // x is read before y.
    if (arguments.startsWithNumber())
        return {arguments.number(), arguments.number()};
    return Driver::centreOf(readNode(driver, arguments));
}

// Differs from readPoint in that numbers are map pixels and a node stands for its origin instead
// of its centre.
Point readMapPoint(Driver& driver, const MapHand& hand, Arguments& arguments) {
    if (arguments.startsWithNumber())
        return {arguments.number(), arguments.number()};
    return hand.placeOf(readNode(driver, arguments));
}

MapRoom& mapRoom(Driver& driver) {
    // The cast of a null pointer is null, so the one check below covers a missing node as well as
    // a node of another type.
    auto* room = dynamic_cast<MapRoom*>(driver.findNode("map"));
    if (!room)
        throw ScriptError("there is no map room");
    return *room;
}

Key readKey(Arguments& arguments) {
    constexpr Choice<Key> keys[] = {
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab},         {"Enter", Key::Enter},
        {"Shift", Key::Shift},         {"Control", Key::Control}, {"Alt", Key::Alt},
        {"Escape", Key::Escape},       {"Space", Key::Space},     {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},   {"End", Key::End},         {"Home", Key::Home},
        {"Left", Key::Left},           {"Up", Key::Up},           {"Right", Key::Right},
        {"Down", Key::Down},           {"Delete", Key::Delete},
    };
    const std::string name = arguments.word();
    // Letters and digits are known by their upper-case character, so "a" gives Key{'A'} and "7"
    // gives Key{'7'}. The cast to unsigned char is needed because isalnum is undefined for
    // negative values, which bytes of UTF-8 text can have.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return Key{toUpper(name)[0]};
    return choose(name, keys, "key");
}

double checkedSeconds(double seconds) {
    // Arguments gives finite numbers only, so the sign is all that is left to test.
    if (seconds < 0)
        throw ScriptError("time cannot be negative");
    return seconds;
}

void wait(Driver& driver, Arguments& arguments) {
    driver.wait(checkedSeconds(arguments.number()));
}

template <void (ScriptedRuntime::*act)(Point, Modifiers)>
void pointerCommand(Driver& driver, Arguments& arguments) {
    // Needs a statement of its own: call arguments have no fixed order of evaluation, and
    // readModifiers would take the coordinates for modifiers if it ran first.
    const Point point = readPoint(driver, arguments);
    (driver.*act)(point, readModifiers(arguments));
}

void look(Driver& driver, Arguments& arguments) {
    MapHand hand(driver, mapRoom(driver));
    // The point is read even when no map is in play, so a bad argument still fails and a good one
    // is not left over for expectEnd to reject.
    const Point point = readMapPoint(driver, hand, arguments);
    if (ostrel::isMapScreen)
        hand.look(point);
}

void drag(Driver& driver, Arguments& arguments) {
    MapHand hand(driver, mapRoom(driver));
    if (ostrel::isMapScreen && !arguments.startsWithNumber()) {
        // Reaching can scroll and wait, and the object may move meanwhile. It therefore works on a
        // copy, and the object's place is read afresh below.
        Arguments ahead = arguments;
        hand.reach(readNode(driver, ahead));
    }
    std::vector points{readMapPoint(driver, hand, arguments)};
    // Runs at least once, so a drag needs two points or more, and with a single one this read
    // throws. Every point is read before the stroke begins, so a bad one cannot break it off
    // halfway.
    do
        points.push_back(readMapPoint(driver, hand, arguments));
    while (!arguments.isEmpty());
    if (ostrel::isMapScreen)
        hand.drag(points);
}

void wheel(Driver& driver, Arguments& arguments) {
    driver.wheel(arguments.number());
}

void swipe(Driver& driver, Arguments& arguments) {
    driver.swipe(choose<int>(arguments.word(), {{"left", -1}, {"right", 1}}, "direction"));
}

void key(Driver& driver, Arguments& arguments) {
    const Key pressed = readKey(arguments);
    driver.key(pressed, readModifiers(arguments));
}

void type(Driver& driver, Arguments& arguments) {
    // Takes the rest in one piece to keep the blanks inside the text, at which word() would stop.
    driver.type(toValidUtf8(arguments.rest()));
}

void resize(Driver& driver, Arguments& arguments) {
    // Again the braces fix the order: width first, then height.
    const WindowSize size{toInt(arguments.number()), toInt(arguments.number())};
    if (!Bitmap::isSensibleSize(size.width, size.height))
        throw ScriptError("no window has that size");
    driver.resize(size.width, size.height);
}

void focus(Driver& driver, Arguments& arguments) {
    driver.setActive(choose<bool>(arguments.word(), {{"on", true}, {"off", false}}, "state"));
}

void sendFromRoot(Driver& driver, const std::string& eventString) {
    // The shared handle keeps the component alive until its event has run.
    const auto sender = share(driver.application().rootComponent());
    if (!sender)
        throw ScriptError("there is no root component");
    runEvent([&] { sender->dispatchNuboEvent(eventString); });
}

void send(Driver& driver, Arguments& arguments) {
    sendFromRoot(driver, arguments.rest());
}

void level(Driver& driver, Arguments& arguments) {
    constexpr double patience = 10;
    const std::string world = formatNumber(arguments.number());
    // "level 2 3" looks for the node "level-2_3" and later sends "level-2_3:OPEN". The world is
    // read in a statement before this one because the operands of + have no fixed order of
    // evaluation.
    const std::string opener = "level-" + world + '_' + formatNumber(arguments.number());
    if (!driver.findNode(opener))
        throw ScriptError("there is no such level");

    // A card cannot be reached from inside a level either.
    if (driver.findNode("playScreen")) {
        sendFromRoot(driver, "pages:worldPages");
        // Without this wait isShown could be true at once, on account of the level that is being
        // left.
        driver.waitUntil([&] { return !driver.findNode("playScreen"); }, patience);
    }
    sendFromRoot(driver, opener + ":OPEN");
    // A level that cannot be played says so to the player, and the script may go on as the player would.
    const auto isUnplayable = [](const FaultNotice& notice) { return notice.heading() == MapRoom::unplayableHeading; };
    const auto isShown = [&] {
        return ostrel::isMapScreen || findDownwards<FaultNotice>(driver.stage(), isUnplayable);
    };
    if (!driver.waitUntil(isShown, patience))
        throw ScriptError("the level did not start");
}

void listen(Driver& driver, Arguments& arguments) {
    ostrel::addSignal(arguments.word(), &driver, &Driver::printCommand);
}

void get(Driver& driver, Arguments& arguments) {
    // Taken ahead of the call below, so that the first word is the node and the second the field.
    const std::string node = arguments.word();
    driver.print(driver.fieldOf(node, arguments.word()));
}

void awaitValue(Driver& driver, Arguments& arguments, double seconds) {
    const std::string node = arguments.word();
    const std::string field = arguments.word();
    // The rest of the line is one JSON value, so text needs its quotes and may contain blanks. A
    // missing node or field reads as null, which a script can ask for by writing null here.
    const Result<Value> wanted = Value::fromJson(arguments.rest());
    if (!wanted)
        throw ScriptError("the value is not JSON: " + wanted.reason());
    // The field is looked up anew at each test, since the node may appear, change or go while
    // frames run.
    if (!driver.waitUntil([&] { return driver.fieldOf(node, field) == *wanted; }, seconds))
        throw ScriptError("the value is " + driver.fieldOf(node, field).toJson());
}

void expect(Driver& driver, Arguments& arguments) {
    awaitValue(driver, arguments, 0);
}

void until(Driver& driver, Arguments& arguments) {
    // The seconds must come off the end before awaitValue takes the rest as JSON: "until map score
    // 100 5" waits up to 5 seconds for the value 100.
    awaitValue(driver, arguments, checkedSeconds(arguments.lastNumber()));
}

Value fieldOf(const TerrainCell& cell, std::string_view field) {
    using Reader = Value (*)(const TerrainCell&);
    // Lambdas without captures convert to plain function pointers, which lets one constant table
    // hold all the readers. A new field needs just an entry here.
    static constexpr Choice<Reader> readers[] = {
        {"type", [](auto& of) -> Value { return toText(of.type); }},
        {"state", [](auto& of) -> Value { return toText(of.state); }},
        {"typeOverride", [](auto& of) -> Value { return toText(of.typeOverride); }},
        {"startOnFire", [](auto& of) -> Value { return of.startOnFire; }},
        {"wetMultiplier", [](auto& of) -> Value { return of.wetMultiplier; }},
        {"sharedWaterCounter", [](auto& of) -> Value { return of.sharedWaterCounter; }},
        {"layerName", [](auto& of) -> Value { return of.layerName(); }},
        {"layerID", [](auto& of) -> Value { return of.layerID(); }},
        {"hasShadow", [](auto& of) -> Value { return of.hasShadow; }},
        {"hasLight", [](auto& of) -> Value { return int{of.hasLight}; }},
    };
    return choose(field, readers, "cell field")(cell);
}

void cells(Driver& driver, Arguments& arguments) {
    const TerrainGrid& terrain = mapRoom(driver).terrain;
    const std::string field = arguments.word();
    Value::List columns(terrain.columns());
    // Builds one list per column, chosen by cell.i, which must be below columns(). Within a column
    // the values keep the order in which terrain.cells() yields them.
    for (const TerrainCell& cell : terrain.cells())
        columns[cell.i].editList().push_back(fieldOf(cell, field));
    driver.print(std::move(columns));
}

void trace(Driver& driver, Arguments& arguments) {
    const double interval = arguments.isEmpty() ? 0 : checkedSeconds(arguments.number());
    // The trace stays with the driver after this command and holds the room weakly, so following a
    // level does not keep its room alive.
    driver.follow({share(&mapRoom(driver)), interval});
}

void randomPlay(Driver& driver, Arguments& arguments) {
    // The seed comes first and the seconds second: "random 7 60" plays for 60 seconds with seed 7.
    const auto seed = static_cast<unsigned>(toInt(arguments.number()));
    playAtRandom(driver, seed, checkedSeconds(arguments.number()));
}

void shot(Driver& driver, Arguments& arguments) {
    // The path is all that is left of the line, so it may contain blanks.
    if (const Result<> saved = driver.saveScreenshot(arguments.rest()); !saved)
        throw ScriptError(saved.reason());
}

using Command = void (*)(Driver&, Arguments&);

// A command listed here has to take all of its arguments, or runCommand rejects the line.
// pointerCommand is instantiated once for each pointer action, with the method as its template
// argument.
constexpr Choice<Command> commands[] = {
    {"wait", wait},
    {"press", pointerCommand<&ScriptedRuntime::press>},
    {"move", pointerCommand<&ScriptedRuntime::move>},
    {"release", pointerCommand<&ScriptedRuntime::release>},
    {"click", pointerCommand<&ScriptedRuntime::click>},
    {"drag", drag},
    {"look", look},
    {"wheel", wheel},
    {"swipe", swipe},
    {"key", key},
    {"type", type},
    {"resize", resize},
    {"focus", focus},
    {"level", level},
    {"send", send},
    {"listen", listen},
    {"get", get},
    {"expect", expect},
    {"until", until},
    {"cells", cells},
    {"trace", trace},
    {"random", randomPlay},
    {"shot", shot},
};

} // namespace

void runCommand(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const Command command = choose(arguments.word(), commands, "command");
    command(driver, arguments);
    // Comes last because the command itself decides how much it takes. "wait 1 2" therefore waits
    // one second and then fails with unexpected "2".
    arguments.expectEnd();
}

} // namespace kestrin
