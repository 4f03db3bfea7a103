#pragma once
// Parts of one kind that the art numbers in a row, q1 to q9 or b0 to b9: the set is named
// once, by its prefix and its first and last number, and read by number or in a loop over
// its numbers, so no scene spells a part's name out of its number.
#include <string>
#include <vector>

namespace fr {

class Numbered {
public:
    constexpr Numbered(const char* prefix, int first, int last) : prefix_(prefix), first_(first), last_(last) {}

    // The part numbered k: {"q", 1, 9}[3] is "q3". A number outside the set is an error
    // naming the set, not a lookup of a part nobody drew.
    std::string operator[](int k) const;
    // Every part's name, first to last.
    std::vector<std::string> names() const;
    constexpr int count() const { return last_ - first_ + 1; }

    // A number of the set, as a loop steps through them.
    class Number {
    public:
        constexpr explicit Number(int k) : k_(k) {}
        constexpr int operator*() const { return k_; }
        constexpr Number& operator++() {
            ++k_;
            return *this;
        }
        constexpr bool operator==(const Number&) const = default;

    private:
        int k_;
    };
    // The numbers, first to last: for (int k : cells).
    constexpr Number begin() const { return Number(first_); }
    constexpr Number end() const { return Number(last_ + 1); }
    // The same as a list, a pool to deal from.
    std::vector<int> numbers() const;

private:
    const char* prefix_;
    int first_;
    int last_;
};

}  // namespace fr
