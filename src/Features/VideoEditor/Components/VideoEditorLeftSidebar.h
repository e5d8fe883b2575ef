#pragma once

#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"

#include <QWidget>

class VideoEditorState;

// The left sidebar of the video editor: the background panel at a fixed width of 240 points,
// taking all the height its row offers. Adds no header, padding or background of its own (the
// panel scrolls itself). Hiding it is the window's: it discards the sidebar, and a new one reads
// the state afresh. GUI thread.
class VideoEditorLeftSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 240;

    VideoEditorLeftSidebar(VideoEditorState& state, VideoBackgroundSidebarView::Dependencies dependencies,
                           QWidget* parent = nullptr);

    VideoBackgroundSidebarView* backgroundView() const { return m_background; }

private:
    VideoBackgroundSidebarView* m_background = nullptr;
};
