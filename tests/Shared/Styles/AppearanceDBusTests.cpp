#include "Shared/Styles/ApplicationTheme.h"
#include "Shared/Styles/ThemeManager.h"

#include "Platform/Wayland/PortalSystemAppearance.h"
#include "Platform/Core/UserDefaults.h"

#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QApplication>
#include <QIcon>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kPortalService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kSettings = u"org.freedesktop.portal.Settings"_s;
const QString kAppearance = u"org.freedesktop.appearance"_s;

} // namespace

// The desktop portal's Settings interface, as the test wants it: a current portal (ReadOne and
// Read), an older one (Read only) or one without the appearance setting.
class PortalSettingsStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    enum class Kind { current, readOnly, withoutSetting };

    PortalSettingsStandIn(Kind kind, uint colorScheme, QDBusConnection bus)
        : m_kind(kind)
        , m_colorScheme(colorScheme)
        , m_bus(std::move(bus))
    {
    }

    // Announces a new value, as the portal does when the desktop switches.
    void change(const QString& settingNamespace, const QString& key, uint value)
    {
        if (settingNamespace == kAppearance && key == u"color-scheme")
            m_colorScheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, kSettings, u"SettingChanged"_s);
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

    int reads = 0;

public slots:
    QDBusVariant ReadOne(const QString& settingNamespace, const QString& key)
    {
        ++reads;
        if (m_kind == Kind::readOnly) {
            sendErrorReply(QDBusError::UnknownMethod, u"No such method ReadOne"_s);
            return {};
        }
        return value(settingNamespace, key);
    }

    QDBusVariant Read(const QString& settingNamespace, const QString& key)
    {
        ++reads;
        const QDBusVariant inner = value(settingNamespace, key);
        return QDBusVariant(QVariant::fromValue(inner));
    }

private:
    QDBusVariant value(const QString& settingNamespace, const QString& key)
    {
        if (m_kind == Kind::withoutSetting || settingNamespace != kAppearance || key != u"color-scheme") {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"Requested setting not found"_s);
            return {};
        }
        return QDBusVariant(m_colorScheme);
    }

    Kind m_kind;
    uint m_colorScheme;
    QDBusConnection m_bus;
};

namespace {

// A bus of the test's own, so no portal installed on the machine is activated or holds the name:
// the stand-in takes the portal's name at once, or the test fails saying who holds it.
class PortalOnBus {
public:
    PortalOnBus(PortalSettingsStandIn::Kind kind, uint colorScheme)
        : m_connection(bus.connect(u"portal-stand-in"_s))
        , standIn(kind, colorScheme, m_connection)
    {
    }

    ::testing::AssertionResult start()
    {
        if (!bus.isRunning())
            return ::testing::AssertionFailure() << "dbus-daemon could not be started";
        if (!m_connection.registerObject(kPortalPath, &standIn, QDBusConnection::ExportAllSlots))
            return ::testing::AssertionFailure() << "the stand-in's object could not be registered";
        const auto reply = m_connection.interface()->registerService(
            kPortalService, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
            return ::testing::AssertionFailure() << qPrintable(kPortalService) << " is held by "
                                                 << qPrintable(m_connection.interface()->serviceOwner(kPortalService).value());
        return ::testing::AssertionSuccess();
    }

    PrivateSessionBus bus;

private:
    QDBusConnection m_connection;

public:
    PortalSettingsStandIn standIn;
};

// The client side on a connection of its own, as the program would be another process.
class PortalClient {
public:
    static constexpr auto name = "appearance-client";

    PortalClient(PrivateSessionBus& bus, SystemColorScheme fallbackScheme)
    {
        bus.connect(QString::fromLatin1(name));
        auto fallback = std::make_unique<FixedSystemAppearance>(fallbackScheme);
        this->fallback = fallback.get();
        appearance = std::make_unique<PortalSystemAppearance>(std::move(fallback), QString::fromLatin1(name));
    }

    ~PortalClient()
    {
        appearance.reset();
    }

    FixedSystemAppearance* fallback = nullptr;
    std::unique_ptr<PortalSystemAppearance> appearance;
};

bool waitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace

TEST(PortalAppearance, TheThemeFollowsThePortalsSwitches)
{
    DZ_REQUIRE_DBUS();
    PortalOnBus portal(PortalSettingsStandIn::Kind::current, 1);
    ASSERT_TRUE(portal.start());
    PortalClient client(portal.bus, SystemColorScheme::light);
    UserDefaults defaults {QString()};
    ThemeManager theme(defaults, *client.appearance);
    QSignalSpy published(&theme, &ThemeManager::systemAppearanceChanged);

    // The first answer: the portal prefers dark.
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::dark; }));
    EXPECT_EQ(client.appearance->portalScheme(), SystemColorScheme::dark);

    // The desktop switches to light; another setting's change means nothing.
    portal.standIn.change(u"org.gnome.desktop.interface"_s, u"color-scheme"_s, 1);
    portal.standIn.change(kAppearance, u"accent-color"_s, 1);
    portal.standIn.change(kAppearance, u"color-scheme"_s, 2);
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::light; }));
    EXPECT_EQ(published.size(), 2);

    // An explicit choice holds while the desktop switches.
    theme.setPreferredAppearance(AppearanceMode::light);
    published.clear();
    portal.standIn.change(kAppearance, u"color-scheme"_s, 1);
    ASSERT_TRUE(waitFor([&] { return client.appearance->colorScheme() == SystemColorScheme::dark; }));
    EXPECT_EQ(theme.systemAppearance(), ColorScheme::light);
    EXPECT_TRUE(published.isEmpty());

    // Following the system again picks the desktop's dark up.
    theme.setPreferredAppearance(AppearanceMode::system);
    EXPECT_EQ(theme.systemAppearance(), ColorScheme::dark);
}

