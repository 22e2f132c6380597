#include "runtime/host/SdlAudio.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/media/Mixer.hpp"

#include <alsa/asoundlib.h>

namespace kestrin {

namespace {

/// The sound library writes several lines to standard error for every device that it looks for and does not find.
/// What matters of that reaches us through SDL's error, in one line of our own.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SdlAudio::SdlAudio(Host::AudioSource source) : source_(std::move(source)) {
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        open();
    if (!isOpen())
        report(std::string("There is no sound device, so the game is silent (") + SDL_GetError() + ").");
}

SdlAudio::~SdlAudio() {
    if (isOpen())
        SDL_CloseAudioDevice(device_);
}

void SdlAudio::open() {
    SDL_AudioSpec format{};
    format.freq = Mixer::sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::channelCount;
    // 46 ms is soon enough for these effects, and every wake-up of the audio thread costs more than its mixing.
    format.samples = 2048;
    format.callback = &SdlAudio::fill;
    format.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (isOpen())
        SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::fill(void* self, Uint8* bytes, int byteCount) {
    static_cast<SdlAudio*>(self)->source_({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

} // namespace kestrin
