#include "Services/Capture/DadevovizaLastAreaStore.h"

#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QList<QRectF> kTwoScreens{QRectF(0, 0, 1920, 1080), QRectF(1920, 0, 1280, 1024)};
const QList<QRectF> kOneScreen{QRectF(0, 0, 1920, 1080)};

TEST(DadevovizaLastAreaStore, RoundTripAndVisibility)
{
    UserDefaults defaults({});
    EXPECT_EQ(DadevovizaLastAreaStore::load(kTwoScreens, defaults), std::nullopt);

    DadevovizaLastAreaStore::save(QRectF(100.5, 200.25, 300, 150), defaults);
    DadevovizaLastAreaStore::save(QRectF(2000, 100, 400, 300.75), defaults);  // only the last one counts
    EXPECT_EQ(DadevovizaLastAreaStore::load(kTwoScreens, defaults), QRectF(2000, 100, 400, 300.75));
    const QVariantMap stored = defaults.map(u"dadevoviza.lastAreaRect"_s).value();
    EXPECT_EQ(stored, (QVariantMap{{u"x"_s, 2000.0}, {u"y"_s, 100.0}, {u"width"_s, 400.0}, {u"height"_s, 300.75}}));

    // Its display is gone: nothing, and the stored value stays for when it comes back.
    EXPECT_EQ(DadevovizaLastAreaStore::load(kOneScreen, defaults), std::nullopt);
    EXPECT_EQ(DadevovizaLastAreaStore::load({}, defaults), std::nullopt);
    EXPECT_EQ(defaults.map(u"dadevoviza.lastAreaRect"_s), stored);
    EXPECT_EQ(DadevovizaLastAreaStore::load(kTwoScreens, defaults), QRectF(2000, 100, 400, 300.75));

    // Partly on a screen: unchanged, neither clipped nor moved.
    DadevovizaLastAreaStore::save(QRectF(1800, -50, 300, 200), defaults);
    EXPECT_EQ(DadevovizaLastAreaStore::load(kOneScreen, defaults), QRectF(1800, -50, 300, 200));
}

TEST(DadevovizaLastAreaStore, MalformedValuesReadAsNothing)
{
    const QVariantMap full{{u"x"_s, 10.0}, {u"y"_s, 20.0}, {u"width"_s, 30.0}, {u"height"_s, 40.0}};
    QVariantMap noHeight = full;
    noHeight.remove(u"height"_s);
    QVariantMap textWidth = full;
    textWidth[u"width"_s] = u"30"_s;
    QVariantMap boolX = full;
    boolX[u"x"_s] = true;
    QVariantMap integers{{u"x"_s, 10}, {u"y"_s, 20}, {u"width"_s, 30}, {u"height"_s, 40}};

    const struct { QVariant stored; std::optional<QRectF> loaded; } cases[] = {
        {full, QRectF(10, 20, 30, 40)},
        {integers, QRectF(10, 20, 30, 40)},
        {noHeight, std::nullopt},
        {textWidth, std::nullopt},
        {boolX, std::nullopt},
        {u"10,20,30,40"_s, std::nullopt},
        {QVariantList{10, 20, 30, 40}, std::nullopt},
    };
    for (const auto& c : cases) {
        UserDefaults defaults({});
        defaults.set(u"dadevoviza.lastAreaRect"_s, c.stored);
        EXPECT_EQ(DadevovizaLastAreaStore::load(kOneScreen, defaults), c.loaded) << c.stored.toString().toStdString();
        EXPECT_EQ(defaults.value(u"dadevoviza.lastAreaRect"_s), c.stored);
    }
}

} // namespace
