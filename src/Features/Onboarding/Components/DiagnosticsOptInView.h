#pragma once

#include "Features/Onboarding/Components/DiagnosticsOptInModel.h"

#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class QCheckBox;
namespace VSDesignSystem {
class Button;
class Label;
} // namespace VSDesignSystem

// The diagnostics opt-in step: the logging switch on its card (each flip stored at once), the
// note that it can be changed later, and Next.
class DiagnosticsOptInView : public QWidget {
    Q_OBJECT
public:
    DiagnosticsOptInView(UserDefaults& defaults, OnboardingLocalizationController& localization, std::function<void()> onBack,
                         std::function<void()> onNext, QWidget* parent = nullptr);

    QCheckBox* loggingSwitch() const { return m_switch; }
    VSDesignSystem::Button* nextButton() const { return m_next; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    DiagnosticsOptInModel m_model;
    OnboardingLocalizationController& m_localization;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_description;
    VSDesignSystem::Label* m_switchTitle;
    VSDesignSystem::Label* m_switchDetail;
    QCheckBox* m_switch;
    VSDesignSystem::Label* m_note;
    VSDesignSystem::Button* m_next;
};
