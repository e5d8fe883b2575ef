#pragma once

#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarValues.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class VideoEditorState;

// One line of the details panel: the label in the secondary colour on the left, the value in the
// primary colour on the right, shortened in the middle with an ellipsis when the line is too
// narrow; the whole value is the tooltip. Painted; GUI thread.
class VideoDetailRowView : public QWidget {
    Q_OBJECT
public:
    VideoDetailRowView(VideoDetailRow row, QWidget* parent = nullptr);

    const VideoDetailRow& row() const { return m_row; }
    // The value as drawn at the current width.
    QString shownValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF valueRect() const;

    VideoDetailRow m_row;
};

// The read-only facts of the edited file in the toolbar's popover: a header with the close
// button, then the sections of videoDetailsSections between two dividers, in a vertical scroll
// view. Follows the state at every change it publishes (zooms, playhead, metadata, file); the
// close button hides the popover through the state's video info flag. GUI thread.
class VideoDetailsSidebarView : public QWidget {
    Q_OBJECT
public:
    // The popover's size, in points.
    static constexpr QSize popoverSize{320, 380};

    explicit VideoDetailsSidebarView(VideoEditorState& state, QWidget* parent = nullptr);

    const QList<VideoDetailsSection>& sections() const { return m_sections; }
    // The row widgets in the order shown, sections one after the other.
    QList<VideoDetailRowView*> rowViews() const;
    // The section titles as shown (upper case).
    QStringList shownSectionTitles() const;
    QAbstractButton* closeButton() const { return m_closeButton; }
    QScrollArea* scrollArea() const { return m_scroll; }

    // Reads the state again and rebuilds the sections when they changed.
    void refresh();

private:
    VideoEditorState& m_state;
    QList<VideoDetailsSection> m_sections;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_sectionsColumn = nullptr;
    QAbstractButton* m_closeButton = nullptr;
};

// Shows the details panel for `state` in a Qt::Popup window of VideoDetailsSidebarView's popover
// size, under the control at `anchor` (global coordinates) and centred on it, over it where the
// screen has no room below, kept on the screen; and sets the state's video info flag. The popup
// closes when the flag is cleared (the close button) and clears the flag when it closes otherwise
// (a click outside, Escape); it deletes itself once closed. A click outside also reaches what it
// lands on, except on `control` (the button that opened the popup), which it only closes.
// Returns the popup.
QWidget* showVideoDetailsPopover(VideoEditorState& state, const QRect& anchor, QWidget* parent = nullptr,
                                 const QWidget* control = nullptr);
