#include "Features/Capture/OCRLinkPromptManager.h"

#include "Platform/CompositorStatus.h"
#include "support/ChildTestSession.h"
#include "support/FocusedProgram.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One 32-bit list property of `window`, read from the server.
QList<uint32_t> property(const QString& display, uint32_t window, const char* name)
{
    QList<uint32_t> out;
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return out;
    }
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    if (atom) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        if (r && r->format == 32) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
                out.append(values[i]);
        }
        free(r);
        free(atom);
    }
    xcb_disconnect(c);
    return out;
}

// The prompt's wait as the child sees it: whether one is pending; it never fires on its own.
class WatchedPromptTimer final : public OCRLinkPromptTimer {
public:
    void start(std::chrono::milliseconds, std::function<void()>) override { pending = true; }
    void cancel() override { pending = false; }
    bool pending = false;
};

constexpr const char* kPromptVariable = "DZ_LINK_PROMPT_SHOWS";
// Where the parent puts the pointer to say: done.
const QPoint kDonePoint(3, 3);

}  // namespace

TEST(OCRLinkPromptChild, ShowsAPromptForTheParent)
{
    if (ChildTestSession::entries(kPromptVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the link prompt tests";
    TestLogger log;
    auto timer = std::make_unique<WatchedPromptTimer>();
    WatchedPromptTimer* wait = timer.get();
    OCRLinkPromptManager manager({
        .screens = [] { return ScreenUtility::currentScreens(); },
        .pointer = [] { return ScreenUtility::pointerLocation(); },
        .compositing = [] { return CompositorStatus::shared().isCompositing(); },
        .logger = log,
        .timer = std::move(timer),
    });
    manager.show({QUrl(u"https://example.com/docs"_s), QUrl(u"https://example.org/"_s)});
    QWidget* panel = manager.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return panel->windowHandle() && panel->windowHandle()->isExposed(); }, 10000));
    const QRect g = panel->geometry();
    ChildTestSession::say(u"SHOWN 0 %1 %2 %3 %4 %5"_s.arg(panel->winId()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return !wait->pending; }, 20000));
    ChildTestSession::say(u"PAUSED 0 yes"_s);
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return wait->pending; }, 20000));
    ChildTestSession::say(u"COUNTING 0 yes"_s);
    ASSERT_TRUE(ChildTestSession::waitFor([] { return QCursor::pos() == kDonePoint; }, 30000));
}

// With two monitors and the pointer on the second, the prompt stands centred near the bottom of
// that one; the pointer resting on it holds its wait, and leaving starts it again.
TEST(OCRLinkPromptManagerX11, OnTheMonitorUnderThePointerAndHeldWhileThePointerRestsOnIt)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"LEFT"_s, QRect(0, 0, 960, 1080)}, {u"RIGHT"_s, QRect(960, 0, 960, 1080)}}));
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(1700, 200));

    ChildTestSession child(server, {kPromptVariable, {u"show"_s}, u"OCRLinkPromptChild.*"_s, true});
    const QStringList shown = child.await(u"SHOWN"_s, 0).split(u' ');
    ASSERT_EQ(shown.size(), 5) << shown.join(u' ').toStdString();
    const uint32_t window = shown[0].toUInt();
    // Where the server has it: the child's own idea of its geometry can lag behind the window
    // manager's placement on a busy machine.
    const int height = shown[4].toInt();
    const QRect frame(960 + 480 - 190, 1080 - 100 - height, 380, height);
    EXPECT_EQ(shown[3].toInt(), 380);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.rootGeometry(window) == frame; }))
        << "where the server has it: " << shown.join(u' ').toStdString();

    input.move(frame.center());
    EXPECT_EQ(child.await(u"PAUSED"_s, 0), u"yes"_s);
    input.move(QPoint(1700, 200));
    EXPECT_EQ(child.await(u"COUNTING"_s, 0), u"yes"_s);

    input.move(kDonePoint);
    EXPECT_TRUE(child.finishedCleanly());
}

// The prompt over another program that has the focus: that program keeps it, and the prompt stands
// centred on the screen under the pointer, its bottom edge 100 points above that screen's work area.
TEST(OCRLinkPromptManagerX11, ShowsWithoutTakingTheFocusOnTheScreenUnderThePointer)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    const QRect root = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GE(root.width(), 1200);
    // The server's one screen seen as two side by side; the pointer on the right one.
    const QRect left(root.x(), root.y(), root.width() / 2, root.height());
    const QRect right(root.x() + root.width() / 2, root.y(), root.width() - root.width() / 2, root.height());
    const QRect rightWorkArea = right.adjusted(0, 0, 0, -40);
    FocusedProgram other(display, QRect(left.x() + 50, left.y() + 50, 300, 200));
    ASSERT_NE(other.window(), 0u);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return other.focus() == other.window(); }));

    TestLogger log;
    QList<QUrl> opened;
    OCRLinkPromptManager manager({
        .screens = [&] { return QList<ScreenGeometry>{{left, left, true}, {right, rightWorkArea, false}}; },
        .pointer = [&] { return right.center(); },
        .compositing = [] { return false; },
        .openURL = [&](const QUrl& url) { opened.append(url); },
        .logger = log,
    });
    manager.show({QUrl(u"https://example.com/docs"_s), QUrl(u"https://example.org/"_s)});
    QWidget* panel = manager.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    const uint32_t window = uint32_t(panel->winId());

    // Asks the window manager for no focus, neither by input hint nor at map time.
    const QList<uint32_t> hints = property(display, window, "WM_HINTS");
    ASSERT_GE(hints.size(), 2);
    EXPECT_TRUE(hints[0] & 1u) << "input hint present";
    EXPECT_EQ(hints[1], 0u) << "input: false";
    EXPECT_EQ(property(display, window, "_NET_WM_USER_TIME"), QList<uint32_t>{0u});
    // On every desktop.
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return property(display, window, "_NET_WM_DESKTOP") == QList<uint32_t>{0xFFFFFFFFu}; }));
    X11WindowFixture fixture(display);
    ASSERT_TRUE(fixture.isConnected());
    fixture.sync();
    EXPECT_EQ(other.focus(), other.window());
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

    // Where the server has it.
    const QRect placed = fixture.rootGeometry(window);
    EXPECT_EQ(placed.width(), 380);
    EXPECT_EQ(placed.x(), right.x() + right.width() / 2 - 190);
    EXPECT_EQ(placed.y() + placed.height(), rightWorkArea.y() + rightWorkArea.height() - 100);
    EXPECT_TRUE(right.contains(placed));
    EXPECT_TRUE(opened.isEmpty());
}
