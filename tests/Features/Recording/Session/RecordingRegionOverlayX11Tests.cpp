// The recording's region overlays and countdown on a real X server with two displays side by
// side, with and without a compositing manager: a child copy of this program shows them (Qt
// connects to one display per process) and prints what its delegate hears; the test injects the
// pointer and keys with XTest and reads the screen's pixels and the server's state.

#include "Features/Recording/Session/RecordingCountdownWindow.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Platform/CompositorStatus.h"
#include "Platform/PlatformServices.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "support/ColorNear.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/ManualDelayScheduler.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr const char* kScenesVariable = "DZ_RECORDING_OVERLAY_SCENES";
constexpr const char* kGoVariable = "DZ_RECORDING_OVERLAY_GO";

// The recorded area in bottom-left global points: root pixels (100, 300) to (500, 500) on the
// main display.
const QRectF kOverlayArea(100, 580, 400, 200);
// The stand-in for the record panel, root pixels.
const QRect kPanelFrame(600, 700, 200, 100);
const QColor kPanelColour(40, 160, 40);

// A result card and a magnifier of the area selection, closed just before the overlays show.
const QRect kCardFrame(150, 650, 200, 150), kMagnifierFrame(600, 200, 120, 120);
const QColor kCardColour(200, 40, 160), kMagnifierColour(40, 180, 200);

// A window of one colour, not shown.
std::unique_ptr<QWidget> colouredWindow(Qt::WindowFlags flags, const QRect& frame, const QColor& colour)
{
    auto window = std::make_unique<QWidget>(nullptr, flags | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(frame);
    return window;
}

QString text(const QRectF& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The coordinator's part: writes each proposed area into every overlay, and says what it heard.
struct SceneOwner final : RecordingRegionOverlayDelegate {
    int scene = 0;
    std::vector<std::unique_ptr<RecordingRegionOverlayWindow>> overlays;

    void say(RecordingRegionOverlayWindow& from, const QString& what)
    {
        ChildTestSession::say(u"CALL %1 %2 %3"_s.arg(scene).arg(from.targetScreen() ? from.targetScreen()->name() : u"?"_s, what));
    }
    void write(const QRectF& r)
    {
        for (auto& o : overlays)
            o->updateHighlightRect(r);
    }
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow& w, const QRectF& r) override
    {
        say(w, u"move "_s + text(r));
        write(r);
    }
    void overlayDidFinishMoving(RecordingRegionOverlayWindow& w) override { say(w, u"finish move"_s); }
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow& w, const QRectF& r) override
    {
        say(w, u"reselect "_s + text(r));
        write(r);
    }
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow& w, const QRectF& r) override
    {
        say(w, u"resize "_s + text(r));
        write(r);
    }
    void overlayDidFinishResizing(RecordingRegionOverlayWindow& w) override { say(w, u"finish resize"_s); }
    void overlayDidRequestCancel(RecordingRegionOverlayWindow& w) override { say(w, u"cancel"_s); }
};

bool exposed(QWidget& w)
{
    return w.windowHandle() && w.windowHandle()->isExposed();
}

}  // namespace

// MARK: - The child: shows the scenes named in its environment, one after the other, each until
// the parent says go.

