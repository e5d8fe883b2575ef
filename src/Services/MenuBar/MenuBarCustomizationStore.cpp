#include "Services/MenuBar/MenuBarCustomizationStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarSettings.h"

#include <QMetaType>

#include <algorithm>

MenuBarCustomizationStore::MenuBarCustomizationStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults),
      m_itemOrder(normalizedOrder(defaults.stored(MenuBarSettingKeys::itemOrder))),
      m_hiddenItems(normalizedHiddenItems(defaults.stored(MenuBarSettingKeys::hiddenItems))),
      m_iconStyle(normalizedIconStyle(defaults.stored(MenuBarSettingKeys::iconStyle)))
{
}

MenuBarCustomizationStore& MenuBarCustomizationStore::shared()
{
    static MenuBarCustomizationStore* store = new MenuBarCustomizationStore(UserDefaults::shared());
    return *store;
}

std::vector<MenuBarItemKind> MenuBarCustomizationStore::defaultOrder()
{
    return normalizedOrder(std::nullopt);
}

const std::set<MenuBarItemKind>& MenuBarCustomizationStore::defaultHiddenItems()
{
    static const std::set<MenuBarItemKind> hidden{
        MenuBarItemKind::captureAreaAnnotate, MenuBarItemKind::captureApplication, MenuBarItemKind::captureFullscreen,
        MenuBarItemKind::captureActiveWindow, MenuBarItemKind::captureSmartElement, MenuBarItemKind::captureObjectCutout,
        MenuBarItemKind::recordApplication,   MenuBarItemKind::openAnnotate,       MenuBarItemKind::combineImages,
        MenuBarItemKind::editVideo,           MenuBarItemKind::cloudUploads,       MenuBarItemKind::shortcutList,
    };
    return hidden;
}

std::vector<MenuBarItemKind> MenuBarCustomizationStore::normalizedOrder(const std::optional<QStringList>& raw)
{
    std::vector<MenuBarItemKind> order;
    std::set<MenuBarItemKind> taken;
    for (const QString& name : raw.value_or(QStringList())) {
        const std::optional<MenuBarItemKind> kind = menuBarItemKindFromRaw(name);
        if (!kind || !isCustomizable(*kind) || !taken.insert(*kind).second)
            continue;
        order.push_back(*kind);
    }
    for (const auto& info : kMenuBarItemKinds) {
        if (isCustomizable(info.kind) && !taken.contains(info.kind))
            order.push_back(info.kind);
    }
    return order;
}

std::set<MenuBarItemKind> MenuBarCustomizationStore::normalizedHiddenItems(const std::optional<QStringList>& raw)
{
    if (!raw)
        return defaultHiddenItems();
    std::set<MenuBarItemKind> hidden;
    for (const QString& name : *raw) {
        if (const std::optional<MenuBarItemKind> kind = menuBarItemKindFromRaw(name))
            hidden.insert(*kind);
    }
    return hidden;
}

MenuBarIconStyle MenuBarCustomizationStore::normalizedIconStyle(const std::optional<QString>& raw)
{
    if (!raw)
        return MenuBarIconStyle::default_;
    return menuBarIconStyleFromRaw(*raw).value_or(MenuBarIconStyle::default_);
}

std::vector<MenuBarItemKind> MenuBarCustomizationStore::orderedItems(MenuBarItemGroup group) const
{
    std::vector<MenuBarItemKind> items;
    for (MenuBarItemKind kind : m_itemOrder) {
        if (::group(kind) == group)
            items.push_back(kind);
    }
    return items;
}

std::vector<MenuBarItemKind> MenuBarCustomizationStore::orderedVisibleItems(MenuBarItemGroup group) const
{
    std::vector<MenuBarItemKind> items = orderedItems(group);
    std::erase_if(items, [this](MenuBarItemKind kind) { return isHidden(kind); });
    return items;
}

bool MenuBarCustomizationStore::isHidden(MenuBarItemKind kind) const
{
    return m_hiddenItems.contains(kind);
}

