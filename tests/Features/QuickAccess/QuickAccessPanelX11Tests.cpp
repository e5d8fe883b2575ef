// The card panel on a real X server with openbox: a child copy of this test program adds a card
// through the manager on a private server; the test, from its own X client, checks where the
// panel stands, that the focused window keeps the focus and that the pointer outside the cards
// reaches the window below.

#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kCornersVariable = "DZ_QUICK_ACCESS_PANEL_CORNERS";
// The parent moves the pointer here when it has seen enough.
const QPoint kDonePoint(1, 1);

}  // namespace

TEST(QuickAccessPanelChild, ShowsACardInTheCornerItIsGiven)
{
    const QStringList corners = ChildTestSession::entries(kCornersVariable);
    if (corners.isEmpty())
        GTEST_SKIP() << "runs only as the child of the panel tests";
    TestLogger log;
    UserDefaults defaults{QString()};
    defaults.set(QuickAccessSettingKeys::enabled.name(), true);
    defaults.set(QuickAccessSettingKeys::position.name(), corners.first());
    QuickAccessCardParts parts{log, defaults};
    QuickAccessManager* self = nullptr;
    QuickAccessPanelController panel({log, QuickAccessPanelEnvironment::defaultEnvironment(), [&](QWidget* parent) -> QWidget* {
                                          return new QuickAccessStackView(*self, makeQuickAccessPlaceholderCard, {}, parent);
                                      }});
    QuickAccessManagerDependencies d;
    d.defaults = &defaults;
    d.logger = &log.logger();
    d.panel = &panel;
    d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(QColor(30, 160, 60));
        done(ThumbnailResult{image, 1});
    };
    auto manager = std::make_unique<QuickAccessManager>(std::move(d), parts.dependencies(log));
    self = manager.get();
    const QString file = parts.home.path() + u"/shot.png"_s;
    QImage(400, 240, QImage::Format_RGB32).save(file);
    manager->addDadevoviza(file, {});
    const bool settled = ChildTestSession::waitFor([&] { return panel.isVisible() && !panel.isAnimating(); }, 5000);
    ASSERT_TRUE(settled);
    ChildTestSession::waitFor([] { return false; }, 300);  // the window manager has placed it
    const QRect frame = panel.panel()->geometry();
    ChildTestSession::say(u"PANEL 0 %1 %2 %3 %4 %5"_s.arg(panel.panel()->winId()).arg(frame.x()).arg(frame.y())
                              .arg(frame.width()).arg(frame.height()));
    ChildTestSession::waitFor([] { return QCursor::pos() == kDonePoint; }, 20000);
    manager.reset();
}

namespace {

struct XClient {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    explicit XClient(const QString& display)
    {
        c = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~XClient()
    {
        if (c)
            xcb_disconnect(c);
    }
    uint32_t activeWindow() const
    {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr);
        if (!atom)
            return 0;
        uint32_t window = 0;
        if (xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
            if (xcb_get_property_value_length(p) == 4)
                window = *static_cast<uint32_t*>(xcb_get_property_value(p));
            std::free(p);
        }
        std::free(atom);
        return window;
    }
    // The top-level window (a window manager frame) that takes the pointer where it is.
    uint32_t windowUnderPointer() const
    {
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
        const uint32_t child = r ? r->child : 0;
        std::free(r);
        return child;
    }
    // The top-level window holding `window`.
    uint32_t topLevelOf(uint32_t window) const
    {
        for (;;) {
            xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
            if (!r)
                return 0;
            const uint32_t parent = r->parent, treeRoot = r->root;
            std::free(r);
            if (parent == treeRoot)
                return window;
            window = parent;
        }
    }
};

}  // namespace

