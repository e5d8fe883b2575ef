#include "Common/Components/QuickPropertiesColorSwatch.h"

#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken accent{ColorToken::Source::accent, 1};
constexpr ColorToken secondary{ColorToken::Source::secondaryLabel, 1};

void paintSymbol(QPainter& painter, const QString& name, int size, const QColor& color, const QRectF& frame, qreal ratio)
{
    drawCentred(painter, tintedSymbol(name, size, color, ratio), frame);
}

} // namespace

// Swatch ------------------------------------------------------------------------------------------

int quickColorSwatchClearSymbolSize(double size)
{
    return std::max(9, int(size / 2));
}

void paintQuickColorSwatch(QPainter& painter, const QRectF& disc, const QColor& color, bool isSelected,
                           const QPalette& palette, qreal devicePixelRatio)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool clear = AnnotateColorPaletteStore::isClear(color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(clear ? QColor(Qt::transparent) : color);
    painter.drawEllipse(disc);

    const double ringWidth = isSelected ? 2 : 1;
    const QColor ringColor = isSelected ? accent.resolve(palette) : secondary.withOpacity(0.35).resolve(palette);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ringColor, ringWidth));
    painter.drawEllipse(disc.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));

    if (clear) {
        painter.setPen(QPen(secondary.withOpacity(0.35).resolve(palette), 1));
        painter.drawEllipse(disc);
        paintSymbol(painter, u"slash.circle"_s, quickColorSwatchClearSymbolSize(disc.width()), secondary.resolve(palette), disc,
                    devicePixelRatio);
    }
    painter.restore();
}

void paintDashedColorSlot(QPainter& painter, const QRectF& circle, const QColor& fill, const QColor& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    QPen pen(outline, 1);
    pen.setDashPattern({3, 2});  // in pen widths, which are 1 point
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

QuickPropertiesColorSwatch::QuickPropertiesColorSwatch(const QColor& color, bool isSelected, double size, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_isSelected(isSelected)
    , m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
}

void QuickPropertiesColorSwatch::setColor(const QColor& color, bool isSelected)
{
    m_color = color;
    m_isSelected = isSelected;
    update();
}

void QuickPropertiesColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintQuickColorSwatch(painter, QRectF(0, 0, m_size, m_size), m_color, m_isSelected, palette(), devicePixelRatioF());
}

// Drops -------------------------------------------------------------------------------------------

QuickColorDropTarget::QuickColorDropTarget(QWidget& owner, Handler handler, std::function<void()> onTargetedChanged)
    : QObject(&owner)
    , m_owner(owner)
    , m_handler(std::move(handler))
    , m_onTargetedChanged(std::move(onTargetedChanged))
{
    owner.setAcceptDrops(bool(m_handler));
    owner.installEventFilter(this);
}

