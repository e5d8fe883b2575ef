#include "Services/Configuration/VuroConfigurationAutoImporter.h"

#include "Services/Diagnostics/FeatureAvailability.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

VuroConfigurationAutoImportResult VuroConfigurationAutoImporter::applyIfNeededOnLaunch(const QString& configurationFile,
                                                                                       UserDefaults&,
                                                                                       const FeatureAvailability& availability)
{
    VuroConfigurationAutoImportResult result;
    result.fileURL = configurationFile;
    if (!QFileInfo::exists(configurationFile)) {
        result.status = VuroConfigurationAutoImportStatus::skippedMissingFile;
        return result;
    }
    const QString feature = u"Configuration file import"_s;
    availability.logUnavailableOnce(feature, DiagnosticLogCategory::preferences);
    result.status = VuroConfigurationAutoImportStatus::failed;
    result.errorMessage = FeatureAvailability::message(feature);
    return result;
}
