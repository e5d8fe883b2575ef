#include "Features/FeatureIntro/FeatureIntroView.h"

#include "Shared/Components/TransparentScrollArea.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/AppIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken primaryLabel{ColorToken::Source::primaryLabel, 1};
constexpr ColorToken secondaryLabel{ColorToken::Source::secondaryLabel, 1};
constexpr ColorToken accent{ColorToken::Source::accent, 1};
constexpr int topRowHeight = 12 + 12 + 16;  // padding, symbol, its own padding
constexpr int bottomBarHeight = 40;
constexpr int bottomPadding = 20;
constexpr int sidePadding = 16;
constexpr int pictureHeight = 100;

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A symbol padded 8 on every side; the whole square is the hit area. A clear button (hidden
// arrow) draws nothing.
class SymbolButton final : public QAbstractButton {
public:
    SymbolButton(QString symbol, int symbolSize, ColorToken colour, bool disc, QWidget* parent)
        : QAbstractButton(parent), m_symbol(std::move(symbol)), m_symbolSize(symbolSize), m_colour(colour), m_disc(disc)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        resize(sizeHint());
    }
    void setVisibleSymbol(bool visible)
    {
        m_visibleSymbol = visible;
        update();
    }
    bool showsSymbol() const { return m_visibleSymbol; }
    QSize sizeHint() const override { return {m_symbolSize + 16, m_symbolSize + 16}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_visibleSymbol)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_disc) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(primaryLabel.withOpacity(0.05).resolve(palette()));
            painter.drawEllipse(QRectF(rect()));
        }
        drawCentred(painter, tintedSymbol(m_symbol, m_symbolSize, m_colour.resolve(palette()), devicePixelRatioF()),
                    QRectF(rect()));
    }

private:
    QString m_symbol;
    int m_symbolSize;
    ColorToken m_colour;
    bool m_disc;
    bool m_visibleSymbol = true;
};

// The prominent button of a page: the accent colour behind the title.
class ProminentButton final : public QAbstractButton {
public:
    ProminentButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        setFont(systemFont(13, QFont::Normal));
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 28, 28};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = accent.resolve(palette());
        if (isDown())
            fill = fill.darker(115);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The picture area of a page, 100 tall: a symbol, an image or a row of key caps.
class PictureView final : public QWidget {
public:
    PictureView(const FeatureIntroScreen& screen, QWidget* parent) : QWidget(parent), m_screen(screen)
    {
        setFixedHeight(pictureHeight);
        if (featureIntroPicture(screen) == FeatureIntroPicture::image)
            m_image = imageNamed(*screen.customImageName);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (featureIntroPicture(m_screen)) {
        case FeatureIntroPicture::symbol:
            drawCentred(painter, tintedSymbol(*m_screen.systemImage, 64, primaryLabel.resolve(palette()), devicePixelRatioF()),
                        QRectF(rect()));
            break;
        case FeatureIntroPicture::image:
            if (!m_image.isNull()) {
                const QSizeF size = QSizeF(m_image.size()).scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
                const QRectF frame(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(frame, m_image);
            }
            break;
        case FeatureIntroPicture::keyCaps: drawKeyCaps(painter); break;
        case FeatureIntroPicture::empty: break;
        }
    }

private:
    static QImage imageNamed(const QString& name)
    {
        if (name == u"AppIcon"_s)
            return AppIcon::icon().pixmap(QSize(256, 256)).toImage();
        return QImage(u":/images/"_s + name);
    }

    // Caps of 44 x 44; a longer text ("Shift") widens its cap to fit.
    void drawKeyCaps(QPainter& painter) const
    {
        const QStringList& keys = *m_screen.shortcutKeys;
        constexpr int cap = 44;
        constexpr int spacing = 6;
        const QFont font = systemFont(24, QFont::Medium);
        const QFontMetrics metrics(font);
        QList<int> widths;
        int total = 0;
        for (const QString& key : keys) {
            widths.append(std::max(cap, metrics.horizontalAdvance(key) + 16));
            total += widths.last() + (widths.size() > 1 ? spacing : 0);
        }
        double x = (width() - total) / 2.0;
        const double y = (height() - cap) / 2.0;
        const QColor tint = primaryLabel.withOpacity(0.1).resolve(palette());
        painter.setFont(font);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QRectF frame(x, y, widths.at(i), cap);
            painter.setPen(QPen(tint, 1));
            painter.setBrush(tint);
            painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
            painter.setPen(primaryLabel.resolve(palette()));
            painter.drawText(frame, Qt::AlignCenter, keys.at(i));
            x += widths.at(i) + spacing;
        }
    }

