#pragma once

// The state the toast view observes; private to the toast code.

#include "Common/Components/AppToastPresentation.h"

#include <QObject>

// Holds the presentation on screen. The manager creates it with the first toast and keeps it;
// the view follows its change signal. GUI thread only.
class AppToastViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppToastPresentation presentation READ presentation NOTIFY presentationChanged)
public:
    explicit AppToastViewModel(AppToastPresentation presentation, QObject* parent = nullptr);

    const AppToastPresentation& presentation() const { return m_presentation; }
    // Publishes `presentation`; `animated` asks the view to animate the change. Like any published
    // value it announces every update, an equal one too: the view decides what actually changes.
    void update(const AppToastPresentation& presentation, bool animated);

signals:
    void presentationChanged(const AppToastPresentation& presentation, bool animated);

private:
    AppToastPresentation m_presentation;
};
