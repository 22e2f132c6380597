/*
 * Runs submitted jobs in order of arrival on threads that are started as needed, up to a limit.
 * `mutex_` guards the queue and the idle count.
 */
#include "runtime/io/WorkerPool.hpp"

#include "runtime/core/Report.hpp"

namespace kestrin {

WorkerPool::~WorkerPool() {
    stop_.request_stop();
}

void WorkerPool::submit(Job job) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    // With two jobs waiting and one thread idle, another thread is started.
    if (waiting_.size() > idleThreads_ && threads_.size() < maxThreads_)
        threads_.emplace_back([this] { work(stop_.get_token()); });
    jobAdded_.notify_one();
}

std::size_t WorkerPool::waitingCount() const {
    const std::lock_guard lock(mutex_);
    return waiting_.size();
}

void WorkerPool::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        ++idleThreads_;
        jobAdded_.wait(lock, stop, [this] { return !waiting_.empty(); });
        --idleThreads_;
        // Checked before the queue, so jobs still waiting at a stop are not started.
        if (stop.stop_requested())
            return;
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        runEvent([&] { job(stop); });
    }
}

} // namespace kestrin
