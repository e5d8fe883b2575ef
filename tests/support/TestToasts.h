#pragma once

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastPresentation.h"
#include "Common/Components/AppToastView.h"

#include <QList>
#include <QPoint>
#include <QRect>

// A toast manager of the test's own on one 1920 × 1080 screen holding the pointer, with
// animations of a millisecond, and what it shows.
struct TestToasts {
    AppToastManager manager{AppToastEnvironment{[] { return QList<ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), true}}; },
                                                [] { return QPoint(10, 10); }, [] { return true; }},
                            AppToastTiming{.fade = 1, .move = 1, .contentChange = 1}};

    operator AppToastManager&() { return manager; }

    // The toast on screen; null when none is.
    const AppToastPresentation* shown() const
    {
        auto* panel = static_cast<const AppToastView*>(manager.panel());
        return panel && panel->isVisible() ? &panel->presentation() : nullptr;
    }
    QString shownMessage() const { return shown() ? shown()->message : QString(); }
    // The auto-dismiss delay of the toast on screen; none while it stays until replaced.
    std::optional<int> dismissMilliseconds() const { return manager.pendingDismissMilliseconds(); }
    // Ends the toast on screen, as its time running out does: the next waiting one takes its place.
    void sayNext() { manager.dismiss(AppToastHandle{manager.activePresentationID()}); }
    // Ends every toast before the newest one, which is then on screen.
    void sayAllButNewest()
    {
        while (manager.waitingCount() > 0)
            sayNext();
    }
};
