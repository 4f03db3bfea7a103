#pragma once
// Worker threads for rasterising art ahead of the screens that show it. Game code never
// runs here: a job only turns art into pixels. Urgent jobs go before the others, and a
// job the main thread needs before a worker has started it is run by the main thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fr {

class Workers {
public:
    class Job {
    public:
        explicit Job(std::function<void()> work) : work_(std::move(work)) {}
        // Runs the work here unless a thread has taken it, then waits until it is done.
        void finish();
        // Takes the work off the queue unrun; if a thread runs it, waits until it is done.
        void cancel();
        bool done() const { return state_.load() == kDone; }

    private:
        friend class Workers;
        enum { kQueued, kRunning, kDone };
        bool claim();
        void runClaimed();
        std::function<void()> work_;
        std::atomic<int> state_{kQueued};
        std::mutex m_;
        std::condition_variable cv_;
    };

    // No threads: every job then runs when it is finished.
    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // A thread for every core the process may use, at most four; they run below the main
    // thread, so on two cores one rasters beside each frame and both while it is idle.
    static int threadsForThisMachine();

    int threads() const { return int(threads_.size()); }
    std::shared_ptr<Job> add(std::function<void()> work, bool urgent);
    // Moves a job waiting among the others to the urgent ones.
    void hurry(const std::shared_ptr<Job>& job);
    // Forgets the jobs no thread has started; those already running finish.
    void dropQueued();
    // Waits until no job runs or waits.
    void drain();

private:
    void loop();

    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<std::shared_ptr<Job>> urgent_, ahead_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace fr
