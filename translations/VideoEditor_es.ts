<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>VideoEditor</name>
    <message>
        <source>video-editor.invalid-file-title</source>
        <comment>Video editor: title of the alert when a dropped or chosen file cannot be edited</comment>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>video-editor.drop-video-here-to-edit</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Suelte un vídeo aquí para editarlo</translation>
    </message>
    <message>
        <source>video-editor.supports-video-formats</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Admite MOV, MP4, GIF y otros formatos de vídeo</translation>
    </message>
    <message>
        <source>video-editor.browse-files</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Examinar archivos…</translation>
    </message>
    <message>
        <source>video-editor.unsupported-file-type</source>
        <comment>Video editor: message of the invalid file alert when the file type is not supported</comment>
        <translation>Tipo de archivo no compatible</translation>
    </message>
    <message>
        <source>video-editor.file-name-empty</source>
        <comment>Video editor: error when the recording is renamed to an empty name</comment>
        <translation>El nombre del archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>video-editor.file-name-taken</source>
        <comment>Video editor: error when the recording is renamed to the name of a file that exists</comment>
        <translation>Ya existe un archivo con este nombre</translation>
    </message>
    <message>
        <source>video-editor.file-name-invalid</source>
        <comment>Video editor: error when the new name of the recording holds a slash or a NUL character</comment>
        <translation>Un nombre de archivo no puede contener «/» ni un carácter NUL</translation>
    </message>
    <message>
        <source>video-editor.file-rename-failed</source>
        <comment>Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the system&apos;s reason</comment>
        <translation>No se pudo cambiar el nombre de «%1$@» a «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>video-editor.could-not-read-file</source>
        <comment>Video editor: message of the invalid file alert when the file cannot be read</comment>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>video-editor.file-not-found</source>
        <comment>Video editor: message of the invalid file alert when the file does not exist</comment>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>video-editor.select-valid-video-or-gif-file</source>
        <comment>Video editor: message of the invalid file alert asking for a video or GIF file</comment>
        <translation>Seleccione un archivo de vídeo o GIF válido</translation>
    </message>
    <message>
        <source>video-editor.exporting-video</source>
        <comment>Video editor: title of the export progress overlay</comment>
        <translation>Exportando vídeo</translation>
    </message>
    <message>
        <source>video-editor.zoom-level</source>
        <comment>Label for zoom level controls in the video editor</comment>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>video-editor.zoom-center</source>
        <comment>Label for zoom center controls in the video editor</comment>
        <translation>Centro del zoom</translation>
    </message>
    <message>
        <source>video-editor.top-left</source>
        <comment>Label for the top-left zoom center preset</comment>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>video-editor.top-right</source>
        <comment>Label for the top-right zoom center preset</comment>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>video-editor.center</source>
        <comment>Label for the center zoom preset</comment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>video-editor.bottom-left</source>
        <comment>Label for the bottom-left zoom center preset</comment>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>video-editor.bottom-right</source>
        <comment>Label for the bottom-right zoom center preset</comment>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>video-editor.zooms</source>
        <comment>Label for the zoom track in the video editor timeline</comment>
        <translation>Pista de zoom</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-here</source>
        <comment>Context menu label for adding a zoom segment at the hovered location</comment>
        <translation>Añadir zoom aquí</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-at-playhead</source>
        <comment>Context menu label for adding a zoom segment at the playhead</comment>
        <translation>Añadir zoom en el cabezal</translation>
    </message>
    <message>
        <source>video-editor.disable-zoom</source>
        <comment>Context menu label for disabling a zoom segment</comment>
        <translation>Desactivar zoom</translation>
    </message>
    <message>
        <source>video-editor.enable-zoom</source>
        <comment>Context menu label for enabling a zoom segment</comment>
        <translation>Activar zoom</translation>
    </message>
    <message>
        <source>video-editor.delete-zoom</source>
        <comment>Context menu label for deleting a zoom segment</comment>
        <translation>Eliminar zoom</translation>
    </message>
    <message>
        <source>video-editor.remove-all-zooms</source>
        <comment>Context menu label for removing every zoom segment</comment>
        <translation>Quitar todos los zooms</translation>
    </message>
    <message>
        <source>video-editor.click-to-add</source>
        <comment>Placeholder label shown on the zoom track</comment>
        <translation>Haga clic para añadir</translation>
    </message>
    <message>
        <source>video-editor.speeds</source>
        <comment>Label for the speed (timelapse) track in the video editor timeline</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>video-editor.add-speed-here</source>
        <comment>Context menu label for adding a speed segment at the hovered location</comment>
        <translation>Añadir velocidad aquí</translation>
    </message>
    <message>
        <source>video-editor.add-speed-at-playhead</source>
        <comment>Context menu label for adding a speed segment at the playhead</comment>
        <translation>Añadir velocidad en el cabezal</translation>
    </message>
    <message>
        <source>video-editor.disable-speed</source>
        <comment>Context menu label for disabling a speed segment</comment>
        <translation>Desactivar velocidad</translation>
    </message>
    <message>
        <source>video-editor.enable-speed</source>
        <comment>Context menu label for enabling a speed segment</comment>
        <translation>Activar velocidad</translation>
    </message>
    <message>
        <source>video-editor.delete-speed</source>
        <comment>Context menu label for deleting a speed segment</comment>
        <translation>Eliminar velocidad</translation>
    </message>
    <message>
        <source>video-editor.remove-all-speeds</source>
        <comment>Context menu label for removing every speed segment</comment>
        <translation>Quitar todas las velocidades</translation>
    </message>
    <message>
        <source>video-editor.speed-click-to-add</source>
        <comment>Placeholder label shown on the speed track</comment>
        <translation>Arrastre para ajustar la velocidad</translation>
    </message>
    <message>
        <source>video-editor.speed-track-tooltip</source>
        <comment>Tooltip describing the speed track</comment>
        <translation>Acelerar o ralentizar una región (timelapse)</translation>
    </message>
    <message>
        <source>video-editor.speed-zoom-overlap-hint</source>
        <comment>Informational hint when a speed segment overlaps a zoom segment</comment>
        <translation>Esta región se superpone con un zoom: el zoom se reproduce a la velocidad ajustada.</translation>
    </message>
    <message>
        <source>video-editor.zoom-item</source>
        <comment>Header title for the selected zoom item in the video editor sidebar</comment>
        <translation>Elemento de zoom</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse</source>
        <comment>Label for the automatic zoom mode that follows the cursor</comment>
        <translation>Seguir el ratón</translation>
    </message>
    <message>
        <source>video-editor.manual</source>
        <comment>Label for the manual zoom mode</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>video-editor.auto</source>
        <comment>Label for the automatic zoom mode</comment>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>video-editor.mouse-tracking-data-unavailable</source>
        <comment>Warning title shown when mouse tracking data is not available for follow-mouse zooms</comment>
        <translation>Datos de seguimiento del ratón no disponibles</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-only-works-with-vuroscreenshot</source>
        <comment>Warning message shown when follow-mouse zoom mode is unavailable</comment>
        <translation>«Seguir el ratón» solo funciona con vídeos grabados por Dezavovuru V después de que se añadiera el seguimiento del ratón.</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-active-description</source>
        <comment>Description shown when follow-mouse zoom mode is active</comment>
        <translation>La posición de la cámara sigue la trayectoria grabada del ratón solo mientras este elemento de zoom está activo.</translation>
    </message>
    <message>
        <source>video-editor.manual-mode-description</source>
        <comment>Description shown when manual zoom mode is active and mouse tracking data is available</comment>
        <translation>El modo manual mantiene fijo el encuadre de la cámara. Cambie a «Modo automático» si este elemento de zoom debe seguir el ratón.</translation>
    </message>
    <message>
        <source>video-editor.no-zoom-selected</source>
        <comment>Empty state title shown when no zoom segment is selected</comment>
        <translation>Ningún zoom seleccionado</translation>
    </message>
    <message>
        <source>video-editor.press-z-to-add-zoom</source>
        <comment>Empty state description shown when no zoom segment is selected</comment>
        <translation>Pulse Z para añadir un zoom en el cabezal o haga clic en un elemento de zoom de la línea de tiempo.</translation>
    </message>
    <message>
        <source>video-editor.follow-speed</source>
        <comment>Label for the follow speed control</comment>
        <translation>Velocidad de seguimiento</translation>
    </message>
    <message>
        <source>video-editor.follow-speed-description</source>
        <comment>Description shown for the follow speed control</comment>
        <translation>Los valores bajos resultan más tranquilos. Los valores altos reaccionan más rápido cuando el cursor cambia de dirección.</translation>
    </message>
    <message>
        <source>video-editor.fast</source>
        <comment>Preset label for a fast zoom transition</comment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>video-editor.balanced</source>
        <comment>Preset label for a balanced zoom transition</comment>
        <translation>Equilibrada</translation>
    </message>
    <message>
        <source>video-editor.smooth</source>
        <comment>Preset label for a smooth zoom transition</comment>
        <translation>Suave</translation>
    </message>
    <message>
        <source>video-editor.transition-smoothness</source>
        <comment>Label for the zoom transition smoothness control</comment>
        <translation>Suavidad de la transición</translation>
    </message>
    <message>
        <source>video-editor.transition-applies-description</source>
        <comment>Description shown for the zoom transition smoothness control</comment>
        <translation>Se aplica a todos los elementos de zoom de este editor. Los valores altos resultan más tranquilos al entrar o salir del zoom.</translation>
    </message>
    <message>
        <source>video-editor.focus-margin</source>
        <comment>Label for the focus margin control</comment>
        <translation>Margen de enfoque</translation>
    </message>
    <message>
        <source>video-editor.focus-margin-description</source>
        <comment>Description shown for the focus margin control</comment>
        <translation>Añade una zona de estabilidad para que los pequeños movimientos del cursor no desplacen la cámara continuamente.</translation>
    </message>
    <message>
        <source>video-editor.manual-camera-control-only-in-manual-mode</source>
        <comment>Description shown below zoom center controls</comment>
        <translation>El control manual de la cámara solo está disponible en el modo manual.</translation>
    </message>
    <message>
        <source>video-editor.save</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>video-editor.convert</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-title</source>
        <comment>Video editor, title: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-message</source>
        <comment>Video editor, message: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Tiene ediciones de vídeo sin guardar. ¿Quiere guardarlas antes de cerrar?</translation>
    </message>
    <message>
        <source>video-editor.dont-save</source>
        <comment>Video editor: the alert shown when the editor closes with unsaved edits</comment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-title</source>
        <comment>Video editor, title: the choice of how an edited file is saved</comment>
        <translation>Guardar vídeo editado</translation>
    </message>
    <message>
        <source>video-editor.replace-original</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Reemplazar original</translation>
    </message>
    <message>
        <source>video-editor.save-as-copy</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Guardar como copia</translation>
    </message>
    <message>
        <source>video-editor.copy-over-edited-video</source>
        <comment>Video editor: why a copy is not saved when its chosen file is the video being edited</comment>
        <translation>Una copia no puede reemplazar el vídeo que se está editando. Elige otro nombre o usa «Reemplazar original».</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-title</source>
        <comment>Video editor: title of the alert when the destination file exists</comment>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>video-editor.save-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Guardar GIF</translation>
    </message>
    <message>
        <source>video-editor.save-video-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Guardar vídeo</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-file</source>
        <comment>Video editor: message of the save panels</comment>
        <translation>Elija dónde guardar el archivo</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-edited-video</source>
        <comment>Video editor: message of the save panel of an edited video</comment>
        <translation>Elija dónde guardar el vídeo editado</translation>
    </message>
    <message>
        <source>video-editor.file-name-label</source>
        <comment>Video editor: label of the name field of the save panels</comment>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>video-editor.preparing-save</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Preparando el guardado…</translation>
    </message>
    <message>
        <source>video-editor.preparing-export</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Preparando la exportación…</translation>
    </message>
    <message>
        <source>video-editor.exporting</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>video-editor.resizing-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Redimensionando fotogramas…</translation>
    </message>
    <message>
        <source>video-editor.finalizing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>video-editor.no-changes-title</source>
        <comment>Video editor, title: the alert when a GIF resize keeps the same size</comment>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>video-editor.gif-dimensions-not-changed</source>
        <comment>Video editor: the alert when a GIF resize keeps the same size</comment>
        <translation>Las dimensiones del GIF no han cambiado. Seleccione otro preajuste de tamaño para redimensionarlo.</translation>
    </message>
    <message>
        <source>video-editor.save-resized-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Guardar GIF redimensionado</translation>
    </message>
    <message>
        <source>video-editor.resizing-gif</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Redimensionando GIF…</translation>
    </message>
    <message>
        <source>video-editor.save-video-copy-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Guardar copia del vídeo</translation>
    </message>
    <message>
        <source>video-editor.processing-video</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Procesando vídeo…</translation>
    </message>
    <message>
        <source>video-editor.applying-effects</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Aplicando efectos…</translation>
    </message>
    <message>
        <source>video-editor.encoding-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Codificando fotogramas…</translation>
    </message>
    <message>
        <source>video-editor.completing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Completando…</translation>
    </message>
    <message>
        <source>video-editor.export-failed-title</source>
        <comment>Video editor: title of the alert when an export fails</comment>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-title</source>
        <comment>Video editor: title of the alert when the source file may not be replaced</comment>
        <translation>No se puede reemplazar el original</translation>
    </message>
    <message>
        <source>video-editor.gif-info</source>
        <comment>Section title for GIF metadata in the video editor</comment>
        <translation>Información del GIF</translation>
    </message>
    <message>
        <source>video-editor.keep-original</source>
        <comment>Label for keeping the original audio while exporting video</comment>
        <translation>Mantener original</translation>
    </message>
    <message>
        <source>video-editor.mute</source>
        <comment>Label for muting audio while exporting video</comment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>video-editor.custom-volume</source>
        <comment>Label for using a custom audio volume while exporting video</comment>
        <translation>Volumen personalizado</translation>
    </message>
    <message>
        <source>video-editor.audio-volume</source>
        <comment>Label for a single mixed audio volume control in the video editor</comment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>video-editor.system-audio</source>
        <comment>Label for the system audio volume control in the video editor</comment>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>video-editor.system-audio-short</source>
        <comment>Short label for system audio in the video editor audio summary</comment>
        <translation>Sist.</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio</source>
        <comment>Label for the microphone volume control in the video editor</comment>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio-short</source>
        <comment>Short label for microphone audio in the video editor audio summary</comment>
        <translation>Mic.</translation>
    </message>
    <message>
        <source>video-editor.video-details</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Detalles del vídeo</translation>
    </message>
    <message>
        <source>video-editor.zoom-effects</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Efectos de zoom</translation>
    </message>
    <message>
        <source>video-editor.smart-camera</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Cámara inteligente</translation>
    </message>
    <message>
        <source>video-editor.segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>video-editor.mouse-samples</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Muestras del ratón</translation>
    </message>
    <message>
        <source>video-editor.sample-rate</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>video-editor.coord-space</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Espacio de coordenadas</translation>
    </message>
    <message>
        <source>video-editor.auto-segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Segmentos automáticos</translation>
    </message>
    <message>
        <source>video-editor.show-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key</comment>
        <translation>Mostrar información del vídeo (I)</translation>
    </message>
    <message>
        <source>video-editor.hide-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key</comment>
        <translation>Ocultar información del vídeo (I)</translation>
    </message>
    <message>
        <source>video-editor.filename-placeholder</source>
        <comment>Video editor: placeholder of the rename field in the toolbar</comment>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>video-editor.show-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut</comment>
        <translation>Mostrar barra lateral izquierda (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut</comment>
        <translation>Ocultar barra lateral izquierda (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.show-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut</comment>
        <translation>Mostrar barra lateral derecha (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut</comment>
        <translation>Ocultar barra lateral derecha (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.undo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the undo button, with its shortcut</comment>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>video-editor.redo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the redo button, with its shortcut</comment>
        <translation>Rehacer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>video-editor.aspect-ratio</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>video-editor.failed-to-load-file</source>
        <comment>Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message</comment>
        <translation>No se pudo cargar el archivo: %@</translation>
    </message>
    <message>
        <source>video-editor.failed-to-prepare-file</source>
        <comment>Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message</comment>
        <translation>No se pudo preparar el archivo: %@</translation>
    </message>
    <message>
        <source>video-editor.file-cannot-be-opened</source>
        <comment>Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name</comment>
        <translation>No se puede abrir «%@»: su índice falta o está dañado</translation>
    </message>
    <message>
        <source>video-editor.frames-count</source>
        <comment>Label showing the number of GIF frames. %d is the frame count.</comment>
        <translation>Fotogramas: %d</translation>
    </message>
    <message>
        <source>video-editor.smaller-file-size-hint</source>
        <comment>Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction.</comment>
        <translation>Archivo ~%d %% más pequeño</translation>
    </message>
    <message>
        <source>video-editor.original-dimensions-label</source>
        <comment>Label for the original export dimension preset. The two %d values are width and height.</comment>
        <translation>Original (%d × %d)</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track-short</source>
        <comment>Short label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>P%d</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track</source>
        <comment>Label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>Pista de audio %d</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-message</source>
        <comment>Video editor: message of the alert when the destination file already exists; %@ is the file name</comment>
        <translation>Ya existe un archivo llamado «%@» en la carpeta de destino.</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-message</source>
        <comment>Video editor: message of the alert that asks how to save the edited video; %@ is the file name</comment>
        <translation>¿Cómo quiere guardar el vídeo editado «%@»?</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-message</source>
        <comment>Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message</comment>
        <translation>Dezavovuru V no tiene acceso de escritura a esta ubicación. Guarde una copia en su lugar.

%@</translation>
    </message>
    <message>
        <source>video-editor.resize-gif-message</source>
        <comment>Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and height, the last two %d the target width and height</comment>
        <translation>¿Redimensionar «%@» de %d × %d a %d × %d?</translation>
    </message>
    <message>
        <source>video-editor.drop-not-local-file</source>
        <comment>Video editor: message of the invalid file alert when the dropped item is not a file on this computer</comment>
        <translation>Solo se pueden editar archivos de este equipo</translation>
    </message>
    <message>
        <source>video-editor.drop-file-missing</source>
        <comment>Video editor: why a dropped file could not be copied, after &quot;Failed to prepare file: &quot;</comment>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>video-editor.drop-not-regular-file</source>
        <comment>Video editor: why a dropped item could not be copied: a folder, a pipe or a device</comment>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-too-large</source>
        <comment>Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied</comment>
        <translation>El archivo ocupa %@, más de los %@ que se pueden abrir.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-unreadable</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>No se pudo leer el archivo: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-folder-not-created</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>No se pudo crear la carpeta de trabajo: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-copy-not-written</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>No se pudo escribir la copia: %@</translation>
    </message>
    <message>
        <source>video-editor.upload-exported-video-message</source>
        <comment>Video editor: message of the alert that offers to upload a file just saved</comment>
        <translation>¿Quiere subir el vídeo exportado a la nube?</translation>
    </message>
    <message>
        <source>video-editor.uploading-to-cloud</source>
        <comment>Video editor: the progress message while a file just saved is uploaded</comment>
        <translation>Subiendo a la nube…</translation>
    </message>
    <message>
        <source>video-editor-timeline.extracting-frames</source>
        <comment>Loading label shown while the video timeline frame strip is extracting thumbnails</comment>
        <translation>Extrayendo fotogramas…</translation>
    </message>
    <message>
        <source>video-export.session-creation-failed</source>
        <comment>Video export error: the export cannot be set up</comment>
        <translation>No se pudo crear la sesión de exportación</translation>
    </message>
    <message>
        <source>video-export.export-failed</source>
        <comment>Video export error: the export fails</comment>
        <translation>Error al exportar el vídeo</translation>
    </message>
    <message>
        <source>video-export.write-failed</source>
        <comment>Video export error: the exported video could not be written; the first %@ is the file name, the second the folder&apos;s path, the third the system&apos;s reason</comment>
        <translation>No se pudo escribir «%@» en la carpeta «%@»: %@</translation>
    </message>
    <message>
        <source>video-export.source-changed</source>
        <comment>Video export error: the video file was replaced or rewritten after the editor opened it</comment>
        <translation>El archivo de vídeo ha cambiado desde que se abrió en el editor. Vuelve a abrirlo para editar el archivo actual.</translation>
    </message>
    <message>
        <source>video-export.range-past-end</source>
        <comment>Video export error: the kept range of the edit runs past the end of the video file</comment>
        <translation>La edición pide más del vídeo de lo que contiene el archivo. Vuelve a abrir el vídeo para editarlo.</translation>
    </message>
    <message>
        <source>zoom-compositor.no-video-track</source>
        <comment>Video export zoom effects error: the export finds no usable video track</comment>
        <translation>El formato del archivo de vídeo es incompatible o está dañado. Intente volver a grabar.</translation>
    </message>
    <message>
        <source>zoom-compositor.composition-failed</source>
        <comment>Video export zoom effects error: applying the zoom effects fails</comment>
        <translation>No se pudieron aplicar los efectos de zoom. Es posible que el vídeo esté dañado o tenga un formato no compatible.</translation>
    </message>
    <message>
        <source>zoom-compositor.track-mismatch</source>
        <comment>Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected track identifier, the second %@ the available track identifiers, joined by &quot;, &quot;</comment>
        <translation>El ID de pista no coincide: se esperaba %@, disponibles: %@. Intente volver a exportar.</translation>
    </message>
</context>
</TS>
