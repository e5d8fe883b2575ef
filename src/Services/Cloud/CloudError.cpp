#include "Services/Cloud/CloudError.h"

#include "Services/Network/URLSessionProtocol.h"
#include "Shared/Localization/Texts/CloudOperation.h"

namespace {

CloudError of(CloudError::Code code, QString text, std::optional<QString> underlying = std::nullopt)
{
    CloudError error;
    error.code = code;
    error.text = std::move(text);
    error.underlyingText = std::move(underlying);
    return error;
}

} // namespace

CloudError CloudError::uploadFailed(int statusCode, const QString& message)
{
    CloudError error = of(Code::uploadFailed, L10n::CloudOperation::uploadFailed(statusCode, message));
    error.statusCode = statusCode;
    error.message = message;
    return error;
}

CloudError CloudError::networkError(const QString& reason)
{
    return of(Code::networkError, L10n::CloudOperation::networkError(reason), reason);
}

CloudError CloudError::networkError(const URLSessionError& transport)
{
    CloudError error = networkError(transport.description());
    error.cancelled = transport.code == URLSessionError::Code::cancelled;
    return error;
}

CloudError CloudError::fileNotFound(const QUrl& file)
{
    return of(Code::fileNotFound, L10n::CloudOperation::fileNotFound(file.fileName()));
}

CloudError CloudError::signingFailed(const QString& reason)
{
    return of(Code::signingFailed, L10n::CloudOperation::signingFailed(reason), reason);
}

CloudError CloudError::keychainError(const QString& reason)
{
    return of(Code::keychainError, L10n::CloudOperation::keychainError(reason), reason);
}

CloudError CloudError::notConfigured()
{
    return of(Code::notConfigured, L10n::CloudOperation::notConfigured());
}

CloudError CloudError::invalidCredentials()
{
    return of(Code::invalidCredentials, L10n::CloudOperation::invalidCredentials());
}

CloudError CloudError::invalidResponse()
{
    return of(Code::invalidResponse, L10n::CloudOperation::invalidResponse());
}

CloudError CloudError::fileTooLarge()
{
    return of(Code::fileTooLarge, L10n::CloudOperation::fileTooLarge());
}

CloudError CloudError::unsupportedFileType()
{
    return of(Code::unsupportedFileType, L10n::CloudOperation::unsupportedFileType());
}

CloudError CloudError::quotaExceeded()
{
    return of(Code::quotaExceeded, L10n::CloudOperation::quotaExceeded());
}

CloudError CloudError::rateLimited()
{
    return of(Code::rateLimited, L10n::CloudOperation::rateLimited());
}
