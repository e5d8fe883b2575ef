#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Common" strings table, defined in Tables/CommonTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Names of the capture and application actions, wherever they are offered.
namespace Actions {
QString captureArea();
QString captureRepeatArea();
QString captureAreaAnnotate();
QString captureFullscreen();
QString captureActiveWindow();
QString scrollingCapture();
QString captureTextOCR();
QString captureSmartElement();
QString captureSubject();
QString recordVideo();
QString pauseResumeRecording();
QString togglePenRecording();
QString restartRecording();
QString deleteRecording();
QString openAnnotate();
QString openVideoEditor();
QString cloudUploads();
QString showShortcutList();
QString showQuickAccessOverlay();
QString openHistory();
} // namespace Actions

// Generic words: buttons, field labels, section titles, states.
namespace Common {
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
} // namespace Common

// The appearance modes.
namespace Appearance {
QString system();
QString light();
QString dark();
} // namespace Appearance

// The install-health report on the permission screens.
namespace AppIdentity {
QString invalidSignature();
QString quarantined();
QString healthy();
QString unexpectedBundleIdentifier(const QString& found);
QString outsideApplications(const QString& path);
} // namespace AppIdentity

// What the user is told when the settings file could not be read or written.
namespace SettingsStore {
QString restored();
QString lost();
QString notSaved(const QString& reason);
} // namespace SettingsStore

} // namespace L10n
