#include "Features/History/HistoryBackgroundStyle.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Only the exact text "solid" gives the solid style; any other stored value, or none, is the HUD.
TEST(HistoryBackgroundStyle, CurrentStoredStyle)
{
    TempHome home;
    UserDefaults defaults(QDir(home.path()).filePath(u"defaults.json"_s));
    EXPECT_EQ(currentStoredHistoryBackgroundStyle(defaults), HistoryBackgroundStyle::hud);
    const struct { QVariant stored; HistoryBackgroundStyle style; } cases[] = {
        {u"solid"_s, HistoryBackgroundStyle::solid}, {u"hud"_s, HistoryBackgroundStyle::hud},
        {u"Solid"_s, HistoryBackgroundStyle::hud},   {u"glass"_s, HistoryBackgroundStyle::hud},
        {u""_s, HistoryBackgroundStyle::hud},        {true, HistoryBackgroundStyle::hud},
    };
    for (const auto& c : cases) {
        defaults.set(u"history.backgroundStyle"_s, c.stored);
        EXPECT_EQ(currentStoredHistoryBackgroundStyle(defaults), c.style) << c.stored.toString();
    }
}

TEST(HistoryBackgroundStyle, RawValues)
{
    EXPECT_EQ(toRaw(HistoryBackgroundStyle::hud), u"hud");
    EXPECT_EQ(toRaw(HistoryBackgroundStyle::solid), u"solid");
    EXPECT_EQ(historyBackgroundStyleFromRaw(u"solid"), HistoryBackgroundStyle::solid);
    EXPECT_EQ(historyBackgroundStyleFromRaw(u"HUD"), std::nullopt);
}
