#include "Features/VideoEditor/Components/VideoEditorRightSidebar.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The system font at a pixel size and weight.
QFont zoomSettingsFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor zoomSettingsSecondary(const QPalette& palette)
{
    return SidebarColors::labelSecondary.resolve(palette);
}

// Text that wraps onto as many lines as it needs, in one colour.
QLabel* zoomSettingsText(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The hint style: 10 points, the secondary colour at 0.8, wrapping.
QLabel* zoomSettingsHint(const QString& text, QWidget* parent)
{
    return zoomSettingsText(text, zoomSettingsFont(10), withOpacity(zoomSettingsSecondary(parent->palette()), 0.8), parent);
}

// A symbol as a fixed-size label.
QLabel* zoomSettingsSymbol(const QString& name, int size, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(tintedSymbol(name, size, color, parent->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

QVBoxLayout* zoomSettingsColumn(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QHBoxLayout* zoomSettingsRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

QWidget* zoomSettingsDivider(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, withOpacity(palette.color(QPalette::WindowText), 0.12));
    line->setPalette(palette);
    return line;
}

// A chip: padded 6 and 3, the zoom accent at 0.3 when current, white at 0.1 otherwise.
ZoomSettingsButton::Look zoomSettingsChipLook(const QString& text, bool isCurrent, const QPalette& palette)
{
    return {
        .text = text,
        .font = zoomSettingsFont(9, QFont::Medium),
        .foreground = palette.color(QPalette::WindowText),
        .fill = isCurrent ? withOpacity(ZoomColors::primary(), 0.3) : withOpacity(Qt::white, 0.1),
        .isCurrent = isCurrent,
    };
}

ZoomSettingsButton::Look zoomSettingsPresetLook(const CenterPreset& preset, bool isCurrent, const QPalette& palette)
{
    return {
        .icon = preset.icon,
        .iconSize = 10,
        .foreground = palette.color(QPalette::WindowText),
        .fill = isCurrent ? withOpacity(ZoomColors::primary(), 0.3) : withOpacity(Qt::white, 0.1),
        .fixedSide = 24,
        .isCurrent = isCurrent,
    };
}

ZoomSettingsButton::Look zoomSettingsModeLook(const QString& title, const QString& icon, bool isSelected, bool isDisabled,
                                              const QPalette& palette)
{
    const QColor accent = ZoomColors::primary();
    return {
        .icon = icon,
        .iconSize = 10,
        .text = title,
        .font = zoomSettingsFont(11, QFont::Medium),
        .foreground = isDisabled ? zoomSettingsSecondary(palette) : palette.color(QPalette::WindowText),
        .fill = isSelected ? withOpacity(accent, 0.22) : withOpacity(Qt::white, 0.08),
        .border = isSelected ? withOpacity(accent, 0.45) : QColor(Qt::transparent),
        .cornerRadius = 8,
        .horizontalPadding = 6,
        .verticalPadding = 7,
        .spacing = 6,
        .isCurrent = isSelected,
    };
}

ZoomSettingsButton::Look zoomSettingsEnableLook(bool isEnabled, const QPalette& palette)
{
    return {
        .icon = isEnabled ? u"eye"_s : u"eye.slash"_s,
        .iconSize = 10,
        .text = isEnabled ? L10n::Common::enabled() : L10n::Common::disabled(),
        .font = zoomSettingsFont(10),
        .foreground = palette.color(QPalette::WindowText),
        .fill = withOpacity(Qt::white, 0.1),
        .horizontalPadding = 8,
        .verticalPadding = 4,
        .isCurrent = isEnabled,
    };
}

const QColor kZoomSettingsRed(255, 59, 48);
const QColor kZoomSettingsGreen(52, 199, 89);

} // namespace

// Button --------------------------------------------------------------------------------------------

ZoomSettingsButton::ZoomSettingsButton(Look look, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(std::move(look))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setText(m_look.text);
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void ZoomSettingsButton::setLook(Look look)
{
    m_look = std::move(look);
    setText(m_look.text);
    updateGeometry();
    update();
}

QSize ZoomSettingsButton::sizeHint() const
{
    if (m_look.fixedSide > 0)
        return {m_look.fixedSide, m_look.fixedSide};
    const QFontMetrics metrics(m_look.font);
    int width = 2 * m_look.horizontalPadding;
    int height = 0;
    if (!m_look.icon.isEmpty()) {
        width += m_look.iconSize;
        height = m_look.iconSize;
    }
    if (!m_look.text.isEmpty()) {
        width += metrics.horizontalAdvance(m_look.text) + (m_look.icon.isEmpty() ? 0 : m_look.spacing);
        height = std::max(height, metrics.height());
    }
    return {width, height + 2 * m_look.verticalPadding};
}

QSize ZoomSettingsButton::minimumSizeHint() const
{
    return sizeHint();
}

void ZoomSettingsButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF frame = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill);
    painter.drawRoundedRect(frame, m_look.cornerRadius, m_look.cornerRadius);
    if (m_look.border.alpha() > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_look.border, 1));
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), m_look.cornerRadius - 0.5, m_look.cornerRadius - 0.5);
    }

    const QFontMetrics metrics(m_look.font);
    const bool hasIcon = !m_look.icon.isEmpty();
    const bool hasText = !m_look.text.isEmpty();
    const int textWidth = hasText ? metrics.horizontalAdvance(m_look.text) : 0;
    const int contentWidth = (hasIcon ? m_look.iconSize : 0) + textWidth + (hasIcon && hasText ? m_look.spacing : 0);
    double x = frame.center().x() - contentWidth / 2.0;
    if (hasIcon) {
        const QRectF iconFrame(x, frame.center().y() - m_look.iconSize / 2.0, m_look.iconSize, m_look.iconSize);
        drawCentred(painter, tintedSymbol(m_look.icon, m_look.iconSize, m_look.foreground, devicePixelRatioF()), iconFrame);
        x += m_look.iconSize + (hasText ? m_look.spacing : 0);
    }
    if (hasText) {
        painter.setFont(m_look.font);
        painter.setPen(m_look.foreground);
        painter.drawText(QRectF(x, frame.top(), textWidth + 1, frame.height()), Qt::AlignLeft | Qt::AlignVCenter, m_look.text);
    }
}

