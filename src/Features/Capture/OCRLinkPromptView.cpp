#include "Features/Capture/OCRLinkPromptView.h"

#include "Features/Capture/OCRLinkPromptManager.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Extensions/WindowExtensions.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kCornerRadius = 14;
constexpr int kCopiedResetMilliseconds = 1500;

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor token(ColorToken::Source source, double opacity, const QPalette& palette)
{
    return ColorToken{source, opacity}.resolve(palette);
}

// A plain button drawn by its owner, which also knows whether the pointer is on it.
class PromptButton : public QAbstractButton {
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& frame, bool hovered)>;

    PromptButton(QSize size, Painter painter, QWidget* parent) : QAbstractButton(parent), m_size(size), m_painter(std::move(painter))
    {
        setFixedSize(size);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override { return m_size; }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        m_hovered = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_hovered = false;
        update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter(painter, QRectF(rect()), m_hovered);
    }

private:
    QSize m_size;
    Painter m_painter;
    bool m_hovered = false;
};

// A link's display form on one line, its address part never shortened; when even that does not
// fit it wraps over more lines instead of being cut.
class LinkTextLabel : public QWidget {
public:
    LinkTextLabel(OCRWebLink link, Qt::TextElideMode mode, QFont font, ColorToken::Source colour, QWidget* parent)
        : QWidget(parent), m_link(std::move(link)), m_mode(mode), m_colour(colour)
    {
        setFont(font);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QString shownText() const { return OCRLinkPromptManager::elidedLinkText(m_link, QFontMetricsF(font()), width(), m_mode); }

    QSize sizeHint() const override { return {80, heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {20, int(std::ceil(QFontMetricsF(font()).height()))}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QFontMetricsF metrics(font());
        const QString text = OCRLinkPromptManager::elidedLinkText(m_link, metrics, width, m_mode);
        if (metrics.horizontalAdvance(text) <= width)
            return int(std::ceil(metrics.height()));
        return int(std::ceil(metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWrapAnywhere, text).height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(token(m_colour, 1, palette()));
        const QString text = shownText();
        const bool fits = QFontMetricsF(font()).horizontalAdvance(text) <= width();
        painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | (fits ? 0 : Qt::TextWrapAnywhere), text);
    }

private:
    OCRWebLink m_link;
    Qt::TextElideMode m_mode;
    ColorToken::Source m_colour;
};

// A line of text cut at its end where it does not fit.
class ElidedTextLabel : public QWidget {
public:
    ElidedTextLabel(QString text, QFont font, ColorToken::Source colour, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_colour(colour)
    {
        setFont(font);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(m_text);
    }

    QSize sizeHint() const override { return {80, int(std::ceil(QFontMetricsF(font()).height()))}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(token(m_colour, 1, palette()));
        painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    ColorToken::Source m_colour;
};

// One link: globe, display form, copy and open buttons.
class LinkRowCard : public QWidget {
public:
    LinkRowCard(const OCRWebLink& found, const OCRLinkPromptCallbacks& callbacks, QWidget* parent) : QWidget(parent), m_link(found.url)
    {
        const QUrl& link = found.url;
        setObjectName(u"ocrLinkRow"_s);
        setAttribute(Qt::WA_Hover);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 6, 10, 6);
        layout->setSpacing(8);

        auto* globe = new QWidget(this);
        globe->setFixedSize(14, 22);
        globe->setAttribute(Qt::WA_TransparentForMouseEvents);
        globe->installEventFilter(this);
        m_globe = globe;
        layout->addWidget(globe);

        m_text = new LinkTextLabel(found, Qt::ElideMiddle, systemFont(12, QFont::Medium), ColorToken::Source::primaryLabel, this);
        m_text->setObjectName(u"ocrLinkText"_s);
        layout->addWidget(m_text, 1);
        layout->addSpacing(4);

        m_copy = new PromptButton(QSize(22, 22), [this](QPainter& p, const QRectF& frame, bool hovered) {
            const QPalette& pal = palette();
            if (hovered) {
                QPainterPath path;
                path.addRoundedRect(frame, 5, 5);
                p.fillPath(path, token(ColorToken::Source::primaryLabel, 0.1, pal));
            }
            const QColor colour = m_copied ? QColor(52, 199, 89)
                                           : token(hovered ? ColorToken::Source::primaryLabel : ColorToken::Source::secondaryLabel, 1, pal);
            drawCentred(p, tintedSymbol(m_copied ? u"checkmark"_s : u"doc.on.doc"_s, 12, colour, devicePixelRatioF()), frame);
        }, this);
        m_copy->setObjectName(u"ocrLinkCopyButton"_s);
        m_copy->setToolTip(L10n::OCR::copyLink());
        m_copy->setAccessibleName(L10n::OCR::copyLink());
        connect(m_copy, &QAbstractButton::clicked, this, [this, copied = callbacks.copied] {
            ClipboardChangeCount::writeText(m_link.toString());
            m_copied = true;
            m_copy->update();
            if (copied)
                copied();
            // Each press resets on its own, so the first press's reset ends the check mark.
            QTimer::singleShot(kCopiedResetMilliseconds, this, [this] {
                m_copied = false;
                m_copy->update();
            });
        });

        const QFont openFont = systemFont(11, QFont::Medium);
        const QString openText = L10n::Common::open();
        const qreal textWidth = QFontMetricsF(openFont).horizontalAdvance(openText);
        const QSize openSize(int(std::ceil(7 + textWidth + 3 + 9 + 7)), 22);
        auto* open = new PromptButton(openSize, [this, openFont, openText, textWidth](QPainter& p, const QRectF& frame, bool hovered) {
            const QPalette& pal = palette();
            QPainterPath path;
            path.addRoundedRect(frame, 6, 6);
            p.fillPath(path, hovered ? token(ColorToken::Source::accent, 1, pal) : token(ColorToken::Source::primaryLabel, 0.08, pal));
            const QColor colour = hovered ? QColor(Qt::white) : token(ColorToken::Source::primaryLabel, 0.85, pal);
            p.setFont(openFont);
            p.setPen(colour);
            const QRectF textFrame(frame.left() + 7, frame.top(), textWidth, frame.height());
            p.drawText(textFrame, Qt::AlignLeft | Qt::AlignVCenter, openText);
            drawCentred(p, tintedSymbol(u"arrow.up.right"_s, 9, colour, devicePixelRatioF()),
                        QRectF(textFrame.right() + 3, frame.top(), 9, frame.height()));
        }, this);
        open->setObjectName(u"ocrLinkOpenButton"_s);
        open->setToolTip(L10n::OCR::openLinkAccessibility(link.toString()));
        open->setAccessibleName(L10n::OCR::openLinkAccessibility(link.toString()));
        connect(open, &QAbstractButton::clicked, this, [link, onOpen = callbacks.open] {
            if (onOpen)
                onOpen(link);
        });

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(4);
        buttons->addWidget(m_copy);
        buttons->addWidget(open);
        layout->addLayout(buttons);
        // The full address, also where the row shortens it.
        setToolTip(link.toString());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_globe && event->type() == QEvent::Paint) {
            QPainter p(m_globe);
            const QColor colour = token(m_hovered ? ColorToken::Source::accent : ColorToken::Source::secondaryLabel, 1, palette());
            drawCentred(p, tintedSymbol(u"globe"_s, 12, colour, devicePixelRatioF()), QRectF(m_globe->rect()));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    void enterEvent(QEnterEvent* event) override
    {
        m_hovered = true;
        update();
        m_globe->update();
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_hovered = false;
        update();
        m_globe->update();
        QWidget::leaveEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        QPainterPath path;
        path.addRoundedRect(frame, 8, 8);
        p.fillPath(path, token(ColorToken::Source::primaryLabel, m_hovered ? 0.06 : 0.03, palette()));
        if (m_hovered) {
            p.setPen(QPen(token(ColorToken::Source::accent, 0.25, palette()), 0.5));
            p.drawPath(path);
        }
    }
    // A press outside the buttons does nothing here; the prompt below moves the window.
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }

private:
    QUrl m_link;
    QWidget* m_globe = nullptr;
    LinkTextLabel* m_text = nullptr;
    PromptButton* m_copy = nullptr;
    bool m_hovered = false;
    bool m_copied = false;
};

}  // namespace

OCRLinkPromptView::OCRLinkPromptView(const QList<OCRWebLink>& links, OCRLinkPromptCallbacks callbacks, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_links(links)
    , m_callbacks(std::move(callbacks))
    , m_translucent(translucent)
{
    setObjectName(u"OCRLinkPromptView"_s);
    // Dragged by its background while the button is held.
    new WindowBackgroundDrag(*this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Never the active window, so Qt would show no tool tips in it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setFocusPolicy(Qt::NoFocus);
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        // Without a compositor the corners cannot be transparent: clip the window to its shape.
        applyCornerRadius(this, kCornerRadius);
    }
    setFixedWidth(OCRLinkPromptManager::panelWidth);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 12);
    outer->setSpacing(6);

    auto* handle = new QWidget(this);
    handle->setFixedSize(28, 4);
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    handle->setObjectName(u"ocrLinkDragHandle"_s);
    outer->addWidget(handle, 0, Qt::AlignHCenter);

    auto* body = new QVBoxLayout;
    body->setSpacing(10);
    outer->addLayout(body);

    // Header: icon, texts, "Open All", close.
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* icon = new PromptButton(QSize(28, 28), [this](QPainter& p, const QRectF& frame, bool) {
        QLinearGradient fill(frame.topLeft(), frame.bottomRight());
        fill.setColorAt(0, QColor(0, 122, 255, 51));
        fill.setColorAt(1, QColor(50, 173, 230, 38));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(frame);
        drawCentred(p, tintedSymbol(u"link"_s, 14, QColor(0, 122, 255), devicePixelRatioF()), frame);
    }, this);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    header->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* titleLabel = new QLabel(title(), this);
    titleLabel->setObjectName(u"ocrLinkPromptTitle"_s);
    titleLabel->setFont(systemFont(13, QFont::DemiBold));
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(titleLabel);
    QWidget* subtitleLabel = nullptr;
    if (m_links.size() == 1) {
        subtitleLabel = new LinkTextLabel(m_links.first(), Qt::ElideRight, systemFont(11, QFont::Normal), ColorToken::Source::secondaryLabel, this);
    } else {
        subtitleLabel = new ElidedTextLabel(subtitle(), systemFont(11, QFont::Normal), ColorToken::Source::secondaryLabel, this);
    }
    subtitleLabel->setObjectName(u"ocrLinkPromptSubtitle"_s);
    texts->addWidget(subtitleLabel);
    header->addLayout(texts, 1);
    header->addSpacing(6);

    if (m_links.size() >= 2) {
        const QFont font = systemFont(11, QFont::Medium);
        const QString text = L10n::OCR::openAllLinks();
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
        const QSize size(int(std::ceil(8 + textWidth + 4 + 9 + 8)), 22);
        auto* openAll = new PromptButton(size, [this, font, text, textWidth](QPainter& p, const QRectF& frame, bool) {
            const QColor accent = token(ColorToken::Source::accent, 1, palette());
            QPainterPath capsule;
            capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
            p.fillPath(capsule, token(ColorToken::Source::accent, 0.12, palette()));
            p.setFont(font);
            p.setPen(accent);
            const QRectF textFrame(frame.left() + 8, frame.top(), textWidth, frame.height());
            p.drawText(textFrame, Qt::AlignLeft | Qt::AlignVCenter, text);
            drawCentred(p, tintedSymbol(u"arrow.up.right"_s, 9, accent, devicePixelRatioF()),
                        QRectF(textFrame.right() + 4, frame.top(), 9, frame.height()));
        }, this);
        openAll->setObjectName(u"ocrLinkOpenAllButton"_s);
        openAll->setToolTip(text);
        openAll->setAccessibleName(text);
        connect(openAll, &QAbstractButton::clicked, this, [this] {
            if (m_callbacks.openAll)
                m_callbacks.openAll();
        });
        header->addWidget(openAll);
    }

    auto* close = new PromptButton(QSize(20, 20), [this](QPainter& p, const QRectF& frame, bool hovered) {
        if (hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(token(ColorToken::Source::primaryLabel, 0.1, palette()));
            p.drawEllipse(frame);
        }
        const QColor colour = token(hovered ? ColorToken::Source::primaryLabel : ColorToken::Source::secondaryLabel, 1, palette());
        drawCentred(p, tintedSymbol(u"xmark"_s, 10, colour, devicePixelRatioF()), frame);
    }, this);
    close->setObjectName(u"ocrLinkCloseButton"_s);
    close->setAccessibleName(L10n::Common::close());
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.close)
            m_callbacks.close();
    });
    header->addWidget(close);
    body->addLayout(header);

    auto* list = new QVBoxLayout;
    list->setSpacing(6);
    for (const OCRWebLink& link : m_links)
        list->addWidget(new LinkRowCard(link, m_callbacks, this));
    body->addLayout(list);
}

