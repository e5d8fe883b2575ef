// Element capture on a real X server with a real accessibility bus: a child copy of this program
// shows an accessible Qt window with a button, a second child runs the capture mode and the view
// model on the same private server, and the test moves the pointer, clicks and presses keys with
// XTest, reading the overlay's pixels from the screen and the saved file from the disk.

#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/SmartElement/SmartElementCaptureController.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"
#include "Services/Capture/SmartElement/SmartElementOverlayWindow.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "ViewModelFixture.h"
#include "support/ChildTestSession.h"
#include "support/PrivateAccessibilityBus.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/SharedLog.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kAppVariable = "DZ_ELEMENT_CAPTURE_APP";
constexpr const char* kModeVariable = "DZ_ELEMENT_CAPTURE_MODE";
const QColor kButton(30, 120, 200);

}  // namespace

// The other program: a window at the given place with a flat button, whose look does not change
// under the pointer; reports the button's accessible frame and its window, and stays until told.
// Entries: done file, window x, y, button x, y (window coordinates).
TEST(SmartElementCaptureAppChild, ShowsAButton)
{
    const QStringList entries = ChildTestSession::entries(kAppVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the child of the element capture tests";
    QWidget window;
    window.setWindowTitle(u"Element capture app"_s);
    window.setGeometry(entries.at(1).toInt(), entries.at(2).toInt(), 600, 400);
    auto* button = new QPushButton(&window);
    button->setAccessibleName(u"Target"_s);
    button->setStyleSheet(u"QPushButton { background: rgb(30, 120, 200); border: none; }"_s);
    button->setGeometry(entries.at(3).toInt(), entries.at(4).toInt(), 160, 48);
    window.show();
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed() && QAccessible::isActive(); },
                                          10000));
    const QRect r = QAccessible::queryAccessibleInterface(button)->rect();
    ChildTestSession::say(u"FRAME %1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    ChildTestSession::say(u"WINDOW %1"_s.arg(window.winId()));
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return QFile::exists(entries.at(0)); }, 120000));
}

namespace {

// The view model the mode commits to: the process's engine, settings, log and files.
struct ModeViewModel {
    static ScreenCaptureManager::Options engineOptions()
    {
        ScreenCaptureManager::Options options;
        options.services = ScreenCaptureServices::shared();
        options.defaults = &UserDefaults::shared();
        options.logger = &DiagnosticLogger::shared();
        options.readsPermissionAtCreation = false;
        options.runsPermissionProbe = false;
        return options;
    }
    ScreenCaptureViewModel::Dependencies dependencies(ScreenCaptureManager& engine)
    {
        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = &engine;
        d.defaults = &UserDefaults::shared();
        d.logger = &DiagnosticLogger::shared();
        d.fileAccessManager = &SandboxFileAccessManager::shared();
        d.tempCaptureManager = &TempCaptureManager::shared();
        d.selectionPresenter = AreaSelectionPresenter::forController(AreaSelectionController::shared());
        standIns.install(d);
        d.checksPermissionAtStart = false;
        d.handleCapturedFile = [](const QString&) {};
        d.playCaptureSound = [] {};
        return d;
    }

    ScreenCaptureManager engine{engineOptions()};
    ViewModelStandIns standIns{DiagnosticLogger::shared()};
    ScreenCaptureViewModel model{dependencies(engine)};
};

bool overlaysShown(const SmartElementCaptureController& controller)
{
    if (controller.windows().empty())
        return false;
    for (const auto& [id, provider] : controller.windows()) {
        const auto* window = dynamic_cast<const SmartElementOverlayWindow*>(provider.get());
        if (!window || !window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
    }
    return true;
}

}  // namespace

// The capture mode: one run per entry ("click" or "escape"), each reported as READY <i> once the
// overlays show and RESULT <i> file <path> | cancelled | error <text> when it has ended.
TEST(SmartElementCaptureModeChild, RunsTheModeItIsGiven)
{
    const QStringList runs = ChildTestSession::entries(kModeVariable);
    if (runs.isEmpty())
        GTEST_SKIP() << "runs only as the child of the element capture tests";
    ModeViewModel viewModel;
    SmartElementCapturePerformer::setDefaultViewModelProvider([&]() -> SmartElementCaptureTarget* { return &viewModel.model; });
    SmartElementCaptureController& controller = SmartElementCaptureController::shared();
    int index = 0;
    for (const QString& run : runs) {
        int results = 0;
        auto connection = QObject::connect(&viewModel.model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
        controller.startCapture();
        ChildTestSession::say(u"READY %1 %2"_s.arg(index).arg(ChildTestSession::waitFor([&] { return overlaysShown(controller); }, 10000) ? u"shown"_s : u"late"_s));
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return !controller.isActive(); }, 60000)) << "run " << index << " never ended";
        if (controller.isCommitting()) {
            ASSERT_TRUE(ChildTestSession::waitFor([&] { return results > 0 && !viewModel.model.isCapturing(); }, 20000))
                << "log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
            const std::optional<CaptureResult>& result = viewModel.model.lastCaptureResult();
            ChildTestSession::say(result && result->filePath() ? u"RESULT %1 file %2"_s.arg(index).arg(*result->filePath())
                                                               : u"RESULT %1 error %2"_s.arg(index).arg(result && result->error() ? result->error()->description() : u"none"_s));
        } else {
            ChildTestSession::say(u"RESULT %1 cancelled"_s.arg(index));
        }
        QObject::disconnect(connection);
        ChildTestSession::waitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 3000);
        ++index;
    }
    DiagnosticLogger::shared().flush(std::chrono::seconds(5));
}

