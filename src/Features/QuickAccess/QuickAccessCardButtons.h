#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class PointerHover;
class QTimer;

// The hover buttons of a card: a round 20-point symbol button for the corner slots and a titled
// pill for the centre slots. Fixed white and black colours; the host disables them with
// setEnabled(). GUI thread.
namespace QuickAccessCardButtonLook {
// First matching: disabled, pressed, hovering, otherwise.
QColor iconBackground(bool enabled, bool pressed, bool hovering);
QColor iconForeground(bool enabled);
// First matching: disabled, hovering, otherwise.
QColor textBackground(bool enabled, bool hovering);
QColor textForeground(bool enabled);
inline constexpr double iconSize = 20, pressedScale = 0.85;
inline constexpr double textHorizontalPadding = 12, textVerticalPadding = 6, textCornerRadius = 24;
inline constexpr int pressedResetMs = 100;
// A Boolean property the host sets on a disabled button to draw it at 0.6 opacity.
inline constexpr const char* dimmedProperty = "quickAccessDimmed";

// How far a button has appeared: its opacity and its scale about the centre, both painted.
struct Reveal {
    double opacity = 1;
    double scale = 1;
};
} // namespace QuickAccessCardButtonLook

class QuickAccessIconButton : public QAbstractButton {
    Q_OBJECT
public:
    // `helpText` is the tooltip; none shows no tooltip.
    QuickAccessIconButton(QString icon, std::function<void()> action, std::optional<QString> helpText,
                          QWidget* parent = nullptr);

    void setIcon(const QString& icon);
    void setReveal(QuickAccessCardButtonLook::Reveal reveal);
    QuickAccessCardButtonLook::Reveal reveal() const { return m_reveal; }
    bool isHovering() const { return m_hovering; }
    bool isPressedLook() const { return m_pressed; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void press();
    void setHovering(bool hovering);

    QString m_icon;
    std::function<void()> m_action;
    bool m_hovering = false;
    bool m_pressed = false;
    QTimer* m_pressedReset = nullptr;
    PointerHover* m_hover = nullptr;
    QuickAccessCardButtonLook::Reveal m_reveal;
};

class QuickAccessTextButton : public QAbstractButton {
    Q_OBJECT
public:
    QuickAccessTextButton(QString label, std::function<void()> action, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setReveal(QuickAccessCardButtonLook::Reveal reveal);
    QuickAccessCardButtonLook::Reveal reveal() const { return m_reveal; }
    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    void setHovering(bool hovering);

    std::function<void()> m_action;
    bool m_hovering = false;
    PointerHover* m_hover = nullptr;
    QuickAccessCardButtonLook::Reveal m_reveal;
};
