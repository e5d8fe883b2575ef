#pragma once

#include "Platform/Desktop/InstanceHandOver.h"
#include "Platform/Core/LaunchIdentity.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The program's one instance in the session: the copy that claims it serves the requests of
// later starts; a later start hands its request over and ends. Signals come on the GUI thread,
// after the asking start has had its answer.
class ApplicationInstance : public QObject {
    Q_OBJECT
public:
    // elsewhere: a copy with the same home runs, met on another session bus (or on none).
    enum class Claim { primary, secondary, elsewhere, unavailable };

    using QObject::QObject;
    ~ApplicationInstance() override = default;

    // What this copy answers when a production start asks it to make way: only a copy that is
    // neither production nor spared agrees. Nothing set: a development copy that is not spared.
    void setIdentity(LaunchIdentity identity) { m_identity = identity; }
    LaunchIdentity identity() const { return m_identity; }

    // Starts serving and claims the instance. secondary: another process holds it on this bus;
    // elsewhere: another copy holds its home's instance over another way (forward() goes there
    // where it can); unavailable: no way to meet other starts (the program then runs alone,
    // unreachable).
    virtual Claim claim() = 0;

    // Gives the instance up (before a relaunch), so that the next start becomes it.
    virtual void release() = 0;

    // Hands `request` to the process that holds the instance; false when that failed. Blocks.
    virtual bool forward(const InstanceRequest& request) = 0;
    // After a claim that found the instance elsewhere: that copy's process id, where known.
    virtual std::optional<qint64> elsewhereProcess() const { return std::nullopt; }

    // A claimed instance takes no request once the application is asked to quit: the name goes at
    // once, so a start then becomes the instance instead of handing its request to a process that
    // is ending. A quit that is refused (a window that asks first) claims the name back. Under the
    // application, before anything else watches its end.
    void releaseWhileQuitting();
    // The program ends without a quit request (a signal, the session's end): the name goes now,
    // for good.
    void releaseForTheEnd()
    {
        m_ending = true;
        release();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void activateRequested();
    // The links and files as the caller wrote them, a link that does not parse among them.
    void openRequested(const QStringList& uris);
    // A desktop action, with the links and files it was started with (as openRequested has them;
    // none for an action alone).
    void actionRequested(const QString& actionName, const QStringList& uris);
    // A production start asked this copy to make way and it agreed: the instance is released
    // already, the program is to end as on any request to quit.
    void yieldRequested();
    // A request from another user's connection was refused; `sender` names that connection.
    void callerRefused(const QString& sender);

private:
    LaunchIdentity m_identity;
    bool m_ending = false;
};
