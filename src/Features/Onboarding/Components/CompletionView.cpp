#include "Features/Onboarding/Components/CompletionView.h"

#include "Features/Onboarding/Components/OnboardingStepParts.h"
#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/OnboardingWrappedLabel.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace Colors = VSDesignSystem::Colors;

CompletionTexts completionTexts(const OnboardingLocalizationController& l)
{
    return {
        .title = l.string(u"onboarding.completion.title"_s, u"You're all set!"_s, u"Onboarding completion step: title"_s),
        .description = l.string(u"onboarding.completion.description"_s,
                                u"Dezavovuru V is ready. Access it from the tray or use your keyboard shortcuts."_s,
                                u"Onboarding completion step: line under the title"_s),
        .hints = {
            {u"menubar.arrow.up.rectangle"_s, l.string(u"onboarding.completion.menu-bar"_s, u"Tray"_s, u"Onboarding completion step: title of the tray hint"_s),
             l.string(u"onboarding.completion.menu-bar-hint"_s, u"Look for the camera icon in your tray"_s,
                      u"Onboarding completion step: the tray hint"_s)},
            // The shortcuts are the user's; the hint names none.
            {u"keyboard"_s, l.string(u"preferences.tab.shortcuts"_s, u"Shortcuts"_s),
             l.string(u"onboarding.completion.shortcuts-hint"_s, u"Use your keyboard shortcuts to capture anytime"_s,
                      u"Onboarding completion step: the shortcuts hint"_s)},
            {u"gearshape"_s, l.string(u"common.preferences"_s, u"Settings"_s, u"Onboarding completion step: title of the settings hint, the settings window's name"_s),
             l.string(u"onboarding.completion.preferences-hint"_s, u"Customize shortcuts, output format, and more"_s,
                      u"Onboarding completion step: the settings hint"_s)},
        },
        .openPreferences = l.string(u"onboarding.completion.open-preferences"_s, u"Open Settings"_s,
                                    u"Onboarding completion step: the button that opens the settings window"_s),
        .getStarted = l.string(u"onboarding.completion.get-started"_s, u"Get Started"_s),
        .keyHint = l.string(u"splash.press-enter"_s, u"Press Enter ↵"_s),
    };
}

namespace {

// A hint card: the symbol in a 24-point column, the title over the description, on the card fill
// with the card stroke, corners of radius 8.
class CompletionHintRow final : public QWidget {
public:
    explicit CompletionHintRow(QWidget* parent) : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(12);
        m_icon = new QLabel(this);
        m_icon->setFixedWidth(24);
        m_icon->setAlignment(Qt::AlignCenter);
        row->addWidget(m_icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        m_title = new VSDesignSystem::Label(QString(), VSDesignSystem::systemFont(13, QFont::Medium), Colors::primary, this);
        m_description = new VSDesignSystem::Label(QString(), VSDesignSystem::systemFont(12), Colors::tertiary, this);
        m_description->setWordWrap(true);
        texts->addWidget(m_title);
        texts->addWidget(m_description);
        row->addLayout(texts, 1);
    }
    void setHint(const CompletionHint& hint)
    {
        m_hint = hint;
        m_icon->setPixmap(tintedSymbol(hint.icon, 14, Colors::tertiary.resolve(palette()), devicePixelRatioF()));
        m_title->setText(hint.title);
        m_description->setText(hint.description);
    }
    QStringList texts() const { return {m_title->text(), m_description->text()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Colors::cardStroke.resolve(palette()), 1));
        painter.setBrush(Colors::cardFill.resolve(palette()));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    CompletionHint m_hint;
    QLabel* m_icon;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_description;
};

// "Open Preferences": a plain text button, 13 points medium in the tertiary colour.
class PlainTextButton final : public QAbstractButton {
public:
    explicit PlainTextButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFont(VSDesignSystem::systemFont(13, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 2 * VSDesignSystem::buttonVerticalMargin};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor colour = Colors::tertiary.resolve(palette());
        if (isDown())
            colour.setAlphaF(colour.alphaF() * 0.6);
        painter.setPen(colour);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

CompletionView::CompletionView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                               std::function<void()> onComplete, std::function<void()> openPreferences, QWidget* parent)
    : QWidget(parent), m_localization(localization)
{
    setObjectName(u"CompletionView"_s);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* check = new QLabel(column);
    check->setPixmap(tintedSymbol(u"checkmark.circle"_s, 48, VSDesignSystem::systemGreen(0.85), devicePixelRatioF()));
    layout->addWidget(check, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    m_title = VSDesignSystem::Label::heading(QString(), column);
    m_title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    m_description = new OnboardingWrappedLabel(QString(), VSDesignSystem::Typography::body(), VSDesignSystem::Typography::bodyColor,
                                               340, column);
    layout->addWidget(m_description, 0, Qt::AlignHCenter);

    layout->addSpacing(20);
    auto* hints = new QWidget(column);
    hints->setMaximumWidth(380);
    auto* hintColumn = new QVBoxLayout(hints);
    hintColumn->setContentsMargins(0, 0, 0, 0);
    hintColumn->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        auto* row = new CompletionHintRow(hints);
        hintColumn->addWidget(row);
        m_hintRows.append(row);
    }
    layout->addWidget(hints);

    layout->addSpacing(32);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_openPreferences = new PlainTextButton(column);
    m_openPreferences->setObjectName(u"openPreferencesButton"_s);
    buttons->addWidget(m_openPreferences);
    m_getStarted = new VSDesignSystem::Button(QString(), VSDesignSystem::ButtonStyle::success, column);
    m_getStarted->setObjectName(u"getStartedButton"_s);
    buttons->addWidget(m_getStarted);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addSpacing(10);
    m_keyHint = new VSDesignSystem::Label(QString(), VSDesignSystem::systemFont(11), Colors::quaternary, column);
    m_keyHint->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_keyHint, 0, Qt::AlignHCenter);

    connect(m_openPreferences, &QAbstractButton::clicked, this, [openPreferences, onComplete] {
        if (openPreferences)
            openPreferences();
        onComplete();
    });
    connect(m_getStarted, &QAbstractButton::clicked, this, [onComplete] { onComplete(); });

    m_container = hostInStepContainer(this, column, std::move(onBack));
    answerReturn(this, m_getStarted);
    connect(&m_localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, &CompletionView::refresh);
    refresh();
}

QAbstractButton* CompletionView::getStartedButton() const
{
    return m_getStarted;
}

QAbstractButton* CompletionView::backButton() const
{
    return m_container->backButton();
}

QStringList CompletionView::shownTexts() const
{
    QStringList texts {m_title->text(), m_description->text()};
    for (QWidget* row : m_hintRows)
        texts += static_cast<CompletionHintRow*>(row)->texts();
    texts << m_openPreferences->text() << m_getStarted->text() << m_keyHint->text();
    return texts;
}

void CompletionView::refresh()
{
    const CompletionTexts texts = completionTexts(m_localization);
    m_title->setText(texts.title);
    m_description->setText(texts.description);
    for (qsizetype i = 0; i < m_hintRows.size() && i < texts.hints.size(); ++i)
        static_cast<CompletionHintRow*>(m_hintRows[i])->setHint(texts.hints[i]);
    m_openPreferences->setText(texts.openPreferences);
    m_getStarted->setText(texts.getStarted);
    m_keyHint->setText(texts.keyHint);
}
