#include "Platform/Wayland/PortalHotKeyRegistrar.h"
#include "Platform/Wayland/PortalRequest.h"

#include "support/Session.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QDBusMessage kwinGlobalAccelCall(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.kde.kglobalaccel"_s, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

} // namespace

// KDE Plasma 5.27's portal binds no key a program asks for: BindShortcuts and ListShortcuts
// answer an empty list. Each hot key reads unbound, and the desktop's press of a key kglobalaccel
// holds under a shortcut id of ours presses nothing.
TEST(PortalHotKeyRegistrarKWin, WhatThePortalDoesNotBindReadsUnboundAndPressesNothing)
{
    DZ_REQUIRE_WAYLAND();
    const QString component = u"dezavovuru_hotkeys"_s;
    const QStringList action{component, PortalHotKeyRegistrar::shortcutId(7), component, u"Capture Area"_s};
    const QString accel = u"org.kde.KGlobalAccel"_s;
    ASSERT_NE(kwinGlobalAccelCall(u"/kglobalaccel"_s, accel, u"doRegister"_s, {action}).type(), QDBusMessage::ErrorMessage);
    // Ctrl+Shift+F9 as a Qt key code; 2: the action is present.
    const int ctrlShiftF9 = int(Qt::CTRL | Qt::SHIFT | Qt::Key_F9);
    const QDBusMessage set =
        kwinGlobalAccelCall(u"/kglobalaccel"_s, accel, u"setShortcut"_s, {action, QVariant::fromValue(QList<int>{ctrlShiftF9}), 2u});
    ASSERT_NE(set.type(), QDBusMessage::ErrorMessage) << set.errorMessage().toStdString();

    PortalHotKeyRegistrar registrar(QDBusConnection::sessionBus(), [](uint32_t) { return u"Capture Area"_s; });
    QSignalSpy pressed(&registrar, &HotKeyRegistrar::pressed);
    // F9 and F10 (key positions 101, 109) with Command and Shift.
    ASSERT_TRUE(registrar.registerHotKey(7, 101, 0x100 | 0x200));
    ASSERT_TRUE(registrar.registerHotKey(8, 109, 0x100 | 0x200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registrar.isBound(7).has_value() && registrar.isBound(8).has_value(); }, 30000));
    for (const uint32_t id : {7u, 8u}) {
        EXPECT_EQ(registrar.isBound(id), false) << id;
        EXPECT_EQ(registrar.binding(id)->state, PortalHotKeyBinding::State::notBound) << id;
    }

    const QDBusMessage invoked = kwinGlobalAccelCall(u"/component/"_s + component, u"org.kde.kglobalaccel.Component"_s,
                                                     u"invokeShortcut"_s, {PortalHotKeyRegistrar::shortcutId(7)});
    ASSERT_NE(invoked.type(), QDBusMessage::ErrorMessage) << invoked.errorMessage().toStdString();
    // A round trip to the portal after the press: an Activated it sent would have come first.
    QDBusMessage ping = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath),
                                                       u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    QDBusConnection::sessionBus().call(ping);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pressed.isEmpty());
}
