<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Permissions</name>
    <message>
        <source>file-access.choose-folder-prompt</source>
        <comment>Folder access: confirm-button title of the open panel that asks the user for a folder</comment>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-title</source>
        <comment>Folder access: alert title when the folder bookmark cannot be stored</comment>
        <translation>Acceso a la carpeta no concedido</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-message</source>
        <comment>Folder access: alert message when the folder bookmark cannot be stored</comment>
        <translation>Dezavovuru V no pudo conservar el acceso a esta carpeta. Vuelva a elegir la carpeta y confirme el permiso.</translation>
    </message>
    <message>
        <source>permission-row.screen-recording-unavailable-hint</source>
        <comment>Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)</comment>
        <translation>Dezavovuru V no puede leer la pantalla. Inícielo en una sesión X11 (con DISPLAY definido) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>permission-row.required</source>
        <comment>Permission rows of the permissions pane: badge of a required permission</comment>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>permission-row.granted</source>
        <comment>Permission rows of the permissions pane: status badge of a permission that has been granted</comment>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>permission-row.optional</source>
        <comment>Onboarding permission rows: badge of a permission the program works without</comment>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>preferences-permissions.intro</source>
        <comment>Permissions settings pane: introduction at the top of the pane</comment>
        <translation>Dezavovuru V necesita ciertos permisos para capturar su pantalla y audio.</translation>
    </message>
    <message>
        <source>file-access.folder-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen folder. %@ is the folder&apos;s name.</comment>
        <translation>La carpeta «%@» no existe.</translation>
    </message>
    <message>
        <source>file-access.file-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen file. %@ is the file&apos;s name.</comment>
        <translation>El archivo «%@» no existe.</translation>
    </message>
</context>
</TS>
