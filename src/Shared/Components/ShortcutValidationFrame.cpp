#include "Shared/Components/ShortcutValidationFrame.h"

#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Components/TooltipView.h"
#include "Shared/Styles/DesignTokens.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// `text` wrapped at word boundaries to `width`, every line kept: the key names of a message (Ctrl,
// Alt, Super) take more room than symbols, and a cut message would lose what to do.
QString wrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// The popover: its arrow on the frame's centre, then icon and message (wrapped, never cut), 160 to
// 260 wide. It takes no input: a press anywhere closes it and still reaches what it was meant for.
class ValidationPopover final : public QWidget {
public:
    ValidationPopover(const ShortcutValidationIssue& issue, std::function<void()> onDismissed)
        : QWidget(nullptr), m_chrome(*this), m_onDismissed(std::move(onDismissed))
    {
        auto* row = new QHBoxLayout(this);
        const int margin = m_chrome.margin();
        row->setContentsMargins(10 + margin, 6 + PopoverChrome::arrowHeight + PopoverChrome::topMargin(), 10 + margin, 6 + margin);
        row->setSpacing(6);
        const bool error = issue.severity == ShortcutValidationSeverity::error;
        auto* icon = new QLabel(this);
        icon->setPixmap(tintedSymbol(error ? QStringLiteral("xmark.octagon.fill") : QStringLiteral("exclamationmark.triangle.fill"), 11,
                                     ShortcutValidationHighlight::tint(issue.severity), devicePixelRatioF()));
        row->addWidget(icon, 0, Qt::AlignVCenter);
        auto* message = new QLabel(this);
        message->setObjectName(QStringLiteral("message"));
        message->setTextFormat(Qt::PlainText);
        QFont font = message->font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        message->setFont(font);
        // The width the message may take inside the widest popover.
        const int textWidth = 260 - 2 * 10 - icon->sizeHint().width() - row->spacing();
        message->setText(wrappedLines(issue.message, font, textWidth));
        row->addWidget(message, 1, Qt::AlignVCenter);
        setMinimumWidth(160 + 2 * margin);
        setMaximumWidth(260 + 2 * margin);
        qApp->installEventFilter(this);
    }

    // Where the arrow's tip meets the top edge.
    QPoint tip() const { return {width() / 2, PopoverChrome::topMargin()}; }
    // Replaced by a newer popover: its closing is no dismissal.
    void detach() { m_onDismissed = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ApplicationDeactivate)
            hide();
        return false;
    }
    void resizeEvent(QResizeEvent*) override { m_chrome.fit(width() / 2.0); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_chrome.paint(painter, width() / 2.0);
    }
    void hideEvent(QHideEvent*) override
    {
        qApp->removeEventFilter(this);
        if (auto dismissed = std::exchange(m_onDismissed, nullptr))
            dismissed();
    }

private:
    PopoverChrome m_chrome;
    std::function<void()> m_onDismissed;
};

}  // namespace

ShortcutValidationFrame::ShortcutValidationFrame(QWidget* control, ShortcutValidationHighlight& highlight, QWidget* parent)
    : QWidget(parent), m_highlight(highlight), m_fill(new QVariantAnimation(this)), m_border(new QVariantAnimation(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QVariantAnimation* colour : {m_fill, m_border}) {
        colour->setDuration(200);
        colour->setEasingCurve(QEasingCurve::OutCubic);
        connect(colour, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    m_fill->setStartValue(highlight.pillFill());
    m_fill->setEndValue(highlight.pillFill());
    m_border->setStartValue(highlight.pillBorder());
    m_border->setEndValue(highlight.pillBorder());
    connect(&highlight, &ShortcutValidationHighlight::issueChanged, this, [this] {
        animateColours();
        // A new issue while the popover is open: the popover says the new one.
        if (m_popover && m_highlight.showPopover() && m_highlight.issue())
            syncPopover(true);
    });
    connect(&highlight, &ShortcutValidationHighlight::showPopoverChanged, this, &ShortcutValidationFrame::syncPopover);
}

ShortcutValidationFrame::~ShortcutValidationFrame() = default;

QWidget* ShortcutValidationFrame::popover() const
{
    return m_popover.get();
}

QColor ShortcutValidationFrame::paintedFill() const
{
    return m_fill->currentValue().value<QColor>();
}

QColor ShortcutValidationFrame::paintedBorder() const
{
    return m_border->currentValue().value<QColor>();
}

void ShortcutValidationFrame::animateColours()
{
    // A pill that appears or goes fades its own tint, not through black.
    const auto clear = [](QColor colour) {
        colour.setAlpha(0);
        return colour;
    };
    const auto retarget = [&clear](QVariantAnimation* animation, QColor target) {
        QColor now = animation->currentValue().value<QColor>();
        if (now.alpha() == 0)
            now = clear(target);
        if (target.alpha() == 0)
            target = clear(now);
        animation->stop();
        animation->setStartValue(now);
        animation->setEndValue(target);
        animation->start();
    };
    retarget(m_fill, m_highlight.pillFill());
    retarget(m_border, m_highlight.pillBorder());
}

void ShortcutValidationFrame::syncPopover(bool shown)
{
    if (!shown || !m_highlight.issue()) {
        // Deleted later: this may run inside the popover's own hide event.
        if (m_popover) {
            m_popover->hide();
            m_popover.release()->deleteLater();
        }
        return;
    }
    if (m_popover) {
        auto* replaced = static_cast<ValidationPopover*>(m_popover.release());
        replaced->detach();
        replaced->hide();
        replaced->deleteLater();
    }
    m_popover = std::make_unique<ValidationPopover>(*m_highlight.issue(), [this] { m_highlight.dismissPopover(); });
    m_popover->adjustSize();
    const QPoint below = mapToGlobal(QPoint(width() / 2, height() + 2));
    m_popover->move(below - static_cast<ValidationPopover*>(m_popover.get())->tip());
    if (isVisible())
        m_popover->show();
}

void ShortcutValidationFrame::hideEvent(QHideEvent*)
{
    if (m_popover)
        m_highlight.dismissPopover();
}

void ShortcutValidationFrame::paintEvent(QPaintEvent*)
{
    const QColor fill = paintedFill();
    const QColor border = paintedBorder();
    if (fill.alpha() == 0 && border.alpha() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}
