#include "runtime/host/SdlAudio.hpp"

#include "runtime/media/Mixer.hpp"

namespace kestrin {

SdlAudio::SdlAudio(Host::AudioSource source) : source_(std::move(source)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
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

SdlAudio::~SdlAudio() {
    if (isOpen())
        SDL_CloseAudioDevice(device_);
}

void SdlAudio::fill(void* self, Uint8* bytes, int byteCount) {
    static_cast<SdlAudio*>(self)->source_({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

} // namespace kestrin
