<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Menubar</name>
    <message>
        <source>menu.record-screen</source>
        <comment>Menu bar menu item that starts a screen recording</comment>
        <translation>Bildschirm aufzeichnen</translation>
    </message>
    <message>
        <source>menu.edit-video</source>
        <comment>Menu bar menu item that opens the video editor</comment>
        <translation>Video bearbeiten …</translation>
    </message>
    <message>
        <source>menu.keyboard-shortcuts</source>
        <comment>Menu bar menu item that opens the shortcut list</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>menu.grant-permission</source>
        <comment>Menu bar menu item that asks for missing permissions</comment>
        <translation>Berechtigung erteilen …</translation>
    </message>
    <message>
        <source>menu.check-for-updates</source>
        <comment>Status bar menu item title for update checking</comment>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>menu.preferences</source>
        <comment>Menu bar menu item that opens the settings window</comment>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>menu.quit-vuroscreenshot</source>
        <comment>Menu bar menu item that quits the application</comment>
        <translation>Dezavovuru V beenden</translation>
    </message>
    <message>
        <source>menu.stop-recording</source>
        <comment>Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed.</comment>
        <translation>Aufzeichnung beenden (%@)</translation>
    </message>
    <message>
        <source>menu.software-update</source>
        <comment>Software update: window title of the update check&apos;s messages</comment>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>menu.checking-for-updates</source>
        <comment>Software update: notice shown while a check the user asked for reads the release feed</comment>
        <translation>Nach Aktualisierungen wird gesucht …</translation>
    </message>
    <message>
        <source>menu.updates-not-checked</source>
        <comment>Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)</comment>
        <translation>Diese Kopie von Dezavovuru V sucht nicht nach Aktualisierungen.</translation>
    </message>
    <message>
        <source>menu.update-up-to-date</source>
        <comment>Software update: the check found no newer version. %@ is the version in use.</comment>
        <translation>Alles aktuell! Dezavovuru V %@ ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>menu.update-available</source>
        <comment>Software update: title of the message about a newer version. %@ is the newer version.</comment>
        <translation>Dezavovuru V %@ ist verfügbar.</translation>
    </message>
    <message>
        <source>menu.update-available-detail</source>
        <comment>Software update: text under updateAvailable. %@ is the version in use.</comment>
        <translation>Sie haben Version %@. Öffnen Sie die Veröffentlichungsseite, um sie herunterzuladen.</translation>
    </message>
    <message>
        <source>menu.update-open-release-page</source>
        <comment>Software update: button that opens the newer version&apos;s release page in the browser</comment>
        <translation>Veröffentlichungsseite öffnen</translation>
    </message>
    <message>
        <source>menu.update-later</source>
        <comment>Software update: button that closes the message about a newer version</comment>
        <translation>Später</translation>
    </message>
    <message>
        <source>menu.update-check-failed</source>
        <comment>Software update: the check the user asked for failed. %@ is the reason.</comment>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>menu.no-tray-hot-keys</source>
        <comment>Notice at start on a desktop without a tray, when the program&apos;s global shortcuts work</comment>
        <translation>Kein Infobereich auf diesem Desktop gefunden: Dezavovuru V läuft über seine Tastenkürzel</translation>
    </message>
    <message>
        <source>menu.no-tray-commands</source>
        <comment>Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key.</comment>
        <translation>Kein Infobereich auf diesem Desktop gefunden: Binden Sie Befehle wie %@ in den Tastatureinstellungen des Desktops an Tasten (Einstellungen → Tastenkürzel listet sie alle auf)</translation>
    </message>
    <message>
        <source>menu.update-feed-invalid</source>
        <comment>Software update: reason the check failed when the release list cannot be read. %@ is the parser&apos;s message.</comment>
        <translation>Die Liste der Versionen ist ungültig: %@</translation>
    </message>
</context>
</TS>
