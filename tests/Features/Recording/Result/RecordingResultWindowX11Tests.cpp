// The recording result card on a real X server with openbox and two monitors, with and without a
// compositing manager: a child copy of this program shows the card over an area on each monitor
// (Qt connects to one display per process) and says what its actions heard; the test checks
// where the card stands and what it shows, that it takes the keys from the program the user typed
// in and hands them back, and presses its keys with XTest.

#include "Features/Recording/Result/RecordingResultModel.h"
#include "Features/Recording/Result/RecordingResultWindow.h"
#include "Platform/CompositorStatus.h"
#include "support/ChildTestSession.h"
#include "support/ColorNear.h"
#include "support/FakeResultMediaPlayer.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kResultModeVariable = "DZ_RECORDING_RESULT_MODE";
// Two monitors side by side on the 1920 x 1080 root; bottom-left points are root pixels flipped.
const QRect kResultMain(0, 0, 960, 1080), kResultSide(960, 0, 960, 1080);
// One recorded area on each, bottom-left points: root pixels (200, 300, 400 x 300) and
// (1300, 200, 500 x 300).
const QRectF kResultAreas[] = {{200, 480, 400, 300}, {1300, 580, 500, 300}};
const QColor kResultRoot(60, 200, 120);
// The light strip.
const QColor kResultStrip(252, 252, 252);
constexpr uint8_t kResultEscape = 9, kResultReturn = 36, kResultControl = 37, kResultS = 39, kResultSpace = 65;

}  // namespace

TEST(RecordingResultWindowChild, ShowsTheCardOverEachAreaAndSaysWhatItsKeysDid)
{
    const QStringList mode = ChildTestSession::entries(kResultModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of the result window tests";
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    for (int scene = 0; scene < 2; ++scene) {
        // The next card waits until the parent has seen the keys go back.
        if (scene > 0)
            ASSERT_TRUE(ChildTestSession::hear(u"NEXT"_s, 30000));
        FakeResultMediaPlayerFactory players;
        RecordingResultModel model(u"/tmp/recording.mp4"_s, RecordingOutputMode::video, players);
        players.last->becomeReady(10);
        model.markReady(model.videoURL());
        QObject::connect(&model, &RecordingResultModel::isPlayingChanged,
                         [scene](bool playing) { ChildTestSession::say(u"CALL %1 playing %2"_s.arg(scene).arg(playing)); });
        bool closed = false;
        auto call = [scene](const QString& what) { ChildTestSession::say(u"CALL %1 %2"_s.arg(scene).arg(what)); };
        RecordingResultWindow* shown = nullptr;
        RecordingResultWindow window(model, kResultAreas[scene],
                                     {[&] { call(u"edit"_s); }, [&] { call(u"download"_s); }, [&] { call(u"finish"_s); },
                                      [&] {
                                          call(u"close"_s);
                                          shown->close();
                                          closed = true;
                                      }},
                                     {.colorScheme = ColorScheme::light, .compositing = compositor->isCompositing()});
        shown = &window;
        window.orderFrontRegardless();
        ChildTestSession::say(u"CARD %1 %2 %3"_s.arg(scene).arg(window.windowNumber()).arg(compositor->isCompositing()));
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return closed; }, 30000));
    }
}

