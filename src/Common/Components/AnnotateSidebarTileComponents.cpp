#include "Common/Components/AnnotateSidebarComponents.h"

#include "Shared/Images/GaussianBlur.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTileCornerRadius = 8;

QEasingCurve tileEaseInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

// The image scaled to cover `target` (centred, the excess cut off).
void drawCovering(QPainter& painter, const QImage& image, const QRectF& target)
{
    if (image.isNull() || target.isEmpty())
        return;
    const QSizeF source = image.size();
    const double scale = std::max(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF from(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, from);
    painter.restore();
}

} // namespace

// Square tiles ----------------------------------------------------------------------------------------

SidebarSquareTile::SidebarSquareTile(TileStyle style, TileContent content, QWidget* parent)
    : StyledTile(std::move(style), std::move(content), parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
}

GradientPresetButton::GradientPresetButton(GradientPreset preset, bool isSelected, std::function<void()> action, QWidget* parent)
    : SidebarSquareTile(sidebarItemStyle(isSelected, kTileCornerRadius),
                        [preset](QPainter& painter, const QRectF& square) {
                            const auto pair = colors(preset);
                            QLinearGradient gradient(square.topLeft(), square.bottomRight());
                            gradient.setColorAt(0, pair[0]);
                            gradient.setColorAt(1, pair[1]);
                            painter.fillRect(square, gradient);
                        },
                        parent)
    , m_preset(preset)
    , m_isSelected(isSelected)
{
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void GradientPresetButton::setSelected(bool selected)
{
    m_isSelected = selected;
    setTileStyle(sidebarItemStyle(selected, kTileCornerRadius));
}

AddWallpaperButton::AddWallpaperButton(std::function<void()> action, QWidget* parent)
    : SidebarSquareTile(actionButtonStyle(kTileCornerRadius),
                        [this](QPainter& painter, const QRectF& square) {
                            const QColor color = SidebarColors::labelPrimary.withOpacity(0.5).resolve(palette());
                            drawCentred(painter, tintedSymbol(u"plus"_s, 16, color, devicePixelRatioF()), square);
                        },
                        parent)
{
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void paintWallpaperThumbnail(QPainter& painter, const QRectF& square, const std::optional<QImage>& thumbnail)
{
    if (thumbnail && !thumbnail->isNull())
        drawCovering(painter, *thumbnail, square);
    else
        painter.fillRect(square, QColor(142, 142, 147, 77));  // gray at 30 %
}

// Default wallpaper -------------------------------------------------------------------------------------

DefaultWallpaperButton::DefaultWallpaperButton(WallpaperItem item, bool isSelected, std::function<void()> action,
                                               WallpaperThumbnailSource& wallpapers, QWidget* parent)
    : SidebarSquareTile(sidebarItemStyle(isSelected, kTileCornerRadius),
                        [this](QPainter& painter, const QRectF& square) { paintWallpaperThumbnail(painter, square, m_thumbnail); },
                        parent)
    , m_item(std::move(item))
    , m_isSelected(isSelected)
    , m_wallpapers(wallpapers)
{
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void DefaultWallpaperButton::setSelected(bool selected)
{
    m_isSelected = selected;
    setTileStyle(sidebarItemStyle(selected, kTileCornerRadius));
}

void DefaultWallpaperButton::showEvent(QShowEvent* event)
{
    SidebarSquareTile::showEvent(event);
    loadCachedThumbnail();
}

void DefaultWallpaperButton::loadCachedThumbnail()
{
    const QString key = m_item.thumbnailURL.value_or(m_item.fullImageURL);
    if (std::optional<QImage> cached = m_wallpapers.cachedThumbnail(key)) {
        m_thumbnail = std::move(cached);
        update();
        return;
    }
    m_wallpapers.loadThumbnail(m_item, [self = QPointer(this)](std::optional<QImage> image) {
        if (!self)
            return;
        self->m_thumbnail = std::move(image);
        self->update();
    });
}

// Custom wallpaper ------------------------------------------------------------------------------------------

// "xmark.circle.fill" in palette colours: a white cross on black at 65 %, with a soft shadow; it
// grows from 0.8 and fades in as it appears, and the reverse as it goes.
class CustomWallpaperButton::RemoveBadge : public QAbstractButton {
public:
    explicit RemoveBadge(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFixedSize(badgeSize, badgeSize);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(L10n::AnnotateUI::removeCustomWallpaper());
        setAccessibleName(L10n::AnnotateUI::removeCustomWallpaper());
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(150);
        m_animation->setEasingCurve(tileEaseInOut());
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_progress = value.toDouble();
            update();
        });
        connect(m_animation, &QVariantAnimation::finished, this, [this] {
            if (!m_shown)
                hide();
        });
        hide();
    }

    bool isShownOrShowing() const { return m_shown; }
    double progress() const { return m_progress; }

    void setShown(bool shown)
    {
        if (m_shown == shown)
            return;
        m_shown = shown;
        if (shown) {
            show();
            raise();
        }
        m_animation->stop();
        m_animation->setStartValue(m_progress);
        m_animation->setEndValue(shown ? 1.0 : 0.0);
        m_animation->start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_progress);
        const QPointF centre(badgeSize / 2.0, badgeSize / 2.0 - 0.5);
        const double scale = 0.8 + 0.2 * m_progress;
        painter.translate(centre);
        painter.scale(scale, scale);
        const double radius = 6;  // a 14-point symbol's circle
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 64));  // the shadow, 1 point down, soft
        painter.drawEllipse(QPointF(0, 1), radius + 1, radius + 1);
        painter.setBrush(QColor(0, 0, 0, 166));
        painter.drawEllipse(QPointF(0, 0), radius, radius);
        const double arm = 2.6;
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-arm, -arm), QPointF(arm, arm));
        painter.drawLine(QPointF(-arm, arm), QPointF(arm, -arm));
    }

