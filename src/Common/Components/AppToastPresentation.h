#pragma once

// What one toast shows; private to the toast code.

#include "Common/Components/AppToastManager.h"

#include <QString>

struct AppToastPresentation {
    QString message;  // trimmed
    AppToastStyle style = AppToastStyle::info;
    AppToastVariant variant = AppToastVariant::regular;
    AppToastIconMode iconMode = AppToastIconMode::symbol;
    QString actionTitle;    // the action button's title; empty: no button
    bool closable = false;  // a close control in the top corner
    bool operator==(const AppToastPresentation&) const = default;

    // A toast with a control takes clicks; one without lets them through.
    bool isInteractive() const { return !actionTitle.isEmpty() || closable; }
};
