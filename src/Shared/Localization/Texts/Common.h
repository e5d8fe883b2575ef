#pragma once

#include "Shared/Localization/L10nCore.h"

// Generic words: buttons, field labels, section titles, states.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::Common {
QString continueAction();
QString close();
QString off();
QString width();
QString height();
QString on();
QString display();
QString cancel();
QString ok();
QString notGranted();
QString openSettings();
QString refresh();
QString disable();
QString openSystemSettings();
QString resetToDefault();
QString importAction();
QString exportAction();
QString share();
QString saveAs();
QString save();
QString none();
QString reset();
QString done();
QString apply();
QString deleteAction();
QString overwrite();
QString undo();
QString redo();
QString copiedToClipboard();
QString copy();
QString open();
QString restore();
QString openInFinder();
QString moveToTrash();
QString renameFile();
QString file();
QString name();
QString path();
QString size();
QString format();
QString resolution();
QString aspectRatio();
QString duration();
QString created();
QString modified();
QString status();
QString currentSize();
QString estimatedSize();
QString quality();
QString dimensions();
QString audio();
QString video();
QString background();
QString colors();
QString gradients();
QString wallpapers();
QString padding();
QString shadow();
QString corners();
QString rotation();
QString perspective();
QString style();
QString fill();
QString text();
QString color();
QString stroke();
QString free();
QString dates();
QString low();
QString medium();
QString high();
QString original();
QString favorite();
QString dragColorsHere();
QString custom();
QString active();
QString ready();
QString enabled();
QString disabled();
QString withShortcut(const QString& title, const QString& shortcut);
QString featureNotAvailableYet(const QString& feature);
QString unsupportedLink();
QString unknownAction(const QString& name);
// The program's private temporary folder `folder` cannot be used (another account's, a link).
QString privateFolderUnavailable(const QString& folder);
// The desktop opened nothing for the file `fileName` handed to it; showed nothing of it.
QString openFailed(const QString& fileName);
QString revealFailed(const QString& fileName);
QString clipboardOwnerDidNotAnswer();
QString clipboardReadFailed();
} // namespace L10n::Common
