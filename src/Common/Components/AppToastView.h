#pragma once

// The toast's window and view; private to the toast code.

#include "Common/Components/AppToastPresentation.h"

#include <QWidget>

class AppToastIconView;
class AppToastViewModel;
class QPushButton;
class QToolButton;
class QVariantAnimation;

// The toast panel: a frameless, always-on-top window that takes no focus and shows the view
// model's presentation: a rounded fill with a hairline border, the icon and the message, and the
// presentation's controls (an action button under the text, a close control in the corner). It
// takes clicks only while it shows a control.
// Translucent where a compositor runs; otherwise an opaque fill clipped to the rounded shape.
// On its first showing the content grows and fades in; an animated change fades and shrinks the
// old content out while the new one fades and grows in. `viewModel` must outlive the view.
class AppToastView final : public QWidget {
public:
    AppToastView(AppToastViewModel& viewModel, bool translucent, int contentChangeMilliseconds);
    ~AppToastView() override;

    AppToastViewModel& viewModel() const { return m_viewModel; }
    // What the view shows (or is changing to).
    const AppToastPresentation& presentation() const { return m_current; }
    bool isTranslucent() const { return m_translucent; }
    bool appeared() const { return m_appeared; }
    // The icon of the presentation shown, and the one leaving during an animated change.
    AppToastIconView* iconView() const { return m_currentIcon; }
    AppToastIconView* leavingIconView() const { return m_leavingIcon; }
    // The controls; shown only while the presentation has them.
    QPushButton* actionButton() const { return m_actionButton; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setPresentation(const AppToastPresentation& presentation, bool animated);
    void finishTransition();
    QRectF iconBox(const AppToastPresentation& presentation) const;
    void placeIcons();
    void placeControls();
    // Shows the current presentation's controls, and takes clicks only while there are some.
    void applyControls();
    void updateIconEffects();
    void paintText(QPainter& painter, const AppToastPresentation& presentation) const;
    void updateShape();

    AppToastViewModel& m_viewModel;
    bool m_translucent;
    AppToastPresentation m_current;
    AppToastPresentation m_previous;
    qreal m_transition = 1;  // 0: only the previous content, 1: only the current one
    qreal m_appear = 0;      // grows to 1 when the view is first shown
    bool m_appeared = false;
    AppToastIconView* m_currentIcon;
    AppToastIconView* m_leavingIcon;
    QPushButton* m_actionButton;
    QToolButton* m_closeButton;
    QVariantAnimation* m_transitionAnimation;
    QVariantAnimation* m_appearAnimation;
};
