<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Menubar</name>
    <message>
        <source>menu.record-screen</source>
        <comment>Menu bar menu item that starts a screen recording</comment>
        <translation>Enregistrer l&apos;écran</translation>
    </message>
    <message>
        <source>menu.edit-video</source>
        <comment>Menu bar menu item that opens the video editor</comment>
        <translation>Modifier une vidéo…</translation>
    </message>
    <message>
        <source>menu.keyboard-shortcuts</source>
        <comment>Menu bar menu item that opens the shortcut list</comment>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>menu.grant-permission</source>
        <comment>Menu bar menu item that asks for missing permissions</comment>
        <translation>Accorder l&apos;autorisation…</translation>
    </message>
    <message>
        <source>menu.check-for-updates</source>
        <comment>Status bar menu item title for update checking</comment>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>menu.preferences</source>
        <comment>Menu bar menu item that opens the settings window</comment>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>menu.quit-vuroscreenshot</source>
        <comment>Menu bar menu item that quits the application</comment>
        <translation>Quitter Dezavovuru V</translation>
    </message>
    <message>
        <source>menu.stop-recording</source>
        <comment>Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed.</comment>
        <translation>Arrêter l&apos;enregistrement (%@)</translation>
    </message>
    <message>
        <source>menu.software-update</source>
        <comment>Software update: window title of the update check&apos;s messages</comment>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>menu.checking-for-updates</source>
        <comment>Software update: notice shown while a check the user asked for reads the release feed</comment>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>menu.updates-not-checked</source>
        <comment>Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)</comment>
        <translation>Cette copie de Dezavovuru V ne recherche pas de mises à jour.</translation>
    </message>
    <message>
        <source>menu.update-up-to-date</source>
        <comment>Software update: the check found no newer version. %@ is the version in use.</comment>
        <translation>Vous êtes à jour&#xa0;! Dezavovuru V %@ est la dernière version disponible.</translation>
    </message>
    <message>
        <source>menu.update-available</source>
        <comment>Software update: title of the message about a newer version. %@ is the newer version.</comment>
        <translation>Dezavovuru V %@ est disponible.</translation>
    </message>
    <message>
        <source>menu.update-available-detail</source>
        <comment>Software update: text under updateAvailable. %@ is the version in use.</comment>
        <translation>Vous avez la version %@. Ouvrez la page de publication pour la télécharger.</translation>
    </message>
    <message>
        <source>menu.update-open-release-page</source>
        <comment>Software update: button that opens the newer version&apos;s release page in the browser</comment>
        <translation>Ouvrir la page de publication</translation>
    </message>
    <message>
        <source>menu.update-later</source>
        <comment>Software update: button that closes the message about a newer version</comment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>menu.update-check-failed</source>
        <comment>Software update: the check the user asked for failed. %@ is the reason.</comment>
        <translation>La recherche de mises à jour a échoué&#xa0;: %@</translation>
    </message>
    <message>
        <source>menu.no-tray-hot-keys</source>
        <comment>Notice at start on a desktop without a tray, when the program&apos;s global shortcuts work</comment>
        <translation>Aucune zone de notification trouvée sur ce bureau : Dezavovuru V fonctionne avec ses raccourcis clavier</translation>
    </message>
    <message>
        <source>menu.no-tray-commands</source>
        <comment>Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key.</comment>
        <translation>Aucune zone de notification trouvée sur ce bureau : associez des commandes comme %@ à des touches dans les réglages clavier du bureau (Paramètres → Raccourcis les liste toutes)</translation>
    </message>
    <message>
        <source>menu.update-feed-invalid</source>
        <comment>Software update: reason the check failed when the release list cannot be read. %@ is the parser&apos;s message.</comment>
        <translation>La liste des versions n&apos;est pas valide&#xa0;: %@</translation>
    </message>
</context>
</TS>
