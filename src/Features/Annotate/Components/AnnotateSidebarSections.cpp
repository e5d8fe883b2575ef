#include "Features/Annotate/Components/AnnotateSidebarSections.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Common/Components/AnnotateSidebarComponents.h"
#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/Annotate/Components/SidebarTilePreviews.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridSpacing = 8;

QGridLayout* tileGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kGridSpacing);
    grid->setVerticalSpacing(kGridSpacing);
    for (int column = 0; column < kGridColumns; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

void addToGrid(QGridLayout* grid, QWidget* tile, int index)
{
    grid->addWidget(tile, index / kGridColumns, index % kGridColumns, Qt::AlignCenter);
}

std::optional<BackgroundURL> wallpaperURL(const BackgroundStyle& style)
{
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>())
        return wallpaper->url;
    return std::nullopt;
}

QStringList readableImageExtensions()
{
    QStringList extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions << QString::fromLatin1(format).toLower();
    extensions.removeDuplicates();
    return extensions;
}

// A picture the editor can show: a regular file (links resolved) that an image reader decodes.
bool isReadableImageFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QImageReader reader(info.canonicalFilePath());
    return reader.canRead();
}

} // namespace

void raisePaddingForDecoratedBackground(AnnotateState& state)
{
    if (state.padding() <= 0)
        state.setPadding(kDecoratedBackgroundMinimumPadding);
}

// Wallpapers -------------------------------------------------------------------------------------------

SidebarWallpaperSection::SidebarWallpaperSection(AnnotateState& state, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_deps(dependencies)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SidebarSectionHeader(L10n::Common::wallpapers(), this));
    m_grid = tileGrid();
    column->addLayout(m_grid);

    m_loadingRow = makeWallpaperLoadingRow(this);
    column->addWidget(m_loadingRow);

    SystemWallpaperManager& manager = m_deps.wallpaperManager;
    connect(&manager, &SystemWallpaperManager::defaultWallpapersChanged, this, &SidebarWallpaperSection::rebuildGrid);
    connect(&manager, &SystemWallpaperManager::customWallpapersChanged, this, &SidebarWallpaperSection::rebuildGrid);
    connect(&manager, &SystemWallpaperManager::isLoadingChanged, this,
            [this] { m_loadingRow->setVisible(m_deps.wallpaperManager.isLoading()); });
    m_loadingRow->setVisible(manager.isLoading());
    rebuildGrid();
}

void SidebarWallpaperSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The manager ignores this while it loads or once its list is filled.
    m_deps.wallpaperManager.loadDefaultWallpapers();
}

void SidebarWallpaperSection::rebuildGrid()
{
    // Later: the tile whose click changed the list may still be inside that click.
    const auto retire = [](QWidget* tile) {
        tile->hide();
        tile->setParent(nullptr);
        tile->deleteLater();
    };
    for (QWidget* tile : m_defaultButtons)
        retire(tile);
    for (QWidget* tile : m_customButtons)
        retire(tile);
    if (m_addButton)
        retire(m_addButton);
    m_defaultButtons.clear();
    m_customButtons.clear();

    SystemWallpaperManager& manager = m_deps.wallpaperManager;
    int index = 0;
    for (const WallpaperItem& item : manager.defaultWallpapers()) {
        auto* tile = new DefaultWallpaperButton(item, isDefaultWallpaperSelected(item), [this, item] { selectDefaultWallpaper(item); },
                                                manager, this);
        addToGrid(m_grid, tile, index++);
        m_defaultButtons.append(tile);
    }
    for (const WallpaperItem& item : manager.customWallpapers()) {
        auto* tile = new CustomWallpaperButton(
            item.fullImageURL, isUrlSelected(item.fullImageURL), [this, item] { selectCustomWallpaper(item); },
            [this, item] { removeCustomWallpaper(item); }, manager, this);
        addToGrid(m_grid, tile, index++);
        m_customButtons.append(tile);
    }
    // Queued: the panel runs its own event loop, which should not start inside the click.
    m_addButton = new AddWallpaperButton(
        [this] { QMetaObject::invokeMethod(this, &SidebarWallpaperSection::addWallpaper, Qt::QueuedConnection); }, this);
    addToGrid(m_grid, m_addButton, index);
}

void SidebarWallpaperSection::refreshSelection()
{
    for (DefaultWallpaperButton* tile : m_defaultButtons)
        tile->setSelected(isDefaultWallpaperSelected(tile->item()));
    for (CustomWallpaperButton* tile : m_customButtons)
        tile->setSelected(isUrlSelected(tile->path()));
}

bool SidebarWallpaperSection::isDefaultWallpaperSelected(const WallpaperItem& item) const
{
    return isUrlSelected(item.fullImageURL);
}

bool SidebarWallpaperSection::isUrlSelected(const QString& path) const
{
    return wallpaperURL(m_state.backgroundStyle()) == BackgroundURL::fromLocalFile(path);
}

void SidebarWallpaperSection::selectDefaultWallpaper(const WallpaperItem& item)
{
    raisePaddingForDecoratedBackground(m_state);
    m_state.setBackgroundStyle(BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(item.fullImageURL)));
}

void SidebarWallpaperSection::selectCustomWallpaper(const WallpaperItem& item)
{
    selectDefaultWallpaper(item);
}

void SidebarWallpaperSection::removeCustomWallpaper(const WallpaperItem& item)
{
    m_deps.wallpaperManager.removeCustomWallpaper(item);
    if (isUrlSelected(item.fullImageURL))
        m_state.resetCanvasEffectsToNone();
}

