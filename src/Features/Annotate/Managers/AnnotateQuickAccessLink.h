#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>

struct QuickAccessItem;

// What the editor windows need of the quick-access cards. Members left empty do nothing (no
// cards). GUI thread.
struct AnnotateQuickAccessLink {
    std::function<QList<QuickAccessItem>()> items = {};
    std::function<void(const QUuid& id)> pauseCountdownForEditingItem = {};
    std::function<void(const QUuid& id)> resumeCountdownForEditingItem = {};
    std::function<void(const QUuid& id, bool isOpen)> setWindowOpen = {};
    // Increments and returns the card's thumbnail generation.
    std::function<std::uint64_t(const QUuid& id)> nextThumbnailGeneration = {};
    // An older generation never replaces a newer thumbnail; none: always.
    std::function<void(const QUuid& id, const QImage& thumbnail, const std::optional<QImage>& fullResImage,
                       std::optional<std::uint64_t> generation)>
        updateItemThumbnail = {};
    std::function<void(const QUuid& id)> markCloudStale = {};
    std::function<void(const QUuid& id)> dismissCard = {};
    std::function<void(const QUuid& id, const QUrl& url, const QString& key)> setCloudURL = {};

    // The process's quick-access manager (App's wiring builds it).
    static AnnotateQuickAccessLink live();
};
