#pragma once

#include "Features/Preferences/PreferencesWindowSettings.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

class UserDefaults;

// The tabs of the preferences window, in order.
enum class PreferencesTab : int { general, menuBar, capture, annotate, quickAccess, history, shortcuts, permissions, upload, cloud, advanced, about };

struct PreferencesTabInfo {
    PreferencesTab tab;
    QStringView raw;
    QStringView symbol;  // the symbol shown beside the title in the sidebar
};
inline constexpr std::array kPreferencesTabs{
    PreferencesTabInfo{PreferencesTab::general, u"general", u"gearshape"},
    PreferencesTabInfo{PreferencesTab::menuBar, u"menuBar", u"menubar.rectangle"},
    PreferencesTabInfo{PreferencesTab::capture, u"capture", u"camera"},
    PreferencesTabInfo{PreferencesTab::annotate, u"annotate", u"pencil.and.scribble"},
    PreferencesTabInfo{PreferencesTab::quickAccess, u"quickAccess", u"square.stack"},
    PreferencesTabInfo{PreferencesTab::history, u"history", u"clock.arrow.circlepath"},
    PreferencesTabInfo{PreferencesTab::shortcuts, u"shortcuts", u"keyboard"},
    PreferencesTabInfo{PreferencesTab::permissions, u"permissions", u"lock.shield"},
    PreferencesTabInfo{PreferencesTab::upload, u"upload", u"icloud.and.arrow.up"},
    PreferencesTabInfo{PreferencesTab::cloud, u"cloud", u"icloud"},
    PreferencesTabInfo{PreferencesTab::advanced, u"advanced", u"slider.horizontal.3"},
    PreferencesTabInfo{PreferencesTab::about, u"about", u"info.circle"},
};
QStringView toRaw(PreferencesTab tab);
// Exact, case-sensitive.
std::optional<PreferencesTab> preferencesTabFromRaw(QStringView raw);
// The localized title.
QString title(PreferencesTab tab);
QStringView symbol(PreferencesTab tab);

// The sidebar's sections, in order, each with its tabs in order.
inline constexpr std::array<PreferencesTab, 3> kPreferencesGroupAccount{PreferencesTab::general, PreferencesTab::shortcuts,
                                                                        PreferencesTab::menuBar};
inline constexpr std::array<PreferencesTab, 4> kPreferencesGroupCapture{PreferencesTab::capture, PreferencesTab::annotate,
                                                                        PreferencesTab::quickAccess, PreferencesTab::history};
inline constexpr std::array<PreferencesTab, 4> kPreferencesGroupSystem{PreferencesTab::upload, PreferencesTab::cloud,
                                                                       PreferencesTab::permissions, PreferencesTab::advanced};
inline constexpr std::array<PreferencesTab, 1> kPreferencesGroupAbout{PreferencesTab::about};
inline constexpr std::array<std::span<const PreferencesTab>, 4> kPreferencesTabGroups{
    kPreferencesGroupAccount, kPreferencesGroupCapture, kPreferencesGroupSystem, kPreferencesGroupAbout};

inline constexpr QStringView kPreferencesLastSelectedTabKey = PreferencesWindowSettingKeys::lastSelectedTab.key;

// The tab stored under PreferencesWindowSettingKeys::lastSelectedTab; general when nothing or no raw value is stored.
PreferencesTab lastSelectedPreferencesTab(const UserDefaults& defaults);
