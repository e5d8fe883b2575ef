// The in-place session on the KDE desktop (KWin, one 1280x720 output), the pointer driven through
// the desktop's RemoteDesktop portal.

#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "support/KWinWindowList.h"
#include "support/PortalKeyboard.h"
#include "support/Session.h"
#include "support/WaylandRoundTrip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Qt has seen no pointer event yet and puts the pointer at the screen's corner. The session's
// loupe shows nowhere until KWin tells the panel where the pointer is (KWin does as the panel
// appears under the pointer at rest), then there, and follows it; never at the corner.
TEST(InlineAreaAnnotateKWin, TheLoupeIsWhereKWinHasThePointerNotAtTheCorner)
{
    DZ_REQUIRE_WAYLAND();
    PortalKeyboard input;
    ASSERT_TRUE(input.start(30000, PortalKeyboard::pointer)) << input.answers.join(u"\n"_s).toStdString();
    // The portal moves the pointer by steps: on until KWin has it there.
    const QPoint at(700, 500);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QPoint> now = kwinCursorPosition();
            return now && (*now == at || (input.movePointer(at - *now) && false));
        },
        5000))
        << "KWin has the pointer elsewhere: " << input.answers.join(u"\n"_s).toStdString();
    const QPoint stale = QCursor::pos();
    ASSERT_NE(stale, at);

    InlineSessionFixture fixture;
    std::vector<CaptureResult> answers;
    // The program's own pointer, Qt's.
    InlineAreaAnnotateCoordinator coordinator{[&fixture] {
        InlineAreaSessionEnvironment env = fixture.environment();
        env.platform = InlineSessionPlatform::create();
        return env;
    }};
    coordinator.start(InlineSessionFixture::wholeScreenRequest(QGuiApplication::primaryScreen()),
                      [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
    const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession();
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->selectionPointerLocation())
        << "a loupe at " << session->selectionPointerLocation()->x() << "," << session->selectionPointerLocation()->y()
        << " before KWin said where the pointer is";

    std::vector<QPointF> seenAt;
    const auto loupeAt = [&](QPoint where) {
        return QTest::qWaitFor(
            [&] {
                const std::optional<QPointF> location = session->selectionPointerLocation();
                if (location && (seenAt.empty() || seenAt.back() != *location))
                    seenAt.push_back(*location);
                return location && *location == QPointF(where);
            },
            5000);
    };
    const auto seen = [&] {
        QStringList all;
        for (const QPointF& location : seenAt)
            all << u"%1,%2"_s.arg(location.x()).arg(location.y());
        return (all.isEmpty() ? u"no loupe"_s : all.join(u"; "_s)).toStdString();
    };
    EXPECT_TRUE(loupeAt(at)) << seen();
    ASSERT_TRUE(input.movePointer(QPointF(10, 10)));
    EXPECT_TRUE(loupeAt(at + QPoint(10, 10))) << seen();
    for (const QPointF& location : seenAt)
        EXPECT_FALSE(location == QPointF(stale)) << "the loupe was at " << stale.x() << "," << stale.y()
                                                 << ", where Qt puts a pointer it has not seen";
    session->cancel();
    coordinator.deleteWindows();
}
