/*
 * Fed draws leave the queue in the order they were given and do not touch m_state, so the
 * generator's own sequence resumes exactly where it stood.
 */
#include "core/trainer/random/CRandom.h"

#include <algorithm>
#include <ctime>

CRandom CRandom::FromTime()
{
    return CRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

void CRandom::Feed(std::initializer_list<int> draws)
{
    for (const int draw : draws)
        m_fed.push_back(std::clamp(draw, 0, Max));
}

int CRandom::Next()
{
    if (!m_fed.empty()) {
        const int draw = m_fed.front();
        m_fed.pop_front();
        return draw;
    }
    // Seed 1 gives the state 2745024 and the draw 41.
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFF);
}
