#pragma once

#include <QWidget>

#include <memory>

class DelayScheduler;
class QLabel;
class ShortcutValidationHighlight;

// Wraps a control in its validation feedback: the tinted rounded pill behind it and the popover
// below it while the highlight shows one.
class ShortcutValidationFrame final : public QWidget {
    Q_OBJECT
public:
    ShortcutValidationFrame(QWidget* control, ShortcutValidationHighlight& highlight, QWidget* parent = nullptr);
    ~ShortcutValidationFrame() override;

    // The popover window, null while closed.
    QWidget* popover() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void syncPopover(bool shown);

    ShortcutValidationHighlight& m_highlight;
    std::unique_ptr<QWidget> m_popover;
};
