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

    enum class Claim { primary, secondary, unavailable };

    explicit ApplicationBusService(QDBusConnection connection, QObject* parent = nullptr);
    ~ApplicationBusService() override;

    // Serves the interface and asks for the name. secondary: another process owns it;
    // unavailable: no session bus (the program then runs alone, unreachable).
    Claim claim();

    // Gives the name up (before a relaunch), so that the next start becomes the instance.
    void release();

    // Whether another process (or this one) owns the name now; false without a bus.
    static bool hasInstance(QDBusConnection connection);

    // Hands `request` to the instance that owns the name; false when the call failed.
    static bool forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs = 10000);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

signals:
    void activateRequested();
    void openRequested(const QList<QUrl>& urls);
    void actionRequested(const QString& actionName);

private:
    bool isCallerAllowed();

    QDBusConnection m_connection;
    bool m_registered = false;
};
