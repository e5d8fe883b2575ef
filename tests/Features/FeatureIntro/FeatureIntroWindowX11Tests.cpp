#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<FeatureIntroScreen> twoPages()
{
    QList<FeatureIntroScreen> pages;
    for (const QString& id : {u"a"_s, u"b"_s}) {
        FeatureIntroScreen screen;
        screen.id = id;
        screen.title = id;
        screen.description = id;
        pages.append(screen);
    }
    return pages;
}

TEST(FeatureIntroWindow, FramelessOnTopFocusableAndCentred)
{
    for (const bool compositing : {false, true}) {
        SCOPED_TRACE(compositing ? "compositing" : "no compositing");
        FeatureIntroWindowController controller(twoPages(), compositing);
        FeatureIntroWindow* window = controller.window();
        EXPECT_FALSE(window->isVisible());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_EQ(window->size(), QSize(320, 420));
        EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

        // Without a compositing manager the window is cut to the rounded card; with one its
        // corners are see-through instead.
        EXPECT_EQ(window->testAttribute(Qt::WA_TranslucentBackground), compositing);
        const QRegion mask = window->mask();
        if (compositing) {
            EXPECT_TRUE(mask.isEmpty());
        } else {
            EXPECT_FALSE(mask.contains(QPoint(0, 0)));
            EXPECT_FALSE(mask.contains(QPoint(319, 419)));
            EXPECT_TRUE(mask.contains(QPoint(160, 210)));
            EXPECT_TRUE(mask.contains(QPoint(160, 1)));
        }

        controller.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(window->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Right);
        EXPECT_EQ(controller.view()->currentIndex(), 1);

        QSignalSpy closing(&controller, &FeatureIntroWindowController::windowWillClose);
        controller.view()->closeButton()->click();
        EXPECT_EQ(closing.count(), 1);
        EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace
