#include "App/VideoEditorViewRig.h"

#include "Features/VideoEditor/Components/VideoEditorRightSidebar.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The right sidebar over a real editor state of a 3 s clip with one manual zoom selected, shown
// on the test's X server; pointer input through XTest.
class ZoomSettingsX11 : public testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        if (!TestVideos::available())
            GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(input.isConnected());
        const QString path = dir.filePath(u"Zooms.mp4"_s);
        ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 90, 30, QSize(320, 180)));
        state = loadedVideoEditorState(path);
        ASSERT_TRUE(state);
        savedTransition = state->zoomTransitionDuration();
        state->recordingInfo().setZoomTransitionDuration(0.4);
        zoomId = state->addZoom(1.5);
        ASSERT_FALSE(state->hasMouseTrackingData());
        ASSERT_EQ(state->timeline().selectedZoomId(), zoomId);
    }

    void TearDown() override
    {
        if (state)
            state->recordingInfo().setZoomTransitionDuration(savedTransition);
    }

    // Builds and shows the sidebar with a frame of the clip.
    void showSidebar()
    {
        QImage frame(320, 180, QImage::Format_RGB32);
        frame.fill(QColor(40, 90, 160));
        window.setGeometry(200, 60, VideoEditorRightSidebar::sidebarWidth, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        sidebar = new VideoEditorRightSidebar(*state, frame, &window);
        layout->addWidget(sidebar);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        QTest::qWait(50);
    }

    ZoomSettingsContent& panel() { return *sidebar->zoomSettings(); }

    ZoomSegment zoom() const { return state->timeline().selectedZoomSegment().value(); }

    QPoint globalCentre(QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }

    void clickAt(QPoint global)
    {
        input.move(global);
        input.button(1, true);
        input.button(1, false);
    }

    // The slider's knob, in global coordinates.
    static QPoint knobOf(QSlider* slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.subControls = QStyle::SC_All;
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        const QRect knob = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        return slider->mapToGlobal(knob.center());
    }

    QTemporaryDir dir;
    XTestInput input{qEnvironmentVariable("DISPLAY")};
    std::unique_ptr<VideoEditorState> state;
    double savedTransition = 0.4;
    QUuid zoomId;
    QWidget window;
    VideoEditorRightSidebar* sidebar = nullptr;
};

} // namespace

TEST_F(ZoomSettingsX11, ADraggedSliderWritesTheStateOnceOnRelease)
{
    showSidebar();
    EXPECT_EQ(sidebar->width(), 320);
    CompactSliderRow* row = panel().zoomLevelRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textValue(), u"2x"_s);
    QSignalSpy writes(&state->timeline(), &VideoEditorTimeline::zoomSegmentsChanged);

    const QPoint knob = knobOf(row->slider());
    const QPoint far(row->slider()->mapToGlobal(QPoint(row->slider()->width() * 3 / 4, row->slider()->height() / 2)));
    input.drag(knob, far, 8, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->isDragging() && row->localValue() > 2.5; }, 5000));
    QTest::qWait(100);
    // While held: the read-out and the panel's copy follow, the state does not.
    EXPECT_EQ(writes.size(), 0);
    EXPECT_EQ(zoom().zoomLevel, 2);
    const double dragged = row->localValue();
    EXPECT_NEAR(dragged * 10, std::round(dragged * 10), 1e-9) << "stepped by 0.1";
    EXPECT_EQ(row->textValue(), zoomDisplayValue(dragged));
    EXPECT_EQ(panel().localZoomLevel(), dragged);

    input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isDragging(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(writes.size(), 1);
    EXPECT_DOUBLE_EQ(zoom().zoomLevel, dragged);

    // A click on the track left of the knob is one edit of one step down, one write.
    writes.clear();
    clickAt(row->slider()->mapToGlobal(QPoint(4, row->slider()->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes.size() > 0; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(writes.size(), 1);
    EXPECT_NEAR(zoom().zoomLevel, dragged - 0.1, 1e-9);
    EXPECT_EQ(panel().localZoomLevel(), zoom().zoomLevel);
    EXPECT_FALSE(row->isDragging());
}

TEST_F(ZoomSettingsX11, PresetChipsWriteAtOnce)
{
    showSidebar();
    QSignalSpy writes(&state->timeline(), &VideoEditorTimeline::zoomSegmentsChanged);
    const QList<ZoomSettingsButton*> levels = panel().zoomLevelChips();
    ASSERT_EQ(levels.size(), 4);
    EXPECT_TRUE(levels[1]->isCurrent()) << "2.0x for a level of 2";

    clickAt(globalCentre(levels[3]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom().zoomLevel == 3; }, 5000));
    EXPECT_EQ(writes.size(), 1);
    EXPECT_EQ(panel().zoomLevelRow()->textValue(), u"3x"_s);
    EXPECT_TRUE(levels[3]->isCurrent());
    EXPECT_FALSE(levels[1]->isCurrent());

    // The transition chips set the editor-wide duration, kept in the settings.
    const QList<ZoomSettingsButton*> transitions = panel().transitionChips();
    ASSERT_EQ(transitions.size(), 3);
    EXPECT_TRUE(transitions[1]->isCurrent());
    EXPECT_EQ(panel().transitionRow()->textValue(), u"400 ms"_s);
    clickAt(globalCentre(transitions[2]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->zoomTransitionDuration() == 0.6; }, 5000));
    EXPECT_DOUBLE_EQ(state->recordingInfo().loadZoomTransitionDuration(), 0.6);
    EXPECT_EQ(panel().transitionRow()->textValue(), u"600 ms"_s);
    EXPECT_TRUE(transitions[2]->isCurrent());

    // A centre preset moves the centre at once.
    const QList<ZoomSettingsButton*> centres = panel().centerPresetButtons();
    ASSERT_EQ(centres.size(), 5);
    EXPECT_TRUE(centres[2]->isCurrent());
    clickAt(globalCentre(centres[4]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom().zoomCenter == QPointF(0.75, 0.75); }, 5000));
    EXPECT_TRUE(centres[4]->isCurrent());
    EXPECT_EQ(panel().localCenter(), QPointF(0.75, 0.75));
}

