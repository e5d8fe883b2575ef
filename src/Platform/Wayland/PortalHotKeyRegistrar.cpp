#include "Platform/Wayland/PortalHotKeyRegistrar.h"

#include "Platform/Wayland/PortalRequest.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPortalHotKeys, "dezavovuru.PortalHotKeyRegistrar")

// One entry of BindShortcuts' a(sa{sv}): the shortcut's id and its "description" and
// "preferred_trigger".
struct PortalHotKeyShortcutEntry {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(PortalHotKeyShortcutEntry)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalHotKeyShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalHotKeyShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString kPortalHotKeysInterface = u"org.freedesktop.portal.GlobalShortcuts"_s;
constexpr QLatin1StringView kPortalHotKeyIdPrefix{"hotkey-"};
constexpr uint32_t kPortalHotKeyFnMask = 0x2000;
constexpr uint32_t kPortalHotKeyModifierMask = 0x100 | 0x200 | 0x800 | 0x1000;
constexpr std::chrono::seconds kPortalSessionTimeout{30};
// Binding may wait for the user to choose keys in a dialog of the desktop.
constexpr std::chrono::minutes kPortalBindTimeout{10};

// Key positions (macOS virtual key codes) → the keysym name the key carries on a US layout.
constexpr std::pair<uint32_t, QStringView> kPortalKeysymNames[] = {
    {0, u"a"}, {1, u"s"}, {2, u"d"}, {3, u"f"}, {4, u"h"}, {5, u"g"}, {6, u"z"}, {7, u"x"}, {8, u"c"},
    {9, u"v"}, {10, u"less"}, {11, u"b"}, {12, u"q"}, {13, u"w"}, {14, u"e"}, {15, u"r"}, {16, u"y"},
    {17, u"t"}, {18, u"1"}, {19, u"2"}, {20, u"3"}, {21, u"4"}, {22, u"6"}, {23, u"5"}, {24, u"equal"},
    {25, u"9"}, {26, u"7"}, {27, u"minus"}, {28, u"8"}, {29, u"0"}, {30, u"bracketright"}, {31, u"o"},
    {32, u"u"}, {33, u"bracketleft"}, {34, u"i"}, {35, u"p"}, {36, u"Return"}, {37, u"l"}, {38, u"j"},
    {39, u"apostrophe"}, {40, u"k"}, {41, u"semicolon"}, {42, u"backslash"}, {43, u"comma"}, {44, u"slash"},
    {45, u"n"}, {46, u"m"}, {47, u"period"}, {48, u"Tab"}, {49, u"space"}, {50, u"grave"},
    {51, u"BackSpace"}, {53, u"Escape"}, {64, u"F17"}, {65, u"KP_Decimal"}, {67, u"KP_Multiply"},
    {69, u"KP_Add"}, {72, u"XF86AudioRaiseVolume"}, {73, u"XF86AudioLowerVolume"}, {74, u"XF86AudioMute"},
    {75, u"KP_Divide"}, {76, u"KP_Enter"}, {78, u"KP_Subtract"}, {79, u"F18"}, {80, u"F19"},
    {81, u"KP_Equal"}, {82, u"KP_0"}, {83, u"KP_1"}, {84, u"KP_2"}, {85, u"KP_3"}, {86, u"KP_4"},
    {87, u"KP_5"}, {88, u"KP_6"}, {89, u"KP_7"}, {90, u"F20"}, {91, u"KP_8"}, {92, u"KP_9"},
    {93, u"yen"}, {96, u"F5"}, {97, u"F6"}, {98, u"F7"}, {99, u"F3"}, {100, u"F8"}, {101, u"F9"},
    {102, u"Muhenkan"}, {103, u"F11"}, {104, u"Henkan"}, {105, u"Print"}, {106, u"F16"}, {107, u"F14"},
    {109, u"F10"}, {110, u"Menu"}, {111, u"F12"}, {113, u"F15"}, {114, u"Insert"}, {115, u"Home"},
    {116, u"Page_Up"}, {117, u"Delete"}, {118, u"F4"}, {119, u"End"}, {120, u"F2"}, {121, u"Page_Down"},
    {122, u"F1"}, {123, u"Left"}, {124, u"Right"}, {125, u"Down"}, {126, u"Up"},
};

std::optional<QStringView> portalKeysymName(uint32_t keyCode)
{
    for (const auto& [code, name] : kPortalKeysymNames)
        if (code == keyCode)
            return name;
    return std::nullopt;
}

// The session handle of CreateSession's results: text in version 1, an object path in some portals.
QString portalSessionHandle(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// a(sa{sv}) as shortcut id → "trigger_description"; nothing when the value has another type.
std::optional<std::map<QString, QString>> portalShortcutTriggers(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != u"a(sa{sv})"_s)
        return std::nullopt;
    std::map<QString, QString> triggers;
    argument.beginArray();
    while (!argument.atEnd()) {
        PortalHotKeyShortcutEntry entry;
        argument >> entry;
        triggers[entry.id] = entry.properties.value(u"trigger_description"_s).toString();
    }
    argument.endArray();
    return triggers;
}

// The portal's list for the log: "hotkey-2=Ctrl+Shift+A, hotkey-4=" (an empty trigger: none).
QString describeShortcuts(const std::optional<std::map<QString, QString>>& triggers)
{
    if (!triggers)
        return u"a list of unknown form"_s;
    if (triggers->empty())
        return u"no shortcuts"_s;
    QStringList items;
    for (const auto& [id, trigger] : *triggers)
        items << id + u'=' + trigger;
    return items.join(u", "_s);
}

std::optional<uint32_t> portalHotKeyIdOf(const QString& shortcutId)
{
    if (!shortcutId.startsWith(kPortalHotKeyIdPrefix))
        return std::nullopt;
    const QStringView digits = QStringView(shortcutId).mid(kPortalHotKeyIdPrefix.size());
    bool ok = false;
    const uint id = digits.toUInt(&ok);
    if (!ok || digits.isEmpty() || !digits.front().isDigit() || PortalHotKeyRegistrar::shortcutId(id) != shortcutId)
        return std::nullopt;
    return id;
}

}  // namespace