private:
    QVariantAnimation* m_animation = nullptr;
    bool m_shown = false;
    double m_progress = 0;
};

CustomWallpaperButton::CustomWallpaperButton(QString path, bool isSelected, std::function<void()> action,
                                             std::function<void()> onRemove, WallpaperThumbnailSource& wallpapers,
                                             QWidget* parent)
    : SidebarSquareTile(sidebarItemStyle(isSelected, kTileCornerRadius),
                        [this](QPainter& painter, const QRectF& square) { paintWallpaperThumbnail(painter, square, m_thumbnail); },
                        parent)
    , m_path(std::move(path))
    , m_isSelected(isSelected)
    , m_wallpapers(wallpapers)
{
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
    m_badge = new RemoveBadge(parentWidget() ? parentWidget() : this);
    m_badge->installEventFilter(this);
    if (onRemove)
        connect(m_badge, &QAbstractButton::clicked, this, std::move(onRemove));
    placeBadge();
}

CustomWallpaperButton::~CustomWallpaperButton()
{
    // The badge goes with its tile, wherever it lives; its last events no longer reach the tile.
    if (RemoveBadge* badge = m_badge.data()) {
        badge->removeEventFilter(this);
        m_badge.clear();
        if (badge->parent() != this)
            delete badge;
    }
}

QAbstractButton* CustomWallpaperButton::removeBadge() const
{
    return m_badge;
}

void CustomWallpaperButton::setSelected(bool selected)
{
    m_isSelected = selected;
    setTileStyle(sidebarItemStyle(selected, kTileCornerRadius));
}

void CustomWallpaperButton::loadThumbnail()
{
    // The user's record may name anything by now; only a local regular file is read.
    if (!QFileInfo(m_path).isFile())
        return;
    const WallpaperItem item{m_path, std::nullopt, QFileInfo(m_path).fileName()};
    m_wallpapers.loadThumbnail(item, [self = QPointer(this)](std::optional<QImage> image) {
        if (!self)
            return;
        self->m_thumbnail = std::move(image);
        self->update();
    });
}

void CustomWallpaperButton::setHovering(bool hovering)
{
    if (m_isHovering == hovering)
        return;
    m_isHovering = hovering;
    if (m_badge) {
        placeBadge();
        m_badge->setShown(hovering);
    }
}

QWidget* CustomWallpaperButton::badgeHost() const
{
    // The nearest ancestor that holds the whole badge: a tile at its grid's edge overhangs the grid.
    QWidget* host = parentWidget();
    if (!host)
        return const_cast<CustomWallpaperButton*>(this);
    const QRect badge(QPoint(-badgeOverhang, -badgeOverhang), QSize(badgeSize, badgeSize));
    while (!host->isWindow() && host->parentWidget()
           && !host->rect().contains(badge.translated(mapTo(host, QPoint(0, 0)))))
        host = host->parentWidget();
    return host;
}

