#include "Features/Annotate/Components/MockupControlsSection.h"
#include "Features/Annotate/Services/DefaultPresets.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QSlider>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MockupControls {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(200, 100);
    MockupControlsSection section {*state};

    QStringList readouts() const
    {
        QStringList texts;
        for (MockupSlider* row : {section.xAxisRow(), section.yAxisRow(), section.zAxisRow(), section.depthRow()})
            texts << row->readout();
        return texts;
    }
};

const MockupPreset& presetNamed(const QString& name)
{
    for (const MockupPreset& preset : DefaultPresets::all())
        if (preset.name == name)
            return preset;
    throw std::runtime_error("no such preset");
}

} // namespace

TEST(MockupControlsSection, NewEditorShowsTheDefaults)
{
    MockupControls c;
    EXPECT_EQ(c.readouts(), (QStringList {u"0.0°"_s, u"0.0°"_s, u"0.0°"_s, u"0.50"_s}));
}

TEST(MockupControlsSection, RowsSpanTheirRangesAndNoFurther)
{
    MockupControls c;
    const struct {
        MockupSlider* row;
        double low;
        double high;
        QString lowText;
        QString highText;
    } cases[] = {
        {c.section.xAxisRow(), -45, 45, u"-45.0°"_s, u"45.0°"_s},
        {c.section.yAxisRow(), -45, 45, u"-45.0°"_s, u"45.0°"_s},
        {c.section.zAxisRow(), -180, 180, u"-180.0°"_s, u"180.0°"_s},
        {c.section.depthRow(), 0.1, 1.0, u"0.10"_s, u"1.00"_s},
    };
    for (const auto& row : cases) {
        QSlider* slider = row.row->slider();
        slider->setValue(slider->minimum() - 1000);
        EXPECT_EQ(row.row->readout(), row.lowText);
        slider->setValue(slider->maximum() + 1000);
        EXPECT_EQ(row.row->readout(), row.highText);
        EXPECT_DOUBLE_EQ(row.row->minimum(), row.low);
        EXPECT_DOUBLE_EQ(row.row->maximum(), row.high);
    }
    EXPECT_DOUBLE_EQ(c.state->mockupPerspective(), 1.0);
    c.section.depthRow()->slider()->setValue(c.section.depthRow()->slider()->minimum());
    EXPECT_GT(c.state->mockupPerspective(), 0);
}

// A drag writes the state on every move; it records no undo step, leaves the unsaved flag and the
// applied preset alone, and the read-out follows with the row's format.
TEST(MockupControlsSection, DraggingWritesTheStateContinuouslyWithoutSideEffects)
{
    MockupControls c;
    c.state->applyMockupPreset(presetNamed(u"Flat"_s));
    c.state->setHasUnsavedChanges(false);
    const auto depth = c.state->undoStackDepth();

    QSlider* x = c.section.xAxisRow()->slider();
    x->setSliderDown(true);
    for (int position : {1000, 5000, 12345})
        x->setValue(position);
    EXPECT_DOUBLE_EQ(c.state->mockupRotationX(), 12.345);
    x->setSliderDown(false);
    c.section.depthRow()->slider()->setValue(300);

    EXPECT_EQ(c.section.xAxisRow()->readout(), u"12.3°"_s);
    EXPECT_EQ(c.section.depthRow()->readout(), u"0.30"_s);
    EXPECT_EQ(c.state->undoStackDepth(), depth);
    EXPECT_FALSE(c.state->hasUnsavedChanges());
    EXPECT_EQ(c.state->selectedMockupPresetId(), presetNamed(u"Flat"_s).id);
}

TEST(MockupControlsSection, RowsFollowAnAppliedPresetAndTheResetButton)
{
    MockupControls c;
    c.state->applyMockupPreset(presetNamed(u"Dramatic"_s));
    EXPECT_EQ(c.readouts(), (QStringList {u"20.0°"_s, u"-30.0°"_s, u"5.0°"_s, u"0.20"_s}));
    EXPECT_EQ(c.section.yAxisRow()->slider()->value(), -30000);

    c.state->setMockupShadowIntensity(0.8);
    c.section.resetButton()->click();
    EXPECT_EQ(c.readouts(), (QStringList {u"0.0°"_s, u"0.0°"_s, u"0.0°"_s, u"0.50"_s}));
    EXPECT_EQ(c.state->selectedMockupPresetId(), std::nullopt);
    EXPECT_DOUBLE_EQ(c.state->mockupShadowIntensity(), 0.3);
    EXPECT_DOUBLE_EQ(c.state->mockupCornerRadius(), 12);
    EXPECT_DOUBLE_EQ(c.state->mockupPadding(), 40);

    // Already at the defaults: still enabled, and it still works.
    EXPECT_TRUE(c.section.resetButton()->isEnabled());
    c.section.resetButton()->click();
    EXPECT_EQ(c.readouts().last(), u"0.50"_s);
}
