#include "Services/PostCapture/CaptureDownloadService.h"

#include "Shared/Localization/Texts/ScreenCapture.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

CaptureDownloadService::CaptureDownloadService(Dependencies dependencies) : m_deps(std::move(dependencies))
{
    if (!m_deps.savePanel)
        m_deps.savePanel = fileDialogSavePanel();
}

CaptureDownloadService& CaptureDownloadService::shared()
{
    return ProcessWiring<&CaptureDownloadService::shared>::make();
}

const QList<CaptureFileType>& CaptureDownloadService::imageFileTypes()
{
    static const QList<CaptureFileType> types{
        {u"PNG image"_s, {u"png"_s}},
        {u"JPEG image"_s, {u"jpg"_s, u"jpeg"_s}},
        {u"WebP image"_s, {u"webp"_s}},
    };
    return types;
}

QList<CaptureFileType> CaptureDownloadService::fileTypesPreferring(const QString& extension, const QList<CaptureFileType>& types)
{
    const QString ext = extension.toLower();
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (!types[i].extensions.contains(ext))
            continue;
        QList<CaptureFileType> ordered{types[i]};
        for (qsizetype j = 0; j < types.size(); ++j)
            if (j != i)
                ordered.append(types[j]);
        return ordered;
    }
    return types;
}

ImageFormat CaptureDownloadService::imageFormat(QStringView fileExtension, ImageFormat fallback)
{
    const QString ext = fileExtension.toString().toLower();
    if (ext == u"png")
        return ImageFormat::png();
    if (ext == u"jpg" || ext == u"jpeg")
        return fallback.kind() == ImageFormat::Kind::jpeg ? fallback : ::imageFormat(ImageFormatOption::jpeg);
    if (ext == u"webp")
        return ImageFormat::webp();
    return fallback;
}

std::optional<QString> CaptureDownloadService::lastDirectory(const UserDefaults& defaults) const
{
    const std::optional<QString> path = defaults.stored(CaptureDownloadSettingKeys::lastDirectoryPath);
    if (!path || path->isEmpty() || !QFileInfo(*path).isDir())
        return std::nullopt;
    return *path;
}

void CaptureDownloadService::destinationURL(const QString& suggestedBaseName, const QString& fileExtension,
                                            const QList<CaptureFileType>& allowedTypes, UserDefaults& defaults,
                                            std::function<void(std::optional<QString>)> done)
{
    const QString exportFolder = m_deps.fileAccess.resolvedExportDirectoryURL();
    if (!defaults.get(CaptureDownloadSettingKeys::asksForLocation)) {
        done(CaptureOutputNaming::makeUniqueFileURL(exportFolder, suggestedBaseName, fileExtension));
        return;
    }
    // One panel at a time: a second request counts as dismissed.
    if (m_isPresentingSavePanel) {
        done(std::nullopt);
        return;
    }
    m_isPresentingSavePanel = true;

    const CaptureSavePanelRequest request{
        .directory = lastDirectory(defaults).value_or(exportFolder),
        .fileName = suggestedBaseName.section(u'/', -1) + u'.' + fileExtension,
        .fileTypes = fileTypesPreferring(fileExtension, allowedTypes),
    };
    m_deps.savePanel(request, [this, &defaults, done = std::move(done)](std::optional<QString> chosen) {
        m_isPresentingSavePanel = false;
        if (chosen && !chosen->isEmpty())
            defaults.set(CaptureDownloadSettingKeys::lastDirectoryPath, QFileInfo(*chosen).absolutePath());
        else
            chosen.reset();
        done(std::move(chosen));
    });
}

