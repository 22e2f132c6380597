/*
 * Lays a message out as centred, wrapped text and paints it in the middle of an opaque bitmap of
 * the window's size.
 */
#include "runtime/host/ErrorNotice.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/text/TextField.hpp"

namespace kestrin {

std::shared_ptr<TextField> makeNoticeText(double size, Color color) {
    TextFormat format;
    format.size = size;
    format.color = color;
    format.align = TextAlign::Center;

    auto text = std::make_shared<TextField>();
    text->setDefaultFormat(format);
    text->setWordWrap(true);
    text->setAutoSize(AutoSize::Left);
    text->setSelectable(false);
    text->mouseEnabled = false;
    return text;
}

std::unique_ptr<Bitmap> paintErrorNotice(WindowSize size, std::string_view message) {
    // A tenth of the width stays free on either side: a window 960 wide has margins of 96, text
    // 768 wide and a font size of 20.
    const double margin = size.width / 10.0;
    const auto text = makeNoticeText(std::max(12, size.width / 48));
    text->setWidth(size.width - 2 * margin);
    text->setText(message);

    auto notice = std::make_unique<Bitmap>(size.width, size.height, false, 0xFF000000 | noticeGround);
    // The height is read only now, since it follows from the width and the text set above.
    notice->draw(*text, Matrix::translation(margin, (size.height - text->height()) / 2));
    return notice;
}

} // namespace kestrin
