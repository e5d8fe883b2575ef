#include "Shared/Components/ShortcutRecorderModel.h"

#include "RecorderTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Reports = std::vector<std::optional<ShortcutConfig>>;
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto alt = Qt::AltModifier;
constexpr auto super = Qt::MetaModifier;

struct RecorderFixture {
    explicit RecorderFixture(ShortcutRecorderModel::Fields fields = {}, bool accept = true)
    {
        fields.onShortcutChanged = [this, accept](std::optional<ShortcutConfig> value) {
            reports.push_back(value);
            return accept;
        };
        model = std::make_unique<ShortcutRecorderModel>(std::move(fields), suppression);
    }
    CountingSuppression suppression;
    Reports reports;
    std::unique_ptr<ShortcutRecorderModel> model;
    KeyTarget target;
};

struct KeyCase {
    const char* name;
    uint32_t key;
    Qt::KeyboardModifiers modifiers;
    KeyOutcome outcome;
    ShortcutConfig recorded{};
};

class ShortcutRecorderKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ShortcutRecorderKeys, EachKeyIsEatenAndDecidedByItsNativeCode)
{
    const KeyCase& c = GetParam();
    RecorderFixture f;
    f.model->startRecording();
    ASSERT_TRUE(f.model->isRecording());
    EXPECT_EQ(f.suppression.count, 1);

    pressKey(f.target, c.key, c.modifiers);

    EXPECT_EQ(f.target.presses, 0) << "the recorder eats every key press";
    expectOutcome(c.outcome, f.reports, c.recorded, *f.model, f.suppression);
    if (c.outcome == KeyOutcome::keepsRecording)
        return;
    pressKey(f.target, StoredKey::a);
    EXPECT_EQ(f.target.presses, 1) << "keys flow again once the recording ended";
}

