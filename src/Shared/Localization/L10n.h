#pragma once

// The whole catalogue: every user-visible text, grouped by area (`L10n::Common::cancel()`), one header
// per strings table. Include the table headers a file uses rather than this one.

#include "Shared/Localization/L10nAnnotate.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCloud.h"
#include "Shared/Localization/L10nCombine.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Localization/L10nMenubar.h"
#include "Shared/Localization/L10nOnboarding.h"
#include "Shared/Localization/L10nPermissions.h"
#include "Shared/Localization/L10nQuickAccess.h"
#include "Shared/Localization/L10nRecording.h"
#include "Shared/Localization/L10nSettings.h"
#include "Shared/Localization/L10nShortcuts.h"
#include "Shared/Localization/L10nVideoEditor.h"
