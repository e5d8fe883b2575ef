#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <expected>
#include <optional>

// Why a file could not be written: the system's error number, and the file.
struct FileWriteError {
    int code = 0;  // errno
    QString path;

    QString domain() const { return QStringLiteral("system"); }
    // The reason in words, lower case to read inside a sentence: "no space left on the device".
    QString description() const;
};

// Writes `contents` over `path` (the target of a symbolic link, keeping the link): into a
// temporary file beside it, checked on every write, synced to disk, then renamed into place. On any
// failure the old file stays as it was and no temporary file is left. A link is followed only where
// no other user may write into its folder: elsewhere the write is refused (ELOOP), as a link
// planted in a shared folder could lead it to any file of ours.
// The new file gets `permissions` where given, as AtomicFileWriter::setPermissions gives them.
std::expected<void, FileWriteError> writeFileAtomically(const QString& path, QByteArrayView contents,
                                                        std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The same for content that is streamed (an image writer, a copy in chunks): open(), write through
// the device, then commit(). Each write goes straight to the file and the first failure is kept;
// commit() then fails with it. Destroyed or cancelled before commit(), the temporary file goes and
// the old file stays.
//
// The new file gets the permissions of the file it replaces, else 0666 less the umask, unless
// setPermissions() says otherwise. An existing file that may not be written, or a folder, is refused.
class AtomicFileWriter : public QIODevice {
public:
    explicit AtomicFileWriter(QString path, QObject* parent = nullptr);
    ~AtomicFileWriter() override;

    // Write-only: creates the temporary file. False (error() says why) when it cannot be made.
    bool open(OpenMode mode) override;
    bool open() { return open(WriteOnly); }
    // Fsyncs, closes and renames the temporary file over the target; on failure removes it.
    std::expected<void, FileWriteError> commit();
    // Removes the temporary file; the target stays untouched.
    void cancelWriting();

    void setPermissions(QFileDevice::Permissions permissions) { m_permissions = permissions; }
    // The first failure of this writer, if any.
    std::optional<FileWriteError> error() const { return m_error; }
    QString fileName() const { return m_path; }

    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(int code);
    void discard();

    QString m_path;
    QString m_target;     // m_path with its symbolic links followed
    QByteArray m_temporary;
    int m_fd = -1;
    std::optional<QFileDevice::Permissions> m_permissions;
    std::optional<FileWriteError> m_error;
};
