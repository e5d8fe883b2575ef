#include "Features/Annotate/Components/AnnotateSidebarView.h"

#include "Common/Components/AnnotateSidebarComponents.h"
#include "Features/Annotate/Components/AnnotateSidebarSections.h"
#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSidebarAlignment, "dezavovuru.annotate.alignment", QtInfoMsg)

namespace {

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QString describe(const BackgroundStyle& style)
{
    return std::visit(
        [](const auto& value) -> QString {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, BackgroundStyle::Gradient>)
                return u"gradient(%1)"_s.arg(toRaw(value.preset));
            else if constexpr (std::is_same_v<Case, BackgroundStyle::Wallpaper>)
                return u"wallpaper(%1)"_s.arg(value.url.absoluteString());
            else if constexpr (std::is_same_v<Case, BackgroundStyle::Blurred>)
                return u"blurred(%1)"_s.arg(value.url.absoluteString());
            else if constexpr (std::is_same_v<Case, BackgroundStyle::SolidColor>)
                return u"solidColor(%1)"_s.arg(value.color.name(QColor::HexArgb));
            else
                return u"none"_s;
        },
        style.value());
}

} // namespace

AnnotateSidebarSnapshot::AnnotateSidebarSnapshot(const AnnotateState& state)
    : editorMode(state.editorMode()),
      backgroundStyle(state.backgroundStyle()),
      isBlurredBackgroundEnabled(state.isBlurredBackgroundEnabled()),
      blurredBackgroundEffect(state.blurredBackgroundEffect()),
      padding(state.padding()),
      previewPadding(state.previewPadding()),
      shadowIntensity(state.shadowIntensity()),
      previewShadowIntensity(state.previewShadowIntensity()),
      cornerRadius(state.cornerRadius()),
      previewCornerRadius(state.previewCornerRadius()),
      imageAlignment(state.imageAlignment()),
      aspectRatio(state.aspectRatio()),
      aspectRatioOrientation(state.aspectRatioOrientation()),
      canvasPresets(state.canvasPresets()),
      selectedCanvasPresetId(state.selectedCanvasPresetId()),
      isSelectedCanvasPresetDirty(state.isSelectedCanvasPresetDirty()),
      defaultCanvasPresetId(state.defaultCanvasPresetId()),
      isCombineMode(state.isCombineMode()),
      combineMode(state.combineMode()),
      combineDirection(state.combineDirection()),
      combineResolvedDirection(state.combineResolvedDirection()),
      combineGap(state.combineGap())
{
}

AnnotateSidebarView::AnnotateSidebarView(AnnotateState& state, Dependencies dependencies, QWidget* parent)
    : QScrollArea(parent), m_state(state), m_deps(std::move(dependencies)), m_snapshot(state)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // A press on a control that takes no focus (a slider) leaves the focus where it is, so a number
    // being typed stays in its field.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    m_stack = new QVBoxLayout(content);
    m_stack->setContentsMargins(spacing, spacing, spacing, spacing);
    m_stack->setSpacing(spacing);

    if (m_deps.presetControls && (m_presetControls = m_deps.presetControls(m_state)))
        m_stack->addWidget(m_presetControls);
    m_stack->addWidget(makeGradientSection());
    m_wallpaperSection = new SidebarWallpaperSection(
        m_state, {.wallpaperManager = m_deps.wallpaperManager, .dialogs = m_deps.dialogs}, content);
    m_stack->addWidget(m_wallpaperSection);
    m_blurredSection = new SidebarBlurredSection(m_state, content);
    m_stack->addWidget(m_blurredSection);
    m_stack->addWidget(makeColorSection());
    m_stack->addWidget(separator(content));
    m_stack->addWidget(makeSlidersSection());
    m_ratioSection = makeRatioSection();
    m_stack->addWidget(m_ratioSection);
    m_alignmentSection = makeAlignmentSection();
    m_stack->addWidget(m_alignmentSection);
    m_mockupDivider = separator(content);
    m_stack->addWidget(m_mockupDivider);
    if (m_deps.mockupControls && (m_mockupControls = m_deps.mockupControls(m_state)))
        m_stack->addWidget(m_mockupControls);
    if (m_deps.combineControls && (m_combineControls = m_deps.combineControls(m_state)))
        m_stack->addWidget(m_combineControls);
    m_stack->addSpacing(24);
    m_stack->addStretch(1);
    setWidget(content);

    for (auto signal : {
             &AnnotateState::editorModeChanged, &AnnotateState::backgroundStyleChanged,
             &AnnotateState::isBlurredBackgroundEnabledChanged, &AnnotateState::blurredBackgroundEffectChanged,
             &AnnotateState::paddingChanged, &AnnotateState::previewPaddingChanged, &AnnotateState::shadowIntensityChanged,
             &AnnotateState::previewShadowIntensityChanged, &AnnotateState::cornerRadiusChanged,
             &AnnotateState::previewCornerRadiusChanged, &AnnotateState::imageAlignmentChanged,
             &AnnotateState::aspectRatioChanged, &AnnotateState::aspectRatioOrientationChanged,
             &AnnotateState::canvasPresetsChanged, &AnnotateState::selectedCanvasPresetIdChanged,
             &AnnotateState::isSelectedCanvasPresetDirtyChanged, &AnnotateState::defaultCanvasPresetIdChanged,
             &AnnotateState::isCombineModeChanged, &AnnotateState::combineModeChanged,
             &AnnotateState::combineDirectionChanged, &AnnotateState::combineResolvedDirectionChanged,
             &AnnotateState::combineGapChanged,
         })
        connect(&m_state, signal, this, &AnnotateSidebarView::stateDidChange);
    refresh();
}

