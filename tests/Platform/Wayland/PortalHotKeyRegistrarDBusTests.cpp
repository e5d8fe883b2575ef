#include "Platform/Wayland/PortalHotKeyRegistrar.h"

#include "Platform/Wayland/PortalRequest.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// One entry of a shortcut list as the stand-in sends and reads it: a(sa{sv}).
struct StandInShortcut {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(StandInShortcut)

QDBusArgument& operator<<(QDBusArgument& argument, const StandInShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StandInShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString kStandInInterface = u"org.freedesktop.portal.GlobalShortcuts"_s;

// The portal's org.freedesktop.portal.GlobalShortcuts (version 1) as the frontend offers it, or
// the portal without it. Sessions and requests are paths below the portal's object; every request
// is answered right after its reply.
class GlobalShortcutsStandIn : public QDBusVirtualObject {
public:
    struct Bind {
        QString session;
        std::vector<StandInShortcut> shortcuts;
        QString parentWindow;
    };

    explicit GlobalShortcutsStandIn(QDBusConnection bus) : m_bus(std::move(bus)) {}

    bool offered = true;
    uint sessionResponse = 0;
    uint bindResponse = 0;
    // What the desktop binds a shortcut to, given its id and preferred trigger; nothing leaves it
    // unbound. Unset: the preferred trigger's own text.
    std::function<std::optional<QString>(const QString& id, const QString& preferred)> decide;

    std::vector<QString> sessions;  // created, in order
    std::vector<Bind> binds;
    std::vector<QString> closed;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (message.interface() == u"org.freedesktop.DBus.Properties"_s && member == u"Get"_s) {
            if (offered && message.arguments().value(0).toString() == kStandInInterface)
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            else
                connection.send(message.createErrorReply(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"No such interface"_s));
            return true;
        }
        if (message.interface() == u"org.freedesktop.portal.Session"_s && member == u"Close"_s) {
            closed.push_back(message.path());
            connection.send(message.createReply());
            return true;
        }
        if (!offered || message.interface() != kStandInInterface)
            return false;
        const QVariantList arguments = message.arguments();
        if (member == u"CreateSession"_s) {
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(0));
            const QString sender = message.service();
            const QString request = PortalRequest::requestPath(sender, options.value(u"handle_token"_s).toString());
            QString session = PortalRequest::requestPath(sender, options.value(u"session_handle_token"_s).toString());
            session.replace(u"/request/"_s, u"/session/"_s);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            if (sessionResponse != 0) {
                respond(request, sessionResponse, {});
                return true;
            }
            sessions.push_back(session);
            respond(request, 0, {{u"session_handle"_s, session}});
            return true;
        }
        if (member == u"BindShortcuts"_s) {
            Bind bind;
            bind.session = arguments.value(0).value<QDBusObjectPath>().path();
            const QDBusArgument list = arguments.value(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                StandInShortcut shortcut;
                list >> shortcut;
                bind.shortcuts.push_back(shortcut);
            }
            list.endArray();
            bind.parentWindow = arguments.value(2).toString();
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(3));
            const QString request = PortalRequest::requestPath(message.service(), options.value(u"handle_token"_s).toString());
            QList<StandInShortcut> bound;
            for (const StandInShortcut& shortcut : bind.shortcuts) {
                const QString preferred = shortcut.properties.value(u"preferred_trigger"_s).toString();
                const std::optional<QString> trigger = decide ? decide(shortcut.id, preferred) : std::optional(preferred);
                if (trigger)
                    bound.append({shortcut.id, {{u"description"_s, shortcut.properties.value(u"description"_s)},
                                                {u"trigger_description"_s, *trigger}}});
            }
            binds.push_back(std::move(bind));
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            respond(request, bindResponse, {{u"shortcuts"_s, QVariant::fromValue(bound)}});
            return true;
        }
        return false;
    }

    // A signal of the interface on the portal's object: Activated, Deactivated.
    void emitKeySignal(const QString& name, const QString& session, const QString& shortcutId)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString(PortalRequest::objectPath), kStandInInterface, name);
        signal << QVariant::fromValue(QDBusObjectPath(session)) << shortcutId << qulonglong(1234) << QVariantMap();
        m_bus.send(signal);
    }

    void emitShortcutsChanged(const QString& session, const QList<StandInShortcut>& shortcuts)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString(PortalRequest::objectPath), kStandInInterface, u"ShortcutsChanged"_s);
        signal << QVariant::fromValue(QDBusObjectPath(session)) << QVariant::fromValue(shortcuts);
        m_bus.send(signal);
    }

