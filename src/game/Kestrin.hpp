#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// The game controller. It has no look; it carries out the commands of the signal "game" on the saved game, the
/// settings and the clock.
class Kestrin : public NUBO {
public:
    Kestrin();

    std::string _activateEvent;
    std::string _deactivateEvent;
    std::string listOfGlobalComponents;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

    /// Whole days between two dates in milliseconds.
    static int timeDifference(double first, double last);

    void appDeactivated();
    void appActivated();

private:
    void openSavedGame();
    void setSound(const DispatchMessage& message);
    void setMusic(const DispatchMessage& message);
    void startLevel(const DispatchMessage&);
    void completeLevel(const DispatchMessage& message);
    void checkIfFirstPlay(const DispatchMessage&);
    void showNextLevel(const DispatchMessage&);
    void noteStatus(const DispatchMessage& message);

    bool isDeactivated_ = false;
};

} // namespace kestrin
