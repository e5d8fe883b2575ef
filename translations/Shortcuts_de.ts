<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Shortcuts</name>
    <message>
        <source>system-shortcuts.macos-capture-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>System: Bereich aufnehmen</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>System: Bereich kopieren</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-capture-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>System: Vollbild aufnehmen</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>System: Vollbild kopieren</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-screenshot-options</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>System: Optionen für Dezavovuru &amp; Aufzeichnung</translation>
    </message>
    <message>
        <source>shortcut-overlay.title</source>
        <comment>Shortcut cheat-sheet overlay: title of the overlay</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>shortcut-overlay.subtitle</source>
        <comment>Shortcut cheat-sheet overlay: line under the overlay&apos;s title</comment>
        <translation>Zum Schließen Esc drücken oder außerhalb klicken</translation>
    </message>
    <message>
        <source>shortcut-overlay.close-help</source>
        <comment>Shortcut cheat-sheet overlay: tooltip of its close button</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>shortcut-overlay.customize-in-settings</source>
        <comment>Shortcut cheat-sheet overlay: opens the shortcuts pane</comment>
        <translation>In den Einstellungen anpassen …</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-capture</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-tools</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-actions</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Aktionen in „Annotieren“</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-tool-keys</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Werkzeugtasten in „Annotieren“</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-reference</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Referenz für „Annotieren“</translation>
    </message>
    <message>
        <source>shortcut-overlay.inside-annotate-editor</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts</comment>
        <translation>Im Editor „Annotieren“</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-done</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Speichern (Fertig)</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-as</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>shortcut-overlay.undo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>shortcut-overlay.redo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>shortcut-overlay.delete-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Anmerkung löschen</translation>
    </message>
    <message>
        <source>shortcut-overlay.cancel-deselect</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Abbrechen / Auswahl aufheben</translation>
    </message>
    <message>
        <source>shortcut-overlay.confirm-crop</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Zuschnitt bestätigen</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Anmerkung verschieben</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-10px</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Um 10 px verschieben</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-and-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Dezavovuru + Aufzeichnung</translation>
    </message>
    <message>
        <source>shortcut-overlay.recording-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Nur Aufzeichnung</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Nur Dezavovuru</translation>
    </message>
    <message>
        <source>shortcut-overlay.copy-and-close</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Kopieren und schließen</translation>
    </message>
    <message>
        <source>shortcut-overlay.toggle-pin</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Anheften umschalten</translation>
    </message>
    <message>
        <source>shortcut-overlay.cloud-upload</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Cloud-Upload</translation>
    </message>
    <message>
        <source>shortcut-overlay.auto-redact-sensitive-data</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Sensible Daten automatisch schwärzen</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-capture</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application capture inside the area capture overlay.</comment>
        <translation>Fensteraufnahme: %@</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application capture inside the recording selection and the pre-record toolbar.</comment>
        <translation>Fensteraufzeichnung: %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.press-keys</source>
        <comment>Shortcut recorder control: placeholder while a shortcut is being recorded</comment>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>shortcut-recorder.click-to-record</source>
        <comment>Shortcut recorder control: help text of the recorder button</comment>
        <translation>Klicken, um ein Tastenkürzel aufzunehmen.</translation>
    </message>
    <message>
        <source>shortcut-recorder.turn-on-to-edit</source>
        <comment>Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off</comment>
        <translation>Schalten Sie dieses Tastenkürzel ein, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>shortcut-recorder.used-by</source>
        <comment>Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that already uses the key.</comment>
        <translation>Verwendet von %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.modifier-required</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed without a modifier key</comment>
        <translation>Fügen Sie Ctrl, Shift, Alt oder Super hinzu.</translation>
    </message>
    <message>
        <source>shortcut-recorder.key-not-supported</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that cannot be part of a shortcut</comment>
        <translation>Diese Taste wird in Tastenkürzeln nicht unterstützt.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-modifier-required</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and control modifiers</comment>
        <translation>Fügen Sie Ctrl, Alt oder Super hinzu. Kartenkürzel fangen die Taste ab, während der Zeiger über der Karte ist.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-fn-unsupported</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier</comment>
        <translation>Die fn-Taste wird für Kartenkürzel nicht unterstützt.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by</source>
        <comment>Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the display name of the conflicting action or tool.</comment>
        <translation>Bereits von %@ verwendet.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-shadows-global</source>
        <comment>Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. %@ is the display name of the global action.</comment>
        <translation>Überschreibt %@, während der Zeiger über einer Karte ist.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by-annotate</source>
        <comment>Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. %@ is the display name of the conflicting editor action.</comment>
        <translation>Bereits von %@ im Editor „Annotieren“ verwendet.</translation>
    </message>
    <message>
        <source>shortcut-validation.matches-system-conflict</source>
        <comment>Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of the first clashing system shortcut.</comment>
        <translation>Entspricht %@. Das System hat möglicherweise Vorrang.</translation>
    </message>
    <message>
        <source>shortcut-validation.held-by-another-program</source>
        <comment>Shortcut settings validation: warning when another program already holds the key combination, so it does not reach this program</comment>
        <translation>Ein anderes Programm belegt diese Kombination, daher erreicht sie Dezavovuru V nicht.</translation>
    </message>
    <message>
        <source>shortcut-validation.bound-by-desktop-as</source>
        <comment>Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. %@ is the combination the desktop bound, such as Ctrl+Alt+F7.</comment>
        <translation>Vom Desktop belegt als %@.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.action-required</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>Aktion erforderlich</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-shortcuts</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>System-Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-title</source>
        <comment>Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts</comment>
        <translation>System-Tastenkürzel für Bildschirmfotos überschneiden sich mit Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-description</source>
        <comment>Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts</comment>
        <translation>Schalten Sie die sich überschneidenden System-Tastenkürzel aus, um Konflikte mit den aktivierten Tastenkürzeln von Dezavovuru V zu vermeiden.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.how-to-disable</source>
        <comment>Shortcuts settings pane: heads the steps that turn the system shortcuts off</comment>
        <translation>ANLEITUNG ZUM DEAKTIVIEREN</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-keyboard-shortcuts-settings</source>
        <comment>Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system</comment>
        <translation>Tastenkürzel-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-detected</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>Keine Konflikte erkannt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-description</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>Für die derzeit aktivierten Tastenkürzel von Dezavovuru V wurden keine sich überschneidenden System-Tastenkürzel für Bildschirmfotos gefunden.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked</source>
        <comment>Shortcuts settings pane: title shown when the desktop&apos;s screenshot shortcuts cannot be read, so no clash check was made</comment>
        <translation>Überschneidungen konnten in dieser Arbeitsumgebung nicht geprüft werden</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked-description</source>
        <comment>Shortcuts settings pane: says why no clash check was made when the desktop&apos;s screenshot shortcuts cannot be read</comment>
        <translation>Die Tastenkürzel für Bildschirmfotos dieser Arbeitsumgebung konnten nicht gelesen werden, daher wurden sie nicht mit den derzeit aktivierten Tastenkürzeln von Dezavovuru V verglichen.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered</source>
        <comment>Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts</comment>
        <translation>Diese Arbeitsumgebung erlaubt Programmen keine globalen Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered-description</source>
        <comment>Shortcuts settings pane: tells the user to bind the listed commands in the desktop&apos;s keyboard settings</comment>
        <translation>Weisen Sie diese Befehle in den Tastatureinstellungen der Arbeitsumgebung Tasten zu:</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section</source>
        <comment>Shortcuts settings pane: title of the global section</comment>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section-description</source>
        <comment>Shortcuts settings pane: description of the global section</comment>
        <translation>Mit Tastenkürzeln von überall aus aufnehmen.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.fn-accessibility-hint</source>
        <comment>Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility permission is missing</comment>
        <translation>Tastenkürzel mit der Fn-Taste benötigen die Berechtigung „Barrierefreiheit“, um in anderen Anwendungen zu funktionieren.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title of the enable shortcuts setting</comment>
        <translation>Tastenkürzel aktivieren</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-description</source>
        <comment>Shortcuts settings pane: description line of the enable shortcuts shortcut row</comment>
        <translation>Aus jeder Anwendung aufnehmen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>Tastenkürzel deaktivieren?</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-message</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>Sie können dann in keiner Anwendung mehr per Tastenkürzel Bildschirmfotos oder Aufzeichnungen erstellen. Um die Aufnahmefunktionen zu nutzen, müssen Sie Dezavovuru V manuell öffnen.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-section</source>
        <comment>Shortcuts settings pane: title of the capture section</comment>
        <translation>Aufnahme-Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-fullscreen-description</source>
        <comment>Shortcuts settings pane: description line of the capture fullscreen shortcut row</comment>
        <translation>Sofort den ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture area shortcut row</comment>
        <translation>Einen Bereich zum Aufnehmen auswählen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-repeat-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture repeat area shortcut row</comment>
        <translation>Den zuvor ausgewählten Bereich erneut aufnehmen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the capture area annotate shortcut row</comment>
        <translation>Einen Bereich auswählen, direkt annotieren und mit Ctrl+S oder Enter abschließen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-active-window-description</source>
        <comment>Shortcuts settings pane: description line of the capture active window shortcut row</comment>
        <translation>Nimmt sofort das fokussierte Fenster auf, ohne Auswahlschritt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Fensteraufnahme</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-description</source>
        <comment>Shortcuts settings pane: description line of the application capture shortcut row</comment>
        <translation>Einzeltaste (A) gehört zu „Dezavovuru“; Kombination mit Zusatztasten (Ctrl+Shift+A)
