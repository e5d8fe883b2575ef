#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// The frame every output panel shares: the title and a close button over the content, inset by
// 14, on a rounded rectangle (radius 8) of the panel background with a 1-pixel border. The close
// button dismisses the presenter's panel.
class CaptureOutputPanelChrome : public QWidget {
    Q_OBJECT
public:
    // `content` is owned by the chrome.
    CaptureOutputPanelChrome(const QString& title, QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QWidget* m_content = nullptr;
};

// The text box of the panels that show a text (read-only, selectable, frameless): a transparent
// background inside a rounded 1-pixel border of the divider colour, which follows the palette's
// colour scheme.
void styleCaptureOutputTextBox(QPlainTextEdit& text);