namespace {

// evdev key numbers plus 8, as Xvfb's keymap has them.
constexpr uint8_t kEscape = 9;

struct Scene {
    PrivateXServer server;
    PrivateAccessibilityBus accessibility;
    QTemporaryDir dir;
    std::unique_ptr<X11WindowFixture> fixture;
    std::unique_ptr<XTestInput> input;
    std::unique_ptr<ChildTestSession> app;
    QRect button;
    uint32_t appWindow = 0;

    QList<std::pair<QString, QString>> busEnvironment() const
    {
        return {{u"DBUS_SESSION_BUS_ADDRESS"_s, accessibility.sessionAddress()}, {u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s}};
    }

    // The other program's window at `window` (root pixels), its button at `buttonAt` in it.
    void showApp(QPoint window, QPoint buttonAt)
    {
        app = std::make_unique<ChildTestSession>(
            server, ChildTestSession::Options{.variable = kAppVariable,
                                              .entries = {dir.filePath(u"done"_s), QString::number(window.x()), QString::number(window.y()),
                                                          QString::number(buttonAt.x()), QString::number(buttonAt.y())},
                                              .testFilter = u"SmartElementCaptureAppChild.ShowsAButton"_s,
                                              .forwardStandardError = true,
                                              .environment = busEnvironment()});
        const QStringList n = app->await(u"FRAME"_s, -1, 30000).split(u' ');
        ASSERT_EQ(n.size(), 4) << n.join(u' ').toStdString();
        button = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        appWindow = app->await(u"WINDOW"_s, -1).toUInt();
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return input->pixel(button.center()) == kButton; }, 10000));
    }

    ChildTestSession::Options mode(const QStringList& runs) const
    {
        return {.variable = kModeVariable, .entries = runs, .testFilter = u"SmartElementCaptureModeChild.RunsTheModeItIsGiven"_s,
                .forwardStandardError = true, .environment = busEnvironment()};
    }

    // Moves the pointer over the button until the overlay shows it as a clear hole with a white
    // outline on its edge: the element reaches the accessibility bus on its own time.
    bool hoverUntilHighlighted(const std::vector<QPoint>& clearPoints)
    {
        // A move starts a new look-up and ends the one in flight, so the pointer stays put for a
        // while after each move: moved at every check, a slow look-up would never finish.
        int step = 0;
        return X11WindowFixture::waitUntil([&] {
            if (step++ % 100 == 0)
                input->move(button.center() + QPoint(step / 100 % 3, step / 100 % 2));
            const bool clear = std::ranges::all_of(clearPoints, [&](QPoint p) { return input->pixel(p) == kButton; });
            return clear && input->pixel(QPoint(button.left(), button.center().y())) == Qt::white
                && input->pixel(QPoint(button.left() - 1, button.center().y())) == Qt::white
                && input->pixel(QPoint(button.right(), button.center().y())) == Qt::white
                && input->pixel(QPoint(button.center().x(), button.top())) == Qt::white;
        }, 30000);
    }

    void finish()
    {
        QFile(dir.filePath(u"done"_s)).open(QIODevice::WriteOnly);
        EXPECT_TRUE(app->finishedCleanly());
    }
};

