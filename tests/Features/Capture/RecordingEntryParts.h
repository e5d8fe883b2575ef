#pragma once

// A view model whose recording entry is under test, over one display, with the coordinator it
// hands the chosen area to.
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Services/Sound/SoundManager.h"
#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

#include <QWidget>

inline const QList<QRectF> kRecordingEntryScreens{QRectF(0, 0, 1920, 1080)};

// A coordinator without its windows, over `defaults` and the screens above.
struct WindowlessCoordinator {
    ScreenRecordingManager recorder;
    SoundManager sounds;
    std::unique_ptr<RecordingCoordinator> coordinator;

    WindowlessCoordinator(UserDefaults& defaults, DiagnosticLogger& logger, const FeatureAvailability& availability)
        : sounds(defaults, nullptr)
    {
        coordinator = std::make_unique<RecordingCoordinator>(RecordingCoordinator::Dependencies{.recorder = recorder,
                                                                                                .defaults = defaults,
                                                                                                .logger = logger,
                                                                                                .availability = availability,
                                                                                                .sounds = sounds,
                                                                                                .movieProbe = ffmpegMovieFileProbe(),
                                                                                                .windows = {},
                                                                                                .screenFrames = [] { return kRecordingEntryScreens; }});
    }
};

// A view model over a single display with one own window shown and its restores counted, and a
// recording coordinator that knows the screen.
struct EntryParts {
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    std::unique_ptr<ViewModelParts> parts;
    std::unique_ptr<WindowlessCoordinator> coordinator;
    QWidget own;
    int restored = 0;
    std::unique_ptr<ScreenCaptureViewModel> model;

    EntryParts()
    {
        engine.make();
        parts = std::make_unique<ViewModelParts>(engine.defaults);
        coordinator = std::make_unique<WindowlessCoordinator>(engine.defaults, parts->log.logger(), parts->standIns.availability);
        auto d = parts->dependencies(*engine.manager, 1);
        d.shortcutServices.recording = coordinator->coordinator.get();
        OwnWindowOperations ops = OwnWindowOperations::qt();
        const auto counted = [this](std::function<void(QWidget*)> show) {
            return [this, show](QWidget* w) {
                ++restored;
                show(w);
            };
        };
        ops.orderFront = counted(ops.orderFront);
        ops.orderFrontWithoutActivating = counted(ops.orderFrontWithoutActivating);
        d.ownWindows = ops;
        model = std::make_unique<ScreenCaptureViewModel>(d);
        model->setHasPermission(true);
    }

    RecordingSelectionPresenter& presenter() { return *parts->presenter; }
    int handOvers(const QString& feature) { return parts->logCount({QStringLiteral("Feature not available yet"), feature}); }
};
