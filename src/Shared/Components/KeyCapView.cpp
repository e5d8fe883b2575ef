#include "Shared/Components/KeyCapView.h"

#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMinTextWidth = 24;
constexpr int kHeight = 22;
constexpr int kPadding = 6;
constexpr double kRadius = 5;

}  // namespace

KeyCapView::KeyCapView(QString symbol, double fontSize, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_fontSize(fontSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KeyCapView::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    updateGeometry();
    update();
}

QFont KeyCapView::capFont() const
{
    QFont font = this->font();
    font.setPixelSize(qMax(1, qRound(m_fontSize)));
    font.setWeight(QFont::Medium);
    return font;
}

QSize KeyCapView::sizeHint() const
{
    const int textWidth = QFontMetrics(capFont()).horizontalAdvance(m_symbol);
    return {qMax(kMinTextWidth, textWidth) + 2 * kPadding, kHeight};
}

void KeyCapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = QRectF(rect()).adjusted(0, 0, 0, -0.5);
    QPainterPath path;
    path.addRoundedRect(cap, kRadius, kRadius);
    QColor shadow(0, 0, 0);
    shadow.setAlphaF(0.06f);
    painter.fillPath(path.translated(0, 0.5), shadow);
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(ColorToken{ColorToken::Source::primaryLabel, 0.12}.resolve(palette()), 0.5));
    painter.drawPath(path);
    painter.setFont(capFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(cap, Qt::AlignCenter, m_symbol);
}

KeyCapGroupView::KeyCapGroupView(QStringList parts, double fontSize, QWidget* parent)
    : QWidget(parent), m_parts(std::move(parts)), m_fontSize(fontSize)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rebuild();
}

void KeyCapGroupView::setParts(const QStringList& parts)
{
    if (m_parts == parts)
        return;
    m_parts = parts;
    rebuild();
}

void KeyCapGroupView::rebuild()
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (i > 0) {
            auto* plus = new QLabel(QStringLiteral("+"), this);
            QFont font = plus->font();
            font.setPixelSize(10);
            plus->setFont(font);
            setTextColour(plus, ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(plus->palette()));
            row->addWidget(plus, 0, Qt::AlignVCenter);
        }
        row->addWidget(new KeyCapView(m_parts[i], m_fontSize, this), 0, Qt::AlignVCenter);
    }
    updateGeometry();
}
