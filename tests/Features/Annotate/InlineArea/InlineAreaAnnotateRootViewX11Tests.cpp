#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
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
