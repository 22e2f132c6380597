/*
 * Runs start-up as a chain of static steps, each handing the next one on as a callback or calling
 * it directly. The steps share their results through the ostrel globals, so their order matters:
 * launch parameters decide where the configuration is fetched from, and the configuration supplies
 * the file names for styles, libraries and layouts. A failed speed test only leaves a marker
 * value, while a configuration that cannot be fetched or used ends in stop. The chain closes in
 * initOtherStuff, which runs the caller's callback.
 */
#include "loaders/LoaderOstrel.hpp"

#include "loaders/Configuration.hpp"
#include "loaders/LoaderCSS.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/text/FontRegistry.hpp"
#include "utils/Debugger.hpp"
#include "utils/Library.hpp"
#include "utils/OstrelTweenManager.hpp"
#include "utils/StageManager.hpp"

#include <algorithm>

namespace kestrin {

// These three belong to one run of the chain, and setupOstrel resets them before anything else so
// that a new run does not inherit the end of the last.
std::function<void()> LoaderOstrel::callback_;
bool LoaderOstrel::hasQueueFailed_ = false;
bool LoaderOstrel::isFinished_ = false;

namespace {

// The fallback stands in for an absent key only; a key that is present with an empty value yields
// the empty text.
std::string valueOf(const TextMap& parameters, std::string_view name, const std::string& fallback = {}) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? fallback : found->second;
}

std::string configText(std::string_view key) {
    return ostrel::configParams.get(key).toText();
}

/// Layouts compare languages without regard to case.
bool isOffered(const std::string& lang) {
    return std::ranges::any_of(ostrel::langArray,
                               [&](const std::string& code) { return toUpper(code) == toUpper(lang); });
}

/// Without a word, an unknown language would look like a translation that was forgotten. Texts without a translation
/// are English in the layouts that come with the game.
void warnOfUnknownLanguage() {
    // An empty language or an empty list gives nothing to compare, so neither is reported. "de"
    // counts as offered when the list holds "DE".
    if (ostrel::lang.empty() || ostrel::langArray.empty() || isOffered(ostrel::lang))
        return;
    report("The language \"" + ostrel::lang + "\" is unknown, so the texts are in English. The languages are " +
           join(ostrel::langArray, ", ") + ".");
}

} // namespace

void LoaderOstrel::setupOstrel(Stage& stage, std::function<void()> callback) {
    callback_ = std::move(callback);
    hasQueueFailed_ = false;
    isFinished_ = false;

    ostrel::stage = &stage;
    applyLaunchParams();
    ostrel::stageManager = std::make_shared<StageManager>(stage, "instant", 0.5);
    ostrel::stageManager->init();
    // Has to follow applyLaunchParams, which assigns ostrel::lang unconditionally and would wipe
    // out a language taken from the page's query.
    readPageQuery();
    Fetcher::current().fetch(ostrel::configURL, configLoaded);
}

void LoaderOstrel::stop(const std::string& reason) {
    report(reason);
    // quit only records the exit code, and keeps the first one it gets, so a later quit cannot
    // replace this failure. The main loop ends once control is back in it.
    Runtime::current().quit(EXIT_FAILURE);
    Host::current().showError("The game cannot start.\n\n" + reason);
}

void LoaderOstrel::applyLaunchParams() {
    const TextMap& parameters = ostrel::launchParams;
    // Only the exact texts "true" and "false" count; anything else leaves the debug mode as it
    // was.
    if (const std::string debugMode = valueOf(parameters, "isDebugMode"); debugMode == "true" || debugMode == "false")
        ostrel::isDebugMode = debugMode == "true";
    ostrel::lang = valueOf(parameters, "lang");
    ostrel::relative_path = valueOf(parameters, "relative_path");
    // Uses the relative_path set just above: with "game/" the default is
    // "game/content/shared/data/config.json".
    ostrel::configURL = valueOf(parameters, "configURL", ostrel::relative_path + "content/shared/data/config.json");
}

void LoaderOstrel::readPageQuery() {
    Host& host = Host::current();
    // Without a page, the web address that the content comes from stands in for the page's.
    const Result<Value> query = host.hasPageBridge() ? host.callPage("window.location.search.substring", {1})
                                                     : Value(Fetcher::current().root().query());
    // A failed call to the page counts as an empty query, so the launch language stays.
    ostrel::urlParams = query ? parseQuery(query->toText()) : TextMap();
    if (const std::string lang = valueOf(ostrel::urlParams, "lang"); !lang.empty())
        ostrel::lang = lang;
}

TextMap LoaderOstrel::parseQuery(std::string_view query) {
    TextMap parameters;
    for (const std::string& piece : split(query, "&")) {
        // Splits at the first "=" only: "a=1&b=2=3&c&=4" gives a as "1" and b as "2=3", while "c"
        // and "=4" are dropped. When a name is repeated, the last value wins.
        const std::size_t equals = piece.find('=');
        if (equals != std::string::npos && equals > 0)
            parameters[piece.substr(0, equals)] = piece.substr(equals + 1);
    }
    return parameters;
}

void LoaderOstrel::configLoaded(const Result<std::string>& text) {
    if (!text) {
        report("onXMLError: " + ostrel::configURL);
        stop(text.reason());
        return;
    }
    const Result<Value> config = readConfiguration(ostrel::configURL, *text);
    if (!config) {
        stop(config.reason());
        return;
    }
    ostrel::configParams = *config;
    applyConfig();
    loadDebugger();
}

