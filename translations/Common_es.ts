<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Common</name>
    <message>
        <source>action.capture-area</source>
        <comment>Action name of the area screenshot, in shortcut lists, menus and settings</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>action.capture-repeat-area</source>
        <comment>Action name that captures the last selected area again, in shortcut lists, menus and settings</comment>
        <translation>Repetir Dezavovuru de área</translation>
    </message>
    <message>
        <source>action.capture-area-annotate</source>
        <comment>Action name that captures an area and marks it up in place, in shortcut lists, menus and settings</comment>
        <translation>Capturar y marcar</translation>
    </message>
    <message>
        <source>action.capture-fullscreen</source>
        <comment>Action name that captures the whole screen, in shortcut lists, menus and settings</comment>
        <translation>Capturar pantalla completa</translation>
    </message>
    <message>
        <source>action.capture-active-window</source>
        <comment>Action name that captures the active window at once, in shortcut lists, menus and settings</comment>
        <translation>Capturar ventana activa</translation>
    </message>
    <message>
        <source>action.scrolling-capture</source>
        <comment>Action name of the scrolling capture, in shortcut lists, menus and settings</comment>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>action.capture-text-ocr</source>
        <comment>Action name of the text recognition capture, in shortcut lists, menus and settings</comment>
        <translation>Imagen a texto</translation>
    </message>
    <message>
        <source>action.capture-smart-element</source>
        <comment>Action name of the smart element capture, in shortcut lists, menus and settings</comment>
        <translation>Captura inteligente de elemento</translation>
    </message>
    <message>
        <source>action.capture-subject</source>
        <comment>Action name of the capture with the subject cut out, in shortcut lists, menus and settings</comment>
        <translation>Capturar sujeto</translation>
    </message>
    <message>
        <source>action.record-video</source>
        <comment>Action name that starts a screen recording, in shortcut lists, menus and settings</comment>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>action.pause-resume-recording</source>
        <comment>Action name of the optional shortcut that pauses and resumes a recording</comment>
        <translation>Pausar/reanudar grabación</translation>
    </message>
    <message>
        <source>action.toggle-pen-recording</source>
        <comment>Action name that shows or hides the drawing overlay during a recording</comment>
        <translation>Alternar lápiz/anotaciones</translation>
    </message>
    <message>
        <source>action.restart-recording</source>
        <comment>Action name that restarts the recording session</comment>
        <translation>Volver a grabar / Reiniciar</translation>
    </message>
    <message>
        <source>action.delete-recording</source>
        <comment>Action name that cancels and deletes the active recording</comment>
        <translation>Eliminar / Cancelar</translation>
    </message>
    <message>
        <source>action.open-annotate</source>
        <comment>Action name that opens the annotation editor</comment>
        <translation>Abrir Anotar</translation>
    </message>
    <message>
        <source>action.open-video-editor</source>
        <comment>Action name that opens the video editor</comment>
        <translation>Abrir editor de vídeo</translation>
    </message>
    <message>
        <source>action.cloud-uploads</source>
        <comment>Action name that opens the cloud uploads window</comment>
        <translation>Subidas a la nube</translation>
    </message>
    <message>
        <source>action.show-shortcut-list</source>
        <comment>Action name that opens the shortcut cheat sheet</comment>
        <translation>Mostrar lista de atajos</translation>
    </message>
    <message>
        <source>action.show-quick-access-overlay</source>
        <comment>Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action</comment>
        <translation>Mostrar superposición de acceso rápido</translation>
    </message>
    <message>
        <source>action.open-history</source>
        <comment>Action name that opens the capture history</comment>
        <translation>Abrir historial</translation>
    </message>
    <message>
        <source>common.continue</source>
        <comment>Generic continue button title</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>common.close</source>
        <comment>Generic close button title</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>common.off</source>
        <comment>Label shown when a shortcut or feature is turned off</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>common.width</source>
        <comment>Generic label for width</comment>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>common.height</source>
        <comment>Generic label for height</comment>
        <translation>Altura</translation>
    </message>
    <message>
        <source>common.on</source>
        <comment>Label shown when a shortcut or feature is turned on</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>common.display</source>
        <comment>Generic display (screen) label</comment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <comment>Generic cancel button title</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>common.ok</source>
        <comment>Generic confirmation button title</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>common.not-granted</source>
        <comment>Status of a permission or access that has not been granted</comment>
        <translation>No concedido</translation>
    </message>
    <message>
        <source>common.open-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>common.refresh</source>
        <comment>Generic refresh button title</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>common.disable</source>
        <comment>Generic destructive button title that turns a feature off</comment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>common.open-system-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Abrir configuración del sistema</translation>
    </message>
    <message>
        <source>common.reset-to-default</source>
        <comment>Generic button title to reset a setting to its default value</comment>
        <translation>Restablecer valor predeterminado</translation>
    </message>
    <message>
        <source>common.import</source>
        <comment>Generic import button title</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>common.export</source>
        <comment>Generic export button title</comment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>common.share</source>
        <comment>Generic share button title</comment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>common.save-as</source>
        <comment>Generic save-as button title</comment>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>common.save</source>
        <comment>Generic save button title</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>common.none</source>
        <comment>Generic none option label</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>common.reset</source>
        <comment>Generic reset button title</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>common.done</source>
        <comment>Generic done button title</comment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>common.apply</source>
        <comment>Generic apply button title</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>common.delete</source>
        <comment>Generic delete button title</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>common.overwrite</source>
        <comment>Generic button title that replaces an existing file</comment>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>common.undo</source>
        <comment>Generic undo button title</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>common.redo</source>
        <comment>Generic redo button title</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>common.copied-to-clipboard</source>
        <comment>Toast shown after content was copied to the clipboard</comment>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>common.copy</source>
        <comment>Generic copy button title</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>common.open</source>
        <comment>Generic open button title</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>common.restore</source>
        <comment>Generic restore button title</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>common.open-in-finder</source>
        <comment>Button or tooltip title that shows a file in the file manager</comment>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>common.move-to-trash</source>
        <comment>Generic destructive button title that moves a file to the Trash</comment>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>common.rename-file</source>
        <comment>Button or tooltip title that renames a file</comment>
        <translation>Renombrar archivo</translation>
    </message>
    <message>
        <source>common.file</source>
        <comment>Generic file field label</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>common.name</source>
        <comment>Generic name field label</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>common.path</source>
        <comment>Generic path field label</comment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>common.size</source>
        <comment>Generic size field label</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>common.format</source>
        <comment>Generic format field label</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>common.resolution</source>
        <comment>Generic resolution field label</comment>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>common.aspect-ratio</source>
        <comment>Generic aspect ratio field label</comment>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>common.duration</source>
        <comment>Generic duration field label</comment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>common.created</source>
        <comment>Generic creation date field label</comment>
        <translation>Creado</translation>
    </message>
    <message>
        <source>common.modified</source>
        <comment>Generic modification date field label</comment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>common.status</source>
        <comment>Generic status field label</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>common.current-size</source>
        <comment>Generic current file size label</comment>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>common.estimated-size</source>
        <comment>Generic estimated file size label</comment>
        <translation>Tamaño estimado</translation>
    </message>
    <message>
        <source>common.quality</source>
        <comment>Generic quality section title</comment>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>common.dimensions</source>
        <comment>Generic dimensions section title</comment>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>common.audio</source>
        <comment>Generic audio section title</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>common.video</source>
        <comment>Generic video section title</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>common.background</source>
        <comment>Generic background section title</comment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>common.colors</source>
        <comment>Generic colors section title</comment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>common.gradients</source>
        <comment>Generic gradients section title</comment>
        <translation>Degradados</translation>
    </message>
    <message>
        <source>common.wallpapers</source>
        <comment>Generic wallpapers section title</comment>
        <translation>Fondos de escritorio</translation>
    </message>
    <message>
        <source>common.padding</source>
        <comment>Generic padding section title</comment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>common.shadow</source>
        <comment>Generic shadow section title</comment>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>common.corners</source>
        <comment>Generic corners section title</comment>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>common.rotation</source>
        <comment>Generic rotation section title</comment>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>common.perspective</source>
        <comment>Generic perspective section title</comment>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>common.style</source>
        <comment>Generic style section title</comment>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>common.fill</source>
        <comment>Generic fill section title</comment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>common.text</source>
        <comment>Generic text section title</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>common.color</source>
        <comment>Generic color section title</comment>
        <translation>Color</translation>
    </message>
    <message>
        <source>common.stroke</source>
        <comment>Generic stroke section title</comment>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>common.free</source>
        <comment>Generic free-form option label</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>common.dates</source>
        <comment>Generic dates section title</comment>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>common.low</source>
        <comment>Generic low option label</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>common.medium</source>
        <comment>Generic medium option label</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>common.high</source>
        <comment>Generic high option label</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>common.original</source>
        <comment>Generic original option label</comment>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>common.favorite</source>
        <comment>Title of the favourite colours section</comment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>common.drag-colors-here</source>
        <comment>Instruction shown in the drop zones of the favourite colours section</comment>
        <translation>Arrastrar colores aquí</translation>
    </message>
    <message>
        <source>common.custom</source>
        <comment>Generic custom option label</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>common.active</source>
        <comment>Generic active state label</comment>
        <translation>Activo</translation>
    </message>
    <message>
        <source>common.ready</source>
        <comment>Generic ready state label</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>common.enabled</source>
        <comment>Generic enabled state label</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>common.disabled</source>
        <comment>Generic disabled state label</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>common.with-shortcut</source>
        <comment>Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as displayed.</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>common.feature-not-available-yet</source>
        <comment>Toast shown when a command reaches a feature this version does not have yet; %@ is the feature&apos;s name</comment>
        <translation>%@ aún no está disponible</translation>
    </message>
    <message>
        <source>common.unsupported-link</source>
        <comment>Toast shown when a didorazozavoru link names nothing the program can do</comment>
        <translation>Este enlace de Dezavovuru V no es compatible</translation>
    </message>
    <message>
        <source>common.unknown-action</source>
        <comment>Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given</comment>
        <translation>Dezavovuru V no tiene ninguna acción llamada %@</translation>
    </message>
    <message>
        <source>common.private-folder-unavailable</source>
        <comment>Error when the program&apos;s own temporary folder (made for this user alone, for the files it hands to other programs or stages for an upload) cannot be used, for example because another account made it or it is a link; %@ is the folder&apos;s path</comment>
        <translation>Dezavovuru V no puede usar su carpeta temporal privada %@, donde guarda los archivos que entrega a otros programas.</translation>
    </message>
    <message>
        <source>common.open-failed</source>
        <comment>Error when the desktop could not open a file the program handed to it (Open in a share menu): no default application is set up for it, or the one it started failed; %@ is the file&apos;s name</comment>
        <translation>El escritorio no pudo abrir «%@»: no hay ninguna aplicación configurada para ello, o la que se inició falló.</translation>
    </message>
    <message>
        <source>common.reveal-failed</source>
        <comment>Error when neither a file manager nor the desktop&apos;s handler for folders could show a file the program handed to it (Open in File Manager in a share menu); %@ is the file&apos;s name</comment>
        <translation>El escritorio no pudo mostrar «%@»: ningún gestor de archivos respondió y nada abre su carpeta.</translation>
    </message>
    <message>
        <source>common.clipboard-owner-did-not-answer</source>
        <comment>Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)</comment>
        <translation>El programa que tiene el portapapeles no ha respondido</translation>
    </message>
    <message>
        <source>common.clipboard-read-failed</source>
        <comment>Error shown when the clipboard&apos;s contents could not be read (no display, or contents too large)</comment>
        <translation>No se pudo leer el portapapeles</translation>
    </message>
    <message>
        <source>appearance.system</source>
        <comment>Appearance mode that follows the system, under the theme thumbnails</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>appearance.light</source>
        <comment>Light appearance mode, under the theme thumbnails</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>appearance.dark</source>
        <comment>Dark appearance mode, under the theme thumbnails</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>app-identity.invalid-signature</source>
        <comment>Install health issue: the application bundle fails code-signature validation</comment>
        <translation>Esta instalación no supera la validación de firma.</translation>
    </message>
    <message>
        <source>app-identity.quarantined</source>
        <comment>Identity issue message when app is quarantined</comment>
        <translation>Esta aplicación aún tiene la marca de cuarentena. Reinstálela con el script de instalación o quite la cuarentena antes de conceder permisos.</translation>
    </message>
    <message>
        <source>app-identity.healthy</source>
        <comment>Identity summary when no issues exist</comment>
        <translation>La identidad de la aplicación es correcta.</translation>
    </message>
    <message>
        <source>app-identity.unexpected-bundle-id</source>
        <comment>Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier.</comment>
        <translation>Se esperaba el ID de paquete %@ y se encontró %@.</translation>
    </message>
    <message>
        <source>app-identity.outside-applications</source>
        <comment>Identity issue message. %@ is the current app bundle path.</comment>
        <translation>Instale Dezavovuru V con su instalador antes de conceder permisos. Ruta actual: %@</translation>
    </message>
    <message>
        <source>common.settings-store.restored</source>
        <comment>Toast at start-up when the settings file was damaged and the previous copy of it was read instead</comment>
        <translation>No se pudo leer su archivo de configuración. Se ha restaurado la configuración anterior.</translation>
    </message>
    <message>
        <source>common.settings-store.lost</source>
        <comment>Toast at start-up when the settings file was damaged and no readable earlier copy existed</comment>
        <translation>No se pudo leer su archivo de configuración y no se encontró ninguna copia anterior. Se ha restablecido la configuración predeterminada.</translation>
    </message>
    <message>
        <source>common.settings-store.not-saved</source>
        <comment>Toast, once per run, when a changed setting could not be written to disk; %@ is the system&apos;s reason (for example: No space left on device)</comment>
        <translation>No se pudo guardar su configuración: %@</translation>
    </message>
    <message>
        <source>common.settings-store.config-not-updated</source>
        <comment>Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system&apos;s reason (for example: no space left on the device)</comment>
        <translation>No se pudo actualizar config.toml con su configuración: %@</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded</source>
        <comment>Toast when new captures cannot be written to the history database (another program holds it locked, or its folder is read-only); %@ is the database&apos;s reason (for example: database is locked)</comment>
        <translation>El historial de capturas no se está registrando: %@. Las capturas nuevas se conservan y se añadirán en cuanto se pueda volver a escribir en la base de datos.</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded-until-quit</source>
        <comment>Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start either (its folder is read-only); %@ is the database&apos;s reason (for example: attempt to write a readonly database)</comment>
        <translation>El historial de capturas no se está registrando: %@. Las capturas nuevas se añadirán cuando se pueda escribir en la base de datos; hasta entonces, solo mientras Dezavovuru V siga abierto.</translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>dentro de %n año</numerusform>
            <numerusform>dentro de %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>hace %n a</numerusform>
            <numerusform>hace %n a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>dentro de %n a</numerusform>
            <numerusform>dentro de %n a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>dentro de %n mes</numerusform>
            <numerusform>dentro de %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>hace %n m</numerusform>
            <numerusform>hace %n m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>dentro de %n m</numerusform>
            <numerusform>dentro de %n m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>dentro de %n semana</numerusform>
            <numerusform>dentro de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>hace %n sem.</numerusform>
            <numerusform>hace %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>dentro de %n sem.</numerusform>
            <numerusform>dentro de %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>hace %n d</numerusform>
            <numerusform>hace %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>dentro de %n d</numerusform>
            <numerusform>dentro de %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>hace %n h</numerusform>
            <numerusform>hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>dentro de %n h</numerusform>
            <numerusform>dentro de %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>dentro de %n min</numerusform>
            <numerusform>dentro de %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>dentro de %n segundo</numerusform>
            <numerusform>dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>hace %n s</numerusform>
            <numerusform>hace %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>dentro de %n s</numerusform>
            <numerusform>dentro de %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>common.preferences</source>
        <comment>Onboarding completion step: title of the settings hint, the settings window&apos;s name</comment>
        <translation>Configuración</translation>
    </message>
</context>
</TS>
