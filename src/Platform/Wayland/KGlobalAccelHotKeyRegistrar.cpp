#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QKeySequence>
#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcKGlobalAccelHotKeys, "dezavovuru.KGlobalAccelHotKeyRegistrar")

namespace {

const QString kAccelPath = u"/kglobalaccel"_s;
const QString kAccelInterface = u"org.kde.KGlobalAccel"_s;
const QString kComponentInterface = u"org.kde.kglobalaccel.Component"_s;
constexpr QLatin1StringView kActionPrefix{"hotkey-"};
constexpr uint32_t kFnMask = 0x2000;
constexpr uint32_t kModifierMask = 0x100 | 0x200 | 0x800 | 0x1000;
// setShortcut's flags: the action is present (its keys are grabbed); the keys given are set, not
// the ones kglobalaccel kept from an earlier run.
constexpr uint kSetPresent = 2;
constexpr uint kNoAutoloading = 4;
constexpr int kCallTimeoutMs = 30000;

QString keyText(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// ai as Qt key combinations; kglobalaccel answers 0 for a key it did not assign.
QList<int> keysOf(const QVariant& value)
{
    if (value.canConvert<QList<int>>())
        return value.value<QList<int>>();
    QList<int> keys;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        value.value<QDBusArgument>() >> keys;
    return keys;
}

// a(ai), kglobalaccel's key sequences of up to four combinations: each sequence's first.
QList<int> firstKeysOf(const QVariant& value)
{
    QList<int> keys;
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return keys;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QList<int> sequence;
        argument.beginStructure();
        argument >> sequence;
        argument.endStructure();
        keys << sequence.value(0);
    }
    argument.endArray();
    return keys;
}

KGlobalAccelHotKeyBinding bindingFor(int wanted, const QList<int>& assigned)
{
    KGlobalAccelHotKeyBinding binding;
    const auto held = std::ranges::find_if(assigned, [](int key) { return key != 0; });
    if (assigned.contains(wanted))
        binding = {KGlobalAccelHotKeyBinding::State::bound, wanted, {}};
    else if (held != assigned.end())
        binding = {KGlobalAccelHotKeyBinding::State::bound, *held, {}};
    else
        binding = {KGlobalAccelHotKeyBinding::State::notBound, 0, {}};
    return binding;
}

}  // namespace

KGlobalAccelHotKeyRegistrar::KGlobalAccelHotKeyRegistrar(QDBusConnection bus, QString component, Describer describe, QObject* parent)
    : HotKeyRegistrar(parent), m_bus(std::move(bus)), m_component(std::move(component)), m_describe(std::move(describe))
{
    // Any component object: the component's path is kglobalaccel's cleaned form of its name; the
    // signal names the component, which is checked.
    m_bus.connect(QString(service), QString(), kComponentInterface, u"globalShortcutPressed"_s, this, SLOT(onPressed(QDBusMessage)));
    m_bus.connect(QString(service), kAccelPath, kAccelInterface, u"yourShortcutGotChanged"_s, this, SLOT(onShortcutChanged(QDBusMessage)));
    m_bus.connect(QString(service), kAccelPath, kAccelInterface, u"yourShortcutsChanged"_s, this,
                  SLOT(onShortcutKeysChanged(QDBusMessage)));
}

KGlobalAccelHotKeyRegistrar::~KGlobalAccelHotKeyRegistrar()
{
    m_bus.disconnect(QString(service), QString(), kComponentInterface, u"globalShortcutPressed"_s, this, SLOT(onPressed(QDBusMessage)));
    m_bus.disconnect(QString(service), kAccelPath, kAccelInterface, u"yourShortcutGotChanged"_s, this,
                     SLOT(onShortcutChanged(QDBusMessage)));
    m_bus.disconnect(QString(service), kAccelPath, kAccelInterface, u"yourShortcutsChanged"_s, this,
                     SLOT(onShortcutKeysChanged(QDBusMessage)));
    for (const auto& [id, hotKey] : m_hotKeys)
        sendUnregister(id);
}

bool KGlobalAccelHotKeyRegistrar::isServed(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(QString(service)).value();
}

QString KGlobalAccelHotKeyRegistrar::actionName(uint32_t id)
{
    return kActionPrefix + QString::number(id);
}

