#include "Features/Recording/Result/RecordingResultView.h"

#include "Features/Recording/Components/OvetPressableButtonStyle.h"
#include "Features/Recording/Result/RecordingPlayerView.h"
#include "Features/Recording/Result/RecordingScrubber.h"
#include "Features/Recording/Models/RecordingLimits.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Theme = OvetDadevovizaTheme;

namespace {

QFont resultCardFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A symbol centred in a square that is clickable all over, optionally on a filled circle.
class ResultSymbolButton final : public QAbstractButton {
public:
    struct Look {
        int side = 28;
        int symbolSize = 16;
        QColor symbolColor;
        std::optional<QColor> circle;
    };

    ResultSymbolButton(Look look, std::function<void()> action, QWidget* parent) : QAbstractButton(parent), m_look(std::move(look))
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(m_look.side, m_look.side);
        setCursor(Qt::ArrowCursor);
        if (action)
            connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }

    void setSymbol(const QString& name, const QString& label)
    {
        m_symbol = name;
        setToolTip(label);
        setAccessibleName(label);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(OvetPressableButtonStyle::labelOpacity(*this) * (isEnabled() ? 1.0 : 0.45));
        if (m_look.circle) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*m_look.circle);
            painter.drawEllipse(QRectF(rect()));
        }
        drawCentred(painter, tintedSymbol(m_symbol, m_look.symbolSize, m_look.symbolColor, devicePixelRatioF()), QRectF(rect()));
    }

private:
    Look m_look;
    QString m_symbol;
};

// The close control: a bold white cross on a dark circle, the whole circle clickable. Drawn, not
// taken from the icon theme, whose close symbols are discs of their own.
class ResultCloseButton final : public QAbstractButton {
public:
    static constexpr int side = 26;

    ResultCloseButton(std::function<void()> action, QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(side, side);
        setCursor(Qt::ArrowCursor);
        setToolTip(L10n::Common::close());
        setAccessibleName(L10n::Common::close());
        if (action)
            connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(OvetPressableButtonStyle::labelOpacity(*this));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 140));
        painter.drawEllipse(QRectF(rect()));
        // An 11-point bold cross: arms of about 8 points, strokes of 2.
        const QPointF c = QRectF(rect()).center();
        constexpr double arm = 4;
        QPen pen(Qt::white, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    }
};

