#include "Features/Annotate/InlineArea/InlineAreaKeyAction.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

using Type = InlineAreaKeyEvent::Type;
using Kind = InlineAreaKeyAction::Kind;

constexpr uint32_t kSKeyCode = 1;
constexpr uint32_t kZKeyCode = 6;
constexpr uint32_t kCKeyCode = AreaSelectionKeyEvent::cKeyCode;
constexpr uint32_t kReturnKeyCode = AreaSelectionKeyEvent::returnKeyCode;
constexpr uint32_t kKeypadEnterKeyCode = 76;
constexpr uint32_t kTabKeyCode = AreaSelectionKeyEvent::tabKeyCode;
constexpr uint32_t kSpaceKeyCode = AreaSelectionKeyEvent::spaceKeyCode;
constexpr uint32_t kEscapeKeyCode = AreaSelectionKeyEvent::escapeKeyCode;
constexpr uint32_t kLeftShiftKeyCode = 56;
constexpr uint32_t kRightShiftKeyCode = 60;

constexpr uint32_t kShift = AreaSelectionKeyEvent::shiftModifier;
constexpr uint32_t kControl = AreaSelectionKeyEvent::controlModifier;
constexpr uint32_t kOption = AreaSelectionKeyEvent::optionModifier;
constexpr uint32_t kCommand = AreaSelectionKeyEvent::commandModifier;
constexpr uint32_t kTestedModifiers = kShift | kControl | kOption | kCommand;

// Modifier keys: their events are flag changes, and each sets or clears its own bit.
constexpr std::array<std::pair<int, uint32_t>, 10> kModifierKeys{{
    {Qt::Key_Shift, kShift},
    {Qt::Key_Control, kCommand},
    {Qt::Key_Alt, kOption},
    {Qt::Key_AltGr, 0},
    {Qt::Key_Meta, kControl},
    {Qt::Key_Super_L, kControl},
    {Qt::Key_Super_R, kControl},
    {Qt::Key_Hyper_L, 0},
    {Qt::Key_Hyper_R, 0},
    {Qt::Key_CapsLock, 0},
}};

// The selection's rule over every key's position (the Shift keys have theirs there): Escape and
// Return are read as such on a keymap that puts them on other keys' keycodes.
std::optional<uint32_t> keyCodeOf(const QKeyEvent& event)
{
    if (const auto code = AreaSelectionKeyEvent::virtualKeyCode(event.key(), KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode())))
        return code;
    if (event.key() == Qt::Key_Shift)
        return kLeftShiftKeyCode;
    return std::nullopt;
}

// What the key types without modifiers: Qt's key is the layout's character, upper case for letters.
std::optional<QString> charactersOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key <= 0 || key >= Qt::Key_Escape)
        return std::nullopt;
    const char32_t code = char32_t(key);
    return QString::fromUcs4(&code, 1).toLower();
}

bool isDown(const InlineAreaKeyEvent& e)
{
    return e.type == Type::keyDown;
}

bool hasCode(const InlineAreaKeyEvent& e, uint32_t code)
{
    return e.keyCode == code;
}

// The key code first; the characters only when the code differs.
bool isKey(const InlineAreaKeyEvent& e, uint32_t code, QStringView character)
{
    return hasCode(e, code) || (e.characters && *e.characters == character);
}

uint32_t tested(const InlineAreaKeyEvent& e)
{
    return e.modifiers & kTestedModifiers;
}

bool commandWithoutControlAndOption(const InlineAreaKeyEvent& e)
{
    return (e.modifiers & kCommand) && !(e.modifiers & (kControl | kOption));
}

}  // namespace

std::optional<InlineAreaKeyEvent> InlineAreaKeyEvent::fromQKeyEvent(const QKeyEvent& event)
{
    const bool press = event.type() == QEvent::KeyPress;
    if (!press && event.type() != QEvent::KeyRelease)
        return std::nullopt;
    if (!press && event.isAutoRepeat())
        return std::nullopt;
    InlineAreaKeyEvent result;
    result.keyCode = keyCodeOf(event);
    result.modifiers = KeyCodeMapping::carbonMask(event.modifiers());
    result.isAutoRepeat = event.isAutoRepeat();
    result.type = press ? Type::keyDown : Type::keyUp;
    for (const auto& [key, bit] : kModifierKeys) {
        if (event.key() != key)
            continue;
        result.type = Type::flagsChanged;
        result.modifiers = press ? result.modifiers | bit : result.modifiers & ~bit;
        return result;
    }
    result.characters = charactersOf(event);
    return result;
}

bool matchesCancelShortcut(const InlineAreaKeyEvent& e)
{
    return isDown(e) && hasCode(e, kEscapeKeyCode);
}

bool matchesFinishShortcut(const InlineAreaKeyEvent& e)
{
    return isDown(e) && (hasCode(e, kReturnKeyCode) || hasCode(e, kKeypadEnterKeyCode));
}