namespace {

class RecordingResultWindowX11 : public ::testing::TestWithParam<bool> {};

QString resultRectText(const QRect& r)
{
    return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

TEST_P(RecordingResultWindowX11, CardOverTheAreaOnEachMonitorTakesTheKeysAndHandsThemBack)
{
    DZ_REQUIRE_X11();
    const bool composited = GetParam();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    if (composited)
        ASSERT_TRUE(server.startCompositor());
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, kResultMain}, {u"SIDE"_s, kResultSide}}));
    fixture.setRootBackground(kResultRoot);
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    // Away from both areas: the screen is chosen by the area, not by the pointer.
    input.move(QPoint(5, 5));
    const QRectF frames[] = {{0, 0, 960, 1080}, {960, 0, 960, 1080}};
    // The program the user types in, away from both cards.
    const uint32_t typing = fixture.showManaged(QRect(40, 900, 300, 120), QColor(200, 80, 60), u"Typing"_s);
    ASSERT_TRUE(fixture.activate(typing));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.inputFocus() == typing; })) << fixture.inputFocus();

    ChildTestSession child(server, {kResultModeVariable, {composited ? u"composited"_s : u"plain"_s},
                                    u"RecordingResultWindowChild.ShowsTheCardOverEachAreaAndSaysWhatItsKeysDid"_s, true});
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        const QStringList card = child.await(u"CARD"_s, scene).split(u' ');
        ASSERT_EQ(card.size(), 2) << card.join(u' ').toStdString();
        const uint32_t id = card[0].toUInt();
        EXPECT_EQ(card[1], composited ? u"1"_s : u"0"_s);
        // The card centred on the area on its monitor, the window 16 points around it.
        const QSizeF size = RecordingResultWindow::chromeSize(kResultAreas[scene].size(), frames[scene]);
        EXPECT_EQ(size, QSizeF(scene == 0 ? 480 : 500, scene == 0 ? 432 : 372));
        const QPointF origin = RecordingResultWindow::chromeOrigin(size, kResultAreas[scene], frames[scene]);
        const QRect chrome(int(origin.x()), int(1080 - origin.y() - size.height()), int(size.width()), int(size.height()));
        const QRect expected = chrome.adjusted(-16, -16, 16, 16);
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(id) && fixture.rootGeometry(id) == expected; }))
            << resultRectText(fixture.rootGeometry(id)).toStdString() << " != " << resultRectText(expected).toStdString();
        EXPECT_TRUE(QRectF(frames[scene]).contains(QRectF(origin, size)));
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
            const QStringList states = fixture.windowStates(id);
            return states.contains(u"_NET_WM_STATE_ABOVE"_s) && fixture.windowDesktop(id) == 0xFFFFFFFFu;
        })) << fixture.windowStates(id).join(u' ').toStdString();

        // The strip is drawn; the margin around the card shows what lies beneath, never black.
        const QPoint inStrip(chrome.left() + 70, chrome.bottom() - 8);
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return colorNear(input.pixel(inStrip), kResultStrip, 6); }))
            << input.pixel(inStrip).name().toStdString();
        const QColor beneath = input.pixel(QPoint(scene == 0 ? 900 : 1000, 1050));
        EXPECT_TRUE(colorNear(input.pixel(expected.topLeft() + QPoint(2, 2)), beneath, 8))
            << input.pixel(expected.topLeft() + QPoint(2, 2)).name().toStdString();
        EXPECT_TRUE(colorNear(input.pixel(chrome.topLeft()), beneath, 40)) << "the rounded corner is cut";

        // The close control, 10 points in from the video's top-right corner: a white cross on a
        // dark circle over the (black) preview, its arms on the diagonals.
        const QPoint close(chrome.left() + chrome.width() - 10 - 13, chrome.top() + 10 + 13);
        const auto brightness = [&](QPoint offset) { return qGray(input.pixel(close + offset).rgb()); };
        EXPECT_GT(std::max({brightness({0, 0}), brightness({-1, -1}), brightness({-1, 0}), brightness({0, -1})}), 200) << "the cross's middle";
        EXPECT_GT(std::max(brightness({3, 3}), brightness({2, 2})), 160) << "an arm";
        EXPECT_GT(std::max(brightness({-3, 3}), brightness({-4, 2})), 160) << "the other arm";
        for (const QPoint between : {QPoint(4, 0), QPoint(-5, 0), QPoint(0, 4), QPoint(0, -5)})
            EXPECT_LT(brightness(between), 90) << "dark between the arms at " << between.x() << "," << between.y();

        // Shown, it takes the keys; once they have gone elsewhere, a click on the strip takes them back.
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.inputFocus() == id; })) << fixture.inputFocus();
        if (scene == 1) {
            ASSERT_TRUE(fixture.activate(typing));
            ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.inputFocus() == typing; })) << fixture.inputFocus();
            input.move(inStrip);
            input.button(1, true);
            input.button(1, false);
            ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.inputFocus() == id; })) << fixture.inputFocus();
        }

        input.key(kResultSpace);
        EXPECT_EQ(child.await(u"CALL"_s, scene), u"playing 1"_s);
        input.keyState(kResultControl, true);
        input.key(kResultS);
        input.keyState(kResultControl, false);
        EXPECT_EQ(child.await(u"CALL"_s, scene), u"download"_s);
        input.key(kResultReturn);
        EXPECT_EQ(child.await(u"CALL"_s, scene), u"finish"_s);
        input.key(kResultEscape);
        EXPECT_EQ(child.await(u"CALL"_s, scene), u"close"_s);
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return !fixture.isViewable(id); }));
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.inputFocus() == typing; })) << fixture.inputFocus();
        child.tell(u"NEXT"_s);
    }
    EXPECT_TRUE(child.finishedCleanly());
}

INSTANTIATE_TEST_SUITE_P(Compositing, RecordingResultWindowX11, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithCompositor" : "WithoutCompositor"; });