TEST(RecordingRegionOverlaySceneChild, ShowsTheScenesItIsGiven)
{
    const QStringList scenes = ChildTestSession::entries(kScenesVariable);
    if (scenes.isEmpty())
        GTEST_SKIP() << "runs only as the child of the region overlay tests";
    const QDir go(qEnvironmentVariable(kGoVariable));
    auto waitForGo = [&](const QString& name) { return ChildTestSession::waitFor([&] { return QFile::exists(go.filePath(name)); }, 60000); };

    PlatformServices platform;
    platform.compositor = CompositorStatus::makeForApplication();
    platform.capture = ScreenCaptureServices::create();
    const bool compositing = platform.compositor->isCompositing();

    // The record panel: one of our windows that stay on top, shown before the overlays.
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    panel.setAttribute(Qt::WA_ShowWithoutActivating);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, kPanelColour);
    panel.setPalette(palette);
    panel.setGeometry(kPanelFrame);

    for (int index = 0; index < scenes.size(); ++index) {
        const QString& scene = scenes[index];
        if (scene == u"interactive") {
            panel.show();
            ChildTestSession::waitFor([&] { return exposed(panel); }, 5000);
        }
        // Kept, hidden, while the overlays show.
        std::unique_ptr<QWidget> card, magnifier;
        if (scene == u"afterCard") {
            card = colouredWindow(Qt::Tool, kCardFrame, kCardColour);
            magnifier = colouredWindow(Qt::Tool | Qt::BypassWindowManagerHint, kMagnifierFrame, kMagnifierColour);
            card->show();
            magnifier->show();
            ChildTestSession::waitFor([&] { return exposed(*card) && exposed(*magnifier); }, 5000);
            ChildTestSession::say(u"CARD %1 shown"_s.arg(index));
            ASSERT_TRUE(waitForGo(u"%1-card"_s.arg(index)));
            // Closed in the same turn as the overlays come.
            card->hide();
            magnifier->hide();
        }
        SceneOwner owner;
        owner.scene = index;
        for (QScreen* screen : QGuiApplication::screens()) {
            auto overlay = std::make_unique<RecordingRegionOverlayWindow>(screen, kOverlayArea, RecordingRegionOverlayEnvironment::fromPlatform(platform));
            overlay->setAccentColor(OvetDadevovizaTheme::recordAccentNS());
            overlay->setInteractionDelegate(&owner);
            overlay->setInteractionEnabled(scene == u"interactive" || scene == u"afterCard");
            overlay->orderFrontRegardless();
            owner.overlays.push_back(std::move(overlay));
        }
        ManualDelayScheduler scheduler;
        std::unique_ptr<RecordingCountdownWindow> countdown;
        std::optional<bool> finished;
        if (scene == u"countdown") {
            countdown = std::make_unique<RecordingCountdownWindow>(
                kOverlayArea, RecordingCountdownEnvironment{scheduler, [&] { return compositing; }, [](const QRect& a) { return ScreenUtility::picture(a); }});
            countdown->run(3, [&](bool f) { finished = f; });
        }
        const bool shown = ChildTestSession::waitFor([&] {
            return std::all_of(owner.overlays.begin(), owner.overlays.end(), [](auto& o) { return exposed(*o); })
                   && (!countdown || exposed(*countdown));
        }, 10000);
        QStringList surfaces;
        for (auto& o : owner.overlays)
            surfaces << QString::number(static_cast<int>(o->surface()));
        ChildTestSession::say(u"READY %1 %2 screens %3 surfaces %4"_s.arg(index).arg(shown ? u"shown"_s : u"late"_s)
                                  .arg(owner.overlays.size()).arg(surfaces.join(u',')));
        ASSERT_TRUE(waitForGo(u"%1-0"_s.arg(index)));
        if (countdown) {
            scheduler.advance(2999ms);
            const int last = countdown->value();
            scheduler.advance(1ms);
            ChildTestSession::say(u"COUNTDOWN %1 last %2 finished %3 visible %4"_s.arg(index).arg(last)
                                      .arg(finished.value_or(false) ? u"true"_s : u"false"_s)
                                      .arg(countdown->isVisible() ? u"true"_s : u"false"_s));
            ASSERT_TRUE(waitForGo(u"%1-1"_s.arg(index)));
        }
        panel.hide();
        ChildTestSession::say(u"FOCUS %1 %2"_s.arg(index).arg(QGuiApplication::focusWindow() ? u"taken"_s : u"none"_s));
        for (auto& o : owner.overlays)
            o->close();
        ChildTestSession::waitFor([&] { return std::none_of(owner.overlays.begin(), owner.overlays.end(), [](auto& o) { return exposed(*o); }); },
                                  3000);
    }
}

namespace {

// MARK: - The test's side

// evdev key numbers plus 8, as Xvfb's keymap has them.
constexpr uint8_t kEscape = 9;

const QColor kPanel = kPanelColour;

QColor scaled(const QColor& c, double f)
{
    return QColor(qRound(c.red() * f), qRound(c.green() * f), qRound(c.blue() * f));
}

struct Screen {
    PrivateXServer server;
    std::unique_ptr<X11WindowFixture> fixture;
    std::unique_ptr<XTestInput> input;
    QTemporaryDir go;

