#include "Features/Recording/Models/KeystrokeOverlayConfiguration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KeystrokeOverlayConfiguration, ReadsEachSettingOnItsOwnWithTheBuiltInValueForAnythingElse)
{
    UserDefaults defaults{QString()};
    const KeystrokeOverlayConfiguration empty(defaults);
    EXPECT_EQ(empty.fontSize, 16);
    EXPECT_EQ(empty.position, KeystrokeOverlayPosition::bottomCenter);
    EXPECT_EQ(empty.displayDuration, 1.5);
    EXPECT_EQ(empty.edgeOffset, 40);

    namespace K = RecordingSettingKeys;
    defaults.set(K::keystrokeFontSize.name(), 28.5);
    defaults.set(K::keystrokePosition.name(), u"topRight"_s);
    defaults.set(K::keystrokeDisplayDuration.name(), qint64(9));  // no range check; an integer reads as a number
    const KeystrokeOverlayConfiguration stored(defaults);
    EXPECT_EQ(stored.fontSize, 28.5);
    EXPECT_EQ(stored.position, KeystrokeOverlayPosition::topRight);
    EXPECT_EQ(stored.displayDuration, 9);
    EXPECT_EQ(stored.edgeOffset, 40);

    for (const QString& position : {u"TopRight"_s, u"top-right"_s, QString()}) {
        defaults.set(K::keystrokePosition.name(), position);
        EXPECT_EQ(KeystrokeOverlayConfiguration(defaults).position, KeystrokeOverlayPosition::bottomCenter) << position;
    }
    defaults.set(K::keystrokeFontSize.name(), u"big"_s);
    defaults.set(K::keystrokeDisplayDuration.name(), true);
    const KeystrokeOverlayConfiguration wrongKinds(defaults);
    EXPECT_EQ(wrongKinds.fontSize, 16);
    EXPECT_EQ(wrongKinds.displayDuration, 1.5);
}

TEST(KeystrokeOverlayPosition, RawValuesAndLabelsInPickerOrder)
{
    const QStringList labels{u"Bottom Center"_s, u"Bottom Left"_s, u"Bottom Right"_s, u"Top Center"_s, u"Top Left"_s, u"Top Right"_s};
    ASSERT_EQ(kKeystrokeOverlayPositions.size(), size_t(labels.size()));
    for (size_t i = 0; i < kKeystrokeOverlayPositions.size(); ++i) {
        const auto [position, raw] = kKeystrokeOverlayPositions[i];
        EXPECT_EQ(displayName(position), labels[qsizetype(i)]);
        EXPECT_EQ(keystrokeOverlayPositionFromRaw(raw), position);
    }
    EXPECT_EQ(keystrokeOverlayPositionFromRaw(u"bottomcenter"), std::nullopt);
}
