<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Shortcuts</name>
    <message>
        <source>system-shortcuts.macos-capture-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Sistema: capturar área</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Sistema: copiar área</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-capture-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Sistema: capturar pantalla completa</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Sistema: copiar pantalla completa</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-screenshot-options</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Sistema: opciones de Dezavovuru y grabación</translation>
    </message>
    <message>
        <source>shortcut-overlay.title</source>
        <comment>Shortcut cheat-sheet overlay: title of the overlay</comment>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>shortcut-overlay.subtitle</source>
        <comment>Shortcut cheat-sheet overlay: line under the overlay&apos;s title</comment>
        <translation>Pulse Esc o haga clic fuera para cerrar</translation>
    </message>
    <message>
        <source>shortcut-overlay.close-help</source>
        <comment>Shortcut cheat-sheet overlay: tooltip of its close button</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>shortcut-overlay.customize-in-settings</source>
        <comment>Shortcut cheat-sheet overlay: opens the shortcuts pane</comment>
        <translation>Personalizar en la configuración…</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-capture</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Captura</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-tools</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-actions</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Acciones de Anotar</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-tool-keys</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Teclas de herramientas de Anotar</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-reference</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Referencia de Anotar</translation>
    </message>
    <message>
        <source>shortcut-overlay.inside-annotate-editor</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts</comment>
        <translation>Dentro del editor de Anotar</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-done</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Guardar (Hecho)</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-as</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>shortcut-overlay.undo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>shortcut-overlay.redo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>shortcut-overlay.delete-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Eliminar anotación</translation>
    </message>
    <message>
        <source>shortcut-overlay.cancel-deselect</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Cancelar / Deseleccionar</translation>
    </message>
    <message>
        <source>shortcut-overlay.confirm-crop</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Confirmar recorte</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Desplazar anotación</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-10px</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Desplazar 10 px</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-and-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Dezavovuru + grabación</translation>
    </message>
    <message>
        <source>shortcut-overlay.recording-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Solo grabación</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Solo Dezavovuru</translation>
    </message>
    <message>
        <source>shortcut-overlay.copy-and-close</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Copiar y cerrar</translation>
    </message>
    <message>
        <source>shortcut-overlay.toggle-pin</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Fijar/desfijar</translation>
    </message>
    <message>
        <source>shortcut-overlay.cloud-upload</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Subida a la nube</translation>
    </message>
    <message>
        <source>shortcut-overlay.auto-redact-sensitive-data</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Ocultar automáticamente datos confidenciales</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-capture</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application capture inside the area capture overlay.</comment>
        <translation>Captura de aplicación: %@</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application capture inside the recording selection and the pre-record toolbar.</comment>
        <translation>Grabación de aplicación: %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.press-keys</source>
        <comment>Shortcut recorder control: placeholder while a shortcut is being recorded</comment>
        <translation>Pulse las teclas…</translation>
    </message>
    <message>
        <source>shortcut-recorder.click-to-record</source>
        <comment>Shortcut recorder control: help text of the recorder button</comment>
        <translation>Haga clic para grabar un atajo.</translation>
    </message>
    <message>
        <source>shortcut-recorder.turn-on-to-edit</source>
        <comment>Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off</comment>
        <translation>Active este atajo para editarlo.</translation>
    </message>
    <message>
        <source>shortcut-recorder.used-by</source>
        <comment>Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that already uses the key.</comment>
        <translation>Usado por %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.modifier-required</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed without a modifier key</comment>
        <translation>Añada Ctrl, Shift, Alt o Super.</translation>
    </message>
    <message>
        <source>shortcut-recorder.key-not-supported</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that cannot be part of a shortcut</comment>
        <translation>Esta tecla no es compatible con los atajos.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-modifier-required</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and control modifiers</comment>
        <translation>Añada Ctrl, Alt o Super. Los atajos de tarjeta capturan la tecla mientras pasa el ratón por encima.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-fn-unsupported</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier</comment>
        <translation>La tecla fn no es compatible con los atajos de tarjeta.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by</source>
        <comment>Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the display name of the conflicting action or tool.</comment>
        <translation>Ya lo usa %@.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-shadows-global</source>
        <comment>Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. %@ is the display name of the global action.</comment>
        <translation>Anula %@ mientras pasa el ratón sobre una tarjeta.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by-annotate</source>
        <comment>Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. %@ is the display name of the conflicting editor action.</comment>
        <translation>Ya lo usa %@ en el editor de Anotar.</translation>
    </message>
    <message>
        <source>shortcut-validation.matches-system-conflict</source>
        <comment>Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of the first clashing system shortcut.</comment>
        <translation>Coincide con %@. Puede que el sistema tenga prioridad.</translation>
    </message>
    <message>
        <source>shortcut-validation.held-by-another-program</source>
        <comment>Shortcut settings validation: warning when another program already holds the key combination, so it does not reach this program</comment>
        <translation>Otro programa usa esta combinación, por lo que no llega a Dezavovuru V.</translation>
    </message>
    <message>
        <source>shortcut-validation.bound-by-desktop-as</source>
        <comment>Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. %@ is the combination the desktop bound, such as Ctrl+Alt+F7.</comment>
        <translation>Asignado por el escritorio como %@.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.action-required</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>Acción necesaria</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-shortcuts</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>Atajos del sistema</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-title</source>
        <comment>Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts</comment>
        <translation>Los atajos de captura de pantalla del sistema coinciden con Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-description</source>
        <comment>Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts</comment>
        <translation>Desactive los atajos del sistema que coinciden para evitar conflictos con los atajos de Dezavovuru V que mantiene activados.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.how-to-disable</source>
        <comment>Shortcuts settings pane: heads the steps that turn the system shortcuts off</comment>
        <translation>CÓMO DESACTIVARLOS</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-keyboard-shortcuts-settings</source>
        <comment>Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system</comment>
        <translation>Abrir configuración de atajos de teclado</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-detected</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>No se detectaron conflictos</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-description</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>No se encontraron atajos de captura de pantalla del sistema que coincidan con los atajos de Dezavovuru V activados actualmente.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked</source>
        <comment>Shortcuts settings pane: title shown when the desktop&apos;s screenshot shortcuts cannot be read, so no clash check was made</comment>
        <translation>No se pudieron comprobar las coincidencias en este escritorio</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked-description</source>
        <comment>Shortcuts settings pane: says why no clash check was made when the desktop&apos;s screenshot shortcuts cannot be read</comment>
        <translation>No se pudieron leer los atajos de captura de pantalla de este escritorio, así que no se compararon con los atajos de Dezavovuru V que tienes activados.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered</source>
        <comment>Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts</comment>
        <translation>Este escritorio no permite que los programas definan atajos globales</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered-description</source>
        <comment>Shortcuts settings pane: tells the user to bind the listed commands in the desktop&apos;s keyboard settings</comment>
        <translation>Asigne teclas a estos comandos en la configuración de teclado del escritorio:</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section</source>
        <comment>Shortcuts settings pane: title of the global section</comment>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section-description</source>
        <comment>Shortcuts settings pane: description of the global section</comment>
        <translation>Use atajos de teclado para capturar desde cualquier lugar.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.fn-accessibility-hint</source>
        <comment>Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility permission is missing</comment>
        <translation>Los atajos que usan la tecla Fn necesitan el permiso de accesibilidad para funcionar desde otras aplicaciones.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title of the enable shortcuts setting</comment>
        <translation>Activar atajos</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-description</source>
        <comment>Shortcuts settings pane: description line of the enable shortcuts shortcut row</comment>
        <translation>Capturar desde cualquier aplicación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>¿Desactivar los atajos de teclado?</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-message</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>No podrá hacer capturas de pantalla ni grabaciones con atajos de teclado desde ninguna aplicación. Tendrá que abrir Dezavovuru V manualmente para usar las funciones de captura.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-section</source>
        <comment>Shortcuts settings pane: title of the capture section</comment>
        <translation>Atajos de captura</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-fullscreen-description</source>
        <comment>Shortcuts settings pane: description line of the capture fullscreen shortcut row</comment>
        <translation>Capturar toda la pantalla al instante</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture area shortcut row</comment>
        <translation>Seleccionar una región para capturar</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-repeat-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture repeat area shortcut row</comment>
        <translation>Volver a capturar el área seleccionada anteriormente</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the capture area annotate shortcut row</comment>
        <translation>Seleccionar una región, anotarla en el sitio y terminar con Ctrl+S o Enter</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-active-window-description</source>
        <comment>Shortcuts settings pane: description line of the capture active window shortcut row</comment>
        <translation>Captura al instante la ventana enfocada, sin paso de selección</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Captura de aplicación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-description</source>
        <comment>Shortcuts settings pane: description line of the application capture shortcut row</comment>
        <translation>La tecla única (A) va con «Dezavovuru»; la combinación con modificadores (Ctrl+Shift+A)
