#include "Features/Splash/SplashEntrance.h"

#include "support/ManualDelayScheduler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(SplashEntrance, EachPhaseShowsItsValues)
{
    const struct {
        SplashPhase phase;
        SplashPhaseValues values;
    } cases[] = {
        {SplashPhase::idle, {0, 0.5, 0, 0, 0}},
        {SplashPhase::logoVisible, {1, 1, 0, 0, 0}},
        {SplashPhase::contentVisible, {1, 1, -20, 1, 0}},
        {SplashPhase::buttonVisible, {1, 1, -20, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splashPhaseValues(c.phase), c.values) << int(c.phase);
}

TEST(SplashEntrance, PhasesArriveAtTheirTimes)
{
    ManualDelayScheduler scheduler;
    SplashEntrance entrance(scheduler);
    QList<std::pair<std::chrono::milliseconds, SplashPhase>> seen;
    QObject::connect(&entrance, &SplashEntrance::phaseChanged, [&](SplashPhase p) { seen.append({scheduler.now(), p}); });
    entrance.start();
    entrance.start();
    scheduler.advance(399ms);
    EXPECT_EQ(entrance.phase(), SplashPhase::idle);
    scheduler.advance(2s);
    const QList<std::pair<std::chrono::milliseconds, SplashPhase>> expected {
        {400ms, SplashPhase::logoVisible}, {1000ms, SplashPhase::contentVisible}, {1400ms, SplashPhase::buttonVisible}};
    EXPECT_EQ(seen, expected);
}

TEST(SplashEntrance, LanguageNamesFollowTheOfferedOrder)
{
    const struct {
        QStringList localizations;
        QString names;
    } cases[] = {
        {{u"de"_s, u"en"_s}, u"English · Deutsch"_s},
        {{u"Base"_s, u"pt"_s}, QString()},
        {{}, QString()},
        {{u"EN"_s, u"zh-Hant"_s, u"zh-hans"_s}, u"繁體中文"_s},
        {{u"de"_s, u"fr"_s, u"ru"_s, u"ko"_s, u"ja"_s, u"es"_s, u"zh-Hant"_s, u"zh-Hans"_s, u"vi"_s, u"en"_s},
         u"English · Tiếng Việt · 简体中文 · 繁體中文 · Español · 日本語 · 한국어 · Русский · Français · Deutsch"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(supportedLanguageNames(c.localizations), c.names) << c.localizations.join(u',').toStdString();
}
