#pragma once

#include "framework/DispatchMessage.hpp"
#include "framework/ParameterEntry.hpp"
#include "runtime/display/Clip.hpp"
#include "utils/TweenEntry.hpp"

#include <initializer_list>
#include <map>

namespace kestrin {

class LoaderXML;
class Timeline;
class XmlElement;

/// Climbs the display tree when a component's size or content has changed.
struct ChangeNotice {
    NUBO* origin = nullptr;
    bool bubbles = true;
};

/// The base of every component: a clip built from one layout element.
///
/// A handler may rebuild the whole tree. Whoever sends a command and then goes on using a component that it does not
/// own takes a share in it first: `const auto self = share(this);`.
class NUBO : public Clip {
public:
    NUBO();
    ~NUBO() override;

    // Where the component comes from; set by the layout builder.
    std::shared_ptr<XmlElement> xml;
    std::shared_ptr<XmlElement> xml_root;
    std::string xml_filename;
    /// The tag is libraryID-name[-suffix]; `nameID` is all of it but the library id.
    std::string fullname;
    std::string libraryID;
    std::string nameID;
    /// The index among the parent's child elements, and so the slot number.
    int id = 0;
    /// The number of slots; -1 for a component that was not built from an element.
    int numNodes = -1;
    std::vector<int> pathID;
    int tab_count = 0;

    NUBO* parentNubo() const { return parentNubo_.lock().get(); }
    void setParentNubo(NUBO* parent) { parentNubo_ = share(parent); }

    /// The component in a numbered slot; null when the slot is empty or there is no such slot.
    NUBO* slot(int index) const;
    /// Goes down through slots: `slot({4, 1})` is child 1 of child 4.
    NUBO* slot(std::initializer_list<int> path) const;
    /// The parent's slot that holds this component. It equals `id`, unless a menu has raised that.
    int slotIndex() const;
    /// Fills or empties a slot. It changes neither `numNodes` nor the display tree.
    void setSlot(int index, std::shared_ptr<NUBO> child);

    /// The component that a word such as "$$$" names: this one for one character, a display parent higher for each
    /// further one. Null when that is no component.
    NUBO* ancestorNamedBy(std::string_view hopWord);

    // What layouts set.
    std::string templateURL;
    std::string _alignment;
    std::string _completeEvent;
    std::string _resizeEvent;
    std::string _addToStageEvent;
    std::string _removedFromStageEvent;
    std::string _signalList;
    bool _useMainScale = false;
    bool _debugOnly = false;

    bool isReady = false;
    bool isDisposed() const { return isDisposed_; }

    ParameterList parameterArray;
    ParameterList childParameterArray;
    /// Filled in debug mode only.
    std::vector<AttributeEntry> attribute_list;
    /// The editor's text field for each "PARAM" attribute.
    std::map<std::string, std::weak_ptr<NUBO>> parameterObjects;

    /// Newest first.
    std::vector<TweenEntry> tweenArray;
    /// The timelines kept for replay, by tween type.
    std::map<std::string, std::vector<std::shared_ptr<Timeline>>, std::less<>> tweens;
    /// The signals to which `handlerNubo` is subscribed until `dispose`.
    std::vector<std::string> signalArray;
    std::map<Mouse, std::string> eventValues;

    Signal<const ChangeNotice&> bubblingSignal;
    /// For whatever was set up on the component's behalf and must go with it.
    Signal<> disposed;

    // Lifecycle.
    virtual void initNubo();
    virtual void reinitNubo();
    virtual void resizeNubo();
    virtual void addToStageNubo();
    virtual void removedFromStageNubo();
    /// Rebuilds this component from its element or, with `self` false, the child in slot `index`.
    /// What was rebuilt is disposed, and freed unless the caller holds a share.
    virtual void refreshNubo(bool self = true, int index = 0);
    /// Like any removal from the tree this may free the component, so an override calls the base last or holds a share.
    virtual void dispose();

    // Commands and tweens.
    /// Subscribes `handlerNubo` to a signal until `dispose`.
    void listenTo(const std::string& signal);
    virtual void dispatchNuboEvent(const std::string& eventString);
    virtual void handlerNubo(DispatchMessage& message);
    /// Calls `handlerNubo` directly, with a record that holds just these.
    void receive(std::string action, NUBO* sender = nullptr);
    virtual void tweenNubo(std::string_view type, bool reversed = false, bool keep = false);
    virtual void mouseNubo(MouseEvent& event);
    virtual void dispatchMouseEvent(MouseEvent& event);
    virtual void setTopMost();
    virtual void setBottomMost();

    // Alignment and re-flow.
    /// Containers lay out their children here.
    virtual void updateNubo() {}
    virtual void onTweenUpdate();
    /// Returns whether the notice goes on upwards.
    virtual bool onEventBubbled(const ChangeNotice& notice);

    /// Writes to the log console.
    static void debug(std::string_view channel, std::string_view text, const Value& value = "");

protected:
    virtual void alignNubo();
    virtual void bubbleNubo();

    /// Marks a parameter that the editor shows apart.
    static constexpr bool extra = true;

    // One declaration makes a member settable by name, tweenable, and known to the editor with its default.
    template <class T>
    ParameterEntry& declareParam(const std::string& field, T& member, bool isExtra = false) {
        declareField(field, member);
        return listParameter("PARAM-" + field, member, paramIndex++, isExtra);
    }

    ParameterEntry& declareEvent(const std::string& field, std::string& member, bool isExtra = false);
    /// A property that every child built under this component understands; read it with the child's `getField`.
    ParameterEntry& declareChildProperty(const std::string& field, Value defaultValue);
    ParameterEntry& listParameter(std::string attribute, Value defaultValue, std::optional<int> priority,
                                  bool isExtra = false);

    /// Disposes what a slot holds and builds `element` in its place, at the same depth.
    void rebuildSlot(int index, std::shared_ptr<XmlElement> element);

    int propertiesIndex = 100;
    int paramIndex = 200;

private:
    void loadTemplate();
    void templateLoaded(bool success, const std::string& text);
    void playAction(const DispatchMessage& message);
    void clearAfterDisposal();

    std::weak_ptr<NUBO> parentNubo_;
    std::vector<std::shared_ptr<NUBO>> slots_;
    std::unique_ptr<LoaderXML> templateLoader;
    bool isDisposed_ = false;
};

/// Input with shift or ctrl held belongs to the layout editor, and layouts ignore it.
inline bool isEditorInput(const RoutedEvent& event) {
    return event.modifiers.shift || event.modifiers.ctrl;
}

} // namespace kestrin