// Zoom settings ------------------------------------------------------------------------------------

ZoomSettingsContent::ZoomSettingsContent(VideoEditorState& state, std::optional<QImage> previewImage, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_previewImage(std::move(previewImage))
{
    auto* column = zoomSettingsColumn(this, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(m_scroll);

    VideoEditorTimeline& timeline = m_state.timeline();
    connect(&timeline, &VideoEditorTimeline::zoomSegmentsChanged, this, &ZoomSettingsContent::stateDidChange);
    connect(&timeline, &VideoEditorTimeline::selectedZoomIdChanged, this, &ZoomSettingsContent::stateDidChange);
    VideoEditorRecordingInfo& info = m_state.recordingInfo();
    connect(&info, &VideoEditorRecordingInfo::zoomTransitionDurationChanged, this, &ZoomSettingsContent::stateDidChange);
    connect(&info, &VideoEditorRecordingInfo::recordingMetadataChanged, this, &ZoomSettingsContent::stateDidChange);

    // First shown: the copies take the state's values.
    m_snapshot = localStateSnapshot(selectedSegment(), m_state.zoomTransitionDuration());
    syncLocalState();
    stateDidChange();
}

ZoomSettingsContent::~ZoomSettingsContent() = default;

void ZoomSettingsContent::setPreviewImage(std::optional<QImage> image)
{
    m_previewImage = std::move(image);
    if (m_centerPicker)
        m_centerPicker->setPreviewImage(m_previewImage);
}

std::optional<ZoomSegment> ZoomSettingsContent::selectedSegment() const
{
    return m_state.timeline().selectedZoomSegment();
}

void ZoomSettingsContent::stateDidChange()
{
    const std::optional<ZoomSegment> segment = selectedSegment();
    const std::optional<LocalStateSnapshot> snapshot = localStateSnapshot(segment, m_state.zoomTransitionDuration());
    if (snapshot != m_snapshot) {
        m_snapshot = snapshot;
        syncLocalState();
    }
    const Shape shape{
        .hasSegment = segment.has_value(),
        .zoomType = segment ? segment->zoomType : ZoomType::manual,
        .hasMouseTrackingData = m_state.hasMouseTrackingData(),
    };
    if (shape != m_shape) {
        m_shape = shape;
        rebuild();
    } else {
        refresh();
    }
}

void ZoomSettingsContent::syncLocalState()
{
    m_localTransitionDuration = m_state.zoomTransitionDuration();
    if (const std::optional<ZoomSegment> segment = selectedSegment()) {
        m_localZoomLevel = segment->zoomLevel;
        m_localCenter = segment->zoomCenter;
        m_localFollowSpeed = segment->followSpeed;
        m_localFocusMargin = segment->focusMargin;
    }
}

void ZoomSettingsContent::rebuild()
{
    // The old page may hold the button whose click brought us here: it goes once that returns.
    if (QWidget* old = m_scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    m_manualButton = m_autoButton = m_enableButton = m_deleteButton = nullptr;
    m_badge = nullptr;
    m_zoomLevelRow = m_transitionRow = m_followSpeedRow = m_focusMarginRow = nullptr;
    m_centerPicker = nullptr;
    m_zoomLevelChips.clear();
    m_transitionChips.clear();
    m_centerPresetButtons.clear();
    m_modeNote.reset();

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    const std::optional<ZoomSegment> segment = selectedSegment();
    const auto add = [&](QWidget* section) {
        section->setParent(page);
        column->addWidget(section);
    };
    if (segment) {
        add(modeSection(*segment));
        add(zoomSettingsDivider(page));
        add(zoomLevelSection());
        add(transitionSmoothnessSection());
        if (segment->isAutoMode()) {
            add(followSpeedSection());
            add(focusMarginSection());
        } else {
            add(centerPickerSection());
        }
        add(zoomSettingsDivider(page));
        add(actionsSection());
    } else {
        add(emptyState());
    }
    column->addSpacing(20);
    column->addStretch(1);
    m_scroll->setWidget(page);
    refresh();
}

void ZoomSettingsContent::refresh()
{
    const std::optional<ZoomSegment> segment = selectedSegment();
    for (CompactSliderRow* row : {m_zoomLevelRow.data(), m_transitionRow.data(), m_followSpeedRow.data(), m_focusMarginRow.data()}) {
        if (row)
            row->boundValueDidChange();
    }
    for (qsizetype i = 0; i < m_zoomLevelChips.size(); ++i) {
        const double preset = kZoomLevelPresets[size_t(i)];
        m_zoomLevelChips[i]->setLook(
            zoomSettingsChipLook(zoomLevelPresetLabel(preset), isZoomLevelPresetCurrent(m_localZoomLevel, preset), palette()));
    }
    const QList<TransitionPreset> transitions = transitionPresets();
    for (qsizetype i = 0; i < m_transitionChips.size() && i < transitions.size(); ++i) {
        m_transitionChips[i]->setLook(zoomSettingsChipLook(
            transitions[i].title, isTransitionPresetCurrent(m_localTransitionDuration, transitions[i]), palette()));
    }
    const QList<CenterPreset> centers = centerPresets();
    for (qsizetype i = 0; i < m_centerPresetButtons.size() && i < centers.size(); ++i)
        m_centerPresetButtons[i]->setLook(zoomSettingsPresetLook(centers[i], isNearPreset(m_localCenter, centers[i].point), palette()));
    if (m_centerPicker)
        m_centerPicker->centerDidChange();
    if (m_enableButton && segment)
        m_enableButton->setLook(zoomSettingsEnableLook(segment->isEnabled, palette()));
}

ZoomSettingsButton* ZoomSettingsContent::modeButton(ZoomType type) const
{
    return type == ZoomType::auto_ ? m_autoButton.data() : m_manualButton.data();
}

QString ZoomSettingsContent::modeBadgeText() const
{
    return m_badge ? m_badge->text() : QString();
}

std::optional<ZoomModeNote> ZoomSettingsContent::modeNote() const
{
    return m_modeNote;
}

// Sections -----------------------------------------------------------------------------------------

QWidget* ZoomSettingsContent::modeSection(const ZoomSegment& segment)
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 12);
    const QColor text = palette().color(QPalette::WindowText);

    auto* header = zoomSettingsRow(6);
    header->addWidget(zoomSettingsSymbol(u"plus.magnifyingglass"_s, 12, text, section));
    auto* title = new QLabel(L10n::VideoEditor::zoomItem(), section);
    title->setFont(zoomSettingsFont(12, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    const bool isAuto = segment.isAutoMode();
    const QColor badgeColor = isAuto ? kZoomSettingsGreen : ZoomColors::primary();
    m_badge = new QLabel(zoomModeBadgeText(segment.zoomType), section);
    m_badge->setFont(zoomSettingsFont(9, QFont::DemiBold));
    m_badge->setStyleSheet(u"QLabel { padding: 3px 6px; border-radius: 4px; background: rgba(%1, %2, %3, 0.18); color: %4; }"_s
                               .arg(badgeColor.red())
                               .arg(badgeColor.green())
                               .arg(badgeColor.blue())
                               .arg(badgeColor.name()));
    header->addWidget(m_badge);
    column->addLayout(header);

    auto* buttons = zoomSettingsRow(8);
    m_manualButton = new ZoomSettingsButton(
        zoomSettingsModeLook(L10n::VideoEditor::manual(), u"hand.tap"_s, !isAuto, false, palette()),
        [this] { applyZoomMode(ZoomType::manual); }, section);
    const bool autoDisabled = !canSwitchSelectedSegmentToAuto(m_state.hasMouseTrackingData(), segment);
    m_autoButton = new ZoomSettingsButton(
        zoomSettingsModeLook(L10n::VideoEditor::autoMode(), u"camera.metering.center.weighted"_s, isAuto, autoDisabled, palette()),
        [this] { applyZoomMode(ZoomType::auto_); }, section);
    m_autoButton->setEnabled(!autoDisabled);
    for (ZoomSettingsButton* button : {m_manualButton.data(), m_autoButton.data()}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);

    m_modeNote = zoomModeNote(segment.zoomType, m_state.hasMouseTrackingData());
    switch (*m_modeNote) {
    case ZoomModeNote::followMouseActive:
        column->addWidget(zoomSettingsHint(L10n::VideoEditor::followMouseActiveDescription(), section));
        break;
    case ZoomModeNote::manualMode:
        column->addWidget(zoomSettingsHint(L10n::VideoEditor::manualModeDescription(), section));
        break;
    case ZoomModeNote::availabilityWarning:
        column->addWidget(availabilityWarning());
        break;
    }
    return section;
}

QWidget* ZoomSettingsContent::availabilityWarning()
{
    auto* box = new QWidget;
    box->setObjectName(u"zoomAvailabilityWarning"_s);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(u"#zoomAvailabilityWarning { background: rgba(255, 255, 255, 0.06); border-radius: 8px; }"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    const QColor secondary = zoomSettingsSecondary(palette());
    auto* title = zoomSettingsRow(4);
    title->addWidget(zoomSettingsSymbol(u"cursorarrow.slash"_s, 11, secondary, box));
    title->addWidget(zoomSettingsText(L10n::VideoEditor::mouseTrackingDataUnavailable(), zoomSettingsFont(11, QFont::Medium), secondary, box), 1);
    column->addLayout(title);
    column->addWidget(zoomSettingsHint(L10n::VideoEditor::followMouseOnlyWorksWithDidoRazozavoru(), box));
    return box;
}

QWidget* ZoomSettingsContent::zoomLevelSection()
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 6);
    constexpr ZoomSettingsSliderSpec spec = ZoomSettingsSliders::zoomLevel;
    m_zoomLevelRow = new CompactSliderRow(
        L10n::VideoEditor::zoomLevel(),
        stepped(Binding<double>{[this] { return m_localZoomLevel; },
                                [this](double value) {
                                    m_localZoomLevel = value;
                                    applyZoomLevel();
                                }},
                spec.step, spec.lower, spec.upper),
        {spec.lower, spec.upper, spec.step}, CompactSliderRow::ReadOut{&zoomDisplayValue, u"1x"_s, u"4x"_s},
        [this](bool, double value) {
            m_localZoomLevel = value;
            refresh();
        },
        section);
    column->addWidget(m_zoomLevelRow);
    auto* chips = zoomSettingsRow(4);
    for (const double preset : kZoomLevelPresets) {
        auto* chip = new ZoomSettingsButton(zoomSettingsChipLook(zoomLevelPresetLabel(preset), false, palette()),
                                            [this, preset] {
                                                m_localZoomLevel = preset;
                                                applyZoomLevel();
                                                refresh();
                                            },
                                            section);
        chips->addWidget(chip);
        m_zoomLevelChips.append(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    return section;
}

QWidget* ZoomSettingsContent::transitionSmoothnessSection()
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 6);
    constexpr ZoomSettingsSliderSpec spec = ZoomSettingsSliders::transitionDuration;
    m_transitionRow = new CompactSliderRow(
        L10n::VideoEditor::transitionSmoothness(),
        stepped(Binding<double>{[this] { return m_localTransitionDuration; },
                                [this](double value) {
                                    m_localTransitionDuration = value;
                                    applyTransitionDuration();
                                }},
                spec.step, spec.lower, spec.upper),
        {spec.lower, spec.upper, spec.step},
        CompactSliderRow::ReadOut{&transitionDisplayValue, L10n::VideoEditor::fast(), L10n::VideoEditor::smooth()},
        [this](bool, double value) {
            m_localTransitionDuration = value;
            refresh();
        },
        section);
    column->addWidget(m_transitionRow);
    auto* chips = zoomSettingsRow(4);
    for (const TransitionPreset& preset : transitionPresets()) {
        auto* chip = new ZoomSettingsButton(zoomSettingsChipLook(preset.title, false, palette()),
                                            [this, value = preset.value] {
                                                m_localTransitionDuration = value;
                                                applyTransitionDuration();
                                                refresh();
                                            },
                                            section);
        chips->addWidget(chip);
        m_transitionChips.append(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    column->addWidget(zoomSettingsHint(L10n::VideoEditor::transitionAppliesDescription(), section));
    return section;
}

QWidget* ZoomSettingsContent::followSpeedSection()
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 6);
    constexpr ZoomSettingsSliderSpec spec = ZoomSettingsSliders::followSpeed;
    m_followSpeedRow = new CompactSliderRow(
        L10n::VideoEditor::followSpeed(),
        stepped(Binding<double>{[this] { return m_localFollowSpeed; },
                                [this](double value) {
                                    m_localFollowSpeed = value;
                                    applyFollowSpeed();
                                }},
                spec.step, spec.lower, spec.upper),
        {spec.lower, spec.upper, spec.step}, CompactSliderRow::ReadOut{&percentDisplayValue, {}, {}},
        [this](bool, double value) { m_localFollowSpeed = value; }, section);
    column->addWidget(m_followSpeedRow);
    column->addWidget(zoomSettingsHint(L10n::VideoEditor::followSpeedDescription(), section));
    return section;
}

QWidget* ZoomSettingsContent::focusMarginSection()
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 6);
    constexpr ZoomSettingsSliderSpec spec = ZoomSettingsSliders::focusMargin;
    m_focusMarginRow = new CompactSliderRow(
        L10n::VideoEditor::focusMargin(),
        stepped(Binding<double>{[this] { return m_localFocusMargin; },
                                [this](double value) {
                                    m_localFocusMargin = value;
                                    applyFocusMargin();
                                }},
                spec.step, spec.lower, spec.upper),
        {spec.lower, spec.upper, spec.step}, CompactSliderRow::ReadOut{&percentDisplayValue, {}, {}},
        [this](bool, double value) { m_localFocusMargin = value; }, section);
    column->addWidget(m_focusMarginRow);
    column->addWidget(zoomSettingsHint(L10n::VideoEditor::focusMarginDescription(), section));
    return section;
}

