#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Components/QuickPropertiesColorPopover.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// An editor with a selected rectangle, its own palette store, and the bar over them, its stroke
// colour popover open with a custom colour draft.
struct ColorPopoverPickerTest : testing::Test {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);
    AnnotateColorPaletteStore palette{f.defaults, [](const QString&) {}};
    AnnotateQuickPropertiesBar bar{*state, f.defaults, palette};
    AnnotationItem rectangle = rectangleItem({0, 0, 50, 50});

    ColorPopoverPickerTest()
    {
        bar.resize(2400, AnnotateQuickPropertiesBar::barHeight);
        bar.show();
        state->setSelectedTool(AnnotationToolType::selection);
        state->setAnnotations({rectangle});
        state->setSelectedAnnotationIds({rectangle.id()});
    }
    QuickPropertiesColorPopoverControl& strokeControl()
    {
        return *bar.control(QuickPropertiesSlot::strokeColor)->findChild<QuickPropertiesColorPopoverControl*>();
    }
    QColor strokeColor() const
    {
        return std::ranges::find(state->annotations(), rectangle.id(), &AnnotationItem::id)->properties.strokeColor;
    }
    // A press, moves and a release across a gesture control of the picker.
    static void drag(QWidget* control, std::initializer_list<QPoint> points)
    {
        auto at = points.begin();
        QTest::mousePress(control, Qt::LeftButton, {}, *at);
        for (++at; at != points.end(); ++at)
            QTest::mouseMove(control, *at);
        QTest::mouseRelease(control, Qt::LeftButton, {}, *(points.end() - 1));
    }
};

TEST_F(ColorPopoverPickerTest, ADragInThePickerIsOneUndoStep)
{
    strokeControl().setShowsPopover(true);
    QuickPropertiesColorPopover& popover = *strokeControl().popover();
    popover.beginCustomColorDraft();
    AnnotateCustomColorPickerPanel* panel = popover.colorPickerPanel();
    ASSERT_NE(panel, nullptr);
    QTest::qWait(0);
    ASSERT_GT(panel->spectrumField()->width(), 100);

    const qsizetype depth = state->undoStackDepth();
    drag(panel->spectrumField(), {{10, 10}, {30, 20}, {50, 40}, {70, 60}, {90, 80}});
    EXPECT_FALSE(panel->isEditing());
    EXPECT_EQ(strokeColor(), panel->editedColor()) << "every move shown on the canvas";
    EXPECT_EQ(state->undoStackDepth(), depth + 1);

    drag(panel->hueSlider(), {{5, 7}, {40, 7}, {80, 7}});
    drag(panel->alphaSlider(), {{100, 7}, {60, 7}});
    EXPECT_EQ(state->undoStackDepth(), depth + 3) << "one step per drag";

    const QColor mixed = strokeColor();
    state->undo();
    EXPECT_NE(strokeColor(), mixed);
    EXPECT_EQ(state->undoStackDepth(), depth + 2);

    // Applying keeps the colour it shows: no further step.
    drag(panel->hueSlider(), {{20, 7}, {30, 7}});
    const qsizetype before = state->undoStackDepth();
    popover.applyColorDraft();
    EXPECT_EQ(state->undoStackDepth(), before);
}

TEST_F(ColorPopoverPickerTest, ThePopoverClosingMidDragEndsTheDrag)
{
    strokeControl().setShowsPopover(true);
    QuickPropertiesColorPopover& popover = *strokeControl().popover();
    popover.beginCustomColorDraft();
    AnnotateCustomColorPickerPanel* panel = popover.colorPickerPanel();
    ASSERT_NE(panel, nullptr);
    QTest::qWait(0);
    QTest::mousePress(panel->spectrumField(), Qt::LeftButton, {}, {20, 20});
    EXPECT_TRUE(panel->isEditing());
    EXPECT_TRUE(state->isQuickPropertiesGestureEditing());
    strokeControl().setShowsPopover(false);
    EXPECT_FALSE(state->isQuickPropertiesGestureEditing());
    EXPECT_EQ(strokeColor(), QColor(Qt::red)) << "closing mid-draft restores the colour";

    // A later write is a step of its own again.
    const qsizetype depth = state->undoStackDepth();
    state->quickStrokeColorBinding().setValue(Qt::blue);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    // The button goes up, so that the tests after this one do not start with it held.
    QTest::mouseRelease(&bar, Qt::LeftButton);
}

} // namespace
