#pragma once

#include "runtime/core/Handle.hpp"

#include <cstdint>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace kestrin {

class ArrivingBytes;

/// Opens a sound or video file that lies in memory. Whatever the file says, nothing but those bytes is read.
class MemoryInput {
public:
    explicit MemoryInput(std::shared_ptr<const std::string> bytes);
    /// Reads as far as the bytes have come. Whoever decodes must stay short of their end until all have arrived, since
    /// running into it ends the file for good.
    explicit MemoryInput(std::shared_ptr<const ArrivingBytes> bytes);
    MemoryInput(const MemoryInput&) = delete;
    MemoryInput& operator=(const MemoryInput&) = delete;

    /// Null when the bytes are in no format that we play.
    AVFormatContext* format() const { return format_.get(); }

private:
    void open();
    std::size_t size() const;
    std::size_t copy(std::uint8_t* buffer, int size) const;

    static int read(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);
    static void freeIo(AVIOContext* io);

    std::shared_ptr<const std::string> bytes_;
    std::shared_ptr<const ArrivingBytes> arriving_;
    std::size_t position_ = 0;
    Handle<AVIOContext, freeIo> io_;
    Handle<AVFormatContext, avformat_close_input> format_;
};

} // namespace kestrin
