#include "Features/Onboarding/Components/ConfigAccessView.h"

#include "Features/Onboarding/Components/OnboardingStepWidgets.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Styles/TextColour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace VSDesignSystem;
using namespace Qt::StringLiterals;

namespace {

ConfigAccessStepModel::Dependencies withCallbacks(ConfigAccessStepModel::Dependencies services, OnboardingLocalizationController& localization,
                                                  std::function<void()> onComplete, std::function<void()> onSkip)
{
    services.texts = OnboardingStepWidgets::texts(localization);
    services.onComplete = std::move(onComplete);
    services.onSkip = std::move(onSkip);
    return services;
}

// A caption line with a symbol before it, in one colour.
QLabel* messageLine(const QColor& colour, QWidget* parent)
{
    QLabel* label = OnboardingStepWidgets::colouredLabel({}, systemFont(11), colour, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

ConfigAccessView::ConfigAccessView(ConfigAccessStepModel::Dependencies services, OnboardingLocalizationController& localization,
                                   std::function<void()> onBack, std::function<void()> onComplete, std::function<void()> onSkip,
                                   QWidget* parent)
    : QWidget(parent), m_model(withCallbacks(std::move(services), localization, std::move(onComplete), std::move(onSkip)))
{
    auto* content = new QWidget;
    QVBoxLayout* column = OnboardingStepWidgets::framed(this, content, std::move(onBack));
    const auto header = OnboardingStepWidgets::addHeader(column, content, u"gearshape.2"_s, 44, 18, 360);
    m_icon = header.symbol;
    m_title = header.title;
    m_subtitle = header.subtitle;

    m_row = new PermissionRow(u"folder.fill"_s, {}, {}, PermissionRowStatus::granted(), true, [this] {
        m_model.grantAccess();
        render();
    }, localization, content);
    OnboardingStepWidgets::addCentred(column, m_row, 22, 430);

    auto* details = new QWidget(content);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(8);
    m_details = new Label({}, systemFont(11), Colors::tertiary, details);
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignHCenter);
    detailsLayout->addWidget(m_details);
    QFont mono = systemFont(11);
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(u"monospace"_s);
    m_path = new Label({}, mono, Colors::quaternary, details);
    m_path->setAlignment(Qt::AlignHCenter);
    m_path->setToolTip(m_model.directoryPath());
    detailsLayout->addWidget(m_path);
    OnboardingStepWidgets::addCentred(column, details, 10, 420);

    m_messages = new QWidget(content);
    auto* messages = new QVBoxLayout(m_messages);
    messages->setContentsMargins(0, 10, 0, 0);
    messages->setSpacing(8);
    m_status = messageLine(systemGreen(), m_messages);
    messages->addWidget(m_status);
    m_error = messageLine(systemOrange(), m_messages);
    messages->addWidget(m_error);
    OnboardingStepWidgets::addCentred(column, m_messages, 0, 380);

    auto* buttons = new QWidget(content);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* later = new QPushButton(buttons);
    later->setFlat(true);
    later->setCursor(Qt::PointingHandCursor);
    later->setFont(systemFont(13));
    m_later = later;
    connect(m_later, &QAbstractButton::clicked, this, [this] { m_model.pressLater(); });
    row->addWidget(m_later);
    m_primary = new Button({}, ButtonStyle::primary, buttons);
    connect(m_primary, &QAbstractButton::clicked, this, [this] {
        m_model.pressPrimary();
        render();
    });
    OnboardingStepWidgets::bindReturnKey(m_primary);
    row->addWidget(m_primary);
    OnboardingStepWidgets::addCentred(column, buttons, 24);

    connect(&localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, &ConfigAccessView::render);
    render();
}

QString ConfigAccessView::pathText() const
{
    return m_path->text();
}

void ConfigAccessView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        m_model.appear();
        render();
    }
}

void ConfigAccessView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    render();
}

void ConfigAccessView::render()
{
    const OnboardingStepTexts& t = m_model.texts();
    const bool granted = m_model.isGranted();
    if (granted)
        m_icon->setSymbol(u"checkmark.seal"_s, [](ColorScheme) { return systemGreen(0.85); });
    else
        m_icon->setSymbol(u"gearshape.2"_s, [](ColorScheme scheme) { return Colors::secondary.resolve(scheme); });
    m_title->setText(t(ConfigAccessStepModel::title));
    m_subtitle->setText(t(ConfigAccessStepModel::subtitle));
    m_row->setTitle(t(ConfigAccessStepModel::folderTitle));
    m_row->setDescription(t(ConfigAccessStepModel::folderCardDescription));
    m_row->setStatus(granted ? PermissionRowStatus::granted() : PermissionRowStatus::needsAction(t(ConfigAccessStepModel::grantAccessTitle)));
    m_details->setText(m_model.detailsText());
    // One line, its middle elided when it is wider than the column.
    const int width = m_path->width() > 0 ? std::min(m_path->width(), 420) : 420;
    m_path->setText(m_path->fontMetrics().elidedText(m_model.directoryPath(), Qt::ElideMiddle, width));

    const auto status = m_model.statusMessage();
    const auto error = m_model.errorMessage();
    m_status->setVisible(status.has_value());
    m_status->setText(u"✓ "_s + status.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_error->setText(u"⚠ "_s + error.value_or(QString()));
    m_messages->setVisible(status || error);

    m_later->setText(t(ConfigAccessStepModel::later));
    setTextColour(m_later, Colors::tertiary.resolve(schemeOf(*this)));
    m_primary->setText(m_model.primaryTitle());
}
