#include "App/Wiring/QuickAccessWiring.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "support/ChildTestSession.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QThread>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The card panel of ours that is on screen, if one is.
QuickAccessPanel* shownQuickAccessPanel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* panel = qobject_cast<QuickAccessPanel*>(widget);
            panel && panel->isVisible() && panel->windowHandle() && panel->windowHandle()->isExposed())
            return panel;
    return nullptr;
}

}  // namespace

// The process's quick access as App wires it: a capture file becomes a card, and the card panel
// shows on the X server with that card in it.
TEST(QuickAccessWiring, ACaptureFileBecomesACardInTheShownPanel)
{
    DZ_REQUIRE_X11();
    installQuickAccessWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QString enabledKey = QuickAccessSettingKeys::enabled.name();
    const bool hadEnabled = UserDefaults::shared().hasStoredValue(enabledKey);
    const QVariant enabledBefore = UserDefaults::shared().value(enabledKey);

    QuickAccessManager& manager = QuickAccessManager::shared();
    const bool wasEnabled = manager.isEnabled();
    manager.setEnabled(true);
    const QString file = QDir::home().filePath(u"quick-access-wiring.png"_s);
    QImage picture(400, 240, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 60));
    ASSERT_TRUE(picture.save(file));

    std::optional<std::optional<QuickAccessItem>> added;
    manager.addDadevoviza(file, [&](std::optional<QuickAccessItem> item) { added = std::move(item); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }));
    ASSERT_TRUE(added->has_value());
    const QUuid id = (*added)->id;
    ASSERT_TRUE(manager.item(file).has_value());
    EXPECT_EQ(manager.item(file)->id, id);

    QuickAccessPanel* panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = shownQuickAccessPanel()) != nullptr; }));
    const auto showsTheCard = [&] {
        for (const QuickAccessCardView* card : panel->findChildren<QuickAccessCardView*>())
            if (card->item().id == id)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheCard));

    manager.dismissAll();
    EXPECT_TRUE(manager.items().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return shownQuickAccessPanel() == nullptr; }));
    manager.setEnabled(wasEnabled);
    if (hadEnabled)
        UserDefaults::shared().set(enabledKey, enabledBefore);
    else
        UserDefaults::shared().remove(enabledKey);
}

namespace {

constexpr const char* kMotionChildVariable = "DZ_QUICK_ACCESS_MOTION_STEPS";
const QString kMotionPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kMotionPortalSettings = u"org.freedesktop.portal.Settings"_s;

QString motionName(QuickAccessStackLayout::CardTransition::Motion motion)
{
    using Motion = QuickAccessStackLayout::CardTransition::Motion;
    switch (motion) {
    case Motion::none: return u"fade"_s;
    case Motion::fromLeading: return u"fromLeading"_s;
    case Motion::fromTrailing: return u"fromTrailing"_s;
    case Motion::scale: return u"scale"_s;
    }
    return {};
}

}  // namespace

// The desktop portal's settings as far as reduced motion goes: the standard appearance key, read
// and announced when it changes; every other setting is not found.
class ReducedMotionPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    ReducedMotionPortal(QDBusConnection bus, uint value) : m_bus(std::move(bus)), m_value(value) {}

    void change(uint value)
    {
        m_value = value;
        QDBusMessage signal = QDBusMessage::createSignal(kMotionPortalPath, kMotionPortalSettings, u"SettingChanged"_s);
        signal << u"org.freedesktop.appearance"_s << u"reduced-motion"_s << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

public slots:
    QDBusVariant ReadOne(const QString& settingNamespace, const QString& key)
    {
        if (settingNamespace != u"org.freedesktop.appearance" || key != u"reduced-motion") {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"Requested setting not found"_s);
            return {};
        }
        return QDBusVariant(m_value);
    }

private:
    QDBusConnection m_bus;
    uint m_value;
};

