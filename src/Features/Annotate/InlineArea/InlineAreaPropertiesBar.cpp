#include "Features/Annotate/InlineArea/InlineAreaPropertiesBar.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/Annotate/InlineArea/InlineAreaPropertyControls.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/TextColour.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

using PropertiesKind = AnnotateOvetPropertiesKind;

constexpr double kCornerRadius = 8;
constexpr int kChoiceWidth = 28;
constexpr int kDotWidth = 24;
constexpr int kGroupButtonSpacing = 2;

// The groups a layout is made of, left to right.
enum class Group {
    thickness, tagSize, colors, textStyles, fontSize, mosaicEffects, autoBlur, mosaicModes, mosaicIntensity,
    highlightShapes, highlightOpacity, watermarkText, watermarkOpacity, divider,
};

struct LayoutInfo {
    PropertiesKind kind;
    std::vector<Group> groups;
};

const std::array<LayoutInfo, 6>& layouts()
{
    using G = Group;
    static const std::array<LayoutInfo, 6> table{{
        {PropertiesKind::shape, {G::thickness, G::divider, G::colors}},
        {PropertiesKind::text, {G::textStyles, G::fontSize, G::divider, G::colors}},
        {PropertiesKind::tag, {G::tagSize, G::divider, G::colors}},
        {PropertiesKind::mosaic, {G::mosaicEffects, G::divider, G::autoBlur, G::mosaicModes, G::divider, G::mosaicIntensity}},
        {PropertiesKind::highlight, {G::highlightShapes, G::divider, G::highlightOpacity, G::divider, G::colors}},
        {PropertiesKind::watermark, {G::watermarkText, G::divider, G::watermarkOpacity, G::divider, G::colors}},
    }};
    return table;
}

const std::vector<Group>& groupsOf(PropertiesKind kind)
{
    const auto& table = layouts();
    return std::ranges::find(table, kind, &LayoutInfo::kind)->groups;
}

// A choice shown as a symbol: its value, tooltip and symbol name.
template <typename Value>
struct SymbolChoice {
    Value value;
    QString (*tooltip)();
    QStringView symbol;
};

const std::array<SymbolChoice<BlurType>, 3> kMosaicEffectChoices{{
    {BlurType::pixelated, &L10n::AnnotateOvet::pixelate, u"checkerboard.rectangle"},
    {BlurType::gaussian, &L10n::AnnotateOvet::gaussianBlur, u"drop.halffull"},
    {BlurType::solid, &L10n::AnnotateOvet::solid, u"rectangle.fill"},
}};

const std::array<SymbolChoice<AnnotateOvetMosaicMode>, 2> kMosaicModeChoices{{
    {AnnotateOvetMosaicMode::point, &L10n::AnnotateOvet::point, u"paintbrush.pointed"},
    {AnnotateOvetMosaicMode::rectangle, &L10n::AnnotateOvet::rectangles, u"rectangle.dashed"},
}};

const std::array<SymbolChoice<HighlightShape>, 3> kHighlightShapeChoices{{
    {HighlightShape::rectangle, &L10n::AnnotateOvet::highlightRectangle, u"rectangle"},
    {HighlightShape::ellipse, &L10n::AnnotateOvet::highlightEllipse, u"oval"},
    {HighlightShape::roundedRectangle, &L10n::AnnotateOvet::highlightRoundedRectangle, u"app"},
}};

struct TextStyleInfo {
    AnnotateOvetTextStyle style;
    QString (*tooltip)();
};
const std::array<TextStyleInfo, 3> kTextStyles{{
    {AnnotateOvetTextStyle::normal, &L10n::AnnotateOvet::normal},
    {AnnotateOvetTextStyle::fill, &L10n::AnnotateOvet::fill},
    {AnnotateOvetTextStyle::outline, &L10n::AnnotateOvet::outline},
}};

