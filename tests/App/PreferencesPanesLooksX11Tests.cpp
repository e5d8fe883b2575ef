// The settings window as the program builds it (its panes over the process's services), looked
// at as the user sees it: at its minimum size, in both colour schemes.

#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Components/ShortcutValidationFrame.h"
#include "Shared/Components/TooltipView.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Shared/Localization/Texts/PreferencesAbout.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "Shared/Styles/ThemeManager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The process's settings window showing `tab`, at its minimum size, laid out and painted.
QWidget* settingsWindowAtMinimumSize(PreferencesTab tab)
{
    ThemeManager::shared();
    PreferencesWindowController& controller = PreferencesWindowController::shared();
    controller.show(tab);
    QWidget* window = controller.window();
    window->resize(window->minimumSize());
    (void)QTest::qWaitForWindowExposed(window);
    return window;
}

// The scrolling page of the pane shown now.
QScrollArea* shownPage(QWidget* window)
{
    for (QScrollArea* area : window->findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget() && area->widget()->isVisible())
            return area;
    return nullptr;
}

// The drawing a theme icon comes from in `theme` at 22 points, links followed; empty when none.
QString themeDrawing(const QString& theme, const QString& name)
{
    for (const QString& root : QIcon::themeSearchPaths()) {
        const QDir dir(root + u'/' + theme);
        for (const QString& context : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (const QFileInfo file(dir.filePath(context + u"/22/"_s + name + u".svg"_s)); file.exists())
                return file.canonicalFilePath();
    }
    return {};
}

QLabel* labelOf(QWidget* page, const QString& text)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The colour of a symbol's most opaque pixel.
QColor inkOf(const QLabel* symbol)
{
    const QImage image = symbol->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > ink.alpha())
                ink = pixel;
    ink.setAlpha(255);
    return ink;
}

// A popover's outline and frame as drawn: the arrow above the body, the body's rounded corner
// cut, a hairline around the body, and below it a shadow where a compositing manager runs.
void expectPopoverChrome(QWidget* popover)
{
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    const bool translucent = popover->testAttribute(Qt::WA_TranslucentBackground);
    const int m = translucent ? PopoverChrome::shadowMargin : 0;
    const QImage image = popover->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto painted = [&](QPoint at) {
        return popover->mask().isEmpty() ? image.pixelColor(at).alpha() > 200 : popover->mask().contains(at);
    };
    const int top = PopoverChrome::topMargin();
    const int w = popover->width(), h = popover->height();
    EXPECT_TRUE(painted({w / 2, top + PopoverChrome::arrowHeight / 2 + 1})) << "the arrow";
    EXPECT_FALSE(painted({m + 1, top + 1})) << "beside the arrow";
    EXPECT_FALSE(painted({m + 1, h - m - 1})) << "the rounded corner";
    const int y = (top + PopoverChrome::arrowHeight + h - m) / 2;
    const QColor edge = image.pixelColor(m, y), fill = image.pixelColor(m + 4, y);
    EXPECT_GE(std::abs(edge.lightness() - fill.lightness()), 20) << edge.name().toStdString() << " around " << fill.name().toStdString();
    if (translucent) {
        const int shadow = image.pixelColor(w / 2, h - m + 2).alpha();
        EXPECT_TRUE(shadow > 0 && shadow < 200) << shadow;
    }
}

bool hasLabel(QWidget* page, const QString& text)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Every switch of the page lies inside its viewport, and the page does not scroll sideways.
void expectFitsSideways(QScrollArea* page)
{
    page->widget()->layout()->activate();
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(page->widget()->width(), page->viewport()->width());
    const QRect viewport = page->viewport()->rect();
    int switches = 0;
    for (QAbstractButton* control : page->widget()->findChildren<QAbstractButton*>()) {
        if (!control->isVisibleTo(page->widget()))
            continue;
        switches += qobject_cast<QCheckBox*>(control) != nullptr;
        const QRect at(control->mapTo(page->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(at.left() >= viewport.left() && at.right() <= viewport.right())
            << control->metaObject()->className() << " \"" << control->text().toStdString() << "\" at " << at.left() << ".."
            << at.right() << " of " << viewport.right();
    }
    EXPECT_GT(switches, 0);
}

} // namespace

// At the window's minimum size every switch of the Shortcuts and Quick Access panes lies inside
// the page and the page never scrolls sideways, also after Reset to Defaults.
TEST(PreferencesPanesLooks, ShortcutsAndQuickAccessFitTheirSwitchesAtTheMinimumSize)
{
    for (const PreferencesTab tab : {PreferencesTab::shortcuts, PreferencesTab::quickAccess}) {
        SCOPED_TRACE(toRaw(tab).toString().toStdString());
        QWidget* window = settingsWindowAtMinimumSize(tab);
        QScrollArea* page = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage(window)) != nullptr; }));
        if (tab == PreferencesTab::shortcuts) {
            // The pane adds its later sections after its first frame.
            ASSERT_TRUE(QTest::qWaitFor([&] { return hasLabel(page, L10n::ShortcutOverlay::annotateReference()); }));
            expectFitsSideways(page);
            QPushButton* reset = nullptr;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->isVisible() && button->text() == L10n::PreferencesShortcuts::resetToDefaults())
                    reset = button;
            ASSERT_NE(reset, nullptr);
            reset->click();
            QCoreApplication::processEvents();
            // The rows take their new key caps through posted layout requests.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
        }
        expectFitsSideways(page);
        window->hide();
    }
}

