#include "Features/FeatureIntro/FeatureIntroScreen.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

FeatureIntroPicture featureIntroPicture(const FeatureIntroScreen& screen)
{
    if (screen.systemImage)
        return FeatureIntroPicture::symbol;
    if (screen.customImageName)
        return FeatureIntroPicture::image;
    if (screen.shortcutKeys)
        return FeatureIntroPicture::keyCaps;
    return FeatureIntroPicture::empty;
}

FeatureIntroButton featureIntroButton(const FeatureIntroScreen& screen)
{
    if (screen.nextActionTitle)
        return FeatureIntroButton::nextPage;
    if (screen.actionTitle)
        return FeatureIntroButton::action;
    return FeatureIntroButton::none;
}

QString featureIntroTableName(const QString& key)
{
    return key.startsWith(u"whats-new"_s) ? u"WhatsNew"_s : u"Common"_s;
}

QString featureIntroLocalized(const QString& key)
{
    const QByteArray context = featureIntroTableName(key).toUtf8();
    const QByteArray source = key.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData());
}

QString featureIntroAppVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? u"1.0"_s : version;
}

QString featureIntroDescription(const FeatureIntroScreen& screen, const QString& version)
{
    const QString text = featureIntroLocalized(screen.description);
    if (screen.id != u"welcome_intro"_s || !text.contains(u"%1"_s))
        return text;
    return text.arg(version);
}

bool FeatureIntroPager::back()
{
    return canGoBack() && select(m_index - 1);
}

bool FeatureIntroPager::forward()
{
    return canGoForward() && select(m_index + 1);
}

bool FeatureIntroPager::select(int index)
{
    if (index < 0 || index >= m_count || index == m_index)
        return false;
    m_index = index;
    return true;
}

bool FeatureIntroPager::swipe(double translation)
{
    if (translation < -swipeThreshold)
        return forward();
    if (translation > swipeThreshold)
        return back();
    return false;
}
