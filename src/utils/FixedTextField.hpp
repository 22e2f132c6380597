#pragma once

#include "runtime/text/TextField.hpp"

namespace kestrin {

/// A text field that measures itself whenever its HTML is set, and then keeps that size.
class FixedTextField : public TextField {
public:
    /// With `debug` it has a red border.
    explicit FixedTextField(const TextFormat& format = {}, bool debug = false);

    void setHtmlText(std::string_view html) override;
    /// As last measured. The box is higher by the leading and a pixel, so that it never cuts off the last line.
    double height() const override { return measuredHeight_; }

private:
    double measuredHeight_;
};

} // namespace kestrin
