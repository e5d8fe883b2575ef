#include "Services/Migration/LegacyBrandingMigration.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

LegacyBrandingMigration::Result LegacyBrandingMigration::run(UserDefaults&, const FeatureAvailability& availability,
                                                             const std::optional<QString>&)
{
    availability.logUnavailableOnce(u"Legacy capture folder migration"_s, DiagnosticLogCategory::fileAccess);
    return {};
}
