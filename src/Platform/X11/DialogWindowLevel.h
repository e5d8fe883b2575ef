#pragma once

class QWidget;

// The program's dialogs and modal windows (file dialogs, message boxes, the editors' sheets) stand
// above its floating windows (pins, cards, toasts, panels) while they are shown, as a modal panel
// stands above floating panels:
// - each dialog gets the window manager's "above" state (_NET_WM_STATE_ABOVE) just before it is
//   mapped, written into its properties without Qt's stays-on-top flag, so the code that reads
//   the flag as a window's resting level (hiding our windows for a capture, the task-bar policy)
//   sees no change;
// - while a modal one is shown, the program's floating windows step down out of the "above"
//   layer (their other states stay), so that a click on a pin, which raises it within its layer,
//   cannot bring it over the dialog; one shown meanwhile steps down once it is mapped, and one
//   that goes above as it becomes active (an editor clicked while its alert shows) once it has. When the
//   last modal window has gone, those still shown and still flagged stays-on-top are above again.
// - a floating window outside the window manager's stacking (override-redirect: the toasts) that
//   carries the property keptBelowDialogs (true) is put directly below a modal window once that
//   is on screen, and when it is shown while one is.
// - while no modal window is shown, a window of ours with a level (WindowLevel: the pins) is raised
//   again over the shown windows of ours of a lower one (an editor, the feature intro card, a
//   normal window) each time one of those is exposed (mapped, raised) or activated; one activated
//   is raised itself first, over ours that have just stepped down to a lower level (the editor
//   that was active).
// EWMH has a single "above" layer, where the window raised last is on top. Does nothing off X11.
// GUI thread.
namespace DialogWindowLevel {

// The dynamic property (true) of an override-redirect window that goes below modal windows.
inline constexpr const char* keptBelowDialogs = "dzKeptBelowDialogs";

// From now on, for every window of the application: an application event filter, installed once.
void follow();

// Whether `widget` is a window of that kind: a top-level dialog or sheet, or a modal top-level
// window; a window already kept above, and one the window manager does not manage, are not.
bool isDialogWindow(const QWidget& widget);

}  // namespace DialogWindowLevel
