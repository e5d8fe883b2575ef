#pragma once

#include "Platform/Core/AtomicFileWriter.h"

#include <QString>
#include <QStringView>

#include <expected>
#include <mutex>

// The user's own folder for files the program hands to other programs or keeps only while it
// works with them (a shared picture, an upload's copy of pasted data): "dezavovuru" in the
// session's runtime folder (XDG_RUNTIME_DIR), else "dezavovuru-<uid>" in the temporary folder.
// It is made 0700 when missing and used only when it is a folder of its own (not a link) that
// this user owns; one left open to others is closed to them first. Nobody else can then read what
// is in it or plant a link there, so its files are written by name.
//
// Each process works in a folder of its own inside it, "run-XXXXXX", held by a lock (flock on its
// ".lock") while the process lives, so that the start of another one leaves it alone; a run's
// files stay until the next start sweeps the folders of runs that ended, or the session's end
// empties the runtime folder. Any thread.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder(QString runtimeFolder, QString temporaryFolder);
    ~PrivateTemporaryFolder();
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

    // Over AppPaths::shared().
    static PrivateTemporaryFolder& shared();

    // The folder itself, made when missing: why it cannot be used otherwise (ELOOP: a link,
    // ENOTDIR: no folder, EACCES: another user's).
    std::expected<QString, FileWriteError> root() const;
    // This process's run folder, or its subfolder `name` (0700), made when missing.
    std::expected<QString, FileWriteError> folder(QStringView name = {});
    // Removes the run folders of processes that ended, and what they hold (links are removed,
    // never followed); the number removed. Blocks on the disk.
    int sweepEndedRuns() const;

    static constexpr QLatin1StringView runPrefix{"run-"};
    static constexpr QLatin1StringView lockName{".lock"};

private:
    std::expected<QString, FileWriteError> runFolder();

    QString m_root;
    mutable std::mutex m_mutex;
    QString m_run;  // this process's, once made
    int m_lock = -1;
};
