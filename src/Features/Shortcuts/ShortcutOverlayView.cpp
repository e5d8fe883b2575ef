#include "Features/Shortcuts/ShortcutOverlayView.h"

#include "Shared/Components/KeyCapView.h"

#include "Shared/Components/TransparentScrollArea.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QFont systemFont(double size, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPointSizeF(size);
    font.setWeight(weight);
    return font;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QLabel* label(const QString& text, const QFont& font, bool secondary, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    if (secondary)
        l->setForegroundRole(QPalette::PlaceholderText);
    return l;
}

// A rounded rectangle behind its children: filled, then stroked.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(double radius, QColor fill, QColor stroke, QWidget* parent = nullptr)
        : QWidget(parent), m_radius(radius), m_fill(fill), m_stroke(stroke)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        p.fillPath(path, m_fill);
        p.setPen(QPen(m_stroke, 1));
        p.drawPath(path);
    }
    // Clicks on the card stop here and never reach the backdrop.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    double m_radius;
    QColor m_fill;
    QColor m_stroke;
};

QWidget* textDisplay(const QString& text, QWidget* parent)
{
    const QColor secondary = parent->palette().color(QPalette::PlaceholderText);
    auto* box = new RoundedPanel(7, withOpacity(secondary, 0.12), Qt::transparent, parent);
    box->setObjectName(u"displayText"_s);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 6);
    QFont font = systemFont(12, QFont::Medium);
    font.setStyleHint(QFont::Monospace);
    font.setFamily(u"monospace"_s);
    auto* l = label(text, font, true, box);
    l->setObjectName(u"displayTextLabel"_s);
    layout->addWidget(l);
    return box;
}

QFrame* divider(double opacity, int indent, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(u"divider"_s);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, withAlpha(parent->palette().color(QPalette::WindowText), opacity));
    line->setPalette(palette);
    line->setContentsMargins(0, 0, 0, 0);
    if (indent == 0)
        return line;
    auto* holder = new QFrame(parent);
    holder->setObjectName(u"divider"_s);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(indent, 0, 0, 0);
    layout->addWidget(line);
    line->setObjectName(QString());
    return holder;
}

// Around the card, inside the view.
constexpr int kCardPadding = 24;

}  // namespace

ShortcutOverlayView::ShortcutOverlayView(std::vector<ShortcutOverlaySection> sections, std::function<void()> onClose,
                                         std::function<void()> onOpenSettings, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose)), m_onOpenSettings(std::move(onOpenSettings))
{
    setAttribute(Qt::WA_TranslucentBackground);
    const QColor text = palette().color(QPalette::WindowText);

    auto* card = new RoundedPanel(14, withAlpha(palette().color(QPalette::Window), 0.96), withAlpha(text, 0.08), this);
    card->setObjectName(u"shortcutOverlayCard"_s);
    card->setFixedWidth(cardWidth);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(withAlpha(Qt::black, 0.2));
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    card->setGraphicsEffect(shadow);
    m_card = card;

    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    m_header = makeHeader();
    cardLayout->addWidget(m_header);
    cardLayout->addWidget(divider(0.22, 0, card));

    auto* content = new QWidget;
    content->setObjectName(u"shortcutOverlaySections"_s);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(20, 20, 20, 20);
    contentLayout->setSpacing(18);
    for (const auto& section : sections)
        contentLayout->addWidget(makeSection(section));
    m_list = new QScrollArea(card);
    m_list->setObjectName(u"shortcutOverlayList"_s);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The sections lie on the card's own fill.
    setTransparentScrollContent(m_list, content);
    m_list->setFixedHeight(std::min(listMaximumHeight, content->sizeHint().height()));
    cardLayout->addWidget(m_list);

    cardLayout->addWidget(divider(0.22, 0, card));
    m_footer = makeFooter();
    cardLayout->addWidget(m_footer);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    root->addWidget(card, 0, Qt::AlignCenter);
}

void ShortcutOverlayView::setCoveredMargins(const QMargins& margins)
{
    m_coveredMargins = margins;
    layout()->setContentsMargins(margins + QMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding));
    fitCard();
}

void ShortcutOverlayView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitCard();
}

void ShortcutOverlayView::fitCard()
{
    const QRect room = rect().marginsRemoved(layout()->contentsMargins());
    m_card->setFixedWidth(std::clamp(room.width(), 1, cardWidth));
    // The header, the footer and the two hairlines keep their height; the list takes what is left.
    const int fixedParts = m_header->sizeHint().height() + m_footer->sizeHint().height() + 2;
    const int content = m_list->widget() ? m_list->widget()->sizeHint().height() : 0;
    m_list->setFixedHeight(std::max(0, std::min({listMaximumHeight, content, room.height() - fixedParts})));
}

