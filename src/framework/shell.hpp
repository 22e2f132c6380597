#pragma once

#include "framework/ostrel.hpp"
#include "runtime/display/Container.hpp"

namespace kestrin {

/// The top display object of an application. Once on the stage it runs the start-up chain behind the progress clip,
/// then starts the root layout. It keeps the hub's scale factors up to date for the whole run.
class shell : public Container {
public:
    /// `progressClip` has 100 frames, one for each percent, and is drawn around its origin.
    shell(std::shared_ptr<Clip> progressClip, TextMap launchParams);

private:
    void onAddedToStage();
    void init();
    void startEditor();
    void updateScale();
    void computeScaleFactors();
    void ENTER_FRAME_stage();

    std::shared_ptr<Clip> preloader;
    TextMap launchParams_;
};

} // namespace kestrin
