#pragma once

#include "runtime/display/Container.hpp"

#include <map>

namespace kestrin {

class TextField;

/// A window onto an ever-growing column of HTML lines. Only the lines in view exist as text fields, so neither adding a
/// line nor painting gets dearer with the lines before.
class LogView : public Container {
public:
    LogView(double width, double height);

    void append(std::string html);
    bool isEmpty() const { return lines_.empty(); }

    double viewWidth() const { return width_; }
    /// How much higher the lines are than the window; 0 while they fit.
    double overflow() const { return std::max(0.0, contentHeight_ - height_); }

    double offset() const { return offset_; }
    void setOffset(double offset);

private:
    struct Line {
        std::string html;
        double top;
        double bottom;
    };

    std::shared_ptr<TextField> makeField(const std::string& html) const;
    void showLinesInView();

    double width_;
    double height_;
    double contentHeight_ = 0;
    double offset_ = 0;
    std::vector<Line> lines_;
    std::map<std::size_t, std::shared_ptr<TextField>> fieldsInView_;
};

} // namespace kestrin