// The three sliders: label, range, the value shown and the setter a drag calls with persist false.
struct SliderInfo {
    Group group;
    QStringView name;
    QString (*label)();
    double minimum;
    double maximum;
    double (AnnotateState::*value)() const;
    void (AnnotateState::*set)(double, bool);
};
const std::array<SliderInfo, 3> kSliders{{
    {Group::mosaicIntensity, u"mosaicIntensity", &L10n::AnnotateOvet::blurIntensity, 1, 20, &AnnotateState::ovetMosaicIntensity,
     &AnnotateState::setOvetMosaicIntensity},
    {Group::highlightOpacity, u"highlightOpacity", &L10n::AnnotateOvet::opacity, 0.1, 0.65, &AnnotateState::ovetHighlightOpacity,
     &AnnotateState::setOvetHighlightOpacity},
    {Group::watermarkOpacity, u"watermarkOpacity", &L10n::AnnotateOvet::opacity, 0.1, 0.65, &AnnotateState::ovetWatermarkOpacity,
     &AnnotateState::setOvetWatermarkOpacity},
}};

QHBoxLayout* groupRow(QHBoxLayout* parent, int spacing, int padding = 0)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(padding, 0, padding, 0);
    row->setSpacing(spacing);
    parent->addLayout(row);
    return row;
}

}  // namespace

// The shadow, the panel with its border and the caret, drawn just behind the bar in its parent.
class InlineAreaPropertiesBackdrop : public QWidget {
public:
    explicit InlineAreaPropertiesBackdrop(InlineAreaPropertiesBar& bar) : QWidget(bar.parentWidget()), m_bar(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Room around the bar for the shadow and the caret's tip.
    static QMargins margins()
    {
        const QMargins shadow = Theme::ovetPanelChrome(kCornerRadius, ColorScheme::light).shadowMargins();
        const int caret = static_cast<int>(InlineAreaCaretShape::reach) + 1;
        return {std::max(shadow.left(), caret), std::max(shadow.top(), caret), std::max(shadow.right(), caret),
                std::max(shadow.bottom(), caret)};
    }

    void place()
    {
        setGeometry(m_bar.geometry().marginsAdded(margins()));
        setVisible(!m_bar.isHidden());
        stackUnder(&m_bar);
        update();
    }

    static void paintPanel(QPainter& painter, const QRectF& panel, ColorScheme scheme, bool withShadow,
                           std::optional<InlineAreaCaretShape> caret)
    {
        Theme::PanelChrome chrome = Theme::ovetPanelChrome(kCornerRadius, scheme);
        chrome.withShadow = withShadow;
        chrome.paint(painter, panel);
        if (!caret)
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::panelBackground(scheme));
        painter.drawPolygon(caret->path(panel));
        painter.restore();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRectF panel = QRectF(rect()).marginsRemoved(QMarginsF(margins()));
        paintPanel(painter, panel, Theme::colorScheme(m_bar.palette()), true,
                   InlineAreaCaretShape{m_bar.caretX(), m_bar.caretEdge()});
    }

private:
    InlineAreaPropertiesBar& m_bar;
};

struct InlineAreaPropertiesBar::Controls {
    QWidget* content = nullptr;
    // Each shows the state's current value in one control.
    std::vector<std::function<void()>> refreshers;
    QList<InlineAreaPropertyButton*> buttons;
    QList<InlineAreaSlider*> sliders;
    InlineAreaFontSizeCombo* fontSize = nullptr;
};

InlineAreaPropertiesBar::InlineAreaPropertiesBar(AnnotateState& state, AnnotateOvetPropertiesKind kind, QWidget* parent)
    : QWidget(parent), m_state(state), m_kind(kind)
{
    setFixedHeight(barHeight);
    setFocusPolicy(Qt::NoFocus);
    const auto follow = [this] { refresh(); };
    connect(&state, &AnnotateState::annotationsChanged, this, follow);
    connect(&state, &AnnotateState::selectedAnnotationIdsChanged, this, follow);
    connect(&state, &AnnotateState::selectedAnnotationIdChanged, this, follow);
    connect(&state, &AnnotateState::selectedToolChanged, this, follow);
    connect(&state, &AnnotateState::editorModeChanged, this, follow);
    connect(&state, &AnnotateState::ovetDrawSettingsChanged, this, follow);
    connect(&state, &AnnotateState::isSensitiveRedactionScanningChanged, this, follow);
    rebuild();
    placeBackdrop();
}

InlineAreaPropertiesBar::~InlineAreaPropertiesBar()
{
    delete m_backdrop.data();
}

void InlineAreaPropertiesBar::setKind(AnnotateOvetPropertiesKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    rebuild();
}

void InlineAreaPropertiesBar::setCaret(double caretX, InlineAreaCaretEdge edge)
{
    if (caretX == m_caretX && edge == m_caretEdge)
        return;
    m_caretX = caretX;
    m_caretEdge = edge;
    if (m_backdrop)
        m_backdrop->update();
}

