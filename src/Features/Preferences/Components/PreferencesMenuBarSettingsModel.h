#pragma once

#include "Features/Preferences/Models/PreferencesReorderState.h"
#include "Services/MenuBar/MenuBarIconStyle.h"
#include "Services/MenuBar/MenuBarItemGroup.h"
#include "Services/MenuBar/MenuBarItemKind.h"

#include <QByteArray>
#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <vector>

class MenuBarCustomizationStore;
class MenuBarIconRenderer;

// The menu-bar settings pane without its widgets: the inputs of the icon tiles, the choice,
// import and removal of the icon, the rows of each item group with their switches, the reordering
// drag and the reset. It keeps no setting of its own: every change goes at once to the store or
// the renderer, which save it. GUI thread.
class PreferencesMenuBarSettingsModel : public QObject {
    Q_OBJECT
public:
    // The drag type of a row; its payload is the item's raw value in UTF-8 and is never read.
    static constexpr QLatin1StringView reorderMimeType{"com.didorazozavoru.menu-bar-reorder"};

    struct IconTile {
        MenuBarIconStyle style;
        bool isSelected = false;
        bool hasCustomIcon = false;
        bool isDropTargeted = false;
        // Drawn by a style without a symbol: the default image, or the custom icon when there is one.
        std::optional<QImage> previewImage;
        // Tooltip and accessible name.
        QString title;
        // The add action: the custom style without a custom icon file.
        bool showsAddAction() const { return style == MenuBarIconStyle::custom && !hasCustomIcon; }
    };

    PreferencesMenuBarSettingsModel(MenuBarCustomizationStore& store, const MenuBarIconRenderer& renderer,
                                    QObject* parent = nullptr);

    // The icon section.
    std::vector<IconTile> iconTiles() const;
    static QString iconTitle(MenuBarIconStyle style);
    std::optional<QImage> previewImage(MenuBarIconStyle style) const;
    // The Import and Remove buttons are shown while the stored style is custom.
    bool showsCustomIconButtons() const;
    // A new value each time the tiles must read the custom icon file again.
    QUuid iconRefreshID() const { return m_iconRefreshID; }
    // The custom style without a custom icon file asks for the import panel (importPanelRequested)
    // and stores nothing; any other choice is stored.
    void selectIconStyle(MenuBarIconStyle style);
    // The file becomes the custom icon and the custom style is stored; on failure the alert is
    // shown and nothing else changes.
    bool importCustomIcon(const QString& path);
    // Files dropped on the custom tile: false (refused) without any; otherwise only the first is
    // taken, on a later turn of the event loop: a local file named "*.png" in any letter case is
    // imported, another local file shows the alert, anything else is ignored.
    bool handleCustomIconDrop(const QList<QUrl>& urls);
    void removeCustomIcon();
    // Default order, hidden items and icon style; the custom icon file stays.
    void resetToDefaults();
    bool showImportError() const { return m_showImportError; }
    void dismissImportError();
    bool isCustomDropTargeted() const { return m_customDropTargeted; }
    void setCustomDropTargeted(bool targeted);

    // The item lists.
    static QString itemGroupTitle(MenuBarItemGroup group);
    std::vector<MenuBarItemKind> orderedItems(MenuBarItemGroup group) const;
    bool isVisible(MenuBarItemKind kind) const;
    void setVisible(MenuBarItemKind kind, bool visible);

    // The reordering drag. A drag starts on a row's handle and lasts until the drop, the end of
    // the drag (dragEnded, when QDrag::exec returns) or a left mouse-up in the program.
    std::optional<MenuBarItemKind> draggedItem() const { return m_reorder.dragged(); }
    std::optional<QUuid> activeDragID() const { return m_reorder.id(); }
    // Marks the item as dragged under a new identifier, which it returns.
    QUuid beginDrag(MenuBarItemKind kind);
    static QByteArray dragPayload(MenuBarItemKind kind);
    // On a later turn: clears the drag when `id` still names the latest one; a stale end is ignored.
    void dragEnded(const QUuid& id);
    // A row accepts a reorder drag only while one of its own is in progress.
    bool validateDrop() const { return m_reorder.dragged().has_value(); }
    // The pointer entered the row at `targetIndex` of `group`: the dragged item moves there and
    // the order is stored at once; an item of another group stays where it is.
    void dropEntered(MenuBarItemKind targetItem, int targetIndex, MenuBarItemGroup group);
    // Clears the dragged item on a later turn; the order was stored while moving.
    bool performDrop();
    // A left mouse-up anywhere in the program ends any drag at once.
    void mouseReleased();

signals:
    void importPanelRequested();
    void showImportErrorChanged();
    void iconRefreshed();
    void customDropTargetedChanged();
    void dragStateChanged();
    // The store's order, hidden items or icon style changed.
    void changed();

private:
    void refreshIcon();
    void setShowImportError(bool shown);
    void clearDrag(bool clearIdentifier);

    MenuBarCustomizationStore& m_store;
    const MenuBarIconRenderer& m_renderer;
    QUuid m_iconRefreshID = QUuid::createUuid();
    bool m_showImportError = false;
    bool m_customDropTargeted = false;
    PreferencesReorderState<MenuBarItemKind> m_reorder;
};
