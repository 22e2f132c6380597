/*
 * Declares a video player whose public fields are its events and settings; the settings are handed
 * over when the video is made.
 */
#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

class VideoLoader;

/// Shows one video, controlled by commands to its `nameID`.
class FLV_PLAYER : public NUBO {
public:
    FLV_PLAYER();

    std::string _playEvent;
    std::string _pauseEvent;
    std::string _stopEvent;
    std::string _volumeEvent;
    std::string _seekEvent;
    std::string _rewindEvent;
    std::string _readyEvent;
    std::string _videoCompleteEvent;
    std::string _urlPath;
    bool _autoPlay = false;
    // One of these three is chosen by the configured resolution, "low", "med" or "high", when
    // `_urlPath` is empty.
    std::string _urlPathLow;
    std::string _urlPathMedium;
    std::string _urlPathHigh;
    double _volume = 1;
    double _estimatedBytes = 0;
    double _width = 0;
    double _height = 0;
    std::string _scaleMode = "proportionalInside";
    // Whether the video gets a background at all, not which colour it has.
    bool _bgColor = false;

    /// Null before `initNubo` and after `dispose`.
    std::shared_ptr<VideoLoader> video;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void dispose() override;

private:
    void loadVideo();
    std::string chooseAddress() const;
    void onLoaded();
    void onRemovedFromStage();
};

} // namespace kestrin