TEST_F(ZoomSettingsX11, DraggingInTheCentrePickerWritesTheCentreLive)
{
    showSidebar();
    ZoomCenterPicker* picker = panel().centerPicker();
    ASSERT_TRUE(picker);
    QSignalSpy writes(&state->timeline(), &VideoEditorTimeline::zoomSegmentsChanged);
    std::vector<QPointF> seen;
    QObject::connect(&state->timeline(), &VideoEditorTimeline::zoomSegmentsChanged, &window,
                     [&] { seen.push_back(zoom().zoomCenter); });

    // Pressed at (20, 20), then moved in steps, each awaited (the toolkit merges queued motion):
    // the state follows every step while the button is held.
    input.move(picker->mapToGlobal(QPoint(20, 20)));
    input.button(1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(zoom().zoomCenter.x() - 20 / 120.0) < 1e-9; }, 5000));
    for (const QPoint step : {QPoint(40, 28), QPoint(60, 36), QPoint(80, 44), QPoint(100, 50)}) {
        input.move(picker->mapToGlobal(step));
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(zoom().zoomCenter.x() - step.x() / 120.0) < 1e-9; }, 5000))
            << step.x();
        EXPECT_NEAR(zoom().zoomCenter.y(), step.y() / 67.5, 1e-9) << step.x();
        EXPECT_TRUE(picker->isDragging());
    }
    EXPECT_GE(writes.size(), 5) << "a write for the press and each step";
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i].x(), seen[i - 1].x()) << i;

    // Past the corner the centre stays 5 % off the edges.
    input.move(picker->mapToGlobal(QPoint(picker->width() + 30, picker->height() + 30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom().zoomCenter == QPointF(0.95, 0.95); }, 5000));
    const qsizetype beforeRelease = writes.size();
    input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isDragging(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(writes.size(), beforeRelease) << "the release writes nothing";
    EXPECT_EQ(panel().localCenter(), QPointF(0.95, 0.95));

    const QString shot = dir.filePath(u"zoom-settings-manual.png"_s);
    ASSERT_TRUE(sidebar->grab().save(shot));
    if (const QByteArray copy = qgetenv("DZ_ZOOM_SETTINGS_SHOT_DIR"); !copy.isEmpty())
        QFile::copy(shot, QDir(QString::fromLocal8Bit(copy)).filePath(u"zoom-settings-manual.png"_s));
}

