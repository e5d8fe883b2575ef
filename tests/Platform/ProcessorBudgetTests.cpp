#include "Platform/ProcessorBudget.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <optional>

namespace {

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

}  // namespace

TEST(ProcessorBudget, ACgroupQuotaCountsItsPeriodsRoundedUp)
{
    const struct {
        const char* cpuMax;
        std::optional<int> processors;
    } cases[] = {
        {"max 100000\n", std::nullopt},
        {"200000 100000\n", 2},
        {"150000 100000\n", 2},
        {"50000 100000", 1},
        {"1 100000", 1},
        {"", std::nullopt},
        {"100000", std::nullopt},
        {"-1 100000", std::nullopt},
        {"100000 0", std::nullopt},
        {"many 100000", std::nullopt},
        {"100000 100000 3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cgroupQuotaProcessors(c.cpuMax), c.processors) << '"' << c.cpuMax << '"';
}

TEST(ProcessorBudget, FollowsTheAffinityNotTheMachine)
{
    const int all = usableProcessorCount();
    ASSERT_GE(all, 1);
    for (const int processors : {1, 2}) {
        if (processors > all)
            continue;
        NarrowedAffinity narrowed(processors);
        ASSERT_TRUE(narrowed.narrowed());
        EXPECT_EQ(usableProcessorCount(), processors);
    }
    EXPECT_EQ(usableProcessorCount(), all);
}
