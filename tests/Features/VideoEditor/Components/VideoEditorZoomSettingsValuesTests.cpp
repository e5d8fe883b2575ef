#include "Features/VideoEditor/Components/VideoEditorZoomSettingsValues.h"

#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ZoomSegment zoomSettingsSegment(ZoomType type, double level = 2, QPointF center = {0.5, 0.5})
{
    return ZoomSegment(QUuid::createUuid(), 1, 2, level, center, type, 0.55, 0.45, true);
}

} // namespace

TEST(ZoomSettingsValues, ReadOutsOfTheSliders)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {zoomDisplayValue(2.5), u"2.5x"_s},
        {zoomDisplayValue(3), u"3x"_s},
        {zoomDisplayValue(1), u"1x"_s},
        // A slider step lands a bit off the whole number (0.1 × 30) and still reads whole.
        {zoomDisplayValue(steppedValue(2.98, 0.1, 1.0, 4.0)), u"3x"_s},
        {zoomDisplayValue(steppedValue(3.47, 0.1, 1.0, 4.0)), u"3.5x"_s},
        {zoomDisplayValue(steppedValue(9.0, 0.1, 1.0, 4.0)), u"4x"_s},
        {transitionDisplayValue(0.4), u"400 ms"_s},
        {transitionDisplayValue(steppedValue(0.43, 0.05, 0.15, 0.75)), u"450 ms"_s},
        {transitionDisplayValue(steppedValue(0.0, 0.05, 0.15, 0.75)), u"150 ms"_s},
        {transitionDisplayValue(0.75), u"750 ms"_s},
        {percentDisplayValue(0.55), u"55%"_s},
        {percentDisplayValue(0.9), u"90%"_s},
        {percentDisplayValue(steppedValue(0.553, 0.05, 0.2, 1.0)), u"55%"_s},
        {percentDisplayValue(steppedValue(0.1, 0.05, 0.2, 0.9)), u"20%"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ZoomSettingsValues, LevelAndTransitionChips)
{
    QStringList labels;
    for (const double preset : kZoomLevelPresets)
        labels << zoomLevelPresetLabel(preset);
    EXPECT_EQ(labels, (QStringList{u"1.5x"_s, u"2.0x"_s, u"2.5x"_s, u"3.0x"_s}));

    const struct {
        double level;
        double preset;
        bool current;
    } levels[] = {{2.5, 2.5, true}, {3, 3.0, true}, {2.46, 2.5, true}, {2.44, 2.5, false}, {1.7, 1.5, false}};
    for (const auto& c : levels)
        EXPECT_EQ(isZoomLevelPresetCurrent(c.level, c.preset), c.current) << c.level << " " << c.preset;

    const QList<TransitionPreset> presets = transitionPresets();
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(presets[0].title, L10n::VideoEditor::fast());
    EXPECT_EQ(presets[1].title, L10n::VideoEditor::balanced());
    EXPECT_EQ(presets[2].title, L10n::VideoEditor::smooth());
    // Which chip is current for a duration: none at 0.45 s, one slider step above Balanced.
    const struct {
        double seconds;
        std::optional<int> current;
    } durations[] = {{0.4, 1}, {0.45, std::nullopt}, {0.25, 0}, {0.6, 2}, {0.41, 1}, {0.15, std::nullopt}};
    for (const auto& c : durations) {
        std::optional<int> current;
        for (int i = 0; i < presets.size(); ++i) {
            if (isTransitionPresetCurrent(c.seconds, presets[i])) {
                EXPECT_FALSE(current) << "two chips current at " << c.seconds;
                current = i;
            }
        }
        EXPECT_EQ(current, c.current) << c.seconds;
    }
}

