#include "Services/Cloud/CloudError.h"

#include "Shared/Localization/L10nCloud.h"

CloudError CloudError::notConfigured()
{
    return {Code::notConfigured, L10n::CloudOperation::notConfigured(), std::nullopt};
}

CloudError CloudError::networkError(const QString& reason)
{
    return {Code::networkError, L10n::CloudOperation::networkError(reason), reason};
}

CloudError CloudError::uploadFailed(qint64 statusCode, const QString& message)
{
    return {Code::uploadFailed, L10n::CloudOperation::uploadFailed(statusCode, message), std::nullopt};
}

CloudError CloudError::deleteFailed(const QString& response)
{
    return {Code::deleteFailed, L10n::CloudOperation::deleteFailed(response), std::nullopt};
}

CloudError CloudError::fileNotFound(const QUrl& file)
{
    return {Code::fileNotFound, L10n::CloudOperation::fileNotFound(file.fileName()), std::nullopt};
}
