/*
 * Draws a panel with the frame rate, the frame time and the memory in use, as text and as a graph
 * that moves one column per sample. Setup and teardown follow the stage, and a non-null graph_
 * marks the panel as set up. While it is, each frame renews the text, and a frame that comes more
 * than a second after the last sample also adds a column to the graph. Clicks change the stage's
 * frame rate.
 */
#include "game/Stats.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/ProcessMemory.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr int panelWidth = 200;
constexpr int textHeight = 50;
constexpr int graphHeight = 50;
constexpr Argb opaque = 0xFF000000;

struct Colors {
    static constexpr Color bg = 0x000033;
    static constexpr Color fps = 0xFFFF00;
    static constexpr Color ms = 0x00FF00;
    static constexpr Color mem = 0x00FFFF;
    static constexpr Color memmax = 0xFF0070;
};

std::shared_ptr<StyleSheet> makeStyleSheet() {
    auto sheet = std::make_shared<StyleSheet>();
    sheet->parse("xml { font-size: 9px; font-family: _sans; leading: -2px }");
    // The colour is written as a decimal number, so 0xFFFF00 becomes 16776960.
    for (const auto& [tag, color] :
         {std::pair{"fps", Colors::fps}, {"ms", Colors::ms}, {"mem", Colors::mem}, {"memMax", Colors::memmax}})
        sheet->editStyle(tag).set("color", std::to_string(color));
    return sheet;
}

double milliseconds() {
    return roundHalfUp(Host::current().now() * 1000);
}

// The fourth root flattens large values: 100 gives about 24.6 and 200 about 29.6. From 1250 on,
// the cap holds the result at 48.
double memoryHeight(double megabytes) {
    return std::min<double>(graphHeight, std::pow(megabytes * 5000, 0.25)) - 2;
}

} // namespace

void Stats::initNubo() {
    const auto self = share(this);
    NUBO::initNubo();
    // text_ is made once and outlives a teardown, so a second call must not connect the signals
    // again.
    if (isDisposed() || text_)
        return;
    text_ = std::make_shared<TextField>();
    text_->setWidth(panelWidth);
    text_->setHeight(textHeight);
    text_->setStyleSheet(makeStyleSheet());
    text_->setCondenseWhite(true);
    text_->setSelectable(false);
    text_->mouseEnabled = false;

    addedToStage().connect(this, &Stats::setUp);
    removedFromStage().connect(this, &Stats::tearDown);
    setUp();
}

void Stats::setUp() {
    // Setup can be asked for twice, by initNubo and by the stage signal; a second run would add
    // the children and handlers again.
    if (graph_)
        return;
    graphics().beginFill(Colors::bg);
    graphics().drawRect({0, 0, panelWidth, textHeight + graphHeight});
    graphics().endFill();
    addChild(text_);
    graph_ = std::make_shared<Bitmap>(panelWidth, graphHeight, false, opaque | Colors::bg);
    addNew<Image>(graph_, false)->setY(textHeight);

    frames_ = 0;
    lastFrame_ = lastSample_ = milliseconds();
    showTexts();
    on(Mouse::Click).connect(this, &Stats::onClick);
    ostrel::stage->enterFrame.connect(this, &Stats::onFrame);
}

void Stats::tearDown() {
    graphics().clear();
    removeAllChildren();
    graph_.reset();
    on(Mouse::Click).disconnect(this, &Stats::onClick);
    if (ostrel::stage)
        ostrel::stage->enterFrame.disconnect(this, &Stats::onFrame);
}

void Stats::onFrame() {
    const double now = milliseconds();
    // The frame that triggers a sample is counted only afterwards, so it belongs to the next
    // period.
    if (now - 1000 > lastSample_) {
        lastSample_ = now;
        sampleSecond(now - lastFrame_);
    }
    ++frames_;
    msText_ = "MS: " + formatNumber(now - lastFrame_);
    lastFrame_ = now;
    showTexts();
}

void Stats::onClick(MouseEvent& event) {
    const bool isLowerHalf = globalToLocal(event.stagePosition).y > (textHeight + graphHeight) / 2;
    double& frameRate = ostrel::stage->frameRate;
    // At 0 no frame would ever come to take the next click.
    frameRate = std::max(frameRate + (isLowerHalf ? -1 : 1), 1.0);
    describeFrameRate();
    showTexts();
}

void Stats::sampleSecond(double frameTime) {
    const double memory = roundHalfUp(static_cast<double>(residentMemory()) * 0.000000954 * 1000) / 1000;
    maxMemory_ = std::max(maxMemory_, memory);

    // The graph moves left and its last column is cleared before the new points go in. They are
    // drawn in order, so at peak memory the memmax point covers the mem one.
    graph_->scroll(-1, 0);
    graph_->fillRect({panelWidth - 1, 0, 1, graphHeight}, opaque | Colors::bg);
    // With 45 frames at a rate of 60, the point stands 37.5 high.
    plot(std::min(frames_ / ostrel::stage->frameRate, 1.0) * graphHeight, Colors::fps);
    plot(frameTime / 2, Colors::ms);
    plot(memoryHeight(memory), Colors::mem);
    plot(memoryHeight(maxMemory_), Colors::memmax);

    describeFrameRate();
    memText_ = "MEM: " + formatNumber(memory);
    memMaxText_ = "MAX: " + formatNumber(maxMemory_);
    frames_ = 0;
}

// Rows count from the top, so a height of 30 lands in row 20.
void Stats::plot(double height, Color color) {
    graph_->setPixel(panelWidth - 1, graphHeight - toInt(height), opaque | color);
}

void Stats::describeFrameRate() {
    fpsText_ = "FPS: " + std::to_string(frames_) + " / " + formatNumber(ostrel::stage->frameRate);
}

void Stats::showTexts() {
    text_->setHtmlText("<xml><fps>" + fpsText_ + "</fps><ms>" + msText_ + "</ms><mem>" + memText_ + "</mem><memMax>" +
                       memMaxText_ + "</memMax></xml>");
}

} // namespace kestrin
