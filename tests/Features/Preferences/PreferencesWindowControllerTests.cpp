#include "Features/Preferences/PreferencesWindowController.h"

#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A pane that names its tab and counts how often panes were built.
struct CountingPanes {
    int built = 0;
    PreferencesView::PaneFactory factory()
    {
        return [this](PreferencesTab tab) {
            ++built;
            auto pane = std::make_unique<QWidget>();
            auto* layout = new QVBoxLayout(pane.get());
            auto* label = new QLabel(toRaw(tab).toString(), pane.get());
            label->setObjectName(u"paneLabel"_s);
            layout->addWidget(label);
            return pane;
        };
    }
};

struct WindowFixture {
    UserDefaults defaults {QString()};
    TestLogger log;
    StoredActivation activation;
    std::unique_ptr<PreferencesNavigationState> navigation;
    CountingPanes panes;
    std::unique_ptr<PreferencesWindowController> controller;

    explicit WindowFixture(std::optional<PreferencesTab> stored = std::nullopt)
    {
        if (stored)
            defaults.set(kPreferencesLastSelectedTabKey.toString(), toRaw(*stored).toString());
        defaults.set(u"showDockIcon"_s, false);
        navigation = std::make_unique<PreferencesNavigationState>(defaults);
        controller = std::make_unique<PreferencesWindowController>(PreferencesWindowController::Dependencies {
            .navigation = *navigation,
            .activation = activation,
            .defaults = defaults,
            .logger = log,
            .panes = panes.factory(),
        });
    }
    PreferencesView* view() const { return controller->window()->findChild<PreferencesView*>(); }
    QString paneName() const
    {
        const QWidget* pane = view()->currentPane();
        const auto* label = pane ? pane->findChild<QLabel*>(u"paneLabel"_s) : nullptr;
        return label ? label->text() : QString();
    }
    int elevations() { return log.lines().filter(u"Activation policy elevated for preferences window"_s).size(); }
};

} // namespace

TEST(PreferencesWindowController, OpensOnTheStoredTabOnceAndKeepsItsPlaceWhenShownAgain)
{
    WindowFixture f(PreferencesTab::advanced);
    f.controller->show();
    QWidget* window = f.controller->window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), title(PreferencesTab::advanced));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Its own size where the screen holds it with its frame.
    const QSize frame = window->frameGeometry().size() - window->size();
    EXPECT_EQ(window->size(), PreferencesWindowController::kSize.boundedTo(screen.size() - frame));
    EXPECT_EQ(window->minimumSize(), QSize(700, 520));
    EXPECT_EQ(f.paneName(), u"advanced"_s);
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::regular);
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 40) << "centred";

    window->move(window->pos() + QPoint(30, 20));
    const QPoint moved = window->pos();
    f.controller->show();
    EXPECT_EQ(window->pos(), moved) << "a visible window keeps its place";
    EXPECT_EQ(f.controller->window(), window);
    EXPECT_EQ(f.elevations(), 1);
    EXPECT_EQ(f.panes.built, 1);
}

