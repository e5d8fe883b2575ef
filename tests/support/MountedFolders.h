#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder of its own for tests of what the file system refuses: a small tmpfs that fills up, or
// a folder bound read-only over itself. Mounting needs root (the test command runs as root); what
// was mounted is unmounted when the folder goes.
class MountedFolder {
public:
    // A plain folder, to be filled and then made read-only.
    MountedFolder() = default;
    // A tmpfs of `size` ("64k").
    explicit MountedFolder(const QString& tmpfsSize)
    {
        m_ready = mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + tmpfsSize,
                         QStringLiteral("tmpfs"), m_dir.path()});
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;
    ~MountedFolder()
    {
        for (int i = 0; i < m_mounts; ++i)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }

    // Binds the folder read-only over itself, as it is now.
    bool makeReadOnly()
    {
        m_ready = mount({QStringLiteral("--bind"), m_dir.path(), m_dir.path()})
                  && mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), m_dir.path()}, false);
        return m_ready;
    }

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    bool mount(const QStringList& arguments, bool counts = true)
    {
        QProcess process;
        process.start(QStringLiteral("mount"), arguments);
        const bool done = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!done)
            m_error = QString::fromLocal8Bit(process.readAllStandardError());
        else if (counts)
            ++m_mounts;
        return done;
    }

    QTemporaryDir m_dir;
    int m_mounts = 0;
    bool m_ready = false;
    QString m_error;
};
