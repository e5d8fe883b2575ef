#pragma once

#include "App/LaunchHandOver.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The program's one instance on the session bus: it owns the name "com.vuro.dadevoviza" and
// serves org.freedesktop.Application at "/com/vuro/dadevoviza". A second start hands its request
// over to the owner and ends; the owner answers at once and runs the request afterwards, on the GUI
// thread. Calls from another user's connection are refused.
class ApplicationBusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static constexpr QLatin1StringView serviceName = LaunchHandOver::serviceName;
    static constexpr QLatin1StringView objectPath = LaunchHandOver::objectPath;
    static constexpr QLatin1StringView interfaceName = LaunchHandOver::interfaceName;

    // The action a production start asks the instance for when it is to make way.
    static constexpr QLatin1StringView yieldActionName = LaunchHandOver::yieldActionName;

    enum class Claim { primary, secondary, unavailable };
    // What a start does about the instance it finds.
    using LaunchStep = LaunchHandOver::LaunchStep;

    explicit ApplicationBusService(QDBusConnection connection, QObject* parent = nullptr);
    ~ApplicationBusService() override;

    // What this copy answers when a production start asks it to make way: only a copy that is
    // neither production nor spared agrees. Nothing set: a development copy that is not spared.
    void setIdentity(LaunchIdentity identity) { m_identity = identity; }

    // Serves the interface and asks for the name. secondary: another process owns it;
    // unavailable: no session bus (the program then runs alone, unreachable).
    Claim claim();

    // Gives the name up (before a relaunch), so that the next start becomes the instance.
    void release();

    // Whether another process (or this one) owns the name now; false without a bus.
    static bool hasInstance(QDBusConnection connection);

    // The launch policy between copies (LaunchHandOver::arbitrate).
    static LaunchStep arbitrate(QDBusConnection connection, LaunchIdentity self, int timeoutMs = 5000);

    // Hands `request` to the instance that owns the name; false when the call failed.
    static bool forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs = 10000);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

signals:
    void activateRequested();
    // The links and files as the caller wrote them, a link that does not parse among them.
    void openRequested(const QStringList& uris);
    void actionRequested(const QString& actionName);
    // A production start asked this copy to make way and it agreed: the name is released already,
    // the program is to end as on any request to quit.
    void yieldRequested();

private:
    bool isCallerAllowed();

    QDBusConnection m_connection;
    bool m_registered = false;
    LaunchIdentity m_identity;
};
