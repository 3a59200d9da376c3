// The trainer's one pseudo-random generator: a linear congruential generator
// with a 32-bit state that becomes state * 214013 + 2531011 at every draw; the
// draw is bits 16 to 30 of the new state, so values run from 0 to 32767.
//
// Tests steer it in two ways: Seed() fixes the sequence, Feed() queues exact
// values that the next draws return before the generator itself is asked again.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

class CRandom {
public:
    static constexpr int Max = 32767;

    explicit CRandom(std::uint32_t seed = 1) : m_state(seed) {}

    // Seeded with the current calendar time in whole seconds.
    static CRandom FromTime();

    void Seed(std::uint32_t seed) { m_state = seed; }

    // Each fed value is clamped to 0..Max and returned by one later draw.
    void Feed(std::initializer_list<int> draws);

    int Next();

private:
    std::uint32_t m_state;
    std::deque<int> m_fed;
};
