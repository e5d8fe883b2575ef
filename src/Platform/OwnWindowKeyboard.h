#pragma once

class QWindow;

// The keyboard of a window of ours that takes no focus (Qt::WindowDoesNotAcceptFocus) but must
// take the keys for a while (the record panel), where a compositor and not the program decides
// who has them (Wayland). The helper that follows the application's windows for this session's
// compositor (SwayWindowPlacement, KWinWindowFocus) serves it; InputFocusHandOff reaches it where
// no X server is there. GUI thread.
class OwnWindowKeyboard {
public:
    // The dynamic property (true) of a QWindow that takes the keys: from its next show on, the
    // compositor gives them to it as to any window, and nothing hands them back meanwhile.
    static constexpr const char* takesKeysProperty = "dzTakesKeys";
    // The dynamic property (true) of a QWindow while it is being shown without activating
    // (WindowStacking::showWithoutActivating): where the compositor focuses it as it maps all the
    // same, the helper gives the keyboard back to the window of another program that had it.
    static constexpr const char* shownWithoutFocusProperty = "dzShownWithoutFocus";

    virtual ~OwnWindowKeyboard() = default;

    // Gives a shown window that takes the keys the keyboard, where it has not got it.
    virtual void take(QWindow& window) = 0;
    // Gives the keyboard back to the window of another program that had it last, where a window
    // of ours has it.
    virtual void giveBack() = 0;

    // The helper of this process; null where none follows the windows.
    static OwnWindowKeyboard* current();

protected:
    // Set by a helper once it follows the windows, cleared by it when it goes.
    static void setCurrent(OwnWindowKeyboard* helper);
};

// Whether `window` takes the keys now (its takesKeysProperty).
bool takesKeys(const QWindow& window);
