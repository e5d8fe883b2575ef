#pragma once

#include "Features/History/HistoryFloatingManager.h"

#include <QWidget>

#include <optional>

class QVariantAnimation;

// The veil over a card's preview while its record uploads (a spinner and "Uploading to
// Cloud...") and shortly after a success (a white check mark on a green disc and "Uploaded to
// Cloud"). It comes and goes with a fade, and a scale from 0.96 unless motion is reduced. It takes
// no mouse input. Drawn at the panel's scale (sizes in points at scale 1). GUI thread.
class HistoryCloudUploadOverlayView : public QWidget {
    Q_OBJECT
public:
    static constexpr int transitionMs = 180;
    static constexpr double insertionScale = 0.96;

    explicit HistoryCloudUploadOverlayView(QWidget* parent = nullptr);

    // None removes the overlay (after its transition).
    void setState(std::optional<HistoryCloudUploadState> state);
    std::optional<HistoryCloudUploadState> state() const { return m_state; }
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    void setPanelScale(double scale);
    // The preview's corners, in points at scale 1.
    void setCornerRadius(double radius);

    // The caption shown for a state.
    static QString title(HistoryCloudUploadState state);
    // Where the transition stands: 0 absent, 1 fully shown.
    double presence() const { return m_presence; }
    // The scale the content is drawn at now.
    double contentScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void animatePresence(double target);

    std::optional<HistoryCloudUploadState> m_state;
    std::optional<HistoryCloudUploadState> m_shownState;  // kept while fading out
    bool m_reduceMotion = false;
    bool m_scaledTransition = true;
    double m_panelScale = 1;
    double m_cornerRadius = 0;
    double m_presence = 0;
    double m_spinnerAngle = 0;
    QVariantAnimation* m_transition;
    QVariantAnimation* m_spinner;
};
