/*
 * Moves a row of cards so that the current one stands in the middle of the stage, and tells other
 * components which one it is. Commands and swipes take the same path: select picks a valid index,
 * slide moves the whole row, and announce stores the index in the hub and sends the events.
 * measure has to run before slide, which uses its scale and start position.
 */
#include "game/LevelSlider.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <algorithm>

namespace kestrin {

LevelSlider::LevelSlider() {
    declareEvent("_updateEvent", _updateEvent);
    declareParam("_mainWidth", _mainWidth);
    declareParam("_mainHeight", _mainHeight);
    declareParam("_scaleType", _scaleType);
    declareEvent("_firstCardEvent", _firstCardEvent);
    declareEvent("_lastCardEvent", _lastCardEvent);
    declareField("levelID", levelID);
    declareField("previousLevelID", previousLevelID);
    declareField("isEnabled", isEnabled);
    declareField("sliderScale", sliderScale);
    declareField("startX", startX);
}

void LevelSlider::initNubo() {
    NUBO::initNubo();
    // Makes the slider hear events sent to its own name, such as the one that ends this method.
    listenTo(nameID);
    Value& remembered = ostrel::globalData[nameID].id;
    // An index remembered from earlier wins over levelID, so a rebuilt row comes back to the same
    // card.
    if (remembered.isNull())
        remembered = levelID;
    levelID = toInt(remembered.toNumber());

    ostrel::stage->swiped().connect(this, &LevelSlider::onSwipe);
    // Cards stand at 0, 800, 1600 and so on for the default width, in the row's own unscaled
    // units.
    for (int i = 0; i < numNodes; ++i) {
        if (auto* card = slot(i))
            card->setX(_mainWidth * i);
    }
    measure();
    slide(0);
    dispatchNuboEvent(nameID + ":" + std::to_string(levelID) + ":INSTANT");
}

void LevelSlider::handlerNubo(DispatchMessage& message) {
    NUBO::handlerNubo(message);
    const auto& action = message.action;
    if (action == "ENABLE" || action == "DISABLE")
        isEnabled = action == "ENABLE";
    if (!isEnabled)
        return;
    for (int i = 0; i < numNodes; ++i) {
        if (auto* card = slot(i))
            card->enabled = false;
    }

    // Taken before select changes levelID, since the length of the slide depends on both.
    previousLevelID = levelID;
    if (action == "id")
        select(message.focus ? message.focus->id : levelID);
    else if (action == "++" || action == "--")
        select(levelID + (action == "++" ? 1.0 : -1.0));
    else
        select(action ? parseNumber(*action) : notANumber);

    const bool isInstant = message.info == "INSTANT" || ostrel::isAutoNextLevel;
    // From card 1 to card 4 the slide takes 0.4 + 0.1 * 3 = 0.7 seconds.
    slide(isInstant ? 0 : 0.4 + 0.1 * std::abs(double(previousLevelID) - levelID));
    announce();
}

void LevelSlider::onSwipe(const SwipeEvent& event) {
    // A page switcher keeps the pages that it has left, off the stage; their carousels must not move unseen.
    if (!isEnabled || !stage())
        return;
    // An offset of -1 goes on to the next card, and 1 goes back.
    select(double(levelID) - event.offsetX);
    slide(0.5);
    announce();
}

void LevelSlider::resizeNubo() {
    NUBO::resizeNubo();
    measure();
    slide(0);
}

void LevelSlider::dispose() {
    Stage::current().swiped().disconnect(this);
    NUBO::dispose();
}

Point LevelSlider::firstCardSize() const {
    const NUBO* card = slot(0);
    return card ? Point{card->width(), card->height()} : Point{};
}

// With a stage 1600 wide, cards 600 wide and a scale of 1.5, startX is 800 - 450 = 350. For card
// 2, slide then puts the row at 350 - 800 * 2 * 1.5 = -2050, which brings that card's left edge to
// 350.
void LevelSlider::measure() {
    sliderScale = _scaleType == "ratioScale" ? ostrel::ratioScale : _scaleType == "dpiScale" ? ostrel::dpiScale : 1;
    startX = ostrel::stage->stageWidth() / 2 - firstCardSize().x / 2 * sliderScale;
}

/// What is not a number keeps the card.
void LevelSlider::select(double index) {
    // With five cards, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from
    // falling below the lower one in an empty row, which std::clamp does not allow.
    levelID = std::clamp(std::isnan(index) ? levelID : toInt(index), 0, std::max(0, numNodes - 1));
}

void LevelSlider::slide(double seconds) {
    const double x = startX - _mainWidth * levelID * sliderScale;
    const double y = ostrel::stage->stageHeight() / 2 - (firstCardSize().y / 2 + _mainHeight) * sliderScale;
    mouseChildren = false;
    // The slide that this one replaces must not give the cards back to the pointer when its time is up.
    if (const auto running = slide_.lock())
        running->kill();
    slide_ = TweenEngine::current().to(*this, seconds, {{"x", x}, {"y", y}, {"scale", sliderScale}},
                                       {.ease = ease::quadInOut, .onComplete = [this] { mouseChildren = true; }});
}

void LevelSlider::announce() {
    // A handler may rebuild the tree and dispose us, taking the cards; the ends are still told as they were.
    const auto self = share(this);
    // Both are worked out before the first event, as a handler may change the row. A single card
    // is first and last at once, so both end events follow.
    const bool isFirst = levelID == 0;
    const bool isLast = levelID == std::max(0, numNodes - 1);
    ostrel::globalData[nameID].id = levelID;
    dispatchNuboEvent(replaceAll(_updateEvent, ":id", ":" + std::to_string(levelID)));
    if (isFirst)
        dispatchNuboEvent(_firstCardEvent);
    if (isLast)
        dispatchNuboEvent(_lastCardEvent);
}

} // namespace kestrin
