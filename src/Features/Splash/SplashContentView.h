#pragma once

#include "Features/Splash/SplashEntrance.h"

#include <QWidget>

#include <functional>

class DelayScheduler;
class QAbstractButton;
class QCheckBox;
class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;
class SplashLogoView;
class SplashCapsuleButton;

// The first screen of the splash window: the program's icon, the welcome text, a "Continue" button
// with a "Do not show again" checkbox, and the offered languages at the bottom, brought in by a
// staged entrance. The button (and Return) is there from the start, faded in last; it reports the
// checkbox's state. It stores nothing.
class SplashContentView final : public QWidget {
    Q_OBJECT
public:
    // `localizations`: the languages with a translation; `onContinue` receives the checkbox's state.
    SplashContentView(DelayScheduler& scheduler, const QStringList& localizations, std::function<void(bool)> onContinue,
                      QWidget* parent = nullptr);

    SplashPhase phase() const { return m_entrance->phase(); }
    // What the screen shows now (between two phases while a change animates).
    SplashPhaseValues shownValues() const { return m_shown; }
    QCheckBox* doNotShowAgainBox() const { return m_checkbox; }
    QAbstractButton* continueButton() const;
    QString languageNames() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void animateTo(SplashPhase phase);
    void apply(const SplashPhaseValues& values);
    void layoutColumns();

    std::function<void(bool)> m_onContinue;
    SplashEntrance* m_entrance;
    SplashPhaseValues m_shown;
    QVariantAnimation* m_animation = nullptr;
    QWidget* m_column = nullptr;
    QWidget* m_text = nullptr;
    QWidget* m_continueGroup = nullptr;
    QWidget* m_languages = nullptr;
    SplashLogoView* m_logo = nullptr;
    SplashCapsuleButton* m_button = nullptr;
    QCheckBox* m_checkbox = nullptr;
    QLabel* m_languageNames = nullptr;
    QGraphicsOpacityEffect* m_textOpacity = nullptr;
    QGraphicsOpacityEffect* m_buttonOpacity = nullptr;
    QGraphicsOpacityEffect* m_languagesOpacity = nullptr;
};
