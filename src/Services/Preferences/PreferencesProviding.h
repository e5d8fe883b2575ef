#pragma once

#include "Features/Preferences/AfterCaptureAction.h"
#include "Features/Preferences/CaptureType.h"

// What the after-capture handler and the temporary-capture manager ask of the preferences.
class PreferencesProviding {
public:
    virtual ~PreferencesProviding() = default;
    virtual bool isActionEnabled(AfterCaptureAction action, CaptureType type) const = 0;
};
