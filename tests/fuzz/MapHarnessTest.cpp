#include "runtime/host/ChildProcess.hpp"
#include "support/runtime/TempDir.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace kestrin {
namespace {

using nlohmann::json;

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

} // namespace
} // namespace kestrin
