#include "Shared/Components/SingleKeyRecorderModel.h"

#include "Platform/X11/KeyboardLayout.h"
#include "RecorderTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KeyReports = std::vector<std::optional<QChar>>;
constexpr auto ctrlModifier = Qt::ControlModifier;
constexpr auto shiftModifier = Qt::ShiftModifier;
constexpr auto altModifier = Qt::AltModifier;
constexpr auto superModifier = Qt::MetaModifier;

const KeyboardLayout& layout(const char* name)
{
    static const auto us = KeyboardLayout::fromNames("us");
    static const auto de = KeyboardLayout::fromNames("de");
    const auto& chosen = QByteArray(name) == "de" ? de : us;
    if (!chosen)
        throw std::runtime_error("the XKB layout does not compile");
    return *chosen;
}

struct SingleKeyFixture {
    explicit SingleKeyFixture(const char* layoutName = "us", SingleKeyRecorderModel::Fields fields = {}, bool accept = true)
    {
        fields.onChanged = [this, accept](std::optional<QChar> key) {
            reports.push_back(key);
            return accept;
        };
        const KeyboardLayout* chosen = &layout(layoutName);
        model = std::make_unique<SingleKeyRecorderModel>(std::move(fields), suppression, [chosen] { return chosen; });
    }
    CountingSuppression suppression;
    KeyReports reports;
    std::unique_ptr<SingleKeyRecorderModel> model;
    KeyTarget target;
};

struct SingleKeyCase {
    const char* name;
    const char* layout;
    uint32_t key;
    Qt::KeyboardModifiers modifiers;
    KeyOutcome outcome;
    char16_t recorded = 0;
};

class SingleKeyRecorderKeys : public testing::TestWithParam<SingleKeyCase> {};

TEST_P(SingleKeyRecorderKeys, EachKeyIsEatenAndDecidedByTheLayoutsShiftLevelCharacter)
{
    const SingleKeyCase& c = GetParam();
    SingleKeyFixture f(c.layout);
    f.model->startRecording();
    ASSERT_TRUE(f.model->isRecording());
    pressKey(f.target, c.key, c.modifiers);
    EXPECT_EQ(f.target.presses, 0);
    expectOutcome(c.outcome, f.reports, QChar(c.recorded), *f.model, f.suppression);
}

