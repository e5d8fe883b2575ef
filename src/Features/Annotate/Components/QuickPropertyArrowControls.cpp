#include "Features/Annotate/Components/QuickPropertyArrowControls.h"

#include "Features/Annotate/Components/LineStyleIcon.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A vertical line 1 point wide in the separator colour, with `margin` points of space at each side.
class SeparatorLine : public QWidget {
public:
    SeparatorLine(int height, int margin, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_margin(margin)
    {
        setFixedSize(1 + 2 * margin, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(m_margin, 0, 1, height()), ColorToken{ColorToken::Source::separator, 1}.resolve(palette()));
    }

private:
    int m_margin;
};

template <typename Table> QList<QuickOption> symbolOptions(const Table& table)
{
    QList<QuickOption> options;
    for (const auto& row : table)
        options.append({.icon = row.icon.toString(), .tooltip = row.displayName()});
    return options;
}

template <typename Table, typename Value> QuickOptionRowControl* tableRow(const QString& title, const Table& table, Binding<Value> binding)
{
    return new QuickOptionRowControl(
        title, symbolOptions(table), [get = binding.get, &table] { return quickIndexIn(table, get()); },
        [set = binding.set, &table](int index) { set(table[index].value); });
}

} // namespace

QuickOptionRowControl* QuickArrowStyleControl::endpointPicker(const QString& title, Binding<ArrowEndpointStyle> selection)
{
    return tableRow(title, kArrowEndpointStyles, std::move(selection));
}

QString QuickArrowStyleControl::bendHelpText(ArrowBendDirection direction)
{
    const QString side = direction == ArrowBendDirection::alternate ? L10n::AnnotateUI::arrowBendReversed() : L10n::AnnotateUI::arrowBendNormal();
    return L10n::format(u"%@: %@"_s, u"%@: %@"_s, u"Quick properties bar: help of the arrow bend tile (action, then the current side)"_s,
                        {L10n::AnnotateUI::flipArrowBend(), side});
}

QuickArrowStyleControl::QuickArrowStyleControl(Inputs inputs, QWidget* parent)
    : QuickPropertyControl(parent)
    , m_inputs(std::move(inputs))
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);

    m_style = tableRow(L10n::Common::style(), kArrowStyles, m_inputs.selectedStyle);
    m_bendLine = new SeparatorLine(18, 1);
    m_style->tileRow()->addWidget(m_bendLine, 0, Qt::AlignVCenter);
    const Binding<ArrowBendDirection> bend = m_inputs.bendDirection;
    m_bend = new QuickOptionButton(icon(ArrowBendDirection::primary).toString(), bendHelpText(ArrowBendDirection::primary),
                                   [bend] { bend.set(toggled(bend.get())); });
    m_bend->setAccessibleName(L10n::AnnotateUI::flipArrowBend());
    m_style->tileRow()->addWidget(m_bend, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_style, 0, Qt::AlignVCenter);

    m_layout->addWidget(new SeparatorLine(22, 2), 0, Qt::AlignVCenter);
    m_type = tableRow(L10n::Common::display(), kArrowTypes, m_inputs.selectedType);
    m_layout->addWidget(m_type, 0, Qt::AlignVCenter);

    m_endpointSeparator = new SeparatorLine(22, 2);
    m_layout->addWidget(m_endpointSeparator, 0, Qt::AlignVCenter);
    m_start = endpointPicker(L10n::AnnotateUI::arrowStartHead(), m_inputs.startHead);
    m_layout->addWidget(m_start, 0, Qt::AlignVCenter);
    m_end = endpointPicker(L10n::AnnotateUI::arrowEndHead(), m_inputs.endHead);
    m_layout->addWidget(m_end, 0, Qt::AlignVCenter);
    m_layout->addStretch(1);
    refresh();
}

void QuickArrowStyleControl::refresh()
{
    const bool bend = m_inputs.showsBendDirection();
    m_bendLine->setVisible(bend);
    m_bend->setVisible(bend);
    if (bend) {
        const ArrowBendDirection direction = m_inputs.bendDirection.get();
        m_bend->setIcon(icon(direction).toString());
        m_bend->setSelected(direction == ArrowBendDirection::alternate);
        m_bend->setToolTip(bendHelpText(direction));
    }
    m_style->refresh();
    m_type->refresh();
    const bool endpoints = m_inputs.showsEndpoints();
    for (QWidget* part : {static_cast<QWidget*>(m_endpointSeparator), static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_end)})
        part->setVisible(endpoints);
    if (endpoints) {
        m_start->refresh();
        m_end->refresh();
    }
}

void QuickArrowStyleControl::applyMetrics(const QuickPropertiesMetrics& metrics)
{
    m_layout->setSpacing(metrics.groupSpacing);
    for (QuickOptionRowControl* row : {m_style, m_type, m_start, m_end})
        row->applyMetrics(metrics);
    m_bend->setButtonWidth(metrics.controlButtonWidth);
}

bool QuickArrowStyleControl::showsBendTile() const
{
    return m_bend->isVisibleTo(this);
}

bool QuickArrowStyleControl::showsEndpointGroups() const
{
    return m_start->isVisibleTo(this) && m_end->isVisibleTo(this) && m_endpointSeparator->isVisibleTo(this);
}

namespace {

QList<QuickOption> lineStyleOptions()
{
    QList<QuickOption> options;
    for (const LineDashStyleInfo& row : kLineDashStyles)
        options.append({.icon = QString(),
                        .tooltip = row.displayName(),
                        .painter = [icon = LineStyleIcon{row.value}](QPainter& painter, const QRectF& rect, const QColor& color) {
                            icon.paint(painter, rect, color);
                        }});
    return options;
}

} // namespace

QuickLineStyleControl::QuickLineStyleControl(Binding<LineDashStyle> selectedStyle, QWidget* parent)
    : QuickOptionRowControl(
          L10n::AnnotateUI::lineStyle(), lineStyleOptions(), [get = selectedStyle.get] { return quickIndexIn(kLineDashStyles, get()); },
          [set = selectedStyle.set](int index) { set(kLineDashStyles[index].value); }, parent)
{
}
