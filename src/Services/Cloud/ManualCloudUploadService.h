#pragma once

#include "Platform/Core/AtomicFileWriter.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AppToastManager;
enum class AppToastStyle;
class CloudManaging;
class ClipboardReader;
struct ClipboardReadError;
class QClipboard;
class QTemporaryDir;
class SandboxFileAccessing;

// Uploads images the user hands over by hand: the clipboard's image files or image data, and
// chosen or dropped files. One batch at a time: pasted data becomes temporary files, every file is
// checked, the links are copied early when every file gets one, the files upload one after the
// other, and the links end on the clipboard. The outcome is a toast and the three properties.
//
// GUI thread only. Temporary files live in a folder of the service's own (owner only) inside the
// user's private temporary folder, and are removed when their batch ends; what a crash leaves
// goes with that folder at the next start.
class ManualCloudUploadService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY isUploadingChanged)
    Q_PROPERTY(QList<QUrl> uploadedURLs READ uploadedURLs NOTIFY uploadedURLsChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage NOTIFY errorMessageChanged)
public:
    struct Dependencies {
        CloudManaging& cloud;  // whether uploads can go somewhere, reservations, uploads
        QClipboard& clipboard;  // where the links go
        ClipboardReader& clipboardReader;  // read for the clipboard upload
        AppToastManager& toasts;
        SandboxFileAccessing& fileAccess;  // access to the chosen files while a batch runs
        // The user's own folder (0700) the service's folder of temporary files is made in, asked
        // whenever that is to be made; its error names the folder that cannot be used, and pasted
        // data is then not staged anywhere else.
        std::function<std::expected<QString, FileWriteError>()> privateFolder;
        // The program's own clipboard writes; empty: only the clipboard's change signal tells
        // that someone else copied in between.
        std::function<qint64()> clipboardChangeCount = {};
    };

    static constexpr double toastSeconds = 2.5;

    explicit ManualCloudUploadService(Dependencies dependencies, QObject* parent = nullptr);
    ~ManualCloudUploadService() override;

    static ManualCloudUploadService& shared();

    bool isUploading() const { return m_isUploading; }
    // The links of the current or last batch, in upload order.
    const QList<QUrl>& uploadedURLs() const { return m_uploadedURLs; }
    // The last refusal, or the failures of the last batch.
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Uploads the clipboard's image files or, without files, its first image data. The clipboard
    // is read a format at a time and the batch starts once it answered; a second call meanwhile
    // is ignored, and a clipboard that cannot be read is reported as the input error.
    void uploadFromClipboard();
    // Starts a batch of files, in-memory images and messages the caller already has.
    void uploadFiles(const QList<QUrl>& files, const QList<QByteArray>& imageData, const QStringList& inputErrors);
    void uploadImageData(const QByteArray& data);
    // Sets the error message and shows it as an error toast.
    void reportInputError(const QString& message);

signals:
    void isUploadingChanged();
    void uploadedURLsChanged();
    void errorMessageChanged();

private:
    struct Batch;

    bool beginUpload();
    void readClipboardImage(QStringList formats, qsizetype index);
    void clipboardReadFailed(const ClipboardReadError& error);
    void writeNextImage(std::shared_ptr<Batch> batch);
    void validateNextFile(std::shared_ptr<Batch> batch);
    void reserveLinks(std::shared_ptr<Batch> batch);
    void reserveNextLink(std::shared_ptr<Batch> batch);
    void uploadNextFile(std::shared_ptr<Batch> batch);
    void finish(std::shared_ptr<Batch> batch);
    // The folder of the temporary files, or why there is none (a sentence for the user).
    std::expected<QString, QString> temporaryFolder();
    void showToast(const QString& message, AppToastStyle style, std::optional<double> seconds, bool spinner);
    void setUploading(bool uploading);
    void setErrorMessage(std::optional<QString> message);

    Dependencies m_deps;
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
    bool m_isUploading = false;
    bool m_readingClipboard = false;
    QList<QUrl> m_uploadedURLs;
    std::optional<QString> m_errorMessage;
};
