#include "Platform/PortalSystemAppearance.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPortalAppearance, "dezavovuru.appearance")

namespace {

constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.Settings";
constexpr auto kNamespace = "org.freedesktop.appearance";
constexpr auto kKey = "color-scheme";

// The number inside a value that may come wrapped in variants (Read wraps it twice).
std::optional<uint> unwrapNumber(QVariant value)
{
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::LongLong: {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok && number >= 0 && number <= 0xffffffffLL)
            return static_cast<uint>(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Reads the setting and listens for its changes on one connection.
class PortalSettingsReader final : public QObject {
    Q_OBJECT
public:
    PortalSettingsReader(PortalSystemAppearance& owner, const QString& connectionName)
        : m_owner(owner)
        , m_bus(connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName))
    {
        if (!m_bus.isConnected()) {
            qCInfo(lcPortalAppearance) << "No session bus; the appearance follows the palette";
            return;
        }
        // The slot is matched by its type names, so the variant type must be known by name first.
        qRegisterMetaType<QDBusVariant>();
        if (!m_bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface), u"SettingChanged"_s,
                this, SLOT(onSettingChanged(QString, QString, QDBusVariant))))
            qCWarning(lcPortalAppearance) << "Cannot follow the desktop portal's setting changes:" << m_bus.lastError().message();
        read(u"ReadOne"_s);
    }

    ~PortalSettingsReader() override
    {
        if (m_bus.isConnected())
            m_bus.disconnect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                u"SettingChanged"_s, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }

private slots:
    void onSettingChanged(const QString& settingNamespace, const QString& key, const QDBusVariant& value)
    {
        if (settingNamespace != QLatin1StringView(kNamespace) || key != QLatin1StringView(kKey))
            return;
        m_answered = true;
        m_owner.applyPortalValue(unwrapNumber(QVariant::fromValue(value)));
    }

private:
    // ReadOne (portal version 2) answers the value; Read, of older portals, the value in a variant.
    void read(const QString& method)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface), method);
        call << QString::fromLatin1(kNamespace) << QString::fromLatin1(kKey);
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            // A change announced while the read was under way is newer than its answer.
            if (m_answered)
                return;
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                m_answered = true;
                m_owner.applyPortalValue(unwrapNumber(reply.arguments().constFirst()));
                return;
            }
            if (method == u"ReadOne" && reply.errorName() == u"org.freedesktop.DBus.Error.UnknownMethod") {
                read(u"Read"_s);
                return;
            }
            qCInfo(lcPortalAppearance).noquote() << "Desktop portal gives no colour scheme (" << reply.errorName() << reply.errorMessage()
                                                 << "); the appearance follows the palette";
            m_owner.applyPortalValue(std::nullopt);
        });
    }

    PortalSystemAppearance& m_owner;
    QDBusConnection m_bus;
    bool m_answered = false;
};

PortalSystemAppearance::PortalSystemAppearance(std::unique_ptr<SystemAppearance> fallback, QString connectionName, QObject* parent)
    : SystemAppearance(parent)
    , m_fallback(std::move(fallback))
{
    connect(m_fallback.get(), &SystemAppearance::colorSchemeChanged, this, [this] {
        if (!m_portalScheme)
            emit colorSchemeChanged();
    });
    m_reader = std::make_unique<PortalSettingsReader>(*this, connectionName);
}

PortalSystemAppearance::~PortalSystemAppearance() = default;

SystemColorScheme PortalSystemAppearance::colorScheme() const
{
    return m_portalScheme.value_or(m_fallback->colorScheme());
}

std::optional<SystemColorScheme> PortalSystemAppearance::schemeFromPortalValue(uint value)
{
    switch (value) {
    case 1:
        return SystemColorScheme::dark;
    case 2:
        return SystemColorScheme::light;
    default:
        return std::nullopt;
    }
}

void PortalSystemAppearance::applyPortalValue(std::optional<uint> value)
{
    m_portalScheme = value ? schemeFromPortalValue(*value) : std::nullopt;
    emit colorSchemeChanged();
}

#include "PortalSystemAppearance.moc"
