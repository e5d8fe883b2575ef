// The feature tour on the test command's X server: a fresh home's first start opens it, Return
// answers "Get Started", the title bar's close button records nothing, and the geometry rules.

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Onboarding/VuroOnboardingView.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "support/ChildTestSession.h"
#include "support/FeatureTourRig.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TempHome.h"
#include "support/TestLanguages.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr uint8_t kReturn = 36;

// A tour over a temporary home's settings, with the capture and shortcut managers of the rig.
struct TourRig {
    TempHome home;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(home.paths().userDefaultsFile());
    FeatureTourRig parts{*defaults};
    TestLanguages languages{{}};
    StoredActivation activation;
    FixedMotionPreference motionSource;
    VuroMotionPreferences motion{motionSource};
    FeatureAvailability availability{parts.log, [](const QString&) {}};
    std::unique_ptr<VuroOnboardingWindowController> tour;
    std::unique_ptr<SplashWindowController> splash;
    VuroOnboardingView* view = nullptr;
    int closes = 0;

    explicit TourRig(bool reduceMotion = false)
    {
        motionSource.setReducesMotion(reduceMotion);
        parts.make();
        tour = std::make_unique<VuroOnboardingWindowController>(VuroOnboardingWindowController::Dependencies{
            .activation = activation,
            .defaults = *defaults,
            .logger = parts.log.logger(),
            .motion = motion,
            .makeContent =
                [this](std::function<void()> close) -> QWidget* {
                    VuroOnboardingModel::Dependencies d = parts.dependencies();
                    d.onDismiss = std::move(close);
                    view = VuroOnboardingView::make(std::move(d), languages.manager(), QIcon());
                    return view;
                },
        });
        tour->onClose = [this] { ++closes; };
        splash = std::make_unique<SplashWindowController>(*defaults, [this] { return parts.capture->hasPermission(); }, availability,
                                                          [this] { tour->show(); });
    }

    bool tourShown() const { return tour->window() && tour->window()->isVisible(); }
    bool tourClosed() const { return !tour->window(); }
};

// Presses and drags on the tour's background through XTest. Each button change is let through
// only once the program has taken the last one, as at a person's pace: events that pile up reach
// it with the pointer's later place.
struct BackgroundDrag {
    TourRig& rig;
    XTestInput input{qEnvironmentVariable("DISPLAY")};

    // A point of the background, outside the centred column.
    QPoint background() const { return rig.view->mapToGlobal(QPoint(16, 16)); }
    bool press(bool down)
    {
        input.button(1, down);
        return QTest::qWaitFor([&] { return bool(QGuiApplication::mouseButtons() & Qt::LeftButton) == down; }, 10000);
    }
    bool by(QPoint offset, int steps = 8)
    {
        const QPoint from = background();
        input.move(from);
        if (!press(true))
            return false;
        for (int step = 1; step <= steps; ++step)
            input.move(from + offset * step / steps);
        return press(false);
    }
};

} // namespace

TEST(VuroOnboardingWindowController, AFreshHomesFirstStartShowsTheTourAndReturnFinishesIt)
{
    TourRig rig;
    ASSERT_TRUE(rig.parts.check());
    rig.splash->show(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.tourShown(); }));
    QWidget* window = rig.tour->window();
    EXPECT_EQ(window->windowTitle(), u"Dezavovuru V"_s);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint) << "in the window manager's frame";
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.tour->isPresenting(); }));
    EXPECT_EQ(window->geometry(), VuroOnboardingWindowController::preferredFrame(window));
    EXPECT_TRUE(VuroOnboardingWindowController::visibleFrame(window->screen()).contains(window->frameGeometry()))
        << "title bar inside the screen";
    EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(rig.view, nullptr);
    EXPECT_LE(rig.view->column()->width(), VuroOnboardingView::maximumColumnWidth);
    EXPECT_EQ(rig.view->permissionRow()->badgeText(), u"Granted"_s);
    EXPECT_EQ(rig.view->shownKeys(u"area"_s), rig.parts.shortcuts->shortcut(GlobalShortcutKind::area)->displayParts());
    EXPECT_TRUE(rig.view->shownKeys(u"menubar"_s).isEmpty());

    // A second request while it is open brings the same window forward.
    rig.tour->show();
    EXPECT_EQ(rig.tour->window(), window);

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    input.key(kReturn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.tourClosed(); }));
    EXPECT_EQ(rig.closes, 1);
    const UserDefaults stored(rig.home.paths().userDefaultsFile());
    EXPECT_EQ(stored.boolValue(u"onboardingCompleted"_s), true);

    // The next start: onboarding finished and capture permitted, so nothing opens.
    rig.splash->show(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.tour->window(), nullptr);
    // Asked for from the settings, it opens all the same.
    rig.splash->show(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.tourShown(); }));
}

