#include "Features/Annotate/InlineArea/InlineAreaKeyAction.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

using Type = InlineAreaKeyEvent::Type;
using ActionKind = InlineAreaKeyAction::Kind;
using Phase = InlineAreaAnnotatePhase;
using Source = InlineAreaKeyEventSource;

// Modifier masks (Ctrl is Command, Alt Option, Super Control).
constexpr uint32_t cmd = 0x100, shift = 0x200, opt = 0x800, ctrl = 0x1000;
// A bit that is never tested (Caps Lock in the stored form).
constexpr uint32_t capsLock = 0x400;

// Key codes.
constexpr uint32_t kS = 1, kZ = 6, kC = 8, kReturn = 36, kTab = 48, kSpace = 49, kEscape = 53, kLeftShift = 56,
                   kRightShift = 60, kEnter = 76, kSemicolon = 41, kJ = 38, kO = 31;

InlineAreaKeyEvent key(std::optional<uint32_t> code, std::optional<QString> chars, uint32_t modifiers = 0,
                       Type type = Type::keyDown)
{
    return {type, code, std::move(chars), modifiers, false};
}
InlineAreaKeyEvent down(uint32_t code, uint32_t modifiers = 0)
{
    return key(code, std::nullopt, modifiers);
}
InlineAreaKeyEvent up(uint32_t code, uint32_t modifiers = 0)
{
    return key(code, std::nullopt, modifiers, Type::keyUp);
}
InlineAreaKeyEvent flags(uint32_t code, uint32_t modifiers)
{
    return key(code, std::nullopt, modifiers, Type::flagsChanged);
}
InlineAreaKeyEvent letter(uint32_t code, const char16_t* character, uint32_t modifiers = 0)
{
    return key(code, QString::fromUtf16(character), modifiers);
}

const char* name(ActionKind kind)
{
    switch (kind) {
    case ActionKind::setMoveModifier: return "setMoveModifier";
    case ActionKind::passThrough: return "passThrough";
    case ActionKind::cancel: return "cancel";
    case ActionKind::save: return "save";
    case ActionKind::copy: return "copy";
    case ActionKind::finish: return "finish";
    case ActionKind::undo: return "undo";
    case ActionKind::redo: return "redo";
    case ActionKind::copyMagnifierColor: return "copyMagnifierColor";
    case ActionKind::toggleMagnifierColorFormat: return "toggleMagnifierColorFormat";
    case ActionKind::toggleDetectionMode: return "toggleDetectionMode";
    case ActionKind::passThroughReleasingMoveModifier: return "passThroughReleasingMoveModifier";
    }
    return "?";
}

}  // namespace

void PrintTo(const InlineAreaKeyAction& action, std::ostream* os)
{
    *os << name(action.kind);
    if (action.kind == ActionKind::setMoveModifier)
        *os << '(' << (action.moveModifier ? "true" : "false") << ')';
}

