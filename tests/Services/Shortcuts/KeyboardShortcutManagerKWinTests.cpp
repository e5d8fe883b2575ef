#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"
#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = GlobalShortcutKind;
using M = KeyboardShortcutManager;

namespace {

const QString kComponent = u"dz_kglobalaccel_manager_test"_s;
// F8 and F10 (key positions 100, 109) with Command and Option.
constexpr uint32_t kCommandOption = ShortcutConfig::commandMask | ShortcutConfig::optionMask;
const int kCtrlAltF9 = (Qt::CTRL | Qt::ALT | Qt::Key_F9).toCombined();

QDBusMessage accelCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.kde.kglobalaccel"_s, u"/kglobalaccel"_s, u"org.kde.KGlobalAccel"_s, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

QString lastAudit(TestLogger& logger)
{
    QString audit;
    for (const QString& line : logger.lines())
        if (line.contains(u"Shortcut registration audit"_s))
            audit = line;
    return audit;
}

}  // namespace

// A key the user gives the action in the desktop's settings reaches the manager as the key the
// desktop binds, and the audit names it; a key changed in the program is asked of the desktop
// again and, bound as asked, reads as the program's own.
TEST(KeyboardShortcutManagerKWin, TheKeyTheDesktopBindsReachesTheManager)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_TRUE(KGlobalAccelHotKeyRegistrar::isServed(QDBusConnection::sessionBus()));
    UserDefaults defaults{QString()};
    defaults.set(ShortcutSettingKeys::shortcutsEnabled, false);
    TestLogger logger;
    KGlobalAccelHotKeyRegistrar registrar(QDBusConnection::sessionBus(), kComponent);
    M manager(defaults, registrar, logger);
    for (const auto& info : kGlobalShortcutKinds)
        manager.setShortcut(info.kind, std::nullopt);
    manager.setShortcut(K::area, ShortcutConfig{100, kCommandOption});
    manager.enable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isHotKeyBound(K::area); }, 30000));
    EXPECT_EQ(manager.desktopChosenKey(M::areaHotkeyID), std::nullopt);

    // As the desktop's settings change it: the whole action id, the component's and the action's
    // unique and friendly names.
    const QStringList action{kComponent, KGlobalAccelHotKeyRegistrar::actionName(M::areaHotkeyID),
                             QString(KGlobalAccelHotKeyRegistrar::programComponentName), u"Dezavovuru V shortcut 2"_s};
    const QDBusMessage changed = accelCall(u"setForeignShortcut"_s, {action, QVariant::fromValue(QList<int>{kCtrlAltF9})});
    ASSERT_NE(changed.type(), QDBusMessage::ErrorMessage) << changed.errorMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.desktopChosenKey(M::areaHotkeyID).has_value(); }, 30000));
    EXPECT_EQ(manager.desktopChosenKey(M::areaHotkeyID), (QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s}));
    EXPECT_TRUE(manager.isHotKeyBound(K::area));
    EXPECT_TRUE(lastAudit(logger).contains(u"area=Ctrl+Alt+F8[bound-as:Ctrl+Alt+F9]"_s)) << lastAudit(logger);

    manager.setShortcut(K::area, ShortcutConfig{109, kCommandOption});
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isHotKeyBound(K::area); }, 30000));
    EXPECT_EQ(manager.desktopChosenKey(M::areaHotkeyID), std::nullopt);
    EXPECT_TRUE(lastAudit(logger).contains(u"area=Ctrl+Alt+F10[registered]"_s)) << lastAudit(logger);
}
