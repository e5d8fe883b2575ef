#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Platform/Wayland/WaylandScreenCapture.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "support/PatternWindow.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <expected>

using namespace Qt::StringLiterals;

namespace {

QString inlineWaylandSway(const QStringList& arguments)
{
    QProcess sway;
    sway.start(u"swaymsg"_s, arguments);
    sway.waitForFinished(10000);
    return QString::fromUtf8(sway.readAllStandardOutput());
}


// The outputs on which sway shows a full-screen window of ours.
QStringList inlineWaylandFullScreenOutputs()
{
    QStringList outputs;
    const QJsonObject tree = QJsonDocument::fromJson(inlineWaylandSway({u"-t"_s, u"get_tree"_s}).toUtf8()).object();
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, QString output) {
        if (node.value(u"type"_s).toString() == u"output"_s)
            output = node.value(u"name"_s).toString();
        if (node.value(u"fullscreen_mode"_s).toInt() == 1 && node.value(u"visible"_s).toBool())
            outputs << output;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), output);
    };
    walk(tree, {});
    return outputs;
}

QScreen* inlineWaylandScreen(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The output as the compositor shows it.
QImage inlineWaylandOutputPicture(const QString& output)
{
    QProcess grim;
    grim.start(u"grim"_s, {u"-o"_s, output, u"-"_s});
    if (!grim.waitForFinished(10000))
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Whether the compositor shows `expected` (same size): at most one pixel in 200 off by more than a
// little in a channel.
bool inlineWaylandShows(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return false;
    qint64 off = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (std::abs(qRed(a[x]) - qRed(b[x])) > 24 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 24
                || std::abs(qBlue(a[x]) - qBlue(b[x])) > 24)
                ++off;
    }
    return off * 200 <= qint64(shown.width()) * shown.height();
}

// A left-button drag of the session's virtual pointer, in the layout's logical points; the event
// loop runs meanwhile, as it does for a person's drag.
bool inlineWaylandDrag(QPoint from, QPoint to)
{
    const QString pointer = qEnvironmentVariable("DZ_WL_POINTER");
    if (pointer.isEmpty())
        return false;
    QRect layout;
    for (QScreen* screen : QGuiApplication::screens())
        layout |= screen->geometry();
    QStringList steps{u"%1x%2"_s.arg(layout.right() + 1).arg(layout.bottom() + 1), u"move"_s, QString::number(from.x()),
                      QString::number(from.y()), u"sleep"_s, u"30"_s, u"down"_s};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        steps << u"sleep"_s << u"15"_s << u"move"_s << QString::number(at.x()) << QString::number(at.y());
    }
    steps << u"sleep"_s << u"30"_s << u"up"_s;
    QProcess drag;
    drag.start(pointer, steps);
    return QTest::qWaitFor([&] { return drag.state() == QProcess::NotRunning; }, 10000) && drag.exitStatus() == QProcess::NormalExit
           && drag.exitCode() == 0;
}

// A session over every output, on a frozen picture of the desktop taken through the portal.
std::expected<InlineAreaAnnotateRequest, QString> inlineWaylandFrozenRequest()
{
    WaylandScreenCapture capture;
    const auto images = capture.grabDisplays({}, GrabOptions{});
    if (!images)
        return std::unexpected(images.error().description());
    FrozenSnapshots snapshots;
    for (const DisplayImage& grabbed : *images)
        snapshots[grabbed.display.id] =
            FrozenDisplaySnapshot{grabbed.display.id, grabbed.display.frame, grabbed.display.scaleFactor, std::nullopt, grabbed.image};
    InlineAreaAnnotateRequest request;
    for (QScreen* screen : QGuiApplication::screens())
        request.screens.push_back({AreaSelectionWindow::displayID(*screen), AreaSelectionWindow::screenFrame(*screen),
                                   AreaSelectionWindow::screenFrame(*screen), screen});
    auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots));
    request.backdrops = frozen->backdrops();
    request.frozenSession = frozen;
    return request;
}

struct InlineWaylandTest : ::testing::Test, InlineSessionFixture {
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator{[this] { return environment(); }};
};

} // namespace