void InlineAreaPropertiesBar::setMenuOpensUpward(bool upward)
{
    m_menuOpensUpward = upward;
    if (m_controls && m_controls->fontSize)
        m_controls->fontSize->setOpensUpward(upward);
}

void InlineAreaPropertiesBar::setTooltipEdge(InlineAreaTooltipEdge edge)
{
    if (edge == m_tooltipEdge)
        return;
    m_tooltipEdge = edge;
    if (!m_controls)
        return;
    for (InlineAreaPropertyButton* button : m_controls->buttons)
        button->setTooltipEdge(edge);
    for (InlineAreaSlider* slider : m_controls->sliders)
        slider->setTooltipEdge(edge);
}

QSize InlineAreaPropertiesBar::sizeHint() const
{
    return {static_cast<int>(std::ceil(m_contentWidth)), barHeight};
}

// Building ------------------------------------------------------------------------------------------------

void InlineAreaPropertiesBar::rebuild()
{
    if (m_controls)
        delete m_controls->content;
    m_controls = std::make_unique<Controls>();
    Controls& c = *m_controls;
    c.content = new QWidget(this);
    auto* row = new QHBoxLayout(c.content);
    row->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
    row->setSpacing(controlSpacing);
    AnnotateState& state = m_state;
    const auto scheme = [this] { return Theme::colorScheme(palette()); };
    const auto iconColor = [scheme](bool selected) {
        return selected ? Theme::selectedIcon(scheme()) : Theme::icon(scheme());
    };
    const auto addButton = [&](QHBoxLayout* group, InlineAreaPropertyButton::Options options, QWidget* label,
                               std::function<void()> action) {
        options.tooltipEdge = m_tooltipEdge;
        auto* button = new InlineAreaPropertyButton(std::move(options), label, std::move(action), c.content);
        group->addWidget(button);
        c.buttons.append(button);
        return button;
    };
    // One button per symbol choice, selected and coloured while its value is the current one.
    const auto addSymbolChoices = [&](QStringView name, const auto& choices, auto current, auto choose) {
        QHBoxLayout* group = groupRow(row, kGroupButtonSpacing);
        for (const auto& choice : choices) {
            auto* label = new InlineAreaSymbolLabel(choice.symbol.toString(), 15, iconColor(false));
            auto* button = addButton(group, {.tooltip = choice.tooltip(), .width = kChoiceWidth}, label,
                                     [&state, choose, value = choice.value] { choose(state, value); });
            button->setObjectName(name.toString() + toRaw(choice.value).toString());
            c.refreshers.push_back([&state, button, label, current, iconColor, value = choice.value] {
                const bool selected = current(state) == value;
                button->setSelected(selected);
                label->setColor(iconColor(selected));
            });
        }
    };
    // The three thickness steps; the current one shows by its dot's colour alone.
    const auto addThicknessDots = [&](AnnotateOvetThickness (AnnotateState::*current)() const,
                                      void (AnnotateState::*choose)(AnnotateOvetThickness)) {
        QHBoxLayout* group = groupRow(row, kGroupButtonSpacing);
        for (const AnnotateOvetThicknessInfo& step : kAnnotateOvetThicknesses) {
            auto* dot = new InlineAreaThicknessDot(step.dotDiameter, Theme::secondaryText(scheme()));
            auto* button = addButton(group, {.tooltip = L10n::AnnotateOvet::thickness(), .width = kDotWidth}, dot,
                                     [&state, choose, value = step.value] { (state.*choose)(value); });
            button->setObjectName(u"thickness."_s + step.raw.toString());
            c.refreshers.push_back([&state, dot, current, scheme, value = step.value] {
                dot->setColor((state.*current)() == value ? Theme::brandBlue() : Theme::secondaryText(scheme()));
            });
        }
    };

    for (const Group group : groupsOf(m_kind)) {
        switch (group) {
        case Group::divider: {
            auto* divider = new InlineAreaToolbarDivider(c.content);
            divider->setObjectName(u"divider"_s);
            row->addWidget(divider);
            break;
        }
        case Group::thickness:
            addThicknessDots(&AnnotateState::ovetThickness, &AnnotateState::setOvetThickness);
            break;
        case Group::tagSize:
            addThicknessDots(&AnnotateState::ovetTagSize, &AnnotateState::setOvetTagSize);
            break;
        case Group::colors: {
            QHBoxLayout* swatches = groupRow(row, 6, 2);
            for (const AnnotateOvetColorInfo& entry : kAnnotateOvetColors) {
                auto* swatch = new InlineAreaColorSwatch(entry.value, [&state, value = entry.value] { state.setOvetColor(value); },
                                                         c.content);
                swatch->setObjectName(u"color."_s + entry.raw.toString());
                swatches->addWidget(swatch);
                c.refreshers.push_back([&state, swatch] { swatch->setSelected(state.ovetColor() == swatch->paletteColor()); });
            }
            break;
        }
        case Group::textStyles: {
            QHBoxLayout* styles = groupRow(row, kGroupButtonSpacing);
            for (const TextStyleInfo& entry : kTextStyles) {
                auto* glyph = new InlineAreaTextStyleGlyph(entry.style, iconColor(false), Theme::panelBackground(scheme()));
                auto* button = addButton(styles, {.tooltip = entry.tooltip(), .width = kChoiceWidth}, glyph,
                                         [&state, style = entry.style] { state.setOvetTextStyle(style); });
                button->setObjectName(u"textStyle."_s + toRaw(entry.style).toString());
                c.refreshers.push_back([&state, button, glyph, iconColor, scheme] {
                    const bool selected = state.ovetTextStyle() == glyph->style();
                    button->setSelected(selected);
                    glyph->setColors(iconColor(selected), Theme::panelBackground(scheme()));
                });
            }
            break;
        }
        case Group::fontSize: {
            auto* combo = new InlineAreaFontSizeCombo(state.ovetFontSize(), m_menuOpensUpward,
                                                      [&state](double size) { state.setOvetFontSize(size); }, c.content);
            combo->setObjectName(u"fontSize"_s);
            row->addWidget(combo);
            c.fontSize = combo;
            c.refreshers.push_back([&state, combo] { combo->setFontSize(state.ovetFontSize()); });
            break;
        }
        case Group::mosaicEffects:
            addSymbolChoices(u"mosaicEffect.", kMosaicEffectChoices, [](const AnnotateState& s) { return s.ovetMosaicEffect(); },
                             [](AnnotateState& s, BlurType v) { s.setOvetMosaicEffect(v); });
            break;
        case Group::mosaicModes:
            addSymbolChoices(u"mosaicMode.", kMosaicModeChoices, [](const AnnotateState& s) { return s.ovetDrawSettings().mosaicMode; },
                             [](AnnotateState& s, AnnotateOvetMosaicMode v) { s.setOvetMosaicMode(v); });
            break;
        case Group::highlightShapes:
            addSymbolChoices(u"highlightShape.", kHighlightShapeChoices, [](const AnnotateState& s) { return s.ovetHighlightShape(); },
                             [](AnnotateState& s, HighlightShape v) { s.setOvetHighlightShape(v); });
            break;
        case Group::autoBlur: {
            // The wand, or a small spinner while a scan runs, in one 14-point slot, then the text.
            auto* label = new QWidget;
            auto* line = new QHBoxLayout(label);
            line->setContentsMargins(6, 0, 6, 0);
            line->setSpacing(4);
            auto* slot = new QWidget(label);
            slot->setFixedSize(14, 14);
            auto* wand = new InlineAreaSymbolLabel(u"wand.and.stars"_s, 13, Theme::icon(scheme()), slot);
            wand->setGeometry(0, 0, 14, 14);
            wand->setObjectName(u"autoBlur.wand"_s);
            auto* spinner = new AppToastSpinnerView({Theme::icon(scheme())}, 14 * 0.7, slot);
            spinner->setObjectName(u"autoBlur.spinner"_s);
            spinner->setGeometry(0, 0, 14, 14);
            spinner->hide();
            auto* text = new QLabel(L10n::AnnotateOvet::autoBlur(), label);
            QFont font = text->font();
            font.setPixelSize(12);
            text->setFont(font);
            line->addWidget(slot);
            line->addWidget(text);
            const auto redact = [&state] { state.autoRedactSensitiveData(); };
            auto* button = addButton(groupRow(row, 0), {.tooltip = L10n::AnnotateOvet::autoBlur(), .width = std::nullopt},
                                     label, redact);
            button->setObjectName(u"autoBlur"_s);
            c.refreshers.push_back([&state, button, wand, spinner, text, scheme] {
                const bool scanning = state.isSensitiveRedactionScanning();
                button->setEnabled(!scanning);
                wand->setVisible(!scanning);
                spinner->setVisible(scanning);
                const QColor ink = Theme::icon(scheme());
                wand->setColor(ink);
                spinner->setColors({ink});
                setTextColour(text, ink);
            });
            break;
        }
        case Group::mosaicIntensity:
        case Group::highlightOpacity:
        case Group::watermarkOpacity: {
            const SliderInfo& info = *std::ranges::find(kSliders, group, &SliderInfo::group);
            auto* slider = new InlineAreaSlider(
                info.label(), (state.*info.value)(), info.minimum, info.maximum, m_tooltipEdge,
                {.onBegin = [&state] { state.beginOvetSliderEdit(); },
                 .onChange = [&state, set = info.set](double value) { (state.*set)(value, false); },
                 .onEnd = [&state] { state.endOvetSliderEdit(); }},
                c.content);
            slider->setObjectName(u"slider."_s + info.name.toString());
            row->addWidget(slider);
            c.sliders.append(slider);
            c.refreshers.push_back([&state, slider, value = info.value] { slider->setValue((state.*value)()); });
            break;
        }
        case Group::watermarkText: {
            // The field shows the stored text after every edit, also when storing changed nothing.
            const QPointer<InlineAreaPropertiesBar> self(this);
            auto* field = new InlineAreaWatermarkField(state.ovetWatermarkText(),
                                                       [&state, self](const QString& text) {
                                                           state.setOvetWatermarkText(text);
                                                           if (self)
                                                               self->refresh();
                                                       },
                                                       c.content);
            field->setObjectName(u"watermarkText"_s);
            row->addWidget(field);
            c.refreshers.push_back([&state, field] { field->showText(state.ovetWatermarkText()); });
            break;
        }
        }
    }
    refresh();
    c.content->setGeometry(rect());
    c.content->show();
    updateContentWidth();
}

