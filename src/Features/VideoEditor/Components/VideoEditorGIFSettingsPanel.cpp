#include "Features/VideoEditor/Components/VideoEditorGIFSettingsPanel.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

enum GIFInfoBadge { gifSizeBadge, gifFramesBadge, gifDurationBadge };

} // namespace

QString title(VideoEditorGIFInspectorTab tab)
{
    switch (tab) {
    case VideoEditorGIFInspectorTab::dimensions:
        return L10n::Common::dimensions();
    case VideoEditorGIFInspectorTab::info:
        return L10n::VideoEditor::gifInfo();
    }
    return {};
}

QString summary(VideoEditorGIFInspectorTab tab, const VideoEditorState& state)
{
    switch (tab) {
    case VideoEditorGIFInspectorTab::dimensions:
        return exportDimensionSummaryText(state.exportSettings().exportSize(state.naturalSize()));
    case VideoEditorGIFInspectorTab::info:
        return gifInfoSummary(state.gifFrameCount(), state.gifDuration(), state.naturalSize());
    }
    return {};
}

VideoEditorGIFSettingsPanel::VideoEditorGIFSettingsPanel(VideoEditorState& state, QWidget* parent)
    : ExportCardFrame(14, {ColorToken::Source::white, 0.04}, {ColorToken::Source::white, 0.08}, parent), m_state(state)
{
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(10, 10, 10, 10);
    card->setSpacing(8);

    m_inspector = new ExportCardInspector(12, 10, this);
    m_inspector->hide();
    card->addWidget(m_inspector);

    m_dimensions = new ExportCardDimensionsContent(m_state, {kGIFExportMinimumCustomSide, 8, true}, this);
    m_contents[std::size_t(VideoEditorGIFInspectorTab::dimensions)] = m_dimensions;
    m_contents[std::size_t(VideoEditorGIFInspectorTab::info)] = makeInfoContent();
    for (QWidget* content : m_contents)
        content->hide();

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (const auto& info : kVideoEditorGIFInspectorTabs) {
        const VideoEditorGIFInspectorTab tab = info.tab;
        auto* button = new ExportCardTabButton(info.icon.toString(), title(tab), 8, [this, tab] { toggleTab(tab); }, this);
        m_tabButtons[std::size_t(tab)] = button;
        row->addWidget(button);
    }
    row->addSpacing(10);
    row->addStretch(1);

    auto* sizes = new QVBoxLayout;
    sizes->setSpacing(3);
    const QFont captionFont = exportCardFont(10, QFont::Medium);
    const QFont valueFont = exportCardFont(14, QFont::DemiBold);
    auto* currentTitle = new SidebarLabel(L10n::Common::currentSize(), captionFont, {ColorToken::Source::secondaryLabel, 1}, this);
    m_currentSize = new SidebarLabel(QString(), valueFont, {ColorToken::Source::primaryLabel, 1}, this);
    m_estimateTitle = new SidebarLabel(L10n::Common::estimatedSize(), captionFont, {ColorToken::Source::secondaryLabel, 1}, this);
    m_estimateTitle->setContentsMargins(0, 4, 0, 0);
    m_estimate = new SidebarLabel(QString(), valueFont, {ColorToken::Source::primaryLabel, 1}, this);
    QPalette green = m_estimate->palette();
    green.setColor(QPalette::WindowText, exportCardGreen());
    m_estimate->setPalette(green);
    for (SidebarLabel* label : {currentTitle, m_currentSize, m_estimateTitle, m_estimate}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sizes->addWidget(label, 0, Qt::AlignRight);
    }
    row->addLayout(sizes);
    card->addLayout(row);

    VideoEditorExportOptions& options = m_state.exportOptions();
    connect(&options, &VideoEditorExportOptions::exportSettingsChanged, this, &VideoEditorGIFSettingsPanel::refresh);
    connect(&options, &VideoEditorExportOptions::estimatedFileSizeChanged, this, &VideoEditorGIFSettingsPanel::refresh);
    connect(&m_state, &VideoEditorState::assetChanged, this, &VideoEditorGIFSettingsPanel::refresh);
    connect(&m_state, &VideoEditorState::metadataLoaded, this, &VideoEditorGIFSettingsPanel::refresh);
    connect(&m_state.file(), &VideoEditorFile::sourceURLChanged, this, &VideoEditorGIFSettingsPanel::refresh);
    refresh();
}

