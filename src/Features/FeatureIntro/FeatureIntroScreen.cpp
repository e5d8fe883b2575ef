#include "Features/FeatureIntro/FeatureIntroScreen.h"

#include "Shared/Extensions/UnbreakableText.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/WhatsNew.h"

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
    const QByteArray source = key.toUtf8();
    const QByteArray context = featureIntroTableName(key).toUtf8();
    // A catalogue text of that table answers in the language in force, else in English.
    const std::string_view name(source.constData(), size_t(source.size()));
    if (const L10n::Entry* entry = L10n::entry(name);
        entry && !entry->isFormatter() && L10n::tableName(name).value_or(L10n::defaultTable) == context.toStdString())
        return L10n::text(*entry);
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
    const QString menuItem = L10n::Actions::captureSmartElement();
    const QString settingsPane = L10n::Preferences::shortcutsTab();
    QString text;
    if (keys && access.inTrayMenu)
        text = L10n::WhatsNew::smartCaptureShortcutOrMenu(menuItem);
    else if (keys)
        text = L10n::WhatsNew::smartCaptureShortcutOnly();
    // The command on one line of the wrapped description.
    else if (access.desktopCommand && access.inTrayMenu)
        text = L10n::WhatsNew::smartCaptureMenuOrDesktopCommand(menuItem, unbreakableText(*access.desktopCommand));
    else if (access.desktopCommand)
        text = L10n::WhatsNew::smartCaptureDesktopCommandOnly(unbreakableText(*access.desktopCommand));
    else if (access.inTrayMenu)
        text = L10n::WhatsNew::smartCaptureMenuOrSettings(menuItem, settingsPane);
    else
        text = L10n::WhatsNew::smartCaptureSettingsOnly(settingsPane);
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