namespace {

TEST(InlineAreaKeyMatchers, EachMatcherTakesItsKeysAndNoOthers)
{
    using Matcher = std::function<bool(const InlineAreaKeyEvent&)>;
    const struct {
        const char* label;
        Matcher matches;
        InlineAreaKeyEvent event;
        bool expected;
    } cases[] = {
        {"Escape", matchesCancelShortcut, down(kEscape), true},
        {"Shift-Escape", matchesCancelShortcut, down(kEscape, shift | cmd), true},
        {"Escape up", matchesCancelShortcut, up(kEscape), false},
        {"Return for cancel", matchesCancelShortcut, down(kReturn), false},

        {"Return", matchesFinishShortcut, down(kReturn), true},
        {"keypad Enter", matchesFinishShortcut, down(kEnter, cmd), true},
        {"Return up", matchesFinishShortcut, up(kReturn), false},
        {"Space for finish", matchesFinishShortcut, down(kSpace), false},

        {"Space down", matchesMoveModifierKey, down(kSpace), true},
        {"Space up with Command", matchesMoveModifierKey, up(kSpace, cmd), true},
        {"Tab for move", matchesMoveModifierKey, down(kTab), false},

        {"Cmd-S", matchesCommandSaveShortcut, down(kS, cmd), true},
        {"Cmd-Shift-S", matchesCommandSaveShortcut, down(kS, cmd | shift), true},
        {"Cmd-S with Caps Lock", matchesCommandSaveShortcut, down(kS, cmd | capsLock), true},
        {"Cmd-S by character on another key", matchesCommandSaveShortcut, letter(kSemicolon, u"s", cmd), true},
        {"Cmd on the S key typing o", matchesCommandSaveShortcut, letter(kS, u"o", cmd), true},
        {"Cmd-Option-S", matchesCommandSaveShortcut, down(kS, cmd | opt), false},
        {"Cmd-Control-S", matchesCommandSaveShortcut, down(kS, cmd | ctrl), false},
        {"plain S", matchesCommandSaveShortcut, letter(kS, u"s"), false},
        {"Cmd-S up", matchesCommandSaveShortcut, up(kS, cmd), false},
        {"Cmd on a key without characters", matchesCommandSaveShortcut, down(kO, cmd), false},

        {"Cmd-C", matchesCommandCopyShortcut, down(kC, cmd), true},
        {"Cmd-C with Caps Lock", matchesCommandCopyShortcut, down(kC, cmd | capsLock), true},
        {"Cmd-C by character", matchesCommandCopyShortcut, letter(kJ, u"c", cmd), true},
        {"Cmd-Shift-C", matchesCommandCopyShortcut, down(kC, cmd | shift), false},
        {"Cmd-Option-C", matchesCommandCopyShortcut, down(kC, cmd | opt), false},
        {"plain C", matchesCommandCopyShortcut, down(kC), false},

        {"Cmd-Z undo", matchesUndoShortcut, down(kZ, cmd), true},
        {"Cmd-Z by character", matchesUndoShortcut, letter(kSemicolon, u"z", cmd), true},
        {"Cmd-Shift-Z undo", matchesUndoShortcut, down(kZ, cmd | shift), false},
        {"Cmd-Option-Z undo", matchesUndoShortcut, down(kZ, cmd | opt), false},
        {"Cmd-Shift-Z redo", matchesRedoShortcut, down(kZ, cmd | shift), true},
        {"Cmd-Z redo", matchesRedoShortcut, down(kZ, cmd), false},
        {"Cmd-Control-Shift-Z redo", matchesRedoShortcut, down(kZ, cmd | ctrl | shift), false},
        {"Shift-Z redo", matchesRedoShortcut, down(kZ, shift), false},

        {"Tab", matchesDetectionToggleShortcut, down(kTab), true},
        {"Shift-Tab", matchesDetectionToggleShortcut, down(kTab, shift), true},
        {"Tab up", matchesDetectionToggleShortcut, up(kTab), false},

        {"left Shift pressed", matchesMagnifierColorFormatToggle, flags(kLeftShift, shift), true},
        {"right Shift pressed", matchesMagnifierColorFormatToggle, flags(kRightShift, shift | capsLock), true},
        {"Shift released", matchesMagnifierColorFormatToggle, flags(kLeftShift, 0), false},
        {"Shift pressed with Command held", matchesMagnifierColorFormatToggle, flags(kLeftShift, shift | cmd), false},
        {"Shift key as key down", matchesMagnifierColorFormatToggle, down(kLeftShift, shift), false},
        {"Command pressed", matchesMagnifierColorFormatToggle, flags(55, cmd), false},

        {"C for colour", matchesMagnifierCopyColorShortcut, letter(kC, u"c"), true},
        {"Shift-C for colour", matchesMagnifierCopyColorShortcut, down(kC, shift), true},
        {"Cmd-C for colour", matchesMagnifierCopyColorShortcut, down(kC, cmd), true},
        {"Cmd-Shift-C for colour", matchesMagnifierCopyColorShortcut, down(kC, cmd | shift), false},
        {"Option-C for colour", matchesMagnifierCopyColorShortcut, down(kC, opt), false},
        {"Control-C for colour", matchesMagnifierCopyColorShortcut, down(kC, ctrl), false},
        {"c typed on another key", matchesMagnifierCopyColorShortcut, letter(kJ, u"c"), false},
        {"C up", matchesMagnifierCopyColorShortcut, up(kC), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.matches(c.event), c.expected) << c.label;
}

TEST(InlineAreaKeyMatchers, CommandCopyIsHandledOnlyWithoutTextAndFromThePanels)
{
    const InlineAreaKeyEvent copy = down(kC, cmd);
    EXPECT_TRUE(shouldHandleCommandCopyShortcut(copy, true, false, false));
    EXPECT_TRUE(shouldHandleCommandCopyShortcut(copy, false, false, true));
    EXPECT_FALSE(shouldHandleCommandCopyShortcut(copy, false, false, false));
    EXPECT_FALSE(shouldHandleCommandCopyShortcut(copy, true, true, true));
    EXPECT_FALSE(shouldHandleCommandCopyShortcut(down(kC, cmd | shift), true, false, true));
}

TEST(InlineAreaKeyAction, ClassifiesEveryRule)
{
    const auto move = [](bool value) { return InlineAreaKeyAction::setMoveModifier(value); };
    const auto of = [](ActionKind kind) { return InlineAreaKeyAction::of(kind); };
    constexpr Phase sel = Phase::selecting, ann = Phase::annotating;
    constexpr Source local = Source::local, global = Source::global;
    const struct {
        const char* label;
        InlineAreaKeyEvent event;
        Source source;
        Phase phase;
        bool text, keyWindow, foreign;
        InlineAreaKeyAction expected;
    } cases[] = {
        // Foreign windows take everything.
        {"foreign Escape", down(kEscape), local, sel, false, true, true, of(ActionKind::passThrough)},
        {"foreign Cmd-S", down(kS, cmd), local, ann, false, true, true, of(ActionKind::passThrough)},
        // Annotating.
        {"Cmd-S", down(kS, cmd), local, ann, false, true, false, of(ActionKind::save)},
        {"Cmd-S while typing", down(kS, cmd), local, ann, true, true, false, of(ActionKind::save)},
        {"Cmd-Shift-S", down(kS, cmd | shift), global, ann, false, false, false, of(ActionKind::save)},
        {"Space while typing", down(kSpace), local, ann, true, true, false, of(ActionKind::passThroughReleasingMoveModifier)},
        {"Space up while typing", up(kSpace), local, ann, true, true, false, of(ActionKind::passThroughReleasingMoveModifier)},
        {"Escape while typing", down(kEscape), local, ann, true, true, false, of(ActionKind::passThrough)},
        {"Cmd-Z while typing", down(kZ, cmd), local, ann, true, true, false, of(ActionKind::passThrough)},
        {"Cmd-Z", down(kZ, cmd), local, ann, false, false, false, of(ActionKind::undo)},
        {"Cmd-Z global with key window", down(kZ, cmd), global, ann, false, true, false, of(ActionKind::undo)},
        {"Cmd-Z global without key window", down(kZ, cmd), global, ann, false, false, false, of(ActionKind::passThrough)},
        {"Cmd-Shift-Z", down(kZ, cmd | shift), local, ann, false, false, false, of(ActionKind::redo)},
        {"Cmd-Shift-Z global without key window", down(kZ, cmd | shift), global, ann, false, false, false, of(ActionKind::passThrough)},
        {"Cmd-Option-Z", down(kZ, cmd | opt), local, ann, false, true, false, of(ActionKind::passThrough)},
        {"Cmd-C", down(kC, cmd), local, ann, false, false, false, of(ActionKind::copy)},
        {"Cmd-C global with key window", down(kC, cmd), global, ann, false, true, false, of(ActionKind::copy)},
        {"Cmd-C global without key window", down(kC, cmd), global, ann, false, false, false, of(ActionKind::passThrough)},
        {"Cmd-Shift-C", down(kC, cmd | shift), local, ann, false, true, false, of(ActionKind::passThrough)},
        {"Space down", down(kSpace), local, ann, false, true, false, move(true)},
        {"Space up", up(kSpace), local, ann, false, true, false, move(false)},
        {"Space down global", down(kSpace), global, ann, false, false, false, move(true)},
        {"Return", down(kReturn), local, ann, false, true, false, of(ActionKind::finish)},
        {"keypad Enter global", down(kEnter), global, ann, false, false, false, of(ActionKind::finish)},
        {"Escape", down(kEscape), local, ann, false, true, false, of(ActionKind::cancel)},
        {"Escape global", down(kEscape), global, ann, false, false, false, of(ActionKind::cancel)},
        {"Tab annotating", down(kTab), local, ann, false, true, false, of(ActionKind::passThrough)},
        {"Shift annotating", flags(kLeftShift, shift), local, ann, false, true, false, of(ActionKind::passThrough)},
        {"C annotating", letter(kC, u"c"), local, ann, false, true, false, of(ActionKind::passThrough)},
        // Selecting.
        {"Escape selecting", down(kEscape), local, sel, false, true, false, of(ActionKind::cancel)},
        {"Escape selecting global", down(kEscape), global, sel, false, false, false, of(ActionKind::cancel)},
        {"Tab global without key window", down(kTab), global, sel, false, false, false, of(ActionKind::passThrough)},
        {"Tab", down(kTab), local, sel, false, false, false, of(ActionKind::toggleDetectionMode)},
        {"Tab global with key window", down(kTab), global, sel, false, true, false, of(ActionKind::toggleDetectionMode)},
        {"lone Shift", flags(kLeftShift, shift), local, sel, false, false, false, of(ActionKind::toggleMagnifierColorFormat)},
        {"Shift released", flags(kLeftShift, 0), local, sel, false, false, false, of(ActionKind::passThrough)},
        {"Shift with Command", flags(kRightShift, shift | cmd), local, sel, false, false, false, of(ActionKind::passThrough)},
        {"lone Shift global", flags(kLeftShift, shift), global, sel, false, true, false, of(ActionKind::passThrough)},
        {"C", letter(kC, u"c"), local, sel, false, false, false, of(ActionKind::copyMagnifierColor)},
        {"Shift-C", down(kC, shift), local, sel, false, false, false, of(ActionKind::copyMagnifierColor)},
        {"Cmd-C selecting", down(kC, cmd), global, sel, false, true, false, of(ActionKind::copyMagnifierColor)},
        {"Return selecting", down(kReturn), local, sel, false, true, false, of(ActionKind::passThrough)},
        {"Cmd-S selecting", down(kS, cmd), local, sel, false, true, false, of(ActionKind::passThrough)},
        {"Cmd-Z selecting", down(kZ, cmd), local, sel, false, true, false, of(ActionKind::passThrough)},
        {"Space selecting", down(kSpace), local, sel, false, true, false, of(ActionKind::passThrough)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyAction(c.event, c.source, c.phase, c.text, c.keyWindow, c.foreign), c.expected) << c.label;
}

TEST(InlineAreaKeyAction, RightClickCancelsWhileSelectingAndReturnsOnlyFromAnEmptyArea)
{
    EXPECT_EQ(rightClickAction(Phase::selecting, 0), InlineAreaRightClickAction::cancel);
    EXPECT_EQ(rightClickAction(Phase::selecting, 3), InlineAreaRightClickAction::cancel);
    EXPECT_EQ(rightClickAction(Phase::annotating, 0), InlineAreaRightClickAction::returnToSelecting);
    EXPECT_EQ(rightClickAction(Phase::annotating, 1), InlineAreaRightClickAction::passThrough);
    EXPECT_EQ(rightClickAction(Phase::annotating, 7), InlineAreaRightClickAction::passThrough);
}

// X keycodes of a US keyboard: evdev code + 8.
constexpr quint32 xS = 39, xLeftShift = 50, xKeypadEnter = 104, xEscape = 9;

TEST(InlineAreaKeyEvent, FromQtKeysByPositionThenByKey)
{
    // A layout that types "o" on the S key: the position's code, the layout's character.
    const QKeyEvent dvorakS(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, xS, 0, 0, u"\x0f"_s);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(dvorakS), key(kS, u"o"_s, cmd));

    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, xKeypadEnter, 0, 0, u"\r"_s);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(enter), key(kEnter, std::nullopt));

