#pragma once

#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The org.freedesktop.Notifications server of a test: records what it is asked to show, or
// refuses every notification.
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        uint replacesId = 0;
    };

    QStringList capabilityList{QStringLiteral("actions")};
    bool refuse = false;
    QList<Shown> shown;
    uint lastId = 40;

public slots:
    QStringList GetCapabilities() { return capabilityList; }
    uint Notify(const QString& appName, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        if (refuse) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("the server is full"));
            return 0;
        }
        shown.append({appName, summary, body, actions, hints, replacesId});
        return ++lastId;
    }
};