    FeatureIntroScreen m_screen;
    QImage m_image;
};

// The page dots: 16 x 16 squares, each a tap target; the current page's dot 8 wide in the
// accent colour, the others 6 wide and faint.
class DotsView final : public QWidget {
public:
    DotsView(const FeatureIntroPager& pager, std::function<void(int)> select, QWidget* parent)
        : QWidget(parent), m_pager(pager), m_select(std::move(select))
    {
        resize(pager.count() * 16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < m_pager.count(); ++i) {
            const bool current = i == m_pager.currentIndex();
            const double size = current ? 8 : 6;
            painter.setBrush(current ? accent.resolve(palette()) : primaryLabel.withOpacity(0.15).resolve(palette()));
            painter.drawEllipse(QRectF(i * 16 + (16 - size) / 2, (16 - size) / 2, size, size));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        m_select(int(event->position().x()) / 16);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    const FeatureIntroPager& m_pager;
    std::function<void(int)> m_select;
};

// The pages' viewport: reads horizontal swipes of at least 10 points and clips the strip.
class PagerArea final : public QWidget {
public:
    PagerArea(std::function<void(double)> swiped, QWidget* parent) : QWidget(parent), m_swiped(std::move(swiped)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        m_start = event->position();
        m_dragging = false;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_start)
            return;
        const QPointF delta = event->position() - *m_start;
        if (std::hypot(delta.x(), delta.y()) >= 10)
            m_dragging = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!m_start || event->button() != Qt::LeftButton)
            return;
        const QPointF delta = event->position() - *m_start;
        m_start.reset();
        if (m_dragging || std::hypot(delta.x(), delta.y()) >= 10)
            m_swiped(delta.x());
        m_dragging = false;
    }

private:
    std::function<void(double)> m_swiped;
    std::optional<QPointF> m_start;
    bool m_dragging = false;
};

}  // namespace

qreal FeatureIntroView::slideSpring(qreal progress)
{
    if (progress >= 1)
        return 1;
    constexpr double damping = 0.8;
    constexpr double natural = 2 * std::numbers::pi / 0.4;
    const double damped = natural * std::sqrt(1 - damping * damping);
    const double t = progress * slideDuration / 1000.0;
    return 1 - std::exp(-damping * natural * t) * (std::cos(damped * t) + damping * natural / damped * std::sin(damped * t));
}

FeatureIntroView::FeatureIntroView(QList<FeatureIntroScreen> screens, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_screens(std::move(screens)), m_onClose(std::move(onClose)), m_pager(int(m_screens.size()))
{
    resize(cardWidth, cardHeight);
    build();
}

void FeatureIntroView::build()
{
    auto* close = new SymbolButton(u"xmark"_s, 12, secondaryLabel, true, this);
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    m_closeButton = close;

    m_pagerArea = new PagerArea([this](double dx) { turn(m_pager.swipe(dx)); }, this);
    m_strip = new QWidget(m_pagerArea);
    for (int i = 0; i < m_screens.size(); ++i)
        m_pages.append(buildPage(i));
    m_slide = new QPropertyAnimation(m_strip, "pos", this);
    m_slide->setDuration(slideDuration);
    QEasingCurve spring;
    spring.setCustomType(&FeatureIntroView::slideSpring);
    m_slide->setEasingCurve(spring);

    auto* back = new SymbolButton(u"chevron.left"_s, 14, primaryLabel, false, this);
    auto* forward = new SymbolButton(u"chevron.right"_s, 14, primaryLabel, false, this);
    connect(back, &QAbstractButton::clicked, this, [this] { turn(m_pager.back()); });
    connect(forward, &QAbstractButton::clicked, this, [this] { turn(m_pager.forward()); });
    m_backButton = back;
    m_forwardButton = forward;
    auto* left = new QShortcut(QKeySequence(Qt::Key_Left), this, [this] { turn(m_pager.back()); });
    auto* right = new QShortcut(QKeySequence(Qt::Key_Right), this, [this] { turn(m_pager.forward()); });
    left->setContext(Qt::WindowShortcut);
    right->setContext(Qt::WindowShortcut);

    m_dots = new DotsView(m_pager, [this](int index) { turn(m_pager.select(index)); }, this);

    applyTextColours();
    updateChrome();
    layoutChrome();
}

QWidget* FeatureIntroView::buildPage(int index)
{
    const FeatureIntroScreen& screen = m_screens.at(index);
    // The heading and the text are never shortened: a page taller than the pager scrolls with the
    // wheel. No scroll bar, which would narrow the text that the page's width is laid out for.
    auto* scroll = new QScrollArea(m_strip);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(new PictureView(screen, page));

    auto* text = new QVBoxLayout;
    text->setSpacing(12);
    auto* heading = new QLabel(featureIntroLocalized(screen.title), page);
    heading->setObjectName(u"featureIntroHeading"_s);
    heading->setFont(systemFont(20, QFont::Bold));
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    heading->setContentsMargins(32, 0, 32, 0);
    heading->setTextFormat(Qt::PlainText);
    auto* description = new QLabel(featureIntroDescription(screen, featureIntroAppVersion()), page);
    description->setObjectName(u"featureIntroDescription"_s);
    description->setFont(systemFont(14, QFont::Normal));
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    description->setContentsMargins(48, 0, 48, 0);
    description->setTextFormat(Qt::PlainText);
    text->addWidget(heading);
    text->addWidget(description);
    layout->addLayout(text);

    QAbstractButton* button = nullptr;
    switch (featureIntroButton(screen)) {
    case FeatureIntroButton::nextPage:
        button = new ProminentButton(featureIntroLocalized(*screen.nextActionTitle), page);
        connect(button, &QAbstractButton::clicked, this, [this] { turn(m_pager.forward()); });
        break;
    case FeatureIntroButton::action:
        button = new ProminentButton(featureIntroLocalized(*screen.actionTitle), page);
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (const auto& action = m_screens.at(index).action)
                action();
            if (m_onClose)
                m_onClose();
        });
        break;
    case FeatureIntroButton::none: break;
    }
    if (button) {
        layout->addSpacing(16 - layout->spacing());
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    m_pageButtons.append(button);
    layout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTransparentScrollContent(scroll, page);
    return scroll;
}

