#include "Features/Recording/RecordingAnnotationShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kModifierKey = RecordingSettingKeys::annotationShortcutModifier.name();
const QString kHoldKey = RecordingSettingKeys::annotationShortcutHoldDuration.name();

TEST(RecordingAnnotationShortcutConfig, ReadsTheStoredHoldDurationClamped)
{
    const struct {
        std::optional<QVariant> stored;
        double used;
    } cases[] = {
        {std::nullopt, 0.3}, {0.0, 0.3},   {-2.0, 0.3}, {std::numeric_limits<double>::quiet_NaN(), 0.3},
        {0.05, 0.1},         {12.0, 5.0},  {0.75, 0.75}, {u"fast"_s, 0.3}, {2, 2.0},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.stored)
            defaults.set(kHoldKey, *c.stored);
        const RecordingAnnotationShortcutConfig config(defaults);
        EXPECT_DOUBLE_EQ(config.holdDuration(), c.used) << (c.stored ? c.stored->toString() : u"none"_s);
        // Reading changes nothing stored.
        EXPECT_EQ(defaults.value(kHoldKey).isValid(), c.stored.has_value());
    }
}

TEST(RecordingAnnotationShortcutConfig, ReadsTheModifierAndSavesBothAsGiven)
{
    const struct {
        std::optional<QString> stored;
        AnnotationShortcutModifier used;
    } cases[] = {
        {std::nullopt, AnnotationShortcutModifier::shift},  {u"option"_s, AnnotationShortcutModifier::option},
        {u"control"_s, AnnotationShortcutModifier::control}, {u"Option"_s, AnnotationShortcutModifier::shift},
        {u"command"_s, AnnotationShortcutModifier::shift},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.stored)
            defaults.set(kModifierKey, QVariant(*c.stored));
        EXPECT_EQ(RecordingAnnotationShortcutConfig(defaults).modifier(), c.used) << c.stored.value_or(u"none"_s);
    }

    UserDefaults defaults{QString()};
    RecordingAnnotationShortcutConfig config(defaults);
    config.setHoldDuration(12);
    EXPECT_EQ(defaults.doubleValue(kHoldKey), 12.0);
    EXPECT_EQ(defaults.string(kModifierKey), u"shift"_s);
    config.setModifier(AnnotationShortcutModifier::option);
    EXPECT_EQ(defaults.string(kModifierKey), u"option"_s);
    EXPECT_EQ(RecordingAnnotationShortcutConfig(defaults).holdDuration(), 5.0);
}

TEST(AnnotationShortcutModifier, HeldKeyOfEachCase)
{
    EXPECT_EQ(flag(AnnotationShortcutModifier::shift), Qt::ShiftModifier);
    EXPECT_EQ(flag(AnnotationShortcutModifier::option), Qt::AltModifier);
    EXPECT_EQ(flag(AnnotationShortcutModifier::control), Qt::MetaModifier);
}

}  // namespace