// The popover of a hovered swipe target ends as its context menu opens and is not there once an
// entry of the menu has been chosen, wherever the menu leaves the pointer.
TEST(PreferencesPanesLooks, TheSwipeTargetPopoverClosesWithItsContextMenu)
{
    QWidget* window = settingsWindowAtMinimumSize(PreferencesTab::quickAccess);
    auto* card = window->findChild<QWidget*>(u"quickAccessPreviewCard"_s);
    auto* model = window->findChild<PreferencesQuickAccessPreviewCardModel*>();
    ASSERT_TRUE(card && model);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->isVisible(); }));
    const QuickAccessPreviewCardMetrics metrics{.scale = QuickAccessManager::shared().overlayScale()};
    const QPoint target = card->rect().center() - QPoint(qRound(metrics.swipeTargetOffsetX()), 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(card->mapToGlobal(target)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &move);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->swipePopover().has_value(); }));

    bool popoverWithMenu = true;
    bool chosen = false;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->windowHandle() || !menu->windowHandle()->isExposed() || chosen)
            return;
        chosen = true;
        popoverWithMenu = model->swipePopover().has_value();
        QAction* clear = menu->actions().last();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(clear).center());
    });
    chooser.start(10);
    QContextMenuEvent request(QContextMenuEvent::Mouse, target, card->mapToGlobal(target));
    QCoreApplication::sendEvent(card, &request);
    chooser.stop();

    ASSERT_TRUE(chosen);
    EXPECT_FALSE(popoverWithMenu);
    EXPECT_FALSE(model->swipePopover().has_value());
    window->hide();
}

// Each sidebar entry has a drawing of its own, in the light and in the dark icon theme, and none
// is the theme's magnifier.
TEST(PreferencesPanesLooks, SidebarSymbolsAreDistinctInBothSchemes)
{
    QWidget* window = settingsWindowAtMinimumSize(PreferencesTab::general);
    auto* sidebar = window->findChild<QListWidget*>();
    ASSERT_NE(sidebar, nullptr);
    for (const AppearanceMode mode : {AppearanceMode::light, AppearanceMode::dark}) {
        ThemeManager::shared().setPreferredAppearance(mode);
        const QString theme = QIcon::themeName();
        SCOPED_TRACE(theme.toStdString());
        const QString magnifier = themeDrawing(theme, u"edit-find"_s);
        ASSERT_FALSE(magnifier.isEmpty());
        QHash<QString, QString> tabOfDrawing;
        int entries = 0;
        for (int row = 0; row < sidebar->count(); ++row) {
            const QListWidgetItem* item = sidebar->item(row);
            if (item->icon().isNull())
                continue;
            ++entries;
            const QString drawing = themeDrawing(theme, item->icon().name());
            EXPECT_FALSE(drawing.isEmpty()) << item->text().toStdString();
            EXPECT_NE(drawing, magnifier) << item->text().toStdString();
            EXPECT_FALSE(tabOfDrawing.contains(drawing))
                << item->text().toStdString() << " looks like " << tabOfDrawing.value(drawing).toStdString();
            tabOfDrawing.insert(drawing, item->text());
        }
        EXPECT_EQ(entries, int(kPreferencesTabs.size()));
    }
    ThemeManager::shared().setPreferredAppearance(AppearanceMode::system);
    window->hide();
}

