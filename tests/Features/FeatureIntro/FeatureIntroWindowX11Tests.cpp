#include "Features/FeatureIntro/FeatureIntroConfig.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<FeatureIntroScreen> twoPages()
{
    QList<FeatureIntroScreen> pages;
    for (const QString& id : {u"a"_s, u"b"_s}) {
        FeatureIntroScreen screen;
        screen.id = id;
        screen.title = id;
        screen.description = id;
        pages.append(screen);
    }
    return pages;
}

TEST(FeatureIntroWindow, FramelessOnTopFocusableAndCentred)
{
    for (const bool compositing : {false, true}) {
        SCOPED_TRACE(compositing ? "compositing" : "no compositing");
        FeatureIntroWindowController controller(twoPages(), compositing);
        FeatureIntroWindow* window = controller.window();
        EXPECT_FALSE(window->isVisible());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_EQ(window->size(), QSize(320, 420));
        EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

        // Without a compositing manager the window is cut to the rounded card; with one its
        // corners are see-through instead.
        EXPECT_EQ(window->testAttribute(Qt::WA_TranslucentBackground), compositing);
        const QRegion mask = window->mask();
        if (compositing) {
            EXPECT_TRUE(mask.isEmpty());
        } else {
            EXPECT_FALSE(mask.contains(QPoint(0, 0)));
            EXPECT_FALSE(mask.contains(QPoint(319, 419)));
            EXPECT_TRUE(mask.contains(QPoint(160, 210)));
            EXPECT_TRUE(mask.contains(QPoint(160, 1)));
        }

        controller.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(window->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Right);
        EXPECT_EQ(controller.view()->currentIndex(), 1);

        QSignalSpy closing(&controller, &FeatureIntroWindowController::windowWillClose);
        controller.view()->closeButton()->click();
        EXPECT_EQ(closing.count(), 1);
        EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace

namespace {

// The smart element capture's page of the bundled campaign, as the process's manager shows it.
struct ShownSmartCapturePage {
    FeatureIntroScreen screen;
    QString description;
};

std::optional<ShownSmartCapturePage> showBundledSmartCapturePage()
{
    FeatureIntroManager& manager = FeatureIntroManager::shared();
    const auto root = decodeFeatureIntroRootConfig(FeatureIntroManager::readBundledCampaignFile().value_or(QByteArray()));
    if (!root || root->campaigns.isEmpty())
        return std::nullopt;
    manager.showCampaign(root->campaigns.first());
    FeatureIntroWindowController* controller = manager.windowController();
    if (!controller)
        return std::nullopt;
    std::optional<ShownSmartCapturePage> shown;
    const QList<FeatureIntroScreen>& screens = controller->view()->screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (!screens.at(i).action)
            continue;
        QString text;
        for (const QLabel* label : controller->view()->findChildren<QLabel*>(u"featureIntroDescription"_s)) {
            if (label->parentWidget() == controller->view()->pageButton(int(i))->parentWidget())
                text = label->text();
        }
        shown = ShownSmartCapturePage{screens.at(i), text};
    }
    controller->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
}

// The page about starting a smart element capture names the user's own shortcut, or where to set
// one, and the tray entry only while the tray menu shows it.
TEST(FeatureIntroWindow, SmartCapturePageTellsTheUsersOwnShortcutAndTrayEntry)
{
    KeyboardShortcutManager& shortcuts = KeyboardShortcutManager::shared();
    MenuBarCustomizationStore& menu = MenuBarCustomizationStore::shared();
    constexpr GlobalShortcutKind kind = GlobalShortcutKind::smartElement;

    // A new user: no shortcut for it, no tray entry.
    shortcuts.setShortcut(kind, std::nullopt);
    menu.setHidden(MenuBarItemKind::captureSmartElement, true);
    auto page = showBundledSmartCapturePage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->screen.shortcutKeys);
    EXPECT_EQ(page->screen.systemImage, std::optional(u"keyboard"_s));
    EXPECT_EQ(page->description,
              u"Give it a shortcut in Settings, under Shortcuts, to start it from any program. Escape ends it."_s);

    // The user's own shortcut, registered, and the entry shown in the tray menu.
    const ShortcutConfig own{/* 8 */ 28, ShortcutConfig::commandMask | ShortcutConfig::optionMask | ShortcutConfig::shiftMask};
    shortcuts.setShortcut(kind, own);
    ASSERT_EQ(std::ranges::count(shortcuts.registeredHotkeyIDs(), KeyboardShortcutManager::hotkeyID(kind)), 1);
    menu.setHidden(MenuBarItemKind::captureSmartElement, false);
    page = showBundledSmartCapturePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->screen.shortcutKeys, std::optional(own.displayParts()));
    EXPECT_EQ(own.displayParts(), (QStringList{u"Ctrl"_s, u"Shift"_s, u"Alt"_s, u"8"_s}));
    EXPECT_EQ(page->description,
              u"Press the shortcut in any program, or choose Smart Element Capture in the tray menu. Escape ends it."_s);

    // Switched off, the shortcut is not registered: the page tells where to set one again.
    shortcuts.setShortcutEnabled(false, kind);
    page = showBundledSmartCapturePage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->screen.shortcutKeys);
    EXPECT_EQ(page->description,
              u"Choose Smart Element Capture in the tray menu, or give it a shortcut in Settings, under Shortcuts, to start it "
              "from any program. Escape ends it."_s);

    shortcuts.setShortcutEnabled(true, kind);
    shortcuts.setShortcut(kind, std::nullopt);
    menu.setHidden(MenuBarItemKind::captureSmartElement, true);
}

// With a compositing manager only the rounded corners are see-through: the card itself is painted
// opaque, so no window behind it shows through.
TEST(FeatureIntroWindow, CardIsOpaqueInsideItsRoundedCorners)
{
    for (const bool compositing : {true, false}) {
        SCOPED_TRACE(compositing ? "compositing" : "no compositing");
        FeatureIntroWindowController controller(twoPages(), compositing);
        const QImage card = controller.window()->grab().toImage();
        ASSERT_EQ(card.size(), QSize(320, 420) * card.devicePixelRatio());
        for (const QPoint at : {QPoint(160, 5), QPoint(5, 210), QPoint(160, 210), QPoint(314, 414)})
            EXPECT_EQ(qAlpha(card.pixel(at)), 255) << at.x() << "," << at.y();
        if (compositing) {
            EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0);
        }
    }
}

// The welcome page shows the application's icon also when no icon theme has it.
TEST(FeatureIntroWindow, WelcomePageShowsTheBuiltInIconWithoutAThemeEntry)
{
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    FeatureIntroScreen welcome;
    welcome.id = u"welcome_intro"_s;
    welcome.title = u"Welcome"_s;
    welcome.description = u"Hello"_s;
    welcome.customImageName = u"AppIcon"_s;
    FeatureIntroWindowController controller({welcome}, false);
    const QImage card = controller.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setFallbackSearchPaths(fallbackPaths);

    // The icon's blue tile, somewhere in the picture area.
    int blue = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QColor c = card.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 90)
                ++blue;
        }
    }
    EXPECT_GT(blue, 2000);
}

}  // namespace