bool QuickColorDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_owner)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnter(static_cast<QDragEnterEvent*>(event));
        return true;
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (m_isTargeted)
            move->acceptProposedAction();
        else
            move->ignore();
        return true;
    }
    case QEvent::DragLeave:
        setTargeted(false);
        return true;
    case QEvent::Drop:
        drop(static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

void QuickColorDropTarget::setTargeted(bool targeted)
{
    if (m_isTargeted == targeted)
        return;
    m_isTargeted = targeted;
    if (m_onTargetedChanged)
        m_onTargetedChanged();
}

void QuickColorDropTarget::dragEnter(QDragEnterEvent* event)
{
    if (!m_handler || !event->mimeData() || !AnnotateColorDragPayload::canLoad(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setTargeted(true);
}

void QuickColorDropTarget::drop(QDropEvent* event)
{
    setTargeted(false);
    if (!m_handler || !event->mimeData() || !AnnotateColorDragPayload::canLoad(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const std::optional<AnnotateColorDragPayload> payload = AnnotateColorDragPayload::load(*event->mimeData());
    if (payload) {
        QMetaObject::invokeMethod(
            &m_owner, [handler = m_handler, value = *payload] { handler(value); }, Qt::QueuedConnection);
    }
}

// Clickable, draggable swatches -----------------------------------------------------------------------

QuickColorSwatchButton::QuickColorSwatchButton(Options options, std::function<void()> onSelect, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_onSelect(std::move(onSelect))
{
    setFixedSize(m_options.frame);
    setToolTip(m_options.tooltip);
    setAccessibleName(m_options.tooltip);
    setCursor(Qt::PointingHandCursor);
}

void QuickColorSwatchButton::click()
{
    if (m_onSelect)
        m_onSelect();
}

bool QuickColorSwatchButton::hitsDisc(QPointF point) const
{
    const QPointF d = point - m_options.disc.center();
    const double r = m_options.disc.width() / 2;
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

void QuickColorSwatchButton::paintContent(QPainter& painter)
{
    paintQuickColorSwatch(painter, m_options.disc, m_options.color, m_options.isSelected, palette(), devicePixelRatioF());
}

void QuickColorSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.5);
    paintContent(painter);
}

void QuickColorSwatchButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !hitsDisc(event->position())) {
        event->ignore();
        return;
    }
    m_pressPosition = event->position().toPoint();
}

void QuickColorSwatchButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPosition || !m_options.isDraggable)
        return;
    if ((event->position().toPoint() - *m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressPosition.reset();
    QMimeData* data = AnnotateColorDragPayload::mimeData(m_options.color, m_options.dragRole);
    if (!data || data->formats().isEmpty()) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    QPixmap image(m_options.frame * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintQuickColorSwatch(painter, m_options.disc, m_options.color, false, palette(), devicePixelRatioF());
    }
    drag->setPixmap(image);
    drag->setHotSpot(m_options.disc.center().toPoint());
    drag->exec(Qt::CopyAction);
}

void QuickColorSwatchButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = m_pressPosition && event->button() == Qt::LeftButton && hitsDisc(event->position());
    m_pressPosition.reset();
    if (clicked)
        click();
}

// Palette colour button ---------------------------------------------------------------------------------

QuickPropertiesPaletteColorButton::QuickPropertiesPaletteColorButton(Arguments arguments, QWidget* parent)
    : QuickColorSwatchButton(
          {.color = arguments.color,
           .frame = QSize(QuickColorGridCell::size, QuickColorGridCell::size),
           .disc = QuickColorGridCell::disc,
           .isSelected = arguments.isSelected,
           .tooltip = arguments.title,
           .isDraggable = true,
           .dragRole = arguments.sourceFavoriteRole},
          std::move(arguments.onSelect), parent)
    , m_drop(new QuickColorDropTarget(*this, std::move(arguments.onDropPayload), [this] { update(); }))
{
    if (!arguments.overlayAction)
        return;
    // The badge's top right sits 5 points right of and above the square's top right.
    auto* badge = new QToolButton(this);
    badge->setObjectName(u"removeBadge"_s);
    badge->setAutoRaise(true);
    badge->setToolTip(arguments.overlayHelp);
    badge->setAccessibleName(arguments.overlayHelp);
    badge->setCursor(Qt::PointingHandCursor);
    badge->setStyleSheet(u"QToolButton { border: none; padding: 0; background: transparent; }"_s);
    const int badgeSize = 12;
    const QRectF square = QuickColorGridCell::square;
    badge->setGeometry(int(square.right()) + 5 - badgeSize, int(square.top()) - 5, badgeSize, badgeSize);
    badge->setIconSize(QSize(11, 11));
    // A white cross on a secondary disc, over a small item-default disc.
    QPixmap face(QSize(badgeSize, badgeSize) * devicePixelRatioF());
    face.setDevicePixelRatio(devicePixelRatioF());
    face.fill(Qt::transparent);
    {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPointF centre(badgeSize / 2.0, badgeSize / 2.0);
        painter.setBrush(SidebarColors::itemDefault.resolve(palette()));
        painter.drawEllipse(centre, 4, 4);
        painter.setBrush(secondary.withOpacity(0.9).resolve(palette()));
        painter.drawEllipse(centre, 5.5, 5.5);
        painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-2.2, -2.2), centre + QPointF(2.2, 2.2));
        painter.drawLine(centre + QPointF(-2.2, 2.2), centre + QPointF(2.2, -2.2));
    }
    badge->setIcon(QIcon(face));
    connect(badge, &QToolButton::clicked, this, std::move(arguments.overlayAction));
    m_badge = badge;
}

