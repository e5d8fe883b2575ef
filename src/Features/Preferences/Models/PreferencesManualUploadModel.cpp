#include "Features/Preferences/Models/PreferencesManualUploadModel.h"

#include "Features/Preferences/Components/ManualUploadDropLoader.h"
#include "Features/Preferences/Models/ManualUploadStrings.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Cloud/ManualUploadImageInput.h"
#include "Shared/Extensions/ClipboardChangeCount.h"

#include <QClipboard>
#include <QMimeData>

using namespace Qt::StringLiterals;

PreferencesManualUploadModel::PreferencesManualUploadModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_d(std::move(dependencies))
{
    connect(&m_d.service, &ManualCloudUploadService::isUploadingChanged, this, &PreferencesManualUploadModel::changed);
    connect(&m_d.service, &ManualCloudUploadService::uploadedURLsChanged, this, &PreferencesManualUploadModel::changed);
    connect(&m_d.service, &ManualCloudUploadService::errorMessageChanged, this, &PreferencesManualUploadModel::changed);
}

bool PreferencesManualUploadModel::isConfigured() const { return m_d.cloud.isConfigured(); }
bool PreferencesManualUploadModel::isBusy() const { return m_d.service.isUploading(); }
std::optional<QString> PreferencesManualUploadModel::errorMessage() const { return m_d.service.errorMessage(); }
QList<QUrl> PreferencesManualUploadModel::uploadedURLs() const { return m_d.service.uploadedURLs(); }

void PreferencesManualUploadModel::setDropTargeted(bool targeted)
{
    if (m_dropTargeted == targeted)
        return;
    m_dropTargeted = targeted;
    emit changed();
}

bool PreferencesManualUploadModel::acceptDrop(const QMimeData& data)
{
    if (!takesInput() || data.formats().isEmpty())
        return false;
    const ManualUploadDropLoader::Result items = ManualUploadDropLoader::load(data);
    m_d.service.uploadFiles(items.urls, items.images, items.errors);
    return true;
}

AnnotateOpenPanelRequest PreferencesManualUploadModel::openPanelRequest()
{
    QStringList extensions;
    for (ManualUploadImageType type : ManualUploadImageInput::supportedTypes())
        extensions << ManualUploadImageInput::preferredExtension(type);
    // The other spellings the service accepts.
    extensions << u"jpg"_s << u"tif"_s;
    return {.title = ManualUploadStrings::title(), .directory = QString(), .fileExtensions = extensions,
        .allowsMultipleSelection = true, .prompt = ManualUploadStrings::title()};
}

void PreferencesManualUploadModel::uploadChosenFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QList<QUrl> files;
    for (const QString& path : paths)
        files << QUrl::fromLocalFile(path);
    m_d.service.uploadFiles(files, {}, {});
}

void PreferencesManualUploadModel::paste()
{
    if (takesInput())
        m_d.service.uploadFromClipboard();
}

QString PreferencesManualUploadModel::linksText() const
{
    QStringList lines;
    for (const QUrl& url : m_d.service.uploadedURLs())
        lines << url.toString(QUrl::FullyEncoded);
    return lines.join(u'\n');
}

void PreferencesManualUploadModel::copyLinks()
{
    const QString text = linksText();
    // X11 may refuse the selection; what the clipboard holds now tells, read back only when it is
    // the program's own (another program's would be waited for).
    if (!ClipboardChangeCount::writeText(text) || m_d.clipboard.text(QClipboard::Clipboard) != text)
        m_d.service.reportInputError(ManualUploadStrings::clipboardCopyFailed());
}

void PreferencesManualUploadModel::openCloudSettings()
{
    if (m_d.openCloudSettings)
        m_d.openCloudSettings();
}