PortalHotKeyRegistrar::PortalHotKeyRegistrar(QDBusConnection bus, Describer describe, QObject* parent)
    : HotKeyRegistrar(parent), m_bus(std::move(bus)), m_describe(std::move(describe))
{
    qDBusRegisterMetaType<PortalHotKeyShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalHotKeyShortcutEntry>>();
    if (!m_bus.isConnected()) {
        m_offer = Offer::notOffered;
        qCInfo(lcPortalHotKeys) << "No session bus: no global shortcuts";
        return;
    }
    const QString service(PortalRequest::service);
    const QString path(PortalRequest::objectPath);
    m_bus.connect(service, path, kPortalHotKeysInterface, u"Activated"_s, this, SLOT(onActivated(QDBusMessage)));
    m_bus.connect(service, path, kPortalHotKeysInterface, u"ShortcutsChanged"_s, this, SLOT(onShortcutsChanged(QDBusMessage)));
    probe();
}

PortalHotKeyRegistrar::~PortalHotKeyRegistrar()
{
    if (!m_bus.isConnected())
        return;
    const QString service(PortalRequest::service);
    const QString path(PortalRequest::objectPath);
    m_bus.disconnect(service, path, kPortalHotKeysInterface, u"Activated"_s, this, SLOT(onActivated(QDBusMessage)));
    m_bus.disconnect(service, path, kPortalHotKeysInterface, u"ShortcutsChanged"_s, this, SLOT(onShortcutsChanged(QDBusMessage)));
    closeSession();
}

void PortalHotKeyRegistrar::probe()
{
    QDBusMessage get = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath),
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << kPortalHotKeysInterface << u"version"_s;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, int(std::chrono::milliseconds(kPortalSessionTimeout).count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            onProbed(false, reply.errorName() + u": "_s + reply.errorMessage());
            return;
        }
        QVariant version = reply.arguments().constFirst();
        if (version.metaType() == QMetaType::fromType<QDBusVariant>())
            version = version.value<QDBusVariant>().variant();
        bool ok = false;
        const uint number = version.toUInt(&ok);
        onProbed(ok && number >= 1, u"version %1"_s.arg(version.toString()));
    });
}

void PortalHotKeyRegistrar::onProbed(bool offered, const QString& detail)
{
    qCInfo(lcPortalHotKeys).noquote() << (offered ? "The desktop portal lists global shortcuts:" : "The desktop portal offers no global shortcuts:")
                                      << detail;
    if (!offered) {
        setNotOffered();
        return;
    }
    m_offer = Offer::offered;
    scheduleSync();
}

