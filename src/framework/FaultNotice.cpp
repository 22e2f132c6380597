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

constexpr double buttonGap = 20;

std::vector<std::weak_ptr<FaultNotice>>& shownNotices() {
    static std::vector<std::weak_ptr<FaultNotice>> notices;
    return notices;
}

/// A line may break after a "/" or a "-", which would cut a file's name in two. A word joiner after each forbids that
/// in a word that fits on a line; a path too long for one still breaks between its folders, and keeps each name whole.
std::string keepingPathsWhole(const std::string& text) {
    const auto measure = makeNoticeText(textSize);
    measure->setWordWrap(false);
    const auto keepWhole = [&measure](const std::string& word) {
        const std::string names = replaceAll(word, "-", "-\u2060");
        if (word.find('/') == std::string::npos)
            return names;
        measure->setText(word);
        return measure->textWidth() <= panelWidth - 2 * margin ? replaceAll(names, "/", "/\u2060") : names;
    };
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        kept += keepWhole(text.substr(start, end - start));
        if (end < text.size())
            kept += text[end];
        start = end + 1;
    }
    return kept;
}

/// A notice that came later lies over those that came before.
void addAboveTheTree(const std::shared_ptr<FaultNotice>& notice) {
    Container* tree = ostrel::rootNubo ? ostrel::rootNubo->parent() : nullptr;
    if (!tree) {
        if (ostrel::stage)
            ostrel::stage->addChild(notice);
        return;
    }
    int index = tree->childIndex(ostrel::rootNubo.get()) + 1;
    while (dynamic_cast<const FaultNotice*>(tree->childAt(index)))
        ++index;
    tree->addChildAt(notice, index);
}

} // namespace

FaultNotice::FaultNotice(std::string heading, std::vector<NoticeChoice> choices)
    : heading_(std::move(heading)), choices_(std::move(choices)), shade_(addNew<Shape>()), panel_(addNew<Container>()),
      box_(panel_->addNew<Shape>()), text_(makeNoticeText(textSize)) {
    name = "faultNotice";
    panel_->addChild(text_);
    text_->setWidth(panelWidth - 2 * margin);
    for (const NoticeChoice& choice : choices_)
        buttons_.push_back(makeButton(choice));

    addedToStage().connect(this, [this] {
        stage()->resized.connect(this, &FaultNotice::place);
        place();
    });
}

std::shared_ptr<Container> FaultNotice::makeButton(const NoticeChoice& choice) {
    auto button = panel_->addNew<Container>();
    button->name = choice.name;
    button->buttonMode = true;
    button->mouseChildren = false;
    auto& face = button->addNew<Shape>()->graphics();
    face.beginFill(noticeInk);
    face.drawRoundRect({0, 0, buttonWidth, buttonHeight}, 12, 12);
    face.endFill();
    const auto word = makeNoticeText(textSize, noticeGround);
    word->setWidth(buttonWidth);
    word->setText(choice.word);
    word->setY((buttonHeight - word->height()) / 2);
    button->addChild(word);
    button->on(Mouse::Click).connect(this, [this, act = choice.act, keeps = choice.keepsNotice] {
        // The action may put up another notice, which must not find this one still there.
        if (!keeps)
            close();
        if (act)
            act();
    });
    return button;
}

void FaultNotice::show(const std::string& line) {
    show("The game cannot go on.", line, {{"Quit", "quit", [] { Runtime::current().quit(EXIT_FAILURE); }, true}});
    // A level that went on loading, burning and counting under it would be lost without the player.
    if (auto* runtime = Runtime::find())
        runtime->hold();
}

std::shared_ptr<FaultNotice> FaultNotice::show(const std::string& heading, const std::string& line,
                                               std::vector<NoticeChoice> choices) {
    auto& notices = shownNotices();
    std::erase_if(notices, [](const std::weak_ptr<FaultNotice>& shown) {
        const auto notice = shown.lock();
        return !notice || !notice->stage();
    });
    std::shared_ptr<FaultNotice> notice;
    for (const auto& shown : notices)
        if (const auto candidate = shown.lock(); candidate->heading() == heading)
            notice = candidate;
    if (!notice) {
        notice = std::make_shared<FaultNotice>(heading, std::move(choices));
        notices.push_back(notice);
        addAboveTheTree(notice);
    }
    notice->addLine(line);
    return notice;
}

void FaultNotice::close() {
    removeFromParent();
}

void FaultNotice::addLine(const std::string& line) {
    if (std::ranges::find(lines_, line) != lines_.end())
        return;
    lines_.push_back(line);
    text_->setText(keepingPathsWhole(heading_ + "\n\n" + join(lines_, "\n")));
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
    const double row = static_cast<double>(buttons_.size()) * (buttonWidth + buttonGap) - buttonGap;
    double left = (panelWidth - row) / 2;
    for (const auto& button : buttons_) {
        button->setPosition({left, margin + text_->height() + margin});
        left += buttonWidth + buttonGap;
    }
    const double panelHeight = margin + text_->height() + margin + (buttons_.empty() ? 0 : buttonHeight + margin);
    Graphics& box = box_->graphics();
    box.clear();
    box.lineStyle(1, noticeInk, 0.4);
    box.beginFill(noticeGround);
    box.drawRoundRect({0, 0, panelWidth, panelHeight}, 16, 16);
    box.endFill();

    // As the layouts' ratio scale, since an upright screen has room for larger print; but never more than the window
    // holds, so that the heading and the buttons stay in view.
    const double fitted = std::min(width / 800, height / 480) * (width > height ? 1 : 1.3);
    const double edge = std::min(margin, std::min(width, height) / 20);
    const double scale = std::min({fitted, (width - 2 * edge) / panelWidth, (height - 2 * edge) / panelHeight});
    panel_->setScale(scale);
    panel_->setPosition({std::round((width - panelWidth * scale) / 2), std::round((height - panelHeight * scale) / 2)});
}

} // namespace kestrin
