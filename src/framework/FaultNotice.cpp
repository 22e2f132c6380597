#include "framework/FaultNotice.hpp"

#include "framework/ostrel.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/ErrorNotice.hpp"
#include "runtime/text/TextField.hpp"
#include "ui/core/NUBO.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin {

namespace {

// Sizes on the reference screen of 800 x 480; the panel scales as the progress clip does.
constexpr double panelWidth = 560;
constexpr double margin = 28;
constexpr double buttonWidth = 140;
constexpr double buttonHeight = 44;
constexpr double textSize = 18;

std::weak_ptr<FaultNotice>& shownNotice() {
    static std::weak_ptr<FaultNotice> notice;
    return notice;
}

/// A line may break after a "/", which would cut a file's name in two. A word joiner after each forbids that.
std::string keepingPathsWhole(const std::string& text) {
    return replaceAll(text, "/", "/\u2060");
}

void addAboveTheTree(const std::shared_ptr<FaultNotice>& notice) {
    Container* tree = ostrel::rootNubo ? ostrel::rootNubo->parent() : nullptr;
    if (tree)
        tree->addChildAt(notice, tree->childIndex(ostrel::rootNubo.get()) + 1);
    else if (ostrel::stage)
        ostrel::stage->addChild(notice);
}

} // namespace

FaultNotice::FaultNotice()
    : shade_(addNew<Shape>()), panel_(addNew<Container>()), box_(panel_->addNew<Shape>()),
      text_(makeNoticeText(textSize)), quit_(panel_->addNew<Container>()) {
    name = "faultNotice";
    panel_->addChild(text_);
    text_->setWidth(panelWidth - 2 * margin);

    quit_->name = "quit";
    quit_->buttonMode = true;
    quit_->mouseChildren = false;
    auto& face = quit_->addNew<Shape>()->graphics();
    face.beginFill(noticeInk);
    face.drawRoundRect({0, 0, buttonWidth, buttonHeight}, 12, 12);
    face.endFill();
    const auto word = makeNoticeText(textSize, noticeGround);
    word->setWidth(buttonWidth);
    word->setText("Quit");
    word->setY((buttonHeight - word->height()) / 2);
    quit_->addChild(word);
    quit_->on(Mouse::Click).connect(this, &FaultNotice::QUIT_button);

    addedToStage().connect(this, [this] {
        stage()->resized.connect(this, &FaultNotice::place);
        place();
    });
}

void FaultNotice::show(const std::string& line) {
    auto notice = shownNotice().lock();
    if (!notice || !notice->stage()) {
        notice = std::make_shared<FaultNotice>();
        shownNotice() = notice;
        addAboveTheTree(notice);
    }
    notice->addLine(line);
}

void FaultNotice::addLine(const std::string& line) {
    if (std::ranges::find(lines_, line) != lines_.end())
        return;
    lines_.push_back(line);
    text_->setText(keepingPathsWhole("The game cannot go on.\n\n" + join(lines_, "\n")));
    if (stage())
        place();
}

void FaultNotice::place() {
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    Graphics& shade = shade_->graphics();
    shade.clear();
    shade.beginFill(0, 0.8);
    shade.drawRect({0, 0, width, height});
    shade.endFill();

    text_->setPosition({margin, margin});
    quit_->setPosition({(panelWidth - buttonWidth) / 2, margin + text_->height() + margin});
    const double panelHeight = quit_->y() + buttonHeight + margin;
    Graphics& box = box_->graphics();
    box.clear();
    box.lineStyle(1, noticeInk, 0.4);
    box.beginFill(noticeGround);
    box.drawRoundRect({0, 0, panelWidth, panelHeight}, 16, 16);
    box.endFill();

    // As the layouts' ratio scale: an upright screen has room for larger print.
    const double fitted = std::min(width / 800, height / 480) * (width > height ? 1 : 1.3);
    const double scale = std::min(fitted, (width - 2 * margin) / panelWidth);
    panel_->setScale(scale);
    panel_->setPosition({std::round((width - panelWidth * scale) / 2), std::round((height - panelHeight * scale) / 2)});
}

void FaultNotice::QUIT_button() {
    Runtime::current().quit(EXIT_FAILURE);
}

} // namespace kestrin
