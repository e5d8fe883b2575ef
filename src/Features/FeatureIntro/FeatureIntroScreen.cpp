#include "Features/FeatureIntro/FeatureIntroScreen.h"

#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Preferences.h"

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

void applySmartCaptureAccess(FeatureIntroScreen& screen, const FeatureIntroSmartCaptureAccess& access)
{
    const bool keys = access.shortcutKeys && !access.shortcutKeys->isEmpty();
    QString text;
    if (keys && access.inTrayMenu)
        text = featureIntroLocalized(u"Press the shortcut in any program, or choose %1 in the tray menu. Escape ends it."_s);
    else if (keys)
        text = featureIntroLocalized(u"Press the shortcut in any program. Escape ends it."_s);
    else if (access.inTrayMenu)
        text = featureIntroLocalized(
            u"Choose %1 in the tray menu, or give it a shortcut in Settings, under %2, to start it from any program. "
            "Escape ends it."_s);
    else
        text = featureIntroLocalized(u"Give it a shortcut in Settings, under %2, to start it from any program. Escape ends it."_s);
    // %1 the tray entry's title, %2 the settings pane's; a translation may leave either out.
    text.replace(u"%1"_s, L10n::Actions::captureSmartElement()).replace(u"%2"_s, L10n::Preferences::shortcutsTab());
    screen.description = text;
    if (keys) {
        screen.shortcutKeys = access.shortcutKeys;
        screen.systemImage.reset();
    } else {
        screen.shortcutKeys.reset();
        if (!screen.customImageName)
            screen.systemImage = u"keyboard"_s;
    }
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
