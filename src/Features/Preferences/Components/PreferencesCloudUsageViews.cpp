#include "Features/Preferences/Components/PreferencesCloudUsageViews.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken kSecondary {ColorToken::Source::secondaryLabel, 1};
// A regular spinner is 32 across, a small one 16.
constexpr qreal kLoadingSpinnerDiameter = 32 * 0.8;
constexpr qreal kButtonSpinnerDiameter = 16 * 0.5;

QLabel* sizedLabel(const QString& text, int pointSize, QWidget* parent, bool secondary = true)
{
    auto* label = new PlainTextLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PreferencesPaneLayout::scaledFont(label->font(), pointSize));
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A symbol in the secondary colour.
QLabel* symbolLabel(const QString& symbol, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(tintedSymbol(symbol, size, parent->palette().color(QPalette::PlaceholderText), parent->devicePixelRatioF()));
    return label;
}

// A label that shows as much of its text as fits on one line, with an ellipsis.
class ElidedLabel final : public QLabel {
public:
    ElidedLabel(const QString& text, int pointSize, bool secondary, QWidget* parent) : QLabel(parent), m_full(text)
    {
        QFont f = PreferencesPaneLayout::scaledFont(font(), pointSize);
        if (!secondary)
            f.setWeight(QFont::Medium);
        setFont(f);
        if (secondary)
            setForegroundRole(QPalette::PlaceholderText);
        setTextFormat(Qt::PlainText);
        setToolTip(text);
        setMinimumWidth(10);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setText(text);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width()));
    }

private:
    QString m_full;
};

} // namespace

namespace PreferencesCloudUsageViews {

QWidget* statCard(const CloudStatCardContent& card, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(u"cloudStatCard"_s);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    auto* symbol = symbolLabel(card.icon, 14, widget);
    symbol->setFixedWidth(18);
    symbol->setAlignment(Qt::AlignCenter);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* label = new ElidedLabel(card.label, 10, true, widget);
    label->setObjectName(u"cloudStatCardLabel"_s);
    auto* value = new ElidedLabel(card.value, 12, false, widget);
    value->setObjectName(u"cloudStatCardValue"_s);
    texts->addWidget(label);
    texts->addWidget(value);
    row->addLayout(texts, 1);
    return widget;
}

QWidget* cardGrid(const QList<CloudStatCardContent>& cards, int columns, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < cards.size(); ++i)
        grid->addWidget(statCard(cards[i], widget), i / columns, i % columns);
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    return widget;
}

QWidget* loadingRow(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(u"cloudLoadingRow"_s);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 8, 0, 8);
    row->addStretch(1);
    auto* spinner = new AppToastSpinnerView(kSecondary, kLoadingSpinnerDiameter, widget);
    spinner->setObjectName(u"cloudLoadingSpinner"_s);
    row->addWidget(spinner, 0, Qt::AlignVCenter);
    row->addWidget(sizedLabel(L10n::CloudUsage::loadingStats(), 12, widget));
    row->addStretch(1);
    return widget;
}

QWidget* warningRow(const CloudUsageWarningContent& warning, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(u"cloudWarningRow"_s);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, warning.paddingAbove, 0, warning.paddingBelow);
    row->setSpacing(6);
    auto* symbol = new QLabel(widget);
    symbol->setObjectName(u"cloudWarningSymbol"_s);
    symbol->setPixmap(
        tintedSymbol(u"exclamationmark.triangle.fill"_s, warning.symbolSize, PreferencesPaneLayout::orange(), widget->devicePixelRatioF()));
    row->addWidget(symbol, 0, Qt::AlignTop);
    auto* message = sizedLabel(warning.message, warning.textSize, widget, false);
    message->setWordWrap(true);
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, PreferencesPaneLayout::orange());
    message->setPalette(palette);
    row->addWidget(message, 1, Qt::AlignTop);
    return widget;
}

} // namespace PreferencesCloudUsageViews

PreferencesCloudUsageFooter::PreferencesCloudUsageFooter(const CloudUsageFooterContent& content, std::function<void()> onRefresh,
                                                         QWidget* parent)
    : QWidget(parent), m_content(content)
{
    setObjectName(u"cloudUsageFooter"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (m_content.fetchedAt) {
        m_time = sizedLabel(QString(), 10, this);
        m_time->setObjectName(u"cloudUsageUpdated"_s);
        row->addWidget(m_time);
        auto* ticker = new QTimer(this);
        ticker->setInterval(1000);
        connect(ticker, &QTimer::timeout, this, &PreferencesCloudUsageFooter::updateTime);
        ticker->start();
        updateTime();
    }
    row->addStretch(1);
    // The label is laid out by hand, so that the spinner can stand in the symbol's 10 by 10 place.
    auto* button = new QPushButton(this);
    button->setObjectName(u"cloudUsageRefresh"_s);
    button->setFlat(true);
    button->setAccessibleName(L10n::Common::refresh());
    auto* label = new QHBoxLayout(button);
    label->setContentsMargins(6, 2, 6, 2);
    label->setSpacing(4);
    label->setAlignment(Qt::AlignCenter);
    // Symbol and text in the secondary colour.
    QWidget* mark = nullptr;
    if (m_content.isLoading) {
        mark = new AppToastSpinnerView(kSecondary, kButtonSpinnerDiameter, button);
        mark->setObjectName(u"cloudUsageRefreshSpinner"_s);
    } else {
        auto* symbol = new QLabel(button);
        symbol->setPixmap(tintedSymbol(u"arrow.clockwise"_s, 10, kSecondary.resolve(palette()), devicePixelRatioF()));
        symbol->setAlignment(Qt::AlignCenter);
        mark = symbol;
    }
    mark->setFixedSize(10, 10);
    label->addWidget(mark);
    auto* text = sizedLabel(L10n::Common::refresh(), 10, button);
    text->setObjectName(u"cloudUsageRefreshText"_s);
    label->addWidget(text);
    button->setMinimumSize(label->sizeHint());
    button->setEnabled(!m_content.isLoading);
    connect(button, &QPushButton::clicked, this, [onRefresh = std::move(onRefresh)] {
        if (onRefresh)
            onRefresh();
    });
    row->addWidget(button);
}

QString PreferencesCloudUsageFooter::updatedText() const
{
    return m_time ? m_time->text() : QString();
}

void PreferencesCloudUsageFooter::updateTime()
{
    if (m_time && m_content.fetchedAt)
        m_time->setText(usageUpdatedText(*m_content.fetchedAt, QDateTime::currentDateTimeUtc()));
}