private:
    void respond(const QString& path, uint code, const QVariantMap& results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        signal << code << results;
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
};

struct GlobalShortcutsRig {
    PrivateSessionBus bus;
    QDBusConnection portalConnection = bus.connect(u"portal"_s);
    QDBusConnection client = bus.connect(u"client"_s);
    GlobalShortcutsStandIn standIn{portalConnection};

    ::testing::AssertionResult start()
    {
        qDBusRegisterMetaType<StandInShortcut>();
        qDBusRegisterMetaType<QList<StandInShortcut>>();
        if (!bus.isRunning())
            return ::testing::AssertionFailure() << "dbus-daemon could not be started";
        if (!portalConnection.registerVirtualObject(QString(PortalRequest::objectPath), &standIn, QDBusConnection::SubPath))
            return ::testing::AssertionFailure() << "the stand-in could not be registered";
        const auto reply = portalConnection.interface()->registerService(QString(PortalRequest::service));
        if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
            return ::testing::AssertionFailure() << "the portal's name is taken";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<PortalHotKeyRegistrar> registrar()
    {
        return std::make_unique<PortalHotKeyRegistrar>(client, [](uint32_t id) { return u"Action %1"_s.arg(id); });
    }

    bool waitForBinds(size_t count) { return QTest::qWaitFor([&] { return standIn.binds.size() >= count; }, 10000); }
};

bool waitForAnswer(const PortalHotKeyRegistrar& registrar, uint32_t id)
{
    return QTest::qWaitFor(
        [&] {
            const auto binding = registrar.binding(id);
            return binding && binding->state != PortalHotKeyBinding::State::waiting;
        },
        10000);
}

std::map<QString, QString> preferredTriggers(const GlobalShortcutsStandIn::Bind& bind)
{
    std::map<QString, QString> triggers;
    for (const StandInShortcut& shortcut : bind.shortcuts)
        triggers[shortcut.id] = shortcut.properties.value(u"preferred_trigger"_s).toString();
    return triggers;
}

}  // namespace

// Everything registered in one turn goes in one BindShortcuts, each key as its XDG trigger.
TEST(PortalHotKeyRegistrar, BindsOneTurnsHotKeysAsXdgTriggers)
{
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    const struct {
        uint32_t keyCode;
        uint32_t modifiers;
        QString trigger;
    } cases[] = {
        {0, 0x300, u"CTRL+SHIFT+a"_s},
        {20, 0x100, u"CTRL+3"_s},
        {27, 0x800, u"ALT+minus"_s},
        {36, 0x1000, u"LOGO+Return"_s},
        {96, 0x1B00, u"CTRL+ALT+SHIFT+LOGO+F5"_s},
        {69, 0x300, u"CTRL+SHIFT+KP_Add"_s},
        {49, 0x1200, u"SHIFT+LOGO+space"_s},
        {123, 0x900, u"CTRL+ALT+Left"_s},
        {116, 0x100, u"CTRL+Page_Up"_s},
        {42, 0xA00, u"ALT+SHIFT+backslash"_s},
    };
    const auto registrar = rig.registrar();
    std::map<QString, QString> expected;
    uint32_t id = 1;
    for (const auto& c : cases) {
        EXPECT_TRUE(registrar->registerHotKey(id, c.keyCode, c.modifiers)) << c.trigger;
        EXPECT_EQ(PortalHotKeyRegistrar::xdgTrigger(c.keyCode, c.modifiers), c.trigger);
        expected[PortalHotKeyRegistrar::shortcutId(id)] = c.trigger;
        ++id;
    }
    EXPECT_TRUE(rig.standIn.binds.empty()) << "sent from inside the call";
    ASSERT_TRUE(waitForAnswer(*registrar, 1));
    ASSERT_EQ(rig.standIn.binds.size(), 1u);
    const auto& bind = rig.standIn.binds.front();
    ASSERT_EQ(rig.standIn.sessions.size(), 1u);
    EXPECT_EQ(bind.session, rig.standIn.sessions.front());
    EXPECT_EQ(bind.parentWindow, QString());
    EXPECT_EQ(preferredTriggers(bind), expected);
    for (const StandInShortcut& shortcut : bind.shortcuts) {
        EXPECT_TRUE(shortcut.id.startsWith(u"hotkey-"_s)) << shortcut.id;
        EXPECT_EQ(shortcut.properties.value(u"description"_s).toString(), u"Action "_s + shortcut.id.mid(7));
    }
    for (uint32_t each = 1; each < id; ++each) {
        const auto binding = registrar->binding(each);
        ASSERT_TRUE(binding);
        EXPECT_EQ(binding->state, PortalHotKeyBinding::State::bound);
        EXPECT_EQ(binding->trigger, expected[PortalHotKeyRegistrar::shortcutId(each)]);
    }
    EXPECT_EQ(registrar->binding(id), std::nullopt);
}

