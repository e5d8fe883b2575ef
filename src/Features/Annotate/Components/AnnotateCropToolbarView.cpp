#include "Features/Annotate/Components/AnnotateCropToolbarView.h"

#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace CropToolbarSymbols {

QString snapToEdgesSymbol(bool magnetAvailable)
{
    return magnetAvailable ? u"magnet"_s : u"square.dashed"_s;
}

QString snapToEdges()
{
    static const QString symbol = [] {
        const std::optional<QString> themeName = SymbolIcon::themeName(u"magnet"_s);
        return snapToEdgesSymbol(themeName && QIcon::hasThemeIcon(*themeName));
    }();
    return symbol;
}

}  // namespace CropToolbarSymbols

namespace CropToolbarControls {
namespace {

constexpr ColorToken kAccent{ColorToken::Source::accent, 1};
constexpr ColorToken kAccentWash{ColorToken::Source::accent, 0.2};
constexpr ColorToken kPrimary = SidebarColors::labelPrimary;
constexpr ColorToken kClear{ColorToken::Source::clear, 0};

CropToolbarControlLook switchLook(QString symbol, bool isOn)
{
    return {std::move(symbol), isOn ? kAccent : kPrimary, isOn ? kAccentWash : kClear};
}

struct ControlRow {
    CropToolbarControl control;
    CropToolbarControlLook (*look)(const AnnotateState&);
    QString (*tooltip)();
    void (*activate)(AnnotateState&);
};

const std::array kControls{
    ControlRow{CropToolbarControl::orientation,
               [](const AnnotateState& s) {
                   // Its colours do not change with the orientation.
                   return CropToolbarControlLook{s.isCropPortraitOrientation() ? u"rectangle.portrait"_s : u"rectangle"_s,
                                                 kAccent, kAccentWash};
               },
               &L10n::AnnotateUI::toggleCropOrientation, [](AnnotateState& s) { s.toggleCropOrientation(); }},
    ControlRow{CropToolbarControl::grid,
               [](const AnnotateState& s) {
                   return switchLook(s.showCropGrid() ? u"grid"_s : u"grid.circle"_s, s.showCropGrid());
               },
               &L10n::AnnotateUI::toggleRuleOfThirdsGrid, [](AnnotateState& s) { s.setShowCropGrid(!s.showCropGrid()); }},
    ControlRow{CropToolbarControl::snap,
               [](const AnnotateState& s) {
                   return switchLook(CropToolbarSymbols::snapToEdges(), s.isCropEdgeSnappingEnabled());
               },
               [] { return L10n::AnnotateUI::cropSnapToEdges() + u" — "_s + L10n::AnnotateUI::cropSnapToEdgesHint(); },
               [](AnnotateState& s) { s.setIsCropEdgeSnappingEnabled(!s.isCropEdgeSnappingEnabled()); }},
    ControlRow{CropToolbarControl::autoCrop,
               [](const AnnotateState&) {
                   return CropToolbarControlLook{u"arrow.up.left.and.arrow.down.right"_s, kPrimary, kClear};
               },
               &L10n::AnnotateUI::autoCropToContent,
               // No busy state: every click starts another attempt; the state reports the outcome.
               [](AnnotateState& s) { s.autoCropToContent(); }},
};

const ControlRow& row(CropToolbarControl control)
{
    return kControls[static_cast<size_t>(control)];
}

}  // namespace

CropToolbarControlLook look(CropToolbarControl control, const AnnotateState& state)
{
    return row(control).look(state);
}

QString tooltip(CropToolbarControl control)
{
    return row(control).tooltip();
}

void activate(CropToolbarControl control, AnnotateState& state)
{
    row(control).activate(state);
}

}  // namespace CropToolbarControls

// CropRatioButton ----------------------------------------------------------------------------------

namespace {

constexpr double kRatioPaddingX = 8;
constexpr double kRatioPaddingY = 4;
constexpr double kRatioCornerRadius = 4;

}  // namespace

CropRatioButton::CropRatioButton(CropAspectRatio ratio, QWidget* parent)
    : QAbstractButton(parent)
    , m_ratio(ratio)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setText(displayName());
}

void CropRatioButton::setSelection(bool isSelected, bool isPortrait)
{
    if (isSelected == m_isSelected && isPortrait == m_isPortrait)
        return;
    m_isSelected = isSelected;
    m_isPortrait = isPortrait;
    setText(displayName());
    updateGeometry();
    update();
}

QString CropRatioButton::displayName() const
{
    return m_isSelected ? effectiveDisplayName(m_ratio, m_isPortrait) : ::displayName(m_ratio);
}

