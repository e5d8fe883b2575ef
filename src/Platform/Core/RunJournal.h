#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// What runs of some work have under way, so that the start after a killed run can finish or
// undo what it left. One small entry per run in the journal's folder holds the caller's payload
// (at most 64 KiB); it is locked (flock) while its run holds it, so that the start-up sweep of
// another process leaves it alone, and removed when the run is done with it. Any thread.
class RunJournal {
public:
    // A run's entry: removed when the object goes, unless the run leaves it for the next start.
    class Entry {
    public:
        Entry(QString path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        // The run ends with its work not done: the entry stays, unlocked, for the next start.
        void leaveForNextStart() { m_left = true; }

    private:
        QString m_path;
        int m_descriptor;
        bool m_left = false;
    };

    static constexpr qint64 maxPayloadBytes = 64 * 1024;

    // No folder: nothing is listed.
    explicit RunJournal(QString folder);

    const QString& folder() const { return m_folder; }

    // Lists `payload` until the entry goes; null when it could not be written (the run goes on;
    // a kill then leaves nothing to find).
    std::unique_ptr<Entry> begin(const QByteArray& payload) const;
    // The payloads of the entries no run holds, oldest first, each entry removed once read (one
    // over the size cap is removed unread). Call at start. Blocks on the disk.
    QList<QByteArray> takeEnded() const;

private:
    QString m_folder;
};
