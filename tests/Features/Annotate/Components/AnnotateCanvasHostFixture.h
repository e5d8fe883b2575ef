#pragma once

#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

// A canvas host in a window of its own, over an editor state of the test's own, with its own
// notification centre and shortcut settings.
struct AnnotateCanvasHost {
    AnnotateStateFixture fixture;
    UserDefaults shortcutDefaults{QString()};
    AnnotateShortcutManager shortcuts{shortcutDefaults};
    NotificationCenter center;
    std::unique_ptr<AnnotateState> state;
    QWidget window;
    AnnotateWindowEventRouter router{&window, center};
    AnnotateCanvasView* view = nullptr;

    // A host of `containerSize` showing a w × h image (none: an empty editor).
    explicit AnnotateCanvasHost(QSize containerSize = {1000, 800}, std::optional<QSize> imageSize = QSize(800, 600))
        : state(imageSize ? fixture.withImage(imageSize->width(), imageSize->height()) : fixture.empty(false))
    {
        view = new AnnotateCanvasView(*state, router, shortcuts, &window);
        view->resize(containerSize);
        settle();
    }

    // Lets queued relayouts, loads and their answers run.
    void settle()
    {
        waitForBackgroundWork();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        view->relayoutNow();
    }

    void post(const QString& name, const QVariantMap& userInfo = {}) { router.post(name, userInfo); }
};