TEST_F(ZoomSettingsX11, AutoNeedsMouseTrackingDataAndThenShowsTheFollowSliders)
{
    showSidebar();
    ZoomSettingsButton* autoButton = panel().modeButton(ZoomType::auto_);
    ASSERT_TRUE(autoButton);
    EXPECT_FALSE(autoButton->isEnabled());
    EXPECT_EQ(panel().modeNote(), ZoomModeNote::availabilityWarning);
    EXPECT_EQ(panel().modeBadgeText(), L10n::VideoEditor::manual());
    clickAt(globalCentre(autoButton));
    QTest::qWait(200);
    EXPECT_EQ(zoom().zoomType, ZoomType::manual);

    // With a pointer track the button works, and the follow sliders replace the centre picker.
    RecordingMetadata metadata;
    metadata.samplesPerSecond = 30;
    for (int i = 0; i < 90; ++i)
        metadata.mouseSamples.push_back({i / 30.0, 0.2 + 0.6 * i / 90.0, 0.4, true});
    state->recordingInfo().setRecordingMetadata(metadata);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().modeButton(ZoomType::auto_) && panel().modeButton(ZoomType::auto_)->isEnabled(); }, 5000));
    EXPECT_EQ(panel().modeNote(), ZoomModeNote::manualMode);
    QTest::qWait(50);
    clickAt(globalCentre(panel().modeButton(ZoomType::auto_)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom().zoomType == ZoomType::auto_; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().followSpeedRow() != nullptr; }, 5000));
    EXPECT_FALSE(panel().centerPicker());
    EXPECT_EQ(panel().modeNote(), ZoomModeNote::followMouseActive);
    EXPECT_EQ(panel().modeBadgeText(), L10n::VideoEditor::followMouse());
    EXPECT_EQ(panel().followSpeedRow()->textValue(), u"55%"_s);
    EXPECT_EQ(panel().focusMarginRow()->textValue(), u"45%"_s);

    QTest::qWait(50);
    const QString shot = dir.filePath(u"zoom-settings-auto.png"_s);
    ASSERT_TRUE(sidebar->grab().save(shot));
    if (const QByteArray copy = qgetenv("DZ_ZOOM_SETTINGS_SHOT_DIR"); !copy.isEmpty())
        QFile::copy(shot, QDir(QString::fromLocal8Bit(copy)).filePath(u"zoom-settings-auto.png"_s));
}

TEST_F(ZoomSettingsX11, EnableAndDeleteActOnTheSelectedZoom)
{
    showSidebar();
    ASSERT_TRUE(panel().enableButton());
    EXPECT_EQ(panel().enableButton()->text(), L10n::Common::enabled());
    clickAt(globalCentre(panel().enableButton()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoom().isEnabled; }, 5000));
    EXPECT_EQ(panel().enableButton()->text(), L10n::Common::disabled());

    clickAt(globalCentre(panel().deleteButton()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->timeline().zoomSegments().isEmpty(); }, 5000));
    EXPECT_EQ(state->timeline().selectedZoomId(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isShowingEmptyState(); }, 5000));
    EXPECT_FALSE(panel().zoomLevelRow());
    // The removal is one undo step.
    ASSERT_TRUE(state->canUndo());
    state->undo();
    EXPECT_EQ(state->timeline().zoomSegments().size(), 1);
}

TEST_F(ZoomSettingsX11, WithoutASelectionTheEmptyStateShows)
{
    state->selectZoom(std::nullopt);
    showSidebar();
    EXPECT_TRUE(panel().isShowingEmptyState());
    EXPECT_FALSE(panel().modeButton(ZoomType::manual));
    EXPECT_FALSE(panel().enableButton());

    // Selecting the zoom brings its settings; the copies take its values.
    ZoomSegmentUpdate level;
    level.zoomLevel = 2.5;
    state->updateZoom(zoomId, level);
    state->selectZoom(zoomId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel().isShowingEmptyState(); }, 5000));
    EXPECT_EQ(panel().localZoomLevel(), 2.5);
    EXPECT_EQ(panel().zoomLevelRow()->textValue(), u"2.5x"_s);
    EXPECT_TRUE(panel().zoomLevelChips()[2]->isCurrent());

    state->selectZoom(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isShowingEmptyState(); }, 5000));
    QTest::qWait(50);
    const QString shot = dir.filePath(u"zoom-settings-empty.png"_s);
    ASSERT_TRUE(sidebar->grab().save(shot));
    if (const QByteArray copy = qgetenv("DZ_ZOOM_SETTINGS_SHOT_DIR"); !copy.isEmpty())
        QFile::copy(shot, QDir(QString::fromLocal8Bit(copy)).filePath(u"zoom-settings-empty.png"_s));
}