void QuickPropertiesPaletteColorButton::paintContent(QPainter& painter)
{
    QuickColorSwatchButton::paintContent(painter);
    if (!m_drop->isTargeted())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent.withOpacity(0.75).resolve(palette()), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QuickColorGridCell::disc.center(), 13, 13);  // diameter 28 on the stroke's outer edge
    painter.restore();
}

// Favourite drop slot --------------------------------------------------------------------------------------

QuickPropertiesFavoriteDropSlot::QuickPropertiesFavoriteDropSlot(std::function<void()> onTap,
                                                                 QuickColorDropTarget::Handler onDropPayload, QWidget* parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_drop(new QuickColorDropTarget(*this, std::move(onDropPayload), [this] { update(); }))
{
    setFixedSize(sizeHint());
    setToolTip(L10n::Common::custom());
    setAccessibleName(L10n::Common::custom());
    setCursor(Qt::PointingHandCursor);
}

QString QuickPropertiesFavoriteDropSlot::symbolName() const
{
    return isTargeted() ? u"arrow.down"_s : u"plus"_s;
}

void QuickPropertiesFavoriteDropSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF circle = QuickColorGridCell::disc;
    const bool targeted = isTargeted();
    paintDashedColorSlot(painter, circle, SidebarColors::itemDefault.withOpacity(0.55).resolve(palette()),
                         targeted ? accent.withOpacity(0.65).resolve(palette()) : secondary.withOpacity(0.35).resolve(palette()));
    drawCentred(painter, tintedSymbol(symbolName(), 9, (targeted ? accent : secondary).resolve(palette()), devicePixelRatioF()),
                circle);
}

void QuickPropertiesFavoriteDropSlot::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF d = event->position() - QuickColorGridCell::disc.center();
    if (event->button() == Qt::LeftButton && d.x() * d.x() + d.y() * d.y() <= 11 * 11 && m_onTap)
        m_onTap();
}

// Empty favourites drop target -------------------------------------------------------------------------------

namespace {
constexpr int emptyTargetCircle = 24;
constexpr int emptyTargetSpacing = 6;
constexpr int emptyTargetMinimumHeight = 38;
} // namespace

QuickPropertiesFavoriteEmptyDropTarget::QuickPropertiesFavoriteEmptyDropTarget(std::function<void()> onTap,
                                                                               QuickColorDropTarget::Handler onDropPayload,
                                                                               QWidget* parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_drop(new QuickColorDropTarget(*this, std::move(onDropPayload), [this] { update(); }))
{
    setMinimumHeight(emptyTargetMinimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(L10n::Common::custom());
    setAccessibleName(L10n::Common::custom());
    setCursor(Qt::PointingHandCursor);
}

QString QuickPropertiesFavoriteEmptyDropTarget::symbolName() const
{
    return isTargeted() ? u"arrow.down"_s : u"plus"_s;
}

QColor QuickPropertiesFavoriteEmptyDropTarget::foregroundColor() const
{
    return (isTargeted() ? accent : SidebarColors::labelSecondary).resolve(palette());
}

QSize QuickPropertiesFavoriteEmptyDropTarget::sizeHint() const
{
    const QFontMetrics metrics(Typography::labelSmall());
    return {emptyTargetCircle + emptyTargetSpacing + metrics.horizontalAdvance(L10n::Common::dragColorsHere()),
            emptyTargetMinimumHeight};
}

void QuickPropertiesFavoriteEmptyDropTarget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool targeted = isTargeted();
    const QRectF circle(0, (height() - emptyTargetCircle) / 2.0, emptyTargetCircle, emptyTargetCircle);
    paintDashedColorSlot(painter, circle,
                         targeted ? accent.withOpacity(0.1).resolve(palette())
                                  : SidebarColors::itemDefault.withOpacity(0.55).resolve(palette()),
                         targeted ? accent.withOpacity(0.65).resolve(palette()) : secondary.withOpacity(0.35).resolve(palette()));
    drawCentred(painter, tintedSymbol(symbolName(), 10, (targeted ? accent : secondary).resolve(palette()), devicePixelRatioF()),
                circle);
    painter.setFont(Typography::labelSmall());
    painter.setPen(foregroundColor());
    painter.drawText(QRectF(circle.right() + emptyTargetSpacing, 0, width() - circle.right() - emptyTargetSpacing, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, L10n::Common::dragColorsHere());
}

void QuickPropertiesFavoriteEmptyDropTarget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_onTap)
        m_onTap();
}

