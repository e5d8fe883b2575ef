#pragma once

#include <QString>

#include <array>
#include <utility>

class UserDefaults;

// The built-in values of ten Boolean settings of other features, kept in the settings' registered
// layer so that a stored value always wins and removing it brings the built-in value back.
namespace OvetPreferenceDefaults {

inline constexpr std::array<std::pair<const char16_t*, bool>, 10> values{{
    {u"playSounds", false},
    {u"quickAccess.playSounds", false},
    {u"floatingDadevoviza.enabled", false},
    {u"dadevoviza.autoDetectWindowUnderCursor", true},
    {u"dadevoviza.autoDetectElementUnderCursor", false},
    {u"dadevoviza.showMagnifierByDefault", true},
    {u"dadevoviza.showMagnifierColorPanel", true},
    {u"ocr.successNotificationEnabled", false},
    {u"recording.rememberLastArea", false},
    {u"annotate.rememberLastTool", false},
}};

// Registers all of `values` in `defaults`; stores nothing. GUI thread, at start-up.
void registerIn(UserDefaults& defaults);

} // namespace OvetPreferenceDefaults
