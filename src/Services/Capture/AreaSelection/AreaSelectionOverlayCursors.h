#pragma once

#include <QCursor>

// The overlay's cursors, drawn so that the view can also paint them itself while the system
// cursor is hidden: a thin crosshair for region selection and a window-picking cursor.
namespace AreaSelectionOverlayCursors {

const QCursor& crosshair();
const QCursor& applicationWindow();

}  // namespace AreaSelectionOverlayCursors
