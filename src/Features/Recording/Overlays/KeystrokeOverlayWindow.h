#pragma once

#include "Features/Recording/Overlays/KeystrokeBadgeAnimation.h"
#include "Features/Recording/Overlays/RecordingEffectOverlayWindow.h"
#include "Features/Recording/Models/KeystrokeOverlayConfiguration.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A click-through window over the recorded area that shows the last keystroke in a dark rounded
// badge: scaled in when it comes, pulsed by the next key while shown, faded out the display
// duration after the last key. GUI thread.
//
// The recording coordinator makes it at recording start, orders it front, hands
// overlayWindowID() to the recording engine's excepted windows, sends it each text of a
// KeystrokeMonitorService and closes it at the end.
class KeystrokeOverlayWindow : public RecordingEffectOverlayWindow {
    Q_OBJECT
public:
    // `recordingRect` in bottom-left global points.
    KeystrokeOverlayWindow(const QRectF& recordingRect, const KeystrokeOverlayConfiguration& configuration, Environment environment);
    ~KeystrokeOverlayWindow() override;

    void showKeystroke(const QString& text);

    const KeystrokeOverlayConfiguration& config() const { return m_config; }
    QString text() const { return m_text; }
    // The badge's frame at rest (scale 1), window coordinates; empty before the first key.
    QRectF badgeFrame() const;
    double badgeOpacity() const;
    double badgeScale() const;

    // The badge's size for a text of `textSize`: 14 points either side, 8 above and below.
    static QSizeF badgeSize(QSizeF textSize);
    // Where a badge of `badge` size sits in a window of `window` size, `edgeOffset` in from the
    // edges the position names (window coordinates, y down).
    static QRectF badgeFrame(QSizeF window, QSizeF badge, KeystrokeOverlayPosition position, double edgeOffset);

    static constexpr double kHorizontalPadding = 14;
    static constexpr double kVerticalPadding = 8;
    static constexpr double kCornerRadius = 8;

protected:
    QRegion outlineAt(double time) const override;
    void paintAt(QPainter& painter, double time, bool translucent) override;
    std::optional<double> nextChangeAt(double time) const override;

private:
    // The badge as drawn at `time`: its frame scaled about its centre.
    QRectF drawnFrame(double time) const;
    QPainterPath badgePath(double time) const;

    KeystrokeOverlayConfiguration m_config;
    QFont m_font;
    QString m_text;
    QSizeF m_textSize;
    KeystrokeBadgeAnimation m_animation;
    bool m_hasBadge = false;
};