DefaultWallpaperButton* SidebarWallpaperSection::defaultWallpaperButton(const QString& path) const
{
    for (DefaultWallpaperButton* tile : m_defaultButtons)
        if (tile->item().fullImageURL == path)
            return tile;
    return nullptr;
}

CustomWallpaperButton* SidebarWallpaperSection::customWallpaperButton(const QString& path) const
{
    for (CustomWallpaperButton* tile : m_customButtons)
        if (tile->path() == path)
            return tile;
    return nullptr;
}

void SidebarWallpaperSection::addWallpaper()
{
    const QStringList chosen = m_deps.dialogs.runOpenPanel(
        window(), {.title = {}, .directory = {}, .fileExtensions = readableImageExtensions(), .allowsMultipleSelection = false});
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    // Only local regular files are read: a file that is gone, a folder or a device ends silently.
    if (!QFileInfo(path).isFile())
        return;
    // A file that is there but no picture would become a background that draws nothing.
    if (!isReadableImageFile(path)) {
        m_deps.dialogs.showError(window(), L10n::AnnotateUI::unableToAddWallpaperTitle(),
                                 L10n::AnnotateUI::unableToAddWallpaperMessage(QFileInfo(path).fileName()));
        return;
    }
    if (const std::optional<WallpaperItem> item = m_deps.wallpaperManager.addCustomWallpaper(path))
        selectCustomWallpaper(*item);
}

// Blurred looks ------------------------------------------------------------------------------------------

SidebarBlurredSection::SidebarBlurredSection(AnnotateState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_previews(new SidebarTilePreviews(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SidebarSectionHeader(L10n::AnnotateUI::blurredBackground(), this));
    QGridLayout* grid = tileGrid();
    column->addLayout(grid);
    int index = 0;
    for (const BlurredBackgroundEffect effect : kBlurredBackgroundEffects) {
        auto* tile = new BlurredBackgroundEffectButton(effect, m_state.backgroundStyle(), std::nullopt, isSelected(effect),
                                                       [this, effect] { select(effect); }, this);
        addToGrid(grid, tile, index++);
        m_buttons[effect] = tile;
    }
    for (auto signal : {&AnnotateState::backgroundStyleChanged, &AnnotateState::isBlurredBackgroundEnabledChanged,
                        &AnnotateState::blurredBackgroundEffectChanged})
        connect(&m_state, signal, this, &SidebarBlurredSection::refresh);
    // A new background may make the loaded picture another address's.
    for (auto signal : {&AnnotateState::cachedBackgroundImageChanged, &AnnotateState::backgroundStyleChanged})
        connect(&m_state, signal, this, &SidebarBlurredSection::refreshPreviews);
    refresh();
    refreshPreviews();
}

SidebarBlurredSection::~SidebarBlurredSection() = default;

std::optional<QImage> SidebarBlurredSection::previewImage() const
{
    const std::optional<BackgroundURL> url = m_state.backgroundStyle().blurredEffectImageURL();
    return url ? m_state.cachedBackgroundImage(*url) : std::nullopt;
}

bool SidebarBlurredSection::isSelected(BlurredBackgroundEffect effect) const
{
    return m_state.isBlurredBackgroundEffectActive() && m_state.blurredBackgroundEffect() == effect;
}

void SidebarBlurredSection::select(BlurredBackgroundEffect effect)
{
    const BackgroundStyle& style = m_state.backgroundStyle();
    if (!style.supportsBlurredBackgroundEffect())
        return;
    if (isSelected(effect)) {
        if (const auto* blurred = style.as<BackgroundStyle::Blurred>())
            m_state.setBackgroundStyle(BackgroundStyle::wallpaper(blurred->url));
        m_state.setIsBlurredBackgroundEnabled(false);
        return;
    }
    raisePaddingForDecoratedBackground(m_state);
    if (const auto* blurred = m_state.backgroundStyle().as<BackgroundStyle::Blurred>())
        m_state.setBackgroundStyle(BackgroundStyle::wallpaper(blurred->url));
    m_state.setBlurredBackgroundEffect(effect);
    m_state.setIsBlurredBackgroundEnabled(true);
}

BlurredBackgroundEffectButton* SidebarBlurredSection::effectButton(BlurredBackgroundEffect effect) const
{
    return m_buttons.at(effect);
}

void SidebarBlurredSection::refresh()
{
    const BackgroundStyle& style = m_state.backgroundStyle();
    const bool enabled = style.supportsBlurredBackgroundEffect();
    for (const auto& [effect, tile] : m_buttons) {
        tile->setEnabled(enabled);
        tile->setSelected(isSelected(effect));
        tile->setBackground(style, style.blurredEffectImageURL() ? m_tilePreview : std::nullopt);
    }
}

void SidebarBlurredSection::refreshPreviews()
{
    const std::optional<QImage> picture = previewImage();
    const std::optional<qint64> key = picture ? std::optional(picture->cacheKey()) : std::nullopt;
    if (key == m_previewKey)
        return;
    m_previewKey = key;
    m_tilePreview = picture ? m_previews->cached(*picture) : std::nullopt;
    refresh();
    emit tilePreviewChanged();
    if (!picture || m_tilePreview)
        return;
    m_previews->preview(*picture, [this, key](const QImage& preview) {
        // A newer picture may have replaced this one meanwhile.
        if (m_previewKey != key)
            return;
        m_tilePreview = preview;
        refresh();
        emit tilePreviewChanged();
    });
}
