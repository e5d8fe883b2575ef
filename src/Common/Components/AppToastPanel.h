#pragma once

// The toast's window and view; private to the toast manager.

#include "Common/Components/AppToastManager.h"

#include <QWidget>

class QVariantAnimation;

struct AppToastPresentation {
    QString message;  // trimmed
    AppToastStyle style = AppToastStyle::info;
    AppToastVariant variant = AppToastVariant::regular;
    AppToastIconMode iconMode = AppToastIconMode::symbol;
    bool operator==(const AppToastPresentation&) const = default;
};

// A frameless, always-on-top window that takes neither focus nor clicks and paints the toast:
// a rounded fill with a hairline border, the icon (or spinner) and the message. Translucent
// where a compositor runs; otherwise an opaque fill clipped to the rounded shape.
class AppToastPanel final : public QWidget {
public:
    AppToastPanel(bool translucent, AppToastPresentation presentation, int contentChangeMilliseconds);
    ~AppToastPanel() override;

    const AppToastPresentation& presentation() const { return m_current; }
    // Shows a new presentation; animated, the old content fades and shrinks out while the new one
    // fades and grows in.
    void setPresentation(const AppToastPresentation& presentation, bool animated);
    bool isTranslucent() const { return m_translucent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintContent(QPainter& painter, const AppToastPresentation& presentation, qreal iconScale) const;
    void paintIcon(QPainter& painter, const AppToastPresentation& presentation, const QRectF& box) const;
    void paintSpinner(QPainter& painter, const AppToastPresentation& presentation, const QRectF& box) const;
    void paintText(QPainter& painter, const AppToastPresentation& presentation, const QRectF& area) const;
    void updateSpinner();
    void updateShape();

    bool m_translucent;
    AppToastPresentation m_current;
    AppToastPresentation m_previous;
    qreal m_transition = 1;  // 0: only the previous content, 1: only the current one
    qreal m_appear = 0;      // grows to 1 when the view is first shown
    bool m_appeared = false;
    qreal m_spinAngle = 0;
    QVariantAnimation* m_transitionAnimation;
    QVariantAnimation* m_appearAnimation;
    QVariantAnimation* m_spinAnimation;
};
