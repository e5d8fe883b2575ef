#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "support/DeclaredSizePng.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = MenuBarItemKind;
using G = MenuBarItemGroup;
using IconStyle = MenuBarIconStyle;

namespace {

class PreferencesMenuBarSettingsModelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    MenuBarCustomizationStore store{defaults};
    MenuBarIconRenderer renderer{dir.filePath(u"support"_s)};
    PreferencesMenuBarSettingsModel model{store, renderer};

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString png(const QString& name, QColor colour = Qt::black, const char* format = "PNG")
    {
        QImage image(18, 18, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QByteArray customIconBytes() const
    {
        QFile file(*renderer.customIconURL());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList stored(const QString& key) const
    {
        QStringList out;
        for (const QVariant& v : defaults.array(key).value_or(QVariantList()))
            out << v.toString();
        return out;
    }
    QStringList captureOrder() const
    {
        QStringList out;
        for (K k : model.orderedItems(G::capture))
            out << toRaw(k).toString();
        return out;
    }
};

} // namespace

TEST_F(PreferencesMenuBarSettingsModelTest, TilesFollowTheStoredStyleAndTheCustomFile)
{
    auto tiles = model.iconTiles();
    ASSERT_EQ(tiles.size(), 6u);
    const QStringList titles{u"Default"_s, u"Cameraviewfinder"_s, u"Camerafill"_s, u"Scissors"_s, u"Photoonrectangle"_s, u"Custom"_s};
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].style, kMenuBarIconStyles[i].style);
        EXPECT_EQ(tiles[i].title, titles[int(i)]);
        EXPECT_EQ(tiles[i].isSelected, i == 0) << i;
        EXPECT_FALSE(tiles[i].hasCustomIcon);
        // Every built-in tile shows the tray's own picture of its style; custom without a file its
        // add action.
        const std::optional<QImage> tray = i < 5 ? renderer.statusImage(tiles[i].style) : std::nullopt;
        EXPECT_EQ(tiles[i].previewImage.has_value(), i < 5) << i;
        if (tiles[i].previewImage && tray)
            EXPECT_EQ(*tiles[i].previewImage, *tray) << i;
    }
    EXPECT_TRUE(tiles[5].showsAddAction());
    EXPECT_FALSE(model.showsCustomIconButtons());

    // The custom style stored but its file missing: selected, still the add action, buttons shown.
    defaults.set(u"menuBar.iconStyle"_s, u"custom"_s);
    MenuBarCustomizationStore customStore(defaults);
    PreferencesMenuBarSettingsModel customModel(customStore, renderer);
    tiles = customModel.iconTiles();
    EXPECT_TRUE(tiles[5].isSelected);
    EXPECT_TRUE(tiles[5].showsAddAction());
    EXPECT_FALSE(tiles[5].previewImage);
    EXPECT_TRUE(customModel.showsCustomIconButtons());

    model.setCustomDropTargeted(true);
    tiles = model.iconTiles();
    EXPECT_TRUE(tiles[5].isDropTargeted);
    EXPECT_FALSE(tiles[0].isDropTargeted);
}

TEST_F(PreferencesMenuBarSettingsModelTest, CustomTileAsksForAFileUntilOneIsImported)
{
    QSignalSpy panel(&model, &PreferencesMenuBarSettingsModel::importPanelRequested);
    model.selectIconStyle(IconStyle::custom);
    EXPECT_EQ(panel.count(), 1);
    EXPECT_EQ(store.iconStyle(), IconStyle::default_);
    EXPECT_FALSE(defaults.value(u"menuBar.iconStyle"_s).isValid());

    model.selectIconStyle(IconStyle::scissors);
    EXPECT_EQ(defaults.value(u"menuBar.iconStyle"_s).toString(), u"scissors"_s);

    const QUuid before = model.iconRefreshID();
    const QString source = png(u"mine.png"_s);
    ASSERT_TRUE(model.importCustomIcon(source));
    EXPECT_EQ(store.iconStyle(), IconStyle::custom);
    EXPECT_NE(model.iconRefreshID(), before);
    EXPECT_EQ(customIconBytes(), bytes(source));  // copied unchanged
    EXPECT_TRUE(model.iconTiles()[5].previewImage);
    EXPECT_FALSE(model.iconTiles()[5].showsAddAction());

    // With a file, the custom tile selects at once.
    model.selectIconStyle(IconStyle::default_);
    model.selectIconStyle(IconStyle::custom);
    EXPECT_EQ(panel.count(), 1);
    EXPECT_EQ(store.iconStyle(), IconStyle::custom);
}

