#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"

#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kInset = 14;
constexpr int kSpacing = 10;
}  // namespace

CaptureOutputPanelChrome::CaptureOutputPanelChrome(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(kSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_title = new QLabel(title);
    m_title->setObjectName(u"panelTitle"_s);
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(14);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    followTextColour(m_title, [](const QPalette& p) { return OvetDadevovizaTheme::icon(OvetDadevovizaTheme::colorScheme(p)); });
    header->addWidget(m_title);
    header->addStretch();

    m_close = new QToolButton;
    m_close->setObjectName(u"closePanel"_s);
    // The bare cross in the secondary text colour, drawn for the usual pixel ratios; it follows the
    // chrome's palette (a style sheet's button is told of no palette change).
    followPalette(this, [close = m_close] {
        const QColor ink = OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(inheritedPalette(close)));
        QIcon cross;
        for (const qreal ratio : {1.0, 1.5, 2.0, 3.0})
            cross.addPixmap(tintedSymbol(u"xmark"_s, 12, ink, ratio));
        close->setIcon(cross);
    });
    m_close->setIconSize(QSize(12, 12));
    m_close->setFixedSize(24, 24);
    m_close->setAutoRaise(true);
    // A plain button: no bezel on hover or press, the cross alone.
    m_close->setStyleSheet(u"QToolButton { border: none; background: transparent; padding: 0; }"_s);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setToolTip(L10n::Common::close());
    m_close->setAccessibleName(L10n::Common::close());
    connect(m_close, &QToolButton::clicked, this, [this] {
        emit closeRequested();
        // The panel that holds the chrome goes (the presenter's, or any other).
        if (QWidget* w = window(); w && w != this)
            w->close();
    });
    header->addWidget(m_close);
    column->addLayout(header);

    if (m_content)
        column->addWidget(m_content, 1);
}

void CaptureOutputPanelChrome::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(outer, CaptureOutputPanel::cornerRadius, CaptureOutputPanel::cornerRadius);
    painter.setClipPath(shape);
    painter.fillPath(shape, OvetDadevovizaTheme::panelBackground(scheme));
    // Stroked along the inside of the edge.
    QPainterPath border;
    border.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), CaptureOutputPanel::cornerRadius - 0.5,
                          CaptureOutputPanel::cornerRadius - 0.5);
    painter.setPen(QPen(OvetDadevovizaTheme::panelBorder(scheme), 1));
    painter.drawPath(border);
}

void styleCaptureOutputTextBox(QPlainTextEdit& text)
{
    text.setReadOnly(true);
    text.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text.setFrameShape(QFrame::NoFrame);
    followPalette(&text, [box = &text] {
        const QColor line = OvetDadevovizaTheme::divider(OvetDadevovizaTheme::colorScheme(inheritedPalette(box)));
        const QString sheet = u"QPlainTextEdit { background: transparent; border: 1px solid %1; border-radius: 6px; padding: 8px 6px; }"_s
                                  .arg(line.name(QColor::HexArgb));
        if (box->styleSheet() != sheet)
            box->setStyleSheet(sheet);
    });
}
