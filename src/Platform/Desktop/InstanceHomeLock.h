#pragma once

#include <QString>

#include <optional>

// The lock the running copy holds on a file of its home's data folder: two copies with the same
// home share that folder whatever session bus each of them sees, and the bus's name alone cannot
// tell them of each other. An flock(2) lock, so it goes with its process (a killed copy holds
// none). The holder writes its process id and its session bus address into the file, for a start
// on another bus to reach it. Not thread-safe; the descriptor is not inherited by programs started.
class InstanceHomeLock {
public:
    // The copy that holds the lock, as it wrote itself down.
    struct Holder {
        qint64 pid = 0;
        QString busAddress;  // empty when it named none
    };

    enum class Outcome {
        held,       // this object holds it now
        heldByAnother,
        unavailable,  // the folder or file cannot be made or opened: no lock to tell by
    };

    struct Result {
        Outcome outcome;
        Holder holder;  // with heldByAnother
    };

    // `path`: the lock file; its folder is made when missing.
    explicit InstanceHomeLock(QString path);
    ~InstanceHomeLock();
    InstanceHomeLock(const InstanceHomeLock&) = delete;
    InstanceHomeLock& operator=(const InstanceHomeLock&) = delete;

    // Takes the lock without waiting and writes this process down with `busAddress`; held again
    // when held already.
    Result acquire(const QString& busAddress);
    void release();
    bool isHeld() const { return m_descriptor >= 0; }

    // What a holder wrote: "<pid>\n<bus address>\n". None for any other text.
    static std::optional<Holder> parse(const QByteArray& text);

private:
    QString m_path;
    int m_descriptor = -1;
};
