/*
 * Lays out the console's clip, with its background, text window, scroll bar and tab, and slides it
 * when the tab is clicked. dress checks that the needed children exist before it constructs a
 * panel, so the constructor can use them unchecked. Lines go on to the LogView, and scroll
 * requests to the Scroller, which moves that same view.
 */
#include "utils/console/ConsolePanel.hpp"

#include "runtime/display/Clip.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "utils/console/LogView.hpp"

namespace kestrin {

namespace {

constexpr double margin = 10;
constexpr double roomForScroller = 15;
/// What stays on screen of the closed panel.
constexpr double tabPeek = 13;

} // namespace

// track and scrubber are looked up through bar, so bar must stay declared before them.
struct ConsolePanel::Parts {
    Clip* background;
    Clip* tab;
    Clip* bar;
    Clip* track = bar ? bar->childAs<Clip>("scroller_line_mc") : nullptr;
    Clip* scrubber = bar ? bar->childAs<Clip>("scrubber_mc") : nullptr;
};

std::unique_ptr<ConsolePanel> ConsolePanel::dress(std::shared_ptr<Clip> clip, double width, double height) {
    if (!clip)
        return nullptr;
    const Parts parts{clip->childAs<Clip>("debugger_bg"), clip->childAs<Clip>("tab_mc"),
                      clip->childAs<Clip>("scroller_mc")};
    // A missing bar needs no test of its own, as it leaves track and scrubber null.
    if (!parts.background || !parts.tab || !parts.track || !parts.scrubber)
        return nullptr;
    return std::make_unique<ConsolePanel>(std::move(clip), parts, width, height);
}

// The members build on each other in the order they are declared: text_ is added to clip_, and
// scroller_ keeps a reference to *text_.
ConsolePanel::ConsolePanel(std::shared_ptr<Clip> clip, const Parts& parts, double width, double height)
    : clip_(std::move(clip)), text_(clip_->addNew<LogView>(width - 2 * margin - roomForScroller, height - 2 * margin)),
      scroller_(*parts.bar, *parts.scrubber, height - 2 * margin, *text_) {
    text_->name = "debugger_txt";
    text_->setPosition({margin, margin});
    parts.background->setWidth(width);
    parts.background->setHeight(height);
    // For a width of 300 the text is 265 wide and the bar stands at 10 + 265 + 10 = 285, which
    // leaves the 15 set aside for it.
    parts.bar->setPosition({text_->x() + text_->viewWidth() + margin, margin});
    parts.track->setHeight(height - 2 * margin);
    parts.tab->setX(parts.background->x() + parts.background->width());
    parts.tab->on(Mouse::Click).connect(this, &ConsolePanel::CLICK_Debugger);

    // Measured after the background and tab have been placed, since both count towards the width.
    // A clip 320 wide closes at x = -307.
    closedX_ = tabPeek - clip_->width();
    clip_->name = "debugger_mc";
    clip_->buttonMode = true;
    clip_->setX(closedX_);
    clip_->setAlpha(0.8);
}

void ConsolePanel::addLine(std::string html) {
    text_->append(std::move(html));
}

bool ConsolePanel::isEmpty() const {
    return text_->isEmpty();
}

double ConsolePanel::textWidth() const {
    return text_->viewWidth();
}

void ConsolePanel::scrollTo(double position) {
    // Here 0 is the start and 1 the end, the reverse of the scroller's percent.
    if (text_->overflow() > 0)
        scroller_.setPercent(1 - position);
}

void ConsolePanel::CLICK_Debugger() {
    if (auto* parent = clip_->parent())
        parent->addChild(clip_);
    isOpen_ = !isOpen_;
    // A click in mid-slide ends the running tween, so that two of them don't pull x in opposite
    // directions.
    tweens().killTweensOf(*clip_);
    tweens().to(*clip_, 1, {{"x", isOpen_ ? 0 : closedX_}, {"alpha", 0.9}});
}

} // namespace kestrin