// Registrations are checked at once as the X11 registrar checks them; refused ones are not sent.
TEST(PortalHotKeyRegistrar, RefusesWhatTheX11RegistrarRefuses)
{
    using Kind = HotKeyRegistrationError::Kind;
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    const auto registrar = rig.registrar();
    ASSERT_TRUE(registrar->registerHotKey(1, 0, 0x300));
    const struct {
        uint32_t id, keyCode, modifiers;
        Kind kind;
    } cases[] = {
        {1, 11, 0x300, Kind::idInUse},
        {2, 0, 0, Kind::noModifiers},
        {2, 0, 0x2000, Kind::fnUnsupported},
        {2, 96, 0x2100, Kind::fnUnsupported},
        {2, 52, 0x300, Kind::noSuchKey},
        {2, 56, 0x100, Kind::noSuchKey},  // Shift itself
        {2, 500, 0x100, Kind::noSuchKey},
        {2, 0, 0x300, Kind::duplicate},
    };
    for (const auto& c : cases) {
        const auto result = registrar->registerHotKey(c.id, c.keyCode, c.modifiers);
        ASSERT_FALSE(result) << c.id << " " << c.keyCode << " " << c.modifiers;
        EXPECT_EQ(result.error().kind, c.kind) << c.keyCode << " " << c.modifiers;
    }
    ASSERT_TRUE(registrar->registerHotKey(2, 0, 0x100));
    ASSERT_TRUE(waitForAnswer(*registrar, 2));
    ASSERT_EQ(rig.standIn.binds.size(), 1u);
    EXPECT_EQ(preferredTriggers(rig.standIn.binds.front()),
              (std::map<QString, QString>{{u"hotkey-1"_s, u"CTRL+SHIFT+a"_s}, {u"hotkey-2"_s, u"CTRL+a"_s}}));
}

