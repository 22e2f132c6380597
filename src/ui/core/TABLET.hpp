#pragma once

#include "runtime/display/Graphics.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

class Bitmap;

/// A rounded panel behind its children, sized by them, by its parameters or by the stage.
class TABLET : public NUBO {
public:
    TABLET();

    std::string _updateEvent;
    std::string _color = "0xCCCCCC";
    double _width = 0;
    double _height = 0;
    /// The diameter of the corners.
    double _corner = 0;
    std::string _borderColor = "0x000000";
    double _borderAlpha = 1;
    /// Not-a-number for no border.
    double _borderThickness = notANumber;
    std::string _urlPath;
    std::string _gradientColors;
    std::string _gradientAlphas;
    double _gradientRotation = 0;
    std::string _gradientRatios;
    bool _useStageWidth = false;
    bool _useStageHeight = false;

    /// The size at the last drawing, before rounding.
    double _autoWidth = 0;
    double _autoHeight = 0;

    const std::shared_ptr<Clip> bg = addNew<Clip>();
    const std::shared_ptr<Clip> border = addNew<Clip>();

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void updateNubo() override;
    void resizeNubo() override;

private:
    void readGradient();
    void loadPicture();
    void measure();
    void beginFill(const Rect& box);

    std::vector<GradientStop> gradient_;
    std::shared_ptr<const Bitmap> picture_;
};

} // namespace kestrin
