#pragma once

#include <QColor>
#include <QString>

class EmptyShortcutCTAView;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QWidget;
class ShortcutKeycapButton;
class ShortcutResetButton;
class ShortcutValidationHighlight;

// The right-hand part of both recorder rows: the record button in its validation frame with its
// three faces (recording, no key, the key), the reset button and, when asked, the caption and
// switch.
struct RecorderControls {
    struct Options {
        QString recordingText;
        int recordingMinWidth = 0;
        QString emptyTitle;
        int emptyMinWidth = 104;
        bool withToggle = true;
    };
    struct State {
        bool isRecording = false;
        // The recording face's text; empty keeps the one it was built with.
        QString recordingText;
        bool hasKey = false;
        bool isInteractionEnabled = true;
        QString toolTip;
        bool isResetEnabled = false;
        double opacity = 1;
    };

    // Appends them to `row`; `keyFace` shows the key and becomes the button's child.
    static RecorderControls add(QHBoxLayout* row, QWidget* owner, ShortcutValidationHighlight& highlight, QWidget* keyFace,
                                const Options& options);
    void update(QWidget* row, const State& state) const;

    ShortcutKeycapButton* button = nullptr;
    QLabel* recordingFace = nullptr;
    EmptyShortcutCTAView* emptyFace = nullptr;
    QWidget* keyFace = nullptr;
    ShortcutResetButton* reset = nullptr;
    QLabel* toggleCaption = nullptr;
    QCheckBox* toggle = nullptr;
};

// Pieces both recorder rows build alike.
namespace RecorderRowParts {
// A label of `text` at a pixel size and weight, in a colour (the palette's when invalid).
QLabel* text(const QString& text, int pixelSize, int weight, QColor colour, QWidget* parent);
// A wrapping line of the row's text column. A narrow pane may give the column less than its
// longest word, which then breaks anywhere, so that the key caps and the switch stay in view.
QLabel* columnText(const QString& text, int pixelSize, int weight, QColor colour, QWidget* parent);
// A symbol in the secondary label colour, centred in `frameWidth`.
QLabel* symbol(const QString& name, int size, int frameWidth, QWidget* parent);
// The caption ("On"/"Off") and the label-less switch, laid out by the caller.
QCheckBox* toggle(QWidget* parent);
void setToggleCaption(QLabel* caption, bool on);
// The whole row at 1 or 0.62.
void setRowOpacity(QWidget* row, double opacity);
QColor secondaryLabel(const QWidget* widget);
QColor accent(const QWidget* widget);
}  // namespace RecorderRowParts
