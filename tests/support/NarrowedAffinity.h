#pragma once

#include <sched.h>

// The calling thread's affinity narrowed for the test's length, then given back.
class NarrowedAffinity {
public:
    explicit NarrowedAffinity(int processors)
    {
        sched_getaffinity(0, sizeof m_original, &m_original);
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < processors; ++cpu)
            if (CPU_ISSET(cpu, &m_original)) {
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
        m_narrowed = sched_setaffinity(0, sizeof narrowed, &narrowed) == 0;
    }
    ~NarrowedAffinity() { sched_setaffinity(0, sizeof m_original, &m_original); }
    bool narrowed() const { return m_narrowed; }

private:
    cpu_set_t m_original;
    bool m_narrowed = false;
};

