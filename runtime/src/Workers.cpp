/*
 * Runs jobs on a pool of threads, urgent ones before those made ahead. A job goes from queued to
 * running to done, and whoever wins its claim, a worker or a thread calling finish() or cancel(),
 * alone settles it. The queues therefore only offer work: a job dropped from them unrun can still
 * be run by finish().
 */
#include "fr/Workers.h"

#include <algorithm>
#include <cerrno>
#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fr {

#if defined(__linux__)
namespace {
constexpr int kNiceness = 10;
}
#endif

bool Workers::Job::claim() {
    int queued = kQueued;
    return state_.compare_exchange_strong(queued, kRunning);
}

void Workers::Job::runClaimed() {
    work_();
    work_ = nullptr;
    // The state changes under the lock, so a waiter in finish() can't test it, miss the notify and
    // sleep on.
    std::lock_guard lock(m_);
    state_ = kDone;
    cv_.notify_all();
}

void Workers::Job::finish() {
    if (claim()) {
        runClaimed();
        return;
    }
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return state_.load() == kDone; });
}

// A job already running can't be stopped: the call waits for its end, so the work isn't running
// once this returns.
void Workers::Job::cancel() {
    if (!claim()) {
        finish();
        return;
    }
    work_ = nullptr;
    std::lock_guard lock(m_);
    state_ = kDone;
    cv_.notify_all();
}

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] {
#if defined(__linux__)
            // Below the main thread: a frame never waits for art made ahead, and a core
            // the main thread leaves idle between frames makes it.
            const auto self = id_t(syscall(SYS_gettid));
            // -1 is also a valid niceness, so only errno tells a failure. From 0 the thread goes
            // to 10, from 12 to the cap of 19.
            errno = 0;
            const int now = getpriority(PRIO_PROCESS, self);
            if (errno == 0) setpriority(PRIO_PROCESS, self, std::min(now + kNiceness, 19));
#endif
            loop();
        });
}

Workers::~Workers() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
        urgent_.clear();
        ahead_.clear();
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
}

int Workers::threadsForThisMachine() {
    int cores = int(std::thread::hardware_concurrency());
#if defined(__linux__)
    // The cores this process may run on: a phone's scheduler or `taskset` may give it
    // fewer than the machine has, and threads beyond them only take turns.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    return std::clamp(cores, 1, 4);
}

std::shared_ptr<Workers::Job> Workers::add(std::function<void()> work, bool urgent) {
    auto job = std::make_shared<Job>(std::move(work));
    // With no threads the job stays queued until finish() runs it on the caller's thread.
    if (threads_.empty()) return job;
    {
        std::lock_guard lock(m_);
        (urgent ? urgent_ : ahead_).push_back(job);
    }
    cv_.notify_one();
    return job;
}

void Workers::hurry(const std::shared_ptr<Job>& job) {
    std::lock_guard lock(m_);
    auto it = std::find(ahead_.begin(), ahead_.end(), job);
    if (it == ahead_.end()) return;
    ahead_.erase(it);
    urgent_.push_back(job);
}

void Workers::dropQueued() {
    std::lock_guard lock(m_);
    urgent_.clear();
    ahead_.clear();
}

void Workers::drain() {
    std::unique_lock lock(m_);
    idle_.wait(lock, [this] { return running_ == 0 && urgent_.empty() && ahead_.empty(); });
}

void Workers::loop() {
    std::unique_lock lock(m_);
    while (true) {
        cv_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !ahead_.empty(); });
        if (stopping_) return;
        auto& queue = urgent_.empty() ? ahead_ : urgent_;
        auto job = std::move(queue.front());
        queue.pop_front();
        // Counted before the lock is released, so drain() can't see empty queues and return while
        // this job is in hand.
        ++running_;
        lock.unlock();
        // The claim fails if finish() or cancel() came first; the entry is then just discarded.
        if (job->claim()) job->runClaimed();
        lock.lock();
        --running_;
        if (running_ == 0 && urgent_.empty() && ahead_.empty()) idle_.notify_all();
    }
}

}  // namespace fr
