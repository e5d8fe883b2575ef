#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

// A folder of its own for tests of what the file system refuses: a small tmpfs that fills up as a
// full disk, or a folder bound read-only over itself. Mounting needs root (the test command runs
// as root); what was mounted is unmounted lazily when the object goes, so a busy mount never stays.
class MountedFolder {
public:
    // A plain folder, to be filled and then made read-only.
    MountedFolder() = default;
    // A tmpfs of `size` ("64k").
    explicit MountedFolder(const QString& tmpfsSize);
    ~MountedFolder();
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    // Binds `folder` (this one when empty) read-only over itself, as it is now.
    bool makeReadOnly(const QString& folder = {});
    // Undoes the mounts now, lazily as the destructor does: files opened through them keep them,
    // the folder's path leads to the writable folder again.
    void unmount();

    // True when the last mount asked for succeeded.
    bool isMounted() const { return m_mounted; }
    // True when mounting failed only because this process may not mount.
    bool mountNotPermitted() const { return m_errno == EPERM; }
    QString error() const { return m_error; }

    QString path(const QString& name = {}) const;
    // Writes a file of its own until the volume is full to its last byte; false when it never said so.
    bool fill();
    void makeRoom();
    // The names in the folder, hidden ones included, its own filling left out.
    QStringList entries() const;

private:
    bool mount(const char* source, const QString& target, const char* type, unsigned long flags, const QByteArray& options,
               const QString& what);

    QTemporaryDir m_dir;
    std::vector<QByteArray> m_mountPoints;
    bool m_mounted = false;
    int m_errno = 0;
    QString m_error;
};

// Skips the test when this process may not mount; any other mount failure fails the test.
#define DZ_REQUIRE_MOUNTED(folder)                                                                      \
    do {                                                                                                \
        if ((folder).mountNotPermitted())                                                               \
            GTEST_SKIP() << "mounting is not permitted here";                                           \
        ASSERT_TRUE((folder).isMounted()) << qPrintable((folder).error());                              \
    } while (false)

// As DZ_REQUIRE_MOUNTED, then fills the volume.
#define DZ_REQUIRE_FULL_VOLUME(folder)                                                                  \
    do {                                                                                                \
        DZ_REQUIRE_MOUNTED(folder);                                                                     \
        ASSERT_TRUE((folder).fill());                                                                   \
    } while (false)
