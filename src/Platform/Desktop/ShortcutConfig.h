#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <expected>
#include <optional>

class KeyboardLayout;
class QKeyEvent;

// One key with modifier keys: every modifier shortcut of the program in one form.
//
// The stored form keeps the key codes and masks the settings files have always used: `keyCode` is
// a physical key position in the macOS virtual key numbering (0 is the key labelled A on a US
// keyboard) and `modifiers` is a Carbon-style mask. The platform layer maps both at grab and
// display time: Command is Ctrl, Option is Alt, Control is Super, Shift is Shift; there is no Fn
// key on X11, so Fn shortcuts are kept but never fire.
struct ShortcutConfig {
    static constexpr uint32_t commandMask = 0x100;   // Ctrl
    static constexpr uint32_t shiftMask = 0x200;     // Shift
    static constexpr uint32_t optionMask = 0x800;    // Alt
    static constexpr uint32_t controlMask = 0x1000;  // Super
    static constexpr uint32_t fnMask = 0x2000;       // no key on X11

    uint32_t keyCode = 0;
    uint32_t modifiers = 0;

    friend bool operator==(const ShortcutConfig&, const ShortcutConfig&) = default;

    // Factory shortcuts.
    static const ShortcutConfig defaultFullscreen;
    static const ShortcutConfig defaultArea;
    static const ShortcutConfig defaultRepeatArea;
    static const ShortcutConfig defaultAreaAnnotate;
    static const ShortcutConfig defaultRecording;
    static const ShortcutConfig legacyDefaultRecording;
    static const ShortcutConfig defaultPauseResumeRecording;
    static const ShortcutConfig defaultScrollingCapture;
    static const ShortcutConfig defaultOCR;
    static const ShortcutConfig defaultSmartElement;
    static const ShortcutConfig defaultObjectCutout;
    static const ShortcutConfig defaultActiveWindowCapture;
    static const ShortcutConfig defaultAnnotate;
    static const ShortcutConfig defaultVideoEditor;
    static const ShortcutConfig defaultCloudUploads;
    static const ShortcutConfig defaultUploadClipboardToCloud;
    static const ShortcutConfig defaultShortcutList;
    static const ShortcutConfig defaultHistory;

    // From a key press (QEvent::KeyPress only): the pressed key's position (the event's native scan
    // code, an X keycode) with the mask of Ctrl, Shift, Alt and Super. Nothing for other events, for
    // a key without modifiers, and for a key that has no position in the numbering. Caps Lock, Num
    // Lock and the keypad flag are ignored.
    static std::optional<ShortcutConfig> fromKeyEvent(const QKeyEvent& event);
    // Why fromKeyEvent() gives nothing. A key without a position is named before a missing
    // modifier, as no modifier makes it a shortcut.
    enum class KeyEventRefusal { notAKeyPress, keyWithoutPosition, modifierKey, noModifier };
    static std::expected<ShortcutConfig, KeyEventRefusal> readKeyEvent(const QKeyEvent& event);

    // The stored form, {"keyCode":0,"modifiers":768}.
    QByteArray toJson() const;
    // Both members as unsigned integers that fit in 32 bits, in any order; else nothing.
    static std::optional<ShortcutConfig> fromJson(const QByteArray& data);

    // "Ctrl", "Shift", "Alt", "Super", "Fn" for the bits of a mask that are set, in that order.
    static QStringList modifierParts(uint32_t modifiers);
    // Key caps: modifierParts() of the mask, then the key's name in the current layout.
    QStringList displayParts() const;
    QStringList displayParts(const KeyboardLayout* layout) const;
    // The key caps joined with "+": "Ctrl+Shift+A".
    QString displayString() const;
    QString displayString(const KeyboardLayout* layout) const;

    // The name a US keyboard shows for a key position; "?" for a position without a name.
    static QString keyCodeToString(uint32_t keyCode);
    // The name shown to the user: named keys ("Return", "F5") by the table; a key whose table name
    // is one character (or "?") by what the layout prints on it, when it prints something.
    static QString keyCodeToDisplayString(uint32_t keyCode);
    static QString keyCodeToDisplayString(uint32_t keyCode, const KeyboardLayout* layout);

    // For menu items: the Qt key of the shortcut's key (named keys by the table, other keys by the
    // layout's character, else the table's one-character name); nothing when there is none.
    std::optional<int> menuKeyEquivalent() const;
    std::optional<int> menuKeyEquivalent(const KeyboardLayout* layout) const;
    // Ctrl, Shift, Alt and Meta (Super) for the mask's bits; Fn is not carried over.
    Qt::KeyboardModifiers menuModifierFlags() const;
    // Both together, for QAction::setShortcut; empty when there is no key equivalent.
    QKeySequence menuKeySequence() const;

    // The event is a press of this key with exactly these modifiers (Caps Lock and Num Lock aside).
    // A shortcut with the Fn bit never matches.
    bool matches(const QKeyEvent& event) const;
};

inline constexpr ShortcutConfig ShortcutConfig::defaultFullscreen{20, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultArea{0, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultRepeatArea{21, 0x1300};
inline constexpr ShortcutConfig ShortcutConfig::defaultAreaAnnotate{26, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultRecording{15, 0xA00};
inline constexpr ShortcutConfig ShortcutConfig::legacyDefaultRecording{23, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultPauseResumeRecording{49, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultScrollingCapture{22, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultOCR{19, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultSmartElement{21, 0xA00};
inline constexpr ShortcutConfig ShortcutConfig::defaultObjectCutout{18, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultActiveWindowCapture{25, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultAnnotate{0, 0};
inline constexpr ShortcutConfig ShortcutConfig::defaultVideoEditor{14, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultCloudUploads{37, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultUploadClipboardToCloud{32, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultShortcutList{40, 0x300};
inline constexpr ShortcutConfig ShortcutConfig::defaultHistory{4, 0x300};
