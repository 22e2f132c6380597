/*
 * Feeds FFmpeg's demuxer from a finished string or a growing buffer, through an AVIOContext whose
 * callbacks get the object itself. Each constructor fills one of the two sources and ends in
 * open(), which probes the format. FFmpeg then calls read and seek, which share position_, while
 * size and copy pick the source that is set.
 */
#include "runtime/media/MemoryInput.hpp"

#include "runtime/media/ArrivingBytes.hpp"

#include <cstdio>
#include <mutex>
#include <new>

namespace kestrin {

namespace {

constexpr int bufferSize = 32 * 1024;

// Playlists and other formats that name further files are left out on purpose.
constexpr const char* allowedFormats = "mp3,wav,ogg,flac,aac,flv,mov,matroska";

int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

} // namespace

MemoryInput::MemoryInput(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    open();
}

MemoryInput::MemoryInput(std::shared_ptr<const ArrivingBytes> bytes) : arriving_(std::move(bytes)) {
    open();
}

void MemoryInput::open() {
    // Callers report failures themselves, with the file's address.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto* const buffer = static_cast<std::uint8_t*>(av_malloc(bufferSize));
    // FFmpeg keeps the address of this object for its callbacks, so the object has to stay where
    // it is for as long as the context lives.
    io_.reset(buffer ? avio_alloc_context(buffer, bufferSize, 0, this, read, nullptr, seek) : nullptr);
    AVFormatContext* format = io_ ? avformat_alloc_context() : nullptr;
    if (!format)
        throw std::bad_alloc();

    // format_ is declared after io_ and is therefore closed first, while this pointer is still
    // valid.
    format->pb = io_.get();
    format->io_open = refuseToOpen;
    format->format_whitelist = av_strdup(allowedFormats);
    format->protocol_whitelist = av_strdup("none");
    // A failure frees the context.
    if (avformat_open_input(&format, nullptr, nullptr, nullptr) == 0)
        format_.reset(format);
}

int MemoryInput::read(void* self, std::uint8_t* buffer, int size) {
    auto& input = *static_cast<MemoryInput*>(self);
    const std::size_t count = input.copy(buffer, size);
    input.position_ += count;
    // FFmpeg expects AVERROR_EOF at the end, not a count of 0.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t MemoryInput::seek(void* self, std::int64_t offset, int whence) {
    auto& input = *static_cast<MemoryInput*>(self);
    const auto size = static_cast<std::int64_t>(input.size());
    // A question for the length, which must not move the position. For arriving bytes the answer
    // can grow from call to call.
    if (whence & AVSEEK_SIZE)
        return size;
    // Only offsets from the beginning are taken. With 1000 bytes, 1000 is accepted and the next
    // read reports the end, while 1001 is refused.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size)
        return AVERROR(EINVAL);
    input.position_ = static_cast<std::size_t>(offset);
    return offset;
}

std::size_t MemoryInput::size() const {
    return bytes_ ? bytes_->size() : arriving_->size();
}

std::size_t MemoryInput::copy(std::uint8_t* buffer, int size) const {
    auto* const target = reinterpret_cast<char*>(buffer);
    const auto count = static_cast<std::size_t>(size);
    return bytes_ ? bytes_->copy(target, count, position_) : arriving_->copy(target, count, position_);
}

// FFmpeg may have swapped the buffer for another since open(), so the one freed is the one that
// the context holds now. Freeing the context does not free it.
void MemoryInput::freeIo(AVIOContext* io) {
    av_freep(&io->buffer);
    avio_context_free(&io);
}

} // namespace kestrin