    const QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, xEscape, 0, 0);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(escape), up(kEscape));

    // Without a scan code (offscreen, synthetic events) the Qt key gives the code.
    const QKeyEvent altShiftZ(QEvent::KeyPress, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier, u"Z"_s);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(altShiftZ), key(kZ, u"z"_s, opt | shift | ctrl));
    const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(space), (InlineAreaKeyEvent{Type::keyDown, kSpace, u" "_s, 0, true}));

    const QKeyEvent f13(QEvent::KeyPress, Qt::Key_MediaPlay, Qt::NoModifier);
    const auto media = InlineAreaKeyEvent::fromQKeyEvent(f13);
    ASSERT_TRUE(media);
    EXPECT_EQ(media->keyCode, std::nullopt);
    EXPECT_EQ(media->characters, std::nullopt);
}

// A keyboard with a keymap of its own (wtype, on-screen and remote keyboards) puts its symbols on
// the first keycodes, 9 (the Escape key's position) onwards: the named keys are read by their
// symbol, as the area selection reads them, and the key does what it names in the session.
TEST(InlineAreaKeyEvent, AForeignKeymapsNamedKeysDoWhatTheyName)
{
    const struct {
        const char* name;
        int qtKey;
        quint32 xKeycode;
        Phase phase;
        ActionKind action;
    } cases[] = {
        {"Return on the Escape key's keycode", Qt::Key_Return, 9, Phase::annotating, ActionKind::finish},
        {"a on the Escape key's keycode", Qt::Key_A, 9, Phase::selecting, ActionKind::passThrough},
        {"a on the Escape key's keycode, annotating", Qt::Key_A, 9, Phase::annotating, ActionKind::passThrough},
        {"Escape on the 1 key's keycode", Qt::Key_Escape, 10, Phase::annotating, ActionKind::cancel},
        {"Escape on the A key's keycode", Qt::Key_Escape, 38, Phase::selecting, ActionKind::cancel},
        {"Tab on the Return key's keycode", Qt::Key_Tab, 36, Phase::selecting, ActionKind::toggleDetectionMode},
        {"Space on the Escape key's keycode", Qt::Key_Space, 9, Phase::annotating, ActionKind::setMoveModifier},
        {"Escape where a US keyboard has it", Qt::Key_Escape, xEscape, Phase::selecting, ActionKind::cancel},
        {"AZERTY's A on the Q key stays the Q key", Qt::Key_A, 24, Phase::selecting, ActionKind::passThrough},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent press(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.xKeycode, 0, 0);
        const std::optional<InlineAreaKeyEvent> event = InlineAreaKeyEvent::fromQKeyEvent(press);
        ASSERT_TRUE(event);
        EXPECT_EQ(keyAction(*event, Source::local, c.phase, false, true, false).kind, c.action)
            << name(keyAction(*event, Source::local, c.phase, false, true, false).kind);
    }
    // A Shift on another key's keycode is still a Shift: a lone one switches the colour text.
    const QKeyEvent shiftOnEscape(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 9, 0, 0);
    const std::optional<InlineAreaKeyEvent> shiftEvent = InlineAreaKeyEvent::fromQKeyEvent(shiftOnEscape);
    ASSERT_TRUE(shiftEvent);
    EXPECT_EQ(keyAction(*shiftEvent, Source::local, Phase::selecting, false, true, false).kind, ActionKind::toggleMagnifierColorFormat);
}

TEST(InlineAreaKeyEvent, ModifierKeysAreFlagChangesWithTheirOwnBitAfterTheEvent)
{
    // X reports the modifier state before the event; the press sets the key's bit, the release clears it.
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, xLeftShift, 0, 0);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(press), flags(kLeftShift, shift));
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, xLeftShift, 0, 0);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(release), flags(kLeftShift, 0));
    const QKeyEvent shiftWithControl(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(shiftWithControl), flags(kLeftShift, shift | cmd));
    const QKeyEvent controlPress(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    const auto control = InlineAreaKeyEvent::fromQKeyEvent(controlPress);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->type, Type::flagsChanged);
    EXPECT_EQ(control->modifiers, cmd);
}

TEST(InlineAreaKeyEvent, AutoRepeatReleasesAndOtherEventsAreNotKeyEvents)
{
    const QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(repeatRelease), std::nullopt);
    const QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(InlineAreaKeyEvent::fromQKeyEvent(shortcut), std::nullopt);
}

}  // namespace
