#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <functional>
#include <optional>

// What the after-capture handling asks of quick access. Completions run on the GUI thread.
class QuickAccessManaging {
public:
    using ItemCompletion = std::function<void(std::optional<QuickAccessItem>)>;

    virtual ~QuickAccessManaging() = default;

    // A card for a screenshot file; none while quick access is switched off.
    virtual void addDadevoviza(const QString& url, ItemCompletion done) = 0;
    // A card for a recording file; none while quick access is switched off.
    virtual void addVideo(const QString& url, ItemCompletion done) = 0;
    // Pins the card with this id; nothing when there is none.
    virtual void pinDadevoviza(const QUuid& id) = 0;
    // Pins the file's card, or the file directly; none when nothing could be pinned.
    virtual void pinDadevoviza(const QString& url, ItemCompletion done) = 0;
};