// A small ring turning once a second while shown.
class ResultStatusSpinner final : public QWidget {
public:
    ResultStatusSpinner(QColor color, QWidget* parent) : QWidget(parent), m_color(std::move(color))
    {
        setFixedSize(14, 14);
        m_turn.setStartValue(0.0);
        m_turn.setEndValue(360.0);
        m_turn.setDuration(1000);
        m_turn.setLoopCount(-1);
        connect(&m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void showEvent(QShowEvent*) override { m_turn.start(); }
    void hideEvent(QHideEvent*) override { m_turn.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(m_color, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const double angle = m_turn.state() == QAbstractAnimation::Running ? m_turn.currentValue().toDouble() : 0;
        painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), int(-angle * 16), 270 * 16);
    }

private:
    QColor m_color;
    QVariantAnimation m_turn;
};

// A line of text that gives up room when the strip is short, elided at its end; a kept ending
// (the conversion's percentage) always shows, the text before it giving way.
class ResultElidedLabel final : public QWidget {
public:
    ResultElidedLabel(QFont font, QColor color, QWidget* parent) : QWidget(parent), m_color(std::move(color))
    {
        setFont(font);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QString text() const { return m_text + m_kept; }
    // `kept` follows `text` and is never cut; `widestKept` is the widest it gets, so that the
    // label's room does not change as it counts.
    void setText(const QString& text, const QString& shorter = {}, const QString& kept = {}, const QString& widestKept = {})
    {
        if (text == m_text && shorter == m_shorter && kept == m_kept && widestKept == m_widestKept)
            return;
        m_text = text;
        m_shorter = shorter;
        m_kept = kept;
        m_widestKept = widestKept;
        updateGeometry();
        update();
    }
    // The width the shorter text needs (the whole text's when there is none).
    int shorterWidth() const { return advance(m_shorter.isEmpty() ? m_text : m_shorter) + 1; }
    // The width the kept ending needs.
    int keptWidth() const { return m_kept.isEmpty() ? 0 : std::max(advance(m_kept), advance(m_widestKept)) + 1; }
    QSize sizeHint() const override
    {
        return {std::max(advance(m_text + m_kept), advance(m_text + m_widestKept)) + 1, QFontMetrics(font()).height()};
    }
    QSize minimumSizeHint() const override { return {keptWidth(), QFontMetrics(font()).height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(m_color);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown());
    }

public:
    // Where the whole text does not fit, the shorter one if it does, else the text cut off; the
    // kept ending after it either way.
    QString shown() const
    {
        const QFontMetrics metrics(font());
        if (!m_kept.isEmpty()) {
            if (metrics.horizontalAdvance(m_text + m_kept) < width())
                return m_text + m_kept;
            const QString head = metrics.elidedText(m_text, Qt::ElideRight, width() - metrics.horizontalAdvance(m_kept) - 1);
            // Cut to nothing but the ellipsis, the text says nothing: the ending alone.
            return head.size() <= 1 ? m_kept.trimmed() : head + m_kept;
        }
        if (!m_shorter.isEmpty() && metrics.horizontalAdvance(m_text) >= width() && metrics.horizontalAdvance(m_shorter) < width())
            return m_shorter;
        return metrics.elidedText(m_text, Qt::ElideRight, width());
    }

private:
    int advance(const QString& text) const { return QFontMetrics(font()).horizontalAdvance(text); }

    QColor m_color;
    QString m_text;
    QString m_shorter;
    QString m_kept;
    QString m_widestKept;
};

// The control strip's fill, rounded at the card's bottom corners.
class ResultControlStrip final : public QWidget {
public:
    ResultControlStrip(QColor fill, double radius, QWidget* parent) : QWidget(parent), m_fill(std::move(fill)), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QPainterPath shape;
        shape.addRoundedRect(r.adjusted(0, -m_radius, 0, 0), m_radius, m_radius);
        QPainterPath strip;
        strip.addRect(r);
        painter.fillPath(shape.intersected(strip), m_fill);
    }

private:
    QColor m_fill;
    double m_radius;
};

}  // namespace

// --- OvetResultButton

namespace {

constexpr int kButtonPadding = 12;

// `text` broken at its line-break opportunities into lines of at most `width`; `fits` is false
// when a word alone is wider.
struct ResultButtonLines {
    QStringList lines;
    bool fits = true;
};

ResultButtonLines breakLines(const QString& text, const QFont& font, double width)
{
    ResultButtonLines out;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.naturalTextWidth() > width + 0.5)
            out.fits = false;
        out.lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

}  // namespace

