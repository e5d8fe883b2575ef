#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Common/Components/AnnotateSidebarComponents.h"
#include "Shared/Components/SidebarSectionHeader.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarValues.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kVideoBackgroundTileColumns = 6;
constexpr int kVideoBackgroundGridSpacing = 8;
constexpr int kVideoBackgroundSectionSpacing = 8;
constexpr double kVideoBackgroundNoneCornerRadius = 6;
constexpr ColorToken kVideoBackgroundAccent{ColorToken::Source::accent, 1};

QGridLayout* videoBackgroundTileGrid(int columns)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kVideoBackgroundGridSpacing);
    grid->setVerticalSpacing(kVideoBackgroundGridSpacing);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

// A section: a column of spacing 8 that starts with its header when it has one.
QWidget* videoBackgroundSection(QWidget* parent, const std::optional<QString>& title)
{
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kVideoBackgroundSectionSpacing);
    if (title)
        column->addWidget(new SidebarSectionHeader(*title, section));
    return section;
}

QStringList videoBackgroundImageExtensions()
{
    QStringList extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions << QString::fromLatin1(format).toLower();
    extensions.removeDuplicates();
    return extensions;
}

// "None", full width on a rounded fill: the accent at 30 % ringed in the accent while the canvas
// has no background, else the resting item fill.
class VideoBackgroundNoneButton : public QAbstractButton {
public:
    explicit VideoBackgroundNoneButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(L10n::Common::none());
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCheckable(false);
    }

    void setSelected(bool selected)
    {
        if (m_isSelected == selected)
            return;
        m_isSelected = selected;
        update();
    }
    bool isSelected() const { return m_isSelected; }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(Typography::labelMedium());
        return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 2 * 8};
    }
    QSize minimumSizeHint() const override { return {20, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(m_isSelected ? QPen(kVideoBackgroundAccent.resolve(palette()), 2) : QPen(Qt::NoPen));
        painter.setBrush(m_isSelected ? kVideoBackgroundAccent.withOpacity(0.3).resolve(palette())
                                      : SidebarColors::itemDefault.resolve(palette()));
        painter.drawRoundedRect(bounds, kVideoBackgroundNoneCornerRadius, kVideoBackgroundNoneCornerRadius);
        painter.setFont(Typography::labelMedium());
        painter.setPen(SidebarColors::labelPrimary.resolve(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_isSelected = false;
};

} // namespace

VideoBackgroundSidebarView::VideoBackgroundSidebarView(VideoEditorState& state, Dependencies dependencies, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_deps(dependencies)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // A press on a slider leaves a number being typed in its field.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* none = new VideoBackgroundNoneButton(content);
    connect(none, &QAbstractButton::clicked, this, &VideoBackgroundSidebarView::selectNone);
    m_noneButton = none;
    column->addWidget(none);
    column->addWidget(makeGradientSection(content));
    column->addWidget(makeWallpaperSection(content));
    column->addWidget(makeColorSection(content));
    column->addWidget(makeSidebarDivider(content));
    column->addWidget(makeSlidersSection(content));
    column->addWidget(makeRatioSection(content));
    column->addSpacing(24);
    column->addStretch(1);
    m_scroll->setWidget(content);
    m_scroll->viewport()->setAutoFillBackground(false);

    VideoEditorBackground& background = m_state.background();
    connect(&background, &VideoEditorBackground::backgroundStyleChanged, this, &VideoBackgroundSidebarView::refreshBackground);
    connect(&background, &VideoEditorBackground::backgroundPaddingChanged, m_paddingRow, &CompactSliderRow::boundValueDidChange);
    connect(&background, &VideoEditorBackground::backgroundShadowIntensityChanged, m_shadowRow,
            &CompactSliderRow::boundValueDidChange);
    connect(&background, &VideoEditorBackground::backgroundCornerRadiusChanged, m_cornersRow,
            &CompactSliderRow::boundValueDidChange);
    connect(&m_state.exportOptions(), &VideoEditorExportOptions::exportSettingsChanged, this, [this] {
        syncOrientationWithExportPreset();
        refreshRatio();
    });

    SystemWallpaperManager& manager = m_deps.wallpaperManager;
    connect(&manager, &SystemWallpaperManager::defaultWallpapersChanged, this, &VideoBackgroundSidebarView::rebuildWallpaperGrid);
    connect(&manager, &SystemWallpaperManager::customWallpapersChanged, this, &VideoBackgroundSidebarView::rebuildWallpaperGrid);
    connect(&manager, &SystemWallpaperManager::isLoadingChanged, this,
            [this] { m_loadingRow->setVisible(m_deps.wallpaperManager.isLoading()); });

    syncOrientationWithExportPreset();
    refreshBackground();
    refreshRatio();
}

VideoBackgroundSidebarView::~VideoBackgroundSidebarView()
{
    // The children go after this body: nothing the state publishes meanwhile reaches them.
    disconnect(&m_state.background(), nullptr, this, nullptr);
    disconnect(&m_state.exportOptions(), nullptr, this, nullptr);
}

void VideoBackgroundSidebarView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The library ignores this while it loads or once its list is filled.
    m_deps.wallpaperManager.loadDefaultWallpapers();
}

// Sections ------------------------------------------------------------------------------------------------

QWidget* VideoBackgroundSidebarView::makeGradientSection(QWidget* parent)
{
    QWidget* section = videoBackgroundSection(parent, L10n::Common::gradients());
    QGridLayout* grid = videoBackgroundTileGrid(kVideoBackgroundTileColumns);
    int index = 0;
    for (const GradientPreset preset : kGradientPresets) {
        auto* tile = new GradientPresetButton(preset, false, [this, preset] { selectGradient(preset); }, section);
        grid->addWidget(tile, index / kVideoBackgroundTileColumns, index % kVideoBackgroundTileColumns, Qt::AlignCenter);
        m_gradientButtons[preset] = tile;
        ++index;
    }
    static_cast<QVBoxLayout*>(section->layout())->addLayout(grid);
    return section;
}

QWidget* VideoBackgroundSidebarView::makeWallpaperSection(QWidget* parent)
{
    QWidget* section = videoBackgroundSection(parent, L10n::Common::wallpapers());
    m_wallpaperGrid = videoBackgroundTileGrid(kVideoBackgroundTileColumns);
    auto* column = static_cast<QVBoxLayout*>(section->layout());
    column->addLayout(m_wallpaperGrid);

    m_loadingRow = makeWallpaperLoadingRow(section);
    column->addWidget(m_loadingRow);
    m_loadingRow->setVisible(m_deps.wallpaperManager.isLoading());
    rebuildWallpaperGrid();
    return section;
}

QWidget* VideoBackgroundSidebarView::makeColorSection(QWidget* parent)
{
    QWidget* section = videoBackgroundSection(parent, L10n::Common::colors());
    m_colorGrid = new CompactColorSwatchGrid(
        {.get = [this] { return videoBackgroundSolidColor(m_state.background().backgroundStyle()); },
         .set =
             [this](std::optional<QColor> color) {
                 if (color)
                     selectColor(*color);
             }},
        m_deps.paletteStore, section);
    // The picker writes through the binding: opening it applies a solid colour and Cancel writes
    // back the colour it read when it opened, so that colour stays.
    section->layout()->addWidget(m_colorGrid);
    return section;
}

QWidget* VideoBackgroundSidebarView::makeSlidersSection(QWidget* parent)
{
    QWidget* section = videoBackgroundSection(parent, std::nullopt);
    VideoEditorBackground& background = m_state.background();
    for (const VideoBackgroundSliderInfo& info : kVideoBackgroundSliders) {
        Binding<double> value;
        switch (info.slider) {
        case VideoBackgroundSlider::padding:
            value = {[&background] { return background.backgroundPadding(); }, [this](double v) { commitPadding(v); }};
            break;
        case VideoBackgroundSlider::shadow:
            value = {[&background] { return background.backgroundShadowIntensity(); },
                     [&background](double v) { background.setBackgroundShadowIntensity(v); }};
            break;
        case VideoBackgroundSlider::corners:
            value = {[&background] { return background.backgroundCornerRadius(); },
                     [&background](double v) { background.setBackgroundCornerRadius(v); }};
            break;
        }
        auto* row = new CompactSliderRow(videoBackgroundSliderLabel(info.slider), std::move(value), info.range, {}, section);
        row->setFieldFormat(info.fieldFormat);
        section->layout()->addWidget(row);
        (info.slider == VideoBackgroundSlider::padding ? m_paddingRow
         : info.slider == VideoBackgroundSlider::shadow ? m_shadowRow
                                                        : m_cornersRow) = row;
    }
    return section;
}

QWidget* VideoBackgroundSidebarView::makeRatioSection(QWidget* parent)
{
    QWidget* section = videoBackgroundSection(parent, std::nullopt);
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(new SidebarSectionHeader(L10n::AnnotateUI::backgroundRatio(), section));
    headerRow->addStretch(1);
    // The orientation picker: two small segments showing only their symbol.
    QWidget* picker = makeAspectRatioOrientationPicker(
        section, [this](AspectRatioOrientation orientation) { setAspectRatioOrientation(orientation); },
        m_orientationSegments);
    for (const auto& [orientation, segment] : m_orientationSegments) {
        segment->setFocusPolicy(Qt::NoFocus);
        segment->setAccessibleName(toRaw(orientation).toString());
    }
    headerRow->addWidget(picker);
    auto* column = static_cast<QVBoxLayout*>(section->layout());
    column->addLayout(headerRow);

    QGridLayout* grid = videoBackgroundTileGrid(3);
    int index = 0;
    for (const AspectRatioOption option : kAspectRatioOptions) {
        auto* button = new AspectRatioOptionButton(option, false, m_orientation, [this, option] { applyBackgroundRatio(option); },
                                                   section);
        grid->addWidget(button, index / 3, index % 3);
        m_ratioButtons[option] = button;
        ++index;
    }
    column->addLayout(grid);
    return section;
}

void VideoBackgroundSidebarView::rebuildWallpaperGrid()
{
    // Later: the tile whose click changed the list may still be inside that click.
    const auto retire = [](QWidget* tile) {
        tile->hide();
        tile->setParent(nullptr);
        tile->deleteLater();
    };
    for (QWidget* tile : std::as_const(m_defaultButtons))
        retire(tile);
    for (QWidget* tile : std::as_const(m_customButtons))
        retire(tile);
    if (m_addButton)
        retire(m_addButton);
    m_defaultButtons.clear();
    m_customButtons.clear();

    // The section is the tiles' parent, so that a custom tile's remove badge can overhang it.
    QWidget* tiles = m_wallpaperGrid->parentWidget();
    SystemWallpaperManager& manager = m_deps.wallpaperManager;
    const BackgroundStyle& style = m_state.background().backgroundStyle();
    const auto place = [this](QWidget* tile, int index) {
        m_wallpaperGrid->addWidget(tile, index / kVideoBackgroundTileColumns, index % kVideoBackgroundTileColumns, Qt::AlignCenter);
    };
    int index = 0;
    for (const WallpaperItem& item : manager.defaultWallpapers()) {
        auto* tile = new DefaultWallpaperButton(item, isVideoBackgroundWallpaper(style, item.fullImageURL),
                                                [this, item] { selectWallpaper(item); }, manager, tiles);
        place(tile, index++);
        m_defaultButtons.append(tile);
    }
    for (const WallpaperItem& item : manager.customWallpapers()) {
        auto* tile = new CustomWallpaperButton(
            item.fullImageURL, isVideoBackgroundWallpaper(style, item.fullImageURL), [this, item] { selectWallpaper(item); },
            [this, item] { removeCustomWallpaper(item); }, manager, tiles);
        place(tile, index++);
        m_customButtons.append(tile);
    }
    // Queued: the panel runs its own event loop, which should not start inside the click.
    m_addButton = new AddWallpaperButton(
        [this] { QMetaObject::invokeMethod(this, &VideoBackgroundSidebarView::addCustomWallpaper, Qt::QueuedConnection); },
        tiles);
    place(m_addButton, index);
    for (QWidget* tile : std::as_const(m_defaultButtons))
        tile->show();
    for (QWidget* tile : std::as_const(m_customButtons))
        tile->show();
    m_addButton->show();
}

// Choices ----------------------------------------------------------------------------------------------------

void VideoBackgroundSidebarView::chooseBackground(const BackgroundStyle& style)
{
    VideoEditorBackground& background = m_state.background();
    const double padding = videoBackgroundPaddingForChoice(background.backgroundPadding());
    if (padding != background.backgroundPadding())
        background.setBackgroundPadding(padding);
    // The background logs the change and loads or drops its images.
    background.setBackgroundStyle(style);
}

void VideoBackgroundSidebarView::selectNone()
{
    VideoEditorBackground& background = m_state.background();
    background.setBackgroundStyle(BackgroundStyle::none());
    background.setBackgroundPadding(0);
}

void VideoBackgroundSidebarView::selectGradient(GradientPreset preset)
{
    chooseBackground(BackgroundStyle::gradient(preset));
}

void VideoBackgroundSidebarView::selectWallpaper(const WallpaperItem& item)
{
    chooseBackground(BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(item.fullImageURL)));
}