TEST(VuroOnboardingWindowController, TheCloseButtonRecordsNothingAndGivesBackTheTaskBarEntry)
{
    const struct {
        const char* name;
        QVariant showDockIcon;
        ActivationPolicy after;
    } cases[] = {
        {"task-bar entry hidden by the user", false, ActivationPolicy::accessory},
        {"task-bar entry kept", QVariant(), ActivationPolicy::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TourRig rig(true);
        rig.defaults->set(u"showDockIcon"_s, c.showDockIcon);
        rig.tour->show();
        ASSERT_TRUE(rig.tourShown());
        EXPECT_DOUBLE_EQ(rig.tour->window()->windowOpacity(), 1.0) << "no fade under reduce motion";
        EXPECT_FALSE(rig.tour->isPresenting());
        rig.tour->window()->close();
        EXPECT_TRUE(rig.tourClosed()) << "closed at once";
        EXPECT_EQ(rig.closes, 1);
        EXPECT_EQ(rig.activation.policy(), c.after);
        EXPECT_FALSE(rig.defaults->hasStoredValue(u"onboardingCompleted"_s));
    }
}

TEST(VuroOnboardingWindowController, GetStartedFadesTheWindowOut)
{
    TourRig rig;
    rig.tour->show();
    ASSERT_TRUE(rig.tourShown());
    rig.view->getStartedButton()->click();
    EXPECT_TRUE(rig.tour->window()) << "still there while it fades";
    rig.view->getStartedButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.tourClosed(); }));
    EXPECT_EQ(rig.closes, 1) << "one fade, one close";
    EXPECT_EQ(rig.defaults->boolValue(u"onboardingCompleted"_s), true);
}

namespace {

struct XcbConnection {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ~XcbConnection() { xcb_disconnect(c); }
    xcb_atom_t atom(const char* name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return reply ? reply->atom : XCB_ATOM_NONE;
    }
    // The 32-bit values of a window's property; empty when it is unset.
    std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr), &free);
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }
};

}  // namespace

