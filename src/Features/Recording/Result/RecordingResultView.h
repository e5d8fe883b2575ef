#pragma once

#include "Features/Recording/Result/RecordingResultActions.h"
#include "Features/Recording/Result/RecordingResultModel.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QKeyEvent;
class RecordingPlayerView;
class RecordingScrubber;

// The blue text button of the result card: the title in white, 13 points medium, 12 points of
// room either side, 30 points high, on a brand-blue rounded rectangle; drawn at 0.45 opacity
// while disabled and 0.8 while held down. Narrower than its title, the title goes over two lines
// (and the button grows to hold them); narrower than that, the lines are cut off.
class OvetResultButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int height = 30;
    static constexpr double disabledOpacity = 0.45;

    OvetResultButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
    // The title on one line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int oneLineWidth() const { return m_oneLineWidth; }
    // The narrowest width that holds the title on two lines with every word whole.
    int wrappedWidth() const { return m_wrappedWidth; }
    // The narrowest it gets: a letter and the ellipsis.
    int narrowestWidth() const;
    // Sets the width (at least narrowestWidth()) and the height its lines need.
    void setWidth(int width);
    // The title's lines as drawn at the current width.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_oneLineWidth = 0;
    int m_wrappedWidth = 0;
    int m_wrappedHeight = height;
};

// The result card: the preview (a click plays or pauses) with a close button in its top-right
// corner, the seek bar, and the control strip with play/pause, "current / duration", the
// saving status, edit, download and finish and copy. It shows the model's published state and
// calls the model's togglePlayback() and the actions; it decides nothing about files.
// GUI thread only.
class RecordingResultView : public QWidget {
    Q_OBJECT
public:
    static constexpr int scrubberHeight = 20;
    static constexpr int controlsHeight = 52;
    static constexpr double cornerRadius = 8;

    // `videoHeight`: the preview's height; the view is that plus 72 points high.
    RecordingResultView(RecordingResultModel& model, RecordingResultActions actions, double videoHeight, ColorScheme colorScheme,
                        QWidget* parent = nullptr);

    // The card's keys: Space plays or pauses; Return (or Enter) finishes and copies and Ctrl+S
    // downloads, each only while its button is enabled; Escape closes. False for other keys.
    bool handleKey(const QKeyEvent& event);

    // "Saving recording… 42%" while converting, else "Saving recording…".
    static QString savingText(RecordingResultModel::Phase phase, double conversionProgress);

    RecordingPlayerView* playerView() const { return m_player; }
    RecordingScrubber* scrubber() const { return m_scrubber; }
    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* playButton() const { return m_play; }
    QAbstractButton* editButton() const { return m_edit; }
    QAbstractButton* downloadButton() const { return m_download; }
    QAbstractButton* finishAndCopyButton() const { return m_finishAndCopy; }
    QString timeText() const;
    QWidget* timeLabel() const { return m_time; }
    // The time as drawn: the whole, the current time alone, or cut off, as the width allows.
    QString shownTimeText() const;
    // The status line's text; empty while it is hidden.
    QString statusText() const;
    // The status line's text as drawn (the percentage always whole); empty while it is hidden.
    QString shownStatusText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fitStrip();

    RecordingResultModel& m_model;
    RecordingResultActions m_actions;
    ColorScheme m_scheme;
    RecordingPlayerView* m_player = nullptr;
    RecordingScrubber* m_scrubber = nullptr;
    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_play = nullptr;
    QAbstractButton* m_edit = nullptr;
    QAbstractButton* m_download = nullptr;
    QAbstractButton* m_finishAndCopy = nullptr;
    QWidget* m_time = nullptr;
    QWidget* m_status = nullptr;
    QWidget* m_statusLabel = nullptr;
    std::array<int, 3> m_lastFit{-1, -1, -1};  // the time's and the status's widths and whether it shows, at the last fit
};
