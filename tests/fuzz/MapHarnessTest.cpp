#include "runtime/host/ChildProcess.hpp"
#include "runtime/io/Compression.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/TempDir.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

namespace kestrin {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

/// The fuzzer's longest input, as scripts/fuzz sets it.
constexpr std::size_t maxInput = 4096;

struct HarnessRun {
    std::vector<std::string> lines;
    std::string errors;
};

/// What the map harness says of each file, in turn, and what the game reported meanwhile.
HarnessRun runHarness(const std::vector<std::string>& files) {
    const TempDir folder;
    std::vector<std::string> arguments{"sh", "-c", R"(errors=$1; shift; "$0"/fuzz-map "$@" 2>"$errors")",
                                       programFolder(), folder.pathOf("errors")};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const auto started = ChildProcess::start(arguments);
    if (!started)
        return {{started.reason()}, ""};
    ChildProcess& harness = **started;
    while (!harness.exitCode())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    HarnessRun run{{}, folder.read("errors")};
    std::istringstream output(harness.output());
    for (std::string line; std::getline(output, line);)
        run.lines.push_back(line);
    if (*harness.exitCode() != 0)
        run.lines.push_back("exit code " + std::to_string(*harness.exitCode()));
    return run;
}

std::string cborOf(const json& value) {
    std::string bytes;
    json::to_cbor(value, bytes);
    return bytes;
}

json terrain(int columns, int rows) {
    const json cell = {{"type", "Tree"}, {"state", "Alive"}};
    return json::array_t(columns, json::array_t(rows, cell));
}

TEST(MapHarnessTest, PlaysMapFilesAndTheirCborAndEndsDamagedOnesAtTheNotice) {
    const std::string shipped = *readFile(sharedDataFolder("kestrin") + "/content/map-0_0.map");
    Inflater inflater(shipped, std::size_t{1} << 30);
    const std::string shippedCbor{std::istreambuf_iterator<char>(&inflater), {}};

    json manyMembers = {{"terrain", terrain(30, 20)}};
    for (int member = 0; member < 30; ++member)
        manyMembers["unread" + std::to_string(member)] = member;
    const std::string damaged = "not played: content/map-0_0.map is damaged: ";
    const struct {
        std::string input;
        std::string line;
    } cases[] = {
        {shipped, "played 160 x 96"},
        {"rubbish", damaged + "[json.exception.parse_error.110]"},
        {shippedCbor, "played 160 x 96"},
        {shipped.substr(0, 2000), damaged},
        // Without a picture, in records whose heads hold their count, hold it in the next byte, and hold none.
        {cborOf({{"terrain", terrain(30, 20)}}), "played 30 x 20"},
        {cborOf(manyMembers), "played 30 x 20"},
        {"\xBF" + cborOf("terrain") + cborOf(terrain(12, 40)) + "\xFF", "played 12 x 40"},
        // A picture that comes with the map is its own, even when it is too short.
        {cborOf({{"terrain", terrain(2, 2)}, {"baImg", json::binary(std::vector<std::uint8_t>(399))}}),
         damaged + "its picture is missing or too short."},
        {cborOf({{"terrain", {terrain(1, 2)[0], terrain(1, 3)[0]}}}), damaged + "its columns differ in length."},
        // What became of an input takes one line, whatever its texts hold.
        {cborOf({{"terrain", {{{{"type", "Lava\nflow"}}}}}}),
         damaged + "the cell in column 0, row 0 has the unknown type \"Lava flow\"."},
        {cborOf({{"terrain", terrain(2, 2)}, {"baImg", json::binary(std::vector<std::uint8_t>(400))}}), "played 2 x 2"},
    };
    const TempDir folder;
    std::vector<std::string> files;
    std::vector<testing::Matcher<std::string>> lines;
    for (const auto& [input, line] : cases) {
        files.push_back(folder.write("input-" + std::to_string(files.size()), input));
        lines.push_back(StartsWith(line));
    }

    const HarnessRun run = runHarness(files);
    EXPECT_THAT(run.lines, testing::ElementsAreArray(lines));
    // Each damaged map was told to the player, as the game tells it.
    const std::regex notPlayed("the level is not played, and the player is offered the way back");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.errors.begin(), run.errors.end(), notPlayed), {}), 5)
        << run.errors;
}

/// The bytes that a line of a fuzzer's dictionary stands for.
std::string dictionaryEntry(const std::string& line) {
    std::string bytes;
    for (std::size_t next = line.find('"') + 1; next < line.rfind('"'); ++next) {
        if (line.compare(next, 2, "\\x") == 0) {
            bytes += char(std::stoi(line.substr(next + 2, 2), nullptr, 16));
            next += 3;
        } else {
            bytes += line[next + (line[next] == '\\')];
            next += line[next] == '\\';
        }
    }
    return bytes;
}

/// What fuzz/seed writes for the map harness.
struct Seeds : TempDir {
    Seeds() {
        std::filesystem::create_directories(pathOf("corpus"));
        const auto seeding =
            ChildProcess::start({"sh", "-c", R"(cd "$0" && fuzz/seed map "$1")", KESTRIN_SOURCE_DIR, path()});
        EXPECT_TRUE(seeding) << seeding.reason();
        while (seeding && !(*seeding)->exitCode())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST(MapHarnessTest, TheDictionaryHoldsCborTexts) {
    std::istringstream dictionary(Seeds().read("dictionary"));
    int words = 0;
    for (std::string line; std::getline(dictionary, line); ++words) {
        const json word = json::from_cbor(dictionaryEntry(line), true, false);
        EXPECT_TRUE(word.is_string() && line.ends_with(word.get<std::string>() + '"')) << line;
    }
    EXPECT_GT(words, 20);
}

TEST(MapHarnessTest, TheSeedsAreMapsThatItPlays) {
    const Seeds folder;
    std::vector<std::string> seeds;
    for (const auto& seed : std::filesystem::directory_iterator(folder.pathOf("corpus"))) {
        seeds.push_back(seed.path());
        EXPECT_LE(seed.file_size(), maxInput) << seed.path();
    }
    const auto lines = runHarness(seeds).lines;
    ASSERT_EQ(lines.size(), seeds.size());
    int largest = 0;
    for (const std::string& line : lines) {
        std::smatch size;
        ASSERT_TRUE(std::regex_match(line, size, std::regex("played (\\d+) x (\\d+)"))) << line;
        largest = std::max(largest, std::stoi(size[1]) * std::stoi(size[2]));
    }
    // Far more than the few dozen cells whose picture would fit in an input.
    EXPECT_GE(largest, 1000);
}

} // namespace
} // namespace kestrin
