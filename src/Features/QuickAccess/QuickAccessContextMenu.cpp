#include "Features/QuickAccess/QuickAccessContextMenu.h"

#include "Platform/ScreenTopology.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace QuickAccessContextMenuGeometry {

bool hasMenuItems(const std::vector<QuickAccessContextMenuEntry>& entries)
{
    return std::ranges::any_of(entries, [](const auto& e) { return !e.isSeparator(); });
}

int itemIndexNearCursor(const std::vector<bool>& isSeparator)
{
    const int n = static_cast<int>(isSeparator.size());
    const int index = std::max(n - 2, 0);
    if (index < n && !isSeparator[index])
        return index;
    for (int i = n - 1; i >= 0; --i)
        if (!isSeparator[i])
            return i;
    return 0;
}

static double heightOf(bool separator) { return separator ? separatorHeight : itemHeight; }

double verticalOffsetToItemCenter(int index, const std::vector<bool>& isSeparator)
{
    double offset = topInset;
    for (int i = 0; i < index && i < static_cast<int>(isSeparator.size()); ++i)
        offset += heightOf(isSeparator[i]);
    const bool separator = index >= 0 && index < static_cast<int>(isSeparator.size()) && isSeparator[index];
    return offset + heightOf(separator) / 2;
}

QSizeF menuSize(const std::vector<bool>& isSeparator, QSizeF measured)
{
    if (measured.width() > 0 && measured.height() > 0)
        return measured;
    double height = 12;
    for (const bool separator : isSeparator)
        height += heightOf(separator);
    return {fallbackWidth, height};
}

QPointF topLeftLocation(QPointF pointer, const std::vector<bool>& isSeparator, QSizeF measured,
                        std::optional<QRectF> visibleFrame, std::optional<double> measuredItemCentre)
{
    const double offset =
        measuredItemCentre.value_or(verticalOffsetToItemCenter(itemIndexNearCursor(isSeparator), isSeparator));
    const QSizeF size = menuSize(isSeparator, measured);
    double x = pointer.x() - pointerInset;
    double y = pointer.y() + offset;
    if (!visibleFrame)
        return {x, y};
    // y grows upwards: the frame's top edge is its larger y.
    const QRectF f = *visibleFrame;
    const double left = f.x(), right = f.x() + f.width(), bottom = f.y(), top = f.y() + f.height();
    x = std::min(std::max(x, left + screenMargin), right - size.width() - screenMargin);
    y = std::min(std::max(y, bottom + size.height() + screenMargin), top - screenMargin);
    return {x, y};
}

} // namespace QuickAccessContextMenuGeometry

namespace QuickAccessContextMenu {

QMenu* build(const std::vector<QuickAccessContextMenuEntry>& entries, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const auto& entry : entries) {
        if (entry.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(SymbolIcon::named(entry.systemImage), entry.title);
        item->setEnabled(entry.isEnabled);
        // Queued, so the action (which may remove the card) runs once the menu is gone; a menu
        // that closes deletes itself first, so the call waits on the menu's parent.
        QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
        QObject::connect(item, &QAction::triggered, menu, [action = entry.action, context = QPointer<QObject>(context)] {
            if (context)
                QMetaObject::invokeMethod(context.data(), action, Qt::QueuedConnection);
        });
    }
    return menu;
}

QMenu* show(const std::vector<QuickAccessContextMenuEntry>& entries, QPointF pointer, QWidget* parent)
{
    if (!QuickAccessContextMenuGeometry::hasMenuItems(entries))
        return nullptr;
    QMenu* menu = build(entries, parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    std::vector<bool> separators;
    for (const auto& entry : entries)
        separators.push_back(entry.isSeparator());

    // The geometry works in y-up global points; Qt places windows top-left.
    QScreen* primary = QGuiApplication::primaryScreen();
    const double mainHeight = primary ? primary->geometry().y() + primary->geometry().height() : 0;
    QScreen* screen = QGuiApplication::screenAt(pointer.toPoint());
    if (!screen)
        screen = primary;
    std::optional<QRectF> frame;
    if (screen)
        frame = flippedRect(QRectF(screen->availableGeometry()), mainHeight);
    const QSize hint = menu->sizeHint();
    // The style's own item and separator heights, so the chosen item really lies under the pointer.
    std::optional<double> itemCentre;
    const int near = QuickAccessContextMenuGeometry::itemIndexNearCursor(separators);
    if (near < menu->actions().size())
        if (const QRect item = menu->actionGeometry(menu->actions().at(near)); item.height() > 0)
            itemCentre = QRectF(item).center().y();
    const QPointF topLeft = QuickAccessContextMenuGeometry::topLeftLocation(
        flippedPoint(pointer, mainHeight), separators, QSizeF(hint), frame, itemCentre);
    menu->popup(flippedPoint(topLeft, mainHeight).toPoint());
    return menu;
}

} // namespace QuickAccessContextMenu
