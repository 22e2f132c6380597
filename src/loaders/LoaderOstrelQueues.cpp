/*
 * Preloads sounds and pictures through two queues and brings start-up to its end. The main queue
 * holds the sounds and the pictures from preloadList, and it moves the preloader; the polite queue
 * begins only when the main one has completed or had nothing to load, and start-up does not wait
 * for it. preloadSounds creates both queues and must run before the picture scan, whose callback
 * preloadImages adds to them. The first failure in the main queue already sets the end of start-up
 * going, and hasQueueFailed_ keeps that from happening twice.
 */
#include "loaders/LoaderOstrel.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "utils/Debugger.hpp"
#include "utils/PreloadStuff.hpp"

namespace kestrin {

namespace {

std::shared_ptr<LoadQueue> makeQueue(std::string name) {
    constexpr int defaultConnections = 2;
    // Zero or a negative number in the configuration falls back to two connections.
    const int connections = toInt(ostrel::configParams.get("maxConnections").toNumber());
    return std::make_shared<LoadQueue>(std::move(name), connections > 0 ? connections : defaultConnections,
                                       ostrel::configParams.get("auditSize").toBool());
}

void logCompletion(std::string_view handler, const std::string& label, const LoadQueue& queue) {
    Debugger::debug("*", "1");
    Debugger::debug("*", handler);
    Debugger::debug("*", "  > " + label + queue.toText() + ": ", "completed");
    Debugger::debug("*", "  > status: " + toText(queue.status()));
}

void logFailure(std::string_view handler, const LoadItem& item) {
    Debugger::debug("*", "1");
    Debugger::debug("*", handler);
    Debugger::debug("*", "  > target: ", item.name);
    Debugger::debug("*", "  > text: ", item.error);
    // The log is there in debug mode only, and a player would otherwise never learn why a picture or a sound is
    // missing.
    report(item.error + (item.kind == LoadItem::Kind::Sound ? "; the sound " + item.name + " stays silent"
                                                            : "; the images that preload it show nothing"));
}

void appendPictures(std::string_view label, const std::vector<std::string>& addresses, LoadQueue& queue) {
    Debugger::debug("*", label, std::to_string(addresses.size()) + " images to preload.");
    for (const std::string& address : addresses)
        queue.appendPicture(address);
}

} // namespace

void LoaderOstrel::preloadSounds() {
    ostrel::queueLoader = makeQueue("mainQueue");
    // Handlers are connected before anything is added or loaded, so no signal of the queue can be
    // missed.
    ostrel::queueLoader->progressed.connect(progressQueueLoader);
    ostrel::queueLoader->completed.connect(completeQueueLoader);
    ostrel::queueLoader->failed.connect(errorQueueLoader);
    ostrel::queueLoaderPolite = makeQueue("politeQueue");
    ostrel::queueLoaderPolite->completed.connect(completePoliteQueueLoader);
    ostrel::queueLoaderPolite->failed.connect(errorPoliteQueueLoader);

    const Value::List& sounds = ostrel::configParams.get("sounds").list();
    Debugger::debug("*", "1");
    Debugger::debug("*", "Preload sounds: ", std::to_string(sounds.size()) + " sounds to preload.");
    for (const Value& sound : sounds) {
        const std::string name = sound.get("name").toText();
        const std::string url = sound.get("url").toText();
        Debugger::debug("*", "> sound: ", name + ": " + url);
        // A negative size in the configuration is raised to 0.
        ostrel::queueLoader->appendSound(name, url, std::max(0, toInt(sound.get("bytes").toNumber())));
    }
}

void LoaderOstrel::findAllImages() {
    ostrel::updatePreloader(0.5, 0, {}, "Images");
    Debugger::debug("*", "1");
    Debugger::debug("*", "Recursively searching images to preload:");
    Debugger::debug("*", "2");
    // preloadImages runs as the scan's callback and reads the two lists that PreloadStuff holds by
    // then. What the scan has read can later reach LoaderXML through takeFile without a second
    // request.
    PreloadStuff::scan(ostrel::relative_path + ostrel::configParams.get("init_filename").toText(), preloadImages);
}

void LoaderOstrel::preloadImages() {
    Debugger::debug("*", "1");
    appendPictures("Preload images: ", PreloadStuff::preloadList, *ostrel::queueLoader);
    appendPictures("Preload images polite: ", PreloadStuff::preloadListPolite, *ostrel::queueLoaderPolite);

    // With neither sounds nor pictures there is no load to wait for, so this branch does what
    // completeQueueLoader would: it starts the polite queue and ends start-up, here by a direct
    // call.
    if (ostrel::queueLoader->items().empty()) {
        ostrel::queueLoaderPolite->load();
        ostrel::updatePreloader(1, 0, {}, "Complete");
        initOtherStuff();
    } else {
        Debugger::debug("*", "2");
        ostrel::queueLoader->load();
    }
}

void LoaderOstrel::progressQueueLoader() {
    // The queue fills the second half of the clip, from the 0.5 that findAllImages sets. A
    // progress of 0.25 gives 25 percent, then 50 + 12.5, rounded up to frame 63.
    const double percent = std::ceil(100 * ostrel::queueLoader->progress());
    ostrel::preloader->gotoAndStop(toInt(std::ceil(50 + percent / 2)));
}

void LoaderOstrel::completeQueueLoader() {
    logCompletion("completeQueueLoader", "", *ostrel::queueLoader);
    // Started here whether or not an item failed, so a broken picture does not hold back the
    // polite ones.
    ostrel::queueLoaderPolite->load();
    // After a failure the clip is already on its way out, and its hold must not be cut short.
    if (!hasQueueFailed_)
        ostrel::updatePreloader(1, 0, initOtherStuff, "Complete");
}

void LoaderOstrel::errorQueueLoader(const LoadItem& item) {
    logFailure("errorQueueLoader: ", item);
    // Further failures must not put the end off again.
    if (!std::exchange(hasQueueFailed_, true))
        ostrel::updatePreloader(1, 0.5, initOtherStuff, "Complete");
}

void LoaderOstrel::completePoliteQueueLoader() {
    logCompletion("completePoliteQueueLoader", "polite: ", *ostrel::queueLoaderPolite);
}

// Only reports. hasQueueFailed_ stays as it is, because the polite queue has no part in ending
// start-up.
void LoaderOstrel::errorPoliteQueueLoader(const LoadItem& item) {
    logFailure("errorPoliteQueueLoader: ", item);
}

} // namespace kestrin
