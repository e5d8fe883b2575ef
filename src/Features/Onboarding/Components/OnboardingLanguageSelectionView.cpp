#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"

#include "Features/Onboarding/Components/OnboardingStepParts.h"
#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/OnboardingWrappedLabel.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Components/TransparentScrollArea.h"
#include "Shared/Styles/DesignTokens.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace Colors = VSDesignSystem::Colors;

LanguageSelectionTexts languageSelectionTexts(const OnboardingLocalizationController& l)
{
    return {
        .title = l.string(u"onboarding.language.title"_s, u"Choose your language"_s, u"Onboarding language step: title"_s),
        .subtitle = l.string(u"onboarding.language.subtitle"_s,
                             u"Dezavovuru V can follow your system or preview a specific app language during setup."_s,
                             u"Onboarding language step: line under the title"_s),
        .preferencesHint = l.string(u"onboarding.language.preferences-hint"_s, u"You can change this anytime in Settings → General."_s,
                                    u"Onboarding language step: where the language is changed later"_s),
        .continueTitle = l.requiresRelaunchOnCompletion()
            ? l.string(u"onboarding.language.apply-later"_s, u"Continue and Apply on Finish"_s,
                       u"Onboarding language step: the continue button while the chosen language takes effect after a relaunch"_s)
            : l.string(u"common.continue"_s, u"Continue"_s),
    };
}

QList<LanguageSelectionRow> languageSelectionRows(const OnboardingLocalizationController& l)
{
    const std::optional<AppLanguageOption> system = l.systemResolvedOption();
    const QString systemName = system ? system->displayName : u"English"_s;
    const QString selected = l.selectedLanguageIdentifier();
    QList<LanguageSelectionRow> rows {{
        .identifier = QString(),
        .title = l.string(u"onboarding.language.auto-title"_s, u"Auto"_s, u"Onboarding language step: the row that follows the system's language"_s),
        .subtitle = l.format(u"onboarding.language.auto-description"_s, u"Follow the system. Currently %@."_s,
                             u"Onboarding language step: line of the row that follows the system's language; %@ is that language's name"_s,
                             {systemName}),
        .isSelected = selected.isEmpty(),
    }};
    for (const AppLanguageOption& option : l.availableOptions())
        rows.append({.identifier = option.identifier, .title = option.displayName, .subtitle = std::nullopt,
                     .isSelected = selected == option.identifier});
    return rows;
}

namespace {

constexpr int kRowHorizontalMargin = 14;
constexpr int kRowVerticalMargin = 12;
constexpr int kMarkWidth = 24;
constexpr int kRowSpacing = 12;

QFont titleFont()
{
    return VSDesignSystem::systemFont(13, QFont::Medium);
}
QFont subtitleFont()
{
    return VSDesignSystem::systemFont(12);
}

// Fades the list's rows out over its top and bottom 8 points by drawing the backdrop's colour over them.
class ListEdgeFade final : public QWidget {
public:
    ListEdgeFade(bool top, QWidget* parent) : QWidget(parent), m_top(top)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool dark = VSDesignSystem::schemeOf(*this) == ColorScheme::dark;
        QColor solid = OnboardingSurfaceBackground::baseColor(dark);
        QColor clear = solid;
        clear.setAlpha(0);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_top ? solid : clear);
        gradient.setColorAt(1, m_top ? clear : solid);
        QPainter(this).fillRect(rect(), gradient);
    }

private:
    bool m_top;
};

// The scroll area of the list, its viewport clipped to corners of radius 12, with the edge fades
// kept over its top and bottom.
class LanguageList final : public QScrollArea {
public:
    explicit LanguageList(QWidget* parent) : QScrollArea(parent), m_topFade(new ListEdgeFade(true, this)),
                                             m_bottomFade(new ListEdgeFade(false, this))
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(false);
        setMaximumSize(400, 300);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override
    {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return {400, std::min(300, content.height())};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
        m_topFade->setGeometry(0, 0, width(), 8);
        m_bottomFade->setGeometry(0, height() - 8, width(), 8);
        m_topFade->raise();
        m_bottomFade->raise();
    }

private:
    ListEdgeFade* m_topFade;
    ListEdgeFade* m_bottomFade;
};

} // namespace

LanguageOptionRow::LanguageOptionRow(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LanguageOptionRow::setRow(const LanguageSelectionRow& row)
{
    m_row = row;
    setText(row.title);
    updateGeometry();
    update();
}

QSize LanguageOptionRow::sizeHint() const
{
    const int width = 396;
    return {width, heightForWidth(width)};
}

int LanguageOptionRow::heightForWidth(int width) const
{
    const int textWidth = std::max(1, width - 2 * kRowHorizontalMargin - kMarkWidth - kRowSpacing);
    int height = QFontMetrics(titleFont()).height();
    if (m_row.subtitle)
        height += 3 + QFontMetrics(subtitleFont()).boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, *m_row.subtitle).height();
    return std::max(height, kMarkWidth) + 2 * kRowVerticalMargin;
}

void LanguageOptionRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& p = palette();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen((m_row.isSelected ? Colors::buttonStroke : Colors::cardStroke).resolve(p), 1));
    painter.setBrush((m_row.isSelected ? Colors::buttonFill : Colors::cardFill).resolve(p));
    painter.drawRoundedRect(box, 10, 10);

    const QRect inner = rect().adjusted(kRowHorizontalMargin, kRowVerticalMargin, -kRowHorizontalMargin, -kRowVerticalMargin);
    const QRect markBox(inner.left(), inner.center().y() - 8, kMarkWidth, 16);
    const QPixmap mark = tintedSymbol(m_row.isSelected ? u"checkmark.circle.fill"_s : u"circle"_s, 16,
                                      (m_row.isSelected ? Colors::primary : Colors::quaternary).resolve(p), devicePixelRatioF());
    painter.drawPixmap(QRect(markBox.center().x() - 8, markBox.top(), 16, 16), mark);

    const int textLeft = markBox.right() + 1 + kRowSpacing;
    const QRect textBox(textLeft, inner.top(), inner.right() - textLeft, inner.height());
    const int titleHeight = QFontMetrics(titleFont()).height();
    const int subtitleHeight = m_row.subtitle
        ? QFontMetrics(subtitleFont()).boundingRect(QRect(0, 0, textBox.width(), 10000), Qt::TextWordWrap, *m_row.subtitle).height()
        : 0;
    const int total = titleHeight + (m_row.subtitle ? 3 + subtitleHeight : 0);
    int y = textBox.top() + (textBox.height() - total) / 2;
    painter.setFont(titleFont());
    painter.setPen(Colors::primary.resolve(p));
    painter.drawText(QRect(textBox.left(), y, textBox.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, m_row.title);
    if (m_row.subtitle) {
        y += titleHeight + 3;
        painter.setFont(subtitleFont());
        painter.setPen(Colors::tertiary.resolve(p));
        painter.drawText(QRect(textBox.left(), y, textBox.width(), subtitleHeight), Qt::AlignLeft | Qt::TextWordWrap, *m_row.subtitle);
    }
}

OnboardingLanguageSelectionView::OnboardingLanguageSelectionView(OnboardingLocalizationController& localization,
                                                                 std::function<void()> onBack, std::function<void()> onContinue,
                                                                 QWidget* parent)
    : QWidget(parent), m_localization(localization), m_onContinue(std::move(onContinue))
{
    setObjectName(u"OnboardingLanguageSelectionView"_s);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* globe = new QLabel(column);
    globe->setPixmap(tintedSymbol(u"globe"_s, 40, Colors::secondary.resolve(palette()), devicePixelRatioF()));
    layout->addWidget(globe, 0, Qt::AlignHCenter);

    layout->addSpacing(20);
    m_title = VSDesignSystem::Label::heading(QString(), column);
    m_title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    m_subtitle = new OnboardingWrappedLabel(QString(), VSDesignSystem::Typography::body(), VSDesignSystem::Typography::bodyColor,
                                            360, column);
    layout->addWidget(m_subtitle, 0, Qt::AlignHCenter);

    layout->addSpacing(20);
    auto* list = new LanguageList(column);
    auto* rows = new QWidget;
    m_list = new QVBoxLayout(rows);
    m_list->setContentsMargins(2, 4, 2, 4);
    m_list->setSpacing(8);
    // The rows lie on the window's backdrop.
    setTransparentScrollContent(list, rows);
    m_scroll = list;
    layout->addWidget(list, 0, Qt::AlignHCenter);

    layout->addSpacing(8);
    m_hint = new OnboardingWrappedLabel(QString(), VSDesignSystem::systemFont(11), Colors::quaternary, 360, column);
    layout->addWidget(m_hint, 0, Qt::AlignHCenter);

    layout->addSpacing(24);
    m_continue = new VSDesignSystem::Button(QString(), VSDesignSystem::ButtonStyle::primary, column);
    m_continue->setObjectName(u"continueButton"_s);
    layout->addWidget(m_continue, 0, Qt::AlignHCenter);
    connect(m_continue, &QAbstractButton::clicked, this, [this] { m_onContinue(); });

    m_container = hostInStepContainer(this, column, std::move(onBack));

    answerReturn(this, m_continue);
    connect(&m_localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this,
            &OnboardingLanguageSelectionView::refresh);
    refresh();
}

QAbstractButton* OnboardingLanguageSelectionView::continueButton() const
{
    return m_continue;
}

QAbstractButton* OnboardingLanguageSelectionView::backButton() const
{
    return m_container->backButton();
}

QString OnboardingLanguageSelectionView::titleText() const
{
    return m_title->text();
}

void OnboardingLanguageSelectionView::refresh()
{
    const LanguageSelectionTexts texts = languageSelectionTexts(m_localization);
    m_title->setText(texts.title);
    m_subtitle->setText(texts.subtitle);
    m_hint->setText(texts.preferencesHint);
    m_continue->setText(texts.continueTitle);
    m_continue->updateGeometry();

    const QList<LanguageSelectionRow> rows = languageSelectionRows(m_localization);
    while (m_rows.size() < rows.size()) {
        auto* row = new LanguageOptionRow;
        connect(row, &QAbstractButton::clicked, this, [this, row] { m_localization.selectLanguage(row->row().identifier); });
        m_list->addWidget(row);
        m_rows.append(row);
    }
    while (m_rows.size() > rows.size())
        delete m_rows.takeLast();
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_rows[i]->setRow(rows[i]);
    // All rows up to 300 points; more scroll.
    m_scroll->setFixedHeight(std::min(300, m_list->sizeHint().height()));
}