using O = KeyOutcome;
INSTANTIATE_TEST_SUITE_P(
    Table, SingleKeyRecorderKeys,
    testing::Values(SingleKeyCase{"Escape", "us", StoredKey::escape, {}, O::cancels},
                    SingleKeyCase{"SuperEscape", "us", StoredKey::escape, superModifier, O::cancels},
                    SingleKeyCase{"Backspace", "us", StoredKey::backspace, {}, O::clears},
                    SingleKeyCase{"Delete", "us", StoredKey::forwardDelete, {}, O::clears},
                    SingleKeyCase{"CtrlBackspace", "us", StoredKey::backspace, ctrlModifier, O::keepsRecording},
                    SingleKeyCase{"ShiftDelete", "us", StoredKey::forwardDelete, shiftModifier, O::keepsRecording},
                    SingleKeyCase{"A", "us", StoredKey::a, {}, O::records, u'a'},
                    SingleKeyCase{"ShiftA", "us", StoredKey::a, shiftModifier, O::records, u'a'},
                    SingleKeyCase{"CtrlA", "us", StoredKey::a, ctrlModifier, O::records, u'a'},
                    SingleKeyCase{"CtrlQ", "us", StoredKey::q, ctrlModifier, O::records, u'q'},
                    SingleKeyCase{"AltSuperQ", "us", StoredKey::q, altModifier | superModifier, O::records, u'q'},
                    SingleKeyCase{"Digit", "us", StoredKey::one, {}, O::records, u'1'},
                    SingleKeyCase{"ShiftDigit", "us", StoredKey::one, shiftModifier, O::records, u'!'},
                    SingleKeyCase{"Comma", "us", StoredKey::comma, {}, O::records, u','},
                    SingleKeyCase{"Slash", "us", StoredKey::slash, {}, O::records, u'/'},
                    SingleKeyCase{"Equal", "us", StoredKey::equal, {}, O::records, u'='},
                    SingleKeyCase{"Backquote", "us", StoredKey::grave, {}, O::records, u'`'},
                    SingleKeyCase{"Space", "us", StoredKey::space, {}, O::keepsRecording},
                    SingleKeyCase{"Return", "us", StoredKey::returnKey, {}, O::keepsRecording},
                    SingleKeyCase{"Tab", "us", StoredKey::tab, {}, O::keepsRecording},
                    SingleKeyCase{"Arrow", "us", StoredKey::left, {}, O::keepsRecording},
                    SingleKeyCase{"F5", "us", StoredKey::f5, {}, O::keepsRecording},
                    SingleKeyCase{"GermanZ", "de", StoredKey::y, {}, O::records, u'z'},
                    SingleKeyCase{"GermanShiftDigit", "de", StoredKey::one, shiftModifier, O::records, u'!'},
                    SingleKeyCase{"GermanShiftSeven", "de", 26, shiftModifier, O::records, u'/'},
                    SingleKeyCase{"GermanSharpS", "de", 27, {}, O::records, u'\u00df'},
                    SingleKeyCase{"GermanUmlautShifted", "de", 41, shiftModifier, O::records, u'\u00f6'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleKeyRecorder, ResetWritesOnlyAnAcceptedDefaultAndARecordedKeyNever)
{
    for (const bool accept : {false, true}) {
        SingleKeyFixture f("us", {.shortcut = QChar(u'x'), .defaultShortcut = QChar(u'r')}, accept);
        EXPECT_EQ(f.model->keyCapText(), "X");
        f.model->startRecording();
        pressKey(f.target, StoredKey::a);
        EXPECT_EQ(f.model->fields().shortcut, QChar(u'x'));
        f.model->resetToDefault();
        EXPECT_EQ(f.model->fields().shortcut, accept ? QChar(u'r') : QChar(u'x'));
        EXPECT_EQ(f.model->isResetDisabled(), accept);
    }
}

TEST(SingleKeyRecorder, TheConflictNoteShowsOnlyWhileOnAndWithoutAnIssue)
{
    SingleKeyFixture f("us", {.isEnabled = true, .conflictingToolName = QStringLiteral("Arrow")});
    EXPECT_EQ(f.model->conflictNote(), "Used by Arrow");
    f.model->setValidationIssue(ShortcutValidationIssue{ShortcutValidationSeverity::error, "Taken"});
    EXPECT_EQ(f.model->conflictNote(), std::nullopt);
    f.model->setValidationIssue(std::nullopt);
    f.model->setEnabled(false);
    EXPECT_EQ(f.model->conflictNote(), std::nullopt);
}

TEST(SingleKeyRecorder, TurningTheSwitchOffEndsTheRecordingAndBlocksTheButton)
{
    SingleKeyFixture f;
    EXPECT_TRUE(f.model->isResetDisabled()) << "both keys absent count as equal";
    f.model->startRecording();
    f.model->startRecording();
    EXPECT_EQ(f.suppression.count, 1);
    f.model->setEnabled(false);
    EXPECT_FALSE(f.model->isRecording());
    EXPECT_EQ(f.suppression.count, 0);
    EXPECT_DOUBLE_EQ(f.model->rowOpacity(), 0.62);
    EXPECT_EQ(f.model->buttonToolTip(), "Turn this shortcut on to edit it.");
    f.model->startRecording();
    EXPECT_FALSE(f.model->isRecording());
}

TEST(SingleKeyRecorder, WithoutAListenerTheRowGoesBackToIdleAndReleasesTheHotKeys)
{
    CountingSuppression suppression;
    SingleKeyRecorderModel model({}, suppression, SingleKeyRecorderModel::currentLayout,
                                 [](RecorderKeyListener::Handler) { return std::unique_ptr<QObject>(); });
    model.startRecording();
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(suppression.count, 0);
}

TEST(SingleKeyRecorder, BadgesFollowTheContextAndCompareByLabel)
{
    const auto labels = [](AnnotationToolContext context) {
        QStringList out;
        for (const auto& badge : badges(context))
            out << badge.label;
        return out;
    };
    EXPECT_EQ(labels(AnnotationToolContext::dadevovizaOnly), QStringList{"Dezavovuru"});
    EXPECT_EQ(labels(AnnotationToolContext::recordingOnly), QStringList{"Recording"});
    EXPECT_EQ(labels(AnnotationToolContext::both), (QStringList{"Dezavovuru", "Recording"}));
    EXPECT_EQ((AnnotationToolBadge{"Recording", Qt::red}), (AnnotationToolBadge{"Recording", Qt::blue}));
}

} // namespace
