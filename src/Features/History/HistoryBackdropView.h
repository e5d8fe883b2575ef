#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/History/HistoryPaintCache.h"
#include "Shared/Styles/AppearanceMode.h"
#include "Shared/Styles/ColorScheme.h"

#include <QWidget>

class QPainter;

// What a history backdrop is painted from. `appearance` is the user's appearance choice, which
// picks the solid colour (the window colour when following the system); `scheme` the colour
// scheme in effect, which picks every tint.
struct HistoryBackdropLook {
    HistoryBackgroundStyle style = HistoryBackgroundStyle::hud;
    double cornerRadius = 0;  // points
    bool compact = false;     // the miniature of a panel offered in the settings
    ColorScheme scheme = ColorScheme::light;
    AppearanceMode appearance = AppearanceMode::system;
    bool operator==(const HistoryBackdropLook&) const = default;
};

// Paints the backdrop into `rect` (points), clipped to its rounded rectangle: for hud a material
// fill, a diagonal tint, a white and a black glow and a surface tint; for solid the solid colour;
// the compact form a flat base (hud: grey 0.15) under a miniature toolbar and three cards.
void paintHistoryBackdrop(QPainter& painter, const QRectF& rect, const HistoryBackdropLook& look);

// The background of history surfaces: the floating panel, the cloud uploads window and the
// background style choice. It only paints. GUI thread.
class HistoryBackdropView final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryBackdropView(HistoryBackdropLook look = {}, QWidget* parent = nullptr);

    const HistoryBackdropLook& look() const { return m_look; }
    void setLook(const HistoryBackdropLook& look);
    // Drawn in points times this scale (the floating panel's).
    void setPanelScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct PaintKey {
        HistoryBackdropLook look;
        double scale = 1;
        QRgb solid = 0;
        bool operator==(const PaintKey&) const = default;
    };

    HistoryBackdropLook m_look;
    double m_scale = 1;
    HistoryPaintCache<PaintKey> m_painted;
};