funktioniert eigenständig.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Fensteraufzeichnung</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-description</source>
        <comment>Shortcuts settings pane: description line of the application recording shortcut row</comment>
        <translation>Einzeltaste (A) gehört zu „Bildschirm aufzeichnen“; Kombination mit Zusatztasten (Ctrl+Shift+A)
funktioniert eigenständig.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-text-description</source>
        <comment>Shortcuts settings pane: description line of the capture text shortcut row</comment>
        <translation>Text aus einem Bildschirmbereich extrahieren</translation>
    </message>
    <message>
        <source>preferences-shortcuts.smart-element-capture-description</source>
        <comment>Shortcuts settings pane: description line of the smart element capture shortcut row</comment>
        <translation>Ein zugängliches Bedienelement live hervorheben und zum Aufnehmen anklicken</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recording-section</source>
        <comment>Shortcuts settings pane: title of the recording section</comment>
        <translation>Aufzeichnungs-Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.record-video-description</source>
        <comment>Shortcuts settings pane: description line of the record video shortcut row</comment>
        <translation>Bildschirmaufzeichnung starten oder beenden</translation>
    </message>
    <message>
        <source>preferences-shortcuts.pause-resume-recording-description</source>
        <comment>Shortcuts settings pane: description line of the pause resume recording shortcut row</comment>
        <translation>Eine laufende Aufzeichnung anhalten oder fortsetzen. Optional. Empfohlen: Ctrl+Shift+Space.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pen-recording-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pen recording shortcut row</comment>
        <translation>Zeichenwerkzeugleiste und Überlagerungen ein-/ausblenden. Optional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.restart-recording-description</source>
        <comment>Shortcuts settings pane: description line of the restart recording shortcut row</comment>
        <translation>Von vorne neu starten/aufzeichnen. Optional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.delete-recording-description</source>
        <comment>Shortcuts settings pane: description line of the delete recording shortcut row</comment>
        <translation>Laufende Aufzeichnung löschen und abbrechen. Optional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.active-only-while-recording</source>
        <comment>Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs</comment>
        <translation>Nur während der Aufzeichnung aktiv</translation>
    </message>
    <message>
        <source>preferences-shortcuts.tools-section</source>
        <comment>Shortcuts settings pane: title of the tools section</comment>
        <translation>Werkzeug-Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the open annotate shortcut row</comment>
        <translation>Bildannotationseditor öffnen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-video-editor-description</source>
        <comment>Shortcuts settings pane: description line of the open video editor shortcut row</comment>
        <translation>Videobearbeitungswerkzeuge öffnen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-uploads-description</source>
        <comment>Shortcuts settings pane: description line of the cloud uploads shortcut row</comment>
        <translation>Cloud-Upload-Verlauf ein-/ausblenden</translation>
    </message>
    <message>
        <source>preferences-shortcuts.shortcut-list-description</source>
        <comment>Shortcuts settings pane: description line of the shortcut list shortcut row</comment>
        <translation>Tastenkürzel-Übersicht öffnen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section</source>
        <comment>Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Verlaufs-Tastenkürzel</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section-description</source>
        <comment>Shortcuts settings pane: description of the history section</comment>
        <translation>Tastenkürzel für den Aufnahmeverlauf und den Wechsel in den schwebenden Modus verwalten.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-history-description</source>
        <comment>Shortcuts settings pane: description line of the open history shortcut row</comment>
        <translation>Aufnahmeverlauf öffnen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section</source>
        <comment>Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section-description</source>
        <comment>Shortcuts settings pane: description of the quick access section</comment>
        <translation>Tastenkürzel, die aktiv sind, solange eine Schnellzugriff-Vorschau angezeigt wird.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture</source>
        <comment>Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Letzte Aufnahme bearbeiten</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture-description</source>
        <comment>Shortcuts settings pane: description line of the edit latest capture shortcut row</comment>
        <translation>Den Editor für die neueste Aufnahme öffnen, solange ihre Vorschau angezeigt wird</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section</source>
        <comment>Shortcuts settings pane: title of the card actions section</comment>
        <translation>Kartenaktionen im Schnellzugriff</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section-description</source>
        <comment>Shortcuts settings pane: description of the card actions section</comment>
        <translation>Bewegen Sie den Zeiger über eine Schnellzugriff-Karte und drücken Sie ein Tastenkürzel, um diese Aktion auszuführen. Diese Tasten funktionieren nur, solange der Zeiger über einer Karte ist.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-title</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Tastenkürzel für Kartenaktionen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-description</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Alle Kartenkürzel auf einmal ein- oder ausschalten</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-hover-footnote</source>
        <comment>Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Nur aktiv, während der Zeiger über einer Karte ist</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recorder-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with shortcut recorders</comment>
        <translation>Klicken Sie auf eine Tastenkürzel-Schaltfläche, um neue Tasten aufzunehmen. Mit Backspace/Delete während der Aufnahme löschen Sie die Tasten. Mit dem Schalter der Zeile schalten Sie ein Tastenkürzel aus. Mit Esc brechen Sie ab.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-shortcut</source>
        <comment>Shortcuts settings pane: caption of an empty shortcut recorder button</comment>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-key</source>
        <comment>Shortcuts settings pane: caption of an empty single-key recorder button</comment>
        <translation>Taste festlegen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotate-actions-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Tastenkürzel für häufige Aktionen im Annotationseditor.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.copy-and-close-description</source>
        <comment>Shortcuts settings pane: description line of the copy and close shortcut row</comment>
        <translation>Annotiertes Bild in die Zwischenablage kopieren und schließen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pin-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pin shortcut row</comment>
        <translation>Annotationsfenster anheften oder lösen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-upload-description</source>
        <comment>Shortcuts settings pane: description line of the cloud upload shortcut row</comment>
        <translation>Annotiertes Bild in die Cloud hochladen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.auto-redact-sensitive-data-description</source>
        <comment>Shortcuts settings pane: description line of the auto redact sensitive data shortcut row</comment>
        <translation>Sensiblen Text lokal finden und bearbeitbare Unschärfe-Anmerkungen hinzufügen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotation-tool-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Einzeltasten-Kürzel zum Wechseln der Werkzeuge im Annotationseditor.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.single-key-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with single-key recorders</comment>
        <translation>Zum Aufnehmen klicken. Mit Backspace/Delete während der Aufnahme löschen Sie die Tasten. Mit dem Schalter der Zeile schalten Sie ein Tastenkürzel aus. Esc bricht ab.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reference-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Übliche Tastenkürzel der Arbeitsumgebung im Annotationseditor.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reset-to-defaults</source>
        <comment>Shortcuts settings pane: button that resets the shortcut settings</comment>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.keyboard-settings-unavailable</source>
        <comment>Shortcuts settings pane: shown when the desktop&apos;s keyboard shortcut settings could not be opened</comment>
        <translation>Die Tastenkürzel-Einstellungen dieser Arbeitsumgebung konnten nicht geöffnet werden. Öffnen Sie sie über die Einstellungen der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud</source>
        <comment>Global manual cloud upload shortcut</comment>
        <translation>Bild aus Zwischenablage hochladen</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud-description</source>
        <comment>Manual upload global shortcut description</comment>
        <translation>Das Bild der Zwischenablage in die Cloud hochladen und seinen Link kopieren</translation>
    </message>
    <message>
        <source>preferences-shortcuts.scrolling-capture-description</source>
        <comment>Shortcuts settings pane: description line of the scrolling capture shortcut row</comment>
        <translation>Geführte Sitzung für lange Bildschirmfotos</translation>
    </message>
    <message>
        <source>preferences-shortcuts.object-cutout-description</source>
        <comment>Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)</comment>
        <translation>Einen Bereich auswählen, das Motiv freistellen und optional automatisch zuschneiden</translation>
    </message>
</context>
</TS>