OvetResultButton::OvetResultButton(const QString& title, std::function<void()> action, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setToolTip(title);
    setFont(resultCardFont(13, QFont::Medium));
    setFocusPolicy(Qt::NoFocus);
    const QFontMetricsF metrics(font());
    m_oneLineWidth = int(std::ceil(metrics.horizontalAdvance(title))) + 2 * kButtonPadding;
    // The narrowest room that keeps every word whole on two lines.
    int low = 1, high = std::max(1, m_oneLineWidth - 2 * kButtonPadding);
    while (low < high) {
        const int mid = (low + high) / 2;
        const ResultButtonLines lines = breakLines(title, font(), mid);
        if (lines.fits && lines.lines.size() <= 2)
            high = mid;
        else
            low = mid + 1;
    }
    m_wrappedWidth = std::clamp(high + 2 * kButtonPadding + 1, narrowestWidth(), m_oneLineWidth);
    m_wrappedHeight = std::max(height, int(std::ceil(2 * metrics.lineSpacing())) + 6);
    setWidth(m_oneLineWidth);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize OvetResultButton::sizeHint() const
{
    return {m_oneLineWidth, height};
}

QSize OvetResultButton::minimumSizeHint() const
{
    return {narrowestWidth(), height};
}

int OvetResultButton::narrowestWidth() const
{
    return std::min(m_oneLineWidth, 2 * kButtonPadding + QFontMetrics(font()).horizontalAdvance(u"W…"_s));
}

void OvetResultButton::setWidth(int width)
{
    width = std::max(width, narrowestWidth());
    setFixedSize(width, width >= m_oneLineWidth ? height : m_wrappedHeight);
}

QStringList OvetResultButton::shownLines() const
{
    const double room = width() - 2 * kButtonPadding;
    if (width() >= m_oneLineWidth)
        return {text()};
    const ResultButtonLines lines = breakLines(text(), font(), room);
    if (lines.fits && lines.lines.size() <= 2)
        return lines.lines;
    // No room for the words: the first line as it breaks, the rest cut off after it.
    const QFontMetrics metrics(font());
    const QString first = lines.lines.value(0);
    const QString rest = text().mid(text().indexOf(first) + first.size()).trimmed();
    QStringList shown{metrics.elidedText(first, Qt::ElideRight, int(room))};
    if (!rest.isEmpty())
        shown << metrics.elidedText(rest, Qt::ElideRight, int(room));
    return shown;
}

void OvetResultButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(OvetPressableButtonStyle::labelOpacity(*this) * (isEnabled() ? 1.0 : disabledOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::brandBlue());
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect().adjusted(kButtonPadding, 0, -kButtonPadding, 0), Qt::AlignCenter, shownLines().join(u'\n'));
}

// --- RecordingResultView