TEST_F(PreferencesMenuBarSettingsModelTest, DroppedFiles)
{
    const QString first = png(u"first.png"_s, Qt::black);
    const QString second = png(u"second.png"_s, Qt::red);
    const QString capitals = png(u"LOUD.PNG"_s, Qt::blue);
    const QString jpeg = png(u"photo.jpg"_s, Qt::white, "JPEG");
    const QString text = write(u"notes.png"_s, "just some text");
    const QString huge = write(u"huge.png"_s, declaredSizePng(30000, 30000));
    const QString jpegNamedPng = write(u"photo-as.png"_s, bytes(jpeg));

    const struct {
        const char* name;
        QList<QUrl> urls;
        bool imported;
        bool alert;
        QString source;
    } cases[] = {
        {"PNG", {QUrl::fromLocalFile(first)}, true, false, first},
        {"extension in capitals", {QUrl::fromLocalFile(capitals)}, true, false, capitals},
        {"JPEG", {QUrl::fromLocalFile(jpeg)}, false, true, {}},
        {"text named .png", {QUrl::fromLocalFile(text)}, false, true, {}},
        {"two files: the first only", {QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)}, true, false, second},
        {"PNG declaring 30000 x 30000", {QUrl::fromLocalFile(huge)}, false, true, {}},
        // The extension decides before the renderer, which opens any image.
        {"JPEG named .png", {QUrl::fromLocalFile(jpegNamedPng)}, true, false, jpegNamedPng},
        {"not a local file", {QUrl(u"https://example.invalid/icon.png"_s)}, false, false, {}},
    };
    for (const auto& c : cases) {
        renderer.removeCustomIcon();
        store.setIconStyle(IconStyle::scissors);
        model.dismissImportError();
        QSignalSpy refreshed(&model, &PreferencesMenuBarSettingsModel::iconRefreshed);
        QSignalSpy alert(&model, &PreferencesMenuBarSettingsModel::showImportErrorChanged);
        EXPECT_TRUE(model.handleCustomIconDrop(c.urls)) << c.name;
        // Taken at once, handled on a later turn.
        EXPECT_EQ(refreshed.count() + alert.count(), 0) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(renderer.hasCustomIcon(), c.imported) << c.name;
        EXPECT_EQ(model.showImportError(), c.alert) << c.name;
        EXPECT_EQ(store.iconStyle(), c.imported ? IconStyle::custom : IconStyle::scissors) << c.name;
        if (c.imported)
            EXPECT_EQ(customIconBytes(), bytes(c.source)) << c.name;
    }
    EXPECT_FALSE(model.handleCustomIconDrop({}));
}

TEST_F(PreferencesMenuBarSettingsModelTest, RemoveAndResetKeepTheirOwnParts)
{
    ASSERT_TRUE(model.importCustomIcon(png(u"mine.png"_s)));
    model.setVisible(K::captureFullscreen, true);
    model.setVisible(K::checkForUpdates, false);
    model.dropEntered(K::captureArea, 0, G::capture);  // no drag: nothing moves

    // Reset: defaults everywhere, the file stays and its tile keeps the preview.
    const QUuid before = model.iconRefreshID();
    model.resetToDefaults();
    EXPECT_NE(model.iconRefreshID(), before);
    EXPECT_EQ(store.iconStyle(), IconStyle::default_);
    EXPECT_TRUE(renderer.hasCustomIcon());
    EXPECT_TRUE(model.iconTiles()[5].previewImage);
    EXPECT_FALSE(model.isVisible(K::captureFullscreen));
    EXPECT_TRUE(model.isVisible(K::checkForUpdates));

    // The App switch adds checkForUpdates, and nothing else, to the hidden items.
    const QStringList hiddenBefore = stored(u"menuBar.hiddenItems"_s);
    model.setVisible(K::checkForUpdates, false);
    QStringList expected = hiddenBefore;
    expected << u"checkForUpdates"_s;
    expected.sort();
    EXPECT_EQ(stored(u"menuBar.hiddenItems"_s), expected);

    model.selectIconStyle(IconStyle::custom);
    model.removeCustomIcon();
    EXPECT_FALSE(renderer.hasCustomIcon());
    EXPECT_EQ(store.iconStyle(), IconStyle::default_);
    EXPECT_TRUE(model.iconTiles()[5].showsAddAction());
    model.removeCustomIcon();  // no file: still the default style, nothing reported
    EXPECT_EQ(defaults.value(u"menuBar.iconStyle"_s).toString(), u"default"_s);
    EXPECT_FALSE(model.showImportError());
}