QWidget* ZoomSettingsContent::centerPickerSection()
{
    auto* section = new QWidget;
    auto* column = zoomSettingsColumn(section, 6);
    column->addWidget(new SidebarLabel(L10n::VideoEditor::zoomCenter(), Typography::labelMedium(), SidebarColors::labelSecondary, section));
    m_centerPicker = new ZoomCenterPicker(Binding<QPointF>{[this] { return m_localCenter; },
                                                           [this](QPointF center) {
                                                               if (center == m_localCenter)
                                                                   return;
                                                               m_localCenter = center;
                                                               applyCenter(center);
                                                               refresh();
                                                           }},
                                          m_previewImage, ZoomCenterPicker::defaultPickerSize,
                                          ZoomCenterPicker::defaultCrosshairSize, section);
    column->addWidget(m_centerPicker);
    auto* presets = zoomSettingsRow(4);
    for (const CenterPreset& preset : centerPresets()) {
        auto* button = new ZoomSettingsButton(zoomSettingsPresetLook(preset, false, palette()),
                                              [this, point = preset.point] {
                                                  m_localCenter = point;
                                                  applyCenter(point);
                                                  refresh();
                                              },
                                              section);
        button->setToolTip(preset.name);
        presets->addWidget(button);
        m_centerPresetButtons.append(button);
    }
    presets->addStretch(1);
    column->addLayout(presets);
    column->addWidget(zoomSettingsHint(L10n::VideoEditor::manualCameraControlOnlyInManualMode(), section));
    return section;
}