RecordingResultView::RecordingResultView(RecordingResultModel& model, RecordingResultActions actions, double videoHeight,
                                         ColorScheme colorScheme, QWidget* parent)
    : QWidget(parent), m_model(model), m_actions(std::move(actions)), m_scheme(colorScheme)
{
    setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The preview, with the close button 10 points in from its top-right corner.
    m_player = new RecordingPlayerView(this);
    m_player->setFixedHeight(int(std::lround(videoHeight)));
    m_player->setCornerRadius(cornerRadius);
    m_player->setPlayer(model.player());
    m_player->setOnClick([this] { m_model.togglePlayback(); });
    auto* close = new ResultCloseButton(
        [this] {
            if (m_actions.onClose)
                m_actions.onClose();
        },
        m_player);
    m_close = close;
    auto* overlay = new QHBoxLayout(m_player);
    overlay->setContentsMargins(0, 10, 10, 0);
    overlay->addStretch(1);
    overlay->addWidget(close, 0, Qt::AlignTop);
    column->addWidget(m_player);

    m_scrubber = new RecordingScrubber(model, this);
    m_scrubber->setFixedHeight(scrubberHeight);
    column->addWidget(m_scrubber);

    auto* strip = new ResultControlStrip(Theme::panelBackground(colorScheme), cornerRadius, this);
    strip->setFixedHeight(controlsHeight);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    auto* play = new ResultSymbolButton({.side = 28, .symbolSize = 16, .symbolColor = Theme::icon(colorScheme)},
                                  [this] { m_model.togglePlayback(); }, strip);
    m_play = play;
    row->addWidget(play, 0, Qt::AlignVCenter);
    // Digits of one width, so that the text keeps its width while it counts.
    QFont timeFont = Theme::badgeFont();
    timeFont.setPixelSize(13);
    m_time = new ResultElidedLabel(timeFont, Theme::secondaryText(colorScheme), strip);
    row->addWidget(m_time, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    row->addStretch(1);

    m_status = new QWidget(strip);
    auto* status = new QHBoxLayout(m_status);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(6);
    status->addWidget(new ResultStatusSpinner(Theme::secondaryText(colorScheme), m_status), 0, Qt::AlignVCenter);
    m_statusLabel = new ResultElidedLabel(Theme::badgeFont(), Theme::secondaryText(colorScheme), m_status);
    status->addWidget(m_statusLabel, 0, Qt::AlignVCenter);
    row->addWidget(m_status, 0, Qt::AlignVCenter);

    auto* edit = new ResultSymbolButton({.side = 30, .symbolSize = 14, .symbolColor = Theme::icon(colorScheme)},
                                  [this] {
                                      if (m_actions.onEdit)
                                          m_actions.onEdit();
                                  },
                                  strip);
    edit->setSymbol(u"scissors"_s, L10n::OvetRecord::editRecording());
    m_edit = edit;
    row->addWidget(edit, 0, Qt::AlignVCenter);
    m_download = new OvetResultButton(L10n::OvetRecord::download(),
                                      [this] {
                                          if (m_actions.onDownload)
                                              m_actions.onDownload();
                                      },
                                      strip);
    row->addWidget(m_download, 0, Qt::AlignVCenter);
    m_finishAndCopy = new OvetResultButton(L10n::OvetRecord::finishAndCopy(),
                                           [this] {
                                               if (m_actions.onFinishAndCopy)
                                                   m_actions.onFinishAndCopy();
                                           },
                                           strip);
    row->addWidget(m_finishAndCopy, 0, Qt::AlignVCenter);
    column->addWidget(strip);

    for (auto signal : {&RecordingResultModel::isBusyChanged, &RecordingResultModel::isPlayingChanged})
        connect(&model, signal, this, &RecordingResultView::refresh);
    connect(&model, &RecordingResultModel::phaseChanged, this, &RecordingResultView::refresh);
    connect(&model, &RecordingResultModel::outputURLChanged, this, &RecordingResultView::refresh);
    connect(&model, &RecordingResultModel::conversionProgressChanged, this, &RecordingResultView::refresh);
    connect(&model, &RecordingResultModel::currentTimeChanged, this, &RecordingResultView::refresh);
    connect(&model, &RecordingResultModel::durationChanged, this, &RecordingResultView::refresh);
    refresh();
}

QString RecordingResultView::savingText(RecordingResultModel::Phase phase, double conversionProgress)
{
    if (phase != RecordingResultModel::Phase::converting)
        return L10n::OvetRecord::savingRecording();
    const double percent = std::round(conversionProgress * 100);
    return L10n::OvetRecord::savingRecording() + u' ' + QString::number(std::isfinite(percent) ? qint64(percent) : 0) + u'%';
}

QString RecordingResultView::timeText() const
{
    return static_cast<ResultElidedLabel*>(m_time)->text();
}

QString RecordingResultView::shownTimeText() const
{
    return static_cast<ResultElidedLabel*>(m_time)->shown();
}

QString RecordingResultView::statusText() const
{
    return m_status->isHidden() ? QString() : static_cast<ResultElidedLabel*>(m_statusLabel)->text();
}

QString RecordingResultView::shownStatusText() const
{
    return m_status->isHidden() ? QString() : static_cast<ResultElidedLabel*>(m_statusLabel)->shown();
}

void RecordingResultView::refresh()
{
    const bool playing = m_model.isPlaying();
    static_cast<ResultSymbolButton*>(m_play)->setSymbol(playing ? u"pause.fill"_s : u"play.fill"_s,
                                                   playing ? L10n::OvetRecord::pause() : L10n::OvetRecord::play());
    const QString current = RecordingLimits::previewClock(m_model.currentTime());
    static_cast<ResultElidedLabel*>(m_time)->setText(current + u" / "_s + RecordingLimits::previewClock(m_model.duration()), current);
    const bool showsStatus = m_model.phase() == RecordingResultModel::Phase::converting || m_model.isBusy();
    const QString saving = L10n::OvetRecord::savingRecording();
    const QString whole = savingText(m_model.phase(), m_model.conversionProgress());
    // The percentage stays whole however short the strip; the words before it give way.
    static_cast<ResultElidedLabel*>(m_statusLabel)
        ->setText(saving, {}, whole.mid(saving.size()),
                  m_model.phase() == RecordingResultModel::Phase::converting ? savingText(m_model.phase(), 1).mid(saving.size()) : QString());
    m_status->setHidden(!showsStatus);
    // The clock ticks ten times a second; the strip's room changes only with the time's width
    // (digits are of one width) or the status line.
    const std::array fit{m_time->sizeHint().width(), m_statusLabel->sizeHint().width(), int(showsStatus)};
    if (fit != m_lastFit) {
        m_lastFit = fit;
        fitStrip();
    }
    m_edit->setEnabled(!m_model.isBusy());
    m_download->setEnabled(m_model.canExport());
    m_finishAndCopy->setEnabled(m_model.canExport());
    // A player let go of by tearDown() leaves the preview black.
    m_player->setPlayer(m_model.player());
}

void RecordingResultView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitStrip();
}

