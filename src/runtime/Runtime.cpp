#include "runtime/Runtime.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/io/ProcessMemory.hpp"
#include "runtime/io/StoreFolder.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/render/Renderer.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr double longestSleep = 60;
/// Without an audio device, this is how late the end of a sound may be noticed.
constexpr double silentMixerStep = 0.05;

/// What a notice over a held game needs: the pointer to press its buttons, and the window's size to fit it.
bool reachesHeldGame(const raw::Input& input) {
    return std::holds_alternative<raw::Pointer>(input) || std::holds_alternative<raw::PointerLeft>(input) ||
           std::holds_alternative<raw::Wheel>(input) || std::holds_alternative<raw::Resize>(input);
}

} // namespace

/// Each may use those above it until it has gone. Tweens and loads hold display objects, which hold sounds and timers.
struct Runtime::Services {
    Services(const RuntimeOptions& options, WindowSize size)
        : random(options.seed), storeFolder(options.storeFolder), fetcher(options.contentRoot),
          stage(std::make_shared<Stage>(size.width, size.height)) {}

    EventLoop loop;
    Random random;
    StoreFolder storeFolder;
    Mixer mixer;
    Fetcher fetcher;
    TweenEngine tweens;
    std::shared_ptr<Stage> stage;
    InputRouter input{*stage};
    Renderer renderer{*stage};
};

Runtime::Runtime(Host& host, const RuntimeOptions& options)
    : host_(host), services_(std::make_unique<Services>(options, host.windowSize())), frameTime_(host.now()) {
    tuneHeap();
    services_->loop.setTime(frameTime_);
    services_->loop.setWakeUp([&host] { host.wakeUp(); });
    hasAudioDevice_ = host.startAudio([&mixer = services_->mixer](std::span<float> samples) { mixer.render(samples); });
}

Runtime::~Runtime() {
    host_.stopAudio();
}

Stage& Runtime::stage() {
    return *services_->stage;
}

void Runtime::runFrame() {
    const double now = host_.now();
    const double elapsed = now - std::exchange(frameTime_, now);

    // The clocks catch up before any input is heard, so that what a handler starts after a sleep starts now.
    services_->loop.setTime(now);
    if (!isHeld_) {
        if (!hasAudioDevice_)
            services_->mixer.advance(elapsed);
        runEvent([&] { services_->tweens.advance(elapsed); });
        services_->loop.advanceTo(now);
    }

    takeInput();
    if (!isHeld_)
        runEvent([&] { stage().enterFrame.emit(); });
    services_->input.pointer().updateHover();
    updateHost();
}

bool Runtime::takeInput() {
    bool hadInput = false;
    while (const auto input = host_.nextInput()) {
        hadInput = true;
        if (std::holds_alternative<raw::Close>(*input))
            quit();
        const LinkPermit::Handling handling(host_.linkPermit(), *input);
        if (!isHeld_ || reachesHeldGame(*input))
            services_->input.route(*input);
    }
    return hadInput;
}

void Runtime::updateHost() {
    services_->mixer.commit();
    host_.setFullScreen(stage().isFullScreen);
    host_.setCursor(services_->input.pointer().cursor());
    host_.setTextCaret(services_->input.keyboard().caret());
}

const Bitmap& Runtime::paint() {
    const std::vector<PixelRect> changed = services_->renderer.render();
    host_.present(services_->renderer.frame(), changed);
    return services_->renderer.frame();
}

int Runtime::run() {
    while (!exitCode_) {
        runFrame();
        paint();
        waitForNextFrame();
    }
    return *exitCode_;
}

void Runtime::hold() {
    isHeld_ = true;
    services_->mixer.hold();
}

void Runtime::quit(int exitCode) {
    if (!exitCode_)
        exitCode_ = exitCode;
}

void Runtime::waitForNextFrame() {
    nextFrameTime_ = std::max(nextFrameTime_ + 1 / std::max(1.0, stage().frameRate), frameTime_);

    // Input and loads are served as they come, so that a chain of loads does not cost a frame for each link.
    bool hadInput = false;
    for (;;) {
        hadInput |= takeInput();
        services_->loop.runReady();
        const double timeLeft = nextFrameTime_ - host_.now();
        if (timeLeft <= 0 || exitCode_)
            break;
        host_.sleep(timeLeft);
    }

    const double idleTime = frameTime_ + secondsUntilDue() - host_.now();
    if (idleTime > 0 && !hadInput && !exitCode_) {
        updateHost();
        host_.sleep(idleTime);
    }
}

double Runtime::secondsUntilDue() const {
    const Renderer& renderer = services_->renderer;
    if (renderer.hasWork() || renderer.isPreparing())
        return 0;
    if (isHeld_)
        return longestSleep;
    if (!services_->stage->enterFrame.empty())
        return 0;
    double seconds = services_->tweens.secondsUntilNextTick().value_or(longestSleep);
    if (const auto alarmTime = services_->loop.nextAlarmTime())
        seconds = std::min(seconds, *alarmTime - frameTime_);
    if (!hasAudioDevice_ && services_->mixer.isPlaying())
        seconds = std::min(seconds, silentMixerStep);
    return seconds;
}

} // namespace kestrin
