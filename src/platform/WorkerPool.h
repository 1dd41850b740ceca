#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brindlemar {

/// A few threads that take jobs in the order they were added. Jobs not yet begun when the pool ends are dropped.
class WorkerPool {
public:
    WorkerPool();

    void Add(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_HasJobs;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::jthread> m_Threads;
};

}  // namespace brindlemar
