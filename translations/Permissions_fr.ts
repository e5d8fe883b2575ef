<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Permissions</name>
    <message>
        <source>file-access.choose-folder-prompt</source>
        <comment>Folder access: confirm-button title of the open panel that asks the user for a folder</comment>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-title</source>
        <comment>Folder access: alert title when the folder bookmark cannot be stored</comment>
        <translation>Accès au dossier non accordé</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-message</source>
        <comment>Folder access: alert message when the folder bookmark cannot be stored</comment>
        <translation>Dezavovuru V n&apos;a pas pu conserver l&apos;accès à ce dossier. Veuillez choisir à nouveau le dossier et confirmer l&apos;autorisation.</translation>
    </message>
    <message>
        <source>permission-row.screen-recording-unavailable-hint</source>
        <comment>Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)</comment>
        <translation>Dezavovuru V ne peut pas lire l&apos;écran. Lancez-le dans une session X11 (avec DISPLAY défini), puis réessayez.</translation>
    </message>
    <message>
        <source>permission-row.required</source>
        <comment>Permission rows of the permissions pane: badge of a required permission</comment>
        <translation>Requis</translation>
    </message>
    <message>
        <source>permission-row.granted</source>
        <comment>Permission rows of the permissions pane: status badge of a permission that has been granted</comment>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>permission-row.optional</source>
        <comment>Onboarding permission rows: badge of a permission the program works without</comment>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>preferences-permissions.intro</source>
        <comment>Permissions settings pane: introduction at the top of the pane</comment>
        <translation>Dezavovuru V a besoin de certaines autorisations pour capturer votre écran et votre son.</translation>
    </message>
    <message>
        <source>file-access.folder-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen folder. %@ is the folder&apos;s name.</comment>
        <translation>Le dossier «&#xa0;%@&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>file-access.file-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen file. %@ is the file&apos;s name.</comment>
        <translation>Le fichier «&#xa0;%@&#xa0;» n&apos;existe pas.</translation>
    </message>
</context>
</TS>
