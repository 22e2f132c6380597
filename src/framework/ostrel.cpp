/*
 * Defines the hub's static members and keeps a list through which they can be read by name and
 * reset. Each definition runs through initial, which adds an entry to statics() and returns the
 * first value. getField searches that list, and shutDown walks it once the components, tweens,
 * sounds and libraries have been dealt with. The signals and the sound manager stand outside the
 * list, so shutDown handles them by themselves.
 */
#include "framework/ostrel.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Debugger.hpp"
#include "utils/Library.hpp"
#include "utils/PreloadStuff.hpp"

namespace kestrin {

namespace {

struct Static {
    std::string_view name;
    std::function<void()> reset;
    /// Empty for what is not a plain value.
    std::function<Value()> read;
};

// A local static is created on the first call, so the list exists however early a member's
// definition asks for it.
std::vector<Static>& statics() {
    static std::vector<Static> all;
    return all;
}

/// Gives a static its first value, and notes it down for `getField` and `shutDown`.
template <class T>
T initial(std::string_view name, T& member, std::type_identity_t<T> value = {}) {
    // The member is still being initialized at this point, so only its address is kept; the value
    // is copied for the later reset.
    Static entry{name, [&member, value] { member = value; }, {}};
    // A raw pointer converts to bool, so without the second test it could pass for a plain value.
    if constexpr (std::is_constructible_v<Value, T> && !std::is_pointer_v<T>)
        entry.read = [&member] { return Value(member); };
    statics().push_back(std::move(entry));
    return value;
}

// Longer numbers stay whole: 7 with two digits gives "07", and 123 gives "123". The min keeps the
// unsigned subtraction from wrapping around.
std::string padded(std::uint32_t value, std::size_t digits) {
    const std::string text = std::to_string(value);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

} // namespace

// The member's name doubles as the key for getField, so renaming a member changes what callers
// must ask for.
#define HUB_STATIC(name, ...) decltype(ostrel::name) ostrel::name = initial(#name, name __VA_OPT__(, ) __VA_ARGS__)

HUB_STATIC(rootNubo);
HUB_STATIC(editor);
HUB_STATIC(preloader);
HUB_STATIC(stageManager);
HUB_STATIC(css);
HUB_STATIC(queueLoader);
HUB_STATIC(queueLoaderPolite);
HUB_STATIC(stage);

HUB_STATIC(launchParams);
HUB_STATIC(urlParams);
HUB_STATIC(configURL);
HUB_STATIC(configParams, Value::Map());
HUB_STATIC(relative_path);
HUB_STATIC(server_address);
HUB_STATIC(isDebugMode, false);
HUB_STATIC(version);
HUB_STATIC(project_id, "ostrel_generic");
HUB_STATIC(google_analytics_acount);
HUB_STATIC(google_analytics_debug_mode, false);
HUB_STATIC(timer_start, std::chrono::system_clock::now());
HUB_STATIC(timer_end);
HUB_STATIC(kbps);
HUB_STATIC(lang);
HUB_STATIC(langArray);

HUB_STATIC(mainScale, 1);
HUB_STATIC(dpiScale, 1);
HUB_STATIC(ratioScale, 1);
HUB_STATIC(landscapeScale, 1);
HUB_STATIC(hasRotated, false);

HUB_STATIC(tweens);
HUB_STATIC(globalData);
HUB_STATIC(linkage_ids);
HUB_STATIC(currentTabIndex, 0);
HUB_STATIC(layoutDocuments);

HUB_STATIC(savedGameInfo);
HUB_STATIC(globalVolume, 1);
HUB_STATIC(globalMusic, 1);
HUB_STATIC(globalPause, false);
HUB_STATIC(isFacebookActivated, false);
HUB_STATIC(isBurnOut, false);
HUB_STATIC(isGenerateMapData, false);
HUB_STATIC(worldID, 0);
HUB_STATIC(levelID, 0);
HUB_STATIC(isAutoNextLevel, false);
HUB_STATIC(isMapRoomActive, false);
HUB_STATIC(isMapScreen, false);
HUB_STATIC(isAndroid, true);

#undef HUB_STATIC

decltype(ostrel::signals) ostrel::signals;
SoundManager& ostrel::sm = SoundManager::getInstance();

std::optional<Value> ostrel::getField(std::string_view name) {
    // An optional gets its own branch: a null Value says that there is no speed yet, whereas
    // nullopt below says that the name is unknown or not a plain value.
    if (name == "kbps")
        return kbps ? Value(*kbps) : Value();
    for (const auto& entry : statics()) {
        if (entry.name == name && entry.read)
            return entry.read();
    }
    return std::nullopt;
}

void ostrel::shutDown() {
    // Nothing is to answer the farewell commands of the components that go now.
    for (auto& [name, signal] : signals)
        signal.disconnectAll();
    // The braces hold copies of both pointers, so neither component is freed while its dispose
    // runs.
    for (const auto& top : {editor, rootNubo}) {
        if (top)
            top->dispose();
    }
    if (auto* engine = TweenEngine::find())
        engine->killAll();
    sm.stopAllSounds(false);
    sm.removeAllSounds();
    Debugger::shutDown();
    Library::shutDown();
    PreloadStuff::shutDown();
    // Resetting comes after the disposals, so components on their way out still find the hub's
    // values in place.
    for (const auto& entry : statics())
        entry.reset();
    signals.clear();
}

double ostrel::randomizeNumber(double min, double max) {
    // The added 1 gives max an equal share: from 1 to 3, a draw of 0.5 gives floor(1.5) + 1 = 2,
    // and 0.9 gives floor(2.7) + 1 = 3.
    return std::floor(Random::current().next() * (max - min + 1)) + min;
}

double ostrel::point_direction(double x1, double y1, double x2, double y2) {
    return toDegrees(std::atan2(y2 - y1, x2 - x1));
}

std::string ostrel::convertToHHMMSS(double seconds) {
    // Negative times count as zero, and hours appear only from 3600 on: 3725 gives "01:02:05", 65
    // gives "01:05".
    const auto whole = static_cast<std::uint32_t>(std::max(0, toInt(seconds)));
    const std::string hours = whole >= 3600 ? doubleDigitFormat(whole / 3600) + ":" : "";
    return hours + doubleDigitFormat(whole % 3600 / 60) + ":" + doubleDigitFormat(whole % 60);
}

std::string ostrel::doubleDigitFormat(std::uint32_t value) {
    return padded(value, 2);
}

std::string ostrel::quadDigitFormat(std::uint32_t value) {
    return padded(value, 4);
}

void ostrel::updatePreloader(double progress, double seconds, std::function<void()> onDone, std::string_view) {
    auto& engine = TweenEngine::current();
    // Time and frame both follow progress: 0.5 with 2 seconds moves to frame 50 within 1 second.
    engine.to(*preloader, progress * seconds, {{"frame", std::ceil(100 * progress)}}, {.ease = ease::cubicOut});
    // At 1 the move lasts the full seconds, so the fade waits that long. For any other progress
    // onDone is not run.
    if (progress == 1)
        engine.to(*preloader, 0.3, {{"autoAlpha", 0}}, {.delay = seconds, .onComplete = std::move(onDone)});
}

} // namespace kestrin