void InlineAreaPropertiesBar::refresh()
{
    if (!m_controls)
        return;
    for (const auto& refresher : m_controls->refreshers)
        refresher();
}

void InlineAreaPropertiesBar::updateContentWidth()
{
    if (!m_controls)
        return;
    const double width = m_controls->content->sizeHint().width();
    if (width == m_contentWidth)
        return;
    m_contentWidth = width;
    updateGeometry();
    resize(sizeHint());
    emit contentWidthChanged(width);
}

// Chrome -------------------------------------------------------------------------------------------------

void InlineAreaPropertiesBar::placeBackdrop()
{
    if (!parentWidget()) {
        delete m_backdrop.data();
        return;
    }
    if (m_backdrop && m_backdrop->parentWidget() != parentWidget())
        delete m_backdrop.data();
    if (!m_backdrop)
        m_backdrop = new InlineAreaPropertiesBackdrop(*this);
    m_backdrop->place();
}

bool InlineAreaPropertiesBar::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::LayoutRequest:
        updateContentWidth();
        break;
    case QEvent::ParentChange:
        placeBackdrop();
        break;
    case QEvent::PaletteChange:
        refresh();
        if (m_backdrop)
            m_backdrop->update();
        break;
    default:
        break;
    }
    return handled;
}

void InlineAreaPropertiesBar::paintEvent(QPaintEvent*)
{
    // Without a parent there is no backdrop: the panel is drawn here, without shadow or caret.
    if (m_backdrop)
        return;
    QPainter painter(this);
    InlineAreaPropertiesBackdrop::paintPanel(painter, QRectF(rect()), Theme::colorScheme(palette()), false, std::nullopt);
}

void InlineAreaPropertiesBar::moveEvent(QMoveEvent*)
{
    if (m_backdrop)
        m_backdrop->place();
}

void InlineAreaPropertiesBar::resizeEvent(QResizeEvent*)
{
    if (m_controls)
        m_controls->content->setGeometry(rect());
    if (m_backdrop)
        m_backdrop->place();
}

void InlineAreaPropertiesBar::showEvent(QShowEvent*)
{
    if (m_backdrop)
        m_backdrop->place();
}

void InlineAreaPropertiesBar::hideEvent(QHideEvent*)
{
    if (m_backdrop)
        m_backdrop->hide();
}
