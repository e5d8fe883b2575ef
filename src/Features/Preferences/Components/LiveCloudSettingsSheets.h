#pragma once

#include "Features/Preferences/Models/CloudSettingsSheets.h"

class AnnotateWindowDialogs;
class CloudCredentialArchive;
class CloudPasswordService;

// The cloud pane's sheets as window-modal dialogs over the pane: each is closed and deleted right
// before its one callback runs, and goes with `parent` (reporting nothing) when that goes first.
// The export's save panel comes from `dialogs`. The services must outlive the sheets.
class LiveCloudSettingsSheets final : public CloudSettingsSheets {
public:
    LiveCloudSettingsSheets(CloudPasswordService& passwords, CloudCredentialArchive& archive, AnnotateWindowDialogs& dialogs);

    void showPasswordGate(QWidget* parent, const QString& purposeDescription, std::function<void()> onVerified,
                          std::function<void()> onReset, std::function<void()> onCancel) override;
    void showExportSheet(QWidget* parent, const CloudCredentialTransferPayload& payload,
                         std::function<void(const QString& filePath)> onExported, std::function<void()> onCancel) override;
    void showImportSheet(QWidget* parent, const QString& filePath,
                         std::function<void(const CloudCredentialTransferPayload&)> onImported,
                         std::function<void()> onCancel) override;

private:
    CloudPasswordService& m_passwords;
    CloudCredentialArchive& m_archive;
    AnnotateWindowDialogs& m_dialogs;
};
