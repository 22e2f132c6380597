/*
 * Shows one picture inside img, taken from a start-up queue that lists its address or else from a
 * queue of its own. updateImage resolves the address and chooses the source. A picture that is not
 * there yet is waited for, and its arrival leads through reload back to updateImage, which then
 * finds it in the queue and hands it to show. show swaps the content, and place scales and aligns
 * it.
 */
#include "ui/core/IMAGE.hpp"

#include "framework/Anchor.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/BoxFit.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/io/LoadQueue.hpp"

namespace kestrin {

namespace {

constexpr double mainPreload = 1;
constexpr double politePreload = 2;

// An address with a question mark is a key into globalData once its first character is dropped:
// "?hero" looks up "hero". One without an entry is used as it stands.
std::string resolveAddress(std::string address) {
    const auto& data = ostrel::globalData;
    const auto entry = contains(address, "?") ? data.find(address.substr(1)) : data.end();
    return entry == data.end() ? address : entry->second.data_text.toText();
}

} // namespace

IMAGE::IMAGE() : _urlPath(ostrel::configParams.get("content_folder").toText() + "/shared/images/") {
    declareEvent("_updateEvent", _updateEvent);
    declareParam("_urlPath", _urlPath);
    declareParam("_preloadType", _preloadType);
    declareParam("_align", _align, extra);
    declareParam("_width", _width, extra);
    declareParam("_height", _height, extra);
    declareParam("_scaleType", _scaleType, extra);
}

IMAGE::~IMAGE() = default;

void IMAGE::initNubo() {
    // Held because showing a picture runs event handlers, which may let go of this object. The
    // isDisposed test below covers a handler that disposed of it.
    const auto self = share(this);
    img->name = "img";
    img->setCacheAsBitmap(true);
    addChildAt(img, 0);
    // Kept apart because updateImage overwrites _urlPath with the resolved address, while reload
    // has to resolve the declared one anew.
    declaredAddress_ = _urlPath;
    updateImage(declaredAddress_);
    if (!isDisposed())
        NUBO::initNubo();
}

void IMAGE::handlerNubo(DispatchMessage& message) {
    if (message.action == "UPDATE")
        reload();
    else
        NUBO::handlerNubo(message);
}

void IMAGE::updateImage(std::string address) {
    const auto self = share(this);
    _urlPath = resolveAddress(std::move(address));
    if (LoadQueue* queue = preloadQueue())
        takeFrom(*queue);
    else if (ownQueue_ && ownQueue_->find(_urlPath))
        show(ownQueue_->picture(_urlPath));
    else
        startLoading();
    bubbleNubo();
}

void IMAGE::reload() {
    if (!isDisposed())
        updateImage(declaredAddress_);
}

// Null also when the chosen queue does not list the address, in which case updateImage turns to
// the image's own queue.
LoadQueue* IMAGE::preloadQueue() const {
    LoadQueue* queue = _preloadType == mainPreload     ? ostrel::queueLoader.get()
                       : _preloadType == politePreload ? ostrel::queueLoaderPolite.get()
                                                       : nullptr;
    return queue && queue->find(_urlPath) ? queue : nullptr;
}

// Expects a queue that lists _urlPath, as preloadQueue ensures. For the main queue it waits for
// this one item unless that failed, and for the polite one until the whole queue has completed. A
// failed item gives show a null picture, which it ignores.
void IMAGE::takeFrom(LoadQueue& queue) {
    auto picture = queue.picture(_urlPath);
    // After a failed item the tree is built while the main queue, too, may still be loading, and its pictures are
    // shown as they come.
    if (_preloadType == mainPreload && !picture && queue.find(_urlPath)->status != LoadStatus::Failed)
        queue.loaded.connect(this, &IMAGE::takeArrived);
    else if (queue.status() == LoadStatus::Completed || _preloadType == mainPreload)
        show(std::move(picture));
    else
        queue.completed.connect(this, &IMAGE::reload);
}

void IMAGE::takeArrived(const LoadItem& item) {
    if (item.name != _urlPath)
        return;
    // Disconnected before reload, so that the items still to come no longer call here.
    ostrel::queueLoader->loaded.disconnect(this, &IMAGE::takeArrived);
    reload();
}

void IMAGE::startLoading() {
    // The resolved address is also the item's key, by which updateImage finds the picture once the
    // queue completes.
    ownQueue_ = std::make_unique<LoadQueue>(_urlPath);
    ownQueue_->appendPicture(_urlPath);
    ownQueue_->completed.connect(this, &IMAGE::reload);
    ownQueue_->failed.connect(this, &IMAGE::reportFailure);
    ownQueue_->load();
}

void IMAGE::reportFailure(const LoadItem& item) {
    report(item.error + "; the image" + (nameID.empty() ? "" : " " + nameID) + " shows nothing");
}

// Without a usable picture the earlier one stays and no update event is sent. Turning away empty
// pictures also keeps place from dividing by a size of zero.
void IMAGE::show(std::shared_ptr<Bitmap> picture) {
    if (!picture || picture->rect().isEmpty())
        return;
    // Nobody changes a loaded picture, so any number of images can share its pixels.
    img->removeAllChildren();
    img->addNew<Image>(picture);
    img->mouseEnabled = mouseEnabled;
    place({double(picture->width()), double(picture->height())});
    dispatchNuboEvent(_updateEvent);
}

void IMAGE::place(Point naturalSize) {
    if (_width != 0 || _height != 0) {
        const FitMode mode = parseFitMode(_scaleType).value_or(FitMode::ProportionalOutside);
        const Point size = fitIntoBox(naturalSize, {_width, _height}, mode);
        // A picture 200 wide that is to be 300 wide gets a scale of 1.5. With neither _width nor
        // _height set, the scale is left alone.
        img->setScaleX(size.x / naturalSize.x);
        img->setScaleY(size.y / naturalSize.y);
    }
    // Comes after the scaling, because the alignment uses the size img has by then.
    if (const auto position = anchoredPosition(_align, {}, {img->width(), img->height()}))
        img->setPosition(*position);
}

} // namespace kestrin
