#include "Features/Preferences/Components/LiveCloudSettingsSheets.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/CloudCredentialExportSheet.h"
#include "Features/Preferences/Components/CloudCredentialImportSheet.h"
#include "Features/Preferences/Components/CloudPasswordGateView.h"
#include "Features/Preferences/Models/CloudCredentialExportSheetModel.h"
#include "Features/Preferences/Models/CloudCredentialImportSheetModel.h"
#include "Features/Preferences/Models/CloudPasswordGateModel.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Shared/Localization/Texts/CloudTransfer.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace {

// The sheet a callback belongs to, known once it is built.
using SheetHandle = std::shared_ptr<QPointer<QDialog>>;

// `callback` run after the sheet is closed; the sheet is deleted on a later turn, as the model
// that reports sits inside it.
template <typename... Args> std::function<void(Args...)> closing(const SheetHandle& sheet, std::function<void(Args...)> callback)
{
    return [sheet, callback = std::move(callback)](Args... args) {
        if (QDialog* dialog = *sheet) {
            dialog->hide();
            dialog->deleteLater();
        }
        if (callback)
            callback(args...);
    };
}

void present(const SheetHandle& handle, QDialog* sheet)
{
    *handle = sheet;
    sheet->open();
}

} // namespace

LiveCloudSettingsSheets::LiveCloudSettingsSheets(CloudPasswordService& passwords, CloudCredentialArchive& archive,
                                                 AnnotateWindowDialogs& dialogs)
    : m_passwords(passwords), m_archive(archive), m_dialogs(dialogs)
{
}

void LiveCloudSettingsSheets::showPasswordGate(QWidget* parent, const QString& purposeDescription,
                                               std::function<void()> onVerified, std::function<void()> onReset,
                                               std::function<void()> onCancel)
{
    const auto handle = std::make_shared<QPointer<QDialog>>();
    auto* model = new CloudPasswordGateModel(m_passwords, purposeDescription,
                                             {closing(handle, std::move(onVerified)), closing(handle, std::move(onReset)),
                                              closing(handle, std::move(onCancel))});
    present(handle, new CloudPasswordGateView(model, parent));
}

void LiveCloudSettingsSheets::showExportSheet(QWidget* parent, const CloudCredentialTransferPayload& payload,
                                              std::function<void(const QString& filePath)> onExported,
                                              std::function<void()> onCancel)
{
    const auto handle = std::make_shared<QPointer<QDialog>>();
    AnnotateWindowDialogs* dialogs = &m_dialogs;
    auto choose = [dialogs, handle](const QString& fileName) -> std::optional<QString> {
        return dialogs->runSavePanel(*handle, {.title = L10n::CloudTransfer::exportTitle(),
                                               .directory = {},
                                               .proposedName = fileName,
                                               .fileExtensions = {CloudCredentialArchive::fileExtension.toString()},
                                               .message = L10n::CloudTransfer::savePanelMessage()});
    };
    auto* model = new CloudCredentialExportSheetModel(m_archive, payload, std::move(choose),
                                                      {closing(handle, std::move(onExported)), closing(handle, std::move(onCancel))});
    present(handle, new CloudCredentialExportSheet(model, parent));
}

void LiveCloudSettingsSheets::showImportSheet(QWidget* parent, const QString& filePath,
                                              std::function<void(const CloudCredentialTransferPayload&)> onImported,
                                              std::function<void()> onCancel)
{
    const auto handle = std::make_shared<QPointer<QDialog>>();
    auto* model = new CloudCredentialImportSheetModel(m_archive, filePath,
                                                      {closing(handle, std::move(onImported)), closing(handle, std::move(onCancel))});
    present(handle, new CloudCredentialImportSheet(model, parent));
}
