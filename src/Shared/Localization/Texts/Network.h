#pragma once

#include "Shared/Localization/L10nCore.h"

// Why a request to a server got no answer: uploads and the remote text recognition.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::Network {
QString fileUnreadable(const QString& file);
QString cancelled();
QString timedOut();
QString requestFailed();
QString requestFailedWithReason(const QString& reason);
QString onlyHTTPAddresses();
QString headerCannotBeSent();
QString secureConnectionsUnavailable();
QString responseIncomplete();
QString responseInvalidLength();
QString responseTooLarge();
QString responseHeadersTooLarge();
QString responseNotHTTP();
QString responseHeadersMalformed();
QString responseInvalidChunk();
} // namespace L10n::Network