// The shortcuts pane's status: the all-clear's header, its symbols and the check in green, the
// clash banner's in orange.
TEST(PreferencesPanesLooks, ShortcutsStatusIsGreenWhenClearAndOrangeOnAClash)
{
    namespace PS = L10n::PreferencesShortcuts;
    QWidget* window = settingsWindowAtMinimumSize(PreferencesTab::shortcuts);
    QScrollArea* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage(window)) != nullptr; }));
    const std::pair<QString, QColor> states[] = {{PS::systemShortcuts(), PreferencesPaneLayout::green()},
                                                 {PS::actionRequired(), PreferencesPaneLayout::orange()}};
    for (const auto& [title, tint] : states) {
        SCOPED_TRACE(title.toStdString());
        QLabel* header = labelOf(page->widget(), title);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->palette().color(QPalette::WindowText), tint);
        int symbols = 0;
        for (QLabel* symbol : header->parentWidget()->findChildren<QLabel*>()) {
            if (symbol->pixmap().isNull())
                continue;
            ++symbols;
            EXPECT_EQ(inkOf(symbol), tint);
        }
        EXPECT_EQ(symbols, 2);
    }
    window->hide();
}

// About's card: its dividers are hairlines barely darker than the card; the Support row, with its
// Website link, is there only when the build names the maker's site.
TEST(PreferencesPanesLooks, AboutHasHairlineDividersAndASupportRowOnlyWithTheSite)
{
    QWidget* window = settingsWindowAtMinimumSize(PreferencesTab::about);
    QScrollArea* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage(window)) != nullptr; }));
    QLabel* version = labelOf(page->widget(), L10n::PreferencesAbout::appVersion());
    ASSERT_NE(version, nullptr);
    QWidget* card = version->parentWidget();
    const bool hasSite = !BuildInfo::websiteUrl().isEmpty();
    QList<QWidget*> dividers;
    for (QWidget* child : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->height() <= 4 && child->width() > card->width() / 2)
            dividers << child;
    ASSERT_EQ(dividers.size(), hasSite ? 2 : 1);
    const QImage cardImage = card->grab().toImage();
    const QColor background = cardImage.pixelColor(card->width() / 2, 2);
    for (QWidget* divider : dividers) {
        EXPECT_LE(divider->height(), 1);
        const QColor line = cardImage.pixelColor(divider->mapTo(card, QPoint(divider->width() / 2, 0)));
        EXPECT_LE(std::abs(line.lightness() - background.lightness()), 40) << line.name().toStdString() << " on "
                                                                            << background.name().toStdString();
    }
    EXPECT_EQ(labelOf(page->widget(), L10n::PreferencesAbout::support()) != nullptr, hasSite);
    auto* website = page->widget()->findChild<QPushButton*>(u"website"_s);
    EXPECT_EQ(website != nullptr, hasSite);
    if (website)
        EXPECT_TRUE(website->isVisible() && website->isEnabled());
    window->hide();
}

// The Advanced pane is built as the General pane is: the same page margins and section headers,
// no group boxes of its own; the retention shows its value once, beside a stepper without a
// number; Restore is red like the History pane's Clear History.
TEST(PreferencesPanesLooks, AdvancedFollowsTheOtherPanes)
{
    const auto pageOf = [](PreferencesTab tab) {
        QWidget* window = settingsWindowAtMinimumSize(tab);
        QScrollArea* page = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (page = shownPage(window)) != nullptr; }));
        return page ? page->widget() : nullptr;
    };
    QWidget* general = pageOf(PreferencesTab::general);
    ASSERT_NE(general, nullptr);
    const QMargins generalMargins = general->layout()->contentsMargins();
    const QLabel* generalHeader = labelOf(general, L10n::PreferencesGeneral::startupSection());
    ASSERT_NE(generalHeader, nullptr);
    const QFont headerFont = generalHeader->font();
    auto* clearHistory = pageOf(PreferencesTab::history)->findChild<QPushButton*>(u"clearHistory"_s);
    ASSERT_NE(clearHistory, nullptr);
    const QColor destructive = clearHistory->palette().color(QPalette::ButtonText);

    QWidget* advanced = pageOf(PreferencesTab::advanced);
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->layout()->contentsMargins(), generalMargins);
    EXPECT_TRUE(advanced->findChildren<QGroupBox*>().isEmpty());
    for (const QString& section : {L10n::PreferencesAdvanced::backupSection(), L10n::PreferencesAdvanced::integrationSection(),
                                   L10n::PreferencesAdvanced::diagnosticsSection()}) {
        const QLabel* header = labelOf(advanced, section);
        ASSERT_NE(header, nullptr) << section.toStdString();
        EXPECT_EQ(header->font(), headerFont) << section.toStdString();
    }

    auto* stepper = advanced->findChild<QSpinBox*>();
    ASSERT_NE(stepper, nullptr);
    EXPECT_TRUE(stepper->text().isEmpty()) << stepper->text().toStdString();
    EXPECT_TRUE(labelOf(advanced, QString::number(stepper->value()) + u'd'));

    QPushButton* restore = nullptr;
    for (QPushButton* button : advanced->findChildren<QPushButton*>())
        if (button->text() == L10n::PreferencesAdvanced::restoreDefaultsButton())
            restore = button;
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->palette().color(QPalette::ButtonText), destructive);
    advanced->window()->hide();
}

