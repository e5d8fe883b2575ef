#pragma once

#include "Features/Preferences/Models/CloudUploadFloatingPosition.h"
#include "Features/Preferences/Models/CloudUsagePresentation.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudStorageMode.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <expected>
#include <functional>
#include <optional>

class AnnotateWindowDialogs;
class CloudManagerState;
class CloudPasswordService;
class CloudSettingsSheets;
class CloudUsageService;
class UserDefaults;

// The cloud settings pane without its widgets: the upload destination, the uploads window's
// position, which view the own-storage area shows (credential form, summary of the saved setup)
// and the actions on a saved setup (edit, import, export, reset), which ask for the settings
// password first when one is stored. The sheets go through `sheets`, the open panel and the
// alerts through `dialogs`, both over the window given by setWindow.
//
// GUI thread. Answers that arrive after the model is gone change nothing.
class PreferencesCloudSettingsModel : public QObject {
    Q_OBJECT
public:
    using PayloadResult = std::expected<CloudCredentialTransferPayload, CloudError>;

    struct Dependencies {
        CloudManagerState& state;
        CloudUsageService& usage;
        CloudPasswordService& passwords;
        UserDefaults& defaults;  // CloudSettingKeys::uploadsFloatingPosition
        CloudSettingsSheets& sheets;
        AnnotateWindowDialogs& dialogs;
        // The saved setup with its secrets, for an export; answers once, on a later turn.
        std::function<void(std::function<void(PayloadResult)>)> exportPayload;
        // Counts the own storage again, forced; none: the usage service's own forced count.
        std::function<void()> refreshUsage;
        // Moves the uploads window when it is on screen.
        std::function<void(CloudUploadFloatingPosition)> updateUploadsWindowPosition;
    };

    enum class ProtectedAction { editCredentials, importCredentials, exportCredentials };
    enum class Content { hostedSections, credentialForm, summary };

    static constexpr QStringView archiveExtension = u"vuroscreenshotcloud";

    explicit PreferencesCloudSettingsModel(Dependencies dependencies, QObject* parent = nullptr);
    ~PreferencesCloudSettingsModel() override;

    // The window the sheets and dialogs are shown over.
    void setWindow(QWidget* window) { m_window = window; }
    // The pane came on screen: reloads the summary, shows the cached usage, and fetches the
    // hosted usage in the hosted mode (again at every change to it while on screen).
    void appear();

    CloudStorageMode storageMode() const;
    // The modes the picker offers: the hosted cloud only where the build has its service.
    QList<CloudStorageMode> offeredStorageModes() const;
    void setStorageMode(CloudStorageMode mode);
    CloudUploadFloatingPosition uploadsWindowPosition() const;
    void setUploadsWindowPosition(CloudUploadFloatingPosition position);
    CloudExpireTime vuroCloudExpireTime() const;
    void setVuroCloudExpireTime(CloudExpireTime time);

    Content content() const;
    bool isEditing() const { return m_isEditing; }
    const std::optional<CloudCredentialTransferPayload>& importedPayload() const { return m_importedPayload; }
    const std::optional<QString>& importNotice() const { return m_importNotice; }
    // Changes each time the credential form is to be built anew (edit begun or ended, archive
    // imported, setup reset).
    quint64 formGeneration() const { return m_formGeneration; }

    // The flows' state, for display and tests.
    std::optional<ProtectedAction> pendingProtectedAction() const { return m_pendingAction; }
    bool showPasswordGate() const { return m_showPasswordGate; }
    bool showResetConfirmation() const { return m_showResetConfirmation; }
    bool showImportReplaceConfirmation() const { return m_showImportReplaceConfirmation; }
    std::optional<QString> importArchivePath() const;
    bool showExportSheet() const { return m_showExportSheet; }
    const std::optional<CloudCredentialTransferPayload>& exportPayload() const { return m_exportPayload; }
    const std::optional<QString>& transferAlertMessage() const { return m_transferAlertMessage; }

    // The summary's buttons and the form's import action.
    void handleEditTapped();
    void handleImportTapped();
    void handleExportTapped();
    void requestReset();
    // The credential form saved or was cancelled.
    void formFinished();

    // What the usage displays and the summary show.
    HostedUsageContent hostedUsage() const;
    CloudStatsContent statistics() const;
    bool showsStatistics() const;
    QList<CloudSummaryRow> summaryRows() const;
    void refreshHostedUsage();
    void refreshOwnUsage();

    static QString passwordPrompt(ProtectedAction action);

signals:
    // Anything shown changed.
    void changed();

private:
    struct ArchiveSelection {
        QUuid id;
        QString filePath;
    };

    void runStorageModeTask();
    void beginProtectedAction(ProtectedAction action);
    void performProtectedAction(ProtectedAction action);
    void performPendingProtectedAction();
    void clearImportedDraft();
    void beginImportFlow();
    void handleImportedPayload(const CloudCredentialTransferPayload& payload);
    void presentPasswordGate();
    void presentExportSheet(const CloudCredentialTransferPayload& payload);
    // The alerts run on a later turn, so that none opens inside a sheet's callback.
    void presentResetConfirmation();
    // Asks with `confirmLabel` and Cancel; `shown` is lowered once answered, then `confirmed` runs
    // for the first button.
    void confirm(const QString& title, const QString& message, const QString& confirmLabel, bool PreferencesCloudSettingsModel::*shown,
                 void (PreferencesCloudSettingsModel::*confirmed)());
    void clearConfiguration();
    void presentImportReplaceConfirmation();
    void presentTransferAlert(const QString& message);
    void later(std::function<void()> work);
    void rebuildForm();

    Dependencies m_d;
    QPointer<QWidget> m_window;
    bool m_appeared = false;

    bool m_isEditing = false;
    bool m_showResetConfirmation = false;
    bool m_showImportReplaceConfirmation = false;
    bool m_showPasswordGate = false;
    bool m_checkingPassword = false;
    std::optional<ProtectedAction> m_pendingAction;
    std::optional<ArchiveSelection> m_importSelection;
    bool m_showExportSheet = false;
    bool m_preparingExport = false;
    std::optional<CloudCredentialTransferPayload> m_exportPayload;
    std::optional<CloudCredentialTransferPayload> m_importedPayload;
    std::optional<QString> m_importNotice;
    std::optional<QString> m_transferAlertMessage;
    quint64 m_formGeneration = 0;
};