void VideoBackgroundSidebarView::selectColor(const QColor& color)
{
    chooseBackground(BackgroundStyle::solidColor(color));
}

void VideoBackgroundSidebarView::removeCustomWallpaper(const WallpaperItem& item)
{
    const bool shown = isVideoBackgroundWallpaper(m_state.background().backgroundStyle(), item.fullImageURL);
    m_deps.wallpaperManager.removeCustomWallpaper(item);
    if (shown)
        selectNone();
}

void VideoBackgroundSidebarView::addCustomWallpaper()
{
    const QStringList chosen = m_deps.dialogs.runOpenPanel(
        window(),
        {.title = {}, .directory = {}, .fileExtensions = videoBackgroundImageExtensions(), .allowsMultipleSelection = false});
    if (chosen.isEmpty())
        return;
    // Only a local regular file becomes a wallpaper; anything else ends silently.
    const QString path = chosen.first();
    if (!QFileInfo(path).isFile())
        return;
    if (const std::optional<WallpaperItem> item = m_deps.wallpaperManager.addCustomWallpaper(path))
        selectWallpaper(*item);
}

void VideoBackgroundSidebarView::commitPadding(double padding)
{
    VideoEditorBackground& background = m_state.background();
    background.setBackgroundPadding(padding);
    if (const std::optional<BackgroundStyle> style = videoBackgroundStyleForPadding(padding, background.backgroundStyle()))
        background.setBackgroundStyle(*style);
}

