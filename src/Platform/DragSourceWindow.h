#pragma once

// Whether the window a drag starts from may be hidden while the drag runs. On Wayland it may not:
// Qt's Wayland plugin destroys a hidden window's surface, and the compositor ends at once a drag
// whose origin surface is gone (hidden before the drag begins), while a window hidden once the
// drag runs leaves the plugin delivering drag events to it after it has gone, which ends the
// process. An X11 drag does not depend on its source window. GUI thread.
bool dragSourceWindowMayHideDuringDrag();
