/*
 * Yields doubles in [0, 1), from queued values first and then from the engine's top bits; seeding
 * restarts the engine and drops the queue.
 */
#include "fr/Random.h"

#include <chrono>

namespace fr {

Random::Random() : engine_(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Random& Random::game() {
    static Random r;
    return r;
}

void Random::seed(std::uint64_t s) {
    engine_.seed(s);
    queued_.clear();
}

double Random::next() {
    if (!queued_.empty()) {
        double u = queued_.front();
        queued_.pop_front();
        return u;
    }
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace fr
