/*
 * Works through a list of items over a bounded number of connections. `load` starts `advance`,
 * which fills the free connections with size questions first, if those are wanted, and then with
 * loads. Each answer gives its connection back and leads to `advance` again, until the list is
 * used up and no connection is busy. The callbacks keep references into `items_`, which hold
 * because a deque's elements stay put when others are appended at its end; removing or reordering
 * items would break them.
 */
#include "runtime/io/LoadQueue.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/io/LoadImage.hpp"
#include "runtime/media/Sound.hpp"

#include <algorithm>
#include <cerrno>

namespace kestrin {

std::string toText(LoadStatus status) {
    constexpr std::array names{"ready", "loading", "completed", "failed"};
    return names[static_cast<std::size_t>(status)];
}

// At least one connection, since with none `advance` would complete without loading anything.
LoadQueue::LoadQueue(std::string name, int maxConnections, bool auditSize)
    : name_(std::move(name)), maxConnections_(std::max(maxConnections, 1)), auditSize_(auditSize) {}

void LoadQueue::appendPicture(const std::string& address) {
    items_.push_back({LoadItem::Kind::Picture, address, address});
}

void LoadQueue::appendText(const std::string& address) {
    items_.push_back({LoadItem::Kind::Text, address, address});
}

void LoadQueue::appendSound(std::string name, std::string address, std::size_t estimatedBytes) {
    items_.push_back({LoadItem::Kind::Sound, std::move(name), std::move(address),
                      estimatedBytes > 0 ? estimatedBytes : LoadItem::defaultEstimate});
}

void LoadQueue::load() {
    if (status_ == LoadStatus::Loading)
        return;
    status_ = LoadStatus::Loading;
    progress_ = 0;
    // With nothing to load, completion is posted, so that `completed` is not emitted inside the
    // caller's own call. Items appended before it runs are still loaded.
    if (nextToLoad_ < items_.size())
        advance();
    else
        EventLoop::current().post(whileAlive([this] { advance(); }));
}

std::string LoadQueue::toText() const {
    return "LoadQueue '" + name_ + "'";
}

const LoadItem* LoadQueue::find(std::string_view nameOrAddress) const {
    auto found = std::ranges::find(items_, nameOrAddress, &LoadItem::name);
    if (found == items_.end())
        found = std::ranges::find(items_, nameOrAddress, &LoadItem::address);
    return found == items_.end() ? nullptr : &*found;
}

std::shared_ptr<Bitmap> LoadQueue::picture(std::string_view nameOrAddress) const {
    const auto* item = find(nameOrAddress);
    return item ? item->picture : nullptr;
}

std::shared_ptr<Sound> LoadQueue::sound(std::string_view nameOrAddress) const {
    const auto* item = find(nameOrAddress);
    return item ? item->sound : nullptr;
}

// The loop leaves no connection busy only when the list is used up, so a count of zero after it
// means done. With two connections and a single item to audit, the audit and the load of that item
// run side by side.
void LoadQueue::advance() {
    while (connections_ < maxConnections_ && nextToLoad_ < items_.size()) {
        if (auditSize_ && nextToAudit_ < items_.size()) {
            ++connections_;
            auditNext();
        } else if (LoadItem& item = items_[nextToLoad_++]; item.status == LoadStatus::Ready) {
            // An item that failed in its audit is no longer Ready, and is passed over without
            // taking a connection.
            ++connections_;
            start(item);
        }
    }
    if (connections_ == 0) {
        status_ = LoadStatus::Completed;
        progress_ = 1;
        // Comes last, since a handler may destroy the queue or call `load` again.
        completed.emit();
    }
}

void LoadQueue::auditNext() {
    auto& item = items_[nextToAudit_++];
    Fetcher::current().fetchSize(item.address, whileAlive([this, &item](const Result<std::size_t>& size) {
                                     // The item's load may have overtaken this question, and its
                                     // own figures then stand.
                                     const bool isWaiting = item.status == LoadStatus::Ready;
                                     // A server that does not answer would keep the player waiting as long again
                                     // for the load. Any other failure is left for the load to find and report.
                                     if (isWaiting && !size && size.failure().error == ETIMEDOUT) {
                                         item.status = LoadStatus::Failed;
                                         item.error = size.reason();
                                         // `finish` gives the connection back itself.
                                         return finish(item);
                                     }
                                     if (isWaiting && size)
                                         item.totalBytes = *size;
                                     --connections_;
                                     advance();
                                 }));
}

template <class T>
auto LoadQueue::storeInto(LoadItem& item, T LoadItem::*content) {
    return whileAlive([this, &item, content](Result<T> result) {
        if (result)
            item.*content = std::move(*result);
        else
            item.error = result.reason();
        item.status = result ? LoadStatus::Completed : LoadStatus::Failed;
        finish(item);
    });
}

void LoadQueue::start(LoadItem& item) {
    item.status = LoadStatus::Loading;
    const auto onProgress = whileAlive([this, &item](std::size_t loaded, std::size_t total) {
        item.loadedBytes = loaded;
        // A total of 0 keeps the estimate. With 25,000 bytes loaded against 20,000 estimated, the
        // total rises to 25,000.
        item.totalBytes = std::max(loaded, total > 0 ? total : item.totalBytes);
        updateProgress();
    });
    auto& fetcher = Fetcher::current();
    switch (item.kind) {
    case LoadItem::Kind::Picture:
        return loadImage(item.address, storeInto(item, &LoadItem::picture), onProgress);
    case LoadItem::Kind::Sound:
        return fetcher.fetchDecoded<std::shared_ptr<Sound>>(
            item.address, [](std::string bytes) { return Sound::decode(std::move(bytes)); },
            storeInto(item, &LoadItem::sound), onProgress);
    case LoadItem::Kind::Text:
        return fetcher.fetch(item.address, storeInto(item, &LoadItem::text), onProgress);
    }
}

void LoadQueue::finish(LoadItem& item) {
    const auto self = tracker();
    // A failed item counts as fully loaded too, so that progress can still reach 1.
    item.loadedBytes = item.totalBytes;
    --connections_;
    // This emits `progressed`, whose handler may destroy the queue, and the item with it.
    updateProgress();
    // A copy, since a handler that destroys the queue would take the item from under the next one.
    if (!self.expired())
        (item.status == LoadStatus::Failed ? failed : loaded).emit(LoadItem(item));
    if (!self.expired())
        advance();
}

void LoadQueue::updateProgress() {
    double loaded = 0;
    double total = 0;
    for (const auto& item : items_) {
        loaded += static_cast<double>(item.loadedBytes);
        total += static_cast<double>(item.totalBytes);
    }
    // With 10,000 of 40,000 bytes loaded this is 0.25; if a real size then raises the total to
    // 100,000, it stays there instead of falling to 0.1.
    progress_ = std::max(progress_, total > 0 ? loaded / total : 1);
    progressed.emit();
}

} // namespace kestrin
