#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"

#include <QString>

#include <cstdint>
#include <optional>

class QKeyEvent;

// One key event of an in-place session in the form its shortcuts are written in: the virtual key
// code of the key's position (KeyCodeMapping: the macOS code of a US keyboard; 53 Escape, 36 Return,
// 76 keypad Enter, 48 Tab, 49 Space, 56/60 left/right Shift, 1 S, 6 Z, 8 C), read by the area
// selection's rule (AreaSelectionKeyEvent::virtualKeyCode: a named key by its symbol), the
// characters the key types without modifiers, lower case, and the modifier mask of
// AreaSelectionKeyEvent (Ctrl is Command, Alt Option, Super Control, Shift Shift).
struct InlineAreaKeyEvent {
    // flagsChanged: a modifier key (Shift, Ctrl, Alt, Super, Caps Lock) went down or up.
    enum class Type { keyDown, keyUp, flagsChanged };

    Type type = Type::keyDown;
    std::optional<uint32_t> keyCode;  // none: the key has no position in the table
    std::optional<QString> characters;  // none for keys that type nothing (modifiers, Escape)
    uint32_t modifiers = 0;
    bool isAutoRepeat = false;

    // The modifier state after the event: a modifier key's own bit is set on its press and clear
    // on its release. None for events that are not key presses or releases, and for the releases
    // X sends between auto-repeated presses (a held key reports presses only).
    static std::optional<InlineAreaKeyEvent> fromQKeyEvent(const QKeyEvent& event);

    bool operator==(const InlineAreaKeyEvent&) const = default;
};

// Who delivered a key event: the program's own event filter, or a watcher of events addressed to
// other programs (none exists on X11 while the session holds the keyboard).
enum class InlineAreaKeyEventSource { local, global };

// What one key event makes the session do.
struct InlineAreaKeyAction {
    enum class Kind {
        setMoveModifier,  // `moveModifier` is the new value
        passThrough,
        cancel,
        save,
        copy,
        finish,
        undo,
        redo,
        copyMagnifierColor,
        toggleMagnifierColorFormat,
        toggleDetectionMode,
        passThroughReleasingMoveModifier,
    };

    Kind kind = Kind::passThrough;
    bool moveModifier = false;

    static constexpr InlineAreaKeyAction setMoveModifier(bool value) { return {Kind::setMoveModifier, value}; }
    static constexpr InlineAreaKeyAction of(Kind kind) { return {kind, false}; }
    // The event goes on unhandled (the session may still have released the move modifier).
    bool passesThrough() const { return kind == Kind::passThrough || kind == Kind::passThroughReleasingMoveModifier; }

    bool operator==(const InlineAreaKeyAction&) const = default;
};

enum class InlineAreaRightClickAction { cancel, returnToSelecting, passThrough };

// Key matchers. Key codes are tested before characters, so a shortcut works on layouts where its
// letter lies on another key. "Command only": of Shift, Control, Option and Command exactly Command
// is down; other modifier bits are never looked at.
bool matchesCancelShortcut(const InlineAreaKeyEvent& event);      // Escape down
bool matchesFinishShortcut(const InlineAreaKeyEvent& event);      // Return or keypad Enter down
bool matchesMoveModifierKey(const InlineAreaKeyEvent& event);     // Space down or up
bool matchesCommandSaveShortcut(const InlineAreaKeyEvent& event);  // Command-S, Shift free
bool matchesCommandCopyShortcut(const InlineAreaKeyEvent& event);  // Command-C, Command only
// Command-Z without Control and Option, with Shift down exactly when `shift`.
bool matchesCommandZ(const InlineAreaKeyEvent& event, bool shift);
bool matchesUndoShortcut(const InlineAreaKeyEvent& event);
bool matchesRedoShortcut(const InlineAreaKeyEvent& event);
bool shouldHandleCommandCopyShortcut(const InlineAreaKeyEvent& event, bool isLocalEvent, bool hasTextResponder,
                                     bool hasKeyWindow);
bool matchesDetectionToggleShortcut(const InlineAreaKeyEvent& event);  // Tab down
// The press of a lone Shift (a flags change of either Shift key with Shift down and Control,
// Option and Command up); its release does not match.
bool matchesMagnifierColorFormatToggle(const InlineAreaKeyEvent& event);
// Command-C, or C / Shift-C with Control, Option and Command up.
bool matchesMagnifierCopyColorShortcut(const InlineAreaKeyEvent& event);

// The one classification of a key event; the first rule that matches wins. While selecting only
// Escape, Tab, a lone Shift and C mean something; while annotating Command-S saves even in a text
// field, every other key then belongs to the text field.
InlineAreaKeyAction keyAction(const InlineAreaKeyEvent& event, InlineAreaKeyEventSource source,
                              InlineAreaAnnotatePhase phase, bool hasTextResponder, bool hasKeyWindow,
                              bool isForeignWindowEvent);

// Selecting: cancel; annotating with nothing drawn: back to selecting; else the click is the
// annotation surface's.
InlineAreaRightClickAction rightClickAction(InlineAreaAnnotatePhase phase, qsizetype annotationCount);