// The window manager is told the tour's size is fixed, so it offers neither resizing nor
// maximising; closing and minimising stay.
TEST(VuroOnboardingWindowController, TheWindowCanBeNeitherResizedNorMaximised)
{
    TourRig rig(true);
    rig.tour->show();
    ASSERT_TRUE(rig.tourShown());
    QWidget* window = rig.tour->window();
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    XcbConnection x;
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    const auto id = xcb_window_t(window->winId());
    const std::vector<uint32_t> hints = x.property(id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    ASSERT_GE(hints.size(), 9u);
    constexpr uint32_t minSize = 16, maxSize = 32;
    EXPECT_EQ(hints[0] & (minSize | maxSize), minSize | maxSize);
    EXPECT_EQ(hints[5], hints[7]) << "minimum width is the maximum";
    EXPECT_EQ(hints[6], hints[8]) << "minimum height is the maximum";

    // What the window manager then allows.
    const xcb_atom_t allowedName = x.atom("_NET_WM_ALLOWED_ACTIONS");
    std::vector<uint32_t> allowed;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        allowed = x.property(id, allowedName, XCB_ATOM_ATOM);
        return !allowed.empty();
    }, 5000));
    const auto allows = [&](const char* action) { return std::ranges::count(allowed, x.atom(action)) > 0; };
    EXPECT_FALSE(allows("_NET_WM_ACTION_RESIZE"));
    EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_TRUE(allows("_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(allows("_NET_WM_ACTION_MINIMIZE"));
}

// The window follows a drag on its background while the button is held and stays where the
// release left it; a click moves nothing, and neither do the pointer's moves after it.
TEST(VuroOnboardingWindowController, TheBackgroundMovesTheWindowOnlyWhileTheButtonIsHeld)
{
    TourRig rig(true);
    rig.tour->show();
    ASSERT_TRUE(rig.tourShown());
    QWidget* window = rig.tour->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == VuroOnboardingWindowController::preferredFrame(window); }));
    const QPoint start = window->pos();
    BackgroundDrag mouse{rig};
    XTestInput& input = mouse.input;
    ASSERT_TRUE(input.isConnected());
    const auto background = [&] { return mouse.background(); };
    ASSERT_FALSE(rig.view->column()->geometry().contains(QPoint(16, 16)));
    const auto press = [&](bool down) { return mouse.press(down); };
    const auto drag = [&](QPoint by) { return mouse.by(by); };

    input.move(background());
    ASSERT_TRUE(press(true));
    ASSERT_TRUE(press(false));
    input.move(background() + QPoint(300, 200));
    input.move(background() + QPoint(360, 260));
    // A drag after the click moves the window by the drag alone.
    ASSERT_TRUE(drag(QPoint(40, 30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == start + QPoint(40, 30); }, 10000))
        << window->pos().x() << "," << window->pos().y();
    // The release ended it: the pointer's moves after it leave the window where it is, which the
    // next drag then starts from.
    input.move(background() + QPoint(-200, 150));
    ASSERT_TRUE(drag(QPoint(-60, 20)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == start + QPoint(-20, 50); }, 10000))
        << window->pos().x() << "," << window->pos().y();
}

TEST(VuroOnboardingWindowController, PreferredFrame)
{
    const struct {
        QRect visible;
        QRect frame;
    } cases[] = {
        {{0, 0, 1000, 600}, {200, 16, 600, 568}},
        {{0, 0, 2000, 1200}, {700, 240, 600, 720}},
        {{0, 0, 20, 20}, {10, 10, 1, 1}},
        {{0, 0, 1440, 900}, {420, 90, 600, 720}},
        {{1920, 30, 1280, 994}, {2260, 167, 600, 720}},
        {{0, 0, 633, 753}, {17, 17, 600, 720}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroOnboardingWindowController::preferredFrame(c.visible), c.frame) << c.visible.width() << "x" << c.visible.height();
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(VuroOnboardingWindowController::visibleFrame(nullptr), primary);
}

TEST(VuroOnboardingWindowController, PreferredFrameKeepsTheWindowManagersFrameOnScreen)
{
    const QMargins titleBar(1, 20, 1, 1);
    const struct {
        QRect visible;
        QSize size;
    } cases[] = {
        {{0, 0, 1920, 1080}, {600, 720}},
        {{0, 0, 1280, 720}, {600, 667}},
        {{0, 0, 1366, 740}, {600, 687}}, // 768 high with a 28-point panel
        {{0, 28, 1366, 740}, {600, 687}},
    };
    for (const auto& c : cases) {
        const QRect frame = VuroOnboardingWindowController::preferredFrame(c.visible, titleBar);
        EXPECT_EQ(frame.size(), c.size) << c.visible.width() << "x" << c.visible.height();
        EXPECT_EQ(c.visible.marginsRemoved({16, 16, 16, 16}).intersected(frame + titleBar), frame + titleBar)
            << c.visible.width() << "x" << c.visible.height();
    }
}

namespace {

constexpr const char* kTwoMonitorsVariable = "DZ_TOUR_TWO_MONITORS";

// Counts the exposures of a window.
struct ExposureCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            ++count;
        return false;
    }
};

}  // namespace