// A narrow card (or a long translation) has no room for everything. What gives way, first to last:
// the status words (the spinner and the percentage stay), the buttons' single line (their titles
// go over two), the buttons' words (cut off), the time's duration (the current time stays), and
// last the current time. What is left over goes to the gap before the status.
void RecordingResultView::fitStrip()
{
    auto* time = static_cast<ResultElidedLabel*>(m_time);
    auto* status = static_cast<ResultElidedLabel*>(m_statusLabel);
    auto* download = static_cast<OvetResultButton*>(m_download);
    auto* finish = static_cast<OvetResultButton*>(m_finishAndCopy);
    QLayout* row = m_finishAndCopy->parentWidget()->layout();
    // The room of the parts that do not give way: the others at no width.
    for (QWidget* w : {static_cast<QWidget*>(time), static_cast<QWidget*>(status), static_cast<QWidget*>(download),
                       static_cast<QWidget*>(finish)})
        w->setFixedWidth(0);
    // The status line's own row does not learn of its label's width before the next layout pass.
    const auto fitStatusLine = [this] {
        m_status->layout()->invalidate();
        m_status->setFixedWidth(m_status->layout()->minimumSize().width());
    };
    fitStatusLine();
    row->invalidate();
    const int budget = width() - row->minimumSize().width();

    const bool showsStatus = !m_status->isHidden();
    int timeWidth = time->sizeHint().width();
    int statusWidth = showsStatus ? status->sizeHint().width() : 0;
    int downloadWidth = download->oneLineWidth();
    int finishWidth = finish->oneLineWidth();
    const auto excess = [&] { return timeWidth + statusWidth + downloadWidth + finishWidth - budget; };
    // Gives `width` up by what is too much, down to `floor`.
    const auto giveWay = [&](int& width, int floor) { width = std::max(std::min(width, floor), width - std::max(excess(), 0)); };

    giveWay(statusWidth, showsStatus ? status->keptWidth() : 0);
    // The wider title goes over two lines first.
    OvetResultButton* wider = finish->oneLineWidth() >= download->oneLineWidth() ? finish : download;
    int& widerWidth = wider == finish ? finishWidth : downloadWidth;
    int& otherWidth = wider == finish ? downloadWidth : finishWidth;
    OvetResultButton* other = wider == finish ? download : finish;
    giveWay(widerWidth, wider->wrappedWidth());
    giveWay(otherWidth, other->wrappedWidth());
    giveWay(widerWidth, wider->narrowestWidth());
    giveWay(otherWidth, other->narrowestWidth());
    giveWay(timeWidth, time->shorterWidth());
    giveWay(timeWidth, 0);

    time->setFixedWidth(timeWidth);
    status->setFixedWidth(statusWidth);
    download->setWidth(downloadWidth);
    finish->setWidth(finishWidth);
    fitStatusLine();
}

bool RecordingResultView::handleKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        m_model.togglePlayback();
        return true;
    }
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (m_finishAndCopy->isEnabled())
            m_finishAndCopy->click();
        return true;
    }
    if (event.key() == Qt::Key_S && modifiers == Qt::ControlModifier) {
        if (m_download->isEnabled())
            m_download->click();
        return true;
    }
    if (event.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        m_close->click();
        return true;
    }
    return false;
}
