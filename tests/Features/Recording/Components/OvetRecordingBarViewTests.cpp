#include "Features/Recording/Components/OvetRecordingBarView.h"

#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "support/HoverEvents.h"
#include "Features/Recording/RecordingBarTestEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OvetRecordingBarViewTest : public ::testing::Test {
protected:
    OvetRecordingBarViewTest() { EXPECT_TRUE(recorder.start()); }

    // A new bar for the current state; the old one goes.
    OvetRecordingBarView& makeBar()
    {
        bar = std::make_unique<OvetRecordingBarView>(*recorder.engine, recorder.engine->audioLevelMeter(), annotation, state,
                                                     OvetRecordingBarView::Callbacks{.onStop = [this] { ++stops; },
                                                                                     .onAnnotateButtonLayout =
                                                                                         [this](double x) { reports.push_back(x); }},
                                                     ColorScheme::light);
        bar->show();
        return *bar;
    }

    RunningRecorder recorder;
    UserDefaults defaults{QString()};
    RecordingToolbarState state{defaults};
    RecordingAnnotationState annotation{RecordingAnnotationState::defaultDependencies()};
    std::unique_ptr<OvetRecordingBarView> bar;
    int stops = 0;
    std::vector<double> reports;
};

}  // namespace

TEST_F(OvetRecordingBarViewTest, TimeAgainstTheOutputsLimitAndTheDurationForAccessibility)
{
    OvetRecordingBarView& view = makeBar();
    EXPECT_EQ(view.height(), 44);
    EXPECT_EQ(view.accessibleName(), u"Recording status bar"_s);
    EXPECT_EQ(view.timeText()->text(), u"00:00 / 60:00"_s);
    const int width = view.timeText()->width();

    recorder.advance(65);
    EXPECT_EQ(view.timeText()->text(), u"01:05 / 60:00"_s);
    EXPECT_EQ(view.timeText()->accessibleDescription(), u"01:05"_s);
    EXPECT_EQ(view.stopButton()->accessibleName(), u"Stop recording - Duration: 01:05"_s);
    EXPECT_EQ(view.timeText()->width(), width);

    // Past the limit the time stands at it; the duration for accessibility runs on without hours.
    recorder.advance(3725 - 65);
    EXPECT_EQ(view.timeText()->text(), u"60:00 / 60:00"_s);
    EXPECT_EQ(view.timeText()->accessibleDescription(), u"62:05"_s);

    state.setOutputMode(RecordingOutputMode::gif);
    EXPECT_EQ(view.timeText()->text(), u"05:00 / 05:00"_s);
    EXPECT_EQ(view.timeText()->width(), width);
}

TEST_F(OvetRecordingBarViewTest, PauseResumesAndTheTimeDimsWhilePaused)
{
    OvetRecordingBarView& view = makeBar();
    const ColorScheme scheme = ColorScheme::light;
    EXPECT_EQ(view.pauseButton()->systemName(), u"pause.fill"_s);
    EXPECT_EQ(view.pauseButton()->label(), u"Pause recording"_s);
    EXPECT_EQ(view.timeText()->accessibleName(), u"Recording in progress"_s);
    EXPECT_EQ(view.timeText()->palette().color(QPalette::WindowText), OvetDadevovizaTheme::icon(scheme));

    QTest::mouseClick(view.pauseButton(), Qt::LeftButton);
    EXPECT_EQ(recorder.engine->state(), RecordingState::paused);
    EXPECT_EQ(view.pauseButton()->systemName(), u"play.fill"_s);
    EXPECT_EQ(view.pauseButton()->label(), u"Resume recording"_s);
    EXPECT_EQ(view.pauseButton()->toolTip(), u"Resume recording"_s);
    EXPECT_EQ(view.timeText()->accessibleName(), u"Recording paused"_s);
    EXPECT_EQ(view.timeText()->palette().color(QPalette::WindowText), OvetDadevovizaTheme::secondaryText(scheme));
    EXPECT_FALSE(view.pauseButton()->isSelected());

    QTest::mouseClick(view.pauseButton(), Qt::LeftButton);
    EXPECT_EQ(recorder.engine->state(), RecordingState::recording);
    EXPECT_EQ(view.pauseButton()->systemName(), u"pause.fill"_s);
}