using O = KeyOutcome;
INSTANTIATE_TEST_SUITE_P(
    Table, ShortcutRecorderKeys,
    testing::Values(KeyCase{"Escape", StoredKey::escape, {}, O::cancels},
                    KeyCase{"CtrlEscape", StoredKey::escape, ctrl, O::cancels},
                    KeyCase{"ShiftAltEscape", StoredKey::escape, shift | alt, O::cancels},
                    KeyCase{"Backspace", StoredKey::backspace, {}, O::clears},
                    KeyCase{"Delete", StoredKey::forwardDelete, {}, O::clears},
                    KeyCase{"CtrlBackspace", StoredKey::backspace, ctrl, O::records, {51, 0x100}},
                    KeyCase{"ShiftDelete", StoredKey::forwardDelete, shift, O::records, {117, 0x200}},
                    KeyCase{"SuperBackspace", StoredKey::backspace, super, O::records, {51, 0x1000}},
                    KeyCase{"LetterAlone", StoredKey::a, {}, O::keepsRecording},
                    KeyCase{"ShiftLetter", StoredKey::a, shift, O::records, {0, 0x200}},
                    KeyCase{"F5Alone", StoredKey::f5, {}, O::keepsRecording},
                    KeyCase{"CtrlF5", StoredKey::f5, ctrl, O::records, {96, 0x100}},
                    KeyCase{"CtrlQ", StoredKey::q, ctrl, O::records, {12, 0x100}},
                    KeyCase{"PrintAlone", StoredKey::print, {}, O::keepsRecording},
                    KeyCase{"CtrlPrint", StoredKey::print, ctrl, O::records, {105, 0x100}},
                    KeyCase{"AltPrint", StoredKey::print, alt, O::records, {105, 0x800}},
                    KeyCase{"CtrlShiftSuperPrint", StoredKey::print, ctrl | shift | super, O::records, {105, 0x1300}},
                    KeyCase{"CtrlShiftAltSuper5", StoredKey::five, ctrl | shift | alt | super, O::records, {23, 0x1B00}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortcutRecorder, ModifierCapsFollowTheFixedOrderNotThePressOrder)
{
    RecorderFixture f;
    f.model->startRecording();
    pressKey(f.target, StoredKey::five, shift | ctrl);
    ASSERT_EQ(f.reports.size(), 1u);
    ASSERT_TRUE(f.reports[0]);
    EXPECT_EQ(f.reports[0]->displayParts().mid(0, 2), (QStringList{"Ctrl", "Shift"}));
}

TEST(ShortcutRecorder, ARefusedKeySaysWhyWhileRecordingGoesOn)
{
    RecorderFixture f;
    int changes = 0;
    QObject::connect(f.model.get(), &ShortcutRecorderModel::changed, [&] { ++changes; });
    const auto pressNative = [&](quint32 xKeycode, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers, xKeycode, 0, 0);
        QCoreApplication::sendEvent(&f.target, &event);
    };
    constexpr quint32 xLeftControl = 37, xF13 = 191;
    const QString prompt = u"Press keys..."_s, addModifier = u"Add Ctrl, Shift, Alt, or Super."_s,
                  notSupported = u"This key is not supported in shortcuts."_s;
    f.model->startRecording();
    EXPECT_EQ(f.model->recordingText(), prompt);

    const struct {
        const char* name;
        quint32 xKeycode;
        Qt::KeyboardModifiers modifiers;
        QString shown;
    } steps[] = {
        {"a letter alone", KeyCodeMapping::xKeycode(StoredKey::a).value(), {}, addModifier},
        {"Print alone", KeyCodeMapping::xKeycode(StoredKey::print).value(), {}, addModifier},
        // Pressing a modifier starts a combination: the reason stays as it was.
        {"Ctrl pressed", xLeftControl, ctrl, addModifier},
        {"a key without a position", xF13, ctrl, notSupported},
    };
    for (const auto& step : steps) {
        const int before = changes;
        const QString was = f.model->recordingText();
        pressNative(step.xKeycode, step.modifiers);
        EXPECT_EQ(f.model->recordingText(), step.shown) << step.name;
        EXPECT_EQ(changes - before, was == step.shown ? 0 : 1) << step.name;
        EXPECT_TRUE(f.model->isRecording()) << step.name;
    }
    EXPECT_TRUE(f.reports.empty());

    pressKey(f.target, StoredKey::print, ctrl);
    EXPECT_EQ(f.reports, (Reports{ShortcutConfig{105, 0x100}}));
    EXPECT_FALSE(f.model->isRecording());
    f.model->startRecording();
    EXPECT_EQ(f.model->recordingText(), prompt) << "a new recording starts with the prompt";
}

TEST(ShortcutRecorder, ShortcutOverrideIsAcceptedOnlyWhileRecording)
{
    RecorderFixture f;
    const auto overrideAccepted = [&] {
        QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_Q, ctrl, KeyCodeMapping::xKeycode(StoredKey::q).value(), 0, 0);
        event.ignore();
        QCoreApplication::sendEvent(&f.target, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(overrideAccepted());
    f.model->startRecording();
    EXPECT_TRUE(overrideAccepted());
    f.model->stopRecording();
    EXPECT_FALSE(overrideAccepted());
}

TEST(ShortcutRecorder, TheRowNeverWritesARecordedValueItselfAndResetWritesOnlyWhenAccepted)
{
    for (const bool accept : {false, true}) {
        RecorderFixture f({.shortcut = ShortcutConfig{0, 0x300}, .defaultShortcut = ShortcutConfig{1, 0x300}}, accept);
        f.model->startRecording();
        pressKey(f.target, StoredKey::q, ctrl);
        EXPECT_EQ(f.model->shortcut(), (ShortcutConfig{0, 0x300}));
        f.model->resetToDefault();
        EXPECT_EQ(f.reports.back(), (ShortcutConfig{1, 0x300}));
        EXPECT_EQ(f.model->shortcut(), (accept ? ShortcutConfig{1, 0x300} : ShortcutConfig{0, 0x300}));
    }
}

TEST(ShortcutRecorder, StartAndStopHoldExactlyOneSuppressionPerRow)
{
    CountingSuppression suppression;
    Reports ignored;
    const auto fields = [&] {
        return ShortcutRecorderModel::Fields{.onShortcutChanged = [&](auto v) { ignored.push_back(v); return true; }};
    };
    ShortcutRecorderModel first(fields(), suppression), second(fields(), suppression);
    first.startRecording();
    first.startRecording();  // a second click changes nothing
    second.startRecording();
    EXPECT_EQ(suppression.count, 2);
    first.stopRecording();
    first.stopRecording();
    EXPECT_EQ(suppression.count, 1) << "the hot keys stay off until both rows stopped";
    second.stopRecording();
    EXPECT_EQ(suppression.count, 0);
    {
        ShortcutRecorderModel destroyed(fields(), suppression);
        destroyed.startRecording();
        EXPECT_EQ(suppression.count, 1);
    }
    EXPECT_EQ(suppression.count, 0) << "a destroyed row releases its suppression";
}

TEST(ShortcutRecorder, TurningTheRowOffStopsWithoutReportAndBlocksRecording)
{
    RecorderFixture f({.shortcut = std::nullopt, .defaultShortcut = std::nullopt, .isEnabled = true});
    EXPECT_TRUE(f.model->hasToggle());
    EXPECT_TRUE(f.model->isResetDisabled()) << "both absent count as equal";
    f.model->startRecording();
    EXPECT_TRUE(f.model->isResetDisabled()) << "disabled while recording";
    f.model->setEnabled(false);
    EXPECT_FALSE(f.model->isRecording());
    EXPECT_EQ(f.suppression.count, 0);
    EXPECT_TRUE(f.reports.empty());
    EXPECT_DOUBLE_EQ(f.model->rowOpacity(), 0.62);
    EXPECT_EQ(f.model->buttonToolTip(), "Turn this shortcut on to edit it.");
    f.model->startRecording();
    EXPECT_FALSE(f.model->isRecording());

    RecorderFixture plain({.shortcut = ShortcutConfig{0, 0x300}});
    EXPECT_FALSE(plain.model->hasToggle());
    EXPECT_DOUBLE_EQ(plain.model->rowOpacity(), 1.0);
    EXPECT_FALSE(plain.model->isResetDisabled()) << "an absent default with a shortcut can be reset";
    plain.model->resetToDefault();
    EXPECT_EQ(plain.reports, Reports{std::nullopt});
}

TEST(ShortcutRecorder, WithoutAListenerTheRowGoesBackToIdleAndReleasesTheHotKeys)
{
    CountingSuppression suppression;
    ShortcutRecorderModel model({}, suppression, [](RecorderKeyListener::Handler) { return std::unique_ptr<QObject>(); });
    model.startRecording();
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(suppression.count, 0);
}

TEST(ShortcutRecorder, AnOwnerThatRemovesTheRowWhileAnsweringIsSafe)
{
    CountingSuppression suppression;
    KeyTarget target;
    std::unique_ptr<ShortcutRecorderModel> model;
    model = std::make_unique<ShortcutRecorderModel>(
        ShortcutRecorderModel::Fields{.onShortcutChanged = [&](auto) {
            model.reset();
            return true;
        }},
        suppression);
    model->startRecording();
    pressKey(target, StoredKey::a, ctrl);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(suppression.count, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pressKey(target, StoredKey::a);
    EXPECT_EQ(target.presses, 1);
}

} // namespace
