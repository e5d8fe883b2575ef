#pragma once

#include "Features/Onboarding/Components/OnboardingStepTexts.h"
#include "Platform/Desktop/SystemShortcutReader.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DelayScheduler;
class KeyboardShortcutManager;
class ScheduledCall;

// The shortcuts step: the overview of six shortcuts with the keys they have now, and the watch for
// clashes with the desktop's own screenshot shortcuts while the step is shown. A check reads the
// desktop's settings off the GUI thread (gsettings may take seconds), one check at a time; the
// comparison with our shortcuts runs on the GUI thread. GUI thread otherwise.
class ShortcutsStepModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DelayScheduler& scheduler;
        // The key caps of a kind's shortcut now; empty when it is switched off or cleared.
        std::function<QStringList(GlobalShortcutKind)> keyCaps;
        // The key caps of the key the desktop bound for a kind where it is another than the
        // kind's shortcut; nothing otherwise (also when unset).
        std::function<std::optional<QStringList>(GlobalShortcutKind)> desktopBoundKey;
        // The desktop's settings, read on a worker thread.
        std::function<std::optional<SystemShortcutSnapshot>()> readSystemShortcuts;
        // Whether that reading clashes with our shortcuts, or could not be compared with them for
        // want of a reading; GUI thread.
        std::function<SystemShortcutCheck(const std::optional<SystemShortcutSnapshot>&)> check;
        std::function<void()> openKeyboardSettings;
        std::function<void()> onDecline;
        std::function<void()> onAccept;
        OnboardingStepTexts texts;
    };

    struct Item {
        GlobalShortcutKind kind;
        QStringList keyCaps;  // empty: no shortcut; the desktop's key where it bound another
        QString action;
        QString desktopNote;  // that the desktop bound the key shown; empty where it bound the one asked for
    };
    struct Group {
        QString title;
        QList<Item> items;
    };

    static constexpr std::chrono::milliseconds refreshDelay{300};
    static constexpr std::chrono::milliseconds pollInterval{2000};
    static constexpr std::chrono::milliseconds highlightDuration{500};
    static constexpr std::chrono::milliseconds shakeStep{60};
    static constexpr std::array<double, 7> shakeOffsets{-8, 8, -6, 6, -3, 3, 0};

    static inline const OnboardingStepText title{QStringLiteral("onboarding.shortcuts.title"), QStringLiteral("Set as default screenshot tool?")};
    static inline const OnboardingStepText subtitle{QStringLiteral("onboarding.shortcuts.subtitle"),
                                                    QStringLiteral("Assign system shortcuts to Dezavovuru V for quick access.")};
    static inline const OnboardingStepText resolveOverlap{QStringLiteral("onboarding.shortcuts.resolve-overlap"),
                                                          QStringLiteral("Resolve system shortcut overlap")};
    static inline const OnboardingStepText openSettings{QStringLiteral("onboarding.shortcuts.open-settings"), QStringLiteral("Open Settings →")};
    static inline const OnboardingStepText guideStep1{QStringLiteral("onboarding.shortcuts.guide-step-1"),
                                                      QStringLiteral("Open the system settings → Keyboard → Shortcuts")};
    static inline const OnboardingStepText guideStep2{QStringLiteral("onboarding.shortcuts.guide-step-2"),
                                                      QStringLiteral("Select the screenshot shortcuts")};
    static inline const OnboardingStepText guideStep3{
        QStringLiteral("onboarding.shortcuts.guide-step-3"),
        QStringLiteral("Turn off the system screenshot shortcuts that overlap with the Dezavovuru V shortcuts you want to keep on")};
    static inline const OnboardingStepText noConflict{
        QStringLiteral("onboarding.shortcuts.no-conflict"),
        QStringLiteral("No overlapping system screenshot shortcuts detected — ready to go!")};
    // The same words as the Shortcuts settings pane's.
    static inline const OnboardingStepText conflictsUnchecked{QStringLiteral("preferences-shortcuts.conflicts-unchecked"),
                                                              QStringLiteral("Overlaps could not be checked on this desktop")};
    static inline const OnboardingStepText customizeHint{
        QStringLiteral("onboarding.shortcuts.customize-hint"),
        QStringLiteral("You can customize or turn off shortcuts anytime in Preferences → Shortcuts.")};
    // The same words as the Shortcuts settings pane's; %@ is the key the desktop bound.
    static inline const OnboardingStepText boundByDesktop{QStringLiteral("shortcut-validation.bound-by-desktop-as"),
                                                          QStringLiteral("Bound by the desktop as %@.")};
    static inline const OnboardingStepText noThanks{QStringLiteral("onboarding.shortcuts.no-thanks"), QStringLiteral("No, thanks")};
    static inline const OnboardingStepText enable{QStringLiteral("onboarding.shortcuts.enable"), QStringLiteral("Yes, enable shortcuts")};

    explicit ShortcutsStepModel(Dependencies dependencies, QObject* parent = nullptr);
    ~ShortcutsStepModel() override;

    // A kind's key caps ("Ctrl", "Shift", "A"); none when it is switched off or cleared.
    static QStringList keyCaps(const KeyboardShortcutManager& shortcuts, GlobalShortcutKind kind);
    // The key caps of the key the desktop bound for a switched-on, set kind where it is another
    // than the kind's shortcut.
    static std::optional<QStringList> desktopBoundKey(const KeyboardShortcutManager& shortcuts, GlobalShortcutKind kind);

    // The three groups, with each kind's keys as they are now: the desktop's where it bound another.
    QList<Group> groups() const;
    const OnboardingStepTexts& texts() const { return m_deps.texts; }

    bool hasConflict() const { return m_status == SystemShortcutCheck::conflict; }
    // No clash found because the desktop's settings could not be read.
    bool isConflictUnchecked() const { return m_status == SystemShortcutCheck::unreadable; }
    bool isCheckingConflict() const { return m_isChecking; }
    bool isPolling() const { return bool(m_pollCall); }
    // A reading of the desktop's settings is under way on the worker.
    bool isReadingSystemShortcuts() const { return m_checkRunning; }
    bool isConflictCardHighlighted() const { return m_highlighted; }
    double shakeOffset() const { return m_shakeOffset; }

    // On screen: a check 0.3 s later and the poll every 2 s; off screen: the poll stops.
    void appear();
    void disappear();
    // The refresh button: a check 0.3 s later, its answer shown without animation.
    void refreshConflictStatus();
    void pressDecline();
    // With a clash shown: the hint (highlight, shake) and nothing else; else onAccept.
    void pressAccept();
    void pressConflictCard();

signals:
    // The answer changed (clash, none, not checked); `animated`: a poll's answer, to be shown
    // with the swap animation.
    void conflictChanged(bool animated);
    void checkingChanged();
    void highlightChanged();
    void shakeOffsetChanged();

private:
    enum class Source { refresh, poll };
    void startPolling();
    void stopPolling();
    void scheduleTick();
    void startCheck(Source source);
    void finishCheck(Source source, SystemShortcutCheck status);
    void triggerConflictHint();

    Dependencies m_deps;
    SystemShortcutCheck m_status = SystemShortcutCheck::conflict;
    bool m_isChecking = false;
    bool m_highlighted = false;
    double m_shakeOffset = 0;
    bool m_checkRunning = false;
    bool m_refreshWaiting = false;
    std::shared_ptr<ScheduledCall> m_pollCall;
};
