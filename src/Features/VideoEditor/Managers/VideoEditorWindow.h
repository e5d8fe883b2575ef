#pragma once

#include "Common/Components/EditorWindow.h"
#include "Shared/Styles/AppearanceMode.h"

#include <QRect>

#include <optional>

// The top-level window of one video editor. Its title is the file's name with the modified mark
// ("[*]", shown while setWindowModified(true)). While it is active it stays above other windows
// (_NET_WM_STATE_ABOVE) at the active-editor level; otherwise it rests at the normal level. Closing asks `onCloseRequest` and
// goes ahead only through closeNow(). GUI thread.
class VideoEditorWindow : public EditorWindow {
    Q_OBJECT
public:
    static constexpr QSize defaultContentSize{1200, 800};
    static constexpr QSize minimumContentSize{400, 300};

    // `contentRect` in Qt's top-left global points.
    explicit VideoEditorWindow(const QRect& contentRect);
    ~VideoEditorWindow() override;
};

// The window's content rectangle on a screen of `available` geometry: the default size, limited to
// the area, centred; the default size at the origin without a screen.
QRect videoEditorWindowFrame(const std::optional<QRect>& available);
