#include "Features/VideoEditor/Components/VideoEditorVideoExportSettingsPanel.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/Common.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr std::array kVideoExportQualities {ExportQuality::low, ExportQuality::medium, ExportQuality::high};
constexpr std::array kVideoExportAudioModes {AudioExportMode::keep, AudioExportMode::mute, AudioExportMode::custom};

// A role's label: its symbol and name in one line, 108 points wide.
class VideoExportVolumeLabel : public QWidget {
public:
    VideoExportVolumeLabel(VideoEditorAudioTrackRole role, QWidget* parent)
        : QWidget(parent), m_symbol(role.icon().toString()), m_text(role.localizedLabel())
    {
        setFont(exportCardFont(10, QFont::Medium));
        setFixedSize(108, QFontMetrics(font()).height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor color = ColorToken {ColorToken::Source::secondaryLabel, 1}.resolve(palette());
        const int side = QFontMetrics(font()).height();
        drawCentred(painter, tintedSymbol(m_symbol, 10, color, devicePixelRatioF()), QRectF(0, 0, side, height()));
        painter.setFont(font());
        painter.setPen(color);
        const QRect text(side + 4, 0, width() - side - 4, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(font()).elidedText(m_text, Qt::ElideRight, text.width()));
    }

private:
    QString m_symbol;
    QString m_text;
};

} // namespace

QString title(VideoEditorExportInspectorTab tab)
{
    switch (tab) {
    case VideoEditorExportInspectorTab::quality:
        return L10n::Common::quality();
    case VideoEditorExportInspectorTab::dimensions:
        return L10n::Common::dimensions();
    case VideoEditorExportInspectorTab::audio:
        return L10n::Common::audio();
    }
    return {};
}

QString summary(VideoEditorExportInspectorTab tab, const VideoEditorState& state)
{
    const ExportSettings& settings = state.exportSettings();
    switch (tab) {
    case VideoEditorExportInspectorTab::quality:
        return localizedLabel(settings.quality);
    case VideoEditorExportInspectorTab::dimensions:
        return exportDimensionSummaryText(state.exportOutputSize());
    case VideoEditorExportInspectorTab::audio:
        return exportAudioSummary(settings, state.audioTrackRoles());
    }
    return {};
}

VideoExportSettingsPanel::VideoExportSettingsPanel(VideoEditorState& state, QWidget* parent)
    : ExportCardFrame(14, {ColorToken::Source::white, 0.04}, {ColorToken::Source::white, 0.08}, parent), m_state(state)
{
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(12, 12, 12, 12);
    card->setSpacing(10);

    m_inspector = new ExportCardInspector(14, 12, this);
    m_inspector->hide();
    card->addWidget(m_inspector);

    m_contents[std::size_t(VideoEditorExportInspectorTab::quality)] = makeQualityContent();
    m_dimensions = new ExportCardDimensionsContent(m_state, {kVideoExportMinimumCustomSide, 10, false}, this);
    m_contents[std::size_t(VideoEditorExportInspectorTab::dimensions)] = m_dimensions;
    m_contents[std::size_t(VideoEditorExportInspectorTab::audio)] = makeAudioContent();
    for (QWidget* content : m_contents)
        content->hide();

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    for (const auto& info : kVideoEditorExportInspectorTabs) {
        const VideoEditorExportInspectorTab tab = info.tab;
        auto* button = new ExportCardTabButton(info.icon.toString(), title(tab), 9, [this, tab] { toggleTab(tab); }, this);
        m_tabButtons[std::size_t(tab)] = button;
        row->addWidget(button);
    }
    row->addSpacing(12);
    row->addStretch(1);
    auto* sizeColumn = new QVBoxLayout;
    sizeColumn->setSpacing(3);
    auto* estimateTitle = new SidebarLabel(L10n::Common::estimatedSize(), exportCardFont(10, QFont::Medium), {ColorToken::Source::secondaryLabel, 1}, this);
    estimateTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_estimate = new SidebarLabel(QString(), exportCardFont(14, QFont::DemiBold), {ColorToken::Source::primaryLabel, 1}, this);
    m_estimate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeColumn->addWidget(estimateTitle, 0, Qt::AlignRight);
    sizeColumn->addWidget(m_estimate, 0, Qt::AlignRight);
    row->addLayout(sizeColumn);
    card->addLayout(row);

    VideoEditorExportOptions& options = m_state.exportOptions();
    connect(&options, &VideoEditorExportOptions::exportSettingsChanged, this, &VideoExportSettingsPanel::refresh);
    connect(&options, &VideoEditorExportOptions::estimatedFileSizeChanged, this, &VideoExportSettingsPanel::refresh);
    connect(&m_state, &VideoEditorState::assetChanged, this, &VideoExportSettingsPanel::refresh);
    connect(&m_state, &VideoEditorState::metadataLoaded, this, &VideoExportSettingsPanel::refresh);
    connect(&m_state.background(), &VideoEditorBackground::canvasAssigned, this, &VideoExportSettingsPanel::refresh);
    refresh();
}