QWidget* ZoomSettingsContent::actionsSection()
{
    auto* section = new QWidget;
    auto* row = zoomSettingsRow(8);
    section->setLayout(row);
    const std::optional<ZoomSegment> segment = selectedSegment();
    m_enableButton = new ZoomSettingsButton(zoomSettingsEnableLook(!segment || segment->isEnabled, palette()),
                                            [this] {
                                                if (const auto id = m_state.timeline().selectedZoomId())
                                                    m_state.toggleZoomEnabled(*id);
                                            },
                                            section);
    row->addWidget(m_enableButton);
    row->addStretch(1);
    m_deleteButton = new ZoomSettingsButton(
        {
            .icon = u"trash"_s,
            .iconSize = 10,
            .foreground = kZoomSettingsRed,
            .fill = withOpacity(kZoomSettingsRed, 0.1),
            .horizontalPadding = 6,
            .verticalPadding = 6,
        },
        [this] {
            if (const auto id = m_state.timeline().selectedZoomId())
                m_state.removeZoom(*id);
        },
        section);
    m_deleteButton->setToolTip(L10n::VideoEditor::deleteZoom());
    row->addWidget(m_deleteButton);
    return section;
}

QWidget* ZoomSettingsContent::emptyState()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 40, 0, 40);
    column->setSpacing(12);
    const QColor secondary = zoomSettingsSecondary(palette());
    auto* symbol = zoomSettingsSymbol(u"plus.magnifyingglass"_s, 32, withOpacity(secondary, 0.5), box);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* title = zoomSettingsText(L10n::VideoEditor::noZoomSelected(), zoomSettingsFont(13, QFont::Medium), secondary, box);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* text = zoomSettingsText(L10n::VideoEditor::pressZToAddZoom(), zoomSettingsFont(11), withOpacity(secondary, 0.7), box);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    return box;
}

