// The recording's controls (the record panel, the result card) on the test command's X server
// with openbox: a floating card that opens while they show, as the feature introduction does a
// moment after start-up, goes below them.

#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Features/Recording/Result/RecordingResultModel.h"
#include "Features/Recording/Result/RecordingResultWindow.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "support/FakeResultMediaPlayer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

uint32_t idOf(QWidget& widget)
{
    return uint32_t(widget.winId());
}

// One of the recording's controls, shown as the program shows it.
struct Control {
    QWidget* window = nullptr;
    std::shared_ptr<void> keep;  // what the window needs to live
};

}  // namespace

TEST(RecordingControlsStackingX11, AFloatingCardOpenedWhileTheyShowGoesBelowThem)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    X11WindowFixture x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isConnected());
    // About the middle of the 1920 x 1080 screen, where the card is centred (bottom-left points).
    const QRectF area(760, 390, 400, 300);

    const struct {
        const char* name;
        std::function<Control()> show;
    } cases[] = {
        {"record panel",
         [&] {
             struct Parts {
                 UserDefaults defaults{QString()};
                 UnavailableAudioSourceMonitor sources;
                 std::unique_ptr<RecordingToolbarWindow> window;
             };
             auto parts = std::make_shared<Parts>();
             const RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
                 parts->defaults, RecordingAnnotationState::defaultDependencies(), [] { return false; },
                 [] { return ColorScheme::light; }, RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(parts->sources)));
             parts->window = std::make_unique<RecordingToolbarWindow>(d, area);
             return Control{parts->window.get(), parts};
         }},
        {"result card",
         [&] {
             struct Parts {
                 FakeResultMediaPlayerFactory players;
                 RecordingResultModel model{u"/tmp/rec.mp4"_s, RecordingOutputMode::video, players};
                 std::unique_ptr<RecordingResultWindow> window;
             };
             auto parts = std::make_shared<Parts>();
             parts->window = std::make_unique<RecordingResultWindow>(parts->model, area, RecordingResultActions{},
                                                                     RecordingResultWindow::Dependencies{.compositing = false});
             parts->window->orderFrontRegardless();
             return Control{parts->window.get(), parts};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Control control = c.show();
        ASSERT_TRUE(control.window && QTest::qWaitForWindowExposed(control.window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.clientStacking().contains(idOf(*control.window)); }, 5000));

        FeatureIntroWindowController card({}, false);
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card.window()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.clientStacking().contains(idOf(*card.window())); }, 5000));
        // The window manager has raised the card as it came up; the control goes back over it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QList<uint32_t> stacking = x.clientStacking();
            return stacking.indexOf(idOf(*control.window)) > stacking.indexOf(idOf(*card.window()));
        }, 5000)) << "the card stays over the " << c.name;
        card.close();
        control.window->hide();
    }
}