// The button's own pixels: every pixel of the saved file is its colour, at exactly its size.
::testing::AssertionResult isTheButton(const QString& result, const QRect& button)
{
    if (!result.startsWith(u"file "_s))
        return ::testing::AssertionFailure() << result.toStdString();
    QImage expected(button.size(), QImage::Format_RGB32);
    expected.fill(kButton);
    return samePixels(QImage(result.mid(5)), expected);
}

void clickAndEscape(bool compositor)
{
    Scene s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    if (compositor) {
        ASSERT_TRUE(s.server.startCompositor());
    }
    ASSERT_TRUE(s.accessibility.isRunning()) << s.accessibility.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    s.fixture->setRootBackground(QColor(200, 200, 200));
    s.input->move(QPoint(1800, 1000));
    s.showApp(QPoint(300, 250), QPoint(120, 80));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QPoint beside = s.button.bottomRight() + QPoint(40, 40);  // the other program's window, not the button
    const QColor besideColor = s.input->pixel(beside);
    const QPoint far(1800, 100);
    const QColor farColor = s.input->pixel(far);
    ASSERT_TRUE(s.fixture->activate(s.appWindow));

    ChildTestSession mode(s.server, s.mode({u"click"_s, u"escape"_s}));
    // A click on the button captures exactly it.
    ASSERT_EQ(mode.await(u"READY"_s, 0, 30000), u"shown"_s);
    const auto dimmed = [](QColor c) { return QColor(int(c.red() * 0.6 + 0.5), int(c.green() * 0.6 + 0.5), int(c.blue() * 0.6 + 0.5)); };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return near(s.input->pixel(far), dimmed(farColor)); }))
        << s.input->pixel(far).name().toStdString();
    ASSERT_TRUE(s.hoverUntilHighlighted({s.button.center(), s.button.topLeft() + QPoint(3, 3), s.button.bottomRight() - QPoint(3, 3)}))
        << "never highlighted: " << s.input->pixel(s.button.center()).name().toStdString();
    EXPECT_TRUE(near(s.input->pixel(beside), dimmed(besideColor))) << s.input->pixel(beside).name().toStdString();
    EXPECT_TRUE(near(s.input->pixel(QPoint(s.button.left() - 3, s.button.center().y())), dimmed(besideColor)));
    s.input->button(1, true);
    s.input->button(1, false);
    EXPECT_TRUE(isTheButton(mode.await(u"RESULT"_s, 0, 30000), s.button));
    // The program that had the focus at the start has it again.
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.fixture->inputFocus() == s.appWindow; })) << s.fixture->inputFocus();

    // Escape with the other program focused ends the mode without a capture.
    ASSERT_EQ(mode.await(u"READY"_s, 1, 30000), u"shown"_s);
    ASSERT_TRUE(s.fixture->activate(s.appWindow));
    s.input->key(kEscape);
    EXPECT_EQ(mode.await(u"RESULT"_s, 1, 30000), u"cancelled"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.fixture->inputFocus() == s.appWindow; })) << s.fixture->inputFocus();
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.input->pixel(far) == farColor; })) << "the dim is gone";
    EXPECT_TRUE(mode.finishedCleanly());
    s.finish();
}

}  // namespace

TEST(SmartElementCaptureX11, TheButtonUnderThePointerIsHighlightedAndCapturedEscapeCancels)
{
    DZ_REQUIRE_X11();
    clickAndEscape(false);
}

TEST(SmartElementCaptureX11, WithACompositingManagerToo)
{
    DZ_REQUIRE_X11();
    clickAndEscape(true);
}

