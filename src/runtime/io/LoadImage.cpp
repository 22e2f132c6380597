/*
 * Hands the address to the current Fetcher with `decodeImage` as the decoder, so that `done`
 * receives a finished bitmap or a failure.
 */
#include "runtime/io/LoadImage.hpp"

#include "runtime/render/ImageCodec.hpp"

namespace kestrin {

void loadImage(std::string_view address, Fetcher::Callback<std::shared_ptr<Bitmap>> done, Fetcher::Progress progress) {
    Fetcher::current().fetchDecoded<std::shared_ptr<Bitmap>>(address, decodeImage, std::move(done),
                                                             std::move(progress));
}

} // namespace kestrin
