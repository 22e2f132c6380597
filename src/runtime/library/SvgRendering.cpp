/*
 * Hands SVG text to librsvg, either to paint it into a bitmap through Cairo or to measure one of
 * its elements. Both ways parse the document afresh and turn a GLib error into a failure.
 */
#include "runtime/library/SvgRendering.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Cairo.hpp"

#include <librsvg/rsvg.h>

namespace kestrin {

namespace {

using SvgHandle = Handle<RsvgHandle, g_object_unref>;

Failure takeFailure(GError* error) {
    // Takes over the error, which is freed on return, after its message has been read.
    const Handle<GError, g_error_free> owned(error);
    return {error ? error->message : "the art cannot be drawn"};
}

SvgHandle open(std::string_view document, GError** error) {
    return SvgHandle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), error));
}

} // namespace

Result<> renderSvg(std::string_view document, Bitmap& target) {
    const CairoContext context = makeContext({target.editPixels().data(), target.rect()});
    const RsvgRectangle viewport{0, 0, double(target.width()), double(target.height())};
    GError* error = nullptr;
    const auto svg = open(document, &error);
    // When parsing fails, the second call is skipped, so GLib is never handed an error that is
    // already set.
    if (!svg || !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error))
        return takeFailure(error);
    return {};
}

Result<Rect> measureSvg(std::string_view document, const char* reference) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    const auto svg = open(document, &error);
    // The null declines the logical rectangle, which leaves out stroke widths; the ink rectangle
    // counts them.
    if (!svg || !rsvg_handle_get_geometry_for_layer(svg.get(), reference, &viewport, &ink, nullptr, &error))
        return takeFailure(error);
    return Rect{ink.x, ink.y, ink.width, ink.height};
}

} // namespace kestrin