OCRLinkPromptView::~OCRLinkPromptView() = default;

QString OCRLinkPromptView::title() const
{
    return m_links.size() == 1 ? L10n::OCR::linkDetectedTitle() : L10n::OCR::linksDetectedTitle(m_links.size());
}

QString OCRLinkPromptView::subtitle() const
{
    return m_links.size() == 1 ? OCRLinkDetector::displayString(m_links.first()) : L10n::PreferencesCapture::ocrLinkDetectionDescription();
}

void OCRLinkPromptView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    QColor material = palette().color(QPalette::Window);
    if (m_translucent)
        material.setAlphaF(0.94);
    p.fillPath(path, material);
    p.setPen(QPen(token(ColorToken::Source::primaryLabel, 0.12, palette()), 0.5));
    p.drawPath(path);

    // The drag handle, centred at the top.
    if (const QWidget* handle = findChild<QWidget*>(u"ocrLinkDragHandle"_s, Qt::FindDirectChildrenOnly)) {
        const QRectF bar(handle->geometry().x(), handle->geometry().y() + 0.25, 28, 3.5);
        QPainterPath capsule;
        capsule.addRoundedRect(bar, 1.75, 1.75);
        p.fillPath(capsule, token(ColorToken::Source::primaryLabel, 0.18, palette()));
    }
}

void OCRLinkPromptView::enterEvent(QEnterEvent* event)
{
    if (m_callbacks.hoverChanged)
        m_callbacks.hoverChanged(true);
    QWidget::enterEvent(event);
}

void OCRLinkPromptView::leaveEvent(QEvent* event)
{
    if (m_callbacks.hoverChanged)
        m_callbacks.hoverChanged(false);
    QWidget::leaveEvent(event);
}
