#include "Platform/Desktop/MotionPreference.h"

#include <QDBusVariant>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Only an explicit "animations off" reduces motion; a missing or odd value leaves it on.
TEST(MotionPreference, PortalValues)
{
    const struct { std::optional<QVariant> value; bool reduces; } cases[] = {
        {QVariant(false), true}, {QVariant(true), false}, {std::nullopt, false}, {QVariant(0), false}, {QVariant(u"false"_s), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortalMotionPreference::reducesMotionForPortalValue(c.value), c.reduces) << (c.value ? c.value->toString().toStdString() : "none");
}

// KDE's animation speed, as a number or as the text its portal sends: only a factor of 0 (animations off) reduces motion.
TEST(MotionPreference, KdeAnimationDurationFactor)
{
    const struct { std::optional<QVariant> value; bool reduces; } cases[] = {
        {QVariant(0.0), true}, {QVariant(0), true}, {QVariant(0.5), false}, {QVariant(1.0), false}, {std::nullopt, false},
        {QVariant(u"0"_s), true}, {QVariant(u"0.0"_s), true}, {QVariant(u"0.5"_s), false}, {QVariant(u""_s), false},
        {QVariant(u"off"_s), false}, {QVariant(false), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortalMotionPreference::reducesMotionForAnimationDurationFactor(c.value), c.reduces)
            << (c.value ? c.value->toString().toStdString() : "none");
}

// The portal's standard key: only "reduced motion" (1) reduces it; "no preference" (0), unknown
// values and other types leave motion on.
TEST(MotionPreference, StandardAppearanceValues)
{
    const struct { std::optional<QVariant> value; bool reduces; } cases[] = {
        {QVariant(1u), true}, {QVariant(0u), false}, {QVariant(2u), false}, {QVariant(1), true}, {std::nullopt, false},
        {QVariant(true), false}, {QVariant(1.0), false}, {QVariant(u"1"_s), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortalMotionPreference::reducesMotionForAppearanceValue(c.value), c.reduces)
            << (c.value ? c.value->toString().toStdString() : "none");
}