QWidget* ShortcutOverlayView::makeHeader()
{
    auto* header = new QWidget(m_card);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(20, 16, 20, 16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* title = label(L10n::ShortcutOverlay::title(), systemFont(20, QFont::DemiBold), false, header);
    title->setObjectName(u"shortcutOverlayTitle"_s);
    titles->addWidget(title);
    titles->addWidget(label(L10n::ShortcutOverlay::subtitle(), systemFont(12), true, header));
    layout->addLayout(titles);
    layout->addStretch();
    auto* close = new QToolButton(header);
    close->setObjectName(u"shortcutOverlayCloseIcon"_s);
    close->setAutoRaise(true);
    // Borderless: no frame while the pointer is over it either.
    close->setStyleSheet(u"QToolButton { background: transparent; border: none; }"_s);
    // The secondary text colour at 85 %, not the theme's red close icon.
    const QColor tint = withOpacity(header->palette().color(QPalette::PlaceholderText), 0.85);
    close->setIcon(QIcon(tintedSymbol(u"xmark.circle.fill"_s, 18, tint, header->devicePixelRatioF())));
    close->setIconSize(QSize(18, 18));
    close->setToolTip(L10n::ShortcutOverlay::closeHelp());
    connect(close, &QToolButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    layout->addWidget(close);
    return header;
}

QWidget* ShortcutOverlayView::makeFooter()
{
    auto* footer = new QWidget(m_card);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(20, 14, 20, 14);
    auto* settings = new QPushButton(L10n::ShortcutOverlay::customizeInSettings(), footer);
    settings->setObjectName(u"shortcutOverlaySettings"_s);
    settings->setDefault(true);
    // The prominent button: the accent colour behind its title.
    QPalette prominent = settings->palette();
    prominent.setColor(QPalette::Button, prominent.color(QPalette::Highlight));
    prominent.setColor(QPalette::ButtonText, prominent.color(QPalette::HighlightedText));
    settings->setPalette(prominent);
    connect(settings, &QPushButton::clicked, this, [this] {
        if (m_onOpenSettings)
            m_onOpenSettings();
    });
    auto* close = new QPushButton(L10n::Common::close(), footer);
    close->setObjectName(u"shortcutOverlayClose"_s);
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    layout->addWidget(settings);
    layout->addStretch();
    layout->addWidget(close);
    return footer;
}

QWidget* ShortcutOverlayView::makeSection(const ShortcutOverlaySection& section)
{
    auto* box = new QWidget;
    box->setObjectName(u"section-"_s + section.id);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QFont titleFont = systemFont(10, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    auto* title = label(section.title.toUpper(), titleFont, true, box);
    title->setObjectName(u"sectionTitle"_s);
    layout->addWidget(title);

    const QColor text = palette().color(QPalette::WindowText);
    auto* rows = new RoundedPanel(10, withAlpha(text, 0.035), withAlpha(text, 0.06), box);
    rows->setObjectName(u"sectionRows"_s);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    for (size_t i = 0; i < section.items.size(); ++i) {
        rowsLayout->addWidget(makeRow(section.items[i]));
        if (i + 1 < section.items.size())
            rowsLayout->addWidget(divider(0.12, 34, rows));
    }
    layout->addWidget(rows);
    return box;
}

QWidget* ShortcutOverlayView::makeRow(const ShortcutOverlayItem& item)
{
    auto* row = new QWidget;
    row->setObjectName(item.id);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->setSpacing(10);

    auto* icon = new QLabel(row);
    icon->setFixedWidth(18);
    icon->setPixmap(tintedSymbol(item.icon, 14, row->palette().color(QPalette::PlaceholderText), row->devicePixelRatioF()));
    layout->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = label(item.title, systemFont(13, QFont::Medium), false, row);
    title->setObjectName(u"rowTitle"_s);
    texts->addWidget(title);
    if (item.subtitle) {
        auto* subtitle = label(*item.subtitle, systemFont(11), true, row);
        subtitle->setObjectName(u"rowSubtitle"_s);
        texts->addWidget(subtitle);
    }
    layout->addLayout(texts);
    layout->addStretch();

    if (!item.isEnabled) {
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        auto* badge = new RoundedPanel(8, withOpacity(secondary, 0.15), Qt::transparent, row);
        badge->setObjectName(u"offBadge"_s);
        auto* badgeLayout = new QHBoxLayout(badge);
        badgeLayout->setContentsMargins(6, 2, 6, 2);
        badgeLayout->addWidget(label(L10n::Common::off(), systemFont(10, QFont::DemiBold), true, badge));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        auto* dim = new QGraphicsOpacityEffect(row);
        dim->setOpacity(disabledRowOpacity);
        row->setGraphicsEffect(dim);
    }

    if (item.display.kind == ShortcutDisplay::Kind::keycaps)
        layout->addWidget(new KeyCapGroupView(item.display.keycaps, 12, row), 0, Qt::AlignVCenter);
    else
        layout->addWidget(textDisplay(item.display.text, row), 0, Qt::AlignVCenter);
    return row;
}

void ShortcutOverlayView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), withAlpha(Qt::black, backdropOpacity));
}

void ShortcutOverlayView::mousePressEvent(QMouseEvent* event)
{
    m_pressOnBackdrop = event->button() == Qt::LeftButton;
    event->accept();
}

void ShortcutOverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressOnBackdrop && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressOnBackdrop = false;
    event->accept();
    if (click && m_onClose)
        m_onClose();
}
