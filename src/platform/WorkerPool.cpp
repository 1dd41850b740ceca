/*
 * Runs jobs on a few threads that share one queue under one mutex: `Add` appends and wakes a
 * thread, and `Work` takes from the front.
 */
#include "platform/WorkerPool.h"

#include <algorithm>

namespace brindlemar {
namespace {

constexpr int kMostThreads = 4;

}  // namespace

WorkerPool::WorkerPool() {
    // The core count may be 0 when unknown, which still gives one thread; 8 cores give 4.
    const int spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    for (int i = 0; i < std::clamp(spareCores, 1, kMostThreads); ++i) {
        m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void WorkerPool::Add(std::function<void()> job) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_HasJobs.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_Mutex);
        m_HasJobs.wait(lock, stop, [this] { return !m_Jobs.empty(); });
        // The threads are the pool's last member, so they are stopped and joined while the mutex
        // and the queue still exist.
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Jobs run unlocked, so they do not hold each other up and may themselves call `Add`.
        lock.unlock();
        job();
    }
}

}  // namespace brindlemar
