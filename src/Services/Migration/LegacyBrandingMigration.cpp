#include "Services/Migration/LegacyBrandingMigration.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

LegacyBrandingMigration::Result LegacyBrandingMigration::run(UserDefaults&, const std::optional<QString>&)
{
    FeatureAvailability::shared().logUnavailableOnce(u"Legacy capture folder migration"_s, DiagnosticLogCategory::fileAccess);
    return {};
}
