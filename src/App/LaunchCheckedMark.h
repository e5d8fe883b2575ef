#pragma once

// The launcher's note to the full program it becomes that it has just made the hand-over check
// on the bus, so the full program does not repeat it: a start that took the name meanwhile is met
// by the full program's own claim. Plain C++: the launcher links no Qt.
namespace LaunchCheckedMark {

// Marks the check done for this process (by its id, which an exec keeps).
void set();

// Whether the launcher that became this process marked the check done (a mark copied into
// another process names another id and counts for nothing). Removes the mark either way, before
// this process starts any other; called once, first thing in the full program.
bool take();

} // namespace LaunchCheckedMark
