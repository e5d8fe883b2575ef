#include "Features/Onboarding/Components/DiagnosticsOptInView.h"

#include "Features/Onboarding/Components/OnboardingStepWidgets.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace VSDesignSystem;
using namespace Qt::StringLiterals;

namespace {

// `cardFill` in a rounded rectangle of a radius, stroked with `cardStroke`.
class Card : public QWidget {
public:
    Card(int radius, QWidget* parent) : QWidget(parent), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const ColorScheme scheme = schemeOf(*this);
        OnboardingStepWidgets::paintCard(p, QRectF(rect()), m_radius, Colors::cardFill.resolve(scheme), Colors::cardStroke.resolve(scheme));
    }

private:
    int m_radius;
};

} // namespace

DiagnosticsOptInView::DiagnosticsOptInView(UserDefaults& defaults, OnboardingLocalizationController& localization,
                                           std::function<void()> onBack, std::function<void()> onNext, QWidget* parent)
    : QWidget(parent), m_model(defaults), m_localization(localization)
{
    auto* content = new QWidget;
    QVBoxLayout* column = OnboardingStepWidgets::framed(this, content, std::move(onBack));
    const auto header = OnboardingStepWidgets::addHeader(column, content, u"doc.text.magnifyingglass"_s, 48, 24, 340);
    m_title = header.title;
    m_description = header.subtitle;

    auto* card = new Card(8, content);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    auto* ant = new OnboardingSymbol(u"ant.fill"_s, 14, Colors::tertiary, card);
    ant->setFixedWidth(24);
    row->addWidget(ant);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_switchTitle = new Label({}, systemFont(13, QFont::Medium), Colors::primary, card);
    texts->addWidget(m_switchTitle);
    m_switchDetail = new Label({}, systemFont(12), Colors::tertiary, card);
    m_switchDetail->setWordWrap(true);
    texts->addWidget(m_switchDetail);
    row->addLayout(texts, 1);
    m_switch = new QCheckBox(card);
    m_switch->setChecked(m_model.isEnabled());
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { m_model.setEnabled(on); });
    row->addWidget(m_switch);
    OnboardingStepWidgets::addCentred(column, card, 24, 380);

    m_note = new Label({}, systemFont(11), Colors::quaternary, content);
    m_note->setAlignment(Qt::AlignHCenter);
    m_note->setWordWrap(true);
    OnboardingStepWidgets::addCentred(column, m_note, 8, 340);

    m_next = new Button({}, ButtonStyle::primary, content);
    connect(m_next, &QAbstractButton::clicked, this, [onNext = std::move(onNext)] {
        if (onNext)
            onNext();
    });
    OnboardingStepWidgets::bindReturnKey(m_next);
    OnboardingStepWidgets::addCentred(column, m_next, 32);

    connect(&localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, &DiagnosticsOptInView::render);
    render();
}

void DiagnosticsOptInView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The stored value, whatever changed it since.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(m_model.isEnabled());
}

void DiagnosticsOptInView::render()
{
    const OnboardingStepTexts t = OnboardingStepWidgets::texts(m_localization);
    m_title->setText(t(DiagnosticsOptInModel::title));
    m_description->setText(t(DiagnosticsOptInModel::description));
    m_switchTitle->setText(t(DiagnosticsOptInModel::enableLogging));
    m_switch->setAccessibleName(m_switchTitle->text());
    m_switchDetail->setText(t(DiagnosticsOptInModel::logsStoredLocally));
    m_note->setText(t(DiagnosticsOptInModel::privacyNote));
    m_next->setText(t(DiagnosticsOptInModel::next));
}