AnnotateSidebarView::~AnnotateSidebarView()
{
    // The controls go first, while this view is whole: a number field losing its focus as it is
    // torn down would otherwise write through a binding into a half-destroyed view. Nothing they
    // report while going is written.
    m_isTearingDown = true;
    delete takeWidget();
}

QWidget* AnnotateSidebarView::makeSection(QWidget* header)
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(sectionSpacing);
    if (header) {
        header->setParent(section);
        column->addWidget(header);
    }
    return section;
}

QWidget* AnnotateSidebarView::makeGradientSection()
{
    QWidget* section = makeSection(new SidebarSectionHeader(L10n::Common::gradients()));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    for (int column = 0; column < 6; ++column)
        grid->setColumnStretch(column, 1);
    int index = 0;
    for (const GradientPreset preset : kGradientPresets) {
        auto* button = new GradientPresetButton(preset, false, [this, preset] { selectGradient(preset); }, section);
        grid->addWidget(button, index / 6, index % 6, Qt::AlignCenter);
        m_gradientButtons[preset] = button;
        ++index;
    }
    static_cast<QVBoxLayout*>(section->layout())->addLayout(grid);
    return section;
}

QWidget* AnnotateSidebarView::makeColorSection()
{
    QWidget* section = makeSection(new SidebarSectionHeader(L10n::Common::colors()));
    m_colorGrid = new CompactColorSwatchGrid(
        {.get = [this] { return backgroundColor(); }, .set = [this](std::optional<QColor> color) { setBackgroundColor(color); }},
        m_deps.paletteStore, section);
    section->layout()->addWidget(m_colorGrid);
    return section;
}

std::function<void(double)> AnnotateSidebarView::guardedWrite(std::function<void(double)> write)
{
    return [this, write = std::move(write)](double value) {
        if (!m_isTearingDown)
            write(value);
    };
}

std::function<void(bool, double)> AnnotateSidebarView::guardedPreview(std::function<void(std::optional<double>)> write)
{
    return [this, write = std::move(write)](bool isDragging, double value) {
        if (!m_isTearingDown)
            write(isDragging ? std::optional(value) : std::nullopt);
    };
}

QWidget* AnnotateSidebarView::makeSlidersSection()
{
    QWidget* section = makeSection(nullptr);
    m_paddingRow = new CompactSliderRow(
        L10n::Common::padding(),
        {.get = [this] { return m_state.padding(); }, .set = [this](double value) { commitPadding(value); }}, {0, 300},
        guardedPreview([this](std::optional<double> value) { m_state.setPreviewPadding(value); }), section);
    m_shadowRow = new CompactSliderRow(
        L10n::Common::shadow(),
        {.get = [this] { return m_state.shadowIntensity(); },
         .set = guardedWrite([this](double value) { m_state.setShadowIntensity(value); })},
        {0, 1}, guardedPreview([this](std::optional<double> value) { m_state.setPreviewShadowIntensity(value); }), section);
    // A strength from 0 to 1: as a whole number it would read only 0 or 1.
    m_shadowRow->setFieldFormat(CompactSliderRow::FieldFormat::percent);
    m_cornersRow = new CompactSliderRow(
        L10n::Common::corners(),
        {.get = [this] { return m_state.cornerRadius(); },
         .set = guardedWrite([this](double value) { m_state.setCornerRadius(value); })},
        {0, 60}, guardedPreview([this](std::optional<double> value) { m_state.setPreviewCornerRadius(value); }), section);
    for (CompactSliderRow* row : {m_paddingRow, m_shadowRow, m_cornersRow})
        section->layout()->addWidget(row);
    return section;
}

QWidget* AnnotateSidebarView::makeRatioSection()
{
    QWidget* section = makeSection(nullptr);
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(new SidebarSectionHeader(L10n::AnnotateUI::backgroundRatio(), section));
    headerRow->addStretch(1);
    // The orientation picker: two segments showing only their symbol.
    QWidget* picker = makeAspectRatioOrientationPicker(
        section, [this](AspectRatioOrientation orientation) { m_state.setAspectRatioOrientation(orientation); },
        m_orientationSegments);
    headerRow->addWidget(picker);
    auto* column = static_cast<QVBoxLayout*>(section->layout());
    column->addLayout(headerRow);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    int index = 0;
    for (const AspectRatioOption option : kAspectRatioOptions) {
        auto* button = new AspectRatioOptionButton(
            option, option == m_state.aspectRatio(), m_state.aspectRatioOrientation(),
            [this, option] { m_state.setAspectRatio(option); }, section);
        grid->addWidget(button, index / 3, index % 3);
        m_ratioButtons[option] = button;
        ++index;
    }
    column->addLayout(grid);
    return section;
}

