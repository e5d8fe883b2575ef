#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every command the program offers from outside a window: the tray menu, the global hot keys, the
// launcher's desktop actions (also ActivateAction and "--action=NAME") and links. One row each in
// the action table (ActionTable.h); every entry point finds its row by id and runs it.
enum class Action {
    stopRecording,
    togglePauseRecording,
    captureArea,
    captureAreaAnnotate,
    captureApplication,
    captureFullscreen,
    captureActiveWindow,
    captureScrolling,
    captureOCR,
    captureSmartElement,
    captureObjectCutout,
    recordScreen,
    recordApplication,
    openAnnotate,
    openCombineImages,
    editVideo,
    openCloudUploads,
    openHistory,
    showShortcutList,
    grantPermission,
    checkForUpdates,
    showPendingFeatureIntro,
    openPreferences,
    quit,
    // Hot keys only: not in the tray menu.
    captureRepeatArea,
    toggleRecording,
    toggleApplicationRecording,
    pauseResumeRecording,
    togglePenRecording,
    restartRecording,
    deleteRecording,
    toggleCloudUploads,
    uploadClipboardToCloud,
};

// The names column of the action table: the raw id of each row ("captureFullscreen", also its
// logged name) and, for the launcher's desktop actions, the desktop id ("capture"). Both are
// names "--action=NAME" and ActivateAction take. Plain C++, so that the launcher, which links no
// Qt, refuses any other name and lists these in its help.
struct ActionName {
    Action action;
    std::u16string_view raw;
    std::u16string_view desktopId = {}; // empty: no desktop action
};

inline constexpr std::array kActionNames{
    ActionName{Action::stopRecording, u"stopRecording"},
    ActionName{Action::togglePauseRecording, u"togglePauseRecording"},
    ActionName{Action::captureArea, u"captureArea", u"capture"},
    ActionName{Action::captureAreaAnnotate, u"captureAreaAnnotate"},
    ActionName{Action::captureApplication, u"captureApplication"},
    ActionName{Action::captureFullscreen, u"captureFullscreen"},
    ActionName{Action::captureActiveWindow, u"captureActiveWindow"},
    ActionName{Action::captureScrolling, u"captureScrolling", u"scrollshot"},
    ActionName{Action::captureOCR, u"captureOCR", u"image-to-text"},
    ActionName{Action::captureSmartElement, u"captureSmartElement"},
    ActionName{Action::captureObjectCutout, u"captureObjectCutout"},
    ActionName{Action::recordScreen, u"recordScreen", u"record"},
    ActionName{Action::recordApplication, u"recordApplication"},
    ActionName{Action::openAnnotate, u"openAnnotate"},
    ActionName{Action::openCombineImages, u"openCombineImages"},
    ActionName{Action::editVideo, u"editVideo"},
    ActionName{Action::openCloudUploads, u"openCloudUploads"},
    ActionName{Action::openHistory, u"openHistory"},
    ActionName{Action::showShortcutList, u"showShortcutList"},
    ActionName{Action::grantPermission, u"grantPermission"},
    ActionName{Action::checkForUpdates, u"checkForUpdates"},
    ActionName{Action::showPendingFeatureIntro, u"showPendingFeatureIntro"},
    ActionName{Action::openPreferences, u"openPreferences", u"preferences"},
    ActionName{Action::quit, u"quit"},
    ActionName{Action::captureRepeatArea, u"captureRepeatArea"},
    ActionName{Action::toggleRecording, u"toggleRecording"},
    ActionName{Action::toggleApplicationRecording, u"toggleApplicationRecording"},
    ActionName{Action::pauseResumeRecording, u"pauseResumeRecording"},
    ActionName{Action::togglePenRecording, u"togglePenRecording"},
    ActionName{Action::restartRecording, u"restartRecording"},
    ActionName{Action::deleteRecording, u"deleteRecording"},
    ActionName{Action::toggleCloudUploads, u"toggleCloudUploads"},
    ActionName{Action::uploadClipboardToCloud, u"uploadClipboardToCloud"},
};

// Indexed by the enumeration: each row at its own action's place.
static_assert([] {
    for (std::size_t i = 0; i < kActionNames.size(); ++i)
        if (static_cast<std::size_t>(kActionNames[i].action) != i)
            return false;
    return true;
}());
static_assert(kActionNames.size() == static_cast<std::size_t>(Action::uploadClipboardToCloud) + 1);

// The launcher's desktop actions in the order of its desktop file; nothing marks a separator.
inline constexpr std::array<std::optional<Action>, 6> kDesktopActionOrder{
    Action::captureArea, Action::captureScrolling, Action::recordScreen, Action::captureOCR, std::nullopt, Action::openPreferences,
};

constexpr const ActionName& actionName(Action action)
{
    return kActionNames[static_cast<std::size_t>(action)];
}

namespace ActionNames {

// Whether `name` (bytes as a command line gives them) spells `id`; ids are ASCII.
constexpr bool spells(std::string_view name, std::u16string_view id)
{
    if (name.size() != id.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (char16_t(static_cast<unsigned char>(name[i])) != id[i])
            return false;
    return true;
}

// The row "--action=NAME" names: a desktop id, else a raw id; exact, case-sensitive.
constexpr std::optional<Action> named(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    for (const ActionName& row : kActionNames)
        if (spells(name, row.desktopId))
            return row.action;
    for (const ActionName& row : kActionNames)
        if (spells(name, row.raw))
            return row.action;
    return std::nullopt;
}

// Every name "--action=NAME" takes, as ASCII: the desktop ids in the desktop file's order, then
// the raw ids in table order.
inline std::vector<std::string> all()
{
    std::vector<std::string> names;
    const auto add = [&names](std::u16string_view id) { names.emplace_back(id.begin(), id.end()); };
    for (const std::optional<Action> action : kDesktopActionOrder)
        if (action)
            add(actionName(*action).desktopId);
    for (const ActionName& row : kActionNames)
        add(row.raw);
    return names;
}

} // namespace ActionNames