void PortalHotKeyRegistrar::setNotOffered()
{
    if (m_offer == Offer::notOffered)
        return;
    m_offer = Offer::notOffered;
    if (!m_hotKeys.empty())
        emit bindingsChanged();
    emit offeringChanged();
}

std::expected<void, HotKeyRegistrationError> PortalHotKeyRegistrar::registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers)
{
    using Kind = HotKeyRegistrationError::Kind;
    if (m_offer == Offer::notOffered)
        return std::unexpected(HotKeyRegistrationError{Kind::notOffered, 0});
    if (m_hotKeys.contains(id))
        return std::unexpected(HotKeyRegistrationError{Kind::idInUse, 0});
    if (modifiers & kPortalHotKeyFnMask)
        return std::unexpected(HotKeyRegistrationError{Kind::fnUnsupported, 0});
    if (!portalKeysymName(keyCode))
        return std::unexpected(HotKeyRegistrationError{Kind::noSuchKey, 0});
    const auto trigger = xdgTrigger(keyCode, modifiers);
    if (!trigger)
        return std::unexpected(HotKeyRegistrationError{Kind::noModifiers, 0});
    for (const auto& [otherId, other] : m_hotKeys)
        if (other.trigger == *trigger)
            return std::unexpected(HotKeyRegistrationError{Kind::duplicate, 0});
    m_hotKeys.emplace(id, HotKey{keyCode, modifiers, *trigger});
    scheduleSync();
    return {};
}

void PortalHotKeyRegistrar::unregisterHotKey(uint32_t id)
{
    if (m_hotKeys.erase(id) > 0)
        scheduleSync();
}

void PortalHotKeyRegistrar::unregisterAll()
{
    if (m_hotKeys.empty())
        return;
    m_hotKeys.clear();
    scheduleSync();
}

std::optional<PortalHotKeyBinding> PortalHotKeyRegistrar::binding(uint32_t id) const
{
    const auto it = m_hotKeys.find(id);
    if (it == m_hotKeys.end())
        return std::nullopt;
    if (m_offer == Offer::notOffered) {
        PortalHotKeyBinding refused;
        refused.state = PortalHotKeyBinding::State::failed;
        refused.error = HotKeyRegistrationError{HotKeyRegistrationError::Kind::notOffered, 0};
        return refused;
    }
    // An answer counts for the trigger it was given for.
    if (m_sent) {
        const auto sent = m_sent->find(id);
        const auto answer = m_answers.find(id);
        if (sent != m_sent->end() && sent->second == it->second.trigger && answer != m_answers.end())
            return answer->second;
    }
    return PortalHotKeyBinding{};
}

std::optional<bool> PortalHotKeyRegistrar::isBound(uint32_t id) const
{
    const auto answer = binding(id);
    if (!answer)
        return false;
    if (answer->state == PortalHotKeyBinding::State::waiting)
        return std::nullopt;
    return answer->state == PortalHotKeyBinding::State::bound;
}

