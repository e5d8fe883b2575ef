#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"

#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Shared/Localization/Texts/PreferencesMenuBar.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first letter of each word upper case, the rest lower case.
QString capitalisedWords(QStringView text)
{
    QString result = text.toString().toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return result;
}

} // namespace

PreferencesMenuBarSettingsModel::PreferencesMenuBarSettingsModel(MenuBarCustomizationStore& store,
                                                                 const MenuBarIconRenderer& renderer, QObject* parent)
    : QObject(parent), m_store(store), m_renderer(renderer)
{
    connect(&m_store, &MenuBarCustomizationStore::changed, this, &PreferencesMenuBarSettingsModel::changed);
}

std::vector<PreferencesMenuBarSettingsModel::IconTile> PreferencesMenuBarSettingsModel::iconTiles() const
{
    const bool hasCustomIcon = m_renderer.hasCustomIcon();
    std::vector<IconTile> tiles;
    for (const auto& info : kMenuBarIconStyles) {
        IconTile tile{info.style};
        tile.isSelected = info.style == m_store.iconStyle();
        tile.hasCustomIcon = hasCustomIcon;
        tile.isDropTargeted = info.style == MenuBarIconStyle::custom && m_customDropTargeted;
        tile.previewImage = previewImage(info.style);
        tile.title = iconTitle(info.style);
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

QString PreferencesMenuBarSettingsModel::iconTitle(MenuBarIconStyle style)
{
    switch (style) {
    case MenuBarIconStyle::default_:
        return L10n::PreferencesMenuBar::iconDefault();
    case MenuBarIconStyle::custom:
        return L10n::PreferencesMenuBar::iconCustom();
    default:
        return capitalisedWords(toRaw(style));
    }
}

std::optional<QImage> PreferencesMenuBarSettingsModel::previewImage(MenuBarIconStyle style) const
{
    // The tray's own picture, so a tile shows what the tray will.
    if (style == MenuBarIconStyle::custom && !m_renderer.hasCustomIcon())
        return std::nullopt;
    return m_renderer.statusImage(style);
}

bool PreferencesMenuBarSettingsModel::showsCustomIconButtons() const
{
    return m_store.iconStyle() == MenuBarIconStyle::custom;
}

void PreferencesMenuBarSettingsModel::selectIconStyle(MenuBarIconStyle style)
{
    if (style == MenuBarIconStyle::custom && !m_renderer.hasCustomIcon()) {
        emit importPanelRequested();
        return;
    }
    m_store.setIconStyle(style);
}

bool PreferencesMenuBarSettingsModel::importCustomIcon(const QString& path)
{
    if (!m_renderer.saveCustomIcon(path)) {
        setShowImportError(true);
        return false;
    }
    m_store.setIconStyle(MenuBarIconStyle::custom);
    refreshIcon();
    return true;
}

bool PreferencesMenuBarSettingsModel::handleCustomIconDrop(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return false;
    const QUrl url = urls.first();
    QMetaObject::invokeMethod(
        this,
        [this, url] {
            // Local files only: a remote or non-file link is no file to take.
            if (!url.isLocalFile())
                return;
            const QString path = url.toLocalFile();
            if (QFileInfo(path).suffix().toLower() == u"png"_s)
                importCustomIcon(path);
            else
                setShowImportError(true);
        },
        Qt::QueuedConnection);
    return true;
}

void PreferencesMenuBarSettingsModel::removeCustomIcon()
{
    m_renderer.removeCustomIcon();
    m_store.setIconStyle(MenuBarIconStyle::default_);
    refreshIcon();
}

void PreferencesMenuBarSettingsModel::resetToDefaults()
{
    m_store.resetToDefaults();
    refreshIcon();
}

void PreferencesMenuBarSettingsModel::dismissImportError()
{
    setShowImportError(false);
}

void PreferencesMenuBarSettingsModel::setCustomDropTargeted(bool targeted)
{
    if (m_customDropTargeted == targeted)
        return;
    m_customDropTargeted = targeted;
    emit customDropTargetedChanged();
}

QString PreferencesMenuBarSettingsModel::itemGroupTitle(MenuBarItemGroup group)
{
    switch (group) {
    case MenuBarItemGroup::capture:
        return L10n::PreferencesMenuBar::captureSection();
    case MenuBarItemGroup::recording:
        return L10n::PreferencesMenuBar::recordingSection();
    case MenuBarItemGroup::tools:
        return L10n::PreferencesMenuBar::toolsSection();
    }
    return {};
}

std::vector<MenuBarItemKind> PreferencesMenuBarSettingsModel::orderedItems(MenuBarItemGroup group) const
{
    return m_store.orderedItems(group);
}

bool PreferencesMenuBarSettingsModel::isVisible(MenuBarItemKind kind) const
{
    return !m_store.isHidden(kind);
}

void PreferencesMenuBarSettingsModel::setVisible(MenuBarItemKind kind, bool visible)
{
    m_store.setHidden(kind, !visible);
}

QUuid PreferencesMenuBarSettingsModel::beginDrag(MenuBarItemKind kind)
{
    const QUuid id = m_reorder.begin(kind);
    emit dragStateChanged();
    return id;
}

QByteArray PreferencesMenuBarSettingsModel::dragPayload(MenuBarItemKind kind)
{
    return toRaw(kind).toUtf8();
}

void PreferencesMenuBarSettingsModel::dragEnded(const QUuid& id)
{
    m_reorder.endLater(this, id, [this] { emit dragStateChanged(); });
}

void PreferencesMenuBarSettingsModel::dropEntered(MenuBarItemKind targetItem, int targetIndex, MenuBarItemGroup group)
{
    if (const auto move = m_reorder.moveInto(m_store.orderedItems(group), targetItem, targetIndex))
        m_store.moveItem({move->first}, move->second, group);
}

bool PreferencesMenuBarSettingsModel::performDrop()
{
    QMetaObject::invokeMethod(this, [this] { clearDrag(false); }, Qt::QueuedConnection);
    return true;
}

void PreferencesMenuBarSettingsModel::mouseReleased()
{
    clearDrag(true);
}

void PreferencesMenuBarSettingsModel::clearDrag(bool clearIdentifier)
{
    if (m_reorder.clear(clearIdentifier))
        emit dragStateChanged();
}

void PreferencesMenuBarSettingsModel::refreshIcon()
{
    m_iconRefreshID = QUuid::createUuid();
    emit iconRefreshed();
}

void PreferencesMenuBarSettingsModel::setShowImportError(bool shown)
{
    if (m_showImportError == shown)
        return;
    m_showImportError = shown;
    emit showImportErrorChanged();
}
