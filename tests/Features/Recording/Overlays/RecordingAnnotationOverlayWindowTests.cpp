#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Components/RecordingAnnotationCanvasView.h"
#include "Features/Recording/Overlays/RecordingAnnotationOverlayWindow.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingAnnotationShortcutConfig.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/RecordingAnnotation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using T = AnnotationToolType;

// Hands the overlay modifier changes and key presses as the display server would.
class ScriptedLiveDrawingInput final : public GlobalInputMonitor {
public:
    bool isRunning() const override { return needs() != 0; }
    void hold(Qt::KeyboardModifiers held) { deliverModifiers(held); }
    void type(const QString& text, uint32_t keysym)
    {
        reportKey(Source::displayServer, ++m_time, {.keysym = keysym, .modifiers = {}, .text = text});
    }

protected:
    void applyNeeds(unsigned) override {}

private:
    uint32_t m_time = 0;
};

struct LiveDrawingOverlayTest : ::testing::Test {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    RecordingAnnotationShortcutConfig config{defaults};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    RecordingAnnotationState state{{.clock = clock, .shortcuts = shortcuts}};
    std::shared_ptr<ScriptedLiveDrawingInput> input = std::make_shared<ScriptedLiveDrawingInput>();
    int pictures = 0;
    QStringList notices;
    std::unique_ptr<RecordingAnnotationOverlayWindow> overlay;

    void open(bool compositing = true, bool shapeAvailable = true)
    {
        overlay = std::make_unique<RecordingAnnotationOverlayWindow>(
            QRectF(100, 100, 400, 300), state,
            RecordingAnnotationOverlayWindow::Dependencies{.shortcutConfig = config,
                                                           .input = input,
                                                           .compositing = compositing,
                                                           .screenPicture = [this](const QRect& area) {
                                                               ++pictures;
                                                               QImage image(area.size(), QImage::Format_RGB32);
                                                               image.fill(QColor(40, 120, 200));
                                                               return image;
                                                           },
                                                           .shapeAvailable = shapeAvailable,
                                                           .notify = [this](const QString& text) { notices << text; }});
    }
    void SetUp() override { open(); }

    // Whether the tool keys go live within twice the hold duration.
    bool becomesActive() { return QTest::qWaitFor([&] { return state.isShortcutModeActive(); }, 5000); }
};

TEST_F(LiveDrawingOverlayTest, HoldingTheModifierLongEnoughMakesTheToolKeysLive)
{
    QSignalSpy active(&state, &RecordingAnnotationState::shortcutModeActiveChanged);
    input->hold(Qt::ShiftModifier);
    EXPECT_FALSE(state.isShortcutModeActive());
    ASSERT_TRUE(becomesActive());
    // Another modifier as well keeps it; releasing Shift ends it at once.
    input->hold(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(state.isShortcutModeActive());
    input->hold(Qt::ControlModifier);
    EXPECT_FALSE(state.isShortcutModeActive());
    EXPECT_EQ(active.count(), 2);
}

TEST_F(LiveDrawingOverlayTest, ReleasingEarlyCancelsTheWait)
{
    // Set at run time and saved as given, it is used as 0.3 s.
    config.setHoldDuration(-4);
    input->hold(Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.isShortcutModeActive());
    input->hold(Qt::NoModifier);
    QSignalSpy active(&state, &RecordingAnnotationState::shortcutModeActiveChanged);
    // Past the hold duration, nothing came.
    EXPECT_FALSE(active.wait(700));
    EXPECT_FALSE(state.isShortcutModeActive());
    // A new press waits the whole duration again.
    input->hold(Qt::ShiftModifier);
    EXPECT_TRUE(becomesActive());
}

TEST_F(LiveDrawingOverlayTest, OnlyTheConfiguredModifierCounts)
{
    config.setModifier(AnnotationShortcutModifier::option);
    QSignalSpy active(&state, &RecordingAnnotationState::shortcutModeActiveChanged);
    input->hold(Qt::ShiftModifier);
    EXPECT_FALSE(active.wait(700));
    input->hold(Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(becomesActive());
    config.setModifier(AnnotationShortcutModifier::control);
    input->hold(Qt::ControlModifier);
    EXPECT_FALSE(state.isShortcutModeActive());
    input->hold(Qt::MetaModifier);
    EXPECT_TRUE(becomesActive());
}

TEST_F(LiveDrawingOverlayTest, KeysOfEveryProgramSwitchTheToolWhileLive)
{
    state.setAnnotationEnabled(true);
    input->type(u"p"_s, 'p');
    EXPECT_EQ(state.selectedTool(), T::selection);
    input->hold(Qt::ShiftModifier);
    ASSERT_TRUE(becomesActive());
    input->type(u"P"_s, 'P');
    EXPECT_EQ(state.selectedTool(), T::pencil);
    input->type(u"c"_s, 'c');
    EXPECT_EQ(state.selectedTool(), T::pencil);
    // The overlay takes the pointer once the change has reached it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->takesPointer(); }, 5000));
    state.setAnnotationEnabled(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay->takesPointer(); }, 5000));
}

