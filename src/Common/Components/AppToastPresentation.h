#pragma once

// What one toast shows; private to the toast code.

#include "Common/Components/AppToastManager.h"

#include <QString>

struct AppToastPresentation {
    QString message;  // trimmed
    AppToastStyle style = AppToastStyle::info;
    AppToastVariant variant = AppToastVariant::regular;
    AppToastIconMode iconMode = AppToastIconMode::symbol;
    bool operator==(const AppToastPresentation&) const = default;
};
