#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>

// The output panels' text button: 13-point medium title, 12 of room on either side, 28 high, on a
// rounded rectangle (radius 6): brand blue with white text when primary, outlined otherwise; the
// hover changes the fill.
class CaptureOutputButton : public QAbstractButton {
    Q_OBJECT
public:
    CaptureOutputButton(const QString& title, bool isPrimary, std::function<void()> action, QWidget* parent = nullptr);

    bool isPrimary() const { return m_isPrimary; }
    bool isHovered() const { return m_isHovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_isPrimary = false;
    bool m_isHovered = false;
};
