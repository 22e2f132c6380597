#pragma once

#include "framework/DispatchMessage.hpp"
#include "framework/GlobalData.hpp"
#include "runtime/core/Signal.hpp"

#include <chrono>
#include <cstdint>

namespace kestrin {

class Clip;
class DisplayObject;
class LoadQueue;
class LocalStore;
class SoundManager;
class Stage;
class StageManager;
class StyleSheet;
class XmlElement;
struct MouseEvent;
struct ParameterEntry;

using TextMap = std::map<std::string, std::string, std::less<>>;

/// The hub: the state that outlives every component, and the operations that turn layouts into components.
/// Each group of operations has a source file of its own.
class ostrel {
public:
    using TimeStamp = std::chrono::system_clock::time_point;

    ostrel() = delete;

    // The stage and the services.
    static Stage* stage;
    static std::shared_ptr<StageManager> stageManager;
    static std::shared_ptr<Clip> preloader;
    static std::shared_ptr<StyleSheet> css;
    static std::shared_ptr<LoadQueue> queueLoader;
    static std::shared_ptr<LoadQueue> queueLoaderPolite;
    static std::shared_ptr<NUBO> rootNubo;
    static std::shared_ptr<NUBO> editor;
    static SoundManager& sm;

    // Launch parameters and configuration.
    static TextMap launchParams;
    static TextMap urlParams;
    static std::string configURL;
    static Value configParams;
    static std::string relative_path;
    static std::string server_address;
    static bool isDebugMode;
    static std::string version;
    static std::string project_id;
    static std::string google_analytics_acount;
    static bool google_analytics_debug_mode;
    static TimeStamp timer_start;
    static std::optional<TimeStamp> timer_end;
    /// -1 after a failed speed test.
    static std::optional<double> kbps;

    static std::string lang;
    static std::vector<std::string> langArray;

    // The stage measured against the reference screen of 800 by 480.
    static double mainScale;
    static double dpiScale;
    static double ratioScale;
    static double landscapeScale;
    static bool hasRotated;

    // Registries. They only grow.
    static std::map<std::string, Signal<DispatchMessage&>, std::less<>> signals;
    /// Tween presets by name.
    static TextMap tweens;
    static GlobalData globalData;
    static std::vector<std::string> linkage_ids;
    static int currentTabIndex;
    /// In debug mode, every layout file loaded so far by its address, so that a rebuild keeps unsaved edits.
    static std::map<std::string, std::shared_ptr<XmlElement>> layoutDocuments;

    // Game-wide flags and values.
    static std::shared_ptr<LocalStore> savedGameInfo;
    static double globalVolume;
    static double globalMusic;
    static bool globalPause;
    static bool isFacebookActivated;
    static bool isBurnOut;
    static bool isGenerateMapData;
    static int worldID;
    static int levelID;
    static bool isAutoNextLevel;
    static bool isMapRoomActive;
    static bool isMapScreen;
    static bool isAndroid;

    /// One of the plain values above, by name.
    static std::optional<Value> getField(std::string_view name);

    /// Ends a run: releases the tree and brings the hub, the libraries and the console back to their first state.
    /// It must be called while the runtime's services still exist.
    static void shutDown();

    /// `addSignal("unit", this, &Unit::handlerNubo)`. The subscription is weak, and made once however often it is
    /// asked.
    template <class Receiver, class Handler>
    static void addSignal(const std::string& name, Receiver* receiver, Handler handler) {
        signals[name].connect(receiver, handler);
    }

    template <class Handler>
    static void removeSignal(std::string_view name, const Trackable* receiver, Handler handler) {
        if (const auto found = signals.find(name); found != signals.end())
            found->second.disconnect(receiver, handler);
    }

    // Utilities.
    /// A whole number from `min` to `max`, both included.
    static double randomizeNumber(double min, double max);
    /// Degrees; 0 is along the x axis and 90 down the screen.
    static double point_direction(double x1, double y1, double x2, double y2);
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(std::uint32_t value);
    static std::string quadDigitFormat(std::uint32_t value);
    /// Fills the placeholders [key:field:length], [key:field] and [key].
    static std::string parseVariable(std::string text, const GlobalData& data);
    /// Moves the progress clip. At 1 it then fades out, and `onDone` runs.
    static void updatePreloader(double progress, double seconds, std::function<void()> onDone = {},
                                std::string_view label = {});

    // The layout builder.
    /// Builds and starts the element's component with all its children; null for a debug-only element outside debug
    /// mode. Putting it into the parent's slot is left to the caller.
    static std::shared_ptr<NUBO> buildNubo(std::shared_ptr<XmlElement> element, NUBO* parent, int index = 0,
                                           int displayIndex = -1);

    // The attribute language.
    /// Whose element a pass reads: the component's own or its parent's.
    enum class Pass { Self, Parent };
    /// A filter lets only the attributes of that kind act.
    static void parseXMLAttributes(NUBO& component, const XmlElement& element, std::optional<std::string_view> filter,
                                   Pass pass);
    /// The first step of the path stands for the component itself. Null when the path leads to something not a clip.
    static Clip* getChildByPath(Clip& component, std::string_view path);

    // Reactions to the mouse.
    static void addMouseEventToNubo(NUBO& node, std::string_view type);
    static void removeMouseEventFromNubo(NUBO& node, std::string_view type);
    static void addDispatchEvent(NUBO& node, std::string_view kind, std::string eventString);
    static void clickCallJavascript(MouseEvent& event);
    static void clickLink(MouseEvent& event);
    static void clickCopyToClipboard(MouseEvent& event);

    // Support for the layout editor.
    static std::string getAttributeType(std::string_view name);
    static void addDefaultAttributes(NUBO& node);
    static void sortAttributes(NUBO& node, bool refresh = true);
    static void addNewNode(NUBO& node);
    static void addNewAttribute(NUBO& node);
    /// Whether the default of `entry`, written on the node's element, would override what is set some other way:
    /// above all by the parent's element.
    static bool wouldDefaultOverride(const NUBO& node, const ParameterEntry& entry);
};

} // namespace kestrin
