#include "Shared/Components/SettingRow.h"

#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Components/TooltipView.h"
#include "Shared/Styles/DesignTokens.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The row's symbol in the secondary label colour, centred in the fixed column.
class SettingRowIcon final : public QWidget {
public:
    SettingRowIcon(QString symbol, QWidget* parent)
        : QWidget(parent)
        , m_symbol(std::move(symbol))
    {
        setFixedWidth(SettingRow::iconColumnWidth);
        setMinimumHeight(SettingRow::iconSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawCentred(painter, tintedSymbol(m_symbol, SettingRow::iconSize, palette().color(QPalette::PlaceholderText), devicePixelRatioF()),
                    rect());
    }

private:
    QString m_symbol;
};

} // namespace

QFont SettingRow::titleFont()
{
    QFont font;
    font.setWeight(QFont::Medium);
    return font;
}

QWidget* SettingRow::makeIconView(const QString& symbol, QWidget* parent)
{
    auto* icon = new SettingRowIcon(symbol, parent);
    icon->setObjectName(u"settingRowIcon"_s);
    return icon;
}

QFont SettingRow::descriptionFont()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

SettingRow::SettingRow(Options options, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_content(content)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    layout->setSpacing(spacing);

    m_icon = makeIconView(m_options.icon, this);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);

    auto* text = new QWidget(this);
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(textSpacing);
    m_title = new PlainTextLabel(m_options.title, text);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setFont(titleFont());
    if (m_options.tooltip) {
        QWidget* titleRow = hint(m_title, *m_options.tooltip, HintVariant::icon(HintIconStyle::info));
        m_hintIcon = titleRow->findChild<HintIconView*>();
        textLayout->addWidget(titleRow);
    } else {
        textLayout->addWidget(m_title);
    }
    if (m_options.description) {
        m_description = new PlainTextLabel(*m_options.description, text);
        m_description->setTextFormat(Qt::PlainText);
        m_description->setWordWrap(true);
        m_description->setFont(descriptionFont());
        m_description->setForegroundRole(QPalette::PlaceholderText);
        textLayout->addWidget(m_description);
    }
    layout->addWidget(text, 1, Qt::AlignVCenter);

    if (m_content) {
        m_content->setParent(this);
        layout->addWidget(m_content, 0, Qt::AlignVCenter);
    }
}

void SettingRow::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    if (dimmed) {
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(dimmedOpacity);
        setGraphicsEffect(effect);
    } else {
        setGraphicsEffect(nullptr);
    }
}
