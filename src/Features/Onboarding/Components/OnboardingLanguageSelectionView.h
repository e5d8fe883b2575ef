#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class OnboardingLocalizationController;
class OnboardingStepContainer;
class QScrollArea;
class QVBoxLayout;
namespace VSDesignSystem {
class Button;
class Label;
}

// The step's texts in the onboarding's chosen language.
struct LanguageSelectionTexts {
    QString title;
    QString subtitle;
    QString preferencesHint;
    QString continueTitle;  // "Continue and Apply on Finish" while the choice needs a relaunch, else "Continue"
};
LanguageSelectionTexts languageSelectionTexts(const OnboardingLocalizationController& localization);

// One row of the language list: Auto (identifier "") first, then each offered language.
struct LanguageSelectionRow {
    QString identifier;
    QString title;
    std::optional<QString> subtitle;
    bool isSelected = false;

    bool operator==(const LanguageSelectionRow&) const = default;
};
QList<LanguageSelectionRow> languageSelectionRows(const OnboardingLocalizationController& localization);

// A row of the list: a check mark (filled when chosen), the title and an optional second line.
class LanguageOptionRow final : public QAbstractButton {
    Q_OBJECT
public:
    explicit LanguageOptionRow(QWidget* parent = nullptr);
    void setRow(const LanguageSelectionRow& row);
    const LanguageSelectionRow& row() const { return m_row; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LanguageSelectionRow m_row;
};

// The onboarding step that picks the interface language: Auto or one of the offered languages. A
// click takes effect at once for every onboarding text through the controller; nothing is stored
// here (the sequence commits the choice at its end). Continue and Return call `onContinue`.
class OnboardingLanguageSelectionView final : public QWidget {
    Q_OBJECT
public:
    OnboardingLanguageSelectionView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                    std::function<void()> onContinue, QWidget* parent = nullptr);

    QAbstractButton* continueButton() const;
    QAbstractButton* backButton() const;
    QList<LanguageOptionRow*> rows() const { return m_rows; }
    QString titleText() const;

private:
    void refresh();

    OnboardingLocalizationController& m_localization;
    std::function<void()> m_onContinue;
    OnboardingStepContainer* m_container = nullptr;
    VSDesignSystem::Label* m_title = nullptr;
    VSDesignSystem::Label* m_subtitle = nullptr;
    VSDesignSystem::Label* m_hint = nullptr;
    VSDesignSystem::Button* m_continue = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_list = nullptr;
    QList<LanguageOptionRow*> m_rows;
};