std::optional<int> KGlobalAccelHotKeyRegistrar::qtKey(uint32_t keyCode, uint32_t modifiers, const KeyboardLayout* layout)
{
    if ((modifiers & kModifierMask) == 0)
        return std::nullopt;
    const ShortcutConfig config{keyCode, modifiers & kModifierMask};
    if (!layout)
        layout = KeyboardLayout::current();
    // KWin takes Shift as consumed by a key it turns into another symbol, except for letters.
    if (const auto xKey = KeyCodeMapping::xKeycode(keyCode); layout && xKey && (config.modifiers & ShortcutConfig::shiftMask)) {
        const auto shifted = layout->shiftLevelCharacter(*xKey, true);
        if (shifted && shifted != layout->shiftLevelCharacter(*xKey, false) && !shifted->at(0).isLetter())
            return QKeyCombination(config.menuModifierFlags() & ~Qt::ShiftModifier, static_cast<Qt::Key>(shifted->toUcs4().value(0)))
                .toCombined();
    }
    const auto key = config.menuKeyEquivalent(layout);
    if (!key)
        return std::nullopt;
    return QKeyCombination(config.menuModifierFlags(), static_cast<Qt::Key>(*key)).toCombined();
}

QStringList KGlobalAccelHotKeyRegistrar::actionId(uint32_t id) const
{
    QString description = m_describe ? m_describe(id) : QString();
    if (description.isEmpty())
        description = u"Dezavovuru V shortcut %1"_s.arg(id);
    // Component unique name, action unique name, component friendly name, action friendly name.
    return {m_component, actionName(id), QString(programComponentName), description};
}

std::expected<void, HotKeyRegistrationError> KGlobalAccelHotKeyRegistrar::registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers)
{
    using Kind = HotKeyRegistrationError::Kind;
    if (m_hotKeys.contains(id))
        return std::unexpected(HotKeyRegistrationError{Kind::idInUse, 0});
    if (modifiers & kFnMask)
        return std::unexpected(HotKeyRegistrationError{Kind::fnUnsupported, 0});
    if ((modifiers & kModifierMask) == 0)
        return std::unexpected(HotKeyRegistrationError{Kind::noModifiers, 0});
    const auto key = qtKey(keyCode, modifiers, m_layout.get());
    if (!key)
        return std::unexpected(HotKeyRegistrationError{Kind::noSuchKey, 0});
    for (const auto& [otherId, other] : m_hotKeys)
        if (other.key == *key)
            return std::unexpected(HotKeyRegistrationError{Kind::duplicate, 0});
    if (!m_bus.isConnected())
        return std::unexpected(HotKeyRegistrationError{Kind::notOffered, 0});

    const uint64_t generation = ++m_generation;
    m_hotKeys.emplace(id, HotKey{*key, generation, {}});
    const QStringList action = actionId(id);
    // One connection keeps the order: the action exists when its key is set.
    QDBusMessage doRegister = QDBusMessage::createMethodCall(QString(service), kAccelPath, kAccelInterface, u"doRegister"_s);
    doRegister << action;
    m_bus.send(doRegister);
    QDBusMessage set = QDBusMessage::createMethodCall(QString(service), kAccelPath, kAccelInterface, u"setShortcut"_s);
    set << action << QVariant::fromValue(QList<int>{*key}) << (kSetPresent | kNoAutoloading);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(set, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, generation](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        answer(id, generation, call->reply());
    });
    return {};
}

void KGlobalAccelHotKeyRegistrar::answer(uint32_t id, uint64_t generation, const QDBusMessage& reply)
{
    const auto it = m_hotKeys.find(id);
    if (it == m_hotKeys.end() || it->second.generation != generation)
        return;
    HotKey& hotKey = it->second;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        hotKey.binding = {KGlobalAccelHotKeyBinding::State::failed, 0, reply.errorName() + u": "_s + reply.errorMessage()};
        qCWarning(lcKGlobalAccelHotKeys).noquote() << "kglobalaccel did not set" << keyText(hotKey.key) << "for" << actionName(id) << "-"
                                                   << hotKey.binding.detail;
    } else {
        hotKey.binding = bindingFor(hotKey.key, keysOf(reply.arguments().constFirst()));
        if (hotKey.binding.state == KGlobalAccelHotKeyBinding::State::bound)
            qCInfo(lcKGlobalAccelHotKeys).noquote() << "kglobalaccel bound" << actionName(id) << "to" << keyText(hotKey.binding.key);
        else
            qCInfo(lcKGlobalAccelHotKeys).noquote() << "kglobalaccel refused" << keyText(hotKey.key) << "for" << actionName(id)
                                                    << "(another component holds it)";
    }
    emit bindingsChanged();
}

