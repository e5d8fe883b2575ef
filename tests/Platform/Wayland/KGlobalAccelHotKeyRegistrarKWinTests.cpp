#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"

#include "support/Session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kComponent = u"dz_kglobalaccel_test"_s;
const QString kOtherComponent = u"dz_kglobalaccel_test_other"_s;
// F5 and F6 (key positions 96, 97) with Command and Option: Ctrl+Alt+F5, Ctrl+Alt+F6.
constexpr uint32_t kCommandOption = 0x100 | 0x800;
const int kCtrlAltF5 = int(Qt::CTRL | Qt::ALT | Qt::Key_F5);
const int kCtrlAltF6 = int(Qt::CTRL | Qt::ALT | Qt::Key_F6);

QDBusMessage accelCall(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.kde.kglobalaccel"_s, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

QDBusMessage accelCall(const QString& method, const QVariantList& arguments)
{
    return accelCall(u"/kglobalaccel"_s, u"org.kde.KGlobalAccel"_s, method, arguments);
}

bool keyIsFree(int key)
{
    const QDBusMessage reply = accelCall(u"isGlobalShortcutAvailable"_s, {key, kOtherComponent});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

}  // namespace

// A key kglobalaccel assigns reads bound with that key, kglobalaccel's invoking the action fires
// the registrar's press, and unregistering frees the key.
TEST(KGlobalAccelHotKeyRegistrarKWin, BoundKeyFiresAndUnregisteringFreesIt)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_TRUE(KGlobalAccelHotKeyRegistrar::isServed(QDBusConnection::sessionBus()));
    KGlobalAccelHotKeyRegistrar registrar(QDBusConnection::sessionBus(), kComponent, [](uint32_t) { return u"Capture Area"_s; });
    QSignalSpy pressed(&registrar, &HotKeyRegistrar::pressed);
    ASSERT_TRUE(registrar.registerHotKey(3, 96, kCommandOption));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registrar.isBound(3).has_value(); }, 30000));
    EXPECT_EQ(registrar.isBound(3), true);
    EXPECT_EQ(registrar.binding(3)->state, KGlobalAccelHotKeyBinding::State::bound);
    EXPECT_EQ(registrar.binding(3)->key, kCtrlAltF5);
    EXPECT_FALSE(keyIsFree(kCtrlAltF5));

    const QDBusMessage invoked = accelCall(u"/component/"_s + kComponent, u"org.kde.kglobalaccel.Component"_s, u"invokeShortcut"_s,
                                           {KGlobalAccelHotKeyRegistrar::actionName(3)});
    ASSERT_NE(invoked.type(), QDBusMessage::ErrorMessage) << invoked.errorMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pressed.isEmpty(); }, 30000));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<uint32_t>(), 3u);

    registrar.unregisterHotKey(3);
    EXPECT_TRUE(keyIsFree(kCtrlAltF5));
}

// A key another component holds is not assigned: the hot key reads not bound.
TEST(KGlobalAccelHotKeyRegistrarKWin, KeyOfAnotherComponentReadsNotBound)
{
    DZ_REQUIRE_WAYLAND();
    const QStringList other{kOtherComponent, u"taken"_s, kOtherComponent, u"Taken"_s};
    ASSERT_NE(accelCall(u"doRegister"_s, {other}).type(), QDBusMessage::ErrorMessage);
    // 2 | 4: present, and this key rather than one kept from before.
    const QDBusMessage set = accelCall(u"setShortcut"_s, {other, QVariant::fromValue(QList<int>{kCtrlAltF6}), 6u});
    ASSERT_NE(set.type(), QDBusMessage::ErrorMessage) << set.errorMessage().toStdString();

    {
        KGlobalAccelHotKeyRegistrar registrar(QDBusConnection::sessionBus(), kComponent);
        ASSERT_TRUE(registrar.registerHotKey(4, 97, kCommandOption));
        ASSERT_TRUE(QTest::qWaitFor([&] { return registrar.isBound(4).has_value(); }, 30000));
        EXPECT_EQ(registrar.isBound(4), false);
        EXPECT_EQ(registrar.binding(4)->state, KGlobalAccelHotKeyBinding::State::notBound);
    }
    accelCall(u"unregister"_s, {kOtherComponent, u"taken"_s});
}
