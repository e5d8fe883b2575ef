#include "Services/PostCapture/CaptureCloudUploadService.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/FileAccess/FilePaths.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QClipboard>
#include <QFileInfo>

#include <memory>

namespace {

void show(AppToastManager& toasts, const QString& message, AppToastStyle style, std::optional<double> seconds,
          AppToastVariant variant = AppToastVariant::compact, AppToastIconMode iconMode = AppToastIconMode::symbol)
{
    toasts.show(message, style, AppToastPosition::bottomCenter, seconds, variant, iconMode);
}

}  // namespace

CaptureCloudUploadService::CaptureCloudUploadService(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

CaptureCloudUploadService& CaptureCloudUploadService::shared()
{
    return ProcessWiring<&CaptureCloudUploadService::shared>::make();
}

bool CaptureCloudUploadService::ensureConfigured(std::optional<bool> isConfigured)
{
    if (isConfigured ? *isConfigured : m_deps.cloud.isConfigured())
        return true;
    show(m_deps.toasts, L10n::CloudOperation::notConfigured(), AppToastStyle::warning, toastSeconds);
    return false;
}

void CaptureCloudUploadService::saveToExportDirectory(const QImage& image, double scaleFactor, ImageFormat format,
                                                      const CaptureContext& context, const std::optional<QString>& exportDirectory,
                                                      std::function<void(std::optional<QString>)> done)
{
    const QString folder = exportDirectory.value_or(m_deps.fileAccess.resolvedExportDirectoryURL());
    m_deps.saver.saveImage(ImageSaveRequest{.image = image,
                                            .saveDirectory = folder,
                                            .format = format,
                                            .scaleFactor = scaleFactor,
                                            .context = context},
                           [this, done = std::move(done)](ImageSaver::Result saved) {
                               if (saved) {
                                   m_deps.runAfterCaptureActions(*saved);
                                   done(*saved);
                                   return;
                               }
                               QString message = saved.error().description();
                               if (message.trimmed().isEmpty())
                                   message = L10n::ScreenCapture::failedToWriteImageToDisk();
                               show(m_deps.toasts, message, AppToastStyle::error, toastSeconds, AppToastVariant::regular);
                               done(std::nullopt);
                           });
}

void CaptureCloudUploadService::uploadAndCopyLink(const QString& filePath)
{
    auto links = std::make_shared<CloudLinkClipboard>(m_deps.clipboard, m_deps.clipboardChangeCount, m_deps.clipboardReader);
    m_deps.cloud.reserveUpload(QFileInfo(filePath).fileName(), [this, alive = std::weak_ptr<bool>(m_alive), links,
                                                                filePath](std::optional<CloudUploadReservation> reservation) {
        if (!alive.expired())
            upload(filePath, links, reservation);
    });
}

void CaptureCloudUploadService::upload(const QString& filePath, std::shared_ptr<CloudLinkClipboard> links,
                                       const std::optional<CloudUploadReservation>& reservation)
{
    if (reservation)
        links->copyEarly({reservation->publicURL});
    show(m_deps.toasts, reservation ? L10n::CloudOperation::linkCopiedUploading() : L10n::PreferencesHistory::uploadingToCloud(),
         AppToastStyle::info, std::nullopt, AppToastVariant::compact, AppToastIconMode::spinner);

    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(filePath));
    const bool linkCopiedEarly = reservation.has_value();
    m_deps.cloud.upload(filePath, std::nullopt, reservation,
                        [this, alive = std::weak_ptr<bool>(m_alive), links, access, linkCopiedEarly,
                         filePath](std::expected<CloudUploadResult, CloudError> result) {
                            if (alive.expired()) {
                                access->stop();
                                return;
                            }
                            if (result) {
                                markMatchingQuickAccessItemUploaded(filePath, *result);
                                links->settle({result->publicURL});
                                show(m_deps.toasts, L10n::PreferencesHistory::uploadedToCloudAndCopiedLink(), AppToastStyle::success,
                                     toastSeconds);
                            } else {
                                links->settle({});
                                const QString reason = result.error().description();
                                show(m_deps.toasts, linkCopiedEarly ? L10n::CloudOperation::copiedLinkUploadFailed(reason) : reason,
                                     AppToastStyle::error, toastSeconds);
                            }
                            access->stop();
                        });
}

void CaptureCloudUploadService::markMatchingQuickAccessItemUploaded(const QString& filePath, const CloudUploadResult& upload)
{
    if (!m_deps.quickAccessItems || !m_deps.setQuickAccessCloudURL)
        return;
    const QString standardized = FilePaths::standardized(filePath);
    for (const QuickAccessItem& item : m_deps.quickAccessItems()) {
        if (item.url == filePath || FilePaths::standardized(item.url) == standardized) {
            m_deps.setQuickAccessCloudURL(item.id, upload.publicURL, upload.key);
            return;
        }
    }
}
