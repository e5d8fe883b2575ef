#include "Features/QuickAccess/QuickAccessCardFactory.h"

#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessCloudUpload.h"
#include "Features/QuickAccess/QuickAccessManager.h"

#include <QPointer>

QuickAccessCardFactory makeQuickAccessCardFactory(QuickAccessCardEnvironment environment)
{
    return [env = std::move(environment)](const QUuid& id, QuickAccessManager& manager, QWidget* parent) -> QWidget* {
        QuickAccessItem item;
        if (const auto found = manager.item(id))
            item = *found;
        else
            item.id = id;
        const bool reduceMotion = env.reduceMotion && env.reduceMotion();
        QPointer<QuickAccessCloudUpload> upload(env.cloudUpload);
        QuickAccessCardView::Dependencies d{
            .manager = manager,
            .actions = env.actions,
            .shortcuts = env.shortcuts,
            .swipeActions = env.swipeActions,
            .swipeModes = env.swipeModes,
            .logger = env.logger,
            .isTempFile = env.isTempFile,
            .isCloudConfigured = upload ? env.isCloudConfigured : std::function<bool()>{},
            .playSound = env.playSound,
            .openAnnotation = env.openAnnotation,
            .openVideoEditor = env.openVideoEditor,
            .uploadToCloud =
                [upload, reduceMotion](const QuickAccessItem& card) {
                    if (upload)
                        upload->uploadToCloud(card, reduceMotion);
                },
            .reduceMotion = reduceMotion,
        };
        auto* card = new QuickAccessCardView(std::move(item), std::move(d), parent);
        if (upload) {
            const auto follow = [card, upload](const QUuid& changed) {
                if (upload && changed == card->item().id)
                    card->setCloudUploading(upload->isCloudUploading(changed), upload->cloudUploadProgress(changed).value);
            };
            QObject::connect(upload, &QuickAccessCloudUpload::cloudUploadStateChanged, card, follow);
            if (upload->isCloudUploading(id))
                follow(id);
        }
        return card;
    };
}
