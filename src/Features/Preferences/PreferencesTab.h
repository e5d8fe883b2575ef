#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The tabs of the preferences window, in order.
enum class PreferencesTab : int { general, menuBar, capture, annotate, quickAccess, history, shortcuts, permissions, upload, cloud, advanced, about };

struct PreferencesTabInfo {
    PreferencesTab tab;
    QStringView raw;
};
inline constexpr std::array kPreferencesTabs{
    PreferencesTabInfo{PreferencesTab::general, u"general"},       PreferencesTabInfo{PreferencesTab::menuBar, u"menuBar"},
    PreferencesTabInfo{PreferencesTab::capture, u"capture"},       PreferencesTabInfo{PreferencesTab::annotate, u"annotate"},
    PreferencesTabInfo{PreferencesTab::quickAccess, u"quickAccess"}, PreferencesTabInfo{PreferencesTab::history, u"history"},
    PreferencesTabInfo{PreferencesTab::shortcuts, u"shortcuts"},   PreferencesTabInfo{PreferencesTab::permissions, u"permissions"},
    PreferencesTabInfo{PreferencesTab::upload, u"upload"},         PreferencesTabInfo{PreferencesTab::cloud, u"cloud"},
    PreferencesTabInfo{PreferencesTab::advanced, u"advanced"},     PreferencesTabInfo{PreferencesTab::about, u"about"},
};
QStringView toRaw(PreferencesTab tab);
std::optional<PreferencesTab> preferencesTabFromRaw(QStringView raw);