// The in-place session over the portal's frozen desktop: one full-screen panel on each output, and
// a drag on the output at scale 1.5 takes exactly the dragged pixels of that output's picture.
TEST_F(InlineWaylandTest, OpensOnBothOutputsAndADragTakesTheDraggedPixelsAtScaleOneAndAHalf)
{
    DZ_REQUIRE_WAYLAND();
    QScreen* second = inlineWaylandScreen(u"HEADLESS-2"_s);
    ASSERT_NE(second, nullptr);
    // Something to see on the second output.
    const WaylandOutputFocus focus(u"HEADLESS-2"_s);
    ASSERT_TRUE(focus.focused);
    PatternWindow pattern{{.from = QColor(230, 180, 20), .to = QColor(20, 120, 200), .lineStep = 23, .lineSlant = 40, .line = Qt::black, .lineWidth = 0}};
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pattern.screen() == second; }, 5000)) << "the pattern is not on HEADLESS-2";
    QTest::qWait(500);

    WaylandScreenCapture capture;
    const auto images = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(images) << images.error().description().toStdString();
    FrozenSnapshots snapshots;
    QImage secondPicture;
    uint32_t secondId = 0;
    for (const DisplayImage& grabbed : *images) {
        snapshots[grabbed.display.id] = FrozenDisplaySnapshot{grabbed.display.id, grabbed.display.frame,
                                                              grabbed.display.scaleFactor, std::nullopt, grabbed.image};
        if (grabbed.display.name == u"HEADLESS-2"_s) {
            secondPicture = grabbed.image;
            secondId = grabbed.display.id;
        }
    }
    ASSERT_EQ(secondPicture.size(), QSize(1280, 720));
    ASSERT_NE(secondPicture.pixel(640, 360), qRgb(0x3f, 0x3f, 0x3f)) << "the pattern is not in the picture";
    pattern.hide();

    // The screens as the capture flow gives them: Qt's, identified as the topology names them.
    InlineAreaAnnotateRequest request;
    for (QScreen* screen : QGuiApplication::screens())
        request.screens.push_back({AreaSelectionWindow::displayID(*screen), AreaSelectionWindow::screenFrame(*screen),
                                   AreaSelectionWindow::screenFrame(*screen), screen});
    auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots));
    request.backdrops = frozen->backdrops();
    request.frozenSession = frozen;
    request.primaryDisplayID = secondId;
    coordinator.start(request, [this](CaptureResult r) { answers.push_back(std::move(r)); });

    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 2);
    InlineAreaAnnotatePanel* onSecond = nullptr;
    for (InlineAreaAnnotatePanel* panel : panels) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        if (panel->displayID() == secondId)
            onSecond = panel;
    }
    ASSERT_NE(onSecond, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000))
        << inlineWaylandFullScreenOutputs().join(u", "_s).toStdString();
    QStringList outputs = inlineWaylandFullScreenOutputs();
    outputs.sort();
    EXPECT_EQ(outputs, (QStringList{u"HEADLESS-1"_s, u"HEADLESS-2"_s}));
    EXPECT_EQ(onSecond->size(), second->geometry().size());

    auto* root = onSecond->findChild<InlineAreaAnnotateRootView*>();
    ASSERT_NE(root, nullptr);
    const QPoint from(100, 100);
    const QPoint to(300, 200);
    QTest::mousePress(root, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(root, from + (to - from) * step / 10);
    QTest::mouseRelease(root, Qt::LeftButton, {}, to);
    const auto& selection = coordinator.activeSession()->selectionRect();
    ASSERT_TRUE(selection);
    const auto crop = coordinator.activeSession()->cropImage(*selection);
    ASSERT_TRUE(crop);
    EXPECT_DOUBLE_EQ(crop->image.devicePixelRatio(), 1.5);
    QImage taken = crop->image.convertToFormat(QImage::Format_RGB32);
    taken.setDevicePixelRatio(1.0);
    EXPECT_EQ(taken.size(), QSize(300, 150));
    EXPECT_EQ(taken, secondPicture.copy(150, 150, 300, 150)) << "the dragged 200 x 100 points, 1.5 pixels each";

    coordinator.deleteWindows();
}