// The child of the next test, on a server split into a 1280 x 1080 monitor and a 640 x 480 one
// right of it: the tour dragged by its background from one to the other re-sizes once and is
// centred where it is dropped; moved by the user, it stays where it is when uncovered.
TEST(VuroOnboardingWindowControllerChild, FitsTheMonitorItIsDroppedOnOnce)
{
    if (ChildTestSession::entries(kTwoMonitorsVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the two-monitor tour test";
    const auto screenNamed = [](const QString& name) -> QScreen* {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == name)
                return screen;
        return nullptr;
    };
    QScreen* left = screenNamed(u"LEFT"_s);
    QScreen* right = screenNamed(u"RIGHT"_s);
    ASSERT_TRUE(left && right);

    TourRig rig(true);
    rig.tour->show();
    ASSERT_TRUE(rig.tourShown());
    QWidget* window = rig.tour->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWindow* handle = window->windowHandle();
    const auto fittedOn = [&](QScreen* screen) {
        return VuroOnboardingWindowController::preferredFrame(VuroOnboardingWindowController::visibleFrame(screen),
                                                              handle->frameMargins());
    };
    X11WindowFixture x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isConnected());
    const auto id = uint32_t(window->winId());
    const auto settledAt = [&](QScreen* screen, const QRect& frame) {
        return QTest::qWaitFor([&] {
            return window->screen() == screen && window->geometry() == frame && x.rootGeometry(id) == frame;
        }, 10000);
    };
    ASSERT_TRUE(settledAt(left, fittedOn(left)));

    int resizes = 0;
    QObject::connect(handle, &QWindow::heightChanged, [&] { ++resizes; });
    BackgroundDrag mouse{rig};
    ASSERT_TRUE(mouse.input.isConnected());
    const auto drag = [&](QPoint by) { return mouse.by(by, 30); };

    // Dropped on the smaller monitor: one re-size, centred there, and no more changes after it.
    ASSERT_TRUE(drag(QPoint(900, 0)));
    EXPECT_TRUE(settledAt(right, fittedOn(right))) << window->geometry().x() << "," << window->geometry().y() << " "
                                                   << window->width() << "x" << window->height();
    EXPECT_EQ(resizes, 1);
    // And back.
    ASSERT_TRUE(drag(QPoint(-900, 0)));
    EXPECT_TRUE(settledAt(left, fittedOn(left))) << window->geometry().x() << "," << window->geometry().y() << " "
                                                 << window->width() << "x" << window->height();
    EXPECT_EQ(resizes, 2);

    // Moved on its monitor, then covered and uncovered: it stays where the user put it.
    ASSERT_TRUE(drag(QPoint(-100, 50)));
    const QRect moved = fittedOn(left).translated(-100, 50);
    ASSERT_TRUE(settledAt(left, moved)) << window->geometry().x() << "," << window->geometry().y();
    ExposureCount exposures;
    handle->installEventFilter(&exposures);
    const uint32_t cover = x.showManaged(moved.adjusted(-20, -20, 20, 20), QColor(40, 120, 200), u"Cover"_s);
    const int before = exposures.count;
    x.destroy(cover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exposures.count > before; }, 10000)) << "uncovered";
    EXPECT_EQ(window->geometry(), moved) << window->geometry().x() << "," << window->geometry().y();
    EXPECT_EQ(resizes, 2);
    handle->removeEventFilter(&exposures);
    ChildTestSession::say(u"DONE 0 checked"_s);
}

TEST(VuroOnboardingWindowControllerX11, OnTwoMonitorsItFitsTheOneItIsDroppedOnAndStaysWhereTheUserMovedIt)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"LEFT"_s, QRect(0, 0, 1280, 1080)}, {u"RIGHT"_s, QRect(1280, 0, 640, 480)}}));
    ChildTestSession child(server, {kTwoMonitorsVariable, {u"run"_s}, u"VuroOnboardingWindowControllerChild.*"_s, true});
    EXPECT_EQ(child.await(u"DONE"_s, 0, 60000), u"checked"_s);
    EXPECT_TRUE(child.finishedCleanly());
}
