/*
 * Shows a scrolled window onto a column of HTML lines. append measures a line once and stores its
 * top and bottom, and showLinesInView uses those to decide which lines need a text field at the
 * current offset. Both a new line and a new offset pass through it.
 */
#include "utils/console/LogView.hpp"

#include "runtime/text/TextField.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

LogView::LogView(double width, double height) : width_(width), height_(height) {
    mouseChildren = false;
    setScrollRect(Rect{0, 0, width_, height_});
}

void LogView::append(std::string html) {
    const double top = contentHeight_;
    contentHeight_ += std::ceil(makeField(html)->textHeight());
    lines_.push_back({std::move(html), top, contentHeight_});
    showLinesInView();
}

void LogView::setOffset(double offset) {
    offset_ = offset;
    showLinesInView();
}

std::shared_ptr<TextField> LogView::makeField(const std::string& html) const {
    auto field = std::make_shared<TextField>();
    field->setDefaultFormat({.font = "_typewriter", .size = 12});
    field->setSelectable(false);
    field->setWordWrap(true);
    field->setWidth(width_);
    field->setAutoSize(AutoSize::Left);
    field->setHtmlText(html);
    return field;
}

void LogView::showLinesInView() {
    auto before = std::exchange(fieldsInView_, {});
    auto line = std::ranges::upper_bound(lines_, offset_, {}, &Line::bottom);
    for (; line != lines_.end() && line->top < offset_ + height_; ++line) {
        const auto index = static_cast<std::size_t>(line - lines_.begin());
        // Fields still in view move over from the old map; what remains in it has scrolled out and
        // is removed below.
        if (auto kept = before.extract(index))
            fieldsInView_.insert(std::move(kept));
        else
            addChild(fieldsInView_[index] = makeField(line->html));
        fieldsInView_[index]->setY(roundHalfUp(line->top - offset_));
    }
    for (const auto& [index, field] : before)
        field->removeFromParent();
}

} // namespace kestrin
