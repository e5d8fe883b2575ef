#include "Features/Annotate/Components/QuickPropertiesGroup.h"

#include "Shared/Localization/Texts/Annotate.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

QuickPropertiesGroup::QuickPropertiesGroup(const QString& title, int spacing, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
    m_caption = new QLabel(title, this);
    m_caption->setObjectName(u"caption"_s);
    m_caption->setFont(Typography::labelSmall());
    m_caption->setWordWrap(false);
    m_caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setTextColour(m_caption, SidebarColors::labelSecondary);
    m_layout->addWidget(m_caption, 0, Qt::AlignVCenter);
    m_caption->setVisible(!title.isEmpty());
    if (m_content)
        m_layout->addWidget(m_content, 0, Qt::AlignVCenter);
    m_layout->addStretch(1);
}

QString QuickPropertiesGroup::title() const
{
    return m_caption->text();
}

void QuickPropertiesGroup::setTitle(const QString& title)
{
    if (m_caption->text() != title)
        m_caption->setText(title);
    m_caption->setVisible(!title.isEmpty());
}

void QuickPropertiesGroup::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

int QuickPropertiesGroup::spacing() const
{
    return m_layout->spacing();
}

QuickPropertiesDivider::QuickPropertiesDivider(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(1, 24);
}

void QuickPropertiesDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToken{ColorToken::Source::separator, 1}.resolve(palette()));
}

QuickSelectionInfoControl::QuickSelectionInfoControl(int count, int groupSpacing, QWidget* parent)
    : QuickPropertiesGroup(L10n::Annotate::selectionTool(), groupSpacing, new QWidget, parent)
{
    auto* row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    content()->setFixedHeight(24);
    auto* symbol = new QLabel(content());
    followPalette(symbol, [symbol] {
        symbol->setPixmap(tintedSymbol(u"square.stack.3d.up"_s, 11,
                                       ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(inheritedPalette(symbol)),
                                       symbol->devicePixelRatioF()));
    });
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    m_count = new QLabel(content());
    m_count->setObjectName(u"count"_s);
    // The system UI fonts draw their digits at one width.
    m_count->setFont(Typography::labelSmall());
    setTextColour(m_count, SidebarColors::labelSecondary);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    setCount(count);
}

void QuickSelectionInfoControl::setCount(int count)
{
    const QString text = QString::number(count);
    if (m_count->text() != text)
        m_count->setText(text);
}

QString QuickSelectionInfoControl::countText() const
{
    return m_count->text();
}