void CustomWallpaperButton::placeBadge()
{
    if (!m_badge)
        return;
    QWidget* host = badgeHost();
    if (m_badge->parentWidget() != host) {
        const bool visible = m_badge->isVisible();
        m_badge->setParent(host);
        m_badge->setVisible(visible);
    }
    // The badge's top-left corner 4 points left of and above the tile's.
    const QPoint corner = host == this ? QPoint(0, 0) : mapTo(host, QPoint(0, 0));
    m_badge->move(corner - QPoint(badgeOverhang, badgeOverhang));
    if (m_badge->isVisible())
        m_badge->raise();
}

void CustomWallpaperButton::showEvent(QShowEvent* event)
{
    SidebarSquareTile::showEvent(event);
    placeBadge();
    loadThumbnail();
}

void CustomWallpaperButton::hideEvent(QHideEvent* event)
{
    SidebarSquareTile::hideEvent(event);
    setHovering(false);
}

void CustomWallpaperButton::enterEvent(QEnterEvent* event)
{
    SidebarSquareTile::enterEvent(event);
    setHovering(true);
}

void CustomWallpaperButton::leaveEvent(QEvent* event)
{
    SidebarSquareTile::leaveEvent(event);
    settleHoverAfterLeave();
}

void CustomWallpaperButton::settleHoverAfterLeave()
{
    // Once the crossing has been dispatched: moving between the tile and its badge, which
    // overlaps the tile's corner, keeps the hover; leaving both ends it.
    QTimer::singleShot(0, this, [this] {
        if (!underMouse() && !(m_badge && m_badge->underMouse()))
            setHovering(false);
    });
}

bool CustomWallpaperButton::eventFilter(QObject* watched, QEvent* event)
{
    // The badge lives in an ancestor, so the pointer leaving the badge is no leave of the tile.
    if (m_badge && watched == m_badge.data()) {
        if (event->type() == QEvent::Enter)
            setHovering(true);
        else if (event->type() == QEvent::Leave)
            settleHoverAfterLeave();
    }
    return SidebarSquareTile::eventFilter(watched, event);
}

void CustomWallpaperButton::moveEvent(QMoveEvent* event)
{
    SidebarSquareTile::moveEvent(event);
    placeBadge();
}

void CustomWallpaperButton::resizeEvent(QResizeEvent* event)
{
    SidebarSquareTile::resizeEvent(event);
    placeBadge();
}

bool CustomWallpaperButton::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        placeBadge();
    return SidebarSquareTile::event(event);
}

// Blurred background looks -----------------------------------------------------------------------------------

namespace {

// Blurred with transparent edges (the look is not opaque), then colour-controlled like the
// canvas's blurred background: saturation about the luma, brightness added to each channel.
QImage blurredLook(QImage image, const BlurredBackgroundEffectInfo& look, double pixelRatio)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    if (look.blurRadius > 0) {
        const PixelView pixels = PixelView::of(image);
        if (!gaussianBlur(pixels, pixels, look.blurRadius * pixelRatio, PixelBorder::constant))
            return {};
    }
    if (look.saturation != 1 || look.brightness != 0) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = row[x];
                const double a = qAlpha(px);
                const double r = qRed(px), g = qGreen(px), b = qBlue(px);
                const double luma = 0.2125 * r + 0.7154 * g + 0.0721 * b;
                const auto channel = [&](double c) {
                    return int(std::clamp(std::lround(luma + (c - luma) * look.saturation + look.brightness * a), 0L, long(a)));
                };
                row[x] = qRgba(channel(r), channel(g), channel(b), int(a));
            }
        }
    }
    return image;
}

} // namespace

