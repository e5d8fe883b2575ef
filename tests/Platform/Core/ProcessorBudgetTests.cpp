#include "Platform/Core/ProcessorBudget.h"

#include "support/NarrowedAffinity.h"

#include <gtest/gtest.h>

#include <optional>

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
