#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// What the card operations need of the owner of the card stack (the quick-access manager).
// Every member runs on the GUI thread and returns at once.
class QuickAccessCardOperationsHost {
public:
    virtual ~QuickAccessCardOperationsHost() = default;

    // A copy of the first card with this id; none when no card has it.
    virtual std::optional<QuickAccessItem> item(const QUuid& id) const = 0;
    // A copy of the first card whose file is this path (compared as cleaned absolute paths).
    virtual std::optional<QuickAccessItem> item(const QString& path) const = 0;
    // Puts `item` in place of the card with its id (its pinned flag, say); nothing when none has it.
    virtual void replaceItem(const QuickAccessItem& item) = 0;
    // Removes every card with this id from the stack; when none is left, hides the panel (clears
    // the hovered card, unregisters the open-editor hot key, hides the panel).
    virtual void removeFromStack(const QUuid& id) = 0;

    // Starts the card's countdown with the auto-dismiss delay (restarting one that runs).
    virtual void startDismissTimer(const QUuid& id) = 0;
    // Stops and forgets the card's countdown; nothing when it has none.
    virtual void cancelDismissTimer(const QUuid& id) = 0;
    // Drops the id from the editing and the activity holds of the countdown.
    virtual void releaseHolds(const QUuid& id) = 0;
    // Holds the card's countdown for a running activity (an upload) / ends that hold.
    virtual void pauseCountdownForActivity(const QUuid& id) = 0;
    virtual void resumeCountdownForActivity(const QUuid& id) = 0;

    // Marks the card's window open or closed.
    virtual void setWindowOpen(const QUuid& id, bool isOpen) = 0;
    // Attaches an upload link and its object key (clearing staleness); logs when no card has the id.
    virtual void setCloudURL(const QUuid& id, const QUrl& url, const QString& key) = 0;

    // Whether cards dismiss themselves (the manager's `autoDismissEnabled` setting).
    virtual bool autoDismissEnabled() const = 0;
    // The `copy` sound, under the quick-access sound settings.
    virtual void playCopySound(bool reduceMotion) = 0;
};
