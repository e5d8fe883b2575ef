#include "Platform/Desktop/NotificationCenter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NotificationCenter, DeliversByNameAndSender)
{
    NotificationCenter center;
    int windowA = 0, windowB = 0;
    QStringList any;
    QVariant payload;
    center.addObserver(u"annotateSave"_s, [&](const Notification& n) { any << n.name; payload = n.userInfo.value(u"path"_s); });
    center.addObserver(u"annotateSave"_s, [&](const Notification&) { ++windowA; }, &windowA);
    center.addObserver(u"annotateSave"_s, [&](const Notification&) { ++windowB; }, &windowB);

    center.post(u"annotateSave"_s, &windowA, {{u"path"_s, u"/tmp/a.png"_s}});
    center.post(u"annotateCopy"_s, &windowA);
    center.post(u"annotateSave"_s);
    EXPECT_EQ(any, (QStringList{u"annotateSave"_s, u"annotateSave"_s}));
    EXPECT_EQ(payload, QVariant());
    EXPECT_EQ(windowA, 1);
    EXPECT_EQ(windowB, 0);
}

TEST(NotificationCenter, ObserversEndWithTheirTokenOrContext)
{
    NotificationCenter center;
    int calls = 0;
    auto* context = new QObject;
    center.addObserver(u"n"_s, [&](const Notification&) { ++calls; }, nullptr, context);
    NotificationCenter::Token second = 0;
    // An observer that removes a later one during the same post: the later one does not run.
    center.addObserver(u"n"_s, [&](const Notification&) { center.removeObserver(second); });
    second = center.addObserver(u"n"_s, [&](const Notification&) { calls += 100; });

    center.post(u"n"_s);
    EXPECT_EQ(calls, 1);
    delete context;
    center.post(u"n"_s);
    EXPECT_EQ(calls, 1);
}
