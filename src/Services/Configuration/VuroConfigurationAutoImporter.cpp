#include "Services/Configuration/VuroConfigurationAutoImporter.h"

#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSettings.h"
#include "Services/Configuration/VuroConfigurationSignature.h"

#include <QFileInfo>

using Status = VuroConfigurationAutoImportStatus;

std::optional<QString> VuroConfigurationAutoImportResult::firstIssueMessage() const
{
    if (!importResult || importResult->issues.isEmpty())
        return std::nullopt;
    for (const VuroConfigurationIssue& issue : importResult->issues)
        if (issue.severity == VuroConfigurationIssueSeverity::error)
            return issue.message;
    return importResult->issues.constFirst().message;
}

VuroConfigurationAutoImportResult VuroConfigurationAutoImporter::applyIfNeededOnLaunch(VuroConfigurationService& service)
{
    if (service.needsUserSelectedConfigAccess())
        return {Status::skippedPermissionRequired, service.resolvedConfigFileURL(), std::nullopt, std::nullopt};
    ScopedAccess access = service.beginAccessingConfigFile();
    VuroConfigurationAutoImportResult result = applyIfNeeded(access.url(), service.defaults(), service.environment());
    access.stop();
    return result;
}

VuroConfigurationAutoImportResult VuroConfigurationAutoImporter::applyIfNeeded(const QString& file, UserDefaults& defaults,
                                                                               const VuroConfigurationEnvironment& environment)
{
    VuroConfigurationAutoImportResult result{Status::skippedMissingFile, file, std::nullopt, std::nullopt};
    std::optional<VuroConfigurationService::Result<QString>> read;
    VuroConfigurationService::managedConfigFileQueue().sync([&] {
        if (QFileInfo::exists(file))
            read = VuroConfigurationService::readText(file);
    });
    if (!read)
        return result;
    if (!*read) {
        result.status = Status::failed;
        result.errorMessage = read->error().description();
        return result;
    }
    const QString& text = **read;
    const QString signature = contentSignature(text);
    if (VuroConfigurationSignature::lastAppliedSignature(defaults) == signature) {
        result.status = Status::skippedUnchanged;
        return result;
    }
    result.importResult = VuroConfigurationImporter::importTOML(text, defaults, environment);
    if (result.importResult->hasErrors()) {
        result.status = Status::failed;
        return result;
    }
    defaults.set(ConfigurationSettingKeys::lastAppliedSignature, signature);
    result.status = Status::applied;
    return result;
}

QString VuroConfigurationAutoImporter::contentSignature(const QString& text)
{
    return VuroConfigurationSignature::contentSignature(text);
}

void VuroConfigurationAutoImporter::markCurrentFileApplied(const QString& text, UserDefaults& defaults)
{
    VuroConfigurationSignature::markCurrentFileApplied(text, defaults);
}
