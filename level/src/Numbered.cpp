/*
 * Names numbered parts by joining a prefix and a number from first_ to last_.
 */
#include "fr/Numbered.h"

#include <stdexcept>

namespace fr {

// Prefix goto with 1 to 3 gives goto2 for 2 and throws for 4, so a wrong number fails here.
std::string Numbered::operator[](int k) const {
    const std::string prefix = prefix_;
    if (k < first_ || k > last_)
        throw std::out_of_range("no part " + prefix + std::to_string(k) + ": the parts are " + prefix +
                                std::to_string(first_) + " to " + prefix + std::to_string(last_));
    return prefix + std::to_string(k);
}

std::vector<int> Numbered::numbers() const {
    std::vector<int> out;
    for (int k : *this) out.push_back(k);
    return out;
}

std::vector<std::string> Numbered::names() const {
    std::vector<std::string> out;
    for (int k : *this) out.push_back((*this)[k]);
    return out;
}

}  // namespace fr