// A refused shortcut opens its validation popover with arrow and frame; the popover takes no
// click: the next click reaches the switch it was meant for and closes the popover.
TEST(PreferencesPanesLooks, TheValidationPopoverIsFramedAndTakesNoClick)
{
    QWidget* window = settingsWindowAtMinimumSize(PreferencesTab::shortcuts);
    QScrollArea* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = shownPage(window)) != nullptr; }));
    const QList<ShortcutRecorderView*> rows = page->widget()->findChildren<ShortcutRecorderView*>();
    ASSERT_GE(rows.size(), 2);
    // The full-screen row takes the area row's keys.
    auto* frame = rows[0]->findChild<ShortcutValidationFrame*>();
    auto* record = rows[0]->findChild<ShortcutKeycapButton*>();
    ASSERT_TRUE(frame && record);
    record->click();
    // A, by the X keycode the recorder reads (the Mac key code of A is 0).
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, KeyCodeMapping::xKeycode(0).value_or(0), 0, 0,
                    u"A"_s);
    QCoreApplication::sendEvent(window, &press);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->popover() && frame->popover()->isVisible(); }));
    expectPopoverChrome(frame->popover());

    auto* toggle = rows[1]->findChild<QCheckBox*>();
    ASSERT_NE(toggle, nullptr);
    const bool was = toggle->isChecked();
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_NE(toggle->isChecked(), was);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->popover() || !frame->popover()->isVisible(); }));
    if (toggle->isChecked() != was)
        toggle->click();
    window->hide();
}

// A hint's popover, as the panes' setting rows open it, has the same outline, frame and shadow,
// and takes no input either.
TEST(PreferencesPanesLooks, TheHintPopoverIsFramed)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new SettingRow({.icon = u"globe"_s, .title = u"Region"_s, .description = std::nullopt,
                                      .tooltip = u"Where the bucket lives"_s},
                                     new QCheckBox));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* icon = window.findChild<HintIconView*>();
    ASSERT_NE(icon, nullptr);
    QEnterEvent enter(QPointF(2, 2), icon->mapTo(&window, QPointF(2, 2)), icon->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(icon, &enter);
    HintPopover* popover = hintHoverOf(icon)->popover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));
    expectPopoverChrome(popover);
}

// The history panel's corners are cut: clear in a translucent panel (a compositing manager runs),
// outside the mask of an opaque one; inside the outline the panel is drawn.
TEST(PreferencesPanesLooks, TheHistoryPanelsCornersAreCut)
{
    HistoryFloatingManager& history = HistoryFloatingManager::shared();
    HistoryFloatingPanelController& controller = history.panelController();
    // A panel still showing from earlier counts as presenting: toggling it would hide it.
    if (!history.isPresenting())
        history.toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.state() == HistoryFloatingPanelController::State::visible; }));
    HistoryFloatingPanel* panel = controller.panel();
    ASSERT_NE(panel, nullptr);
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint corners[] = {{1, 1}, {panel->width() - 2, 1}, {1, panel->height() - 2}, {panel->width() - 2, panel->height() - 2}};
    for (const QPoint corner : corners) {
        if (panel->testAttribute(Qt::WA_TranslucentBackground))
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        else
            EXPECT_FALSE(panel->mask().contains(corner)) << corner.x() << "," << corner.y();
    }
    EXPECT_GT(image.pixelColor(panel->width() / 2, panel->height() / 2).alpha(), 100);
    history.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.state() == HistoryFloatingPanelController::State::hidden; }));
}
