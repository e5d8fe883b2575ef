#include "Features/Onboarding/Components/PermissionsView.h"

#include "Features/Onboarding/Components/OnboardingStepWidgets.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace VSDesignSystem;
using namespace Qt::StringLiterals;

namespace {

PermissionRowStatus rowStatus(const PermissionsStepModel::RowStatus& status)
{
    using Kind = PermissionsStepModel::RowStatus::Kind;
    switch (status.kind) {
    case Kind::granted:
        return PermissionRowStatus::granted();
    case Kind::needsAction:
        return PermissionRowStatus::needsAction(status.buttonTitle);
    case Kind::blocked:
        break;
    }
    return PermissionRowStatus::blocked(status.label, status.buttonTitle);
}

// Orange at 0.12 in a rounded rectangle of radius 12, outlined in orange at 0.35.
class IdentityCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        OnboardingStepWidgets::paintCard(p, QRectF(rect()), 12, systemOrange(0.12), systemOrange(0.35));
    }
};

} // namespace

PermissionsView::PermissionsView(PermissionsStepModel::Dependencies services, OnboardingLocalizationController& localization,
                                 std::function<void()> onBack, std::function<void()> onNext, QWidget* parent)
    : QWidget(parent), m_localization(localization)
{
    services.texts = OnboardingStepWidgets::texts(localization);
    services.onNext = std::move(onNext);
    m_model = new PermissionsStepModel(std::move(services), this);

    auto* content = new QWidget;
    QVBoxLayout* column = OnboardingStepWidgets::framed(this, content, std::move(onBack));
    const auto header = OnboardingStepWidgets::addHeader(column, content, u"lock.shield"_s, 48, 24, 340);
    m_title = header.title;
    m_subtitle = header.subtitle;

    auto* rows = new QWidget(content);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(12);
    for (const PermissionsStepModel::Row& row : m_model->rows()) {
        auto* widget = new PermissionRow(row.symbol, row.title, row.description, rowStatus(row.status), row.isRequired,
                                         [this, permission = row.permission] { m_model->press(permission); }, localization, rows);
        rowsLayout->addWidget(widget);
        m_rows.append(widget);
    }
    OnboardingStepWidgets::addCentred(column, rows, 24, 420);

    m_identityCard = new IdentityCard(content);
    auto* card = new QVBoxLayout(m_identityCard);
    card->setContentsMargins(14, 14, 14, 14);
    card->setSpacing(8);
    m_identityHeading = OnboardingStepWidgets::colouredLabel({}, systemFont(13, QFont::DemiBold), systemOrange(), m_identityCard);
    card->addWidget(m_identityHeading);
    m_identityLines = new Label({}, systemFont(11), Colors::tertiary, m_identityCard);
    m_identityLines->setWordWrap(true);
    card->addWidget(m_identityLines);
    OnboardingStepWidgets::addCentred(column, m_identityCard, 16, 420);

    m_next = new Button({}, ButtonStyle::primary, content);
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_model->pressNext(); });
    OnboardingStepWidgets::bindReturnKey(m_next);
    OnboardingStepWidgets::addCentred(column, m_next, 32);

    connect(m_model, &PermissionsStepModel::changed, this, &PermissionsView::render);
    connect(&localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, &PermissionsView::render);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_model->applicationBecameActive();
    });
    render();
}

void PermissionsView::republish()
{
    render();
}

void PermissionsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model->appear();
}

void PermissionsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_model->disappear();
}

void PermissionsView::render()
{
    const OnboardingStepTexts& t = m_model->texts();
    m_title->setText(t(PermissionsStepModel::title));
    m_subtitle->setText(t(PermissionsStepModel::subtitle));
    const auto rows = m_model->rows();
    for (qsizetype i = 0; i < rows.size() && i < m_rows.size(); ++i) {
        m_rows[i]->setTitle(rows[i].title);
        m_rows[i]->setDescription(rows[i].description);
        m_rows[i]->setStatus(rowStatus(rows[i].status));
    }
    const QStringList issues = m_model->identityLines();
    m_identityCard->setVisible(!issues.isEmpty());
    m_identityHeading->setText(t(PermissionsStepModel::identityAttention));
    m_identityLines->setText(issues.join(u'\n'));
    m_next->setText(t(PermissionsStepModel::next));
    m_next->setEnabled(m_model->requiredPermissionsGranted());
}