void KGlobalAccelHotKeyRegistrar::sendUnregister(uint32_t id)
{
    QDBusMessage unregister = QDBusMessage::createMethodCall(QString(service), kAccelPath, kAccelInterface, u"unregister"_s);
    unregister << m_component << actionName(id);
    m_bus.send(unregister);
}

void KGlobalAccelHotKeyRegistrar::unregisterHotKey(uint32_t id)
{
    if (m_hotKeys.erase(id) == 0)
        return;
    sendUnregister(id);
    emit bindingsChanged();
}

void KGlobalAccelHotKeyRegistrar::unregisterAll()
{
    if (m_hotKeys.empty())
        return;
    for (const auto& [id, hotKey] : m_hotKeys)
        sendUnregister(id);
    m_hotKeys.clear();
    emit bindingsChanged();
}

std::optional<KGlobalAccelHotKeyBinding> KGlobalAccelHotKeyRegistrar::binding(uint32_t id) const
{
    const auto it = m_hotKeys.find(id);
    if (it == m_hotKeys.end())
        return std::nullopt;
    return it->second.binding;
}

std::optional<bool> KGlobalAccelHotKeyRegistrar::isBound(uint32_t id) const
{
    const auto answer = binding(id);
    if (!answer)
        return false;
    if (answer->state == KGlobalAccelHotKeyBinding::State::waiting)
        return std::nullopt;
    return answer->state == KGlobalAccelHotKeyBinding::State::bound;
}

std::optional<QStringList> KGlobalAccelHotKeyRegistrar::desktopChosenKey(uint32_t id) const
{
    const auto it = m_hotKeys.find(id);
    if (it == m_hotKeys.end())
        return std::nullopt;
    const KGlobalAccelHotKeyBinding& binding = it->second.binding;
    if (binding.state != KGlobalAccelHotKeyBinding::State::bound || binding.key == it->second.key)
        return std::nullopt;
    return keyCaps(QKeyCombination::fromCombined(binding.key));
}

void KGlobalAccelHotKeyRegistrar::onPressed(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != m_component)
        return;
    const QString action = arguments.at(1).toString();
    for (const auto& [id, hotKey] : m_hotKeys)
        if (actionName(id) == action && hotKey.binding.state == KGlobalAccelHotKeyBinding::State::bound) {
            emit pressed(id);
            return;
        }
}

void KGlobalAccelHotKeyRegistrar::onShortcutChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() >= 2)
        follow(arguments.at(0).toStringList(), keysOf(arguments.at(1)));
}

void KGlobalAccelHotKeyRegistrar::onShortcutKeysChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() >= 2)
        follow(arguments.at(0).toStringList(), firstKeysOf(arguments.at(1)));
}

void KGlobalAccelHotKeyRegistrar::follow(const QStringList& action, const QList<int>& keys)
{
    if (action.size() < 2 || action.at(0) != m_component)
        return;
    for (auto& [id, hotKey] : m_hotKeys)
        if (actionName(id) == action.at(1) && hotKey.binding.state != KGlobalAccelHotKeyBinding::State::waiting) {
            const KGlobalAccelHotKeyBinding changed = bindingFor(hotKey.key, keys);
            // kglobalaccel may announce one change by both signals.
            if (changed.state == hotKey.binding.state && changed.key == hotKey.binding.key)
                return;
            hotKey.binding = changed;
            qCInfo(lcKGlobalAccelHotKeys).noquote() << "kglobalaccel changed" << action.at(1) << "to"
                                                    << (hotKey.binding.key ? keyText(hotKey.binding.key) : u"no key"_s);
            emit bindingsChanged();
            return;
        }
}
