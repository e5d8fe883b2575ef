#include "App/ApplicationRelaunch.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Under a tray that embeds icons (trayer), Qt's tray icon is a top-level widget of its own, always
// shown: it is not a window the user could close, so it neither blocks a relaunch nor counts as an
// open window when the program is started again.
TEST(ApplicationRelaunchX11, TheTrayIconIsNoOpenWindow)
{
    QProcess tray;
    tray.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s, u"request"_s, u"--height"_s, u"24"_s});
    ASSERT_TRUE(tray.waitForStarted()) << "trayer is not installed";
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 15000));

    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::red);
    QSystemTrayIcon icon {QIcon(pixmap)};
    icon.show();
    const auto trayWidget = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QSystemTrayIconSys") && widget->isVisible())
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    QPointer<QWidget> embedded;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (embedded = trayWidget()) != nullptr; }, 10000)) << "the icon is not embedded as a widget";
    EXPECT_FALSE(isOpenApplicationWindow(embedded));

    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(isOpenApplicationWindow(&window));
    EXPECT_TRUE(hasVisibleApplicationWindows());
    window.hide();
    EXPECT_FALSE(isOpenApplicationWindow(&window));

    icon.hide();
    tray.terminate();
    tray.waitForFinished(5000);
}
