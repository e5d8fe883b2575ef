#include "Services/Cloud/CloudCredentialTransferError.h"

#include "Shared/Localization/Texts/CloudTransfer.h"

using namespace Qt::StringLiterals;

QString CloudCredentialTransferError::description() const
{
    switch (code) {
    case Code::passphraseTooShort:
        return L10n::CloudTransfer::exportPassphraseTooShort(value);
    case Code::unsupportedSchemaVersion:
        return L10n::CloudTransfer::unsupportedSchemaVersion(value);
    case Code::randomizationFailed:
        return L10n::CloudTransfer::randomizationFailed();
    case Code::invalidArchive:
        return L10n::CloudTransfer::invalidArchive();
    case Code::unsupportedArchiveFormat:
        return L10n::CloudTransfer::unsupportedArchiveFormat();
    case Code::unlockFailed:
        return L10n::CloudTransfer::unlockFailed();
    case Code::fileError:
        return systemText;
    case Code::sealingFailed:
        return u"The archive could not be encrypted."_s;
    }
    return L10n::CloudTransfer::invalidArchive();
}

QString CloudCredentialTransferError::domain() const
{
    switch (code) {
    case Code::fileError:
        return u"QFileDevice"_s;
    case Code::sealingFailed:
        return u"Crypto"_s;
    default:
        return u"CloudCredentialTransferError"_s;
    }
}
