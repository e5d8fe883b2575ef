// The feature tour on the test command's Wayland desktop, whose Qt plugin has no window opacity.

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/QtMessageCapture.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The tour fades in and out by window opacity where the platform applies it; on Wayland it shows at
// full opacity at once and its fades only keep their timing, so they leave no warning per frame.
TEST(VuroOnboardingWindowControllerWayland, FadesWriteNoOpacityWarnings)
{
    DZ_REQUIRE_WAYLAND();
    UserDefaults defaults{QString()};
    StoredActivation activation;
    FixedMotionPreference motionSource;
    VuroMotionPreferences motion{motionSource};
    VuroOnboardingWindowController tour({
        .activation = activation,
        .defaults = defaults,
        .logger = DiagnosticLogger::shared(),
        .motion = motion,
        .makeContent = [](std::function<void()>) -> QWidget* { return new QLabel(u"Welcome"_s); },
    });
    const QtMessageCapture qtMessages(u"default"_s);
    int closes = 0;
    tour.onClose = [&] { ++closes; };

    tour.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible() && !tour.isPresenting(); }));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tour.window()));
    tour.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour.window(); }));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(qtMessages.messages().filter(u"opacity"_s).isEmpty()) << qtMessages.messages().join(u'\n').toStdString();
}

// Opened while sway focuses the smaller output (853 x 480 points at scale 1.5), the tour is sized
// and centred for the larger one; it fits the output sway maps it on, and Return reaches it there.
TEST(VuroOnboardingWindowControllerWayland, TheTourFitsTheOutputItOpensOnAndTakesReturnThere)
{
    DZ_REQUIRE_WAYLAND();
    const QString wtype = QStandardPaths::findExecutable(u"wtype"_s);
    if (wtype.isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    QScreen* small = screenNamed(u"HEADLESS-2"_s);
    ASSERT_TRUE(small);
    WaylandOutputFocus focus(u"HEADLESS-2"_s);
    ASSERT_TRUE(focus.focused);
    // As the program places its windows under sway.
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();
    UserDefaults defaults{QString()};
    StoredActivation activation;
    FixedMotionPreference motionSource;
    VuroMotionPreferences motion{motionSource};
    int started = 0;
    VuroOnboardingWindowController tour({
        .activation = activation,
        .defaults = defaults,
        .logger = DiagnosticLogger::shared(),
        .motion = motion,
        .makeContent = [&](std::function<void()>) -> QWidget* {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            layout->addStretch();
            auto* button = new QPushButton(u"Get Started"_s);
            QObject::connect(button, &QPushButton::clicked, [&] { ++started; });
            layout->addWidget(button);
            auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), content);
            returnKey->setContext(Qt::WindowShortcut);
            QObject::connect(returnKey, &QShortcut::activated, button, &QPushButton::click);
            return content;
        },
    });
    tour.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible() && !tour.isPresenting(); }));
    QWidget* window = tour.window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == small; }, 10000));
    const QRect available = small->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(window->geometry()); }, 10000))
        << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x" << window->height();
    // sway shows it there, frame and all.
    const QString title = window->windowTitle();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            bool inside = false;
            forEachSwayNode([&](const QJsonObject& node, const QJsonObject& workspace) {
                if (node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid() && node.value(u"name"_s).toString().startsWith(title))
                    inside = swayRect(workspace).contains(swayRect(node));
            });
            return inside;
        },
        10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 10000));
    ASSERT_TRUE(typeWaylandKey(wtype, u"Return"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return started == 1; }, 10000));
    window->close();
}
