#pragma once

#include "runtime/host/Host.hpp"

#include <SDL.h>

namespace kestrin {

/// The default audio device, playing a source for as long as this object lives. Without one, it says so once.
class SdlAudio {
public:
    explicit SdlAudio(Host::AudioSource source);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    bool isOpen() const { return device_ != 0; }

private:
    void open();
    static void fill(void* self, Uint8* bytes, int byteCount);

    Host::AudioSource source_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace kestrin
