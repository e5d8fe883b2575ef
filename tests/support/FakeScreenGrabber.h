#pragma once

#include "Platform/ScreenGrabber.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// Screen pixels for tests without an X server: each display shows its image from
// `displayImages` (or a plain `fill`), windows alone come from `windowImages`. Every call is
// recorded with its options, and failures can be set per call or per display.
class FakeScreenGrabber final : public ScreenTopologySource, public ScreenGrabber {
public:
    ScreenTopology topology;
    // Pictures at each display's pixel size, by display id.
    QHash<uint32_t, QImage> displayImages;
    QColor fill = QColor(40, 40, 40);
    QHash<uint32_t, QImage> windowImages;
    bool windowsAlone = true;
    // When set, every call fails with it.
    std::optional<ScreenGrabError> failure;
    // grabDisplays fails with grabFailed when it asks for one of these.
    QSet<uint32_t> failingDisplays;

    struct Call {
        QString operation;  // "area", "displays", "window"
        QRect area;
        std::vector<uint32_t> ids;
        GrabOptions options;
    };
    std::vector<Call> calls;

    explicit FakeScreenGrabber(ScreenTopology t = {}) : topology(std::move(t)) {}

    std::expected<ScreenTopology, ScreenGrabError> currentTopology() override;
    std::expected<QImage, ScreenGrabError> grabArea(const QRect& rootPixels, const GrabOptions& options) override;
    std::expected<std::vector<DisplayImage>, ScreenGrabError> grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                           const GrabOptions& options) override;
    bool canGrabWindowsAlone() override { return windowsAlone; }
    std::expected<QImage, ScreenGrabError> grabWindow(uint32_t windowId, const GrabOptions& options) override;

    // The picture of one display at its pixel size.
    QImage imageOf(const DisplayInfo& display) const;
};

class FakeScreenCapturePermission final : public ScreenCapturePermission {
public:
    bool granted = true;
    // What a request turns `granted` into.
    bool grantOnRequest = false;
    int preflights = 0, requests = 0;

    bool preflight() override
    {
        ++preflights;
        return granted;
    }
    bool request() override
    {
        ++requests;
        granted = granted || grantOnRequest;
        return granted;
    }
};