void MenuBarCustomizationStore::setHidden(MenuBarItemKind kind, bool hidden)
{
    if (!isCustomizable(kind) && !isHideableOnly(kind))
        return;
    if (hidden)
        m_hiddenItems.insert(kind);
    else
        m_hiddenItems.erase(kind);
    emit hiddenItemsChanged();
    save();
}

void MenuBarCustomizationStore::moveItem(const std::set<int>& sourceOffsets, int destination, MenuBarItemGroup group)
{
    if (sourceOffsets.empty())
        return;
    std::vector<MenuBarItemKind> list = orderedItems(group);
    std::vector<MenuBarItemKind> moved;
    int below = 0;
    for (int offset : sourceOffsets) {
        // Offsets outside the group's rows name nothing that could move.
        if (offset < 0 || offset >= int(list.size()))
            continue;
        moved.push_back(list[std::size_t(offset)]);
        if (offset < destination)
            ++below;
    }
    if (moved.empty())
        return;
    for (auto it = sourceOffsets.rbegin(); it != sourceOffsets.rend(); ++it) {
        if (*it >= 0 && *it < int(list.size()))
            list.erase(list.begin() + *it);
    }
    const int insertAt = std::clamp(destination - below, 0, int(list.size()));
    list.insert(list.begin() + insertAt, moved.begin(), moved.end());

    QStringList raw;
    auto next = list.begin();
    for (MenuBarItemKind kind : m_itemOrder) {
        if (::group(kind) == group && next != list.end())
            raw.append(toRaw(*next++).toString());
        else
            raw.append(toRaw(kind).toString());
    }
    m_itemOrder = normalizedOrder(raw);
    emit itemOrderChanged();
    save();
}

void MenuBarCustomizationStore::setIconStyle(MenuBarIconStyle style)
{
    m_iconStyle = style;
    emit iconStyleChanged();
    save();
}

void MenuBarCustomizationStore::resetToDefaults()
{
    m_itemOrder = defaultOrder();
    m_hiddenItems = defaultHiddenItems();
    m_iconStyle = MenuBarIconStyle::default_;
    emit itemOrderChanged();
    emit hiddenItemsChanged();
    emit iconStyleChanged();
    save();
}

void MenuBarCustomizationStore::applyConfiguration(const std::optional<std::vector<MenuBarItemKind>>& order,
                                                   const std::optional<std::set<MenuBarItemKind>>& hiddenItems,
                                                   std::optional<MenuBarIconStyle> iconStyle)
{
    if (order) {
        QStringList raw;
        for (MenuBarItemKind kind : *order)
            raw.append(toRaw(kind).toString());
        m_itemOrder = normalizedOrder(raw);
        emit itemOrderChanged();
    }
    if (hiddenItems) {
        std::set<MenuBarItemKind> kept;
        for (MenuBarItemKind kind : *hiddenItems) {
            if (isCustomizable(kind) || isHideableOnly(kind))
                kept.insert(kind);
        }
        m_hiddenItems = std::move(kept);
        emit hiddenItemsChanged();
    }
    if (iconStyle) {
        m_iconStyle = *iconStyle;
        emit iconStyleChanged();
    }
    save();
}

void MenuBarCustomizationStore::save()
{
    QVariantList order;
    for (MenuBarItemKind kind : m_itemOrder)
        order.append(toRaw(kind).toString());
    QStringList hidden;
    for (MenuBarItemKind kind : m_hiddenItems)
        hidden.append(toRaw(kind).toString());
    // Ascending code-point order: QString compares UTF-16 units, the same order for these names.
    std::sort(hidden.begin(), hidden.end());
    QVariantList hiddenList;
    for (const QString& name : hidden)
        hiddenList.append(name);
    m_defaults.set(MenuBarSettingKeys::itemOrder.name(), order);
    m_defaults.set(MenuBarSettingKeys::hiddenItems.name(), hiddenList);
    m_defaults.set(MenuBarSettingKeys::iconStyle, toRaw(m_iconStyle).toString());
    emit changed();
}
