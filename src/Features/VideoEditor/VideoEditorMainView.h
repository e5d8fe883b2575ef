#pragma once

#include "Features/VideoEditor/Components/VideoEditorBottomBar.h"
#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ExportProgressOverlay;
class NotificationCenter;
class QHBoxLayout;
class QVariantAnimation;
class VideoEditorState;

// The frame-strip thumbnail nearest the playhead: index trunc(t / d × (count − 1)) clamped to the
// strip; none without thumbnails, without a positive finite duration or with a playhead time that
// is not finite.
std::optional<qsizetype> videoEditorCurrentFrameIndex(qsizetype thumbnailCount, double durationSeconds, double currentSeconds);

// The root view of an editor window with a file: toolbar, divider, the editing area (a GIF's preview
// above its settings; for a video the sidebars around the player and its transport, then the
// timeline and the export settings; it alone scrolls in a window too low for it) and the bottom bar,
// with the export progress overlay over all of it while an export runs. Its window-wide keys: Ctrl+U (the bottom bar's upload, posted with the
// state as sender), Z (a zoom at the playhead) and Delete (the selected zoom), the last two only for
// a video and left to a focused text field. When first shown it loads the file's facts, then its
// frame strip. GUI thread.
class VideoEditorMainView : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        VideoEditorBottomBar::Dependencies bottomBar;
        VideoBackgroundSidebarView::Dependencies background;
        NotificationCenter& center;
        // Closes this view's window through its close check (the bottom bar after an upload).
        std::function<void()> closeWindow = {};
    };

    VideoEditorMainView(VideoEditorState& state, QString primaryActionTitle, std::function<void()> onSave,
                        std::function<void()> onCancel, Parts parts, QWidget* parent = nullptr);
    ~VideoEditorMainView() override;

    ExportProgressOverlay* progressOverlay() const { return m_overlay; }
    QWidget* leftSidebar() const { return m_left; }
    QWidget* rightSidebar() const { return m_right; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeGIFContent();
    QWidget* makeVideoContent();
    void installShortcuts();
    void updateSidebars(bool animated);
    void updatePreviewImage();

    VideoEditorState& m_state;
    Parts m_parts;
    ExportProgressOverlay* m_overlay = nullptr;
    QHBoxLayout* m_workspaceRow = nullptr;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_leftDivider;
    QPointer<QWidget> m_right;
    QPointer<QWidget> m_rightDivider;
    std::optional<qsizetype> m_previewIndex;
    bool m_didStartLoading = false;
};
