#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

struct xkb_context;
struct xkb_keymap;
struct xcb_connection_t;

// What the keys of a keyboard layout print, from xkbcommon: the keymap of the display server's
// keyboard (in its active layout group), or one compiled from layout names (tests, previews).
class KeyboardLayout {
public:
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // The core keyboard of `connection` in its effective layout group; nothing when the server
    // lacks the XKB extension.
    static std::unique_ptr<KeyboardLayout> fromServer(xcb_connection_t* connection);
    // A keymap compiled from the XKB rules ("evdev", "pc105", layout "de", variant ""); nothing when
    // the names do not compile.
    static std::unique_ptr<KeyboardLayout> fromNames(const QString& layout, const QString& variant = {});
    // The keymap KWin compiles at start: the layouts and variants of KDE's keyboard settings
    // (kxkbrc in `configFolder`, [Layout] LayoutList and VariantList), the first one active; empty
    // names take XKB's defaults (XKB_DEFAULT_LAYOUT, else "us"). Nothing when they do not compile.
    static std::unique_ptr<KeyboardLayout> fromPlasmaSettings(const QString& configFolder);

    // The process's layout: the keyboard of the X display the program runs on, read once and
    // read again after invalidateCurrent(); the active group is asked at each lookup of a key
    // with more than one layout. Null without a display. GUI thread.
    static const KeyboardLayout* current();
    // The keyboard mapping changed (a MappingNotify was seen).
    static void invalidateCurrent();
    // Starts reading the process's layout on a thread of its own, so that the first current()
    // finds it read, or waits only for the rest of the read. GUI thread, once the application's
    // X connection is up; the read ends before the application closes that connection.
    static void prefetchCurrent();

    // The character the key prints without modifiers (X keycode), control characters stripped;
    // nothing for keys that print nothing (modifiers, dead keys, function keys).
    std::optional<QString> printableCharacter(uint32_t xKeycode) const;
    // The character the key prints with Shift held or not and no other modifier (Caps Lock off),
    // control characters stripped; nothing for keys that print nothing.
    std::optional<QString> shiftLevelCharacter(uint32_t xKeycode, bool shift) const;

private:
    KeyboardLayout(xkb_context* context, xkb_keymap* keymap, uint32_t group, xcb_connection_t* live, int32_t device);
    uint32_t activeGroup() const;
    // The group to read a key of `layouts` layouts in.
    uint32_t groupFor(uint32_t layouts) const;

    xkb_context* m_context = nullptr;
    xkb_keymap* m_keymap = nullptr;
    uint32_t m_group = 0;
    xcb_connection_t* m_live = nullptr;  // asked for the active group at a lookup, when set
    int32_t m_device = -1;
};