TEST(ZoomSettingsValues, TheCentrePresetNearACentre)
{
    const QList<CenterPreset> presets = centerPresets();
    ASSERT_EQ(presets.size(), 5);
    EXPECT_EQ(presets[0].name, L10n::VideoEditor::topLeft());
    EXPECT_EQ(presets[4].point, QPointF(0.75, 0.75));
    const struct {
        QPointF center;
        std::optional<QString> near;
    } cases[] = {
        {{0.27, 0.26}, L10n::VideoEditor::topLeft()},
        {{0.36, 0.25}, std::nullopt},
        {{0.5, 0.5}, L10n::VideoEditor::center()},
        {{0.84, 0.66}, L10n::VideoEditor::bottomRight()},
        {{0.75, 0.64}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<QString> near;
        for (const CenterPreset& preset : presets) {
            if (isNearPreset(c.center, preset.point))
                near = preset.name;
        }
        EXPECT_EQ(near, c.near) << c.center.x() << ", " << c.center.y();
    }
}

TEST(ZoomSettingsValues, WhenTheAutoModeCanBeChosen)
{
    const struct {
        bool hasMouseTrackingData;
        std::optional<ZoomSegment> selected;
        bool canSwitch;
        ZoomModeNote note;
    } cases[] = {
        {true, zoomSettingsSegment(ZoomType::manual), true, ZoomModeNote::manualMode},
        {true, zoomSettingsSegment(ZoomType::auto_), true, ZoomModeNote::followMouseActive},
        {false, zoomSettingsSegment(ZoomType::manual), false, ZoomModeNote::availabilityWarning},
        // A segment that already follows the pointer keeps its mode without a track.
        {false, zoomSettingsSegment(ZoomType::auto_), true, ZoomModeNote::availabilityWarning},
        {true, std::nullopt, true, ZoomModeNote::manualMode},
        {false, std::nullopt, false, ZoomModeNote::availabilityWarning},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canSwitchSelectedSegmentToAuto(c.hasMouseTrackingData, c.selected), c.canSwitch)
            << c.hasMouseTrackingData << " " << c.selected.has_value();
        const ZoomType type = c.selected ? c.selected->zoomType : ZoomType::manual;
        EXPECT_EQ(zoomModeNote(type, c.hasMouseTrackingData), c.note) << c.hasMouseTrackingData;
    }
    EXPECT_EQ(zoomModeBadgeText(ZoomType::manual), L10n::VideoEditor::manual());
    EXPECT_EQ(zoomModeBadgeText(ZoomType::auto_), L10n::VideoEditor::followMouse());
}

TEST(ZoomSettingsValues, TheSnapshotChangesWithEveryEditedValueOnly)
{
    const ZoomSegment base = zoomSettingsSegment(ZoomType::manual, 2.5, {0.3, 0.7});
    const std::optional<LocalStateSnapshot> reference = localStateSnapshot(base, 0.4);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->id, base.id());
    EXPECT_EQ(localStateSnapshot(std::nullopt, 0.4), std::nullopt);

    const auto with = [&](auto change, double transition = 0.4) {
        ZoomSegment segment = base;
        change(segment);
        return localStateSnapshot(segment, transition);
    };
    const struct {
        const char* what;
        std::optional<LocalStateSnapshot> snapshot;
        bool equal;
    } cases[] = {
        {"unchanged", with([](ZoomSegment&) {}), true},
        {"times and enabling are not edited here", with([](ZoomSegment& s) {
             s.startTime = 4;
             s.duration = 1;
             s.isEnabled = false;
         }),
         true},
        {"mode", with([](ZoomSegment& s) { s.zoomType = ZoomType::auto_; }), false},
        {"level", with([](ZoomSegment& s) { s.zoomLevel = 2.5000000001; }), false},
        {"centre x", with([](ZoomSegment& s) { s.zoomCenter.setX(0.3000000001); }), false},
        {"centre y", with([](ZoomSegment& s) { s.zoomCenter.setY(0.7000000001); }), false},
        {"follow speed", with([](ZoomSegment& s) { s.followSpeed = 0.6; }), false},
        {"focus margin", with([](ZoomSegment& s) { s.focusMargin = 0.5; }), false},
        {"transition", with([](ZoomSegment&) {}, 0.45), false},
        {"another segment", localStateSnapshot(zoomSettingsSegment(ZoomType::manual, 2.5, {0.3, 0.7}), 0.4), false},
        {"none", std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.snapshot == reference, c.equal) << c.what;
}
