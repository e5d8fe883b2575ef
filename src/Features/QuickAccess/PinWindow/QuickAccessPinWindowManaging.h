#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <QImage>
#include <QUuid>

#include <functional>
#include <optional>

// The pinned image windows, one per pinned card. GUI thread.
class QuickAccessPinWindowManaging {
public:
    // Runs on the GUI thread when the user closes the window, with the card's id.
    using UserClose = std::function<void(const QUuid& id)>;

    virtual ~QuickAccessPinWindowManaging() = default;

    // Opens the card's pinned window, or updates the one open for its id; false when none could be shown.
    virtual bool show(const QuickAccessItem& item, UserClose onUserClose) = 0;
    // Gives an open pinned window of the card the card and the image; nothing when none is open.
    virtual void update(const QuickAccessItem& item, const std::optional<QImage>& imageOverride) = 0;
    // Closes the card's pinned window; nothing when none is open.
    virtual void close(const QUuid& id) = 0;
    virtual void closeAll() = 0;
    // Takes every pinned window's mouse monitors away while a capture selection is up / gives
    // the suspended ones back.
    virtual void suspendAllMouseMonitors() = 0;
    virtual void resumeAllMouseMonitors() = 0;
};
