#pragma once

#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Features/Splash/SplashOnboardingRootView.h"

#include "support/ManualDelayScheduler.h"
#include "support/TestLanguages.h"
#include "support/TestLogger.h"

#include <QLabel>
#include <QPointer>

#include <map>

// The splash window's root view over a German test translation, with stand-ins for the steps
// made elsewhere: each records the callbacks it was given, so a test can press them.
struct SplashRootViewRig {
    struct StandIn {
        QPointer<QWidget> widget;
        SplashStepFactories::Action onBack, primary, secondary;
    };

    explicit SplashRootViewRig(const std::vector<TestLanguages::Text>& german = {}, const QString& storedOverride = {})
        : languages(german, {QStringLiteral("en-US")}, storedOverride)
    {
    }

    TestLanguages languages;
    TestLogger log;
    ManualDelayScheduler scheduler;
    int shortcutEnables = 0;
    int preferenceOpenings = 0;
    int dismissals = 0;
    std::map<SplashScreen, StandIn> standIns;

    QWidget* standIn(SplashScreen screen, SplashStepFactories::Action onBack, SplashStepFactories::Action primary,
                     SplashStepFactories::Action secondary = {})
    {
        auto* widget = new QLabel(splashScreenName(screen).toString());
        standIns[screen] = {widget, std::move(onBack), std::move(primary), std::move(secondary)};
        return widget;
    }

    SplashStepFactories factories()
    {
        using A = SplashStepFactories::Action;
        return {
            .permissions = [this](OnboardingLocalizationController&, A back, A next) {
                return standIn(SplashScreen::permissions, back, next);
            },
            .configAccess = [this](OnboardingLocalizationController&, A back, A complete, A skip) {
                return standIn(SplashScreen::configAccess, back, complete, skip);
            },
            .shortcuts = [this](OnboardingLocalizationController&, A back, A decline, A accept) {
                return standIn(SplashScreen::shortcuts, back, accept, decline);
            },
            .diagnostics = [this](OnboardingLocalizationController&, A back, A next) {
                return standIn(SplashScreen::diagnostics, back, next);
            },
        };
    }

    SplashOnboardingRootView::Dependencies dependencies()
    {
        return {
            .defaults = languages.defaults(),
            .logger = log,
            .scheduler = scheduler,
            .languageManager = languages.manager(),
            .enableShortcuts = [this] { ++shortcutEnables; },
            .openPreferences = [this] { ++preferenceOpenings; },
            .steps = factories(),
            .localizations = AppLanguageManager::localizationsIn(languages.folder()),
        };
    }

    std::unique_ptr<SplashOnboardingRootView> make(const SplashPresentation& presentation)
    {
        return std::make_unique<SplashOnboardingRootView>(dependencies(), presentation, [this] { ++dismissals; });
    }

    std::optional<bool> flag(QLatin1StringView key) { return languages.defaults().boolValue(QString(key)); }
};
