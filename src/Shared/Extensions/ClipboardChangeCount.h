#pragma once

#include <QtGlobal>

class QMimeData;
class QString;

// The change count X11 does not keep, of the CLIPBOARD selection: up by one for each write of the
// program's own (made through write()) and for each change the clipboard signals (Qt's xcb
// backend reports only other owners' changes there; the synchronous signal of an own write is
// dropped on every backend). Reading is safe on any thread; writing is for the GUI thread.
// Every write of the program goes through here: on X11 the selection must be taken with the
// server's current time, which a direct QClipboard write does not ask for.
namespace ClipboardChangeCount {
qint64 current();
// Puts `data` on the clipboard (taking it; the clipboard owns `data`) as one change of the
// program's own; null empties it. True when the clipboard now holds `data`.
bool write(QMimeData* data);
// write() of plain text.
bool writeText(const QString& text);
} // namespace ClipboardChangeCount