TEST_F(OvetRecordingBarViewTest, AnnotateSwitchesLiveDrawingAndHoverNeverHidesTheSelectedFill)
{
    OvetRecordingBarView& view = makeBar();
    OvetBarIconButton* annotate = view.annotateButton();
    EXPECT_EQ(annotate->systemName(), u"pencil.tip.crop.circle"_s);
    EXPECT_EQ(annotate->label(), u"Enable annotations"_s);
    EXPECT_FALSE(annotate->backgroundColor());

    QTest::mouseClick(annotate, Qt::LeftButton);
    EXPECT_TRUE(annotation.isAnnotationEnabled());
    EXPECT_EQ(annotate->systemName(), u"pencil.tip.crop.circle.fill"_s);
    EXPECT_TRUE(annotate->isSelected());
    EXPECT_EQ(annotate->label(), u"Disable annotations"_s);
    sendEnter(annotate);
    EXPECT_EQ(annotate->backgroundColor(), OvetDadevovizaTheme::selectedBackground(ColorScheme::light));

    annotation.setSelectedTool(AnnotationToolType::pencil);
    QTest::mouseClick(annotate, Qt::LeftButton);
    EXPECT_FALSE(annotation.isAnnotationEnabled());
    EXPECT_EQ(annotation.selectedTool(), AnnotationToolType::selection);
    EXPECT_EQ(annotate->systemName(), u"pencil.tip.crop.circle"_s);

    // The pause button shows the hover fill while the pointer is over it.
    sendEnter(view.pauseButton());
    EXPECT_EQ(view.pauseButton()->backgroundColor(), OvetDadevovizaTheme::hoverBackground(ColorScheme::light));
    sendLeave(view.pauseButton());
    EXPECT_FALSE(view.pauseButton()->backgroundColor());
}

TEST_F(OvetRecordingBarViewTest, WhileStoppingNoControlActsAndStopShowsItIsSaving)
{
    OvetRecordingBarView& view = makeBar();
    EXPECT_EQ(view.stopButton()->toolTip(), u"Stops and saves the recording"_s);
    const QSize stopSize = view.stopButton()->size();

    state.setIsStopping(true);
    EXPECT_TRUE(view.stopButton()->isBusy());
    EXPECT_EQ(view.stopButton()->toolTip(), u"Saving recording…"_s);
    EXPECT_EQ(view.stopButton()->size(), stopSize);
    QTest::mouseClick(view.stopButton(), Qt::LeftButton);
    QTest::mouseClick(view.pauseButton(), Qt::LeftButton);
    QTest::mouseClick(view.annotateButton(), Qt::LeftButton);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(recorder.engine->state(), RecordingState::recording);
    EXPECT_FALSE(annotation.isAnnotationEnabled());

    state.setIsStopping(false);
    EXPECT_FALSE(view.stopButton()->isBusy());
    QTest::mouseClick(view.stopButton(), Qt::LeftButton);
    EXPECT_EQ(stops, 1);
}

TEST_F(OvetRecordingBarViewTest, LevelMeterOnlyWhileTheMicrophoneIsRecordedAndTheAnnotateCentreFollowsIt)
{
    // Microphone off: no meter.
    makeBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 5000));
    EXPECT_FALSE(bar->levelView()->isVisibleTo(bar.get()));
    const double withoutMeter = reports.back();
    EXPECT_EQ(withoutMeter, bar->annotateButtonCenterX());

    // A GIF records no sound, whatever the switch says.
    state.setCaptureMicrophone(true);
    state.setOutputMode(RecordingOutputMode::gif);
    reports.clear();
    makeBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 5000));
    EXPECT_FALSE(bar->levelView()->isVisibleTo(bar.get()));
    EXPECT_EQ(bar->timeText()->text(), u"00:00 / 05:00"_s);

    // A video with the microphone: the meter, and the annotate centre further right by its width
    // and 8 points; reported once more, when it moved.
    state.setOutputMode(RecordingOutputMode::video);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() == 2; }, 5000));
    EXPECT_TRUE(bar->levelView()->isVisibleTo(bar.get()));
    EXPECT_EQ(reports.back() - withoutMeter, bar->levelView()->width() + 8);
    recorder.advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 2u);
}

TEST(OvetMicrophoneLevelView, BarsLightFromTheFirstAsTheLevelReachesEachThreshold)
{
    const struct {
        float level;
        bool active;
        int lit;
    } cases[] = {
        {0.0f, true, 0},  {0.049f, true, 0}, {0.05f, true, 1}, {0.25f, true, 2},  {0.49f, true, 2},
        {0.5f, true, 3},  {0.75f, true, 4},  {1.0f, true, 4},  {1.0f, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OvetMicrophoneLevelView::litBars(c.level, c.active), c.lit) << c.level << " " << c.active;
}

TEST_F(OvetRecordingBarViewTest, MeterLightsWithSoundAndGoesDarkWhilePaused)
{
    state.setCaptureMicrophone(true);
    OvetRecordingBarView& view = makeBar();
    recorder.parts->meter.setMonitoring(true);
    recorder.loudSound();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.levelView()->litBarCount() > 0; }, 5000));
    QTest::mouseClick(view.pauseButton(), Qt::LeftButton);
    EXPECT_FALSE(view.levelView()->isActive());
    EXPECT_EQ(view.levelView()->litBarCount(), 0);
}
