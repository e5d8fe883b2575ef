#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Shared/Components/MenuBarIconTile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using Tile = PreferencesMenuBarSettingsModel::IconTile;

TEST(PreferencesMenuBarSettingsView, TilesCustomButtonsAndTheImportAlertFollowTheModel)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(u"defaults.json"_s));
    MenuBarCustomizationStore store(defaults);
    MenuBarIconRenderer renderer(dir.filePath(u"support"_s));
    PreferencesMenuBarSettingsModel model(store, renderer);
    std::map<MenuBarIconStyle, Tile> latest;
    std::map<MenuBarIconStyle, std::function<void()>> actions;
    PreferencesMenuBarSettingsView view(model, [&](const Tile& tile, std::function<void()> action, QWidget* parent) {
        latest.insert_or_assign(tile.style, tile);
        actions.insert_or_assign(tile.style, std::move(action));
        return new QWidget(parent);
    });
    view.resize(640, 900);
    view.show();
    ASSERT_EQ(latest.size(), 6u);
    EXPECT_TRUE(latest.at(MenuBarIconStyle::default_).isSelected);
    auto* importButton = view.findChild<QPushButton*>(u"importButton"_s);
    ASSERT_NE(importButton, nullptr);
    EXPECT_FALSE(importButton->isVisible());

    // A tile's click selects its style; the tiles are given the new inputs.
    actions.at(MenuBarIconStyle::scissors)();
    EXPECT_EQ(store.iconStyle(), MenuBarIconStyle::scissors);
    EXPECT_TRUE(latest.at(MenuBarIconStyle::scissors).isSelected);
    EXPECT_FALSE(latest.at(MenuBarIconStyle::default_).isSelected);

    // A refused file: the alert, and dismissing it clears the model's flag.
    QFile text(dir.filePath(u"notes.png"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("text");
    text.close();
    EXPECT_FALSE(model.importCustomIcon(text.fileName()));
    auto* alert = view.findChild<QMessageBox*>(u"importErrorAlert"_s);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), u"The selected file could not be read. Please choose a valid PNG image."_s);
    EXPECT_EQ(alert->windowTitle(), u"Import Failed"_s);
    alert->buttons().first()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.showImportError(); }, 2000));

    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(dir.filePath(u"mine.png"_s)));
    ASSERT_TRUE(model.importCustomIcon(dir.filePath(u"mine.png"_s)));
    EXPECT_TRUE(importButton->isVisible());
    EXPECT_TRUE(latest.at(MenuBarIconStyle::custom).hasCustomIcon);
    EXPECT_TRUE(latest.at(MenuBarIconStyle::custom).previewImage);
    view.findChild<QPushButton*>(u"removeCustomButton"_s)->click();
    EXPECT_FALSE(importButton->isVisible());
    EXPECT_TRUE(latest.at(MenuBarIconStyle::custom).showsAddAction());
}

// Without a factory of its own the pane draws its icon styles as icon tiles: the stored style
// carries the ring and badge, the custom style without a file its add action, and a click on a
// tile's square selects its style.
TEST(PreferencesMenuBarSettingsView, StandardTilesAreIconTilesThatSelectTheirStyle)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(u"defaults.json"_s));
    MenuBarCustomizationStore store(defaults);
    MenuBarIconRenderer renderer(dir.filePath(u"support"_s));
    PreferencesMenuBarSettingsModel model(store, renderer);
    PreferencesMenuBarSettingsView view(model);
    view.resize(640, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const auto tileOf = [&](const QString& raw) {
        auto* slot = view.findChild<QWidget*>(u"iconTile:"_s + raw);
        return slot ? slot->template findChild<MenuBarIconTile*>() : nullptr;
    };
    auto* standard = tileOf(u"default"_s);
    auto* scissors = tileOf(u"scissors"_s);
    auto* custom = tileOf(u"custom"_s);
    ASSERT_TRUE(standard && scissors && custom);
    EXPECT_TRUE(standard->currentLook().showsRing);
    EXPECT_TRUE(standard->currentLook().showsBadge);
    EXPECT_FALSE(scissors->currentLook().showsRing);
    EXPECT_EQ(custom->currentLook().content, MenuBarIconTile::Content::plus);
    EXPECT_TRUE(custom->currentLook().dashedBorder.has_value());

    QTest::mouseClick(scissors, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_EQ(store.iconStyle(), MenuBarIconStyle::scissors);
    // The tiles are made anew; the old ones go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tileOf(u"scissors"_s)->currentLook().showsRing);
    EXPECT_FALSE(tileOf(u"default"_s)->currentLook().showsRing);
}