bool matchesMoveModifierKey(const InlineAreaKeyEvent& e)
{
    return (e.type == Type::keyDown || e.type == Type::keyUp) && hasCode(e, kSpaceKeyCode);
}

bool matchesCommandSaveShortcut(const InlineAreaKeyEvent& e)
{
    return isDown(e) && isKey(e, kSKeyCode, u"s") && commandWithoutControlAndOption(e);
}

bool matchesCommandCopyShortcut(const InlineAreaKeyEvent& e)
{
    return isDown(e) && isKey(e, kCKeyCode, u"c") && tested(e) == kCommand;
}

bool matchesCommandZ(const InlineAreaKeyEvent& e, bool shift)
{
    return isDown(e) && isKey(e, kZKeyCode, u"z") && commandWithoutControlAndOption(e) &&
           bool(e.modifiers & kShift) == shift;
}

bool matchesUndoShortcut(const InlineAreaKeyEvent& e)
{
    return matchesCommandZ(e, false);
}

bool matchesRedoShortcut(const InlineAreaKeyEvent& e)
{
    return matchesCommandZ(e, true);
}

bool shouldHandleCommandCopyShortcut(const InlineAreaKeyEvent& e, bool isLocalEvent, bool hasTextResponder,
                                     bool hasKeyWindow)
{
    return matchesCommandCopyShortcut(e) && !hasTextResponder && (isLocalEvent || hasKeyWindow);
}

bool matchesDetectionToggleShortcut(const InlineAreaKeyEvent& e)
{
    return isDown(e) && hasCode(e, kTabKeyCode);
}

bool matchesMagnifierColorFormatToggle(const InlineAreaKeyEvent& e)
{
    return e.type == Type::flagsChanged && (hasCode(e, kLeftShiftKeyCode) || hasCode(e, kRightShiftKeyCode)) &&
           tested(e) == kShift;
}

bool matchesMagnifierCopyColorShortcut(const InlineAreaKeyEvent& e)
{
    return matchesCommandCopyShortcut(e) || (isDown(e) && hasCode(e, kCKeyCode) && !(e.modifiers & (kControl | kOption | kCommand)));
}

InlineAreaKeyAction keyAction(const InlineAreaKeyEvent& e, InlineAreaKeyEventSource source, InlineAreaAnnotatePhase phase,
                              bool hasTextResponder, bool hasKeyWindow, bool isForeignWindowEvent)
{
    const bool isLocal = source == InlineAreaKeyEventSource::local;
    const bool fromPanels = isLocal || hasKeyWindow;
    if (isForeignWindowEvent)
        return InlineAreaKeyAction::of(Kind::passThrough);
    if (phase == InlineAreaAnnotatePhase::annotating) {
        if (matchesCommandSaveShortcut(e))
            return InlineAreaKeyAction::of(Kind::save);
        if (hasTextResponder && matchesMoveModifierKey(e))
            return InlineAreaKeyAction::of(Kind::passThroughReleasingMoveModifier);
        if (hasTextResponder)
            return InlineAreaKeyAction::of(Kind::passThrough);
        if (fromPanels && matchesUndoShortcut(e))
            return InlineAreaKeyAction::of(Kind::undo);
        if (fromPanels && matchesRedoShortcut(e))
            return InlineAreaKeyAction::of(Kind::redo);
        if (shouldHandleCommandCopyShortcut(e, isLocal, hasTextResponder, hasKeyWindow))
            return InlineAreaKeyAction::of(Kind::copy);
        if (matchesMoveModifierKey(e))
            return InlineAreaKeyAction::setMoveModifier(e.type == Type::keyDown);
        if (matchesFinishShortcut(e))
            return InlineAreaKeyAction::of(Kind::finish);
        if (matchesCancelShortcut(e))
            return InlineAreaKeyAction::of(Kind::cancel);
        return InlineAreaKeyAction::of(Kind::passThrough);
    }
    if (matchesCancelShortcut(e))
        return InlineAreaKeyAction::of(Kind::cancel);
    if (!fromPanels)
        return InlineAreaKeyAction::of(Kind::passThrough);
    if (matchesDetectionToggleShortcut(e))
        return InlineAreaKeyAction::of(Kind::toggleDetectionMode);
    if (isLocal && matchesMagnifierColorFormatToggle(e))
        return InlineAreaKeyAction::of(Kind::toggleMagnifierColorFormat);
    if (matchesMagnifierCopyColorShortcut(e))
        return InlineAreaKeyAction::of(Kind::copyMagnifierColor);
    return InlineAreaKeyAction::of(Kind::passThrough);
}

InlineAreaRightClickAction rightClickAction(InlineAreaAnnotatePhase phase, qsizetype annotationCount)
{
    if (phase == InlineAreaAnnotatePhase::selecting)
        return InlineAreaRightClickAction::cancel;
    return annotationCount == 0 ? InlineAreaRightClickAction::returnToSelecting : InlineAreaRightClickAction::passThrough;
}
