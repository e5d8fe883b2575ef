#include "Platform/HotKeyRegistrar.h"

#include "Platform/PlatformServices.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"

#include <QGuiApplication>
#include <QKeySequence>

using namespace Qt::StringLiterals;

QString HotKeyRegistrationError::description() const
{
    switch (kind) {
    case Kind::displayUnavailable: return u"No display server to register global shortcuts with"_s;
    case Kind::noSuchKey: return u"The key has no place on this keyboard"_s;
    case Kind::fnUnsupported: return u"The Fn key cannot be used in global shortcuts on this system"_s;
    case Kind::noModifiers: return u"A global shortcut needs at least one modifier key"_s;
    case Kind::alreadyTaken: return u"Another program already uses this shortcut"_s;
    case Kind::duplicate: return u"The shortcut is already registered for another action"_s;
    case Kind::idInUse: return u"The shortcut id is already registered"_s;
    case Kind::serverError: return u"The display server refused the shortcut"_s;
    case Kind::notOffered: return u"This desktop does not let programs set global shortcuts."_s;
    }
    return {};
}

std::unique_ptr<HotKeyRegistrar> HotKeyRegistrar::create()
{
    // Only where the program's windows are on X11: an offscreen or Wayland run grabs nothing.
    if (!qGuiApp || QGuiApplication::platformName() != u"xcb"_s)
        return std::make_unique<UnavailableHotKeyRegistrar>();
    auto xcb = std::make_unique<XcbHotKeyRegistrar>(QString());
    if (xcb->isConnected())
        return xcb;
    return std::make_unique<UnavailableHotKeyRegistrar>();
}

HotKeyRegistrar& HotKeyRegistrar::shared()
{
    return *PlatformServices::shared().hotKeys;
}

QStringList HotKeyRegistrar::keyCaps(QKeyCombination key)
{
    if (key.key() == Qt::Key_unknown || key.key() == 0)
        return {};
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    uint32_t mask = 0;
    if (held & Qt::ControlModifier)
        mask |= ShortcutConfig::commandMask;
    if (held & Qt::ShiftModifier)
        mask |= ShortcutConfig::shiftMask;
    if (held & Qt::AltModifier)
        mask |= ShortcutConfig::optionMask;
    if (held & Qt::MetaModifier)
        mask |= ShortcutConfig::controlMask;
    QStringList caps = ShortcutConfig::modifierParts(mask);
    caps << QKeySequence(key.key()).toString(QKeySequence::NativeText);
    return caps;
}
