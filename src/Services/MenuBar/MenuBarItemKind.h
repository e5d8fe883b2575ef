#pragma once

#include "Services/MenuBar/MenuBarItemGroup.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The entries the menu-bar menu can offer, in declaration (default menu) order.
enum class MenuBarItemKind {
    captureArea,
    scrollingCapture,
    captureOCR,
    captureAreaAnnotate,
    captureApplication,
    captureFullscreen,
    captureActiveWindow,
    captureSmartElement,
    captureObjectCutout,
    recordScreen,
    recordApplication,
    openAnnotate,
    combineImages,
    editVideo,
    cloudUploads,
    openHistory,
    shortcutList,
    checkForUpdates,
};

struct MenuBarItemKindInfo {
    MenuBarItemKind kind;
    QStringView raw;
    std::optional<MenuBarItemGroup> group;  // none: not reorderable, only hideable
    QStringView systemImage;                // symbol name (SymbolIcon::named)
    QStringView titleKey;                   // catalogue key of the title
    QStringView englishTitle;               // its English default
};

inline constexpr std::array kMenuBarItemKinds{
    MenuBarItemKindInfo{MenuBarItemKind::captureArea, u"captureArea", MenuBarItemGroup::capture, u"scissors", u"action.capture-area", u"Dezavovuru"},
    MenuBarItemKindInfo{MenuBarItemKind::scrollingCapture, u"scrollingCapture", MenuBarItemGroup::capture, u"photo.badge.arrow.down", u"action.scrolling-capture", u"Scrollshot"},
    MenuBarItemKindInfo{MenuBarItemKind::captureOCR, u"captureOCR", MenuBarItemGroup::capture, u"text.viewfinder", u"action.capture-text-ocr", u"Image to Text"},
    MenuBarItemKindInfo{MenuBarItemKind::captureAreaAnnotate, u"captureAreaAnnotate", MenuBarItemGroup::capture, u"pencil.and.scribble", u"action.capture-area-annotate", u"Capture Markup"},
    MenuBarItemKindInfo{MenuBarItemKind::captureApplication, u"captureApplication", MenuBarItemGroup::capture, u"macwindow", u"preferences-shortcuts.application-capture-title", u"Application Capture"},
    MenuBarItemKindInfo{MenuBarItemKind::captureFullscreen, u"captureFullscreen", MenuBarItemGroup::capture, u"rectangle.dashed", u"action.capture-fullscreen", u"Capture Fullscreen"},
    MenuBarItemKindInfo{MenuBarItemKind::captureActiveWindow, u"captureActiveWindow", MenuBarItemGroup::capture, u"macwindow.on.rectangle", u"action.capture-active-window", u"Capture Active Window"},
    MenuBarItemKindInfo{MenuBarItemKind::captureSmartElement, u"captureSmartElement", MenuBarItemGroup::capture, u"dot.viewfinder", u"action.capture-smart-element", u"Smart Element Capture"},
    MenuBarItemKindInfo{MenuBarItemKind::captureObjectCutout, u"captureObjectCutout", MenuBarItemGroup::capture, u"person.crop.rectangle", u"action.capture-subject", u"Capture Subject"},
    MenuBarItemKindInfo{MenuBarItemKind::recordScreen, u"recordScreen", MenuBarItemGroup::recording, u"record.circle", u"menu.record-screen", u"Record Screen"},
    MenuBarItemKindInfo{MenuBarItemKind::recordApplication, u"recordApplication", MenuBarItemGroup::recording, u"square.on.square", u"preferences-shortcuts.application-recording-title", u"Application Recording"},
    MenuBarItemKindInfo{MenuBarItemKind::openAnnotate, u"openAnnotate", MenuBarItemGroup::tools, u"pencil.and.outline", u"action.open-annotate", u"Open Annotate"},
    MenuBarItemKindInfo{MenuBarItemKind::combineImages, u"combineImages", MenuBarItemGroup::tools, u"rectangle.3.group", u"combine.open", u"Combine Images"},
    MenuBarItemKindInfo{MenuBarItemKind::editVideo, u"editVideo", MenuBarItemGroup::tools, u"film", u"menu.edit-video", u"Edit Video..."},
    MenuBarItemKindInfo{MenuBarItemKind::cloudUploads, u"cloudUploads", MenuBarItemGroup::tools, u"icloud.and.arrow.up", u"action.cloud-uploads", u"Cloud Uploads"},
    MenuBarItemKindInfo{MenuBarItemKind::openHistory, u"openHistory", MenuBarItemGroup::tools, u"clock.arrow.circlepath", u"action.open-history", u"Open History"},
    MenuBarItemKindInfo{MenuBarItemKind::shortcutList, u"shortcutList", MenuBarItemGroup::tools, u"list.bullet.rectangle", u"menu.keyboard-shortcuts", u"Keyboard Shortcuts"},
    MenuBarItemKindInfo{MenuBarItemKind::checkForUpdates, u"checkForUpdates", std::nullopt, u"arrow.triangle.2.circlepath", u"menu.check-for-updates", u"Check for Updates..."},
};

const MenuBarItemKindInfo& menuBarItemKindInfo(MenuBarItemKind kind);
QStringView toRaw(MenuBarItemKind kind);
std::optional<MenuBarItemKind> menuBarItemKindFromRaw(QStringView raw);  // exact, case-sensitive

inline std::optional<MenuBarItemGroup> group(MenuBarItemKind kind) { return menuBarItemKindInfo(kind).group; }
// Takes part in the stored order: reorderable within its group and hideable.
inline bool isCustomizable(MenuBarItemKind kind) { return group(kind).has_value(); }
// Never in the stored order, but hideable.
inline bool isHideableOnly(MenuBarItemKind kind) { return kind == MenuBarItemKind::checkForUpdates; }
inline QStringView systemImage(MenuBarItemKind kind) { return menuBarItemKindInfo(kind).systemImage; }
// The entry's title in the language in force (also the menu item's title).
QString settingsTitle(MenuBarItemKind kind);
