#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(AnnotateWindowEventRouter, DeliversOnlyItsOwnWindowsNotifications)
{
    NotificationCenter center;
    QWidget first;
    QWidget second;
    AnnotateWindowEventRouter a(&first, center);
    AnnotateWindowEventRouter b(&second, center);
    QObject context;
    QList<double> seen;
    a.subscribe(AnnotateNotification::scrollZoom, &context, [&](const QVariantMap& info) { seen << info.value("delta").toDouble(); });

    b.post(AnnotateNotification::scrollZoom, {{"delta", 2.0}});
    center.post(AnnotateNotification::scrollZoom, nullptr, {{"delta", 3.0}});
    a.post(AnnotateNotification::scrollZoom, {{"delta", 1.5}});
    EXPECT_EQ(seen, QList<double>{1.5});
}

TEST(AnnotateWindowEventRouter, NothingPassesOnceTheWindowOrContextIsGone)
{
    NotificationCenter center;
    auto window = std::make_unique<QWidget>();
    AnnotateWindowEventRouter router(window.get(), center);
    auto context = std::make_unique<QObject>();
    int count = 0;
    router.subscribe(AnnotateNotification::save, context.get(), [&](const QVariantMap&) { ++count; });
    router.post(AnnotateNotification::save);
    context.reset();
    router.post(AnnotateNotification::save);
    EXPECT_EQ(count, 1);

    QObject other;
    router.subscribe(AnnotateNotification::save, &other, [&](const QVariantMap&) { ++count; });
    window.reset();
    router.post(AnnotateNotification::save);
    center.post(AnnotateNotification::save, nullptr);
    EXPECT_EQ(count, 1);
}
