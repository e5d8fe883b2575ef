#pragma once

class AreaSelectionController;

// Whether the controller has overlay windows and every one of them is exposed and mapped on the
// X server; with `keyboardOwnerFocused`, also whether the keyboard owner's window has Qt's focus.
bool overlaysOnScreen(const AreaSelectionController& controller, bool keyboardOwnerFocused);
