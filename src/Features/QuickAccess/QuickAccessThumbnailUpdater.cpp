#include "Features/QuickAccess/QuickAccessThumbnailUpdater.h"

#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Features/QuickAccess/ThumbnailScaling.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using QuickAccessLog::fileName;

using QuickAccessLog::itemId;

} // namespace

// What a refresh and a retry write about their outcome.
struct QuickAccessThumbnailUpdater::Reread {
    const char* systemFailure;
    DiagnosticLogLevel failureLevel;
    QString failure;
    const char* systemSuccess;
    QString success;
    bool updatesPinWindow;
};

namespace {

const QuickAccessThumbnailUpdater::Reread kRefresh{"Thumbnail refresh failed for %s", DiagnosticLogLevel::warning,
                                                   u"Quick access thumbnail refresh failed"_s,
                                                   "Thumbnail refreshed for %s", u"Quick access thumbnail refreshed"_s,
                                                   true};
const QuickAccessThumbnailUpdater::Reread kRetry{"Thumbnail retry also failed for %s", DiagnosticLogLevel::error,
                                                 u"Quick access thumbnail retry failed"_s,
                                                 "Thumbnail retry succeeded for %s",
                                                 u"Quick access thumbnail retry succeeded"_s, false};

} // namespace

QuickAccessItem withReplacedThumbnail(const QuickAccessItem& card, QImage thumbnail)
{
    QuickAccessItem replaced = card;
    replaced.thumbnail = std::move(thumbnail);
    replaced.thumbnailVersion = QUuid::createUuid();
    replaced.processingState = QuickAccessProcessingState::idle();
    replaced.isWindowOpen = false;
    return replaced;
}

QuickAccessThumbnailUpdater::QuickAccessThumbnailUpdater(Dependencies dependencies) : m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.drawingScale)
        m_dependencies.drawingScale = [] { return 1.0; };
    if (!m_dependencies.schedule)
        m_dependencies.schedule = [](std::chrono::milliseconds delay, QObject* context, std::function<void()> task) {
            QTimer::singleShot(delay, context, std::move(task));
        };
}

void QuickAccessThumbnailUpdater::updateItemThumbnail(const QUuid& id, const QImage& image)
{
    const std::optional<QuickAccessItem> card = m_dependencies.host->item(id);
    if (!card)
        return;
    const QImage thumbnail = scaleThumbnail(image, ThumbnailGenerator::cardThumbnailSize, m_dependencies.drawingScale());
    const QuickAccessItem replaced = withReplacedThumbnail(*card, thumbnail);
    m_dependencies.host->replaceItem(replaced);
    m_dependencies.host->updatePinWindow(replaced, image);
    qCInfo(lcQuickAccessManager, "Thumbnail updated directly for item %s", qUtf8Printable(itemId(id)));
}

uint64_t QuickAccessThumbnailUpdater::nextThumbnailGeneration(const QUuid& id)
{
    uint64_t& generation = m_thumbnailSaveGenerations[id];
    return ++generation;
}

void QuickAccessThumbnailUpdater::updateItemThumbnail(const QUuid& id, const QImage& thumbnail,
                                                      const std::optional<QImage>& fullImage,
                                                      std::optional<uint64_t> generation)
{
    if (generation && *generation < m_thumbnailSaveGenerations.value(id, 0))
        return;
    const std::optional<QuickAccessItem> card = m_dependencies.host->item(id);
    if (!card)
        return;
    const QuickAccessItem replaced = withReplacedThumbnail(*card, thumbnail);
    m_dependencies.host->replaceItem(replaced);
    if (fullImage)
        m_dependencies.host->updatePinWindow(replaced, *fullImage);
    qCInfo(lcQuickAccessManager, "Thumbnail updated directly with pre-scaled image for item %s",
           qUtf8Printable(itemId(id)));
}

void QuickAccessThumbnailUpdater::refreshItemThumbnail(const QUuid& id, std::function<void()> done)
{
    const auto finish = [done] {
        if (done)
            done();
    };
    const std::optional<QuickAccessItem> card = m_dependencies.host->item(id);
    if (!card) {
        m_dependencies.logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui,
                                   u"Quick access thumbnail refresh skipped; item missing"_s, {{u"itemId"_s, itemId(id)}});
        finish();
        return;
    }
    rereadThumbnail(id, card->url, kRefresh, finish);
}

void QuickAccessThumbnailUpdater::scheduleThumbnailRetry(const QUuid& id, const QString& path, std::function<void()> done)
{
    m_dependencies.schedule(retryDelay, &m_guard, [this, id, path, done = std::move(done)]() mutable {
        retryThumbnail(id, path, std::move(done));
    });
}

void QuickAccessThumbnailUpdater::retryThumbnail(const QUuid& id, const QString& path, std::function<void()> done)
{
    const auto finish = [done = std::move(done)] {
        if (done)
            done();
    };
    if (!m_dependencies.host->item(id)) {
        finish();
        return;
    }
    rereadThumbnail(id, path, kRetry, finish);
}

void QuickAccessThumbnailUpdater::rereadThumbnail(const QUuid& id, const QString& path, const Reread& reread,
                                                  std::function<void()> finish)
{
    const QString name = fileName(path);
    m_dependencies.makeThumbnail(
        path, ThumbnailGenerator::cardThumbnailSize, &m_guard, [this, id, name, &reread, finish](ThumbnailResult result) {
            if (!result.image) {
                qCCritical(lcQuickAccessManager, reread.systemFailure, qUtf8Printable(name));
                m_dependencies.logger->log(reread.failureLevel, DiagnosticLogCategory::ui, reread.failure,
                                           {{u"fileName"_s, name}});
                finish();
                return;
            }
            const std::optional<QuickAccessItem> current = m_dependencies.host->item(id);
            if (!current) {
                finish();
                return;
            }
            const QuickAccessItem replaced = withReplacedThumbnail(*current, std::move(*result.image));
            m_dependencies.host->replaceItem(replaced);
            if (reread.updatesPinWindow)
                m_dependencies.host->updatePinWindow(replaced, std::nullopt);
            qCInfo(lcQuickAccessManager, reread.systemSuccess, qUtf8Printable(name));
            m_dependencies.logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, reread.success,
                                       {{u"fileName"_s, name}});
            finish();
        });
}
