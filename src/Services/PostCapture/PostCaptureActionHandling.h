#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

// What a screenshot flow hands its saved files to: the after-capture actions (the clipboard, a
// card, a pin, the editor and the history record). GUI thread.
class PostCaptureActionHandling {
public:
    using ItemCompletion = std::function<void(std::optional<QuickAccessItem>)>;

    virtual ~PostCaptureActionHandling() = default;

    // One saved screenshot; `done` gets the card made or pinned for it, or none.
    virtual void handleDadevovizaCapture(const QUrl& url, bool pinToScreen, ItemCompletion done) = 0;
    // The files of one multi-display screenshot, in display order.
    virtual void handleDadevovizaCaptures(const QList<QUrl>& urls, std::function<void()> done) = 0;

protected:
    PostCaptureActionHandling() = default;
    PostCaptureActionHandling(const PostCaptureActionHandling&) = default;
    PostCaptureActionHandling& operator=(const PostCaptureActionHandling&) = default;
};
