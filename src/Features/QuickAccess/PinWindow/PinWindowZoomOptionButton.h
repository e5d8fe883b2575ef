#pragma once

#include <QAbstractButton>
#include <QString>

#include <optional>

class PinWindowHoverProgress;

namespace PinWindowZoomPickerMetrics {
inline constexpr double optionCornerRadius = 8;
}  // namespace PinWindowZoomPickerMetrics

// One row of a pinned window's zoom picker: an optional symbol, the title, and a check mark when
// selected, 25 points high on a rounded rectangle that fills when selected or hovered. The hover
// fill fades in and out over 0.12 s. GUI thread.
class PinWindowZoomOptionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int hoverAnimationMilliseconds = 120;
    static constexpr double cornerRadius = PinWindowZoomPickerMetrics::optionCornerRadius;

    PinWindowZoomOptionButton(QString title, std::optional<QString> systemImage, bool isSelected, QWidget* parent = nullptr);

    QString title() const { return text(); }
    const std::optional<QString>& systemImage() const { return m_systemImage; }
    bool isSelected() const { return m_isSelected; }
    bool isHovering() const;
    // How far the hover fill has come in, 0 to 1.
    double hoverProgress() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<QString> m_systemImage;
    bool m_isSelected = false;
    PinWindowHoverProgress* m_hover = nullptr;
};
