#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace kestrin {

/// Runs jobs in the background, starting them in order, on threads that are made only when needed.
/// When it goes, waiting jobs are dropped, and running ones are asked to stop and waited for.
class WorkerPool {
public:
    using Job = std::function<void(std::stop_token)>;

    explicit WorkerPool(std::size_t maxThreads) : maxThreads_(maxThreads) {}
    ~WorkerPool();

    void submit(Job job);
    std::size_t waitingCount() const;

private:
    void work(const std::stop_token& stop);

    std::size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job> waiting_;
    std::size_t idleThreads_ = 0;
    std::stop_source stop_;
    std::vector<std::jthread> threads_;
};

} // namespace kestrin