TEST(PortalAppearance, AnOlderPortalIsReadThroughRead)
{
    DZ_REQUIRE_DBUS();
    PortalOnBus portal(PortalSettingsStandIn::Kind::readOnly, 1);
    ASSERT_TRUE(portal.start());
    PortalClient client(portal.bus, SystemColorScheme::light);
    ASSERT_TRUE(waitFor([&] { return client.appearance->portalScheme().has_value(); }));
    EXPECT_EQ(client.appearance->colorScheme(), SystemColorScheme::dark);
    EXPECT_EQ(portal.standIn.reads, 2);
}

TEST(PortalAppearance, WithoutAPreferenceThePaletteDecides)
{
    DZ_REQUIRE_DBUS();
    const struct {
        const char* name;
        PortalSettingsStandIn::Kind kind;
        uint value;
    } cases[] = {
        {"no preference", PortalSettingsStandIn::Kind::current, 0},
        {"an unknown value", PortalSettingsStandIn::Kind::current, 7},
        {"no such setting", PortalSettingsStandIn::Kind::withoutSetting, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortalOnBus portal(c.kind, c.value);
        ASSERT_TRUE(portal.start());
        PortalClient client(portal.bus, SystemColorScheme::dark);
        QSignalSpy changed(client.appearance.get(), &SystemAppearance::colorSchemeChanged);
        ASSERT_TRUE(waitFor([&] { return portal.standIn.reads > 0 && !changed.isEmpty(); }));
        EXPECT_EQ(client.appearance->portalScheme(), std::nullopt);
        EXPECT_EQ(client.appearance->colorScheme(), SystemColorScheme::dark);

        // The fallback's own switches are passed on while the portal states nothing.
        changed.clear();
        client.fallback->setColorScheme(SystemColorScheme::light);
        EXPECT_EQ(changed.size(), 1);
        EXPECT_EQ(client.appearance->colorScheme(), SystemColorScheme::light);

        // Once the portal states a preference, it wins over the fallback.
        portal.standIn.change(kAppearance, u"color-scheme"_s, 1);
        ASSERT_TRUE(waitFor([&] { return client.appearance->portalScheme().has_value(); }));
        EXPECT_EQ(client.appearance->colorScheme(), SystemColorScheme::dark);
        changed.clear();
        client.fallback->setColorScheme(SystemColorScheme::light);
        EXPECT_TRUE(changed.isEmpty());
    }
}

TEST(PortalAppearance, TheApplicationPaletteFollowsThePortalOverThePaletteFallback)
{
    DZ_REQUIRE_DBUS();
    QApplication::setPalette(QPalette());
    const QString icons = QIcon::themeName();
    const QColor platformWindow = QApplication::palette().color(QPalette::Window);
    ASSERT_EQ(ApplicationTheme::schemeOf(QApplication::palette()), ColorScheme::light);
    PortalOnBus portal(PortalSettingsStandIn::Kind::current, 1);
    ASSERT_TRUE(portal.start());
    portal.bus.connect(QString::fromLatin1(PortalClient::name));
    PortalSystemAppearance appearance(std::make_unique<PaletteSystemAppearance>(), QString::fromLatin1(PortalClient::name));
    UserDefaults defaults {QString()};
    ApplicationTheme application;
    ThemeManager theme(defaults, appearance, &application);

    // The portal prefers dark over the light platform palette: our dark palette is set.
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::dark; }));
    EXPECT_EQ(application.ownScheme(), ColorScheme::dark);
    EXPECT_EQ(QIcon::themeName(), u"breeze-dark"_s);

    // Light again: the platform's palette comes back, not held by our own.
    portal.standIn.change(kAppearance, u"color-scheme"_s, 2);
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::light; }));
    EXPECT_EQ(application.ownScheme(), std::nullopt);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), platformWindow);

    // No preference: the platform palette decides, and it is light.
    portal.standIn.change(kAppearance, u"color-scheme"_s, 1);
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::dark; }));
    portal.standIn.change(kAppearance, u"color-scheme"_s, 0);
    ASSERT_TRUE(waitFor([&] { return theme.systemAppearance() == ColorScheme::light; }));
    EXPECT_EQ(application.ownScheme(), std::nullopt);

    QApplication::setPalette(QPalette());
    QIcon::setThemeName(icons);
}

#include "AppearanceDBusTests.moc"
