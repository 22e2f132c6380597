#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Signal.hpp"

#include <deque>
#include <string>
#include <string_view>

namespace kestrin {

class Bitmap;
class Sound;

/// Only an item ever fails; its queue completes all the same.
enum class LoadStatus { Ready, Loading, Completed, Failed };

/// "ready", "loading", "completed" or "failed".
std::string toText(LoadStatus status);

struct LoadItem {
    enum class Kind { Picture, Sound, Text };

    static constexpr std::size_t defaultEstimate = 20'000;

    Kind kind;
    std::string name;
    std::string address;
    /// The item's weight in the queue's progress: an estimate until the real size is known.
    std::size_t totalBytes = defaultEstimate;
    std::size_t loadedBytes = 0;
    LoadStatus status = LoadStatus::Ready;

    /// The one that belongs to the item's kind is set once it has completed.
    std::shared_ptr<Bitmap> picture;
    std::shared_ptr<Sound> sound;
    std::string text;
    /// The address and the reason, once it has failed.
    std::string error;
};

/// Loads a list of pictures, sounds and texts, a few at a time, and keeps them by name.
/// Its signals come from the event loop only, and a handler may destroy the queue.
class LoadQueue : public Trackable {
public:
    /// With `auditSize` the real sizes are asked for before anything is loaded, for a truthful progress. An item whose
    /// server does not answer the question fails then, without a load.
    explicit LoadQueue(std::string name, int maxConnections = 2, bool auditSize = false);

    /// The item is named by its address.
    void appendPicture(const std::string& address);
    void appendText(const std::string& address);
    /// An estimate of 0 stands for none.
    void appendSound(std::string name, std::string address, std::size_t estimatedBytes = 0);

    /// Loads every item that has not been tried yet, and those appended meanwhile. An empty queue completes too.
    void load();

    LoadStatus status() const { return status_; }
    /// From 0 to 1, by bytes; it never falls back during a load.
    double progress() const { return progress_; }
    /// "LoadQueue 'name'".
    std::string toText() const;

    const std::deque<LoadItem>& items() const { return items_; }
    /// The first item of that name, or else of that address; null when there is none. Failed items stay listed.
    const LoadItem* find(std::string_view nameOrAddress) const;
    /// Null unless there is such an item and it has loaded.
    std::shared_ptr<Bitmap> picture(std::string_view nameOrAddress) const;
    std::shared_ptr<Sound> sound(std::string_view nameOrAddress) const;

    Signal<> progressed;
    /// An item has loaded; its content is set. Those who came for it before it had loaded wait for this.
    Signal<const LoadItem&> loaded;
    Signal<const LoadItem&> failed;
    Signal<> completed;

private:
    void auditNext();
    void advance();
    void start(LoadItem& item);
    template <class T>
    auto storeInto(LoadItem& item, T LoadItem::*content);
    void finish(LoadItem& item);
    void updateProgress();

    std::string name_;
    int maxConnections_;
    bool auditSize_;
    std::deque<LoadItem> items_;
    std::size_t nextToAudit_ = 0;
    std::size_t nextToLoad_ = 0;
    int connections_ = 0;
    LoadStatus status_ = LoadStatus::Ready;
    double progress_ = 0;
};

} // namespace kestrin