void CaptureDownloadService::download(const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
                                      UserDefaults& defaults, std::function<void(CaptureDownloadOutcome)> done)
{
    const QString baseName = CaptureOutputNaming::resolveBaseName(std::nullopt, CaptureOutputKind::dadevoviza, m_deps.clock.now(),
                                                                  context, defaults);
    const QString extension = format.fileExtension().toString();
    destinationURL(baseName, extension, imageFileTypes(), defaults,
                   [this, image, scaleFactor, format, context, done = std::move(done)](std::optional<QString> destination) {
                       if (!destination) {
                           done(CaptureDownloadOutcome::cancelled());
                           return;
                       }
                       // Without an export folder the name alone would land in the working folder.
                       if (!QFileInfo(*destination).isAbsolute()) {
                           done(fail(CaptureError::saveFailed(L10n::ScreenCapture::saveLocationPermissionRequired())));
                           return;
                       }
                       // A file there is one the user chose to replace in the panel.
                       QFile existing(*destination);
                       if (existing.exists() && !existing.remove()) {
                           done(fail(CaptureError::saveFailed(existing.errorString())));
                           return;
                       }
                       const QFileInfo target(*destination);
                       const ImageFormat chosenFormat = imageFormat(target.suffix(), format);
                       m_deps.saver.saveImage(ImageSaveRequest{.image = image,
                                                               .saveDirectory = target.absolutePath(),
                                                               .fileName = target.completeBaseName(),
                                                               .format = chosenFormat,
                                                               .scaleFactor = scaleFactor,
                                                               .context = context},
                                              [this, done](ImageSaver::Result saved) {
                                                  if (saved)
                                                      m_deps.runAfterCaptureActions(*saved);
                                                  done(saved ? CaptureDownloadOutcome::saved(*saved) : fail(saved.error()));
                                              });
                   });
}

CaptureDownloadOutcome CaptureDownloadService::fail(const CaptureError& error)
{
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Download failed: "_s + error.description());
    m_deps.toasts.show(error.description(), AppToastStyle::error, AppToastPosition::bottomCenter, failureToastSeconds,
                       AppToastVariant::regular, AppToastIconMode::symbol);
    return CaptureDownloadOutcome::failed(error);
}

CaptureDownloadService::SavePanel CaptureDownloadService::fileDialogSavePanel()
{
    return [](const CaptureSavePanelRequest& request, std::function<void(std::optional<QString>)> done) {
        // A folder not made yet (an export folder before its first capture): its nearest existing
        // parent, not the working folder the dialog would take instead.
        QString directory = QDir::cleanPath(request.directory);
        while (!directory.isEmpty() && !QFileInfo(directory).isDir() && QFileInfo(directory).path() != directory)
            directory = QFileInfo(directory).path();
        auto* dialog = new QFileDialog(nullptr, QString(), directory);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Modal, so that it stands above the program's floating windows and the in-place
        // overlays while it is open.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const CaptureFileType& type : request.fileTypes) {
            QStringList patterns;
            for (const QString& ext : type.extensions)
                patterns << u"*."_s + ext;
            filters << u"%1 (%2)"_s.arg(type.name, patterns.join(u' '));
        }
        dialog->setNameFilters(filters);
        if (!request.fileTypes.isEmpty() && !request.fileTypes.first().extensions.isEmpty())
            dialog->setDefaultSuffix(request.fileTypes.first().extensions.first());
        dialog->selectFile(request.fileName);

        const QList<CaptureFileType> types = request.fileTypes;
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, types, done = std::move(done)](int result) {
            const QStringList files = dialog->selectedFiles();
            if (result != QDialog::Accepted || files.isEmpty()) {
                done(std::nullopt);
                return;
            }
            QString path = files.first();
            // Only the offered types: a name with another extension gets the selected type's, as a
            // free name, since the replace question was asked for the name as typed.
            const QFileInfo chosen(path);
            const QString suffix = chosen.suffix().toLower();
            const bool offered = std::any_of(types.begin(), types.end(),
                                             [&](const CaptureFileType& type) { return type.extensions.contains(suffix); });
            if (!offered && !types.isEmpty()) {
                const qsizetype index = std::max<qsizetype>(0, dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
                path = CaptureOutputNaming::makeUniqueFileURL(chosen.absolutePath(), chosen.fileName(),
                                                              types.value(index, types.first()).extensions.first());
            }
            done(path);
        });
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    };
}