QAbstractButton* FeatureIntroView::pageButton(int page) const
{
    return page >= 0 && page < m_pageButtons.size() ? m_pageButtons.at(page) : nullptr;
}

QRect FeatureIntroView::dotRect(int page) const
{
    return QRect(m_dots->pos() + QPoint(page * 16, 0), QSize(16, 16));
}

QRect FeatureIntroView::pagerRect() const
{
    return m_pagerArea->geometry();
}

int FeatureIntroView::targetStripOffset() const
{
    return -m_pager.currentIndex() * m_pagerArea->width();
}

void FeatureIntroView::turn(bool changed)
{
    if (!changed)
        return;
    updateChrome();
    m_slide->stop();
    m_slide->setStartValue(m_strip->pos());
    m_slide->setEndValue(QPoint(targetStripOffset(), 0));
    m_slide->start();
}

void FeatureIntroView::updateChrome()
{
    auto* back = static_cast<SymbolButton*>(m_backButton);
    auto* forward = static_cast<SymbolButton*>(m_forwardButton);
    back->setEnabled(m_pager.canGoBack());
    back->setVisibleSymbol(m_pager.canGoBack());
    forward->setEnabled(m_pager.canGoForward());
    forward->setVisibleSymbol(m_pager.canGoForward());
    m_dots->update();
}

void FeatureIntroView::applyTextColours()
{
    for (QLabel* label : findChildren<QLabel*>()) {
        QPalette palette = label->palette();
        const bool heading = label->objectName() == u"featureIntroHeading"_s;
        palette.setColor(QPalette::WindowText, (heading ? primaryLabel : secondaryLabel).resolve(this->palette()));
        label->setPalette(palette);
    }
}

void FeatureIntroView::layoutChrome()
{
    m_closeButton->move(width() - 12 - m_closeButton->width(), 12);
    const int barTop = height() - bottomBarHeight;
    const int barCentre = barTop + (bottomBarHeight - bottomPadding) / 2;
    m_backButton->move(sidePadding, barCentre - m_backButton->height() / 2);
    m_forwardButton->move(width() - sidePadding - m_forwardButton->width(), barCentre - m_forwardButton->height() / 2);
    m_dots->move((width() - m_dots->width()) / 2, barCentre - m_dots->height() / 2);
    m_pagerArea->setGeometry(0, topRowHeight, width(), std::max(0, barTop - topRowHeight));
    const int pageWidth = m_pagerArea->width();
    m_strip->resize(pageWidth * std::max<qsizetype>(1, m_pages.size()), m_pagerArea->height());
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setGeometry(i * pageWidth, 0, pageWidth, m_pagerArea->height());
    m_slide->stop();
    m_strip->move(targetStripOffset(), 0);
}

void FeatureIntroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChrome();
}

void FeatureIntroView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyTextColours();
    QWidget::changeEvent(event);
}

void FeatureIntroView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Opaque: without the blur of a material behind it, a see-through card lets the window under
    // it show through its text.
    QColor fill = palette().color(QPalette::Window);
    fill.setAlpha(255);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(card, fill);
}
