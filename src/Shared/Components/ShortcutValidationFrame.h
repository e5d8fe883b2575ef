#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>

class DelayScheduler;
class QLabel;
class ShortcutValidationHighlight;

// Wraps a control in its validation feedback: the tinted rounded pill behind it, which eases
// into a new issue's colours over 0.2 s, and the popover below it while the highlight shows one.
class ShortcutValidationFrame final : public QWidget {
    Q_OBJECT
public:
    ShortcutValidationFrame(QWidget* control, ShortcutValidationHighlight& highlight, QWidget* parent = nullptr);
    ~ShortcutValidationFrame() override;

    // The popover window, null while closed.
    QWidget* popover() const;
    // The pill's fill and border as painted now.
    QColor paintedFill() const;
    QColor paintedBorder() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void syncPopover(bool shown);
    void animateColours();

    ShortcutValidationHighlight& m_highlight;
    QVariantAnimation* m_fill;
    QVariantAnimation* m_border;
    std::unique_ptr<QWidget> m_popover;
};
