#include "Features/Splash/SplashEntrance.h"

#include "Platform/Core/DelayScheduler.h"
#include "Services/Localization/AppLanguageManager.h"

using namespace Qt::StringLiterals;

SplashPhaseValues splashPhaseValues(SplashPhase phase)
{
    switch (phase) {
    case SplashPhase::idle: return {0, 0.5, 0, 0, 0};
    case SplashPhase::logoVisible: return {1, 1, 0, 0, 0};
    case SplashPhase::contentVisible: return {1, 1, -20, 1, 0};
    case SplashPhase::buttonVisible: return {1, 1, -20, 1, 1};
    }
    return {0, 0.5, 0, 0, 0};
}

QString supportedLanguageNames(const QStringList& localizations)
{
    QStringList names;
    for (const AppLanguageOption& option : AppLanguageOption::supported())
        if (localizations.contains(option.identifier))
            names.append(option.displayName);
    return names.join(u" · "_s);
}

SplashEntrance::SplashEntrance(DelayScheduler& scheduler, QObject* parent) : QObject(parent), m_scheduler(scheduler)
{
}

void SplashEntrance::start()
{
    if (m_started)
        return;
    m_started = true;
    m_scheduler.after(kLogoDelay, [this] { advance(SplashPhase::logoVisible, kContentDelay); }, this);
}

void SplashEntrance::advance(SplashPhase phase, std::chrono::milliseconds nextDelay)
{
    m_phase = phase;
    emit phaseChanged(phase);
    if (phase == SplashPhase::logoVisible)
        m_scheduler.after(nextDelay, [this] { advance(SplashPhase::contentVisible, kButtonDelay); }, this);
    else if (phase == SplashPhase::contentVisible)
        m_scheduler.after(nextDelay, [this] { advance(SplashPhase::buttonVisible, {}); }, this);
}
