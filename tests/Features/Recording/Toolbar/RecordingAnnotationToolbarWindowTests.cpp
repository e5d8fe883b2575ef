#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Components/RecordingAnnotationToolbarView.h"
#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindow.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using T = AnnotationToolType;
using Edge = AnnotationPopoverArrowEdge;

struct LiveDrawingPaletteWindowTest : ::testing::Test {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    RecordingAnnotationState state{{.clock = clock, .shortcuts = shortcuts}};
    QWidget bar{nullptr, Qt::Tool | Qt::FramelessWindowHint};
    RecordingAnnotationToolbarWindow palette{state, {.shortcutManager = shortcuts}};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The bar window (16 points of margin around a 300 x 40 chrome) with its chrome's top-left at
    // `chrome` (Qt's top-left coordinates).
    void placeBar(QPoint chrome)
    {
        bar.setGeometry(QRect(chrome - QPoint(16, 16), QSize(332, 72)));
        bar.show();
    }
    bool shown() { return QTest::qWaitFor([&] { return palette.isVisible(); }, 5000); }
    bool hidden() { return QTest::qWaitFor([&] { return !palette.isVisible(); }, 5000); }
};

TEST_F(LiveDrawingPaletteWindowTest, ShowsWhileLiveDrawingIsOnAndFollowsTheBarOnlyThen)
{
    placeBar({300, screen.bottom() - 100});
    palette.setAnchor(&bar, 150);
    QCoreApplication::processEvents();
    EXPECT_FALSE(palette.isVisible());
    const int builds = palette.contentBuildCount();

    state.setAnnotationEnabled(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(palette.contentBuildCount(), builds + 1);
    EXPECT_TRUE(palette.isAttachedToAnchor());
    // Lower half: above the bar, the window's bottom (the arrow tip) 6 points over the chrome.
    EXPECT_EQ(palette.arrowEdge(), Edge::bottom);
    EXPECT_EQ(palette.geometry().bottom() + 1, bar.geometry().top() + 16 - 6);
    EXPECT_NEAR(palette.x() + palette.width() / 2.0, 300 + 150, 0.5);

    bar.move(bar.pos() + QPoint(20, -10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return palette.geometry().bottom() + 1 == bar.geometry().top() + 16 - 6; }, 5000));

    state.setAnnotationEnabled(false);
    ASSERT_TRUE(hidden());
    EXPECT_FALSE(palette.isAttachedToAnchor());
    const QPoint kept = palette.pos();
    bar.move(bar.pos() + QPoint(20, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(palette.pos(), kept);

    // Each showing builds the palette anew.
    state.setAnnotationEnabled(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(palette.contentBuildCount(), builds + 2);
}

TEST_F(LiveDrawingPaletteWindowTest, BelowABarInTheUpperHalfAndUnderTheMovedButton)
{
    placeBar({300, screen.top() + 50});
    palette.setAnchor(&bar, 100);
    state.setAnnotationEnabled(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(palette.arrowEdge(), Edge::top);
    EXPECT_EQ(palette.geometry().top(), screen.top() + 50 + 40 + 6);
    EXPECT_EQ(palette.arrowCenterX(), palette.width() / 2.0);

    palette.setAnchorButtonCenterXOffset(20);
    EXPECT_NEAR(palette.x(), std::max(screen.left() + 10.0, 320 - palette.width() / 2.0), 0.5);
    // The arrow stays under the button after the screen's clamp.
    EXPECT_NEAR(palette.x() + palette.arrowCenterX(), 320, 0.5);
}

TEST_F(LiveDrawingPaletteWindowTest, WithoutAnAnchorItSitsAboveTheMainScreensBottom)
{
    state.setAnnotationEnabled(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(palette.arrowEdge(), Edge::top);
    EXPECT_EQ(palette.geometry().bottom() + 1, screen.bottom() + 1 - 60);
    EXPECT_NEAR(palette.geometry().center().x(), screen.center().x(), 1);
}

TEST_F(LiveDrawingPaletteWindowTest, ToolKeysOnlyInTheToolKeyMode)
{
    QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, u"r"_s);
    QCoreApplication::sendEvent(&palette, &r);
    EXPECT_EQ(state.selectedTool(), T::selection);
    state.setAnnotationEnabled(true);
    state.setShortcutModeActive(true);
    QCoreApplication::sendEvent(&palette, &r);
    EXPECT_EQ(state.selectedTool(), T::rectangle);
    ASSERT_TRUE(shown());
    ASSERT_NE(palette.paletteView(), nullptr);
    EXPECT_TRUE(palette.paletteView()->toolButton(T::rectangle)->isSelected());
}

}  // namespace
