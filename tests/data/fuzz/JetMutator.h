#pragma once
// Mutations that keep every byte at its offset (overwrites, and cuts at the
// end), so that any input found can be kept as a short list of edits to the
// seed it came from. They aim at what a Jet file is made of: page types,
// 16- and 32-bit counts and offsets, page numbers, whole pages.

#include <QByteArray>

#include <cstdint>
#include <random>

class JetMutator {
public:
    explicit JetMutator(std::uint64_t seed) : random_(seed) {}
    void mutate(QByteArray& bytes);   // applies one to eight mutations

private:
    void mutateOnce(QByteArray& bytes);
    std::uint32_t below(std::uint32_t bound) { return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_); }
    std::uint32_t interestingValue();
    std::mt19937_64 random_;
};
