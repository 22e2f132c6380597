/*
 * Ties the shell to a runtime's stage for as long as the application lives. The compiled classes
 * are registered before the shell joins the stage, and the framework is shut down before the shell
 * leaves it.
 */
#include "app/Application.hpp"

#include "app/ProgressClip.hpp"
#include "framework/UiClasses.hpp"
#include "framework/shell.hpp"
#include "game/GameClasses.hpp"
#include "game/SavedGame.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "ui/core/NUBO.hpp"
#include "ui/editor/EditorClasses.hpp"

namespace kestrin {

Application::Application(Runtime& runtime, TextMap launchParams)
    : shell_(std::make_shared<shell>(std::make_shared<ProgressClip>(), std::move(launchParams))) {
    registerClasses();
    runtime.stage().backgroundColor = ProgressClip::backdrop;
    runtime.stage().addChild(shell_);
}

Application::~Application() {
    ostrel::shutDown();
    shell_->removeFromParent();
}

void Application::registerClasses() {
    registerUiClasses();
    registerEditorClasses();
    registerGameClasses();
}

void Application::end() const {
    SavedGame::writeKept();
}

NUBO* Application::rootComponent() const {
    // The root is the loader itself; the layout's outermost component is in its first slot.
    return ostrel::rootNubo ? ostrel::rootNubo->slot(0) : nullptr;
}

} // namespace kestrin
