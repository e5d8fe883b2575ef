#pragma once

#include "Features/Preferences/Models/CloudSheetOutcome.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CloudCredentialArchive;

// The state of the sheet that unlocks a chosen credential archive: the passphrase and the import,
// which reads the file and derives the key off the GUI thread while `isImporting()`. Nothing is
// saved here; the contents go to onImported. It reports exactly one of its callbacks, on the GUI
// thread; an import still running when the sheet goes, or after Cancel, answers no one. The
// passphrase is kept only in memory and handed to the archive, never logged. GUI thread.
class CloudCredentialImportSheetModel : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const CloudCredentialTransferPayload&)> onImported;
        std::function<void()> onCancel;
    };

    CloudCredentialImportSheetModel(CloudCredentialArchive& archive, QString filePath, Callbacks callbacks,
                                    QObject* parent = nullptr);

    const QString& filePath() const { return m_filePath; }
    // The file's name with its extension, the only thing shown of the archive before it opens.
    QString fileName() const;

    const QString& passphrase() const { return m_passphrase; }
    void setPassphrase(const QString& passphrase);
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool isImporting() const { return m_isImporting; }
    bool canImport() const { return !m_passphrase.isEmpty() && !m_isImporting && !isFinished(); }
    bool isFinished() const { return m_outcome.isReported(); }

    // Tries any non-empty passphrase: onImported with the contents, or the error's text with the
    // field emptied. Does nothing unless canImport().
    void importArchive();
    void cancel();

signals:
    void changed();

private:
    CloudCredentialArchive& m_archive;
    QString m_filePath;
    Callbacks m_callbacks;
    QString m_passphrase;
    std::optional<QString> m_errorMessage;
    bool m_isImporting = false;
    CloudSheetOutcome m_outcome;
};
