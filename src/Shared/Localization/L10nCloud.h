#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Cloud" strings table, defined in Tables/CloudTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The cloud settings pane.
namespace CloudSettings {
QString uploadsWindowPositionTop();
QString uploadsWindowPositionCenter();
QString uploadsWindowPositionBottom();
} // namespace CloudSettings

} // namespace L10n
