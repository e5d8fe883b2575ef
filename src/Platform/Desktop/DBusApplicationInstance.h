#pragma once

#include "Platform/Desktop/ApplicationInstance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The instance on the session bus: it owns the name "com.vuro.dadevoviza" and serves
// org.freedesktop.Application at "/com/vuro/dadevoviza". The owner answers at once and runs the
// request afterwards, on the GUI thread. Calls from another user's connection are refused.
class DBusApplicationInstance final : public ApplicationInstance, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit DBusApplicationInstance(QDBusConnection connection, QObject* parent = nullptr);
    ~DBusApplicationInstance() override;

    // Serves the interface, then asks for the name (do not queue, no replacement).
    Claim claim() override;
    void release() override;
    bool forward(const InstanceRequest& request) override;

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    bool isCallerAllowed();

    QDBusConnection m_connection;
    bool m_registered = false;
};
