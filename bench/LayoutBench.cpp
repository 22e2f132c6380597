#include "Floor.hpp"

#include "drive/Driver.hpp"
#include "runtime/io/Installation.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kestrin {
namespace {

namespace fs = std::filesystem;

/// A copy of the shipped content, whose splash screen each benchmark writes anew.
class ContentCopy {
public:
    ContentCopy() : root_(fs::temp_directory_path() / ("kestrin-layout-bench-" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::copy(sharedDataFolder("kestrin"), root_, fs::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    static ContentCopy& shared() {
        static ContentCopy copy;
        return copy;
    }

    std::string root() const { return root_.string(); }

    void write(const std::string& address, const std::string& text) const { std::ofstream(root_ / address) << text; }

private:
    fs::path root_;
};

/// The splash screen's kinds of element, over and over: art, a button with an icon and mouse tweens, a component
/// that listens to a signal that they all share, and a text.
std::string manySiblings(std::int64_t count) {
    std::ostringstream layout;
    layout << "<NUBO-splashScreen>\n";
    for (std::int64_t index = 0; index < count; ++index) {
        const std::string name = std::to_string(index);
        switch (index % 4) {
        case 0:
            layout << "<logo-title" << name
                   << R"( PROPERTY-_alignment="MC:RATIO_SCALE 0 -138 stageWidth stageHeight"/>)";
            break;
        case 1:
            layout
                << "<roundButton-button" << name
                << R"( CLICK_DISPATCH="game:FULL_SCREEN" ROLL_OVER="{HOVERED}" ROLL_OUT="{RESTING}"><fullScreenIcon-icon/></roundButton-button)"
                << name << ">";
            break;
        case 2:
            layout
                << "<NUBO-box" << name
                << R"( PROPERTY-_signalList="boxes" PROPERTY-_alignment="BL:RATIO_SCALE 16 -16 stageWidth stageHeight"/>)";
            break;
        default:
            layout << "<TEXT-label" << name << R"( PARAM-_cssTag="action" PARAM-_content="Play"/>)";
        }
        layout << "\n";
    }
    layout << "</NUBO-splashScreen>\n";
    return layout.str();
}

/// Siblings of three sizes, each centred in the area of the others, which are its parent's bounds: each placement
/// changes what the next one measures.
std::string alignedSiblings(std::int64_t count, bool withTexts) {
    std::ostringstream layout;
    layout << "<NUBO-splashScreen><NUBO-group>\n";
    for (std::int64_t index = 0; index < count; ++index) {
        const std::string name = std::to_string(index);
        if (index % 3 == 0 || (!withTexts && index % 3 == 2))
            layout << "<logo-title" << name << R"( PROPERTY-_alignment="MC"/>)";
        else if (index % 3 == 1)
            layout << "<roundButton-button" << name
                   << R"( PROPERTY-_alignment="MC 0 40"><fullScreenIcon-icon/></roundButton-button)" << name << ">";
        else
            layout << "<TEXT-label" << name
                   << R"( PARAM-_cssTag="action" PARAM-_content="Play" PROPERTY-_alignment="BR"/>)";
        layout << "\n";
    }
    layout << "</NUBO-group></NUBO-splashScreen>\n";
    return layout.str();
}

/// Layouts that load layouts: the splash screen and each level's file hold ten loaders of the next one, and the last
/// file ten plain components, so that there are ten times ten to the power of `levels` of these.
void writeFanOut(const ContentCopy& content, std::int64_t levels) {
    const auto loaders = [](const std::string& file) {
        std::string layout = "<NUBO-fan>";
        for (int index = 0; index < 10; ++index)
            layout += "<NUBO_LOADER-part" + std::to_string(index) + " PARAM-_urlPath=\"" + file + "\"/>";
        return layout + "</NUBO-fan>";
    };
    const auto fileOf = [](std::int64_t level) { return "content/screens/fan" + std::to_string(level) + ".xml"; };
    content.write("content/screens/splash.xml", loaders(fileOf(1)));
    for (std::int64_t level = 1; level < levels; ++level)
        content.write(fileOf(level), loaders(fileOf(level + 1)));
    std::string leaves = "<NUBO-leaves>";
    for (int index = 0; index < 10; ++index)
        leaves += "<NUBO-leaf" + std::to_string(index) + R"( PROPERTY-_alignment="TL 0 0"/>)";
    content.write(fileOf(levels), leaves + "</NUBO-leaves>");
}

/// By this thread's processor time, which leaves out what other programs take.
double secondsSince(double startMilliseconds) {
    return (threadMilliseconds() - startMilliseconds) / 1000;
}

/// Times the start of the game up to its first screen, which is built from the splash layout whose outermost
/// component is `outermost`. The counters give the language switch, which disposes the whole tree and builds it again
/// (the splash screen when its page comes back, a few frames later), and the end of the game, which disposes it.
void timeTheSplashScreen(benchmark::State& state, const std::string& outermost) {
    const ContentCopy& content = ContentCopy::shared();
    for (auto _ : state) {
        std::ostringstream output;
        const std::string store = content.root() + "-store";
        double start = threadMilliseconds();
        auto driver =
            std::make_unique<Driver>(LaunchOptions{RuntimeOptions{.contentRoot = content.root(), .storeFolder = store},
                                                   {screenWidth, screenHeight}},
                                     output);
        if (!driver->start() || !driver->findNode(outermost))
            throw std::runtime_error("the game did not start on the splash screen");
        state.SetIterationTime(secondsSince(start));

        start = threadMilliseconds();
        if (!driver->run("send language:FR\nwait 1") || !driver->findNode(outermost))
            throw std::runtime_error("the language switch did not bring the splash screen back");
        state.counters["switch_s"] = secondsSince(start);

        start = threadMilliseconds();
        driver.reset();
        state.counters["end_s"] = secondsSince(start);
        fs::remove_all(store);
    }
}

void layoutOfSiblings(benchmark::State& state) {
    ContentCopy::shared().write("content/screens/splash.xml", manySiblings(state.range()));
    timeTheSplashScreen(state, "splashScreen");
    state.counters["elements"] = double(state.range());
}

/// As above, with a stage resize, which places every component again, in place of the language switch. Without texts,
/// or with a third of them texts, which set their words once they are among the others.
void timeAlignedSiblings(benchmark::State& state, bool withTexts) {
    const ContentCopy& content = ContentCopy::shared();
    content.write("content/screens/splash.xml", alignedSiblings(state.range(), withTexts));
    for (auto _ : state) {
        std::ostringstream output;
        const std::string store = content.root() + "-store";
        double start = threadMilliseconds();
        auto driver =
            std::make_unique<Driver>(LaunchOptions{RuntimeOptions{.contentRoot = content.root(), .storeFolder = store},
                                                   {screenWidth, screenHeight}},
                                     output);
        if (!driver->start() || !driver->findNode("splashScreen"))
            throw std::runtime_error("the game did not start on the splash screen");
        state.SetIterationTime(secondsSince(start));

        start = threadMilliseconds();
        if (!driver->run("resize 1366 768\nwait 0.05"))
            throw std::runtime_error("the stage did not resize");
        state.counters["resize_s"] = secondsSince(start);
        driver.reset();
        fs::remove_all(store);
    }
    state.counters["elements"] = double(state.range());
}

void layoutOfAlignedSiblings(benchmark::State& state) {
    timeAlignedSiblings(state, false);
}

void layoutOfAlignedSiblingsAndTexts(benchmark::State& state) {
    timeAlignedSiblings(state, true);
}

void layoutFanOut(benchmark::State& state) {
    writeFanOut(ContentCopy::shared(), state.range());
    timeTheSplashScreen(state, "fan");
    state.counters["leaves"] = std::pow(10.0, double(state.range() + 1));
}

/// A build of many elements is timed once, by the benchmark itself, in seconds.
void onceInSeconds(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

BENCHMARK(layoutOfSiblings)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Arg(200'000)->Apply(onceInSeconds);
BENCHMARK(layoutOfAlignedSiblings)->Arg(4'000)->Arg(8'000)->Arg(16'000)->Arg(32'000)->Apply(onceInSeconds);
BENCHMARK(layoutOfAlignedSiblingsAndTexts)->Arg(4'000)->Arg(8'000)->Arg(16'000)->Apply(onceInSeconds);
BENCHMARK(layoutFanOut)->DenseRange(3, 5)->Apply(onceInSeconds);

} // namespace
} // namespace kestrin
