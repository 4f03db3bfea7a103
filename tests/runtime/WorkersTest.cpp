// The worker threads: urgent jobs first, a job the main thread needs run there when no
// thread has taken it, and the threads below the main thread's priority.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "fr/Workers.h"

namespace fr {
namespace {

int niceness() { return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid))); }

TEST(Workers, ThreadsRunBelowTheMainThread) {
    const int main = niceness();
    if (main >= 19) GTEST_SKIP() << "the process is at the lowest priority already";
    Workers workers(2);
    std::atomic<int> seen{-100};
    workers.add([&] { seen = niceness(); }, false);
    workers.drain();
    EXPECT_GT(seen.load(), main);
}

TEST(Workers, UrgentJobsGoFirstAndAJobNoThreadTookRunsWhereItIsNeeded) {
    Workers workers(1);
    std::mutex m;
    std::vector<int> order;
    // The one thread is held until every job is queued.
    std::atomic<bool> go{false};
    workers.add([&] {
        while (!go) std::this_thread::yield();
    },
                true);
    auto note = [&](int n) {
        return [&, n] {
            std::lock_guard lock(m);
            order.push_back(n);
        };
    };
    workers.add(note(1), false);
    workers.add(note(2), true);
    auto mine = workers.add(note(3), false);
    mine->finish();  // taken here before the thread is free
    go = true;
    workers.drain();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace fr
