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
    format.samples = 1024;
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
