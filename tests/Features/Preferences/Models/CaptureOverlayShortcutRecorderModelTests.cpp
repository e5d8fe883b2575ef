#include "Features/Preferences/Models/CaptureOverlayShortcutRecorderModel.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Shared/Components/RecorderTestSupport.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Overlay = AreaSelectionOverlayShortcut;
constexpr uint32_t kCmd = 0x100, kShift = 0x200;

// A key press as X11 delivers it: the X keycode, the Qt key and the typed text.
void press(QWidget& target, uint32_t storedKeyCode, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, KeyCodeMapping::xKeycode(storedKeyCode).value_or(0), 0, 0, text);
    QCoreApplication::sendEvent(&target, &event);
}

class OverlayRecorderRow : public testing::Test {
protected:
    std::unique_ptr<CaptureOverlayShortcutRecorderModel> makeRow(std::optional<Overlay> shortcut = Overlay{})
    {
        return std::make_unique<CaptureOverlayShortcutRecorderModel>(
            CaptureOverlayShortcutRecorderModel::Fields{.label = u"Application Capture"_s,
                                                        .shortcut = shortcut,
                                                        .defaultShortcut = Overlay{},
                                                        .onShortcutChanged =
                                                            [this](std::optional<Overlay> value) {
                                                                reports.push_back(value);
                                                                return accepts;
                                                            }},
            suppression);
    }

    CountingSuppression suppression;
    KeyTarget target;
    std::vector<std::optional<Overlay>> reports;
    bool accepts = true;
};

TEST_F(OverlayRecorderRow, KeysWhileRecording)
{
    struct Case {
        const char* name;
        uint32_t keyCode;
        int qtKey;
        QString text;
        Qt::KeyboardModifiers modifiers;
        KeyOutcome outcome;
        Overlay recorded;
    };
    const Case cases[] = {
        {"plain letter", 0, Qt::Key_A, u"a"_s, {}, KeyOutcome::records, {0, 0}},
        {"digit", StoredKey::one, Qt::Key_1, u"1"_s, {}, KeyOutcome::records, {StoredKey::one, 0}},
        {"space", StoredKey::space, Qt::Key_Space, u" "_s, {}, KeyOutcome::records, {StoredKey::space, 0}},
        {"combination", StoredKey::five, Qt::Key_5, u"5"_s, Qt::ControlModifier | Qt::ShiftModifier, KeyOutcome::records,
         {StoredKey::five, kCmd | kShift}},
        {"ctrl with backspace records", StoredKey::backspace, Qt::Key_Backspace, {}, Qt::ControlModifier, KeyOutcome::records,
         {StoredKey::backspace, kCmd}},
        {"slash alone", StoredKey::slash, Qt::Key_Slash, u"/"_s, {}, KeyOutcome::keepsRecording, {}},
        {"return alone", StoredKey::returnKey, Qt::Key_Return, u"\r"_s, {}, KeyOutcome::keepsRecording, {}},
        {"backspace clears", StoredKey::backspace, Qt::Key_Backspace, {}, {}, KeyOutcome::clears, {}},
        {"delete clears", StoredKey::forwardDelete, Qt::Key_Delete, {}, {}, KeyOutcome::clears, {}},
        {"escape cancels", StoredKey::escape, Qt::Key_Escape, u"\x1b"_s, {}, KeyOutcome::cancels, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        auto row = makeRow(std::nullopt);
        row->startRecording();
        ASSERT_TRUE(row->isRecording());
        ASSERT_EQ(suppression.count, 1);
        press(target, c.keyCode, c.qtKey, c.text, c.modifiers);
        // Every key is eaten while recording.
        EXPECT_EQ(target.presses, 0);
        expectOutcome(c.outcome, reports, c.recorded, *row, suppression);
        if (c.outcome == KeyOutcome::records)
            EXPECT_EQ(row->fields().shortcut, c.recorded);
        row->stopRecording();
    }
}

TEST_F(OverlayRecorderRow, KeyCapsOfPlainKeysAndCombinations)
{
    EXPECT_EQ(makeRow(Overlay{0, 0})->keyCapParts(), QStringList{u"A"_s});
    EXPECT_EQ(makeRow(Overlay{StoredKey::five, kCmd | kShift})->keyCapParts(), (QStringList{u"Ctrl"_s, u"Shift"_s, u"5"_s}));
    EXPECT_TRUE(makeRow(std::nullopt)->keyCapParts().isEmpty());
}

TEST_F(OverlayRecorderRow, ARefusedKeyKeepsRecordingUntilEscape)
{
    accepts = false;
    auto row = makeRow();
    row->startRecording();
    press(target, 0, Qt::Key_A, u"a"_s, Qt::ControlModifier);
    EXPECT_TRUE(row->isRecording());
    EXPECT_EQ(suppression.count, 1);
    EXPECT_EQ(row->fields().shortcut, Overlay{});
    press(target, StoredKey::escape, Qt::Key_Escape, u"\x1b"_s);
    EXPECT_FALSE(row->isRecording());
    EXPECT_EQ(suppression.count, 0);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(OverlayRecorderRow, EveryWayOutReleasesTheOneSuspension)
{
    // Switched off while recording.
    auto row = makeRow();
    row->startRecording();
    row->startRecording();
    EXPECT_EQ(suppression.count, 1);
    row->setEnabled(false);
    EXPECT_FALSE(row->isRecording());
    EXPECT_EQ(suppression.count, 0);
    EXPECT_EQ(row->rowOpacity(), 0.62);
    EXPECT_TRUE(row->isResetDisabled());
    row->startRecording();
    EXPECT_FALSE(row->isRecording());
    row->stopRecording();
    EXPECT_EQ(suppression.count, 0);

    // Destroyed while recording; another recorder's suspension stays.
    suppression.beginTemporaryShortcutSuppression();
    row = makeRow();
    row->startRecording();
    EXPECT_EQ(suppression.count, 2);
    row.reset();
    EXPECT_EQ(suppression.count, 1);
}

TEST_F(OverlayRecorderRow, ResetOffersTheDefaultAndWritesItOnlyWhenAccepted)
{
    auto row = makeRow(Overlay{StoredKey::five, kCmd});
    EXPECT_FALSE(row->isResetDisabled());
    accepts = false;
    row->resetToDefault();
    EXPECT_EQ(row->fields().shortcut, (Overlay{StoredKey::five, kCmd}));
    accepts = true;
    row->resetToDefault();
    EXPECT_EQ(row->fields().shortcut, Overlay{});
    EXPECT_TRUE(row->isResetDisabled());
    EXPECT_EQ(reports, (std::vector<std::optional<Overlay>>{Overlay{}, Overlay{}}));
}

}  // namespace
