#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Shared/Styles/ColorScheme.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class ThemeManager;
class UserDefaults;

// The panel's background beneath its content, which it hosts edge to edge: the HUD's translucent
// tint or the opaque window-surface colour, light or dark as the theme says, with rounded corners.
// Restyles at once on a theme or corner-radius change and once per event-loop turn for any number
// of settings changes (HistorySettingKeys::backgroundStyle). Without an alpha channel (no compositing
// manager) the HUD cannot show what lies behind, so it paints the solid surface. GUI thread.
class HistoryFloatingContainerView : public QWidget {
    Q_OBJECT
public:
    // `theme` may be null: the light scheme.
    HistoryFloatingContainerView(UserDefaults& defaults, ThemeManager* theme, bool translucent, QWidget* parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    // Restyles at once.
    void setCornerRadius(double radius);

    // Hosts the content, filling the view, as its child until taken back.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // The content, hidden and without a parent; null when there is none.
    QWidget* takeContent();

    // What the last restyle chose.
    HistoryBackgroundStyle style() const { return m_style; }
    ColorScheme colorScheme() const { return m_scheme; }
    QColor backgroundColor() const { return m_background; }

    // The HUD tint: sRGB (0.07, 0.08, 0.11) at 0.12 on dark, white at 0.14 on light.
    static QColor hudTint(ColorScheme scheme);
    // Beneath the tint, the material X11 gives no blur for: a translucent surface of the scheme.
    static QColor hudMaterial(ColorScheme scheme);

signals:
    void styleApplied();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyStyle();
    void scheduleApplyStyle();

    UserDefaults& m_defaults;
    ThemeManager* m_theme;
    bool m_translucent;
    double m_cornerRadius = 24;
    bool m_isApplyStyleScheduled = false;
    HistoryBackgroundStyle m_style = HistoryBackgroundStyle::hud;
    ColorScheme m_scheme = ColorScheme::light;
    QColor m_background;
    QPointer<QWidget> m_content;
};
