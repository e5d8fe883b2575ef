#pragma once

// How the quick-access manager uses this: it owns one QuickAccessThumbnailUpdater, built over
// itself as the QuickAccessThumbnailHost (its card list and pinned windows) with its thumbnail
// maker and logger, and forwards its operations of the same names to it:
//   updateItemThumbnail(id, image)                         after an edit was saved, copied, uploaded
//   nextThumbnailGeneration(id) then
//   updateItemThumbnail(id, thumbnail, fullImage, generation)  an editor's off-thread save
//   refreshItemThumbnail(id)                               after the video editor replaced the file
//   scheduleThumbnailRetry(id, path)                       a restored card that got a placeholder
// Editors scale off the GUI thread with cgScaleThumbnail() (ThumbnailScaling.h). GUI thread only.

#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class DiagnosticLogger;

// What the updater needs of the owner of the card stack. GUI thread; every member returns at once.
class QuickAccessThumbnailHost {
public:
    virtual ~QuickAccessThumbnailHost() = default;
    // A copy of the card with this id; none when no card has it.
    virtual std::optional<QuickAccessItem> item(const QUuid& id) const = 0;
    // Puts `item` in place of the card with its id; nothing when none has it.
    virtual void replaceItem(const QuickAccessItem& item) = 0;
    // Shows the card's new state in its pinned window, with `imageOverride` in place of the
    // thumbnail when given; nothing when the card has no pinned window open.
    virtual void updatePinWindow(const QuickAccessItem& item, const std::optional<QImage>& imageOverride) = 0;
};

// The card value that shows `thumbnail`: the id, file, time, type, duration, cloud link, key,
// staleness and pin of `card`, a new thumbnail version, idle, its window not open.
QuickAccessItem withReplacedThumbnail(const QuickAccessItem& card, QImage thumbnail);

class QuickAccessThumbnailUpdater {
public:
    // Runs `task` on the GUI thread after `delay`, as long as `context` lives.
    using Scheduler = std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> task)>;

    struct Dependencies {
        QuickAccessThumbnailHost* host = nullptr;
        ThumbnailMaking makeThumbnail;
        DiagnosticLogger* logger = nullptr;
        // Pixels per point that edited images are drawn at (the primary screen's); 1 when empty.
        std::function<double()> drawingScale;
        // A single-shot timer when empty.
        Scheduler schedule;
    };

    // The wait before a restored card's one retry.
    static constexpr std::chrono::milliseconds retryDelay{500};

    explicit QuickAccessThumbnailUpdater(Dependencies dependencies);

    // Scales the edited image to a card thumbnail and shows it; the pinned window gets the
    // image itself. Nothing for an unknown id.
    void updateItemThumbnail(const QUuid& id, const QImage& image);
    // The number of the card's next save: the last one handed out plus 1 (the first is 1).
    uint64_t nextThumbnailGeneration(const QUuid& id);
    // Shows a thumbnail already scaled by its caller. A result numbered below the card's latest
    // save is dropped; the pinned window gets `fullImage` when given.
    void updateItemThumbnail(const QUuid& id, const QImage& thumbnail, const std::optional<QImage>& fullImage,
                             std::optional<uint64_t> generation);
    // Reads the card's file again for its thumbnail; the card keeps its old one when none can be
    // made, and a card removed meanwhile stays removed. `done` runs when the work has ended.
    void refreshItemThumbnail(const QUuid& id, std::function<void()> done = {});
    // One more attempt at a restored card's thumbnail after retryDelay; nothing schedules a
    // second one. `done` runs when the attempt has ended (also when the card went away).
    void scheduleThumbnailRetry(const QUuid& id, const QString& path, std::function<void()> done = {});

    struct Reread;

private:
    void retryThumbnail(const QUuid& id, const QString& path, std::function<void()> done);
    // Makes the card's thumbnail from `path` again and shows it; `reread` (a constant) says what
    // is logged and whether the pinned window hears of it.
    void rereadThumbnail(const QUuid& id, const QString& path, const Reread& reread, std::function<void()> finish);

    Dependencies m_dependencies;
    QHash<QUuid, uint64_t> m_thumbnailSaveGenerations;
    QObject m_guard;  // context of pending work: nothing runs once the updater is gone
};