TEST(QuickAccessPanelX11, ACardShowsInTheCornerOfThePointersScreenWithoutTakingFocusOrClicksElsewhere)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    const uint32_t below = fixture.showManaged(QRect(1000, 40, 880, 1000), QColor(200, 40, 40), u"Below"_s);
    ASSERT_TRUE(fixture.activate(below));
    fixture.movePointer(QPoint(1400, 300));
    XClient x(server.displayName());
    ASSERT_TRUE(x.c);
    const uint32_t focused = x.activeWindow();
    ASSERT_EQ(focused, below);

    ChildTestSession child(server, {kCornersVariable, {u"bottomRight"_s}, u"QuickAccessPanelChild.ShowsACardInTheCornerItIsGiven"_s, true});
    const QStringList panel = child.await(u"PANEL"_s, 0).split(u' ');
    ASSERT_EQ(panel.size(), 5) << panel.join(u' ').toStdString();
    const uint32_t window = panel[0].toUInt();
    const QRect frame(panel[1].toInt(), panel[2].toInt(), panel[3].toInt(), panel[4].toInt());
    // The bottom-right corner of the pointer's screen, 20 from its edges, room for five cards.
    EXPECT_EQ(frame, QRect(1920 - 20 - 204, 1080 - 20 - 616, 204, 616));
    const QRect onServer = fixture.rootGeometry(window);
    EXPECT_EQ(onServer, frame);
    EXPECT_EQ(x.activeWindow(), focused);

    // One card: only the bottom 136 points take the pointer.
    const uint32_t panelTop = x.topLevelOf(window);
    const uint32_t belowTop = x.topLevelOf(below);
    fixture.movePointer(frame.bottomLeft() + QPoint(100, -60));
    EXPECT_EQ(x.windowUnderPointer(), panelTop);
    fixture.movePointer(frame.topLeft() + QPoint(100, 100));
    EXPECT_EQ(x.windowUnderPointer(), belowTop);
    fixture.movePointer(frame.bottomLeft() + QPoint(100, -200));
    EXPECT_EQ(x.windowUnderPointer(), belowTop);
    EXPECT_EQ(x.activeWindow(), focused);

    fixture.movePointer(kDonePoint);
    EXPECT_TRUE(child.finishedCleanly());
}

namespace {

// The visible (bounding) shape of `window` as the server holds it, in its own pixels.
QRegion boundingShape(xcb_connection_t* c, uint32_t window)
{
    QRegion shape;
    if (auto* r = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
        for (auto it = xcb_shape_get_rectangles_rectangles_iterator(r); it.rem; xcb_rectangle_next(&it))
            shape += QRect(it.data->x, it.data->y, it.data->width, it.data->height);
        std::free(r);
    }
    return shape;
}

uint32_t parentOf(xcb_connection_t* c, uint32_t window)
{
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const uint32_t parent = r && r->parent != r->root ? r->parent : 0;
    std::free(r);
    return parent;
}

}  // namespace

// Without a compositor the panel is cut to its cards. The screen shows it only where both its own
// shape and the window manager's frame let it through, and the manager gives the frame the new
// shape on its own turn: a shape that grows reaches the frame at once, so what the panel paints
// there is not cut away meanwhile. The server is held, so the manager has no turn.
TEST(QuickAccessPanelX11, AShapeThatGrowsReachesTheWindowManagersFrameAtOnce)
{
    DZ_REQUIRE_X11();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11 && x11->connection());
    xcb_connection_t* c = x11->connection();
    QuickAccessPanel panel(QRect(100, 100, 240, 400), true);
    panel.updatePassthroughRegion(1, 1);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const auto window = static_cast<uint32_t>(panel.winId());
    uint32_t frame = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        frame = parentOf(c, window);
        return frame && boundingShape(c, frame) == boundingShape(c, window);
    }, 5000)) << "the window manager frames the panel with its shape";
    const QRegion one = boundingShape(c, window);

    xcb_grab_server(c);
    panel.updatePassthroughRegion(2, 1);
    const QRegion two = boundingShape(c, window);
    const QRegion framed = boundingShape(c, frame);
    xcb_ungrab_server(c);
    xcb_flush(c);

    ASSERT_FALSE((two - one).isEmpty()) << "the shape grew by a card";
    EXPECT_TRUE((two - framed).isEmpty()) << "the frame lets all of it through";
}
