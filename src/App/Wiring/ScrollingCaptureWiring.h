#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"

struct PlatformServices;

// Scrolling capture put together: the coordinator over the platform's input monitor, XTEST
// pointer, screens and frame streams, the capture engine, the selection frame of recording, the
// export services, the editor and the process's toasts.
void installScrollingCaptureWiring();

// The coordinator's dependencies over `platform` and the process's services.
ScrollingCaptureCoordinator::Dependencies scrollingCaptureDependencies(const PlatformServices& platform);

// The selection frame of one screen: a region overlay of recording over the Qt screen named
// `screenName`; none when no such screen is attached.
std::unique_ptr<ScrollingCaptureRegionFrame> makeScrollingCaptureRegionFrame(const PlatformServices& platform, const QString& screenName,
                                                                             const QRectF& rect, ScrollingCaptureRegionFrameEvents events);