    void say(const QString& name) const
    {
        QFile file(QDir(go.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Waits until the pixel shows `color`; its last value otherwise.
    ::testing::AssertionResult shows(QPoint at, const QColor& color, int tolerance = 4) const
    {
        QColor last;
        if (X11WindowFixture::waitUntil([&] { return colorNear(last = input->pixel(at), color, tolerance); }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") shows " << last.name().toStdString()
                                             << ", not " << color.name().toStdString();
    }
    double blackShare() const { return BlackArea::share(input->rootImage(QRect(0, 0, 1920, 1080))); }
};

// The next delegate call of the scene; the text after the display's name in `display`.
QString nextCall(ChildTestSession& child, int scene, QString* display = nullptr)
{
    const QString line = child.await(u"CALL"_s, scene);
    const qsizetype blank = line.indexOf(u' ');
    if (display)
        *display = line.left(blank);
    return blank < 0 ? line : line.mid(blank + 1);
}

// Reads calls up to the one that starts with `last`; every call before it must start with
// `each`, from the display `display`. Answers the call before the last one ("" for none).
QString callsUntil(ChildTestSession& child, int scene, const QString& each, const QString& last, const QString& display, int* count)
{
    QString previous;
    *count = 0;
    for (int guard = 0; guard < 200; ++guard) {
        QString from;
        const QString call = nextCall(child, scene, &from);
        EXPECT_EQ(from, display) << call.toStdString();
        if (call.startsWith(last))
            return previous.isEmpty() ? call : previous + u" | "_s + call;
        EXPECT_TRUE(call.startsWith(each)) << call.toStdString();
        if (!call.startsWith(each))
            return call;
        previous = call;
        ++*count;
    }
    return u"(too many calls)"_s;
}

void runScenes(bool compositor)
{
    Screen s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    ASSERT_TRUE(s.fixture->isConnected());
    X11WindowFixture& fixture = *s.fixture;
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    fixture.setRootBackground(QColor(200, 200, 200));
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    XTestInput& input = *s.input;
    input.move(QPoint(900, 1000));
    if (compositor) {
        const QColor plain = input.pixel(QPoint(50, 50));
        ASSERT_TRUE(s.server.startCompositor());
        X11WindowFixture::waitUntil([&] { return input.pixel(QPoint(50, 50)) != plain; }, 2000);
    }
    // A compositor paints the root its own way.
    const QColor kBackground = input.pixel(QPoint(50, 50));
    const QColor kDimmed = scaled(kBackground, 0.498);
    // Another program has the focus, on the side display.
    const uint32_t focused = fixture.showManaged(QRect(1300, 750, 300, 200), QColor(220, 200, 60), u"Focused"_s);
    ASSERT_TRUE(fixture.activate(focused));
    // Read once the window is on screen: a compositor paints it a moment after it is mapped.
    ASSERT_TRUE(s.shows(QPoint(1450, 850), QColor(220, 200, 60), 8));
    const QColor focusedColour = input.pixel(QPoint(1450, 850));
    // Beneath the area and beside it, as the pointer finds them without the overlays.
    const QPoint inArea(150, 350), beside(700, 150), onBorder(99, 400);
    const uint32_t underArea = fixture.topLevelAt(inArea), underBeside = fixture.topLevelAt(beside), underBorder = fixture.topLevelAt(onBorder);
    const QColor accent = OvetDadevovizaTheme::recordAccentNS();

    ChildTestSession child(s.server, {kScenesVariable, {u"interactive"_s, u"locked"_s, u"countdown"_s},
                                      u"RecordingRegionOverlaySceneChild.*"_s, true, {{QString::fromLatin1(kGoVariable), s.go.path()}}});

    // --- Interactive: the record panel's phase in area mode.
    const QString ready = child.await(u"READY"_s, 0);
    const QString surface = compositor ? u"0,0"_s : u"1,1"_s;  // translucent, or a picture of each screen
    EXPECT_EQ(ready, u"shown screens 2 surfaces "_s + surface);
    EXPECT_TRUE(s.shows(QPoint(300, 400), kBackground)) << "the area is not dimmed";
    EXPECT_TRUE(s.shows(QPoint(50, 50), kDimmed)) << "the main display is dimmed";
    EXPECT_TRUE(s.shows(QPoint(1100, 300), kDimmed)) << "and the side display";
    EXPECT_TRUE(s.shows(onBorder, accent, 8)) << "the border just outside the area";
    EXPECT_TRUE(s.shows(QPoint(700, 750), kPanel)) << "the panel stays above the overlays";
    EXPECT_LT(s.blackShare(), 0.01);
    EXPECT_NE(fixture.topLevelAt(inArea), underArea) << "the overlay takes the pointer";

    // A move that starts on the main display and ends on the side one: one gesture, reported by
    // the overlay that took the press.
    input.drag(QPoint(300, 400), QPoint(1300, 450), 12);
    int steps = 0;
    EXPECT_EQ(callsUntil(child, 0, u"move "_s, u"finish move"_s, u"MAIN"_s, &steps), u"move 1100,530 400x200 | finish move"_s);
    EXPECT_GE(steps, 1);
    EXPECT_TRUE(s.shows(QPoint(1300, 450), kBackground)) << "the area on the side display";
    EXPECT_TRUE(s.shows(QPoint(1099, 450), accent, 8)) << "the side display draws its border";
    EXPECT_TRUE(s.shows(QPoint(300, 400), kDimmed)) << "the old place is dimmed again";

    // A resize by the bottom-right handle, now on the side display.
    input.drag(QPoint(1500, 550), QPoint(1600, 600), 5);
    EXPECT_EQ(callsUntil(child, 0, u"resize "_s, u"finish resize"_s, u"SIDE"_s, &steps), u"resize 1100,480 500x250 | finish resize"_s);
    EXPECT_TRUE(s.shows(QPoint(1590, 590), kBackground));

    // A new area of 3 x 3 points: not taken, and the area from before comes back.
    input.drag(QPoint(200, 900), QPoint(203, 903), 3);
    QString from;
    QString call;
    do {
        call = nextCall(child, 0, &from);
        EXPECT_TRUE(call.startsWith(u"resize "_s)) << call.toStdString();
    } while (call.startsWith(u"resize "_s) && call != u"resize 1100,480 500x250"_s);
    EXPECT_EQ(from, u"MAIN"_s);
    // A new area drawn on the main display.
    input.drag(QPoint(200, 100), QPoint(600, 300), 6);
    EXPECT_EQ(callsUntil(child, 0, u"resize "_s, u"reselect"_s, u"MAIN"_s, &steps), u"resize 200,780 400x200 | reselect 200,780 400x200"_s);
    EXPECT_TRUE(s.shows(QPoint(400, 200), kBackground));
    EXPECT_TRUE(s.shows(QPoint(1300, 450), kDimmed));
    EXPECT_TRUE(s.shows(QPoint(700, 750), kPanel)) << "clicks on the overlays leave the panel above them";

    // The overlays never take the keyboard: the program that had it keeps it, Escape included.
    EXPECT_EQ(fixture.inputFocus(), focused);
    input.key(kEscape);
    fixture.sync();
    EXPECT_EQ(fixture.inputFocus(), focused);
    // The right button asks to cancel.
    input.move(QPoint(800, 1000));
    input.button(3, true);
    input.button(3, false);
    EXPECT_EQ(nextCall(child, 0, &from), u"cancel"_s);
    EXPECT_EQ(from, u"MAIN"_s);
    s.say(u"0-0"_s);
    EXPECT_EQ(child.await(u"FOCUS"_s, 0), u"none"_s);

    // --- Locked: the countdown and the recording. The pointer goes to the windows below.
    EXPECT_EQ(child.await(u"READY"_s, 1), u"shown screens 2 surfaces "_s + (compositor ? u"0,0"_s : u"2,2"_s));
    EXPECT_TRUE(s.shows(onBorder, accent, 8));
    EXPECT_TRUE(s.shows(QPoint(300, 400), kBackground));
    // Without a compositor there is no dim: the screen shows live around the border.
    EXPECT_TRUE(s.shows(QPoint(50, 50), compositor ? kDimmed : kBackground));
    EXPECT_TRUE(s.shows(QPoint(1450, 850), compositor ? scaled(focusedColour, 0.498) : focusedColour));
    EXPECT_EQ(fixture.topLevelAt(inArea), underArea);
    EXPECT_EQ(fixture.topLevelAt(beside), underBeside);
    EXPECT_EQ(fixture.topLevelAt(onBorder), underBorder);
    // What appears beneath shows at once, inside the area and beside it.
    const uint32_t late = fixture.showManaged(QRect(250, 330, 100, 100), QColor(30, 90, 200), u"Late"_s);
    EXPECT_TRUE(s.shows(QPoint(300, 380), QColor(30, 90, 200)));
    const uint32_t underLate = fixture.topLevelAt(QPoint(300, 380));
    // The window manager gave the new window the focus.
    ASSERT_TRUE(fixture.activate(focused));
    EXPECT_EQ(fixture.rootGeometry(late).center(), QRect(250, 330, 100, 100).center());
    EXPECT_LT(s.blackShare(), 0.01);
    s.say(u"1-0"_s);
    EXPECT_EQ(child.await(u"FOCUS"_s, 1), u"none"_s);

    // --- The countdown over the locked overlays, centred on the area.
    EXPECT_EQ(child.await(u"READY"_s, 2).left(5), u"shown"_s);
    // The disc darkens what lies beneath (black at 0.6); its window's corners show the screen.
    const QPoint inDisc(300, 448), corner(232, 332);
    EXPECT_TRUE(s.shows(inDisc, scaled(kBackground, 0.4), 8)) << "the disc over the area";
    EXPECT_TRUE(s.shows(corner, kBackground, 6)) << "beside the disc";
    EXPECT_TRUE(s.shows(QPoint(300, 355), QColor(12, 36, 80), 8)) << "the disc over the window beneath";
    EXPECT_EQ(fixture.topLevelAt(QPoint(300, 380)), underLate) << "clicks go through the countdown";
    EXPECT_LT(s.blackShare(), 0.01);
    EXPECT_EQ(fixture.inputFocus(), focused);
    s.say(u"2-0"_s);
    EXPECT_EQ(child.await(u"COUNTDOWN"_s, 2), u"last 1 finished true visible false"_s);
    EXPECT_TRUE(s.shows(inDisc, kBackground)) << "gone with its last number";
    s.say(u"2-1"_s);
    EXPECT_EQ(child.await(u"FOCUS"_s, 2), u"none"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

}  // namespace

TEST(RecordingRegionOverlayX11, GesturesAcrossTwoDisplaysWithoutACompositor)
{
    DZ_REQUIRE_X11();
    runScenes(false);
}

TEST(RecordingRegionOverlayX11, GesturesAcrossTwoDisplaysWithACompositor)
{
    DZ_REQUIRE_X11();
    runScenes(true);
}

TEST(RecordingRegionOverlayX11, PictureBehindThePanelLeavesOutWindowsClosedJustBefore)
{
    DZ_REQUIRE_X11();
    Screen s;
    ASSERT_TRUE(s.server.isRunning()) << s.server.failure().toStdString();
    s.fixture = std::make_unique<X11WindowFixture>(s.server.displayName());
    ASSERT_TRUE(s.fixture->isConnected());
    ASSERT_TRUE(s.fixture->setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    const QColor background(200, 200, 200);
    s.fixture->setRootBackground(background);
    s.input = std::make_unique<XTestInput>(s.server.displayName());
    s.input->move(QPoint(900, 1000));

    ChildTestSession child(s.server, {kScenesVariable, {u"afterCard"_s}, u"RecordingRegionOverlaySceneChild.*"_s, true,
                                      {{QString::fromLatin1(kGoVariable), s.go.path()}}});
    EXPECT_EQ(child.await(u"CARD"_s, 0), u"shown"_s);
    ASSERT_TRUE(s.shows(kCardFrame.center(), kCardColour));
    ASSERT_TRUE(s.shows(kMagnifierFrame.center(), kMagnifierColour));
    s.say(u"0-card"_s);

    // Without a compositor the overlays show a picture of the screen, dimmed: the closed windows
    // are not in it.
    EXPECT_EQ(child.await(u"READY"_s, 0), u"shown screens 2 surfaces 1,1"_s);
    const QColor dimmed = scaled(background, 0.498);
    EXPECT_TRUE(s.shows(QPoint(50, 50), dimmed));
    EXPECT_TRUE(s.shows(kCardFrame.center(), dimmed)) << "the card";
    EXPECT_TRUE(s.shows(kMagnifierFrame.center(), dimmed)) << "the magnifier";
    s.say(u"0-0"_s);
    EXPECT_EQ(child.await(u"FOCUS"_s, 0), u"none"_s);
    EXPECT_TRUE(child.finishedCleanly());
}