void VideoExportSettingsPanel::toggleTab(VideoEditorExportInspectorTab tab)
{
    if (m_expandedTab == tab)
        m_expandedTab.reset();
    else
        m_expandedTab = tab;
    for (const auto& info : kVideoEditorExportInspectorTabs)
        m_tabButtons[std::size_t(info.tab)]->setOpen(m_expandedTab == info.tab);
    if (!m_expandedTab) {
        m_inspector->hide();
        return;
    }
    const auto& info = kVideoEditorExportInspectorTabs[std::size_t(*m_expandedTab)];
    m_inspector->showTab(info.icon.toString(), title(*m_expandedTab), m_contents[std::size_t(*m_expandedTab)]);
    m_inspector->setSummary(summary(*m_expandedTab, m_state));
    m_inspector->show();
    m_inspector->animateIn();
}

QString VideoExportSettingsPanel::estimatedSizeText() const
{
    return m_estimate->text();
}

QWidget* VideoExportSettingsPanel::makeQualityContent()
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (ExportQuality quality : kVideoExportQualities) {
        auto* chip = new ExportCardChip(localizedLabel(quality), std::nullopt, ExportCardChip::choiceLook(), [this, quality] {
            ExportSettings settings = m_state.exportSettings();
            settings.quality = quality;
            m_state.updateExportSettings(settings);
        }, content);
        m_qualityChips << chip;
        row->addWidget(chip);
    }
    row->addStretch(1);
    return content;
}

QWidget* VideoExportSettingsPanel::makeAudioContent()
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* modes = new QHBoxLayout;
    modes->setSpacing(6);
    for (AudioExportMode mode : kVideoExportAudioModes) {
        auto* chip = new ExportCardChip(localizedLabel(mode), icon(mode).toString(), ExportCardChip::choiceLook(), [this, mode] {
            m_state.updateExportSettings(withAudioMode(m_state.exportSettings(), mode));
        }, content);
        m_audioModeChips << chip;
        modes->addWidget(chip);
    }
    modes->addStretch(1);
    column->addLayout(modes);
    m_volumeRows = new QWidget(content);
    m_volumeLayout = new QVBoxLayout(m_volumeRows);
    m_volumeLayout->setContentsMargins(0, 0, 0, 0);
    m_volumeLayout->setSpacing(8);
    column->addWidget(m_volumeRows);
    return content;
}

void VideoExportSettingsPanel::rebuildVolumeRows()
{
    const std::vector<VideoEditorAudioTrackRole> roles = customAudioVolumeRoles(m_state.audioTrackRoles());
    if (roles == m_volumeRoles && !m_volumeSliders.isEmpty())
        return;
    m_volumeRoles = roles;
    while (QLayoutItem* item = m_volumeLayout->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* cell = inner->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        }
        delete item;
    }
    m_volumeSliders.clear();
    m_volumeReadouts.clear();
    for (const VideoEditorAudioTrackRole role : roles) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new VideoExportVolumeLabel(role, m_volumeRows));
        row->addWidget(new SidebarLabel(QStringLiteral("0%"), exportCardFont(9, QFont::Normal), {ColorToken::Source::secondaryLabel, 1}, m_volumeRows));
        auto* slider = new QSlider(Qt::Horizontal, m_volumeRows);
        slider->setAccessibleName(role.localizedLabel());
        slider->setRange(0, int(kExportVolumeMaximum) * volumeSliderResolution);
        slider->setFixedWidth(140);
        slider->setAttribute(Qt::WA_MacSmallSize);
        // Every reported movement writes, through the 5 % step, with no throttle.
        connect(slider, &QSlider::valueChanged, this, [this, role](int position) {
            m_state.updateExportSettings(withAudioVolume(m_state.exportSettings(), role, double(position) / volumeSliderResolution));
        });
        row->addWidget(slider);
        auto* readout = new SidebarLabel(QString(), exportCardFont(11, QFont::Medium), {ColorToken::Source::secondaryLabel, 1}, m_volumeRows);
        readout->setFixedWidth(40);
        readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(readout);
        row->addStretch(1);
        m_volumeLayout->addLayout(row);
        m_volumeSliders << slider;
        m_volumeReadouts << readout;
    }
}

void VideoExportSettingsPanel::refresh()
{
    const ExportSettings& settings = m_state.exportSettings();
    for (const auto& info : kVideoEditorExportInspectorTabs)
        m_tabButtons[std::size_t(info.tab)]->setSummary(summary(info.tab, m_state));
    if (m_expandedTab)
        m_inspector->setSummary(summary(*m_expandedTab, m_state));
    m_estimate->setText(formattedEstimatedFileSize(m_state.estimatedFileSize()));

    for (int i = 0; i < m_qualityChips.size(); ++i)
        m_qualityChips[i]->setSelected(kVideoExportQualities[std::size_t(i)] == settings.quality);
    m_dimensions->refresh();
    for (int i = 0; i < m_audioModeChips.size(); ++i)
        m_audioModeChips[i]->setSelected(kVideoExportAudioModes[std::size_t(i)] == settings.audioMode);

    const bool isCustom = settings.audioMode == AudioExportMode::custom;
    m_volumeRows->setVisible(isCustom);
    rebuildVolumeRows();
    for (std::size_t i = 0; i < m_volumeRoles.size(); ++i) {
        const float volume = settings.audioVolumeFor(m_volumeRoles[i]);
        QSlider* slider = m_volumeSliders[qsizetype(i)];
        // A slider under the pointer keeps its own position; the others show the stored volume.
        if (!slider->isSliderDown()) {
            const QSignalBlocker block(slider);
            slider->setValue(int(std::lround(double(volume) * volumeSliderResolution)));
        }
        m_volumeReadouts[qsizetype(i)]->setText(exportVolumePercentText(volume));
    }
}
