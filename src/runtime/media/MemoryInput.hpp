#pragma once

#include "runtime/core/Handle.hpp"

#include <cstdint>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace kestrin {

/// Opens a sound or video file that lies in memory. Whatever the file says, nothing but those bytes is read.
class MemoryInput {
public:
    explicit MemoryInput(std::shared_ptr<const std::string> bytes);
    MemoryInput(const MemoryInput&) = delete;
    MemoryInput& operator=(const MemoryInput&) = delete;

    /// Null when the bytes are in no format that we play.
    AVFormatContext* format() const { return format_.get(); }

private:
    static int read(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);
    static void freeIo(AVIOContext* io);

    std::shared_ptr<const std::string> bytes_;
    std::size_t position_ = 0;
    Handle<AVIOContext, freeIo> io_;
    Handle<AVFormatContext, avformat_close_input> format_;
};

} // namespace kestrin