// A screen lower or narrower than the window (1080 lines at scale 2 give 540 points) gets a
// smaller window, below its minimum where need be, with its title bar and bottom edge on the screen.
TEST(PreferencesWindowController, TheWindowFitsItsScreenAndKeepsItsTitleBarOnIt)
{
    const QSize decoration(2, 22);
    const struct {
        QRect available;
        QRect frame;
    } cases[] = {
        {{0, 0, 1920, 1056}, {559, 207, 802, 642}},
        {{0, 12, 960, 528}, {79, 12, 802, 528}},
        {{100, 0, 640, 480}, {100, 0, 640, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.height());
        EXPECT_EQ(PreferencesWindowController::placement(c.available, decoration), c.frame);
    }
}

TEST(PreferencesWindowController, EveryTabChangeGoesThroughTheHistoryAndRebuildsThePane)
{
    WindowFixture f;
    f.controller->show(PreferencesTab::general);
    PreferencesView* view = f.view();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->backButton()->isEnabled());
    EXPECT_FALSE(view->forwardButton()->isEnabled());

    f.controller->show(PreferencesTab::general);  // already shown: no step
    EXPECT_TRUE(f.navigation->backStack().isEmpty());
    const QWidget* first = view->currentPane();

    f.controller->show(PreferencesTab::menuBar);
    EXPECT_EQ(f.paneName(), u"menuBar"_s);
    EXPECT_EQ(f.controller->window()->windowTitle(), title(PreferencesTab::menuBar)) << "the title follows the tab";
    EXPECT_TRUE(view->backButton()->isEnabled());
    EXPECT_FALSE(view->forwardButton()->isEnabled());

    view->backButton()->click();
    EXPECT_EQ(f.navigation->selectedTab(), PreferencesTab::general);
    EXPECT_EQ(f.paneName(), u"general"_s);
    EXPECT_NE(view->currentPane(), first) << "built afresh";
    EXPECT_TRUE(view->forwardButton()->isEnabled());
    EXPECT_EQ(f.panes.built, 3);

    // The sidebar selects through the same history; its section gaps select nothing.
    QListWidget* sidebar = view->sidebarList();
    QListWidgetItem* about = sidebar->findItems(title(PreferencesTab::about), Qt::MatchExactly).value(0);
    ASSERT_NE(about, nullptr);
    sidebar->setCurrentItem(about);
    EXPECT_EQ(f.navigation->selectedTab(), PreferencesTab::about);
    EXPECT_TRUE(f.navigation->forwardStack().isEmpty());
    for (int row = 0; row < sidebar->count(); ++row)
        if (!(sidebar->item(row)->flags() & Qt::ItemIsSelectable))
            sidebar->setCurrentItem(sidebar->item(row));
    sidebar->setCurrentItem(nullptr);
    EXPECT_EQ(f.navigation->selectedTab(), PreferencesTab::about);
    EXPECT_EQ(sidebar->currentItem(), about);

    // The sidebar lists the sections in their order.
    QStringList order;
    for (int row = 0; row < sidebar->count(); ++row)
        order << (sidebar->item(row)->flags() & Qt::ItemIsSelectable ? sidebar->item(row)->text() : u"|"_s);
    QStringList expected;
    for (const auto& section : kPreferencesTabGroups) {
        if (!expected.isEmpty())
            expected << u"|"_s;
        for (const PreferencesTab tab : section)
            expected << title(tab);
    }
    EXPECT_EQ(order, expected);
}

// Breeze draws its larger icon sizes in full colour: the sidebar's icons are one colour at every
// scale, so a scale-2 screen does not mix the two looks.
TEST(PreferencesWindowController, SidebarIconsAreOneColourAtEveryScale)
{
    WindowFixture f;
    f.controller->show(PreferencesTab::general);
    QListWidget* sidebar = f.view()->sidebarList();
    for (const qreal scale : {1.0, 2.0}) {
        for (int row = 0; row < sidebar->count(); ++row) {
            const QListWidgetItem* item = sidebar->item(row);
            if (!(item->flags() & Qt::ItemIsSelectable))
                continue;
            const QImage image = item->icon().pixmap(sidebar->iconSize(), scale).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(image.isNull()) << item->text().toStdString();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) == 255)
                        colours.insert(pixel);
            EXPECT_LE(colours.size(), 2) << item->text().toStdString() << " at scale " << scale;
        }
    }
}

TEST(PreferencesWindowController, ClosingGivesTheTaskBarEntryBackOnlyWhenNoOtherWindowIsLeft)
{
    WindowFixture f;
    QWidget editor;
    editor.resize(200, 100);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    f.controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.controller->window()));

    f.controller->window()->close();
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::regular) << "the editor keeps the entry";
    EXPECT_TRUE(f.controller->didElevateActivationPolicy());

    editor.hide();
    f.controller->show();
    EXPECT_EQ(f.elevations(), 1) << "still elevated: not logged again";
    f.controller->window()->close();
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::accessory);
    EXPECT_FALSE(f.controller->didElevateActivationPolicy());

    f.controller->show();
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::regular);
    EXPECT_EQ(f.elevations(), 2);
    EXPECT_EQ(f.panes.built, 1) << "the window and its pane were kept while hidden";
}
