#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class OnboardingStepContainer;
class QAbstractButton;
class QVBoxLayout;
namespace VSDesignSystem {
class Button;
class Label;
}

// One hint of the completion step: a symbol, a title and a line under it.
struct CompletionHint {
    QString icon;
    QString title;
    QString description;

    bool operator==(const CompletionHint&) const = default;
};

// The completion step's texts in the onboarding's chosen language.
struct CompletionTexts {
    QString title;
    QString description;
    QList<CompletionHint> hints;  // the tray icon, the shortcuts, the preferences
    QString openPreferences;
    QString getStarted;
    QString keyHint;
};
CompletionTexts completionTexts(const OnboardingLocalizationController& localization);

// The last onboarding step: the program is ready, three hints, and two ways to finish. "Get
// Started" (and Return) calls `onComplete`; "Open Preferences" opens the preferences window and
// then calls `onComplete`. Without `onBack` there is no back button.
class CompletionView final : public QWidget {
    Q_OBJECT
public:
    CompletionView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                   std::function<void()> onComplete, std::function<void()> openPreferences, QWidget* parent = nullptr);

    QAbstractButton* getStartedButton() const;
    QAbstractButton* openPreferencesButton() const { return m_openPreferences; }
    QAbstractButton* backButton() const;
    // Every text shown, top to bottom.
    QStringList shownTexts() const;

private:
    void refresh();

    OnboardingLocalizationController& m_localization;
    OnboardingStepContainer* m_container = nullptr;
    VSDesignSystem::Label* m_title = nullptr;
    VSDesignSystem::Label* m_description = nullptr;
    QList<QWidget*> m_hintRows;
    QAbstractButton* m_openPreferences = nullptr;
    VSDesignSystem::Button* m_getStarted = nullptr;
    VSDesignSystem::Label* m_keyHint = nullptr;
};
