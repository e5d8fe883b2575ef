#include "Services/Recording/MouseHighlightConfiguration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace K = RecordingSettingKeys;

TEST(MouseHighlightConfiguration, EmptySettingsGiveTheBuiltInValues)
{
    UserDefaults defaults{QString()};
    const MouseHighlightConfiguration c(defaults);
    EXPECT_EQ(c.highlightSize, 50);
    EXPECT_EQ(c.holdCircleSize, 36);
    EXPECT_EQ(c.ringWidth, 2);
    EXPECT_EQ(c.animationDuration, 0.7);
    EXPECT_EQ(c.rippleCount, 3);
    EXPECT_EQ(c.highlightColor, MouseHighlightConfiguration::defaultHighlightColor());
    EXPECT_EQ(c.highlightOpacity, 0.5);
    // The Display P3 blue (0.068, 0.222, 1.0) in sRGB, clamped to it.
    const QColor blue = MouseHighlightConfiguration::defaultHighlightColor().toRgb();
    EXPECT_LT(blue.redF(), 0.05);
    EXPECT_NEAR(blue.greenF(), 0.23, 0.02);
    EXPECT_EQ(blue.blue(), 255);
}

TEST(MouseHighlightConfiguration, StoredValuesAreTakenUncheckedButTheRippleCountBelowOne)
{
    UserDefaults defaults{QString()};
    defaults.set(K::mouseHighlightSize.name(), 100.0);
    defaults.set(K::mouseHighlightAnimationDuration.name(), 2.5);
    defaults.set(K::mouseHighlightOpacity.name(), 0.8);
    defaults.set(K::mouseHighlightColor.name(), u"#FF800040"_s);
    const MouseHighlightConfiguration c(defaults);
    EXPECT_EQ(c.highlightSize, 100);
    EXPECT_EQ(c.holdCircleSize, 72);
    EXPECT_EQ(c.animationDuration, 2.5);
    EXPECT_EQ(c.highlightOpacity, 0.8);
    EXPECT_EQ(c.highlightColor, QColor(255, 128, 0, 64));

    const struct {
        qint64 stored;
        int rings;
    } counts[] = {{0, 3}, {-2, 3}, {1, 1}, {10, 10}};
    for (const auto& r : counts) {
        defaults.set(K::mouseHighlightRippleCount.name(), r.stored);
        EXPECT_EQ(MouseHighlightConfiguration(defaults).rippleCount, r.rings) << r.stored;
    }

    defaults.set(K::mouseHighlightOpacity.name(), u"0.9"_s);
    EXPECT_EQ(MouseHighlightConfiguration(defaults).highlightOpacity, 0.5);
    for (const QString& colour : {u"#12345"_s, u"blue"_s, u"#GG0000FF"_s, u"#+1234567"_s, QString()}) {
        defaults.set(K::mouseHighlightColor.name(), colour);
        EXPECT_EQ(MouseHighlightConfiguration(defaults).highlightColor, MouseHighlightConfiguration::defaultHighlightColor()) << colour;
    }
    defaults.set(K::mouseHighlightColor.name(), QByteArray("\x04\x0bstreamtyped"));
    EXPECT_EQ(MouseHighlightConfiguration(defaults).highlightColor, MouseHighlightConfiguration::defaultHighlightColor());
    defaults.set(K::mouseHighlightColor.name(), u"  #00ff00 "_s);
    EXPECT_EQ(MouseHighlightConfiguration(defaults).highlightColor, QColor(0, 255, 0));
}
