#include "Platform/Wayland/PortalSetting.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QObject>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPortalSetting, "dezavovuru.portal")

namespace {

const QString kPortalSettingService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalSettingPath = u"/org/freedesktop/portal/desktop"_s;
const QString kPortalSettingInterface = u"org.freedesktop.portal.Settings"_s;

}  // namespace

// Reads the setting and listens for its changes on one connection.
class PortalSetting::Reader final : public QObject {
    Q_OBJECT
public:
    Reader(QString settingNamespace, QString key, Handler onValue, const QString& connectionName)
        : m_namespace(std::move(settingNamespace)),
          m_key(std::move(key)),
          m_onValue(std::move(onValue)),
          m_bus(connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName))
    {
        if (!m_bus.isConnected()) {
            qCInfo(lcPortalSetting).noquote() << "No session bus for the portal setting" << m_namespace << m_key;
            return;
        }
        // The slot is matched by its type names, so the variant type must be known by name first.
        qRegisterMetaType<QDBusVariant>();
        if (!m_bus.connect(kPortalSettingService, kPortalSettingPath, kPortalSettingInterface, u"SettingChanged"_s, this,
                           SLOT(onSettingChanged(QString, QString, QDBusVariant))))
            qCWarning(lcPortalSetting) << "Cannot follow the desktop portal's setting changes:" << m_bus.lastError().message();
        read(u"ReadOne"_s);
    }

    ~Reader() override
    {
        if (m_bus.isConnected())
            m_bus.disconnect(kPortalSettingService, kPortalSettingPath, kPortalSettingInterface, u"SettingChanged"_s, this,
                             SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }

private slots:
    void onSettingChanged(const QString& settingNamespace, const QString& key, const QDBusVariant& value)
    {
        if (settingNamespace != m_namespace || key != m_key)
            return;
        m_answered = true;
        m_onValue(unwrapped(QVariant::fromValue(value)));
    }

private:
    // ReadOne (portal version 2) answers the value; Read, of older portals, the value in a variant.
    void read(const QString& method)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kPortalSettingService, kPortalSettingPath, kPortalSettingInterface, method);
        call << m_namespace << m_key;
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            // A change announced while the read was under way is newer than its answer.
            if (m_answered)
                return;
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                m_answered = true;
                m_onValue(unwrapped(reply.arguments().constFirst()));
                return;
            }
            if (method == u"ReadOne" && reply.errorName() == u"org.freedesktop.DBus.Error.UnknownMethod") {
                read(u"Read"_s);
                return;
            }
            qCInfo(lcPortalSetting).noquote() << "Desktop portal gives no" << m_namespace << m_key << "(" << reply.errorName()
                                              << reply.errorMessage() << ")";
            m_onValue(std::nullopt);
        });
    }

    QString m_namespace, m_key;
    Handler m_onValue;
    QDBusConnection m_bus;
    bool m_answered = false;
};

PortalSetting::PortalSetting(QString settingNamespace, QString key, Handler onValue, const QString& connectionName)
    : m_reader(std::make_unique<Reader>(std::move(settingNamespace), std::move(key), std::move(onValue), connectionName))
{
}

PortalSetting::~PortalSetting() = default;

QVariant PortalSetting::unwrapped(QVariant value)
{
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

#include "PortalSetting.moc"