// Each Activated of the session presses once; Deactivated, other sessions and strange ids do not.
TEST(PortalHotKeyRegistrar, EachActivationPressesOnce)
{
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    const auto registrar = rig.registrar();
    ASSERT_TRUE(registrar->registerHotKey(7, 0, 0x300));
    ASSERT_TRUE(registrar->registerHotKey(8, 1, 0x300));
    ASSERT_TRUE(waitForAnswer(*registrar, 7));
    std::vector<uint32_t> presses;
    QObject::connect(registrar.get(), &HotKeyRegistrar::pressed, [&presses](uint32_t id) { presses.push_back(id); });
    const QString session = rig.standIn.sessions.back();
    rig.standIn.emitKeySignal(u"Activated"_s, session, u"hotkey-7"_s);
    rig.standIn.emitKeySignal(u"Deactivated"_s, session, u"hotkey-7"_s);
    rig.standIn.emitKeySignal(u"Activated"_s, u"/org/freedesktop/portal/desktop/session/1_99/other"_s, u"hotkey-7"_s);
    for (const QString& strange : {u"hotkey-9"_s, u"hotkey-07"_s, u"hotkey-+7"_s, u"7"_s, u"hotkey-"_s})
        rig.standIn.emitKeySignal(u"Activated"_s, session, strange);
    rig.standIn.emitKeySignal(u"Activated"_s, session, u"hotkey-8"_s);
    rig.standIn.emitKeySignal(u"Activated"_s, session, u"hotkey-7"_s);
    // Signals of one sender arrive in order: the last one's press means all were handled.
    ASSERT_TRUE(QTest::qWaitFor([&presses] { return presses.size() >= 3; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, (std::vector<uint32_t>{7, 8, 7}));
}

// What the desktop binds, to which trigger, and what it leaves unbound, as it answers and changes.
TEST(PortalHotKeyRegistrar, ReportsWhatTheDesktopBinds)
{
    using State = PortalHotKeyBinding::State;
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    rig.standIn.decide = [](const QString& id, const QString&) -> std::optional<QString> {
        if (id == u"hotkey-1"_s)
            return u"Ctrl+Alt+K"_s;
        return std::nullopt;
    };
    const auto registrar = rig.registrar();
    QSignalSpy changes(registrar.get(), &PortalHotKeyRegistrar::bindingsChanged);
    ASSERT_TRUE(registrar->registerHotKey(1, 0, 0x300));
    ASSERT_TRUE(registrar->registerHotKey(2, 1, 0x300));
    EXPECT_EQ(registrar->binding(1)->state, State::waiting);
    ASSERT_TRUE(waitForAnswer(*registrar, 1));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(*registrar->binding(1), (PortalHotKeyBinding{State::bound, u"Ctrl+Alt+K"_s, std::nullopt, {}}));
    EXPECT_EQ(registrar->binding(2)->state, State::notBound);

    // The user binds the second one later in the desktop's settings.
    rig.standIn.emitShortcutsChanged(rig.standIn.sessions.back(),
                                     {{u"hotkey-1"_s, {{u"trigger_description"_s, u"Ctrl+Alt+K"_s}}},
                                      {u"hotkey-2"_s, {{u"trigger_description"_s, u"Meta+S"_s}}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return registrar->binding(2)->state == State::bound; }, 10000));
    EXPECT_EQ(registrar->binding(2)->trigger, u"Meta+S"_s);
    EXPECT_EQ(changes.count(), 2);

    // A refused request leaves every hot key of it failed; a dismissed dialog leaves them unbound.
    const struct {
        uint response;
        State state;
    } endings[] = {{2, State::failed}, {1, State::notBound}};
    uint32_t id = 3;
    for (const auto& ending : endings) {
        rig.standIn.bindResponse = ending.response;
        ASSERT_TRUE(registrar->registerHotKey(id, 2, 0x300));
        ASSERT_TRUE(waitForAnswer(*registrar, id));
        for (const uint32_t each : {1u, 2u, id}) {
            const auto binding = registrar->binding(each);
            EXPECT_EQ(binding->state, ending.state) << ending.response << " " << each;
            if (ending.state == State::failed) {
                ASSERT_TRUE(binding->error);
                EXPECT_EQ(binding->error->kind, HotKeyRegistrationError::Kind::serverError);
                EXPECT_FALSE(binding->detail.isEmpty());
            }
        }
        registrar->unregisterHotKey(id++);
    }
}

// A trigger the desktop describes as another key than the one asked for names that key; the key
// asked for, in the desktop's words or in the XDG form, and words that read as no key name none.
TEST(PortalHotKeyRegistrar, NamesTheKeyTheDesktopChoseInPlaceOfTheOneAsked)
{
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    const auto registrar = rig.registrar();
    ASSERT_TRUE(registrar->registerHotKey(1, 0, 0x300));  // Ctrl+Shift+A
    ASSERT_TRUE(waitForAnswer(*registrar, 1));
    const struct {
        QString description;
        std::optional<QStringList> chosen;
    } cases[] = {
        {u"Ctrl+Alt+K"_s, QStringList{u"Ctrl"_s, u"Alt"_s, u"K"_s}},
        {u"Ctrl+Shift+A"_s, std::nullopt},
        {u"Meta+S"_s, QStringList{u"Super"_s, u"S"_s}},
        {u"CTRL+SHIFT+a"_s, std::nullopt},
        {u"Press a key"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        rig.standIn.emitShortcutsChanged(rig.standIn.sessions.back(), {{u"hotkey-1"_s, {{u"trigger_description"_s, c.description}}}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return registrar->binding(1)->trigger == c.description; }, 10000)) << c.description;
        EXPECT_EQ(registrar->desktopChosenKey(1), c.chosen) << c.description;
    }
}

// Without the interface every registration is refused as notOffered: those made before the probe
// answered are reported so through their binding, later ones at once; nothing is bound. A portal
// that lists the interface but refuses every session (no backend for it) counts as without.
TEST(PortalHotKeyRegistrar, WithoutTheInterfaceNothingIsOffered)
{
    using Kind = HotKeyRegistrationError::Kind;
    enum class Setup { interfaceMissing, noPortal, sessionRefused };
    for (const Setup setup : {Setup::interfaceMissing, Setup::noPortal, Setup::sessionRefused}) {
        SCOPED_TRACE(int(setup));
        GlobalShortcutsRig rig;
        rig.standIn.offered = setup == Setup::sessionRefused;
        rig.standIn.sessionResponse = 2;
        if (setup != Setup::noPortal)
            ASSERT_TRUE(rig.start());
        const auto registrar = rig.registrar();
        QSignalSpy changes(registrar.get(), &PortalHotKeyRegistrar::bindingsChanged);
        ASSERT_TRUE(registrar->registerHotKey(1, 0, 0x300)) << "refused before the probe answered";
        ASSERT_TRUE(waitForAnswer(*registrar, 1));
        EXPECT_EQ(changes.count(), 1);
        const auto early = registrar->binding(1);
        EXPECT_EQ(early->state, PortalHotKeyBinding::State::failed);
        ASSERT_TRUE(early->error);
        EXPECT_EQ(early->error->kind, Kind::notOffered);
        for (const auto& [keyCode, modifiers] : {std::pair{1u, 0x300u}, {0u, 0u}, {52u, 0x100u}}) {
            const auto later = registrar->registerHotKey(2, keyCode, modifiers);
            ASSERT_FALSE(later);
            EXPECT_EQ(later.error().kind, Kind::notOffered);
            EXPECT_EQ(later.error().description(), u"This desktop does not let programs set global shortcuts."_s);
        }
        EXPECT_TRUE(rig.standIn.sessions.empty());
        EXPECT_TRUE(rig.standIn.binds.empty());
    }
    // No session bus at all.
    PortalHotKeyRegistrar offline(QDBusConnection(u"no such connection"_s));
    EXPECT_EQ(offline.registerHotKey(1, 0, 0x300).error().kind, Kind::notOffered);
}

// A change of the set binds the new set on a new session and closes the old; the same set
// registered again is not sent again; no hot keys close the session.
TEST(PortalHotKeyRegistrar, UnregisteringRebindsWithoutIt)
{
    GlobalShortcutsRig rig;
    ASSERT_TRUE(rig.start());
    const auto registrar = rig.registrar();
    ASSERT_TRUE(registrar->registerHotKey(1, 0, 0x300));
    ASSERT_TRUE(registrar->registerHotKey(2, 1, 0x300));
    ASSERT_TRUE(rig.waitForBinds(1));
    ASSERT_TRUE(waitForAnswer(*registrar, 1));
    const QString first = rig.standIn.sessions.back();

    registrar->unregisterHotKey(1);
    registrar->unregisterHotKey(99);
    EXPECT_EQ(registrar->binding(1), std::nullopt);
    ASSERT_TRUE(rig.waitForBinds(2));
    ASSERT_TRUE(waitForAnswer(*registrar, 2));
    EXPECT_EQ(preferredTriggers(rig.standIn.binds.back()), (std::map<QString, QString>{{u"hotkey-2"_s, u"CTRL+SHIFT+s"_s}}));
    EXPECT_EQ(rig.standIn.binds.back().session, rig.standIn.sessions.back());
    EXPECT_NE(rig.standIn.sessions.back(), first);
    EXPECT_EQ(rig.standIn.closed, std::vector<QString>{first});

    // The old session's and the removed hot key's activations press nothing.
    std::vector<uint32_t> presses;
    QObject::connect(registrar.get(), &HotKeyRegistrar::pressed, [&presses](uint32_t id) { presses.push_back(id); });
    rig.standIn.emitKeySignal(u"Activated"_s, first, u"hotkey-2"_s);
    rig.standIn.emitKeySignal(u"Activated"_s, rig.standIn.sessions.back(), u"hotkey-1"_s);
    rig.standIn.emitKeySignal(u"Activated"_s, rig.standIn.sessions.back(), u"hotkey-2"_s);
    ASSERT_TRUE(QTest::qWaitFor([&presses] { return !presses.empty(); }, 10000));
    EXPECT_EQ(presses, std::vector<uint32_t>{2});

    // Everything dropped and registered again in one turn, as the shortcut manager refreshes: the
    // desktop's answer stands and nothing is sent; the next real change is.
    registrar->unregisterAll();
    ASSERT_TRUE(registrar->registerHotKey(2, 1, 0x300));
    EXPECT_EQ(registrar->binding(2)->state, PortalHotKeyBinding::State::bound);
    ASSERT_TRUE(registrar->registerHotKey(3, 2, 0x300));
    ASSERT_TRUE(rig.waitForBinds(3));
    ASSERT_TRUE(waitForAnswer(*registrar, 3));
    EXPECT_EQ(rig.standIn.binds.size(), 3u);
    EXPECT_EQ(preferredTriggers(rig.standIn.binds.back()),
              (std::map<QString, QString>{{u"hotkey-2"_s, u"CTRL+SHIFT+s"_s}, {u"hotkey-3"_s, u"CTRL+SHIFT+d"_s}}));

    const QString last = rig.standIn.sessions.back();
    registrar->unregisterAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.standIn.closed.size() == 3; }, 10000));
    EXPECT_EQ(rig.standIn.closed.back(), last);
    EXPECT_EQ(rig.standIn.binds.size(), 3u);
}