TEST_F(PreferencesMenuBarSettingsModelTest, DraggingMovesWithinItsGroupAndStoresAtOnce)
{
    EXPECT_FALSE(model.validateDrop());  // a foreign drag of the same type is refused
    // The third capture item upwards: one place at the second row, the first place at the first.
    model.beginDrag(K::captureOCR);
    EXPECT_EQ(model.draggedItem(), K::captureOCR);
    EXPECT_TRUE(model.validateDrop());
    model.dropEntered(K::scrollingCapture, 1, G::capture);
    EXPECT_EQ(captureOrder().mid(0, 3), (QStringList{u"captureArea"_s, u"captureOCR"_s, u"scrollingCapture"_s}));
    EXPECT_EQ(stored(u"menuBar.itemOrder"_s).mid(0, 3), captureOrder().mid(0, 3));
    model.dropEntered(K::captureOCR, 1, G::capture);  // the row under the pointer is the dragged one
    model.dropEntered(K::captureArea, 0, G::capture);
    EXPECT_EQ(stored(u"menuBar.itemOrder"_s).mid(0, 3), (QStringList{u"captureOCR"_s, u"captureArea"_s, u"scrollingCapture"_s}));

    // Downwards over the next row: one place down.
    model.dropEntered(K::captureArea, 1, G::capture);
    EXPECT_EQ(captureOrder().mid(0, 3), (QStringList{u"captureArea"_s, u"captureOCR"_s, u"scrollingCapture"_s}));

    // Over another group's row: valid, but nothing moves, and dropping there changes nothing.
    const QStringList order = stored(u"menuBar.itemOrder"_s);
    model.dropEntered(K::openHistory, 4, G::tools);
    EXPECT_TRUE(model.validateDrop());
    EXPECT_TRUE(model.performDrop());
    EXPECT_EQ(stored(u"menuBar.itemOrder"_s), order);
}

TEST_F(PreferencesMenuBarSettingsModelTest, DragStateEndsOnceAndIgnoresAStaleEnd)
{
    // dragging → dropped → idle at the drag's end.
    const QUuid first = model.beginDrag(K::captureArea);
    model.performDrop();
    EXPECT_EQ(model.draggedItem(), K::captureArea);  // cleared on a later turn
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.draggedItem(); }, 2000));
    EXPECT_EQ(model.activeDragID(), first);
    model.dragEnded(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.activeDragID(); }, 2000));

    // A new drag begins before the earlier one's end arrives: the stale end changes nothing.
    const QUuid older = model.beginDrag(K::recordScreen);
    const QUuid newer = model.beginDrag(K::openHistory);
    model.dragEnded(older);
    QSignalSpy state(&model, &PreferencesMenuBarSettingsModel::dragStateChanged);
    model.dragEnded(newer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.count() == 1; }, 2000));
    EXPECT_FALSE(model.draggedItem());
    EXPECT_FALSE(model.activeDragID());

    // A left mouse-up ends a drag at once, wherever it was released.
    model.beginDrag(K::captureOCR);
    model.mouseReleased();
    EXPECT_FALSE(model.draggedItem());
    EXPECT_FALSE(model.activeDragID());
    EXPECT_EQ(PreferencesMenuBarSettingsModel::dragPayload(K::captureOCR), QByteArray("captureOCR"));
}