// The child of the reduced-motion test, on a session bus whose portal the parent plays: one card
// per step, once the desktop's wish it was told of has arrived; says how the wired stack moves
// its cards and how far the card follows a swipe of 40 points.
TEST(QuickAccessWiringMotionChild, ShowsACardPerStep)
{
    const QStringList steps = ChildTestSession::entries(kMotionChildVariable);
    if (steps.isEmpty())
        GTEST_SKIP() << "runs only as the child of the reduced-motion test";
    installQuickAccessWiring();
    UserDefaults::shared().set(QuickAccessSettingKeys::animationStyle.name(), u"slide"_s);
    UserDefaults::shared().set(QuickAccessSettingKeys::position.name(), u"bottomRight"_s);
    QuickAccessManager& manager = QuickAccessManager::shared();
    manager.setEnabled(true);
    int index = 0;
    for (const QString& step : steps) {
        ASSERT_TRUE(ChildTestSession::hear(u"GO %1"_s.arg(index), 20000));
        const bool reduced = step == u"reduced";
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return MotionPreference::shared().reducesMotion() == reduced; }, 10000)) << step;
        const QString file = QDir::home().filePath(u"motion-%1.png"_s.arg(index));
        QImage picture(400, 240, QImage::Format_RGB32);
        picture.fill(QColor(30, 60, 160));
        ASSERT_TRUE(picture.save(file));
        std::optional<std::optional<QuickAccessItem>> added;
        manager.addDadevoviza(file, [&](std::optional<QuickAccessItem> item) { added = std::move(item); });
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return added.has_value(); }, 10000));
        ASSERT_TRUE(added->has_value());
        QuickAccessPanel* panel = nullptr;
        QuickAccessCardView* card = nullptr;
        ASSERT_TRUE(ChildTestSession::waitFor(
            [&] {
                if (!(panel = shownQuickAccessPanel()))
                    return false;
                for (QuickAccessCardView* view : panel->findChildren<QuickAccessCardView*>())
                    if (view->item().id == (*added)->id)
                        card = view;
                return card != nullptr;
            },
            10000));
        auto* stack = panel->findChild<QuickAccessStackView*>();
        ASSERT_NE(stack, nullptr);
        card->swipeChanged(40);
        const double followed = card->swipeOffset();
        card->swipeChanged(0);
        ChildTestSession::say(u"SEEN %1 %2 %3"_s.arg(index).arg(motionName(stack->cardTransition().motion)).arg(followed));
        manager.dismissAll();
        ASSERT_TRUE(ChildTestSession::waitFor([] { return shownQuickAccessPanel() == nullptr; }, 10000));
        ++index;
    }
}

// Reduced motion as the desktop portal announces it reaches the wired card stack and its cards:
// while it is asked for, cards only fade and do not follow a swipe; once it is withdrawn, the
// next card slides in from the docked side and follows the swipe.
TEST(QuickAccessWiring, CardsOnlyFadeWhileTheDesktopAsksForReducedMotion)
{
    DZ_REQUIRE_X11();
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    // The portal answers on a thread of its own: this thread waits on the child without an event loop.
    QThread portalThread;
    QObject home;
    home.moveToThread(&portalThread);
    portalThread.start();
    std::unique_ptr<ReducedMotionPortal> portal;
    bool serving = false;
    QMetaObject::invokeMethod(
        &home,
        [&] {
            QDBusConnection connection = bus.connect(u"motion-portal"_s);
            portal = std::make_unique<ReducedMotionPortal>(connection, 1);
            serving = connection.registerObject(kMotionPortalPath, portal.get(), QDBusConnection::ExportAllSlots)
                && connection.interface()->registerService(u"org.freedesktop.portal.Desktop"_s, QDBusConnectionInterface::DontQueueService,
                                                           QDBusConnectionInterface::DontAllowReplacement)
                           .value() == QDBusConnectionInterface::ServiceRegistered;
        },
        Qt::BlockingQueuedConnection);
    const auto stopPortal = qScopeGuard([&] {
        QMetaObject::invokeMethod(&home, [&] { portal.reset(); }, Qt::BlockingQueuedConnection);
        portalThread.quit();
        portalThread.wait();
    });
    ASSERT_TRUE(serving);

    ChildTestSession child(qEnvironmentVariable("DISPLAY"),
                           {.variable = kMotionChildVariable,
                            .entries = {u"reduced"_s, u"full"_s},
                            .testFilter = u"QuickAccessWiringMotionChild.*"_s,
                            .environment = {{u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address()}}});
    child.tell(u"GO 0"_s);
    EXPECT_EQ(child.await(u"SEEN"_s, 0), u"fade 0"_s);
    portal->change(0);
    child.tell(u"GO 1"_s);
    EXPECT_EQ(child.await(u"SEEN"_s, 1), u"fromTrailing 40"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

#include "QuickAccessWiringX11Tests.moc"
