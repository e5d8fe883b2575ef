#pragma once

#include "Services/Shortcuts/ShortcutAction.h"

#include <memory>

// Receives the action of every fired global shortcut (the capture view model). The manager holds
// its delegate weakly: a destroyed delegate is simply gone, it need not unregister.
class KeyboardShortcutDelegate {
public:
    // On the GUI thread, on a later turn of the event loop than the key press.
    virtual void shortcutTriggered(ShortcutAction action) = 0;

protected:
    KeyboardShortcutDelegate() = default;
    KeyboardShortcutDelegate(const KeyboardShortcutDelegate&) {}
    KeyboardShortcutDelegate& operator=(const KeyboardShortcutDelegate&) { return *this; }
    virtual ~KeyboardShortcutDelegate() = default;

private:
    friend class KeyboardShortcutManager;
    // Expires with the delegate; the manager keeps a weak_ptr to it.
    std::shared_ptr<KeyboardShortcutDelegate*> m_lifetime = std::make_shared<KeyboardShortcutDelegate*>(this);
};
