/*
 * Packs bytes into a zlib stream in one call, and unpacks such a stream piece by piece behind
 * std::streambuf. Reading drives the unpacking: when the current chunk is used up, `underflow`
 * inflates the next one into the same buffer. A failure looks like the end of the data to the
 * reader, who must then ask `status()`.
 */
#include "runtime/io/Compression.hpp"

#include "runtime/core/Handle.hpp"

#include <array>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace kestrin {

std::string deflateBytes(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    // With room for the worst case, running out of memory is the only way to fail.
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::bad_alloc();
    // `compress` has replaced the capacity in `size` with the length really written.
    stream.resize(size);
    return stream;
}

struct Inflater::State {
    z_stream zlib{};
    // Declared after `zlib`, so that it is destroyed first, while the z_stream it ends still
    // exists.
    Handle<z_stream, inflateEnd> cleanUp{&zlib};
    std::array<char, 64 * 1024> chunk;
};

Inflater::Inflater(std::string_view stream, std::size_t maxBytes)
    : state_(std::make_unique<State>()), maxBytes_(maxBytes) {
    if (inflateInit(&state_->zlib) != Z_OK)
        throw std::bad_alloc();
    state_->zlib.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state_->zlib.avail_in = static_cast<uInt>(std::min<std::size_t>(stream.size(), std::numeric_limits<uInt>::max()));
}

Inflater::~Inflater() = default;

Inflater::int_type Inflater::underflow() {
    auto& [zlib, cleanUp, chunk] = *state_;
    zlib.next_out = reinterpret_cast<Bytef*>(chunk.data());
    zlib.avail_out = chunk.size();
    // Goes round again only when inflate succeeded without giving a byte, as it may after reading
    // just a header; an untouched chunk would otherwise pass for the end.
    for (int outcome = Z_OK; status_ && outcome == Z_OK && zlib.avail_out == chunk.size();) {
        outcome = inflate(&zlib, Z_NO_FLUSH);
        if (outcome == Z_BUF_ERROR)
            status_ = Failure{"the compressed data is cut short"};
        else if (outcome != Z_OK && outcome != Z_STREAM_END)
            status_ = Failure{"the compressed data is damaged"};
        else if (zlib.total_out > maxBytes_)
            status_ = Failure{"too large when decompressed"};
    }
    // After a failure even bytes already in the chunk are withheld, including those of the chunk
    // that crossed `maxBytes_`.
    if (!status_ || zlib.avail_out == chunk.size())
        return traits_type::eof();
    setg(chunk.data(), chunk.data(), chunk.data() + chunk.size() - zlib.avail_out);
    // The conversion keeps a byte of 0xFF distinct from eof.
    return traits_type::to_int_type(chunk[0]);
}

} // namespace kestrin