ColorToken CropRatioButton::backgroundColor() const
{
    if (m_isSelected)
        return {ColorToken::Source::accent, 0.2};
    if (m_isHovering)
        return {ColorToken::Source::primaryLabel, 0.1};
    return {ColorToken::Source::clear, 0};
}

QFont CropRatioButton::labelFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    font.setWeight(m_isSelected ? QFont::DemiBold : QFont::Normal);
    return font;
}

QSize CropRatioButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    return QSizeF(metrics.horizontalAdvance(displayName()) + 2 * kRatioPaddingX, metrics.height() + 2 * kRatioPaddingY)
        .toSize()
        .grownBy({0, 0, 1, 0});
}

void CropRatioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor().resolve(palette()));
    painter.drawRoundedRect(QRectF(rect()), kRatioCornerRadius, kRatioCornerRadius);
    painter.setFont(labelFont());
    painter.setPen(m_isSelected ? ColorToken{ColorToken::Source::accent, 1}.resolve(palette())
                                : SidebarColors::labelPrimary.resolve(palette()));
    painter.drawText(rect(), Qt::AlignCenter, displayName());
}

void CropRatioButton::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CropRatioButton::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// CropToolbarIconButton ----------------------------------------------------------------------------

CropToolbarIconButton::CropToolbarIconButton(CropToolbarControl control, QWidget* parent)
    : QAbstractButton(parent)
    , m_control(control)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setToolTip(CropToolbarControls::tooltip(control));
}

void CropToolbarIconButton::setLook(CropToolbarControlLook look)
{
    if (look == m_look)
        return;
    m_look = std::move(look);
    update();
}

void CropToolbarIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, frameSize, frameSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.background.resolve(palette()));
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    drawCentred(painter, tintedSymbol(m_look.symbol, symbolSize, m_look.foreground.resolve(palette()), devicePixelRatioF()),
                frame);
}

// AnnotateCropToolbarView --------------------------------------------------------------------------

AnnotateCropToolbarView::AnnotateCropToolbarView(AnnotateState& state, UserDefaults&, QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    auto* ratioGroup = new QHBoxLayout;
    ratioGroup->setSpacing(4);
    for (const CropAspectRatio ratio : kCropAspectRatios) {
        auto* ratioButton = new CropRatioButton(ratio, this);
        connect(ratioButton, &QAbstractButton::clicked, this, [this, ratio] {
            if (m_state)
                m_state->applyCropAspectRatio(ratio);
        });
        ratioGroup->addWidget(ratioButton, 0, Qt::AlignVCenter);
        m_ratioButtons.append(ratioButton);
    }
    const auto makeButton = [this](CropToolbarControl control) {
        auto* control_ = new CropToolbarIconButton(control, this);
        connect(control_, &QAbstractButton::clicked, this, [this, control] {
            if (m_state)
                CropToolbarControls::activate(control, *m_state);
        });
        m_buttons[static_cast<size_t>(control)] = control_;
        return control_;
    };
    m_orientationDivider = new ToolbarDivider(this);
    ratioGroup->addWidget(m_orientationDivider, 0, Qt::AlignVCenter);
    ratioGroup->addWidget(makeButton(CropToolbarControl::orientation), 0, Qt::AlignVCenter);
    row->addLayout(ratioGroup);

    row->addWidget(new ToolbarDivider(this), 0, Qt::AlignVCenter);
    for (const CropToolbarControl control : {CropToolbarControl::grid, CropToolbarControl::snap, CropToolbarControl::autoCrop})
        row->addWidget(makeButton(control), 0, Qt::AlignVCenter);

    for (const auto signal : {&AnnotateState::cropAspectRatioChanged, &AnnotateState::isCropPortraitOrientationChanged,
                              &AnnotateState::showCropGridChanged, &AnnotateState::isCropEdgeSnappingEnabledChanged})
        connect(&state, signal, this, &AnnotateCropToolbarView::refresh);
    refresh();
}

CropToolbarIconButton* AnnotateCropToolbarView::button(CropToolbarControl control) const
{
    return m_buttons[static_cast<size_t>(control)];
}

void AnnotateCropToolbarView::refresh()
{
    if (!m_state)
        return;
    const AnnotateState& s = *m_state;
    for (CropRatioButton* ratioButton : m_ratioButtons)
        ratioButton->setSelection(ratioButton->ratio() == s.cropAspectRatio(), s.isCropPortraitOrientation());
    const bool orients = s.cropAspectRatio() != CropAspectRatio::free && s.cropAspectRatio() != CropAspectRatio::square;
    m_orientationDivider->setVisible(orients);
    button(CropToolbarControl::orientation)->setVisible(orients);
    for (CropToolbarIconButton* iconButton : m_buttons)
        iconButton->setLook(CropToolbarControls::look(iconButton->control(), s));
}