funciona de forma independiente.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Grabación de aplicación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-description</source>
        <comment>Shortcuts settings pane: description line of the application recording shortcut row</comment>
        <translation>La tecla única (A) va con «Grabar pantalla»; la combinación con modificadores (Ctrl+Shift+A)
funciona de forma independiente.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-text-description</source>
        <comment>Shortcuts settings pane: description line of the capture text shortcut row</comment>
        <translation>Extraer texto de una región de la pantalla</translation>
    </message>
    <message>
        <source>preferences-shortcuts.smart-element-capture-description</source>
        <comment>Shortcuts settings pane: description line of the smart element capture shortcut row</comment>
        <translation>Resaltar en vivo un elemento accesible de la interfaz y hacer clic para capturarlo</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recording-section</source>
        <comment>Shortcuts settings pane: title of the recording section</comment>
        <translation>Atajos de grabación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.record-video-description</source>
        <comment>Shortcuts settings pane: description line of the record video shortcut row</comment>
        <translation>Iniciar o detener la grabación de pantalla</translation>
    </message>
    <message>
        <source>preferences-shortcuts.pause-resume-recording-description</source>
        <comment>Shortcuts settings pane: description line of the pause resume recording shortcut row</comment>
        <translation>Pausar o reanudar una grabación en curso. Opcional. Recomendado: Ctrl+Shift+Space.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pen-recording-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pen recording shortcut row</comment>
        <translation>Mostrar u ocultar la barra de dibujo y las superposiciones. Opcional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.restart-recording-description</source>
        <comment>Shortcuts settings pane: description line of the restart recording shortcut row</comment>
        <translation>Reiniciar/volver a grabar desde cero. Opcional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.delete-recording-description</source>
        <comment>Shortcuts settings pane: description line of the delete recording shortcut row</comment>
        <translation>Eliminar la grabación en curso y cancelar. Opcional.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.active-only-while-recording</source>
        <comment>Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs</comment>
        <translation>Activo solo durante la grabación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.tools-section</source>
        <comment>Shortcuts settings pane: title of the tools section</comment>
        <translation>Atajos de herramientas</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the open annotate shortcut row</comment>
        <translation>Abrir el editor de anotación de imágenes</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-video-editor-description</source>
        <comment>Shortcuts settings pane: description line of the open video editor shortcut row</comment>
        <translation>Abrir las herramientas de edición de vídeo</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-uploads-description</source>
        <comment>Shortcuts settings pane: description line of the cloud uploads shortcut row</comment>
        <translation>Mostrar u ocultar el historial de subidas a la nube</translation>
    </message>
    <message>
        <source>preferences-shortcuts.shortcut-list-description</source>
        <comment>Shortcuts settings pane: description line of the shortcut list shortcut row</comment>
        <translation>Abrir la superposición de atajos de teclado</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section</source>
        <comment>Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Atajos del historial</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section-description</source>
        <comment>Shortcuts settings pane: description of the history section</comment>
        <translation>Gestionar los atajos de teclado del explorador del historial de capturas y del cambio al modo flotante.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-history-description</source>
        <comment>Shortcuts settings pane: description line of the open history shortcut row</comment>
        <translation>Abrir el explorador del historial de capturas</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section</source>
        <comment>Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section-description</source>
        <comment>Shortcuts settings pane: description of the quick access section</comment>
        <translation>Atajos activos mientras se muestra una vista previa de acceso rápido.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture</source>
        <comment>Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Editar la última captura</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture-description</source>
        <comment>Shortcuts settings pane: description line of the edit latest capture shortcut row</comment>
        <translation>Abrir el editor de la captura más reciente mientras se muestra su vista previa</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section</source>
        <comment>Shortcuts settings pane: title of the card actions section</comment>
        <translation>Acciones de tarjetas de acceso rápido</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section-description</source>
        <comment>Shortcuts settings pane: description of the card actions section</comment>
        <translation>Pase el ratón sobre una tarjeta de acceso rápido y pulse un atajo para ejecutar esa acción. Estas teclas solo funcionan mientras el puntero está sobre una tarjeta.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-title</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Atajos de acciones de tarjeta</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-description</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Activar o desactivar todos los atajos de tarjeta a la vez</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-hover-footnote</source>
        <comment>Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Activo solo al pasar el ratón sobre una tarjeta</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recorder-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with shortcut recorders</comment>
        <translation>Haga clic en un botón de atajo para grabar teclas nuevas. Use Backspace/Delete durante la grabación para borrar las teclas. Use el interruptor de la fila para desactivar un atajo. Pulse Esc para cancelar.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-shortcut</source>
        <comment>Shortcuts settings pane: caption of an empty shortcut recorder button</comment>
        <translation>Definir atajo</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-key</source>
        <comment>Shortcuts settings pane: caption of an empty single-key recorder button</comment>
        <translation>Definir tecla</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotate-actions-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Atajos para acciones habituales en el editor de anotación.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.copy-and-close-description</source>
        <comment>Shortcuts settings pane: description line of the copy and close shortcut row</comment>
        <translation>Copiar la imagen anotada al portapapeles y cerrar</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pin-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pin shortcut row</comment>
        <translation>Fijar o desfijar la ventana de anotación</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-upload-description</source>
        <comment>Shortcuts settings pane: description line of the cloud upload shortcut row</comment>
        <translation>Subir la imagen anotada a la nube</translation>
    </message>
    <message>
        <source>preferences-shortcuts.auto-redact-sensitive-data-description</source>
        <comment>Shortcuts settings pane: description line of the auto redact sensitive data shortcut row</comment>
        <translation>Buscar texto confidencial localmente y añadir anotaciones de desenfoque editables</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotation-tool-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Atajos de una sola tecla para cambiar de herramienta en el editor de anotación.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.single-key-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with single-key recorders</comment>
        <translation>Haga clic para grabar. Use Backspace/Delete durante la grabación para borrar las teclas. Use el interruptor de la fila para desactivar un atajo. Esc para cancelar.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reference-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Atajos estándar del escritorio que se usan en el editor de anotación.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reset-to-defaults</source>
        <comment>Shortcuts settings pane: button that resets the shortcut settings</comment>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>preferences-shortcuts.keyboard-settings-unavailable</source>
        <comment>Shortcuts settings pane: shown when the desktop&apos;s keyboard shortcut settings could not be opened</comment>
        <translation>No se pudo abrir la configuración de atajos de teclado de este escritorio. Ábrala desde la configuración del escritorio.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud</source>
        <comment>Global manual cloud upload shortcut</comment>
        <translation>Subir imagen del portapapeles</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud-description</source>
        <comment>Manual upload global shortcut description</comment>
        <translation>Subir la imagen del portapapeles a la nube y copiar su enlace</translation>
    </message>
    <message>
        <source>preferences-shortcuts.scrolling-capture-description</source>
        <comment>Shortcuts settings pane: description line of the scrolling capture shortcut row</comment>
        <translation>Sesión guiada para capturas de pantalla largas</translation>
    </message>
    <message>
        <source>preferences-shortcuts.object-cutout-description</source>
        <comment>Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)</comment>
        <translation>Selecciona un área, aísla el sujeto y, si quieres, recorta automáticamente</translation>
    </message>
</context>
</TS>