// Panels parked ahead of the first session, as the program parks them after its start: as a grab
// begins their drawing memory is brought back where the backing store can give it ahead of a
// paint (X11 only); on Wayland that changes nothing, and the first session opens on them.
TEST_F(InlineWaylandTest, PanelsParkedAheadOfTheFirstSessionServeIt)
{
    DZ_REQUIRE_WAYLAND();
    const QList<QScreen*> screens = QGuiApplication::screens();
    coordinator.parkPanels(screens);
    coordinator.restoreParkedDrawingMemory(screens);
    auto made = inlineWaylandFrozenRequest();
    ASSERT_TRUE(made) << made.error().toStdString();
    InlineAreaAnnotateRequest request = std::move(*made);
    request.primaryDisplayID = AreaSelectionWindow::displayID(*screens.front()).value_or(0);
    coordinator.start(request, [this](CaptureResult r) { answers.push_back(std::move(r)); });
    ASSERT_EQ(coordinator.activeWindows().size(), screens.size());
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000));
    coordinator.activeSession()->cancel();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.empty(); }, 5000));
    coordinator.deleteWindows();
}

// Sessions one after another through the program's own coordinator and its reused panels, driven
// by the compositor's pointer: after each mouse-up the compositor shows the toolbar the panel
// draws, and Escape to the focused window ends the session.
TEST(InlineWaylandSessions, AfterEachMouseUpTheToolbarShowsAndEscapeEnds)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_FALSE(qEnvironmentVariable("DZ_WL_POINTER").isEmpty()) << "the session has no virtual pointer";
    QScreen* first = inlineWaylandScreen(u"HEADLESS-1"_s);
    ASSERT_NE(first, nullptr);
    WaylandScreenCapture capture;
    const auto images = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(images) << images.error().description().toStdString();
    FrozenSnapshots snapshots;
    uint32_t firstId = 0;
    for (const DisplayImage& grabbed : *images) {
        snapshots[grabbed.display.id] = FrozenDisplaySnapshot{grabbed.display.id, grabbed.display.frame,
                                                              grabbed.display.scaleFactor, std::nullopt, grabbed.image};
        if (grabbed.display.name == u"HEADLESS-1"_s)
            firstId = grabbed.display.id;
    }

    InlineAreaAnnotateCoordinator& coordinator = InlineAreaAnnotateCoordinator::shared();
    int answered = 0;
    // A round that fails leaves no session behind to answer into this frame later.
    struct EndsSession {
        InlineAreaAnnotateCoordinator& coordinator;
        ~EndsSession()
        {
            if (const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession())
                session->cancel();
        }
    } endsSession{coordinator};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        InlineAreaAnnotateRequest request;
        for (QScreen* screen : QGuiApplication::screens())
            request.screens.push_back({AreaSelectionWindow::displayID(*screen), AreaSelectionWindow::screenFrame(*screen),
                                       AreaSelectionWindow::screenFrame(*screen), screen});
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots));
        request.backdrops = frozen->backdrops();
        request.frozenSession = frozen;
        request.primaryDisplayID = firstId;
        coordinator.start(request, [&answered](CaptureResult) { ++answered; });
        InlineAreaAnnotatePanel* panel = nullptr;
        for (InlineAreaAnnotatePanel* p : coordinator.activeWindows())
            if (p->displayID() == firstId)
                panel = p;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000));

        ASSERT_TRUE(inlineWaylandDrag(QPoint(200 + 10 * round, 150 + 10 * round), QPoint(700 + 20 * round, 450)));
        const std::shared_ptr<InlineAreaAnnotateSession> session = coordinator.activeSession();
        ASSERT_TRUE(session);
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->phase() == InlineAreaAnnotatePhase::annotating; }, 5000))
            << "the mouse-up did not end the selection";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto* controls = panel->findChild<InlineAreaAnnotatingControls*>();
                return controls && controls->isVisible();
            },
            5000))
            << "the panel has no toolbar";
        // What the panel draws now, toolbar and all, is what the compositor shows.
        QImage drawn;
        QImage shown;
        const bool showsToolbar = QTest::qWaitFor(
            [&] {
                drawn = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
                drawn.setDevicePixelRatio(1);
                shown = inlineWaylandOutputPicture(u"HEADLESS-1"_s);
                return inlineWaylandShows(shown, drawn);
            },
            5000);
        if (!showsToolbar) {
            drawn.save(u"/tmp/inline-drawn.png"_s);
            shown.save(u"/tmp/inline-shown.png"_s);
        }
        ASSERT_TRUE(showsToolbar) << "the compositor does not show the panel's toolbar";

        QWindow* focused = QGuiApplication::focusWindow();
        ASSERT_NE(focused, nullptr) << "no window of ours has the keyboard";
        QTest::keyClick(focused, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == round + 1 && !coordinator.isActive(); }, 5000))
            << "Escape did not end the session";
        ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().isEmpty(); }, 5000));
    }
}

