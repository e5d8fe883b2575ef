#pragma once

#include "Shared/Localization/L10nCore.h"

// Export and import of the encrypted credential archive.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudTransfer {
QString importTitle();
QString importDescription();
QString selectedArchive();
QString archivePassphrase();
QString enterArchivePassphrase();
QString exportTitle();
QString exportDescription();
QString archiveContents();
QString confirmPassphrase();
QString reenterPassphrase();
QString chooseDestination();
QString passphrasesDoNotMatch();
QString savePanelMessage();
QString chooserMessage();
QString importedCredentialsLoaded();
QString invalidArchive();
QString unsupportedArchiveFormat();
QString unlockFailed();
QString randomizationFailed();
QString exportPassphraseTooShort(qint64 minimumLength);
QString unsupportedSchemaVersion(qint64 version);
QString archiveContentsSummary(const QString& provider, const QString& bucket);
QString minimumPassphrase(qint64 minimumLength);
QString passphraseTooShort(qint64 minimumLength);
QString archiveSaved(const QString& path);
} // namespace L10n::CloudTransfer
