/*
 * Turns PNG and JPEG bytes into a Bitmap, and a Bitmap back into either format, with Cairo doing
 * the PNG work and libjpeg the JPEG work. decodeImage picks the decoder by the first bytes of the
 * data, and both decoders check the size in the header before pixels are allocated for it. Bad
 * input comes back as a Failure, while a failed encoding throws.
 */
#include "runtime/render/ImageCodec.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Cairo.hpp"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>

namespace kestrin {

namespace {

using Decoded = Result<std::shared_ptr<Bitmap>>;

const Failure absurdSize{"the picture is of absurd size"};

bool hasSensibleSize(std::string_view png) {
    // Reads four bytes, highest first, so 00 00 01 00 gives 256. Data that ends too early gives a
    // smaller number or 0, not a read past the end.
    const auto numberAt = [&](std::size_t offset) {
        double number = 0;
        for (const char byte : png.substr(std::min(offset, png.size()), 4))
            number = number * 256 + static_cast<unsigned char>(byte);
        return toInt(number);
    };
    // The header chunk always comes first.
    return Bitmap::isSensibleSize(numberAt(16), numberAt(20));
}

// `source` is decodePng's own copy of the view, whose front moves on with each read. Cairo needs
// the exact count, so a shorter rest is an error.
cairo_status_t readBytes(void* source, unsigned char* bytes, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (count > rest.size())
        return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), count));
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* target, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

Decoded decodePng(std::string_view bytes) {
    if (!hasSensibleSize(bytes))
        return absurdSize;
    const CairoSurface surface(cairo_image_surface_create_from_png_stream(readBytes, &bytes));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Failure{"the PNG file is damaged"};
    auto bitmap = std::make_shared<Bitmap>(cairo_image_surface_get_width(surface.get()),
                                           cairo_image_surface_get_height(surface.get()),
                                           cairo_surface_get_content(surface.get()) != CAIRO_CONTENT_COLOR);
    const CairoContext context = makeContext({bitmap->editPixels().data(), bitmap->rect()});
    cairo_set_source_surface(context.get(), surface.get(), 0, 0);
    cairo_paint(context.get());
    return bitmap;
}

/// Owns a libjpeg coder, and turns the library's way of failing, a call that must not return, into a result.
template <class Coder>
class JpegSession {
public:
    JpegSession() {
        // jpeg_std_error fills in all the handlers, so the replacements below must follow it.
        // Creating the coder clears its struct but keeps `err` and `client_data`, so both can be
        // set this early.
        coder.err = jpeg_std_error(&errors_);
        coder.client_data = &escape_;
        errors_.error_exit = giveUp;
        // A truncated file only draws a warning, and would otherwise end in grey.
        errors_.emit_message = [](j_common_ptr failed, int level) {
            if (level < 0)
                giveUp(failed);
        };
    }
    // The coder points at errors_ and escape_ inside this very object, so a copy would refer to
    // the wrong ones.
    JpegSession(const JpegSession&) = delete;
    ~JpegSession() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&coder)); }

    /// The steps are left by a long jump, so they must hold nothing that has a destructor.
    template <class Steps>
    bool attempt(const Steps& steps) {
        // setjmp returns 0 at first and 1 when giveUp jumps back here. The target dies with this
        // call, so libjpeg functions that can fail belong inside the steps.
        if (setjmp(escape_))
            return false;
        steps();
        return true;
    }

    Coder coder{};

private:
    static void giveUp(j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); }

    jpeg_error_mgr errors_{};
    std::jmp_buf escape_;
};

// Pixels are 32-bit words with alpha on top, so a little-endian machine stores blue first and
// alpha last.
constexpr J_COLOR_SPACE pixelLayout = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

Decoded decodeJpeg(std::string_view bytes) {
    const Failure damaged{"the JPEG file is damaged"};
    JpegSession<jpeg_decompress_struct> session;
    auto& coder = session.coder;
    const auto readHeader = [&] {
        jpeg_create_decompress(&coder);
        jpeg_mem_src(&coder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&coder, TRUE);
    };
    if (!session.attempt(readHeader))
        return damaged;
    if (!Bitmap::isSensibleSize(toInt(coder.image_width), toInt(coder.image_height)))
        return absurdSize;

    // The bitmap is made between the two attempts because it needs the size from the header and
    // has a destructor, which a jump out of the steps would skip.
    auto bitmap = std::make_shared<Bitmap>(coder.image_width, coder.image_height, false);
    const PixelTarget target{bitmap->editPixels().data(), bitmap->rect()};
    const auto readRows = [&] {
        // jpeg_read_header sets a default here, so the layout must be chosen after it and before
        // decompression starts.
        coder.out_color_space = pixelLayout;
        jpeg_start_decompress(&coder);
        for (int y = 0; y < target.area.height; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(target.at(0, y));
            jpeg_read_scanlines(&coder, &row, 1);
        }
    };
    return session.attempt(readRows) ? Decoded(bitmap) : damaged;
}

} // namespace

Decoded decodeImage(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    return Failure{"the file is neither a PNG nor a JPEG"};
}

std::string encodePng(const Bitmap& bitmap) {
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surfaceOf(bitmap).get(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the picture could not be encoded as a PNG");
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    JpegSession<jpeg_compress_struct> session;
    auto& coder = session.coder;
    const PixelTarget source{const_cast<std::uint32_t*>(bitmap.pixels().data()), bitmap.rect()};
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    const auto write = [&] {
        jpeg_create_compress(&coder);
        jpeg_mem_dest(&coder, &bytes, &count);
        coder.image_width = bitmap.width();
        coder.image_height = bitmap.height();
        coder.input_components = 4;
        coder.in_color_space = pixelLayout;
        // The defaults depend on in_color_space and reset the quality, so this call must stay
        // between the two.
        jpeg_set_defaults(&coder);
        jpeg_set_quality(&coder, quality, TRUE);
        jpeg_start_compress(&coder, TRUE);
        for (int y = 0; y < bitmap.height(); ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(source.at(0, y));
            jpeg_write_scanlines(&coder, &row, 1);
        }
        jpeg_finish_compress(&coder);
    };
    if (!session.attempt(write))
        throw std::runtime_error("the picture could not be encoded as a JPEG");
    // jpeg_mem_dest allocated the buffer and leaves it to the caller. It is freed only after the
    // returned string has copied it.
    const Handle<unsigned char, std::free> owned(bytes);
    return {reinterpret_cast<const char*>(bytes), count};
}

} // namespace kestrin
