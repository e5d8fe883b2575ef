#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"

#include "Features/QuickAccess/QuickAccessManager.h"

AnnotateQuickAccessLink AnnotateQuickAccessLink::live()
{
    return {
        .items = [] { return QuickAccessManager::shared().items(); },
        .pauseCountdownForEditingItem = [](const QUuid& id) { QuickAccessManager::shared().pauseCountdownForEditingItem(id); },
        .resumeCountdownForEditingItem = [](const QUuid& id) { QuickAccessManager::shared().resumeCountdownForEditingItem(id); },
        .setWindowOpen = [](const QUuid& id, bool isOpen) { QuickAccessManager::shared().setWindowOpen(id, isOpen); },
        .nextThumbnailGeneration = [](const QUuid& id) { return QuickAccessManager::shared().nextThumbnailGeneration(id); },
        .updateItemThumbnail =
            [](const QUuid& id, const QImage& thumbnail, const std::optional<QImage>& fullResImage,
               std::optional<std::uint64_t> generation) {
                QuickAccessManager::shared().updateItemThumbnail(id, thumbnail, fullResImage, generation);
            },
        .markCloudStale = [](const QUuid& id) { QuickAccessManager::shared().markCloudStale(id); },
        .dismissCard = [](const QUuid& id) { QuickAccessManager::shared().dismissCard(id); },
        .setCloudURL = [](const QUuid& id, const QUrl& url,
                          const QString& key) { QuickAccessManager::shared().setCloudURL(id, url, key); },
    };
}
