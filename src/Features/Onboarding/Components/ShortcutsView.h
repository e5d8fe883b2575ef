#pragma once

#include "Features/Onboarding/Components/ShortcutsStepModel.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class OnboardingSymbol;
class QLabel;
class QVariantAnimation;
class QVBoxLayout;
namespace VSDesignSystem {
class Button;
class Label;
} // namespace VSDesignSystem

// The clash card: a button that opens the desktop's keyboard settings, with a refresh button of
// its own; it brightens and grows a little while highlighted.
class ShortcutConflictCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShortcutConflictCard(QWidget* parent = nullptr);

    QAbstractButton* refreshButton() const;
    void setTexts(const QString& title, const QString& openSettings, const QStringList& steps);
    void setHighlighted(bool highlighted);
    void setChecking(bool checking);
    // 0 at rest, 1 highlighted.
    double highlightProgress() const { return m_progress; }
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class RefreshButton;

    QLabel* m_title;
    QLabel* m_openSettings;
    QList<QLabel*> m_steps;
    RefreshButton* m_refresh;
    QVariantAnimation* m_highlight;
    double m_progress = 0;
};

// The shortcuts step over its model: the overview of six shortcuts, the clash card or the
// all-clear banner, the hint to the preferences, and "No, thanks" / "Yes, enable shortcuts".
class ShortcutsView : public QWidget {
    Q_OBJECT
public:
    // `services` without texts and callbacks, which the view sets.
    ShortcutsView(ShortcutsStepModel::Dependencies services, OnboardingLocalizationController& localization,
                  std::function<void()> onBack, std::function<void()> onDecline, std::function<void()> onAccept,
                  QWidget* parent = nullptr);

    ShortcutsStepModel& model() { return *m_model; }
    ShortcutConflictCard* conflictCard() const { return m_card; }
    // Shown without a clash; its text says whether the desktop's shortcuts could be checked.
    QWidget* allClearBanner() const { return m_banner; }
    QString allClearBannerText() const;
    VSDesignSystem::Button* acceptButton() const { return m_accept; }
    VSDesignSystem::Button* declineButton() const { return m_decline; }
    // The key caps and actions shown, one "keys|action" line per shortcut, in order, with
    // "|note" after it where the desktop bound another key.
    QStringList overviewLines() const;
    // The shortcuts or the desktop's answers changed: the overview shows them anew.
    void republish();
    // Where the accept button stands now, relative to its rest.
    double acceptButtonOffset() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void render();
    void renderConflict(bool animated);
    void rebuildGroups();

    OnboardingLocalizationController& m_localization;
    ShortcutsStepModel* m_model;
    VSDesignSystem::Label* m_title;
    VSDesignSystem::Label* m_subtitle;
    QWidget* m_groups;
    QVBoxLayout* m_groupsLayout;
    ShortcutConflictCard* m_card;
    QWidget* m_banner;
    OnboardingSymbol* m_bannerSymbol;
    QLabel* m_bannerText;
    VSDesignSystem::Label* m_hint;
    VSDesignSystem::Button* m_decline;
    QWidget* m_acceptHolder;
    VSDesignSystem::Button* m_accept;
    QVariantAnimation* m_shake;
    QVariantAnimation* m_swap;
};
