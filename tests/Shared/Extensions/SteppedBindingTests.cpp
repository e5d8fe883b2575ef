#include "Shared/Extensions/SteppedBinding.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SteppedBinding, WritesSnapToTheStepWithinTheRange)
{
    const struct {
        double written;
        double stored;
    } cases[] = {
        {3.26, 3.5}, {3.24, 3.0}, {3.25, 3.5}, {-1, 0}, {12, 10}, {10, 10}, {0, 0}, {9.76, 10}, {-0.2, 0},
    };
    double value = 7;
    const Binding<double> snapped = stepped(Binding<double>{[&] { return value; }, [&](double v) { value = v; }}, 0.5, 0.0, 10.0);
    for (const auto& c : cases) {
        snapped.set(c.written);
        EXPECT_DOUBLE_EQ(value, c.stored) << c.written;
    }
    // Reading gives the wrapped value as it is, even off-step.
    value = 3.14;
    EXPECT_DOUBLE_EQ(snapped.get(), 3.14);
}

TEST(SteppedBinding, HalvesRoundAwayFromZeroAndFloatsBehaveTheSame)
{
    EXPECT_DOUBLE_EQ(steppedValue(-3.25, 0.5, -10.0, 10.0), -3.5);
    EXPECT_DOUBLE_EQ(steppedValue(2.5, 1.0, -10.0, 10.0), 3.0);
    EXPECT_FLOAT_EQ(steppedValue(3.25f, 0.5f, 0.0f, 10.0f), 3.5f);
    EXPECT_FLOAT_EQ(steppedValue(12.0f, 0.5f, 0.0f, 10.0f), 10.0f);
}

TEST(SteppedBinding, AStepOfZeroOrLessOnlyClamps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double step : {0.0, -0.5, nan}) {
        EXPECT_DOUBLE_EQ(steppedValue(3.26, step, 0.0, 10.0), 3.26) << step;
        EXPECT_DOUBLE_EQ(steppedValue(-4.0, step, 0.0, 10.0), 0.0) << step;
        EXPECT_DOUBLE_EQ(steppedValue(40.0, step, 0.0, 10.0), 10.0) << step;
    }
}