BlurredBackgroundEffectButton::BlurredBackgroundEffectButton(BlurredBackgroundEffect effect, BackgroundStyle backgroundStyle,
                                                             std::optional<QImage> previewImage, bool isSelected,
                                                             std::function<void()> action, QWidget* parent)
    : SidebarSquareTile(sidebarItemStyle(isSelected, kTileCornerRadius),
                        [this](QPainter& painter, const QRectF& square) { paintPreview(painter, square); }, parent)
    , m_effect(effect)
    , m_backgroundStyle(std::move(backgroundStyle))
    , m_previewImage(std::move(previewImage))
    , m_isSelected(isSelected)
{
    setToolTip(info(effect).displayName());
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

BlurredBackgroundEffectButton::PreviewLayer BlurredBackgroundEffectButton::previewLayer(const BackgroundStyle& style,
                                                                                        bool hasPreviewImage)
{
    if (style.as<BackgroundStyle::SolidColor>())
        return PreviewLayer::solidColor;
    if ((style.as<BackgroundStyle::Wallpaper>() || style.as<BackgroundStyle::Blurred>()) && hasPreviewImage)
        return PreviewLayer::image;
    return PreviewLayer::placeholder;
}

QColor BlurredBackgroundEffectButton::shiftedBrightness(const QColor& color, double brightness)
{
    const QColor rgb = color.toRgb();
    const auto shift = [brightness](float c) { return float(std::clamp(double(c) + brightness, 0.0, 1.0)); };
    return QColor::fromRgbF(shift(rgb.redF()), shift(rgb.greenF()), shift(rgb.blueF()), rgb.alphaF());
}

void BlurredBackgroundEffectButton::setBackground(BackgroundStyle backgroundStyle, std::optional<QImage> previewImage)
{
    m_backgroundStyle = std::move(backgroundStyle);
    m_previewImage = std::move(previewImage);
    ++m_generation;
    update();
}

void BlurredBackgroundEffectButton::setSelected(bool selected)
{
    m_isSelected = selected;
    restyle();
}

void BlurredBackgroundEffectButton::restyle()
{
    setTileStyle(sidebarItemStyle(m_isSelected, kTileCornerRadius));
}

bool BlurredBackgroundEffectButton::isPreviewRendered() const
{
    if (previewLayer(m_backgroundStyle, m_previewImage && !m_previewImage->isNull()) == PreviewLayer::solidColor)
        return true;
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return m_renderedGeneration == m_generation && !m_renderedPreview.isNull() && m_renderedPreview.size() == pixels;
}

namespace {

// The placeholder: the secondary colour from 25 % at the top left to 8 % at the bottom right.
void paintPlaceholder(QPainter& painter, const QRectF& square, const QColor& base)
{
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    QColor from = base, to = base;
    from.setAlphaF(base.alphaF() * 0.25f);
    to.setAlphaF(base.alphaF() * 0.08f);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(square, gradient);
}

// The blurred layer at `pixels`: the image covering the square with the look's blur, saturation
// and brightness, or the placeholder with the blur alone. Any thread.
QImage renderBlurredPreview(std::optional<QImage> image, QColor placeholderBase, BlurredBackgroundEffectInfo look,
                            QSize pixels, qreal ratio)
{
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        const QRectF all(QPointF(0, 0), QSizeF(pixels));
        if (image)
            drawCovering(p, *image, all);
        else
            paintPlaceholder(p, all, placeholderBase);
    }
    if (!image) {
        look.saturation = 1;
        look.brightness = 0;
    }
    return blurredLook(canvas, look, ratio);
}

} // namespace

void BlurredBackgroundEffectButton::paintPreview(QPainter& painter, const QRectF& square)
{
    const BlurredBackgroundEffectInfo& look = info(m_effect);
    const bool hasImage = m_previewImage && !m_previewImage->isNull();
    const PreviewLayer layer = previewLayer(m_backgroundStyle, hasImage);
    const QColor placeholderBase = ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette());
    if (layer == PreviewLayer::solidColor) {
        painter.fillRect(square, shiftedBrightness(m_backgroundStyle.as<BackgroundStyle::SolidColor>()->color, look.brightness));
    } else {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (square.size() * ratio).toSize();
        const bool current = m_renderedGeneration == m_generation && m_renderedPreview.size() == pixels;
        if (current)
            painter.drawImage(square, m_renderedPreview);
        else
            paintPlaceholder(painter, square, placeholderBase);
        const std::pair<quint64, QSize> wanted{m_generation, pixels};
        if (!current && !pixels.isEmpty() && m_pendingPreview != wanted) {
            m_pendingPreview = wanted;
            auto* watcher = new QFutureWatcher<QImage>(this);
            connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, wanted] {
                watcher->deleteLater();
                if (m_pendingPreview == wanted)
                    m_pendingPreview.reset();
                if (wanted.first != m_generation)
                    return;
                m_renderedPreview = watcher->result();
                m_renderedGeneration = wanted.first;
                update();
            });
            std::optional<QImage> image = layer == PreviewLayer::image ? m_previewImage : std::nullopt;
            watcher->setFuture(QtConcurrent::run(renderBlurredPreview, std::move(image), placeholderBase, look, pixels, ratio));
        }
    }
    QColor tint = look.tintColor();
    tint.setAlphaF(float(look.tintOpacity));
    painter.fillRect(square, tint);
}
