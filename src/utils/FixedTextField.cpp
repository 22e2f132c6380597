#include "utils/FixedTextField.hpp"

namespace kestrin {

FixedTextField::FixedTextField(const TextFormat& format, bool debug) : measuredHeight_(TextField::height()) {
    setDefaultFormat(format);
    setCondenseWhite(true);
    if (debug)
        setBorder(0xFF0000);
}

void FixedTextField::setHtmlText(std::string_view html) {
    // Measuring here, in place of switching automatic sizing on and off, spares an unchanged text its repaint.
    TextField::setHtmlText(html);
    setAutoSize(AutoSize::None);
    const Point fitted = fittedSize();
    measuredHeight_ = fitted.y * std::abs(scaleY());
    setBoxSize({fitted.x, fitted.y + *textFormat().leading + 1});
}

} // namespace kestrin
