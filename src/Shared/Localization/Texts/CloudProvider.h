#pragma once

#include "Shared/Localization/L10nCore.h"

// The names of the cloud storage providers.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudProvider {
QString awsS3();
QString cloudflareR2();
QString googleDrive();
QString vuroCloud();
} // namespace L10n::CloudProvider
