#pragma once

#include "Features/Onboarding/Components/ConfigAccessStepModel.h"

#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class OnboardingSymbol;
class PermissionRow;
class QAbstractButton;
class QLabel;
namespace VSDesignSystem {
class Button;
class Label;
} // namespace VSDesignSystem

// The configuration-folder access step over its model: the folder card, the folder's path and
// what the grant reported, "Later" and the primary button (Grant Access, then Continue).
class ConfigAccessView : public QWidget {
    Q_OBJECT
public:
    // `services` without texts and callbacks, which the view sets.
    ConfigAccessView(ConfigAccessStepModel::Dependencies services, OnboardingLocalizationController& localization,
                     std::function<void()> onBack, std::function<void()> onComplete, std::function<void()> onSkip,
                     QWidget* parent = nullptr);

    ConfigAccessStepModel& model() { return m_model; }
    PermissionRow* folderRow() const { return m_row; }
    VSDesignSystem::Button* primaryButton() const { return m_primary; }
    QAbstractButton* laterButton() const { return m_later; }
    QString pathText() const;
    QLabel* statusLine() const { return m_status; }
    QLabel* errorLine() const { return m_error; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    ConfigAccessStepModel m_model;
    OnboardingSymbol* m_icon;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_subtitle;
    PermissionRow* m_row;
    VSDesignSystem::Label* m_details;
    VSDesignSystem::Label* m_path;
    QWidget* m_messages;
    QLabel* m_status;
    QLabel* m_error;
    VSDesignSystem::Button* m_primary;
    QAbstractButton* m_later;
};