TEST_F(LiveDrawingOverlayTest, ClosingEndsTheHoldAndTheMonitor)
{
    input->hold(Qt::ShiftModifier);
    ASSERT_TRUE(becomesActive());
    EXPECT_NE(input->needs(), 0u);
    overlay->close();
    EXPECT_FALSE(state.isShortcutModeActive());
    EXPECT_EQ(input->needs(), 0u);
    overlay.reset();
    // The state outlives the window and hears nothing more from it.
    state.setSelectedTool(T::pencil);
    QCoreApplication::processEvents();
}

TEST_F(LiveDrawingOverlayTest, TheWindowLiesOverTheRecordedArea)
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(overlay->geometry(), QRect(100, primary.height() - 400, 400, 300));
    EXPECT_EQ(overlay->canvasView().geometry(), QRect(0, 0, 400, 300));
    EXPECT_NE(overlay->overlayWindowID(), 0u);
    EXPECT_EQ(overlay->overlayWindowID(), static_cast<uint32_t>(overlay->winId()));
}

TEST(LiveDrawingOverlaySurface, OnlyWithoutCompositorAndShapeTheAreaStandsStill)
{
    using S = RecordingAnnotationOverlaySurface;
    const struct { bool compositing, shape; S surface; } cases[] = {
        {true, true, S::translucent}, {true, false, S::translucent}, {false, true, S::shaped}, {false, false, S::stillPicture},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordingAnnotationOverlaySurface(c.compositing, c.shape), c.surface) << c.compositing << c.shape;
}

TEST_F(LiveDrawingOverlayTest, WithoutACompositorTheShapeFollowsTheDrawings)
{
    for (const bool shapeAvailable : {true, false}) {
        SCOPED_TRACE(shapeAvailable ? "shaped" : "still picture");
        state.clearAll();
        state.setSelectedTool(T::selection);
        notices.clear();
        const int beforeOpening = pictures;
        open(false, shapeAvailable);
        EXPECT_EQ(overlay->visibleShape(), QRegion(-1, -1, 1, 1));
        // Only the still surface shows the screen before anything is drawn.
        EXPECT_EQ(pictures, beforeOpening + (shapeAvailable ? 0 : 1));
        state.appendAnnotation(AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), {50, 50, 100, 80},
                                              AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 4}),
                               T::rectangle);
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->visibleShape() != QRegion(-1, -1, 1, 1); }, 5000));
        const QRegion shape = overlay->visibleShape();
        // The outline, y flipped, and not its inside.
        EXPECT_EQ(shape.boundingRect(), QRect(48, 300 - 132, 104, 84));
        EXPECT_TRUE(shape.contains(QPoint(50, 300 - 90)));
        EXPECT_FALSE(shape.contains(QPoint(100, 300 - 90)));

        // A drawing tool keeps the shape to the drawings, so the area below stays live; only without
        // the Shape extension does the whole window show a picture of the screen taken then, and the
        // user hears of it once.
        for (int round = 0; round < 2; ++round) {
            const int before = pictures;
            state.setSelectedTool(T::line);
            ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->takesPointer(); }, 5000));
            EXPECT_EQ(pictures, before + 1);
            EXPECT_EQ(overlay->visibleShape().isEmpty(), !shapeAvailable);
            if (shapeAvailable) {
                EXPECT_EQ(overlay->visibleShape(), shape);
            }
            state.setSelectedTool(T::selection);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay->takesPointer(); }, 5000));
            EXPECT_EQ(overlay->visibleShape(), shape);
        }
        EXPECT_EQ(notices, shapeAvailable ? QStringList() : QStringList{L10n::RecordingAnnotation::pictureStillWhileDrawing()});
        state.clearAll();
        EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->visibleShape() == QRegion(-1, -1, 1, 1); }, 5000));
    }
}

}  // namespace
