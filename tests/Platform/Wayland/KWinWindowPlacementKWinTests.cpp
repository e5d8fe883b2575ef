// The program's frameless windows under KWin, which places a new window of its own accord (at the
// centre of the 1280x720 output) unless told where.

#include "Platform/Wayland/KWinWindowPlacement.h"

#include "support/KWinWindowList.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// KWin's frame of the window of this process titled `title`; none while KWin shows none.
std::optional<QRect> kwinFrameOf(const QString& title)
{
    const auto windows = kwinWindowsOf(QCoreApplication::applicationPid());
    if (!windows)
        return std::nullopt;
    for (const KWinWindow& window : *windows)
        if (window.caption.startsWith(title))
            return window.frame;
    return std::nullopt;
}

::testing::AssertionResult kwinShows(const QString& title, const QRect& frame)
{
    std::optional<QRect> seen;
    if (QTest::qWaitFor([&] { return (seen = kwinFrameOf(title)) == frame; }, 10000))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (seen)
        failure << "KWin shows it at " << seen->x() << "," << seen->y() << " " << seen->width() << "x" << seen->height();
    else
        failure << "KWin shows no such window";
    return failure;
}

}  // namespace

// A panel shown where the program put it, moved while shown, hidden and shown again (by the
// widget, and by its window alone as around a grab), and moved while hidden: each time KWin shows
// it where the program put it last.
TEST(KWinWindowPlacement, FramelessWindowsGoWhereTheProgramPutsThem)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<KWinWindowPlacement> placement = KWinWindowPlacement::create();
    ASSERT_TRUE(placement) << "KWin offers no plasma-shell protocol";
    placement->follow();

    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    panel.setWindowTitle(u"placed panel"_s);
    panel.setAttribute(Qt::WA_ShowWithoutActivating);
    panel.resize(240, 90);
    ASSERT_TRUE(KWinWindowPlacement::isPlaced(panel));
    panel.move(96, 64);
    panel.show();
    EXPECT_TRUE(kwinShows(u"placed panel"_s, QRect(96, 64, 240, 90))) << "shown";

    panel.move(700, 500);
    EXPECT_TRUE(kwinShows(u"placed panel"_s, QRect(700, 500, 240, 90))) << "moved while shown";

    panel.hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return kwinFrameOf(u"placed panel"_s) == std::nullopt; }, 10000));
    panel.show();
    EXPECT_TRUE(kwinShows(u"placed panel"_s, QRect(700, 500, 240, 90))) << "shown again";

    panel.windowHandle()->hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return kwinFrameOf(u"placed panel"_s) == std::nullopt; }, 10000));
    panel.windowHandle()->setVisible(true);
    EXPECT_TRUE(kwinShows(u"placed panel"_s, QRect(700, 500, 240, 90))) << "its window shown again alone";

    panel.hide();
    panel.move(20, 600);
    panel.show();
    EXPECT_TRUE(kwinShows(u"placed panel"_s, QRect(20, 600, 240, 90))) << "moved while hidden";

    // A window with a frame is KWin's to place.
    QWidget framed;
    EXPECT_FALSE(KWinWindowPlacement::isPlaced(framed));
}