std::optional<QStringList> PortalHotKeyRegistrar::desktopChosenKey(uint32_t id) const
{
    const auto answer = binding(id);
    const auto it = m_hotKeys.find(id);
    if (!answer || answer->state != PortalHotKeyBinding::State::bound || it == m_hotKeys.end())
        return std::nullopt;
    const QString trigger = answer->trigger.trimmed();
    if (trigger.compare(it->second.trigger, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // The desktop's own words: Qt's portable form ("Ctrl+Shift+A"), else its native one.
    QKeySequence bound = QKeySequence::fromString(trigger, QKeySequence::PortableText);
    if (bound.count() != 1 || bound[0].key() == Qt::Key_unknown)
        bound = QKeySequence::fromString(trigger, QKeySequence::NativeText);
    if (bound.count() != 1 || bound[0].key() == Qt::Key_unknown)
        return std::nullopt;
    const QKeySequence asked = ShortcutConfig{it->second.keyCode, it->second.modifiers}.menuKeySequence();
    if (asked.count() == 1 && asked[0] == bound[0])
        return std::nullopt;
    return keyCaps(bound[0]);
}

QString PortalHotKeyRegistrar::shortcutId(uint32_t id)
{
    return kPortalHotKeyIdPrefix + QString::number(id);
}

std::optional<QString> PortalHotKeyRegistrar::xdgTrigger(uint32_t keyCode, uint32_t modifiers)
{
    const auto key = portalKeysymName(keyCode);
    if (!key || (modifiers & kPortalHotKeyModifierMask) == 0)
        return std::nullopt;
    QString trigger;
    if (modifiers & 0x100)
        trigger += u"CTRL+"_s;
    if (modifiers & 0x800)
        trigger += u"ALT+"_s;
    if (modifiers & 0x200)
        trigger += u"SHIFT+"_s;
    if (modifiers & 0x1000)
        trigger += u"LOGO+"_s;
    return trigger + key->toString();
}

QString PortalHotKeyRegistrar::keyboardSettingsCommand(QStringView actionName)
{
    QString argument = u"--action="_s + actionName.toString();
    const bool plain = !actionName.isEmpty() && std::ranges::all_of(actionName, [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
    });
    if (!plain)
        argument = u'\'' + argument.replace(u"'"_s, u"'\\''"_s) + u'\'';
    return u"dezavovuru "_s + argument;
}

void PortalHotKeyRegistrar::scheduleSync()
{
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QMetaObject::invokeMethod(this, &PortalHotKeyRegistrar::sync, Qt::QueuedConnection);
}

std::map<uint32_t, QString> PortalHotKeyRegistrar::wantedSet() const
{
    std::map<uint32_t, QString> wanted;
    for (const auto& [id, hotKey] : m_hotKeys)
        wanted.emplace(id, hotKey.trigger);
    return wanted;
}

void PortalHotKeyRegistrar::sync()
{
    m_syncScheduled = false;
    if (m_offer != Offer::offered || m_busy)
        return;
    if (m_sent && *m_sent == wantedSet())
        return;
    closeSession();
    if (m_hotKeys.empty()) {
        m_sent = std::map<uint32_t, QString>{};
        m_answers.clear();
        return;
    }
    m_busy = true;
    PortalRequest::call(m_bus, kPortalHotKeysInterface, u"CreateSession"_s, {},
                        {{u"session_handle_token"_s, PortalRequest::newToken()}}, kPortalSessionTimeout, this,
                        [this](std::expected<QVariantMap, PortalRequestError> created) {
                            const QString handle = created ? portalSessionHandle(created->value(u"session_handle"_s)) : QString();
                            if (handle.isEmpty()) {
                                const QString detail = created ? u"no session handle"_s : created.error().description() + u" "_s + created.error().detail;
                                qCWarning(lcPortalHotKeys).noquote() << "The global shortcuts session could not be created:" << detail;
                                m_busy = false;
                                // A portal that lists the interface but refuses a session at once has no
                                // backend behind it (xdg-desktop-portal before 1.17 lists an interface any
                                // installed backend has, whichever desktop that backend is for).
                                using RequestKind = PortalRequestError::Kind;
                                if (!created && (created.error().kind == RequestKind::failed || created.error().kind == RequestKind::callFailed)) {
                                    setNotOffered();
                                    return;
                                }
                                m_sent = wantedSet();
                                std::map<uint32_t, PortalHotKeyBinding> answers;
                                for (const auto& [id, trigger] : *m_sent)
                                    answers[id] = {PortalHotKeyBinding::State::failed, {},
                                                   HotKeyRegistrationError{HotKeyRegistrationError::Kind::serverError, 0}, detail};
                                setAnswers(std::move(answers));
                                return;
                            }
                            qCInfo(lcPortalHotKeys).noquote() << "The global shortcuts session is open:" << handle;
                            m_session = handle;
                            bind(wantedSet());
                        });
}

void PortalHotKeyRegistrar::bind(std::map<uint32_t, QString> wanted)
{
    m_sent = wanted;
    m_answers.clear();
    QList<PortalHotKeyShortcutEntry> shortcuts;
    for (const auto& [id, trigger] : wanted) {
        QString description = m_describe ? m_describe(id) : QString();
        if (description.isEmpty())
            description = u"Dezavovuru V shortcut %1"_s.arg(id);
        shortcuts.append({shortcutId(id), {{u"description"_s, description}, {u"preferred_trigger"_s, trigger}}});
    }
    const QString session = m_session;
    PortalRequest::call(m_bus, kPortalHotKeysInterface, u"BindShortcuts"_s,
                        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString()}, {},
                        kPortalBindTimeout, this,
                        [this, wanted = std::move(wanted), session](std::expected<QVariantMap, PortalRequestError> result) {
                            if (session != m_session) {
                                m_busy = false;
                                return scheduleSync();
                            }
                            if (result) {
                                // The answer may leave out what the desktop binds later or already bound
                                // (KDE Plasma 5.27 answers before the user chose keys): the list counts.
                                list(result->value(u"shortcuts"_s));
                                return;
                            }
                            m_busy = false;
                            {
                                const PortalRequestError& error = result.error();
                                qCWarning(lcPortalHotKeys).noquote() << "The desktop bound no global shortcuts:" << error.description() << error.detail;
                                std::map<uint32_t, PortalHotKeyBinding> answers;
                                for (const auto& [id, trigger] : wanted) {
                                    // The user dismissed the desktop's dialog: nothing is bound, nothing failed.
                                    if (error.kind == PortalRequestError::Kind::cancelled)
                                        answers[id] = {PortalHotKeyBinding::State::notBound, {}, std::nullopt, {}};
                                    else
                                        answers[id] = {PortalHotKeyBinding::State::failed, {},
                                                       HotKeyRegistrationError{HotKeyRegistrationError::Kind::serverError, 0},
                                                       error.description() + u" "_s + error.detail};
                                }
                                setAnswers(std::move(answers));
                            }
                            scheduleSync();
                        });
}

void PortalHotKeyRegistrar::list(QVariant bound)
{
    const QString session = m_session;
    PortalRequest::call(m_bus, kPortalHotKeysInterface, u"ListShortcuts"_s, {QVariant::fromValue(QDBusObjectPath(m_session))}, {},
                        kPortalSessionTimeout, this,
                        [this, session, bound = std::move(bound)](std::expected<QVariantMap, PortalRequestError> result) {
                            m_busy = false;
                            if (session == m_session) {
                                if (result) {
                                    applyShortcuts(result->value(u"shortcuts"_s), "ListShortcuts");
                                } else {
                                    // The bind's answer stands.
                                    qCInfo(lcPortalHotKeys).noquote() << "ListShortcuts gave no list:" << result.error().description() << result.error().detail;
                                    applyShortcuts(bound, "BindShortcuts");
                                }
                            }
                            scheduleSync();
                        });
}

void PortalHotKeyRegistrar::closeSession()
{
    if (m_session.isEmpty())
        return;
    QDBusMessage close = QDBusMessage::createMethodCall(QString(PortalRequest::service), m_session,
                                                        u"org.freedesktop.portal.Session"_s, u"Close"_s);
    m_bus.send(close);
    m_session.clear();
}

void PortalHotKeyRegistrar::setAnswers(std::map<uint32_t, PortalHotKeyBinding> answers)
{
    if (answers == m_answers)
        return;
    m_answers = std::move(answers);
    emit bindingsChanged();
}

void PortalHotKeyRegistrar::applyShortcuts(const QVariant& shortcuts, const char* answer)
{
    if (!m_sent)
        return;
    const auto triggers = portalShortcutTriggers(shortcuts);
    qCInfo(lcPortalHotKeys).noquote() << answer << "answered:" << describeShortcuts(triggers);
    if (!triggers)
        qCWarning(lcPortalHotKeys) << "The desktop portal's shortcut list has an unknown form:" << shortcuts.typeName();
    std::map<uint32_t, PortalHotKeyBinding> answers;
    for (const auto& [id, trigger] : *m_sent) {
        const auto found = triggers ? triggers->find(shortcutId(id)) : std::map<QString, QString>::const_iterator();
        if (triggers && found != triggers->end())
            answers[id] = {PortalHotKeyBinding::State::bound, found->second, std::nullopt, {}};
        else
            answers[id] = {PortalHotKeyBinding::State::notBound, {}, std::nullopt, {}};
    }
    setAnswers(std::move(answers));
}

void PortalHotKeyRegistrar::onActivated(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty() || !m_sent)
        return;
    if (portalSessionHandle(arguments.at(0)) != m_session)
        return;
    const auto id = portalHotKeyIdOf(arguments.at(1).toString());
    if (!id)
        return;
    // A press of the key the session binds for a hot key still registered with that key.
    const auto hotKey = m_hotKeys.find(*id);
    const auto sent = m_sent->find(*id);
    if (hotKey == m_hotKeys.end() || sent == m_sent->end() || sent->second != hotKey->second.trigger)
        return;
    emit pressed(*id);
}

void PortalHotKeyRegistrar::onShortcutsChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty() || portalSessionHandle(arguments.at(0)) != m_session)
        return;
    applyShortcuts(arguments.at(1), "ShortcutsChanged");
}
