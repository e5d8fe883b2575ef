#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct InlineRootViewX11Test : ::testing::Test, InlineSessionFixture { };

}  // namespace

// Pointer input on the real panel once an area is selected: a drag that starts on a resize handle
// resizes the area; one that starts inside the area, away from the handles, draws on it.
TEST_F(InlineRootViewX11Test, ADragFromAHandleResizesTheAreaAndOneInsideItDraws)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect geometry = screen->geometry();
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    const QRect area(QPoint(geometry.width() / 4, geometry.height() / 4), QPoint(geometry.width() / 2, geometry.height() / 2));

    struct Case {
        const char* name;
        bool onHandle;       // else inside the area, away from the handles
        QPoint by;
        QSizeF grownBy;      // the area's size change
        size_t annotations;  // drawn on it
    };
    const std::vector<Case> cases{
        {"the right handle", true, QPoint(40, 0), QSizeF(40, 0), 0},
        {"inside the area", false, QPoint(50, 30), QSizeF(0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CaptureResult> answers;
        InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
        const InlineAreaAnnotateRequest request = wholeScreenRequest(screen);
        coordinator.start(request, [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
        const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
        ASSERT_EQ(panels.size(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.front()));
        const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession();

        input.drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->phase() == InlineAreaAnnotatePhase::annotating; }, 3000));
        const QRectF selected = *session->selectionRect();
        session->state().setSelectedTool(AnnotationToolType::rectangle);

        const QPoint from = c.onHandle ? QPoint(qRound(selected.right()), qRound(selected.center().y()))
                                       : (selected.center() - QPointF(30, 20)).toPoint();
        input.drag(from, from + c.by);
        const QSizeF expected = selected.size() + c.grownBy;
        EXPECT_TRUE(QTest::qWaitFor([&] { return session->selectionRect() && session->selectionRect()->size() == expected; }, 3000))
            << "the area is " << session->selectionRect()->width() << " x " << session->selectionRect()->height();
        EXPECT_TRUE(QTest::qWaitFor([&] { return session->state().annotations().size() == c.annotations; }, 3000))
            << session->state().annotations().size() << " annotations";

        session->cancel();
        EXPECT_EQ(answers.size(), 1u);
    }
}

// The pointer coming from below straight onto a tab of the mode bar, in steps of 20 points as a
// quick hand moves it: over the bar the session's crosshair and loupe go, and the bar shows as it
// draws itself, with nothing over it.
TEST_F(InlineRootViewX11Test, ThePointerComingStraightOntoAModeTabHidesTheCrosshairAndTheLoupe)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->devicePixelRatio(), 1.0);
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    input.move(screen->geometry().center());

    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
    coordinator.start(wholeScreenRequest(screen), [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.front()));
    const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession();
    InlineAreaAnnotateRootView* root = panels.front()->rootView();
    InlineAreaModeBar* bar = root->overlayChrome().modeBar();
    // The bar shows on the display the pointer moves over.
    input.move(screen->geometry().center() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));

    // A tab right of the bar's middle, entered from 60 points below its centre; the loupe lies
    // right of and below the pointer, over the frozen screen as the panel draws it, below the bar.
    InlineAreaModeBarTab* tab = bar->tab(InlineAreaModeBar::Mode::record);
    const QPoint target = tab->mapToGlobal(tab->rect().center());
    const QPoint start = target + QPoint(0, 60);
    const QRect loupeArea(target.x() - 200, bar->mapToGlobal(QPoint(0, bar->height())).y(), 600, 400);
    const auto frozenScreen = [&] {
        QImage image(loupeArea.size(), QImage::Format_RGB32);
        root->render(&image, QPoint(), QRegion(QRect(root->mapFromGlobal(loupeArea.topLeft()), loupeArea.size())),
                     QWidget::DrawWindowBackground);
        return image;
    };
    input.move(start);
    // The chrome's points are the display's, y up.
    const QPointF startInView(start.x() - screen->geometry().left(), screen->geometry().bottom() + 1 - start.y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->pointerChrome() && root->pointerChrome()->lastPoint() == startInView; }))
        << "the chrome follows the pointer below the bar";
    ASSERT_TRUE(root->pointerChrome()->magnifier().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return input.rootImage(loupeArea) != frozenScreen(); })) << "the loupe is drawn";
    for (const int below : {40, 20, 0})
        input.move(target + QPoint(0, below));

    EXPECT_TRUE(QTest::qWaitFor([&] { return session->isPointerOverChrome(); }));
    EXPECT_FALSE(root->pointerChrome()->lastPoint()) << "crosshair and loupe hidden";
    EXPECT_FALSE(platform->cursorHidden()) << "the pointer's own arrow shows over the bar";
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.rootImage(loupeArea) == frozenScreen(); })) << "the loupe is gone from the screen";
    // The panel of the bar on screen, inside its hairline and clear of its rounded corners, is the
    // bar's own drawing, with nothing over it.
    const int corner = int(InlineAreaModeBar::cornerRadius);
    const QRect panel = QRectF(bar->frame().translated(-QPointF(bar->pos()))).toAlignedRect().adjusted(corner, 2, -corner, -2);
    const QRect onScreen(bar->mapToGlobal(panel.topLeft()), panel.size());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage drawn = bar->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(panel);
        return input.rootImage(onScreen) == drawn;
    })) << "something is drawn over the bar";

    session->cancel();
    EXPECT_EQ(answers.size(), 1u);
}

// A window just under the mode bar, the pointer on it, then one XTest motion onto the bar: the
// window's highlight stays while the pointer is over the bar.
TEST_F(InlineRootViewX11Test, OneMotionFromAWindowOntoTheModeBarKeepsTheWindowsHighlight)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->devicePixelRatio(), 1.0);
    const QRect geometry = screen->geometry();
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    input.move(geometry.center());

    // The bar lies from 16 to 56 points down; the window from 70, in desktop points.
    const QRectF windowDesktop(0, 70, geometry.width(), 300);
    WindowSelectionCandidate window;
    window.target.windowID = 7;
    window.target.frame = QRectF(0, geometry.height() - windowDesktop.bottom(), windowDesktop.width(), windowDesktop.height());
    window.target.displayID = 1;
    InlineAreaAnnotateRequest request = wholeScreenRequest(screen);
    request.windowSnapshot = WindowSelectionSnapshot{{window}};

    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
    coordinator.start(request, [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.front()));
    const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession();
    InlineAreaModeBar* bar = panels.front()->rootView()->overlayChrome().modeBar();

    // The bar is centred on the display. The session reads the pointer where XTest puts it,
    // as the live platform does, when the panel's window has the move.
    const int x = geometry.center().x();
    const auto moveTo = [&](QPoint p) {
        platform->pointer = InlineSessionPlatform::fromQtGlobal(QPointF(p));
        input.move(p);
    };
    moveTo(QPoint(x, 78));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->hoverHighlightRect() == windowDesktop; }))
        << "the window under the pointer is highlighted";
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(bar->frame().contains(QPointF(x, 45)));
    moveTo(QPoint(x, 45));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isPointerOverChrome(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(session->hoverHighlightRect(), windowDesktop);

    session->cancel();
    EXPECT_EQ(answers.size(), 1u);
}
