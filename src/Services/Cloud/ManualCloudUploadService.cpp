#include "Services/Cloud/ManualCloudUploadService.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Cloud/ManualUploadImageInput.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Platform/ClipboardReader.h"
#include "Shared/Extensions/ClipboardReadText.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcManualUpload, "dezavovuru.ManualCloudUploadService")

struct ManualCloudUploadService::Batch {
    QList<QUrl> files;  // the caller's files, then the temporary ones
    QList<QByteArray> images;
    qsizetype nextImage = 0;
    QStringList temporaryFiles;
    QStringList failures;
    QList<ScopedAccess> accesses;
    qsizetype nextFile = 0;
    QList<QUrl> valid;
    QList<std::optional<CloudUploadReservation>> reservations;
    bool copiedEarly = false;
    std::unique_ptr<CloudLinkClipboard> links;
    qsizetype nextUpload = 0;
    QStringList uploadFailures;
};

namespace {

QString fileLine(const QUrl& file, const QString& reason)
{
    return file.fileName() + u": "_s + reason;
}

}  // namespace

ManualCloudUploadService::ManualCloudUploadService(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

ManualCloudUploadService::~ManualCloudUploadService() = default;

ManualCloudUploadService& ManualCloudUploadService::shared()
{
    return ProcessWiring<&ManualCloudUploadService::shared>::make();
}

void ManualCloudUploadService::showToast(const QString& message, AppToastStyle style, std::optional<double> seconds, bool spinner)
{
    m_deps.toasts.show(message, style, AppToastPosition::bottomCenter, seconds, AppToastVariant::compact,
                       spinner ? AppToastIconMode::spinner : AppToastIconMode::symbol);
}

void ManualCloudUploadService::setUploading(bool uploading)
{
    if (m_isUploading == uploading)
        return;
    m_isUploading = uploading;
    emit isUploadingChanged();
}

void ManualCloudUploadService::setErrorMessage(std::optional<QString> message)
{
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void ManualCloudUploadService::reportInputError(const QString& message)
{
    setErrorMessage(message);
    showToast(message, AppToastStyle::error, toastSeconds, false);
}

void ManualCloudUploadService::uploadFromClipboard()
{
    if (m_isUploading || m_readingClipboard)
        return;
    m_readingClipboard = true;
    m_deps.clipboardReader.readFormats(this, [this](ClipboardReader::Formats formats) {
        if (!formats)
            return clipboardReadFailed(formats.error());
        const QString uriList = u"text/uri-list"_s;
        if (!formats->contains(uriList))
            return readClipboardImage(*formats, 0);
        m_deps.clipboardReader.readData(uriList, this, [this, uriList, formats = *formats](ClipboardReader::Data bytes) {
            if (!bytes)
                return clipboardReadFailed(bytes.error());
            QMimeData list;
            list.setData(uriList, *bytes);
            QList<QUrl> files;
            for (const QUrl& url : list.urls())
                if (url.isLocalFile())
                    files << url;
            if (files.isEmpty())
                return readClipboardImage(formats, 0);
            m_readingClipboard = false;
            uploadFiles(files, {}, {});
        });
    });
}

// The clipboard's own order of formats decides which image is taken: the first with bytes.
void ManualCloudUploadService::readClipboardImage(QStringList formats, qsizetype index)
{
    while (index < formats.size() && !ManualUploadImageInput::typeForMimeType(formats[index]))
        ++index;
    if (index == formats.size()) {
        m_readingClipboard = false;
        return reportInputError(L10n::CloudOperation::manualUploadNoClipboardImage());
    }
    const QString format = formats[index];
    m_deps.clipboardReader.readData(format, this, [this, formats = std::move(formats), index](ClipboardReader::Data bytes) {
        if (!bytes)
            return clipboardReadFailed(bytes.error());
        if (bytes->isEmpty())
            return readClipboardImage(formats, index + 1);
        m_readingClipboard = false;
        uploadImageData(*bytes);
    });
}

void ManualCloudUploadService::clipboardReadFailed(const ClipboardReadError& error)
{
    m_readingClipboard = false;
    qCWarning(lcManualUpload, "Clipboard not read: %s", qUtf8Printable(error.description()));
    reportInputError(clipboardReadErrorText(error));
}

void ManualCloudUploadService::uploadImageData(const QByteArray& data)
{
    uploadFiles({}, {data}, {});
}

bool ManualCloudUploadService::beginUpload()
{
    if (m_isUploading) {
        reportInputError(L10n::PreferencesHistory::uploadingToCloud());
        return false;
    }
    if (!m_deps.cloud.isConfigured()) {
        // A refusal of what the user asked for, as every other one here.
        reportInputError(L10n::CloudOperation::notConfigured());
        return false;
    }
    setUploading(true);
    m_uploadedURLs.clear();
    emit uploadedURLsChanged();
    setErrorMessage(std::nullopt);
    showToast(L10n::PreferencesHistory::uploadingToCloud(), AppToastStyle::info, std::nullopt, true);
    return true;
}

void ManualCloudUploadService::uploadFiles(const QList<QUrl>& files, const QList<QByteArray>& imageData, const QStringList& inputErrors)
{
    if (files.isEmpty() && imageData.isEmpty() && inputErrors.isEmpty())
        return;
    if (!beginUpload())
        return;
    qCInfo(lcManualUpload, "Manual upload started: %d files, %d images", int(files.size()), int(imageData.size()));
    auto batch = std::make_shared<Batch>();
    batch->files = files;
    batch->images = imageData;
    batch->failures = inputErrors;
    // The batch goes on on a later turn, as an upload started from a button or shortcut would.
    QMetaObject::invokeMethod(this, [this, batch] { writeNextImage(batch); }, Qt::QueuedConnection);
}

std::expected<QString, QString> ManualCloudUploadService::temporaryFolder()
{
    // Made once, owner only; made again when something removed it.
    if (!m_temporaryFolder || !QDir(m_temporaryFolder->path()).exists()) {
        m_temporaryFolder.reset();
        const std::expected<QString, FileWriteError> parent =
            m_deps.privateFolder ? m_deps.privateFolder() : std::unexpected(FileWriteError{ENOENT, QString()});
        if (!parent) {
            qCWarning(lcManualUpload, "Private temporary folder unusable: %s (%s)", qPrintable(parent.error().path),
                      qPrintable(parent.error().description()));
            return std::unexpected(L10n::Common::privateFolderUnavailable(parent.error().path));
        }
        m_temporaryFolder = std::make_unique<QTemporaryDir>(QDir(*parent).filePath(u"dezavovuru-uploads-XXXXXX"_s));
    }
    if (!m_temporaryFolder->isValid())
        return std::unexpected(m_temporaryFolder->errorString());
    return m_temporaryFolder->path();
}

void ManualCloudUploadService::writeNextImage(std::shared_ptr<Batch> batch)
{
    if (batch->nextImage == batch->images.size()) {
        for (const QString& path : std::as_const(batch->temporaryFiles))
            batch->files << QUrl::fromLocalFile(path);
        for (const QUrl& file : batch->files)
            batch->accesses << m_deps.fileAccess.beginAccessingURL(file.isLocalFile() ? file.toLocalFile() : file.toString());
        validateNextFile(batch);
        return;
    }
    const QByteArray data = batch->images[batch->nextImage++];
    const std::expected<QString, QString> folder = temporaryFolder();
    if (!folder) {
        batch->failures << folder.error();
        writeNextImage(batch);
        return;
    }
    QtConcurrent::run([data, folder = *folder] { return ManualUploadImageInput::writeTemporaryImage(data, folder); })
        .then(this, [this, batch](std::expected<QString, QString> written) {
            if (written)
                batch->temporaryFiles << *written;
            else
                batch->failures << written.error();
            writeNextImage(batch);
        });
}

void ManualCloudUploadService::validateNextFile(std::shared_ptr<Batch> batch)
{
    if (batch->nextFile == batch->files.size()) {
        reserveLinks(batch);
        return;
    }
    const QUrl file = batch->files[batch->nextFile++];
    QtConcurrent::run([file] { return ManualUploadImageInput::validateFile(file); })
        .then(this, [this, batch, file](std::expected<void, QString> valid) {
            if (valid)
                batch->valid << file;
            else
                batch->failures << fileLine(file, valid.error());
            validateNextFile(batch);
        });
}

void ManualCloudUploadService::reserveLinks(std::shared_ptr<Batch> batch)
{
    batch->links = std::make_unique<CloudLinkClipboard>(m_deps.clipboard, m_deps.clipboardChangeCount, &m_deps.clipboardReader);
    reserveNextLink(batch);
}

void ManualCloudUploadService::reserveNextLink(std::shared_ptr<Batch> batch)
{
    if (batch->reservations.size() < batch->valid.size()) {
        const QUrl file = batch->valid[batch->reservations.size()];
        m_deps.cloud.reserveUpload(file.fileName(), [self = QPointer(this), batch](std::optional<CloudUploadReservation> reservation) {
            if (!self)
                return;
            batch->reservations << std::move(reservation);
            self->reserveNextLink(batch);
        });
        return;
    }
    QList<QUrl> links;
    for (const std::optional<CloudUploadReservation>& reservation : std::as_const(batch->reservations))
        if (reservation)
            links << reservation->publicURL;
    batch->copiedEarly = !links.isEmpty() && links.size() == batch->valid.size();
    if (batch->copiedEarly) {
        batch->links->copyEarly(links);
        showToast(L10n::CloudOperation::linkCopiedUploading(), AppToastStyle::info, std::nullopt, true);
    }
    uploadNextFile(batch);
}

void ManualCloudUploadService::uploadNextFile(std::shared_ptr<Batch> batch)
{
    if (batch->nextUpload == batch->valid.size()) {
        finish(batch);
        return;
    }
    const qsizetype index = batch->nextUpload++;
    const QUrl file = batch->valid[index];
    const std::optional<CloudUploadReservation> reservation = batch->copiedEarly ? batch->reservations[index] : std::nullopt;
    m_deps.cloud.upload(file.toLocalFile(), std::nullopt, reservation,
                        [self = QPointer(this), batch, file](std::expected<CloudUploadResult, CloudError> result) {
                            if (!self)
                                return;
                            if (result) {
                                self->m_uploadedURLs << result->publicURL;
                                emit self->uploadedURLsChanged();
                            } else {
                                batch->uploadFailures << fileLine(file, result.error().description());
                            }
                            self->uploadNextFile(batch);
                        });
}

void ManualCloudUploadService::finish(std::shared_ptr<Batch> batch)
{
    if (batch->copiedEarly && !batch->uploadFailures.isEmpty())
        batch->failures << L10n::CloudOperation::copiedLinkUploadFailed(batch->uploadFailures.join(u'\n'));
    else
        batch->failures += batch->uploadFailures;

    const bool settled = batch->links->settle(m_uploadedURLs);
    if (settled && batch->failures.isEmpty()) {
        setErrorMessage(std::nullopt);
        showToast(L10n::PreferencesHistory::uploadedToCloudAndCopiedLink(), AppToastStyle::success, toastSeconds, false);
    } else {
        if (!settled)
            batch->failures << L10n::CloudOperation::manualUploadClipboardCopyFailed();
        reportInputError(batch->failures.join(u'\n'));
    }
    qCInfo(lcManualUpload, "Manual upload finished: %d uploaded, %d failure lines", int(m_uploadedURLs.size()),
           int(batch->failures.size()));

    for (ScopedAccess& access : batch->accesses)
        access.stop();
    setUploading(false);
    for (const QString& file : std::as_const(batch->temporaryFiles))
        QFile::remove(file);
}
