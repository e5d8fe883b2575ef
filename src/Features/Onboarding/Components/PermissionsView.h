#pragma once

#include "Features/Onboarding/Components/PermissionsStepModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class PermissionRow;
class QLabel;
namespace VSDesignSystem {
class Button;
class Label;
} // namespace VSDesignSystem

// The permissions step over its model: five permission rows, the install-health card and Next.
// It refreshes when shown and whenever the program becomes active while shown.
class PermissionsView : public QWidget {
    Q_OBJECT
public:
    // `services` without texts and onNext, which the view sets; the host observes the capture
    // engine and the install-health report through `republish` (calls it on their changes).
    PermissionsView(PermissionsStepModel::Dependencies services, OnboardingLocalizationController& localization,
                    std::function<void()> onBack, std::function<void()> onNext, QWidget* parent = nullptr);

    PermissionsStepModel& model() { return *m_model; }
    // Re-renders from the services' published state.
    void republish();

    const QList<PermissionRow*>& rows() const { return m_rows; }
    QWidget* identityCard() const { return m_identityCard; }
    VSDesignSystem::Button* nextButton() const { return m_next; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void render();

    OnboardingLocalizationController& m_localization;
    PermissionsStepModel* m_model;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_subtitle;
    QList<PermissionRow*> m_rows;
    QWidget* m_identityCard;
    QLabel* m_identityHeading;
    VSDesignSystem::Label* m_identityLines;
    VSDesignSystem::Button* m_next;
};
