#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Shows `content` in a floating output panel of `size` beside `besideScreenRect` (Qt's top-left
// global coordinates), in place of the output panel shown before; Escape and the content's close
// request close it. The panel owns the content. Returns the panel. GUI thread.
QWidget* presentOutputPanel(QWidget* content, QSize size, const QRect& besideScreenRect);
// The output panel on screen, if any.
QWidget* currentOutputPanel();

class QLayout;
class QPushButton;
class QString;

// The title row: the title, bold, and a close button that closes the content's window.
QLayout* outputPanelTitleRow(const QString& title, QWidget* content);
// A centred message, with an indeterminate progress bar above it when `showsSpinner`.
QWidget* outputPanelStatus(const QString& message, bool showsSpinner);
// A flat button; primary ones are filled in the brand blue.
QPushButton* outputPanelButton(const QString& title, bool isPrimary, const QString& objectName);

class DiagnosticLogger;

// Puts the text on the clipboard; the "Copied to clipboard" toast only when the clipboard took
// it, else an error entry in the log (never the text).
void copyOutputPanelText(const QString& text, DiagnosticLogger& logger);