// Commits ------------------------------------------------------------------------------------------

void ZoomSettingsContent::applyZoomMode(ZoomType type)
{
    if (const auto id = m_state.timeline().selectedZoomId())
        m_state.setZoomMode(*id, type);
}

void ZoomSettingsContent::applyZoomLevel()
{
    if (const auto id = m_state.timeline().selectedZoomId())
        {
        ZoomSegmentUpdate update;
        update.zoomLevel = m_localZoomLevel;
        m_state.updateZoom(*id, update);
    }
}

void ZoomSettingsContent::applyCenter(QPointF center)
{
    if (const auto id = m_state.timeline().selectedZoomId())
        {
        ZoomSegmentUpdate update;
        update.zoomCenter = center;
        m_state.updateZoom(*id, update);
    }
}

void ZoomSettingsContent::applyFollowSpeed()
{
    if (const auto id = m_state.timeline().selectedZoomId())
        {
        ZoomSegmentUpdate update;
        update.followSpeed = m_localFollowSpeed;
        m_state.updateZoom(*id, update);
    }
}

void ZoomSettingsContent::applyFocusMargin()
{
    if (const auto id = m_state.timeline().selectedZoomId())
        {
        ZoomSegmentUpdate update;
        update.focusMargin = m_localFocusMargin;
        m_state.updateZoom(*id, update);
    }
}

void ZoomSettingsContent::applyTransitionDuration()
{
    m_state.recordingInfo().setZoomTransitionDuration(m_localTransitionDuration);
}

// Sidebar ------------------------------------------------------------------------------------------

VideoEditorRightSidebar::VideoEditorRightSidebar(VideoEditorState& state, std::optional<QImage> previewImage, QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(sidebarWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = zoomSettingsColumn(this, 0);
    m_content = new ZoomSettingsContent(state, std::move(previewImage), this);
    column->addWidget(m_content);
}

void VideoEditorRightSidebar::setPreviewImage(std::optional<QImage> image)
{
    m_content->setPreviewImage(std::move(image));
}
