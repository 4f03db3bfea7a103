#pragma once
// The game's one source of uniform numbers in [0, 1), and the two ways it is drawn from.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace fr {

class Random {
public:
    static Random& game();

    void seed(std::uint64_t seed);
    // Values returned before the source's own stream (for playtests).
    void queue(double u) { queued_.push_back(u); }
    double next();

    // Index floor(u * n) of n candidates in their natural order.
    int index(int n) { return std::min(n - 1, int(next() * n)); }
    // Takes one candidate out of the pool and returns it.
    template <class T>
    T takeOne(std::vector<T>& pool) {
        int i = index(int(pool.size()));
        T v = pool[size_t(i)];
        pool.erase(pool.begin() + i);
        return v;
    }
    // A whole number from a to b inclusive: a + floor(u * (b - a + 1)).
    int between(int a, int b) { return a + index(b - a + 1); }

private:
    Random();
    std::mt19937_64 engine_;
    std::deque<double> queued_;
};

}  // namespace fr
