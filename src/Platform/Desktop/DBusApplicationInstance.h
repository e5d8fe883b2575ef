#pragma once

#include "Platform/Desktop/ApplicationInstance.h"
#include "Platform/Desktop/InstanceHomeLock.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// The instance on the session bus: it owns the name "com.vuro.dadevoviza" and serves
// org.freedesktop.Application at "/com/vuro/dadevoviza". The owner answers at once and runs the
// request afterwards, on the GUI thread. Calls from another user's connection are refused.
class DBusApplicationInstance final : public ApplicationInstance, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // `homeLock`: the lock of the home's one copy, taken with the name (none: the name alone).
    explicit DBusApplicationInstance(QDBusConnection connection, std::unique_ptr<InstanceHomeLock> homeLock = nullptr,
                                     QObject* parent = nullptr);
    ~DBusApplicationInstance() override;

    // Serves the interface, then asks for the name (do not queue, no replacement), then takes the
    // home's lock (also without a bus); a lock another copy holds gives the name up again:
    // elsewhere.
    Claim claim() override;
    void release() override;
    // To the name's owner on this bus; after elsewhere, to the copy that holds the home's lock,
    // over the session bus it wrote down (a unix socket address only), when it names one.
    bool forward(const InstanceRequest& request) override;
    std::optional<qint64> elsewhereProcess() const override;

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    bool isCallerAllowed();
    Claim claimName();
    void releaseName();

    QDBusConnection m_connection;
    std::unique_ptr<InstanceHomeLock> m_homeLock;
    std::optional<InstanceHomeLock::Holder> m_holder;
    bool m_registered = false;
};