// Ratio --------------------------------------------------------------------------------------------------------

std::optional<AspectRatioOption> VideoBackgroundSidebarView::selectedAspectRatioOption() const
{
    return selectedVideoBackgroundRatio(m_state.exportSettings().dimensionPreset);
}

void VideoBackgroundSidebarView::applyBackgroundRatio(AspectRatioOption option)
{
    m_state.updateExportSettings(
        videoBackgroundRatioSettings(m_state.exportSettings(), option, m_orientation, m_state.naturalSize()));
}

void VideoBackgroundSidebarView::setAspectRatioOrientation(AspectRatioOrientation orientation)
{
    m_orientation = orientation;
    refreshRatio();
    const std::optional<AspectRatioOption> selected = selectedAspectRatioOption();
    if (videoBackgroundRatioFollowsOrientation(selected))
        applyBackgroundRatio(*selected);
}

void VideoBackgroundSidebarView::syncOrientationWithExportPreset()
{
    if (const std::optional<AspectRatioOrientation> orientation =
            videoBackgroundOrientation(m_state.exportSettings().dimensionPreset))
        m_orientation = *orientation;
}

// Refresh --------------------------------------------------------------------------------------------------------

void VideoBackgroundSidebarView::refreshBackground()
{
    const BackgroundStyle& style = m_state.background().backgroundStyle();
    static_cast<VideoBackgroundNoneButton*>(m_noneButton)->setSelected(style.isNone());
    const auto* gradient = style.as<BackgroundStyle::Gradient>();
    for (const auto& [preset, tile] : m_gradientButtons)
        tile->setSelected(gradient && gradient->preset == preset);
    for (DefaultWallpaperButton* tile : std::as_const(m_defaultButtons))
        tile->setSelected(isVideoBackgroundWallpaper(style, tile->item().fullImageURL));
    for (CustomWallpaperButton* tile : std::as_const(m_customButtons))
        tile->setSelected(isVideoBackgroundWallpaper(style, tile->path()));
    m_colorGrid->selectedColorDidChange();
}

void VideoBackgroundSidebarView::refreshRatio()
{
    const std::optional<AspectRatioOption> selected = selectedAspectRatioOption();
    for (const auto& [option, button] : m_ratioButtons) {
        button->setOrientation(m_orientation);
        button->setSelected(selected == option);
    }
    for (const auto& [orientation, segment] : m_orientationSegments)
        segment->setChecked(orientation == m_orientation);
}

DefaultWallpaperButton* VideoBackgroundSidebarView::defaultWallpaperButton(const QString& path) const
{
    for (DefaultWallpaperButton* tile : m_defaultButtons)
        if (tile->item().fullImageURL == path)
            return tile;
    return nullptr;
}

CustomWallpaperButton* VideoBackgroundSidebarView::customWallpaperButton(const QString& path) const
{
    for (CustomWallpaperButton* tile : m_customButtons)
        if (tile->path() == path)
            return tile;
    return nullptr;
}
