#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

class Bitmap;
class LoadQueue;
struct LoadItem;

/// Shows one picture, preloaded or loaded on the spot, fitted into a box and anchored at its origin.
class IMAGE : public NUBO {
public:
    IMAGE();
    ~IMAGE() override;

    std::string _updateEvent;
    /// An address, or "?" and the key of the global data whose text is the address.
    std::string _urlPath;
    /// 1 for the main preload queue, 2 for the polite one.
    double _preloadType = 0;
    std::string _align = "TL";
    double _width = 0;
    double _height = 0;
    std::string _scaleType = "PROPORTIONAL_OUTSIDE";

    /// Holds the picture.
    const std::shared_ptr<Clip> img = std::make_shared<Clip>();

    void updateImage(std::string address);

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

private:
    void reload();
    /// The preload queue of our type, if it has the address.
    LoadQueue* preloadQueue() const;
    void takeFrom(LoadQueue& queue);
    /// An item of the main queue that was still loading when we looked.
    void takeArrived(const LoadItem& item);
    void startLoading();
    void reportFailure(const LoadItem& item);
    void show(std::shared_ptr<Bitmap> picture);
    void place(Point naturalSize);

    std::string declaredAddress_;
    std::unique_ptr<LoadQueue> ownQueue_;
};

} // namespace kestrin
