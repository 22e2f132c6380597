/*
 * Carries the game's starts, stops and volume changes to the thread that renders, and sends
 * completions back. Channels collect settings, commit queues those that differ from what was last
 * sent, and render applies the queue to the voices, mixes, limits and moves the clock. moveClock
 * posts a completion to the event loop when a voice nears its end. advance goes the same way
 * without samples and changes the same playbacks, so it must not run alongside render.
 */
#include "runtime/media/Mixer.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/media/Voice.hpp"

#include <utility>

namespace kestrin {

namespace {

/// How long before a sound's end the game is told: time for a few slow frames to say what is to follow without a gap.
constexpr SampleTime completionNotice = mixRate * 15 / 100;

} // namespace

Mixer::Mixer() : loop_(EventLoop::current()) {}

Mixer::~Mixer() {
    // Callers may hold a channel for longer than the mixer lives. Once stopped, it no longer
    // counts as playing, and a completion still waiting in the loop does nothing.
    for (const auto& channel : channels_)
        channel->stop();
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
    return add(std::make_shared<Voice>(std::move(sound), toSampleTime(options.start), options.loops), options.volume);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const SoundStream> stream, const PlayOptions& options) {
    return add(std::make_shared<Voice>(std::move(stream), toSampleTime(options.start), options.loops), options.volume);
}

std::shared_ptr<SoundChannel> Mixer::add(std::shared_ptr<Voice> voice, double volume) {
    return channels_.emplace_back(std::make_shared<SoundChannel>(std::move(voice), clock_, volume));
}

void Mixer::commit() {
    if (isHeld_)
        return;
    std::vector<Change> changes;
    for (const auto& channel : channels_) {
        // A new channel has nothing committed, which differs from any settings, so its first
        // commit sends it. A volume that goes from 1 to 0.5 and back between two commits sends
        // nothing.
        if (std::exchange(channel->committed_, channel->settings_) != channel->settings_)
            changes.push_back({{channel->voice_, channel}, channel->settings_});
    }
    // Only after the loop above, or the stop of a finished channel would never be sent. The change
    // holds the voice, which can thus outlast its channel here.
    std::erase_if(channels_, [](const auto& channel) { return !channel->isPlaying(); });
    clock_->frameTime.reset();

    const std::lock_guard lock(mutex_);
    changes_.insert(changes_.end(), changes.begin(), changes.end());
}

void Mixer::render(std::span<float> samples) {
    if (isHeld_) {
        std::ranges::fill(samples, 0.f);
        return;
    }
    const SampleTime now = clock_->mixed;
    applyChanges(now);
    std::ranges::fill(samples, 0.f);
    for (const Playback& playback : playbacks_)
        playback.voice->mixInto(samples, now);
    limiter_.apply(samples);
    // A buffer of 1024 floats moves the clock by 512 pairs, and completions are looked for a
    // further 6615 pairs, or 0.15 seconds, ahead.
    moveClock(std::ssize(samples) / channelCount, completionNotice);
}

void Mixer::advance(double seconds) {
    if (isHeld_)
        return;
    // Nothing has been heard, so a sound that follows another may begin in the past, and completions need no notice.
    applyChanges(0);
    // The running total is rounded, not the single step, so that errors do not add up: two steps
    // of 0.0001 seconds, 4.41 pairs each, give 4 and then 5.
    const SampleTime before = toSampleTime(silentSeconds_);
    silentSeconds_ += seconds > 0 ? seconds : 0;
    const SampleTime length = toSampleTime(silentSeconds_) - before;
    for (const Playback& playback : playbacks_)
        playback.voice->pass(clock_->mixed, length);
    moveClock(length, 0);
    clock_->frameTime.reset();
}

bool Mixer::isPlaying() const {
    // A channel is finished as soon as it is stopped or completed, while its voice may still be
    // heard; isSounding_ covers that stretch.
    return !isHeld_ && (isSounding_ || std::ranges::any_of(channels_, &SoundChannel::isPlaying));
}

void Mixer::hold() {
    isHeld_ = true;
}

void Mixer::applyChanges(SampleTime earliest) {
    std::vector<Change> changes;
    {
        const std::lock_guard lock(mutex_);
        changes.swap(changes_);
    }
    for (const auto& [playback, settings] : changes) {
        if (!playback.voice->isScheduled())
            playbacks_.push_back(playback);
        playback.voice->apply(settings, clock_->mixed, earliest);
    }
}

void Mixer::moveClock(SampleTime length, SampleTime notice) {
    const SampleTime now = clock_->mixed += length;
    for (const auto& [voice, channel] : playbacks_) {
        if (voice->takeCompletion(now + notice)) {
            // The handlers run from the event loop, not in the middle of mixing. If the channel
            // was stopped in the meantime, complete() returns without a signal.
            loop_.post([weakChannel = channel] {
                if (const auto ended = weakChannel.lock())
                    ended->complete();
            });
        }
        // Measured without the notice: a voice whose completion is already posted stays until its
        // last sample has been mixed.
        if (voice->silentFrom() <= now)
            voice->rest();
    }
    std::erase_if(playbacks_, [now](const Playback& playback) { return playback.voice->silentFrom() <= now; });
    isSounding_ = !playbacks_.empty();
}

} // namespace kestrin