TEST(SmartElementCaptureX11, AnElementAcrossTwoMonitorsIsHighlightedOnBothAndCapturedWhole)
{
    DZ_REQUIRE_X11();
    Scene s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    ASSERT_TRUE(s.accessibility.isRunning()) << s.accessibility.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    ASSERT_TRUE(s.fixture->setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    s.fixture->setRootBackground(QColor(200, 200, 200));
    s.input->move(QPoint(100, 1000));
    // The button's 160 points straddle the monitors' edge at x = 960.
    s.showApp(QPoint(700, 300), QPoint(180, 60));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_LT(s.button.left(), 950);
    ASSERT_GT(s.button.right(), 970);

    ChildTestSession mode(s.server, s.mode({u"click"_s}));
    ASSERT_EQ(mode.await(u"READY"_s, 0, 30000), u"shown"_s);
    // Clear on both sides of the edge, each monitor's overlay outlining its own part.
    ASSERT_TRUE(s.hoverUntilHighlighted({QPoint(955, s.button.center().y()), QPoint(965, s.button.center().y())}))
        << s.input->pixel(QPoint(955, s.button.center().y())).name().toStdString() << " "
        << s.input->pixel(QPoint(965, s.button.center().y())).name().toStdString();
    // Clicked on the side monitor's part.
    s.input->move(QPoint(s.button.right() - 10, s.button.center().y()));
    s.input->button(1, true);
    s.input->button(1, false);
    EXPECT_TRUE(isTheButton(mode.await(u"RESULT"_s, 0, 30000), s.button));
    EXPECT_TRUE(mode.finishedCleanly());
    s.finish();
}

TEST(SmartElementCaptureX11, AMonitorPluggedInWhileTheModeRunsIsCoveredToo)
{
    DZ_REQUIRE_X11();
    Scene s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    ASSERT_TRUE(s.accessibility.isRunning()) << s.accessibility.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    // Only the left half of the screen is a monitor at the start.
    ASSERT_TRUE(s.fixture->setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}}));
    const QColor root(200, 200, 200), dimmedRoot(120, 120, 120);
    s.fixture->setRootBackground(root);
    s.input->move(QPoint(100, 1000));
    const QPoint onMain(500, 500), onSide(1500, 500);

    ChildTestSession mode(s.server, s.mode({u"escape"_s}));
    ASSERT_EQ(mode.await(u"READY"_s, 0, 30000), u"shown"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.input->pixel(onMain) == dimmedRoot; }))
        << s.input->pixel(onMain).name().toStdString();
    EXPECT_EQ(s.input->pixel(onSide), root) << "no monitor there yet";

    ASSERT_TRUE(s.fixture->addMonitor(u"SIDE"_s, QRect(960, 0, 960, 1080)));
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.input->pixel(onSide) == dimmedRoot; }))
        << s.input->pixel(onSide).name().toStdString();
    EXPECT_EQ(s.input->pixel(onMain), dimmedRoot);

    s.input->key(kEscape);
    EXPECT_EQ(mode.await(u"RESULT"_s, 0, 30000), u"cancelled"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.input->pixel(onSide) == root && s.input->pixel(onMain) == root; }));
    EXPECT_TRUE(mode.finishedCleanly());
}

// A program that shows nothing on the accessibility bus: its window is highlighted instead, and a
// click inside captures the window whole.
TEST(SmartElementCaptureX11, AWindowWithoutAccessibleElementsIsHighlightedAndCapturedWhole)
{
    DZ_REQUIRE_X11();
    Scene s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    ASSERT_TRUE(s.accessibility.isRunning()) << s.accessibility.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    const QColor root(200, 200, 200), plain(40, 160, 90);
    s.fixture->setRootBackground(root);
    s.input->move(QPoint(1800, 1000));
    const uint32_t window = s.fixture->showManaged(QRect(400, 300, 500, 300), plain, u"Without accessibility"_s);
    ASSERT_NE(window, 0u);
    const QRect client = s.fixture->rootGeometry(window);
    const QPoint far(1800, 100);

    ChildTestSession mode(s.server, s.mode({u"click"_s}));
    ASSERT_EQ(mode.await(u"READY"_s, 0, 30000), u"shown"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return s.input->pixel(far) != root; })) << "the screen is dimmed";
    // Moved now and then, so the mode hears the pointer once its overlays take it.
    int step = 0;
    ASSERT_TRUE(X11WindowFixture::waitUntil(
        [&] {
            if (step++ % 100 == 0)
                s.input->move(client.center() + QPoint(step / 100 % 3, step / 100 % 2));
            return s.input->pixel(client.center()) == plain && s.input->pixel(client.topLeft() + QPoint(2, 2)) == plain;
        },
        30000))
        << "never highlighted: " << s.input->pixel(client.center()).name().toStdString();
    EXPECT_NE(s.input->pixel(far), root) << "only the window is clear";
    s.input->button(1, true);
    s.input->button(1, false);
    const QString result = mode.await(u"RESULT"_s, 0, 30000);
    ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
    const QImage saved(result.mid(5));
    // The window with its frame: at least the client area, its colour in the middle.
    EXPECT_GE(saved.width(), client.width());
    EXPECT_GE(saved.height(), client.height());
    EXPECT_LE(saved.width(), client.width() + 40);
    EXPECT_EQ(saved.pixelColor(saved.width() / 2, saved.height() / 2).rgb(), plain.rgb());
    EXPECT_TRUE(mode.finishedCleanly());
}