QWidget* AnnotateSidebarView::makeAlignmentSection()
{
    QWidget* section = makeSection(new SidebarSectionHeader(L10n::AnnotateUI::alignment()));
    m_alignmentGrid = new AlignmentGrid(
        {.get = [this] { return m_state.imageAlignment(); },
         .set = [this](ImageAlignment alignment) { m_state.setImageAlignment(alignment); }},
        [this](ImageAlignment alignment) { handleAlignmentChange(alignment); }, AlignmentGrid::naturalRows, section);
    section->layout()->addWidget(m_alignmentGrid);
    section->layout()->setAlignment(m_alignmentGrid, Qt::AlignLeft);
    return section;
}

// Rules ---------------------------------------------------------------------------------------------------

void AnnotateSidebarView::selectGradient(GradientPreset preset)
{
    if (m_isTearingDown)
        return;
    raisePaddingForDecoratedBackground(m_state);
    m_state.setBackgroundStyle(BackgroundStyle::gradient(preset));
}

std::optional<QColor> AnnotateSidebarView::backgroundColor() const
{
    if (const auto* solid = m_state.backgroundStyle().as<BackgroundStyle::SolidColor>())
        return solid->color;
    return std::nullopt;
}

void AnnotateSidebarView::setBackgroundColor(const std::optional<QColor>& color)
{
    if (color && !m_isTearingDown)
        m_state.setBackgroundStyle(BackgroundStyle::solidColor(*color));
}

void AnnotateSidebarView::commitPadding(double padding)
{
    if (m_isTearingDown)
        return;
    m_state.setPadding(padding);
    if (padding > 0 && m_state.backgroundStyle().isNone())
        m_state.setBackgroundStyle(BackgroundStyle::solidColor(Qt::white));
}

void AnnotateSidebarView::handleAlignmentChange(ImageAlignment alignment)
{
    qCDebug(lcSidebarAlignment).noquote() << u"DEBUG [Alignment]: Callback fired with newAlignment = "_s + toRaw(alignment).toString();
    qCDebug(lcSidebarAlignment).noquote() << u"DEBUG [Alignment]: Current padding = %1, backgroundStyle = %2"_s
                                                 .arg(m_state.padding())
                                                 .arg(describe(m_state.backgroundStyle()));
    if (m_state.padding() < kDecoratedBackgroundMinimumPadding && alignment != ImageAlignment::center) {
        m_state.setPadding(kDecoratedBackgroundMinimumPadding);
        qCDebug(lcSidebarAlignment).noquote() << u"DEBUG [Alignment]: Set padding to 24"_s;
        if (m_state.backgroundStyle().isNone()) {
            m_state.setBackgroundStyle(BackgroundStyle::solidColor(Qt::white));
            qCDebug(lcSidebarAlignment).noquote() << u"DEBUG [Alignment]: Set background to white"_s;
        }
    }
    qCDebug(lcSidebarAlignment).noquote() << u"DEBUG [Alignment]: After - padding = %1, alignment = %2"_s
                                                 .arg(m_state.padding())
                                                 .arg(toRaw(m_state.imageAlignment()));
}

// Refreshing ----------------------------------------------------------------------------------------------

void AnnotateSidebarView::stateDidChange()
{
    AnnotateSidebarSnapshot snapshot(m_state);
    if (snapshot == m_snapshot)
        return;
    m_snapshot = std::move(snapshot);
    refresh();
}

void AnnotateSidebarView::refresh()
{
    const BackgroundStyle& style = m_state.backgroundStyle();
    const auto* gradient = style.as<BackgroundStyle::Gradient>();
    for (const auto& [preset, button] : m_gradientButtons)
        button->setSelected(gradient && gradient->preset == preset);
    m_wallpaperSection->refreshSelection();
    m_colorGrid->selectedColorDidChange();
    for (CompactSliderRow* row : {m_paddingRow, m_shadowRow, m_cornersRow})
        row->boundValueDidChange();
    for (const auto& [orientation, segment] : m_orientationSegments)
        segment->setChecked(orientation == m_state.aspectRatioOrientation());
    for (const auto& [option, button] : m_ratioButtons) {
        button->setSelected(option == m_state.aspectRatio());
        button->setOrientation(m_state.aspectRatioOrientation());
    }
    m_alignmentGrid->selectedDidChange();

    const bool combine = m_state.isCombineMode();
    const bool mockup = m_state.editorMode() == AnnotateEditorMode::mockup;
    m_ratioSection->setVisible(!combine);
    m_alignmentSection->setVisible(!combine);
    m_mockupDivider->setVisible(mockup);
    if (m_mockupControls)
        m_mockupControls->setVisible(mockup);
    if (m_combineControls)
        m_combineControls->setVisible(combine);
    emit refreshed();
}
