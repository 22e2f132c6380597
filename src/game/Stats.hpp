#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

class Bitmap;
class TextField;

/// Shows the frame rate, the frame time and the memory in use above a graph of them. A click on its upper half raises
/// the stage's frame rate, one on its lower half lowers it.
class Stats : public NUBO {
public:
    void initNubo() override;

private:
    void setUp();
    void tearDown();
    void onFrame();
    void onClick(MouseEvent& event);

    void sampleSecond(double frameTime);
    void plot(double height, Color color);
    void describeFrameRate();
    void showTexts();

    std::shared_ptr<TextField> text_;
    std::shared_ptr<Bitmap> graph_;
    std::string fpsText_ = "FPS:";
    std::string msText_ = "MS:";
    std::string memText_ = "MEM:";
    std::string memMaxText_ = "MAX:";

    int frames_ = 0;
    /// Milliseconds since the application started.
    double lastFrame_ = 0;
    double lastSample_ = 0;
    /// Megabytes.
    double maxMemory_ = 0;
};

} // namespace kestrin
