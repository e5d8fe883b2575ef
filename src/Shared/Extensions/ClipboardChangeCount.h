#pragma once

#include <QtGlobal>

class QMimeData;

// The change count X11 does not keep, of the CLIPBOARD selection: up by one for each write of the
// program's own (made through write()) and for each change the clipboard signals (Qt's xcb
// backend reports only other owners' changes there; the synchronous signal of an own write is
// dropped on every backend). Reading is safe on any thread; writing is for the GUI thread.
namespace ClipboardChangeCount {
qint64 current();
// Puts `data` on the clipboard (taking it) as one change of the program's own; true when the
// clipboard now holds it.
bool write(QMimeData* data);
} // namespace ClipboardChangeCount