void VideoEditorGIFSettingsPanel::toggleTab(VideoEditorGIFInspectorTab tab)
{
    if (m_expandedTab == tab)
        m_expandedTab.reset();
    else
        m_expandedTab = tab;
    for (const auto& info : kVideoEditorGIFInspectorTabs)
        m_tabButtons[std::size_t(info.tab)]->setOpen(m_expandedTab == info.tab);
    if (!m_expandedTab) {
        m_inspector->hide();
        return;
    }
    const auto& info = kVideoEditorGIFInspectorTabs[std::size_t(*m_expandedTab)];
    m_inspector->showTab(info.icon.toString(), title(*m_expandedTab), m_contents[std::size_t(*m_expandedTab)]);
    m_inspector->setSummary(summary(*m_expandedTab, m_state));
    m_inspector->show();
    m_inspector->animateIn();
}

QString VideoEditorGIFSettingsPanel::currentSizeText() const
{
    return m_currentSize->text();
}

QString VideoEditorGIFSettingsPanel::estimatedSizeText() const
{
    return m_estimate->isVisibleTo(this) ? m_estimate->text() : QString();
}

QWidget* VideoEditorGIFSettingsPanel::makeInfoContent()
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const std::array<QString, 3> symbols {QStringLiteral("photo"), QStringLiteral("square.stack.3d.down.right"), QStringLiteral("clock")};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        ExportCardCapsule::Look look;
        look.font = exportCardFont(10, QFont::Medium);
        look.text = {ColorToken::Source::primaryLabel, 1};
        look.fill = {ColorToken::Source::white, 0.05};
        look.stroke = ColorToken {ColorToken::Source::white, 0.08};
        look.symbol = symbols[i];
        m_infoBadges[i] = new ExportCardCapsule(QString(), look, content);
        row->addWidget(m_infoBadges[i]);
    }
    row->addStretch(1);
    return content;
}

void VideoEditorGIFSettingsPanel::refresh()
{
    for (const auto& info : kVideoEditorGIFInspectorTabs)
        m_tabButtons[std::size_t(info.tab)]->setSummary(summary(info.tab, m_state));
    if (m_expandedTab)
        m_inspector->setSummary(summary(*m_expandedTab, m_state));
    m_dimensions->refresh();

    const QSizeF natural = m_state.naturalSize();
    m_infoBadges[gifSizeBadge]->setVisible(natural.width() > 0);
    m_infoBadges[gifSizeBadge]->setText(QStringLiteral("%1 \u00D7 %2").arg(saturatedTruncation(natural.width())).arg(saturatedTruncation(natural.height())));
    m_infoBadges[gifFramesBadge]->setVisible(m_state.gifFrameCount() >= 1);
    m_infoBadges[gifFramesBadge]->setText(L10n::VideoEditor::framesCount(m_state.gifFrameCount()));
    m_infoBadges[gifDurationBadge]->setVisible(m_state.gifDuration() > 0);
    m_infoBadges[gifDurationBadge]->setText(gifDurationText(m_state.gifDuration()));

    m_currentSize->setText(m_state.fileSizeString());
    const bool showsEstimate = m_state.exportSettings().dimensionPreset != ExportDimensionPreset::original && m_state.estimatedFileSize() > 0;
    m_estimateTitle->setVisible(showsEstimate);
    m_estimate->setVisible(showsEstimate);
    m_estimate->setText(formattedEstimatedFileSize(m_state.estimatedFileSize()));
}
