#include "Features/Capture/OCRLinkPromptManager.h"

#include "support/FocusedProgram.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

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

}  // namespace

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