void LoaderOstrel::applyConfig() {
    // The configuration has the lowest rank: it fills in the language and the path only where
    // neither the launch parameters nor, for the language, the page's query gave one.
    if (ostrel::lang.empty())
        ostrel::lang = configText("lang");
    if (ostrel::relative_path.empty())
        ostrel::relative_path = configText("relative_path");
    if (const std::string id = configText("project_id"); !id.empty())
        ostrel::project_id = id;
    if (const std::string account = configText("google_analytics_acount"); !account.empty())
        ostrel::google_analytics_acount = account;
    if (configText("google_analytics_debug_mode") == "true")
        ostrel::google_analytics_debug_mode = true;

    // Emptied first, so that a second start-up does not list the languages twice. The check below
    // needs both this list and the final language.
    ostrel::langArray.clear();
    for (const Value& code : ostrel::configParams.get("lang_array").list())
        ostrel::langArray.push_back(code.toText());
    warnOfUnknownLanguage();
    FontRegistry::shared().setLanguage(ostrel::lang);
}

void LoaderOstrel::loadDebugger() {
    ostrel::updatePreloader(0.1, 0.5, {}, "Debugger");
    if (!ostrel::isDebugMode) {
        loadStyles();
        return;
    }
    Stage& stage = *ostrel::stage;
    // Half the stage's width, kept between 400 and 600: a width of 1000 gives 500, 640 gives 400
    // and 1920 gives 600.
    Debugger::INIT_Debugger(stage, configText("debug_level"), ostrel::configParams.get("isDebugMode"),
                            std::clamp(stage.stageWidth() / 2, 400.0, 600.0), stage.stageHeight(), loadStyles);
}

void LoaderOstrel::loadStyles() {
    ostrel::updatePreloader(0.2, 0.5, {}, "CSS & Fonts");
    Debugger::debug("*", "1");
    Debugger::debug("*", ostrel::version);
    Debugger::debug("*", "Screens from layouts, components from libraries.");
    // A style sheet left from an earlier start-up is used again instead of being loaded anew.
    if (ostrel::css)
        loadLibraries();
    else
        ostrel::css = std::make_shared<LoaderCSS>(configText("css_filename"), loadLibraries);
}

void LoaderOstrel::loadLibraries() {
    ostrel::updatePreloader(0.3, 0.5, {}, "Libraries");
    Library::INIT_Library(configText("assets_filename"), detectConnectionSpeed);
}

void LoaderOstrel::detectConnectionSpeed() {
    ostrel::updatePreloader(0.5, 1, {}, "Speed Test");
    Debugger::debug("*", "1");
    Debugger::debug("*", "detectConnectionSpeed");

    // The time stamp in the address keeps caches out of the measurement. The duration comes from the host's clock,
    // which nobody can set back and which makes a headless run repeatable.
    ostrel::timer_start = std::chrono::system_clock::now();
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(ostrel::timer_start.time_since_epoch());
    const std::string address = ostrel::relative_path + "shared/images/speed_test.jpg?" + std::to_string(stamp.count());
    // The start time is captured before the request goes out, so the measured duration includes
    // the wait for the server as well as the transfer.
    Fetcher::current().fetch(address, [start = Host::current().now()](const Result<std::string>& image) {
        speedTestEnded(image, Host::current().now() - start);
    });
}

void LoaderOstrel::speedTestEnded(const Result<std::string>& image, double seconds) {
    Debugger::debug("*", "2");
    if (image) {
        const double kilobits = static_cast<double>(image->size()) * 8 / 1000;
        // 50000 bytes are 400 kilobits; in 0.5 seconds that makes 800 kbps, which is "high". A
        // duration of zero would divide by zero, so it counts as infinitely fast and also ends up
        // as "high".
        const double kbps = seconds > 0 ? roundHalfUp(kilobits / seconds) : std::numeric_limits<double>::infinity();
        ostrel::timer_end = std::chrono::system_clock::now();
        ostrel::kbps = kbps;
        ostrel::configParams["resolution"] = resolutionFor(kbps);
        Debugger::debug("*", "  > " + formatNumber(kbps) + " kbps ", '[' + resolutionFor(kbps) + ']');
    } else {
        // Marks the speed as unknown. The "resolution" entry is not touched here and keeps the
        // value it had.
        ostrel::kbps = -1;
        Debugger::debug("*", "  > ERROR: ", "-1 kbps");
    }
    preloadSounds();
    findAllImages();
}

std::string LoaderOstrel::resolutionFor(double kbps) {
    // Must stay in descending order, since the first limit reached decides: 400 gives "med", 399
    // gives "low" and 149 falls through to "s_low".
    constexpr std::pair<double, const char*> classes[] = {{700, "high"}, {400, "med"}, {150, "low"}};
    for (const auto& [least, name] : classes) {
        if (kbps >= least)
            return name;
    }
    return "s_low";
}

void LoaderOstrel::initOtherStuff() {
    // Lets only the first call through, whichever path of the image queue it comes from.
    if (std::exchange(isFinished_, true))
        return;
    OstrelTweenManager::init();
    Debugger::debug("INIT", "1");
    Debugger::debug("INIT", "CONNECTION SPEED: ", formatNumber(ostrel::kbps.value_or(-1)) + " kbps");
    // The callback is taken out before it runs, so it may call setupOstrel again without its new
    // callback being cleared afterwards.
    if (const auto callback = std::exchange(callback_, nullptr))
        callback();
}

} // namespace kestrin
