#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = QString(FeatureIntroTracker::storageKey);

TEST(FeatureIntroTracker, MarksInOrderOnceAndSurvivesARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"defaults.json"_s);
    {
        UserDefaults defaults(path);
        FeatureIntroTracker tracker(defaults);
        EXPECT_FALSE(tracker.hasSeen(u"a"_s));
        EXPECT_FALSE(defaults.hasStoredValue(kKey));
        tracker.markAsSeen(u"b"_s);
        tracker.markAsSeen(u"a"_s);
        QSignalSpy changes(&defaults, &UserDefaults::changed);
        tracker.markAsSeen(u"b"_s);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_TRUE(tracker.hasSeen(u"a"_s));
        EXPECT_FALSE(tracker.hasSeen(u"A"_s));
    }
    UserDefaults reopened(path);
    EXPECT_EQ(reopened.stringArray(kKey), (QStringList{u"b"_s, u"a"_s}));
}

TEST(FeatureIntroTracker, AStoredValueOfAnotherKindReadsAsEmpty)
{
    for (const QVariant& stored : {QVariant(u"a"_s), QVariant(QVariantList{u"a"_s, 1}), QVariant(true)}) {
        UserDefaults defaults{QString()};
        defaults.set(kKey, stored);
        FeatureIntroTracker tracker(defaults);
        EXPECT_FALSE(tracker.hasSeen(u"a"_s));
        tracker.markAsSeen(u"c"_s);
        EXPECT_EQ(defaults.stringArray(kKey), QStringList{u"c"_s});
    }
}

TEST(FeatureIntroTracker, PruningKeepsTheStoredOrderOfTheKeptIds)
{
    struct Case {
        const char* name;
        std::optional<QStringList> stored;
        QStringList keeping;
        std::optional<QStringList> after;  // none: nothing stored
    };
    const Case cases[] = {
        {"no list", std::nullopt, {u"a"_s}, std::nullopt},
        {"some kept", QStringList{u"a"_s, u"b"_s, u"c"_s}, {u"c"_s, u"a"_s, u"x"_s}, QStringList{u"a"_s, u"c"_s}},
        {"all kept", QStringList{u"a"_s, u"b"_s}, {u"b"_s, u"a"_s}, QStringList{u"a"_s, u"b"_s}},
        {"none kept", QStringList{u"a"_s}, {}, QStringList{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        if (c.stored)
            defaults.set(kKey, *c.stored);
        FeatureIntroTracker tracker(defaults);
        QSignalSpy changes(&defaults, &UserDefaults::changed);
        tracker.clearOldCampaigns(c.keeping);
        EXPECT_EQ(defaults.hasStoredValue(kKey), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(defaults.stringArray(kKey), *c.after);
        }
        if (!c.stored) {
            EXPECT_EQ(changes.count(), 0);
        }
    }
}

}  // namespace
