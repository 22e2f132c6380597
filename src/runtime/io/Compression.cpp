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
    stream.resize(size);
    return stream;
}

Result<std::string> inflateBytes(std::string_view stream, std::size_t maxBytes) {
    if (stream.size() > std::numeric_limits<uInt>::max())
        return Failure{"too large"};
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        throw std::bad_alloc();
    const Handle<z_stream, inflateEnd> cleanUp(&state);
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    // Room that is never written costs no memory, while growing would copy megabytes again and again.
    constexpr std::size_t bestRatio = 1032;
    std::string bytes;
    bytes.reserve(std::min(maxBytes, stream.size() * bestRatio));
    std::array<char, 64 * 1024> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Failure{status == Z_BUF_ERROR ? "the compressed data is cut short"
                                                 : "the compressed data is damaged"};
        if (state.total_out > maxBytes)
            return Failure{"too large when decompressed"};
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
    }
    return bytes;
}

} // namespace kestrin
