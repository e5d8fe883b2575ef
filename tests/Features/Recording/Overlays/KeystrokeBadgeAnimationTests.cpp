#include "Features/Recording/Overlays/KeystrokeBadgeAnimation.h"

#include <gtest/gtest.h>

namespace {
constexpr double kFirstKey = 1000;
}

TEST(KeystrokeBadgeAnimation, AKeyScalesTheBadgeInAndItFadesTheDisplayDurationLater)
{
    KeystrokeBadgeAnimation badge;
    EXPECT_EQ(badge.opacity(kFirstKey), 0);
    EXPECT_EQ(badge.nextChange(kFirstKey), std::nullopt);
    EXPECT_EQ(badge.show(kFirstKey, 1.5), KeystrokeBadgeAnimation::Answer::scaleIn);
    EXPECT_EQ(badge.opacity(kFirstKey), 0);
    EXPECT_EQ(badge.scale(kFirstKey), 0.9);
    // Easing out: most of the way there in the first half.
    EXPECT_GT(badge.opacity(kFirstKey + 0.075), 0.6);
    EXPECT_LT(badge.opacity(kFirstKey + 0.075), 1);
    EXPECT_GT(badge.scale(kFirstKey + 0.075), 0.96);
    EXPECT_EQ(badge.opacity(kFirstKey + 0.15), 1);
    EXPECT_EQ(badge.scale(kFirstKey + 0.15), 1);
    // At rest until the fade: the next change is its start.
    EXPECT_EQ(badge.nextChange(kFirstKey + 0.2), kFirstKey + 1.5);
    EXPECT_EQ(badge.opacity(kFirstKey + 1.5), 1);
    // Easing in: little of the way in the first half.
    EXPECT_GT(badge.opacity(kFirstKey + 1.7), 0.6);
    EXPECT_LT(badge.opacity(kFirstKey + 1.7), 1);
    EXPECT_EQ(badge.opacity(kFirstKey + 1.9), 0);
    EXPECT_EQ(badge.nextChange(kFirstKey + 1.9), std::nullopt);
}

TEST(KeystrokeBadgeAnimation, AKeyWhileShownPulsesAndPostponesTheFadeAndOneWhileFadingScalesInAgain)
{
    KeystrokeBadgeAnimation badge;
    badge.show(kFirstKey, 1.5);
    EXPECT_EQ(badge.show(kFirstKey + 0.5, 1.5), KeystrokeBadgeAnimation::Answer::pulse);
    EXPECT_EQ(badge.opacity(kFirstKey + 0.5), 1);
    // 1, 1.06, 1 over 0.12 s, the peak at 40 % of the eased time.
    double peak = 0, peakTime = 0;
    for (double t = 0; t < 0.12; t += 0.001)
        if (const double s = badge.scale(kFirstKey + 0.5 + t); s > peak)
            peak = s, peakTime = t;
    EXPECT_NEAR(peak, 1.06, 0.001);
    EXPECT_GT(peakTime, 0.04);
    EXPECT_LT(peakTime, 0.06);
    EXPECT_EQ(badge.scale(kFirstKey + 0.62), 1);
    // The fade comes 1.5 s after the second key, not the first.
    EXPECT_EQ(badge.fadeStart(), kFirstKey + 2.0);
    EXPECT_EQ(badge.opacity(kFirstKey + 1.9), 1);
    EXPECT_LT(badge.opacity(kFirstKey + 2.2), 1);
    EXPECT_EQ(badge.opacity(kFirstKey + 2.4), 0);

    // While fading: scaled in from where the fade had got to.
    KeystrokeBadgeAnimation fading;
    fading.show(kFirstKey, 1.5);
    const double partly = fading.opacity(kFirstKey + 1.8);
    ASSERT_GT(partly, 0);
    ASSERT_LT(partly, 1);
    EXPECT_EQ(fading.show(kFirstKey + 1.8, 1.5), KeystrokeBadgeAnimation::Answer::scaleIn);
    EXPECT_DOUBLE_EQ(fading.opacity(kFirstKey + 1.8), partly);
    EXPECT_EQ(fading.scale(kFirstKey + 1.8), 0.9);
    EXPECT_EQ(fading.opacity(kFirstKey + 1.95), 1);
    EXPECT_EQ(fading.fadeStart(), kFirstKey + 3.3);

    // After the fade: shown again with the scale-in.
    EXPECT_EQ(fading.show(kFirstKey + 10, 1.5), KeystrokeBadgeAnimation::Answer::scaleIn);
    EXPECT_EQ(fading.opacity(kFirstKey + 10), 0);
}
