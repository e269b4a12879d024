#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace zorvanta {

/// Calls `each(i)` for every i from 0 to count - 1 on up to `jobs` threads, this one among them,
/// each item once and in no set order; returns when all are done.
template <typename Each>
void ForEachOnThreads(std::size_t count, unsigned jobs, Each each)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            each(i);
    };
    std::vector<std::thread> threads;
    for (std::size_t thread = 1; thread < std::min<std::size_t>(std::max(jobs, 1U), count); ++thread)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace zorvanta
