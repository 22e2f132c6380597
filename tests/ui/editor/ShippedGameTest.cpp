/*
 * Runs the shipped game in two kinds of test. The round trip describes every screen, writes all
 * layouts back through the editor's writer, restarts on the written files and demands the same
 * descriptions and pixels, once for each language. The gesture test feeds random clicks, drags and
 * typing to the editor, then checks that each document still gives text that parses. Both work on
 * the fixture's linked content tree, so the shipped files are not changed.
 */
#include "ui/editor/EditorFixture.hpp"

#include "layoutgen/Scope.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "support/game/MapRoomTest.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/core/PAGES.hpp"
#include "ui/editor/LayoutWriter.hpp"
#include "ui/editor/panel/InspectorPanel.hpp"

#include <random>
#include <set>

namespace kestrin {

namespace {

/// Where and how an object is shown, with all that a layout can have set on it.
std::string describe(const DisplayObject& object) {
    const Rect box = object.boundsIn(nullptr);
    std::string text = object.name + Value(Value::List{box.x, box.y, box.width, box.height, object.tint().color,
                                                       object.tint().amount, object.filters().size()})
                                         .toJson();
    std::vector<std::string> fields{"alpha", "visible", "currentFrame", "buttonMode", "text"};
    if (const auto* component = dynamic_cast<const NUBO*>(&object)) {
        // The piece after the first hyphen is the field to read, so a name such as PARAM-_width
        // adds _width.
        for (const auto& parameter : component->parameterArray)
            fields.push_back(pieceOf(parameter->name, "-", 1));
        for (const auto& [kind, commands] : component->eventValues)
            text += " " + commands;
    }
    for (const std::string& field : fields) {
        // A child property that is missing counts as its default.
        if (const Value value = object.getField(field).value_or(Value()); value.toNumber() != 0)
            text += " " + field + "=" + value.toText();
    }
    return text;
}

std::string fingerprint(const Bitmap& picture) {
    // Hashes the raw pixel bytes. std::hash is only sure to agree within one run of a program,
    // which is enough here because both screenshots come from the same test.
    const auto bytes = std::as_bytes(picture.pixels());
    return std::to_string(std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

/// It finds the screens by turning the pages, so a new one is covered at once. The parameter is the language.
class RoundTripTest : public EditorFixture, public testing::WithParamInterface<const char*> {
protected:
    using Look = std::function<void(DisplayObject&)>;

    /// Showing a level's page loads its map, and the real ones would take most of the time.
    RoundTripTest() {
        const std::string smallMap = MapRoomTest::mapFileOf({.rows = {"TTTT", "TFTT", "TTTT"}, .cellsPerCharacter = 4});
        // Lists the built folder and not the test's own tree, where files are being replaced
        // during the loop. The map 0_0 stays real, since that level is the one played.
        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(builtContentRoot()) / "content")) {
            if (file.path().extension() == ".map" && file.path().stem() != "map-0_0")
                replaceFile("content/" + file.path().filename().string(), smallMap);
        }
    }

    /// Shows every page under `root`, and calls `look` with each.
    void tour(DisplayObject& root, const Look& look) {
        // Gives the page time to load and come to rest before it is looked at.
        game->wait(0.5);
        look(root);
        // Two pages load the play screen, which holds most of the others.
        if (const auto* loader = dynamic_cast<NUBO_LOADER*>(&root);
            loader && !touredFiles_.insert(loader->_urlPath).second)
            return;
        for (const auto& pages : everythingIn<PAGES>(root)) {
            // Visiting a page can dispose of the PAGES that holds it, so this is checked before
            // each further page.
            for (int index = 0; index < pages->numNodes && !pages->isDisposed(); ++index) {
                pages->buildPage(index);
                // Shares ownership, so that the page outlives its own tour even if its slot is
                // emptied meanwhile.
                if (const auto page = share(pages->slot(index)))
                    tour(*page, look);
            }
        }
    }

    void tourGame(const Look& look) {
        // Files visited in an earlier tour would otherwise be skipped in this one.
        touredFiles_.clear();
        tour(*ostrel::rootNubo, look);
    }

    /// Debug mode fills in and sorts the elements that it builds; the other files are written as they were read.
    TextMap saveEveryLayout() {
        start({{"isDebugMode", "true"}, {"lang", GetParam()}}, size);
        // The look does nothing; the tour is made so that the pages get built and their documents
        // land in layoutDocuments.
        tourGame([](DisplayObject&) {});
        TextMap saved;
        for (const auto& file : std::filesystem::recursive_directory_iterator(content.path())) {
            const std::string address = file.path().lexically_relative(content.path());
            if (!address.ends_with(".xml"))
                continue;
            // A document the game holds is written from memory, with whatever the editor did to
            // it. The others are parsed from the file first.
            const auto kept = ostrel::layoutDocuments.find(address);
            saved[address] = BUILD_ostrel_file(
                kept != ostrel::layoutDocuments.end() ? kept->second : *XmlElement::parse(content.read(address)));
        }
        return saved;
    }

    /// Each object and the pixels: of a level in play, of its results, and of every page.
    std::vector<std::string> describeEveryScreen() {
        std::vector<std::string> seen;
        const auto look = [&](DisplayObject& root) {
            for (const auto& object : everythingIn(root))
                seen.push_back(describe(*object));
            seen.push_back("pixels with " + root.name + ": " + fingerprint(game->screenshot()));
        };
        // Starts without debug mode, so the screens are those of a player and the editor is not
        // among them.
        start({{"lang", GetParam()}}, size);
        play("level 0 0\nwait 3");
        look(*ostrel::rootNubo);
        // Speeds the level up and brings it to its end, so that the results are on show for the
        // second look.
        play("send game:SPEED:10 unit:BURNOUT\nuntil results visible true 300\nwait 3");
        look(*ostrel::rootNubo);
        tourGame(look);
        return seen;
    }

    // Both runs must use one size, as the bounds and pixels are compared exactly.
    static constexpr WindowSize size{800, 480};

private:
    std::set<std::string> touredFiles_;
};

TEST_P(RoundTripTest, LayoutsSavedWithoutEditsGiveTheSameScreens) {
    const auto before = describeEveryScreen();
    // The loop works on a finished map, so no file is replaced while the layouts are still being
    // collected.
    for (const auto& [address, text] : saveEveryLayout())
        replaceFile(address, text);
    const auto after = describeEveryScreen();

    // Must come before the loop, which uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index)
        ASSERT_EQ(after[index], before[index]);
}

INSTANTIATE_TEST_SUITE_P(Languages, RoundTripTest, testing::ValuesIn(languages));

class RandomGesturesTest : public EditorFixture, public testing::WithParamInterface<int> {
protected:
    /// One gesture of an author who has no plan.
    void doAnything(std::mt19937& random) {
        // The choices must not be empty, as their number is the divisor; onPanel checks this
        // before it calls.
        const auto oneOf = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
        const auto anywhere = [&] { return Point{double(random() % 1280), double(random() % 768)}; };
        const auto onPanel = [&] {
            auto parts = editor().panel() ? everythingIn(*editor().panel()) : everythingIn(editor());
            // Keeps buttons and the objects named txt as targets. Without a panel the search
            // covers the whole editor, and if nothing is left any point will do.
            std::erase_if(parts, [](const auto& part) { return !part->buttonMode && part->name != "txt"; });
            return parts.empty() ? anywhere() : Driver::centreOf(*oneOf(parts));
        };
        const char* const texts[] = {"", "7", "-1", "NaN", "{x:", "<NUBO-x/>", "<", "PARAM-_width", "a b", "é$"};
        // The twelve values weight the gestures: clicks with Ctrl and waits get two each, and
        // plain clicks on the panel get the four from 8 to 11.
        switch (random() % 12) {
        case 0:
        case 1:
            return game->click(anywhere(), {.ctrl = true});
        case 2:
            game->click(anywhere(), {.shift = true, .ctrl = true, .alt = random() % 2 == 0});
            return game->key(Key::Shift);
        case 3:
            return game->click(anywhere());
        case 4:
            // The target of the release is chosen after the wait, by which time the panel may have
            // been replaced during the drag.
            game->press(onPanel());
            game->wait(random() % 2 * 0.6);
            return game->release(onPanel());
        case 5:
            game->click(onPanel());
            game->key(Key{'A'}, {.ctrl = true});
            game->key(Key::Backspace);
            game->type(oneOf(texts));
            return game->key(Key::Enter);
        case 6:
        case 7:
            return game->wait(0.6);
        default:
            return game->click(onPanel());
        }
    }
};

TEST_P(RandomGesturesTest, LeaveEveryDocumentFitToSave) {
    start({{"isDebugMode", "true"}}, {1280, 768});
    if (GetParam() % 2 == 0)
        play("level 0 0");
    // The standard fixes the sequence of std::mt19937 for a given seed, so a failing seed can be
    // run again with the same draws.
    std::mt19937 random(GetParam());
    for (int gesture = 0; gesture < 300; ++gesture) {
        doAnything(random);
        // Draws the screen after gestures 0, 50 and so on up to 250, so that rendering meets the
        // states reached on the way.
        if (gesture % 50 == 0)
            game->screenshot();
    }
    for (const auto& [address, document] : ostrel::layoutDocuments)
        EXPECT_TRUE(XmlElement::parse(BUILD_ostrel_file(document))) << address;
}

// Range excludes its end, so the seeds are 1 to 4, and the even ones, 2 and 4, begin inside a
// level.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGesturesTest, testing::Range(1, 5));

} // namespace

} // namespace kestrin
