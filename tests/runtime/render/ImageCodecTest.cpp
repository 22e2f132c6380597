/*
 * Sends small pictures through the encoders and back, then feeds the decoder damaged files. PNG
 * must return exact pixels, JPEG only close ones, and a refusal comes back as an empty result with
 * a reason.
 */
#include "runtime/render/ImageCodec.hpp"

#include "runtime/display/Bitmap.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

TEST(ImageCodec, PngKeepsEveryPixelAndWhetherThePictureIsOpaque) {
    for (const bool transparent : {true, false}) {
        Bitmap picture(3, 2, transparent);
        picture.setPixel(2, 1, 0x80FF0000);
        const auto decoded = decodeImage(encodePng(picture));
        ASSERT_TRUE(decoded);
        EXPECT_EQ((*decoded)->isTransparent(), transparent);
        EXPECT_TRUE(std::ranges::equal((*decoded)->pixels(), picture.pixels()));
    }
}

TEST(ImageCodec, JpegKeepsSizeAndColour) {
    const auto decoded = decodeImage(encodeJpeg(Bitmap(20, 9, false, 0xC86432), 95));
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)->rect(), (PixelRect{0, 0, 20, 9}));
    // The fourth shift compares the alpha byte, which must come back opaque.
    for (const int shift : {0, 8, 16, 24})
        EXPECT_NEAR((*decoded)->pixel(19, 8) >> shift & 0xFF, 0xFFC86432 >> shift & 0xFF, 3);
}

TEST(ImageCodec, RefusesTruncatedFiles) {
    const Bitmap picture(64, 64, false, 0x336699);
    for (const std::string& file : {encodePng(picture), encodeJpeg(picture, 80)}) {
        // At least 17 bytes are missing from each cut, more than PNG's closing 12-byte chunk, so
        // the loss reaches past that chunk.
        for (std::size_t length = 0; length + 16 < file.size(); length += 7)
            EXPECT_FALSE(decodeImage(file.substr(0, length))) << length;
    }
}

TEST(ImageCodec, RefusesAbsurdSizesBeforeTakingMemory) {
    const Bitmap picture(8, 8);
    std::string png = encodePng(picture);
    // Byte 17 belongs to the big-endian width, which goes from 8 to 65544. The header's checksum
    // no longer fits, so the size has to be judged first to be the reason given.
    png[17] = 1;
    std::string jpeg = encodeJpeg(picture, 80);
    // Height and width follow the marker, a two-byte length and one byte of precision.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
    EXPECT_THAT(decodeImage(png).reason(), testing::HasSubstr("size"));
    EXPECT_THAT(decodeImage(jpeg).reason(), testing::HasSubstr("size"));
}

} // namespace
} // namespace kestrin
