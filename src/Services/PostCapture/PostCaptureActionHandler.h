#pragma once

#include "Features/Preferences/CaptureType.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

struct QuickAccessItem;

// The one place where a capture file that has just been written receives its follow-up actions:
// the default canvas preset, then, as the after-capture matrix says, the clipboard, a
// quick-access card, a pin and the annotation editor, and finally the history record.
// GUI thread; the operations finish asynchronously and call `done` (optional) on the GUI thread.
class PostCaptureActionHandler : public QObject {
    Q_OBJECT
public:
    using ItemCompletion = std::function<void(const QuickAccessItem* item)>;  // null: no card

    explicit PostCaptureActionHandler(QObject* parent = nullptr);
    ~PostCaptureActionHandler() override;

    static PostCaptureActionHandler& shared();

    // One saved screenshot; `done` gets the card made or pinned for it, or null.
    void handleDadevovizaCapture(const QUrl& url, bool pinToScreen, ItemCompletion done = {});
    // The files of one multi-display screenshot, in display order.
    void handleDadevovizaCaptures(const QList<QUrl>& urls, std::function<void()> done = {});
    // One finished recording (video or GIF).
    void handleVideoCapture(const QUrl& url, bool skipQuickAccess, std::function<void()> done = {});
    // After an editor or a card saved an edited capture: copies it again when copyFile is on for
    // `type`. Screenshot copies run one after the other off the GUI thread, so the last save wins.
    void copyEditedCaptureToClipboardIfEnabled(CaptureType type, const QUrl& url);
};
