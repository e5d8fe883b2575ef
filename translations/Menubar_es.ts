<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Menubar</name>
    <message>
        <source>menu.record-screen</source>
        <comment>Menu bar menu item that starts a screen recording</comment>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>menu.edit-video</source>
        <comment>Menu bar menu item that opens the video editor</comment>
        <translation>Editar vídeo…</translation>
    </message>
    <message>
        <source>menu.keyboard-shortcuts</source>
        <comment>Menu bar menu item that opens the shortcut list</comment>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>menu.grant-permission</source>
        <comment>Menu bar menu item that asks for missing permissions</comment>
        <translation>Conceder permiso…</translation>
    </message>
    <message>
        <source>menu.check-for-updates</source>
        <comment>Status bar menu item title for update checking</comment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>menu.preferences</source>
        <comment>Menu bar menu item that opens the settings window</comment>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>menu.quit-vuroscreenshot</source>
        <comment>Menu bar menu item that quits the application</comment>
        <translation>Salir de Dezavovuru V</translation>
    </message>
    <message>
        <source>menu.stop-recording</source>
        <comment>Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed.</comment>
        <translation>Detener grabación (%@)</translation>
    </message>
    <message>
        <source>menu.software-update</source>
        <comment>Software update: window title of the update check&apos;s messages</comment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>menu.checking-for-updates</source>
        <comment>Software update: notice shown while a check the user asked for reads the release feed</comment>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>menu.updates-not-checked</source>
        <comment>Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)</comment>
        <translation>Esta copia de Dezavovuru V no busca actualizaciones.</translation>
    </message>
    <message>
        <source>menu.update-up-to-date</source>
        <comment>Software update: the check found no newer version. %@ is the version in use.</comment>
        <translation>¡Está al día! Dezavovuru V %@ es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>menu.update-available</source>
        <comment>Software update: title of the message about a newer version. %@ is the newer version.</comment>
        <translation>Dezavovuru V %@ está disponible.</translation>
    </message>
    <message>
        <source>menu.update-available-detail</source>
        <comment>Software update: text under updateAvailable. %@ is the version in use.</comment>
        <translation>Tiene la versión %@. Abra la página de la versión para descargarla.</translation>
    </message>
    <message>
        <source>menu.update-open-release-page</source>
        <comment>Software update: button that opens the newer version&apos;s release page in the browser</comment>
        <translation>Abrir página de la versión</translation>
    </message>
    <message>
        <source>menu.update-later</source>
        <comment>Software update: button that closes the message about a newer version</comment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>menu.update-check-failed</source>
        <comment>Software update: the check the user asked for failed. %@ is the reason.</comment>
        <translation>La búsqueda de actualizaciones ha fallado: %@</translation>
    </message>
    <message>
        <source>menu.no-tray-hot-keys</source>
        <comment>Notice at start on a desktop without a tray, when the program&apos;s global shortcuts work</comment>
        <translation>No se encontró una bandeja del sistema en este escritorio: Dezavovuru V funciona con sus atajos de teclado</translation>
    </message>
    <message>
        <source>menu.no-tray-commands</source>
        <comment>Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key.</comment>
        <translation>No se encontró una bandeja del sistema en este escritorio: asigna comandos como %@ a teclas en la configuración de teclado del escritorio (Configuración → Atajos los muestra todos)</translation>
    </message>
    <message>
        <source>menu.update-feed-invalid</source>
        <comment>Software update: reason the check failed when the release list cannot be read. %@ is the parser&apos;s message.</comment>
        <translation>La lista de versiones no es válida: %@</translation>
    </message>
</context>
</TS>
