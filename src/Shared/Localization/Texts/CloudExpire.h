#pragma once

#include "Shared/Localization/L10nCore.h"

// The expiry choices of uploaded files.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudExpire {
QString day1();
QString day3();
QString day7();
QString day14();
QString day30();
QString day60();
QString day90();
QString permanent();
} // namespace L10n::CloudExpire
