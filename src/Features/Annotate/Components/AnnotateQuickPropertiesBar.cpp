#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"

#include "Features/Annotate/Components/QuickPropertiesColorPopover.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyArrowControls.h"
#include "Features/Annotate/Components/QuickPropertyBlurControls.h"
#include "Features/Annotate/Components/QuickPropertyNumericControls.h"
#include "Features/Annotate/Components/QuickPropertyTextControls.h"
#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Shared/Styles/SystemColors.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/Annotate.h"
#include "Shared/Localization/Texts/AnnotateContext.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Styles/DesignTokens.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPainter>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Slot = QuickPropertiesSlot;
using Tool = AnnotationToolType;

constexpr ColorToken accent{ColorToken::Source::accent, 1};
constexpr ColorToken primary{ColorToken::Source::primaryLabel, 1};

constexpr int slotIndex(Slot slot)
{
    return int(slot);
}

// Dims a widget to `opacity`; fully opaque removes the effect.
void setDimmed(QWidget& widget, double opacity)
{
    if (opacity >= 1) {
        widget.setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// Brings the layouts under `widget` up to date, innermost first, so that the size hints read
// next are those of the content as it is now, not the ones Qt would settle in later events.
void settleLayouts(QWidget& widget)
{
    for (QObject* child : widget.children()) {
        auto* view = qobject_cast<QWidget*>(child);
        if (view && !view->isWindow() && !view->isHidden())
            settleLayouts(*view);
    }
    if (QLayout* layout = widget.layout())
        layout->activate();
}

// The capability predicates, read once.
struct RowConditions {
    bool strokeColor, textBackground, textPresentation, textFontSize, watermark, blurType, strokeWidth, cornerRadius,
        lineStyle, arrowStyle, spotlightOpacity, highlighterTextSnapping, showsSelectionStyle;
    int selectedCount;
};

// How a slot's divider is decided.
enum class DividerRule { never, afterSelectionInfo, afterColorOnward };

// A slot's row in the bar: when it is shown and enabled, its divider and its width (none: natural).
struct SlotRow {
    Slot slot;
    bool (*isShown)(const RowConditions&);
    // Empty: enabled exactly when shown.
    bool (*isEnabled)(const RowConditions&, const AnnotateState&);
    DividerRule divider;
    int QuickPropertiesMetrics::* width;
};

bool noStyle(const RowConditions& c)
{
    return !(c.strokeColor || c.textBackground || c.textFontSize || c.watermark || c.blurType || c.strokeWidth || c.cornerRadius
             || c.lineStyle || c.arrowStyle);
}
bool selectionStyle(const RowConditions& c)
{
    return c.showsSelectionStyle && noStyle(c);
}

const std::array<SlotRow, kQuickPropertiesSlotCount> kSlotRows{{
    {Slot::selectionInfo, [](const RowConditions& c) { return selectionStyle(c) && c.selectedCount >= 1; },
     [](const RowConditions&, const AnnotateState&) { return true; }, DividerRule::never, &QuickPropertiesMetrics::selectionInfoWidth},
    {Slot::selectionStyle, &selectionStyle,
     [](const RowConditions&, const AnnotateState& s) { return s.editorMode() == AnnotateEditorMode::annotate; },
     DividerRule::afterSelectionInfo, &QuickPropertiesMetrics::selectionStyleControlWidth},
    {Slot::strokeColor, [](const RowConditions& c) { return c.strokeColor; }, nullptr, DividerRule::never, nullptr},
    {Slot::textPresentation, [](const RowConditions& c) { return c.textPresentation; }, nullptr, DividerRule::afterColorOnward, nullptr},
    {Slot::textBackground, [](const RowConditions& c) { return c.textBackground; }, nullptr, DividerRule::afterColorOnward, nullptr},
    {Slot::textFontSize, [](const RowConditions& c) { return c.textFontSize; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::textSizeControlWidth},
    {Slot::watermarkText, [](const RowConditions& c) { return c.watermark; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::watermarkTextControlWidth},
    {Slot::watermarkStyle, [](const RowConditions& c) { return c.watermark; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::watermarkStyleControlWidth},
    {Slot::watermarkOpacity, [](const RowConditions& c) { return c.watermark; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::opacityControlWidth},
    {Slot::watermarkRotation, [](const RowConditions& c) { return c.watermark; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::rotationControlWidth},
    {Slot::blurType, [](const RowConditions& c) { return c.blurType; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::blurTypeControlWidth},
    {Slot::autoRedact, [](const RowConditions& c) { return c.blurType; },
     [](const RowConditions& c, const AnnotateState& s) {
         return c.blurType && QuickAutoRedactControl::canRedact(s);
     },
     DividerRule::afterColorOnward, nullptr},
    {Slot::spotlightOpacity, [](const RowConditions& c) { return c.spotlightOpacity; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::opacityControlWidth},
    {Slot::strokeWidth, [](const RowConditions& c) { return c.strokeWidth; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::strokeControlWidth},
    {Slot::cornerRadius, [](const RowConditions& c) { return c.cornerRadius; }, nullptr, DividerRule::afterColorOnward,
     &QuickPropertiesMetrics::cornerControlWidth},
    {Slot::lineStyle, [](const RowConditions& c) { return c.lineStyle; }, nullptr, DividerRule::afterColorOnward, nullptr},
    {Slot::arrowStyle, [](const RowConditions& c) { return c.arrowStyle; }, nullptr, DividerRule::afterColorOnward, nullptr},
    {Slot::textSnap, [](const RowConditions& c) { return c.highlighterTextSnapping; },
     [](const RowConditions&, const AnnotateState&) { return true; }, DividerRule::afterColorOnward, nullptr},
}};

// A control made of another view and two functions.
class WrappedControl : public QuickPropertyControl {
public:
    WrappedControl(QWidget* view, std::function<void()> refresh, std::function<void(const QuickPropertiesMetrics&)> apply)
        : m_refresh(std::move(refresh))
        , m_apply(std::move(apply))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
    void refresh() override
    {
        if (m_refresh)
            m_refresh();
    }
    void applyMetrics(const QuickPropertiesMetrics& metrics) override
    {
        if (m_apply)
            m_apply(metrics);
    }

private:
    std::function<void()> m_refresh;
    std::function<void(const QuickPropertiesMetrics&)> m_apply;
};

// A binding over the state's binding of a property, asked for afresh at every read and write.
template <typename T, typename Make> Binding<T> bound(Make make)
{
    return {[make] { return make().value(); }, [make](T value) { make().setValue(std::move(value)); }};
}

} // namespace

QuickPropertiesRow quickPropertiesRow(const AnnotateState& state)
{
    const RowConditions c{
        .strokeColor = state.quickPropertiesSupportsStrokeColor(),
        .textBackground = state.quickPropertiesSupportsTextBackground(),
        .textPresentation = state.quickPropertiesSupportsTextPresentation(),
        .textFontSize = state.quickPropertiesSupportsTextFontSize(),
        .watermark = state.quickPropertiesSupportsWatermark(),
        .blurType = state.quickPropertiesSupportsBlurType(),
        .strokeWidth = state.quickPropertiesSupportsStrokeWidth(),
        .cornerRadius = state.quickPropertiesSupportsCornerRadius(),
        .lineStyle = state.quickPropertiesSupportsLineStyle(),
        .arrowStyle = state.quickPropertiesSupportsArrowStyle(),
        .spotlightOpacity = state.quickPropertiesSupportsSpotlightOpacity(),
        .highlighterTextSnapping = state.quickPropertiesSupportsHighlighterTextSnapping(),
        .showsSelectionStyle = state.quickPropertiesShowsSelectionStyle(),
        .selectedCount = state.quickPropertiesSelectedAnnotationCount(),
    };
    QuickPropertiesRow row{};
    bool anyFromColorOnward = false;
    for (const SlotRow& slotRow : kSlotRows) {
        QuickPropertiesSlotState& slot = row[slotIndex(slotRow.slot)];
        slot.isShown = slotRow.isShown(c);
        slot.isEnabled = slotRow.isEnabled ? slotRow.isEnabled(c, state) : slot.isShown;
        switch (slotRow.divider) {
        case DividerRule::never:
            break;
        case DividerRule::afterSelectionInfo:
            slot.showsLeadingDivider = row[slotIndex(Slot::selectionInfo)].isShown;
            break;
        case DividerRule::afterColorOnward:
            slot.showsLeadingDivider = anyFromColorOnward;
            break;
        }
        if (slotIndex(slotRow.slot) >= slotIndex(Slot::strokeColor) && slot.isShown)
            anyFromColorOnward = true;
    }
    return row;
}

// Context chip --------------------------------------------------------------------------------------------

QuickContextChip::QuickContextChip(QWidget* parent)
    : QWidget(parent)
{
    // Not transparent for the mouse: the pointer must find the chip for its tooltip to show. It
    // handles no clicks; they go on to the bar.
    setFixedSize(28, 26);
}

void QuickContextChip::setContent(const QString& icon, const QString& title, bool isSelectedItem)
{
    if (icon == m_icon && title == m_title && isSelectedItem == m_isSelectedItem)
        return;
    m_icon = icon;
    m_title = title;
    m_isSelectedItem = isSelectedItem;
    setToolTip(title);
    setAccessibleName(title);
    update();
}

void QuickContextChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double diameter = std::min(width(), height()) - 1;
    const QRectF circle(QPointF(width() / 2.0 - diameter / 2, height() / 2.0 - diameter / 2), QSizeF(diameter, diameter));
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent.withOpacity(fillOpacity()).resolve(palette()));
    painter.drawEllipse(circle);
    painter.setPen(QPen(accent.withOpacity(0.35).resolve(palette()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    drawCentred(painter, tintedSymbol(m_icon, 11, primary.resolve(palette()), devicePixelRatioF()), QRectF(rect()));
}

// Tool picker -----------------------------------------------------------------------------------------------

QuickToolPicker::QuickToolPicker(QList<AnnotationToolType> tools, std::function<void(AnnotationToolType)> action, QWidget* parent)
    : QWidget(parent)
    , m_tools(std::move(tools))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    for (const AnnotationToolType tool : std::as_const(m_tools)) {
        auto* button = new QuickOptionButton(::icon(tool).toString(), displayName(tool), [action, tool] { action(tool); },
                                             {.height = 26}, {}, this);
        m_buttons.append(button);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
}

void QuickToolPicker::setSelectedTool(AnnotationToolType tool)
{
    for (qsizetype i = 0; i < m_tools.size(); ++i)
        m_buttons[i]->setSelected(m_tools[i] == tool);
}

void QuickToolPicker::setPickerEnabled(bool enabled)
{
    m_isEnabled = enabled;
    setEnabled(enabled);
    setDimmed(*this, enabled ? 1 : 0.4);
}

void QuickToolPicker::setMetrics(int width, int buttonWidth)
{
    setMinimumWidth(width);
    for (QuickOptionButton* button : std::as_const(m_buttons))
        button->setButtonWidth(buttonWidth);
}

// Bar -------------------------------------------------------------------------------------------------------

const QList<QColor>& AnnotateQuickPropertiesBar::strokeColors()
{
    static const QList<QColor> colors{SystemColors::red(),  SystemColors::orange(), SystemColors::yellow(), SystemColors::green(),
                                      SystemColors::blue(), SystemColors::purple(), SystemColors::white(),  SystemColors::black()};
    return colors;
}

const QList<QColor>& AnnotateQuickPropertiesBar::textBackgroundColors()
{
    static const QList<QColor> colors{QColor(Qt::transparent), SystemColors::white(), SystemColors::black(), SystemColors::yellow(),
                                      SystemColors::blue()};
    return colors;
}

const QList<AnnotationToolType>& AnnotateQuickPropertiesBar::selectionStyleTools()
{
    static const QList<AnnotationToolType> tools{Tool::selection, Tool::rectangle, Tool::arrow, Tool::text, Tool::watermark, Tool::highlighter};
    return tools;
}

QList<QColor> AnnotateQuickPropertiesBar::strokeColorsForActiveTool() const
{
    if (m_state.quickPropertiesTool() == Tool::spotlight)
        return QList<QColor>{QColor(Qt::transparent)} + strokeColors();
    return strokeColors();
}

QString AnnotateQuickPropertiesBar::colorTitle() const
{
    return m_state.quickPropertiesTool() == Tool::text ? L10n::Common::text() : L10n::Common::color();
}

AnnotateQuickPropertiesBar::AnnotateQuickPropertiesBar(AnnotateState& state, UserDefaults& defaults,
                                                       AnnotateColorPaletteStore& paletteStore, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_defaults(defaults)
    , m_paletteStore(paletteStore)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    build();

    // Every published property of the state.
    const QMetaObject* meta = state.metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("stateDidChange()"));
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
            connect(&state, method, this, slot);
    }
    // The quick favourites change the row's width.
    connect(&paletteStore, &AnnotateColorPaletteStore::favoriteColorsChanged, this, [this] { refresh(); });
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == AnnotateSettingKeys::quickPropertiesSyncEnabled.key)
            refresh();
    });
    refresh();
}

void AnnotateQuickPropertiesBar::stateDidChange()
{
    refresh();
}

void AnnotateQuickPropertiesBar::build()
{
    m_content = new QWidget(this);
    m_row = new QHBoxLayout(m_content);
    m_chip = new QuickContextChip;
    auto* chipSlot = new QWidget;
    chipSlot->setObjectName(u"contextChipSlot"_s);
    auto* chipLayout = new QHBoxLayout(chipSlot);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    chipLayout->addWidget(m_chip, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_row->addWidget(chipSlot, 0, Qt::AlignVCenter);
    for (const SlotRow& slotRow : kSlotRows) {
        SlotViews& slot = m_slots[slotIndex(slotRow.slot)];
        slot.divider = new QuickPropertiesDivider;
        slot.frame = new QWidget;
        slot.frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto* frameLayout = new QHBoxLayout(slot.frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        slot.control = makeSlotControl(slotRow.slot);
        frameLayout->addWidget(slot.control, 0, Qt::AlignLeft | Qt::AlignVCenter);
        frameLayout->addStretch(1);
        slot.divider->hide();
        slot.frame->hide();
        m_row->addWidget(slot.divider, 0, Qt::AlignVCenter);
        m_row->addWidget(slot.frame, 0, Qt::AlignVCenter);
    }
}

void AnnotateQuickPropertiesBar::refresh()
{
    if (m_isRefreshing)
        return;
    m_isRefreshing = true;
    m_rowState = quickPropertiesRow(m_state);
    for (int i = 0; i < kQuickPropertiesSlotCount; ++i) {
        const QuickPropertiesSlotState& state = m_rowState[i];
        SlotViews& slot = m_slots[i];
        slot.divider->setVisible(state.isShown && state.showsLeadingDivider);
        slot.frame->setVisible(state.isShown);
        if (!state.isShown)
            continue;
        slot.frame->setEnabled(state.isEnabled);
        setDimmed(*slot.frame, state.isEnabled ? 1 : 0.26);
        slot.control->refresh();
    }
    refreshChip();
    chooseDensity();
    m_isRefreshing = false;
    const bool showsContent = m_state.showsQuickPropertiesBar();
    if (showsContent != std::exchange(m_showsContent, showsContent))
        emit showsContentChanged();
}

void AnnotateQuickPropertiesBar::refreshChip()
{
    const bool hasSelection = m_state.quickPropertiesSelectedAnnotationCount() >= 1;
    if (m_state.showsQuickPropertiesBar()) {
        const std::optional<Tool> tool = m_state.quickPropertiesTool();
        m_chip->setContent(tool ? ::icon(*tool).toString() : QString(), m_state.quickPropertiesContextTitle(), hasSelection);
    } else if (m_state.selectedTool() == Tool::selection) {
        m_chip->setContent(::icon(Tool::selection).toString(), L10n::Annotate::selectionTool(), false);
    } else {
        m_chip->setContent(u"slider.horizontal.3"_s, L10n::AnnotateContext::defaults(L10n::AnnotateUI::annotation()), false);
    }
}

void AnnotateQuickPropertiesBar::applyDensity(QuickPropertiesDensity density)
{
    const QuickPropertiesMetrics& metrics = quickPropertiesMetrics(density);
    m_row->setSpacing(metrics.rowSpacing);
    m_row->setContentsMargins(metrics.horizontalPadding, 8, metrics.horizontalPadding, 8);
    m_row->itemAt(0)->widget()->setFixedWidth(metrics.contextChipWidth);
    for (const SlotRow& slotRow : kSlotRows) {
        SlotViews& slot = m_slots[slotIndex(slotRow.slot)];
        slot.control->applyMetrics(metrics);
        // At least the slot's width: the row never squeezes a control.
        if (slotRow.width)
            slot.frame->setMinimumWidth(metrics.*slotRow.width);
    }
    m_row->invalidate();
}

int AnnotateQuickPropertiesBar::measuredWidth(QuickPropertiesDensity density)
{
    applyDensity(density);
    settleLayouts(*m_content);
    return m_row->sizeHint().width();
}

int AnnotateQuickPropertiesBar::idealWidth(QuickPropertiesDensity density)
{
    const int width = measuredWidth(density);
    if (density != m_density) {
        applyDensity(m_density);
        settleLayouts(*m_content);
    }
    return width;
}

void AnnotateQuickPropertiesBar::chooseDensity()
{
    if (m_isChoosingDensity)
        return;
    m_isChoosingDensity = true;
    int ideal = measuredWidth(QuickPropertiesDensity::regular);
    m_density = QuickPropertiesDensity::regular;
    if (ideal > width()) {
        ideal = measuredWidth(QuickPropertiesDensity::compact);
        m_density = QuickPropertiesDensity::compact;
    }
    // Leading-aligned at its ideal width; the bar clips what passes its trailing edge.
    m_content->setGeometry(0, 0, ideal, height());
    if (ideal != m_idealWidth) {
        m_idealWidth = ideal;
        updateGeometry();
    }
    // The measuring settled every layout; what it asked of this bar is answered.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    m_isChoosingDensity = false;
}

bool AnnotateQuickPropertiesBar::event(QEvent* event)
{
    // A control whose content changed size after a refresh (its layout settles in a posted
    // event) asks again through the content: the density and the row's width follow.
    if (event->type() == QEvent::LayoutRequest) {
        chooseDensity();
        return true;
    }
    return QWidget::event(event);
}

void AnnotateQuickPropertiesBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    chooseDensity();
}

QSize AnnotateQuickPropertiesBar::sizeHint() const
{
    return {m_idealWidth, barHeight};
}

QSize AnnotateQuickPropertiesBar::minimumSizeHint() const
{
    return {0, barHeight};
}

QList<QuickPropertiesSlot> AnnotateQuickPropertiesBar::visibleSlots() const
{
    QList<QuickPropertiesSlot> shown;
    for (int i = 0; i < kQuickPropertiesSlotCount; ++i)
        if (m_rowState[i].isShown)
            shown.append(QuickPropertiesSlot(i));
    return shown;
}

const QuickPropertiesSlotState& AnnotateQuickPropertiesBar::slotState(QuickPropertiesSlot slot) const
{
    return m_rowState[slotIndex(slot)];
}

QuickPropertyControl* AnnotateQuickPropertiesBar::control(QuickPropertiesSlot slot) const
{
    return m_slots[slotIndex(slot)].control;
}

// The controls of the slots ------------------------------------------------------------------------------------

QuickPropertyControl* AnnotateQuickPropertiesBar::makeColorControl(bool textBackground)
{
    AnnotateState* state = &m_state;
    auto* control = new QuickPropertiesColorPopoverControl({
        .title = textBackground ? L10n::Common::background() : colorTitle(),
        .selectedColor = textBackground ? std::function([state] { return state->quickTextBackgroundBinding(); })
                                        : std::function([state] { return state->quickStrokeColorBinding(); }),
        .colors = textBackground ? textBackgroundColors() : strokeColorsForActiveTool(),
        .role = textBackground ? AnnotateColorPaletteRole::textBackground : AnnotateColorPaletteRole::annotationStroke,
        .quickColorLimit = textBackground ? 3 : 4,
        .groupSpacing = 8,
        .paletteStore = m_paletteStore,
        .onEditingChanged = [state](bool editing) { state->setQuickPropertiesControlEditing(editing); },
    });
    return new WrappedControl(
        control,
        [this, control, textBackground] {
            if (!textBackground) {
                control->setTitle(colorTitle());
                control->setColors(strokeColorsForActiveTool());
            }
            control->refresh();
        },
        [control, textBackground](const QuickPropertiesMetrics& metrics) {
            const bool regular = metrics.sliderWidth == quickPropertiesMetrics(QuickPropertiesDensity::regular).sliderWidth;
            control->setQuickColorLimit(textBackground ? (regular ? 3 : 1) : (regular ? 4 : 2));
            control->setGroupSpacing(metrics.groupSpacing);
        });
}

QuickPropertyControl* AnnotateQuickPropertiesBar::makeSelectionStyleControl()
{
    auto* picker = new QuickToolPicker(selectionStyleTools(), [this](AnnotationToolType tool) { m_state.activateTool(tool); });
    auto* group = new QuickPropertiesGroup(L10n::Common::style(), 8, picker);
    return new WrappedControl(
        group,
        [this, picker] {
            picker->setSelectedTool(m_state.selectedTool());
            picker->setPickerEnabled(m_state.editorMode() == AnnotateEditorMode::annotate);
        },
        [picker, group](const QuickPropertiesMetrics& metrics) {
            group->setSpacing(metrics.groupSpacing);
            picker->setMetrics(metrics.selectionToolPickerWidth, metrics.controlButtonWidth);
        });
}

// One factory per slot, each control editing through the state.
QuickPropertyControl* AnnotateQuickPropertiesBar::makeSlotControl(QuickPropertiesSlot slot)
{
    AnnotateState* state = &m_state;
    switch (slot) {
    case Slot::selectionInfo: {
        auto* info = new QuickSelectionInfoControl(0, 8);
        return new WrappedControl(
            info, [info, state] { info->setCount(state->quickPropertiesSelectedAnnotationCount()); },
            [info](const QuickPropertiesMetrics& metrics) { info->setSpacing(metrics.groupSpacing); });
    }
    case Slot::selectionStyle:
        return makeSelectionStyleControl();
    case Slot::strokeColor:
        return makeColorControl(false);
    case Slot::textBackground:
        return makeColorControl(true);
    case Slot::textPresentation:
        return new QuickTextPresentationControl([state] { return state->quickTextPresentation(); },
                                                [state](TextPresentation presentation) { state->setTextPresentation(presentation); });
    case Slot::textFontSize:
        return new QuickTextFontSizeControl(bound<double>([state] { return state->quickTextFontSizeBinding(); }));
    case Slot::watermarkText:
        return new QuickWatermarkTextControl(bound<QString>([state] { return state->quickWatermarkTextBinding(); }));
    case Slot::watermarkStyle:
        return new QuickWatermarkStyleControl(bound<WatermarkStyle>([state] { return state->quickWatermarkStyleBinding(); }));
    case Slot::watermarkOpacity:
        return new QuickWatermarkOpacityControl(bound<double>([state] { return state->quickWatermarkOpacityBinding(); }));
    case Slot::watermarkRotation:
        return new QuickWatermarkRotationControl(bound<double>([state] { return state->quickWatermarkRotationBinding(); }));
    case Slot::blurType:
        return new QuickBlurTypeControl(bound<BlurType>([state] { return state->quickBlurTypeBinding(); }));
    case Slot::autoRedact:
        return new QuickAutoRedactControl(m_state);
    case Slot::spotlightOpacity:
        return new QuickSpotlightOpacityControl(bound<double>([state] { return state->quickSpotlightOpacityBinding(); }));
    case Slot::strokeWidth:
        return new QuickStrokeWidthControl({
            .title = [state] { return state->quickStrokeWidthLabel(); },
            .iconName = [state] { return state->quickStrokeWidthIcon(); },
            .value = bound<double>([state] { return state->quickStrokeWidthBinding(); }),
            .displayText = [state] { return state->quickStrokeWidthDisplayText(); },
            .onEditingChanged = [state](bool editing) { state->setQuickPropertiesControlEditing(editing); },
        });
    case Slot::cornerRadius:
        return new QuickCornerRadiusControl(bound<double>([state] { return state->quickCornerRadiusBinding(); }));
    case Slot::lineStyle:
        return new QuickLineStyleControl(bound<LineDashStyle>([state] { return state->quickLineStyleBinding(); }));
    case Slot::arrowStyle:
        return new QuickArrowStyleControl({
            .selectedStyle = bound<ArrowStyle>([state] { return state->quickArrowStyleBinding(); }),
            .selectedType = bound<ArrowType>([state] { return state->quickArrowTypeBinding(); }),
            .bendDirection = bound<ArrowBendDirection>([state] { return state->quickArrowBendDirectionBinding(); }),
            .startHead = bound<ArrowEndpointStyle>([state] { return state->quickArrowStartHeadBinding(); }),
            .endHead = bound<ArrowEndpointStyle>([state] { return state->quickArrowEndHeadBinding(); }),
            .showsBendDirection = [state] { return state->quickPropertiesSupportsArrowBendDirection(); },
            .showsEndpoints = [state] { return state->quickPropertiesSupportsArrowEndpoints(); },
        });
    case Slot::textSnap:
        return new QuickTextSnapControl(bound<bool>([state] { return state->quickHighlighterTextSnappingBinding(); }));
    }
    return nullptr;
}
