#include "runtime/host/ErrorNotice.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/text/TextField.hpp"

namespace kestrin {

std::unique_ptr<Bitmap> paintErrorNotice(WindowSize size, std::string_view message) {
    constexpr Argb background = 0xFF0D1F24;
    const double margin = size.width / 10.0;

    TextFormat format;
    format.size = std::max(12, size.width / 48);
    format.color = 0xF7ECD4;
    format.align = TextAlign::Center;

    const auto text = std::make_shared<TextField>();
    text->setDefaultFormat(format);
    text->setWordWrap(true);
    text->setAutoSize(AutoSize::Left);
    text->setWidth(size.width - 2 * margin);
    text->setText(message);

    auto notice = std::make_unique<Bitmap>(size.width, size.height, false, background);
    notice->draw(*text, Matrix::translation(margin, (size.height - text->height()) / 2));
    return notice;
}

} // namespace kestrin
