#pragma once

#include "Services/MenuBar/MenuBarIconStyle.h"
#include "Services/MenuBar/MenuBarItemGroup.h"
#include "Services/MenuBar/MenuBarItemKind.h"

#include <QLatin1StringView>
#include <QObject>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

class UserDefaults;

// The user's arrangement of the menu-bar menu: the order of the reorderable entries, the hidden
// entries and the icon style. Every change is written at once to the three settings keys.
// GUI thread.
class MenuBarCustomizationStore : public QObject {
    Q_OBJECT
public:
    // Reads and normalises the stored values; writes nothing.
    explicit MenuBarCustomizationStore(UserDefaults& defaults, QObject* parent = nullptr);

    static MenuBarCustomizationStore& shared();

    // Every customizable kind once; `checkForUpdates` never.
    const std::vector<MenuBarItemKind>& itemOrder() const { return m_itemOrder; }
    const std::set<MenuBarItemKind>& hiddenItems() const { return m_hiddenItems; }
    MenuBarIconStyle iconStyle() const { return m_iconStyle; }

    static std::vector<MenuBarItemKind> defaultOrder();
    static const std::set<MenuBarItemKind>& defaultHiddenItems();

    // The kinds of the group in stored order, hidden ones included.
    std::vector<MenuBarItemKind> orderedItems(MenuBarItemGroup group) const;
    std::vector<MenuBarItemKind> orderedVisibleItems(MenuBarItemGroup group) const;
    bool isHidden(MenuBarItemKind kind) const;

    void setHidden(MenuBarItemKind kind, bool hidden);
    // Moves the rows at `sourceOffsets` of the group's list before the row at `destination`
    // (offsets of the list before the move, as list views give them).
    void moveItem(const std::set<int>& sourceOffsets, int destination, MenuBarItemGroup group);
    void setIconStyle(MenuBarIconStyle style);
    void resetToDefaults();
    // Values from the configuration file; an absent one keeps its property. Saves in every case.
    void applyConfiguration(const std::optional<std::vector<MenuBarItemKind>>& order,
                            const std::optional<std::set<MenuBarItemKind>>& hiddenItems,
                            std::optional<MenuBarIconStyle> iconStyle);

    // Stored strings to values: unknown names and duplicates dropped, missing kinds appended.
    static std::vector<MenuBarItemKind> normalizedOrder(const std::optional<QStringList>& raw);
    static std::set<MenuBarItemKind> normalizedHiddenItems(const std::optional<QStringList>& raw);
    static MenuBarIconStyle normalizedIconStyle(const std::optional<QString>& raw);

signals:
    void itemOrderChanged();
    void hiddenItemsChanged();
    void iconStyleChanged();
    // Any of the three changed.
    void changed();

private:
    void save();

    UserDefaults& m_defaults;
    std::vector<MenuBarItemKind> m_itemOrder;
    std::set<MenuBarItemKind> m_hiddenItems;
    MenuBarIconStyle m_iconStyle = MenuBarIconStyle::default_;
};
