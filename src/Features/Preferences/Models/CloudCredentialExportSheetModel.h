#pragma once

#include "Features/Preferences/Models/CloudSheetOutcome.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CloudCredentialArchive;

// The state of the sheet that writes the saved storage setup into an encrypted archive: the
// passphrase typed twice, the save panel, and the export, which derives the key and writes the file
// off the GUI thread while `isExporting()`. It reports exactly one of its callbacks, on the GUI
// thread; an export still running when the sheet goes, or after Cancel, answers no one (the file
// it writes stays). The passphrase is kept only in memory and handed to the archive, never
// logged. GUI thread.
class CloudCredentialExportSheetModel : public QObject {
    Q_OBJECT
public:
    // The save panel, proposing `fileName`: the chosen path, none when cancelled.
    using DestinationChooser = std::function<std::optional<QString>(const QString& fileName)>;

    struct Callbacks {
        std::function<void(const QString& filePath)> onExported;
        std::function<void()> onCancel;
    };

    CloudCredentialExportSheetModel(CloudCredentialArchive& archive, CloudCredentialTransferPayload payload,
                                    DestinationChooser chooseDestination, Callbacks callbacks, QObject* parent = nullptr);

    // "AWS S3 • Bucket: shots": the provider's name and the bucket as stored.
    QString archiveContentsSummary() const;
    // The name the save panel proposes.
    QString suggestedFileName() const;

    const QString& passphrase() const { return m_passphrase; }
    void setPassphrase(const QString& passphrase);
    const QString& confirmPassphrase() const { return m_confirmPassphrase; }
    void setConfirmPassphrase(const QString& passphrase);
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool isExporting() const { return m_isExporting; }
    bool canExport() const { return !m_isExporting && !isFinished(); }
    bool isFinished() const { return m_outcome.isReported(); }

    // Checks the length (user-perceived characters, nothing trimmed) and then the confirmation,
    // asks for the destination, and exports there: onExported with the path, or the error's
    // text with both fields kept. A cancelled panel changes nothing.
    void exportArchive();
    void cancel();

signals:
    void changed();

private:
    void fail(const QString& message);

    CloudCredentialArchive& m_archive;
    CloudCredentialTransferPayload m_payload;
    DestinationChooser m_chooseDestination;
    Callbacks m_callbacks;
    QString m_passphrase;
    QString m_confirmPassphrase;
    std::optional<QString> m_errorMessage;
    bool m_isExporting = false;
    CloudSheetOutcome m_outcome;
};
