#pragma once

#include "Services/Preferences/AfterCaptureAction.h"
#include "Services/Preferences/CaptureType.h"

// What the after-capture handler and the temporary-capture manager ask of the preferences.
class PreferencesProviding {
public:
    virtual ~PreferencesProviding() = default;
    virtual bool isActionEnabled(AfterCaptureAction action, CaptureType type) const = 0;
};