// On Wayland Qt knows the pointer only from the events of its own windows. A session started while
// the pointer is over no window of ours shows no loupe until the compositor tells a panel where the
// pointer is, then shows it there and follows it onto the other output; the next session, started
// with the pointer elsewhere again, never shows it where Qt last saw the pointer.
TEST_F(InlineWaylandTest, TheLoupeIsWhereThePointerIsNotWhereQtLastSawIt)
{
    DZ_REQUIRE_WAYLAND();
    HeldWaylandPointer pointer;
    ASSERT_TRUE(pointer.held) << "the session has no virtual pointer";
    QScreen* first = inlineWaylandScreen(u"HEADLESS-1"_s);
    ASSERT_NE(first, nullptr);
    auto made = inlineWaylandFrozenRequest();
    ASSERT_TRUE(made) << made.error().toStdString();
    InlineAreaAnnotateRequest request = std::move(*made);
    request.primaryDisplayID = AreaSelectionWindow::displayID(*first).value_or(0);
    // The program's own pointer, Qt's.
    InlineAreaAnnotateCoordinator live{[this] {
        InlineAreaSessionEnvironment env = environment();
        env.platform = InlineSessionPlatform::create();
        return env;
    }};

    // The session's desktop points are the layout's here: the outputs' tops line up at 0.
    const auto near = [](QPointF a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; };
    std::vector<QPointF> seenAt;
    const auto loupeAt = [&](const InlineAreaAnnotateSession& session, QPoint where) {
        return QTest::qWaitFor(
            [&] {
                const std::optional<QPointF> location = session.selectionPointerLocation();
                if (location && (seenAt.empty() || seenAt.back() != *location))
                    seenAt.push_back(*location);
                return location && near(*location, where);
            },
            5000);
    };
    const auto seen = [&] {
        QStringList all;
        for (const QPointF& location : seenAt)
            all << u"%1,%2"_s.arg(location.x()).arg(location.y());
        return (all.isEmpty() ? u"no loupe"_s : all.join(u"; "_s)).toStdString();
    };
    // A session, its panels on both outputs; its loupe shown nowhere before the compositor's word.
    const auto start = [&] {
        live.start(request, [this](CaptureResult r) { answers.push_back(std::move(r)); });
        const std::shared_ptr<InlineAreaAnnotateSession> session = live.activeSession();
        EXPECT_FALSE(session && session->selectionPointerLocation())
            << "a loupe at " << session->selectionPointerLocation()->x() << "," << session->selectionPointerLocation()->y()
            << " before the compositor said where the pointer is";
        seenAt.clear();
        return session;
    };

    const QPoint at(700, 500);
    ASSERT_TRUE(pointer.moveTo(at));
    std::shared_ptr<InlineAreaAnnotateSession> session = start();
    ASSERT_TRUE(session);
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000));
    // sway tells a window that appears under the pointer that it is there.
    EXPECT_TRUE(loupeAt(*session, at)) << seen();
    const QPoint onSecond(1280 + 400, 300);
    ASSERT_TRUE(pointer.moveTo(onSecond));
    EXPECT_TRUE(loupeAt(*session, onSecond)) << seen();
    session->cancel();
    session.reset();
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().isEmpty(); }, 5000));

    // Qt last saw the pointer on the second output; it is back on the first, over no window of ours.
    const QPoint stale = QCursor::pos();
    ASSERT_TRUE(pointer.moveTo(at));
    ASSERT_EQ(QCursor::pos(), stale) << "Qt saw the pointer where no window of its is";
    ASSERT_NE(stale, at);
    session = start();
    ASSERT_TRUE(session);
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000));
    EXPECT_TRUE(loupeAt(*session, at)) << seen();
    for (const QPointF& location : seenAt)
        EXPECT_FALSE(near(location, stale)) << "the loupe was where Qt last saw the pointer";
    session->cancel();
    live.deleteWindows();
}
