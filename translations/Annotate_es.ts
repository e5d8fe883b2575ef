<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Annotate</name>
    <message>
        <source>annotate.tool.selection</source>
        <comment>Annotation tool display name</comment>
        <translation>Selección</translation>
    </message>
    <message>
        <source>annotate.tool.crop</source>
        <comment>Annotation tool display name</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>annotate.tool.rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>annotate.tool.filled-rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>annotate.tool.oval</source>
        <comment>Annotation tool display name</comment>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>annotate.tool.arrow</source>
        <comment>Annotation tool display name</comment>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>annotate.tool.line</source>
        <comment>Annotation tool display name</comment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>annotate.tool.text</source>
        <comment>Annotation tool display name</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>annotate.tool.highlighter</source>
        <comment>Annotation tool display name</comment>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>annotate.tool.blur</source>
        <comment>Annotation tool display name</comment>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>annotate.tool.spotlight</source>
        <comment>Annotation tool display name</comment>
        <translation>Foco</translation>
    </message>
    <message>
        <source>annotate.tool.counter</source>
        <comment>Annotation tool display name</comment>
        <translation>Contador</translation>
    </message>
    <message>
        <source>annotate.tool.watermark</source>
        <comment>Annotation tool display name</comment>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>annotate.tool.pencil</source>
        <comment>Annotation tool display name</comment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>annotate.tool.mockup</source>
        <comment>Annotation tool display name</comment>
        <translation>Maqueta</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-title</source>
        <comment>Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Nube no configurada</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-message</source>
        <comment>Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Configure sus credenciales de la nube en Configuración → Nube antes de subir.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-title</source>
        <comment>Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>¿Sobrescribir el archivo de la nube?</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Esta imagen ya se subió a la nube. Volver a subirla reemplazará el archivo existente con sus cambios.</translation>
    </message>
    <message>
        <source>annotate.mode-annotate</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>annotate.mode-mockup</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Maqueta</translation>
    </message>
    <message>
        <source>annotate.mode-preview</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>annotate.drag-to-app</source>
        <comment>Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>Arrastrar a una app</translation>
    </message>
    <message>
        <source>annotate.drag-to-app-help</source>
        <comment>Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>Arrástrelo a otra aplicación para compartir la imagen anotada</translation>
    </message>
    <message>
        <source>annotate.extract-text</source>
        <comment>Context-menu action that extracts text from the underlying image</comment>
        <translation>Extraer texto</translation>
    </message>
    <message>
        <source>annotate.new-window</source>
        <comment>Annotation editor: tooltip of the button that opens another, independent editor window</comment>
        <translation>Nueva ventana de Anotar</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-title</source>
        <comment>Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>¿Cargar la imagen del portapapeles?</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-message</source>
        <comment>Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Anotar ha encontrado una imagen en su portapapeles. ¿Cargarla en el lienzo?</translation>
    </message>
    <message>
        <source>annotate.load-image-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>annotate.not-now-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>annotate.dont-ask-again</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>annotate.uploaded-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Subido a la nube</translation>
    </message>
    <message>
        <source>annotate.reupload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Volver a subir a la nube</translation>
    </message>
    <message>
        <source>annotate.upload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Subir a la nube</translation>
    </message>
    <message>
        <source>annotate.pin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows</comment>
        <translation>Fijar ventana</translation>
    </message>
    <message>
        <source>annotate.unpin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button while the editor window is pinned</comment>
        <translation>Desfijar ventana</translation>
    </message>
    <message>
        <source>annotate.copy-to-clipboard</source>
        <comment>Annotation editor: tooltip of the bottom bar button that copies the annotated image</comment>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-title</source>
        <comment>Annotation editor: title of the confirmation before the source screenshot is deleted</comment>
        <translation>Eliminar Dezavovuru</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash</comment>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>La subida no se inició</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Dezavovuru V no pudo guardar la imagen editada, así que no se subió nada.</translation>
    </message>
    <message>
        <source>annotate.background-cutout-title</source>
        <comment>Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>Recorte de fondo</translation>
    </message>
    <message>
        <source>annotate.unable-to-remove-background</source>
        <comment>Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>No se puede quitar el fondo.</translation>
    </message>
    <message>
        <source>annotate.crop</source>
        <comment>Annotation editor: top toolbar button that starts cropping</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>annotate.rotate-left</source>
        <comment>Annotation editor: top toolbar button that rotates the source image counter-clockwise</comment>
        <translation>Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>annotate.rotate-right</source>
        <comment>Annotation editor: top toolbar button that rotates the source image clockwise</comment>
        <translation>Girar 90° a la derecha</translation>
    </message>
    <message>
        <source>annotate.toggle-sidebar</source>
        <comment>Annotation editor: top toolbar button and editor action that shows or hides the sidebar</comment>
        <translation>Mostrar/ocultar barra lateral</translation>
    </message>
    <message>
        <source>annotate.auto-redact-sensitive-data</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Ocultar automáticamente datos confidenciales</translation>
    </message>
    <message>
        <source>annotate.auto-redact</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Ocultación automática</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-scanning</source>
        <comment>Toast and tooltip shown while annotate scans locally for sensitive data</comment>
        <translation>Buscando datos confidenciales…</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-no-matches</source>
        <comment>Toast shown when automatic sensitive-data redaction finds no matches</comment>
        <translation>No se encontraron datos confidenciales.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-image-unavailable</source>
        <comment>Toast shown when automatic sensitive-data redaction cannot run because no image is loaded</comment>
        <translation>No hay ninguna imagen para analizar.</translation>
    </message>
    <message>
        <source>annotate.background-removed-click-to-restore</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Fondo quitado (haga clic para restaurar)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crops-when-safe</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Quitar fondo (recorta automáticamente si es seguro)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crop-disabled</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Quitar fondo (recorte automático desactivado en la configuración)</translation>
    </message>
    <message>
        <source>annotate.drop-image-here</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>Suelte una imagen aquí</translation>
    </message>
    <message>
        <source>annotate.capture-screenshot-to-annotate</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>o haga una captura de pantalla para anotarla</translation>
    </message>
    <message>
        <source>annotate.background-ratio</source>
        <comment>Annotation editor: title of the background ratio picker of the sidebar</comment>
        <translation>Proporción del fondo</translation>
    </message>
    <message>
        <source>annotate.toggle-rule-of-thirds-grid</source>
        <comment>Annotation editor: crop toolbar button that shows or hides the rule of thirds grid</comment>
        <translation>Mostrar/ocultar cuadrícula de tercios</translation>
    </message>
    <message>
        <source>annotate.toggle-crop-orientation</source>
        <comment>Annotation editor: swaps the crop ratio between landscape and portrait</comment>
        <translation>Cambiar orientación del recorte</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges</source>
        <comment>Annotation editor: tooltip of the crop snapping toggle and title of its setting</comment>
        <translation>Ajustar a los bordes</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-hint</source>
        <comment>Annotation editor: hint appended to the crop snapping tooltip</comment>
        <translation>Mantenga pulsado Ctrl para desactivar temporalmente el ajuste</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-description</source>
        <comment>Annotation editor and annotation settings: description of the crop snapping setting</comment>
        <translation>Ajustar los bordes del recorte a los límites del contenido al arrastrar. Mantenga pulsado Ctrl para desactivarlo temporalmente.</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping</source>
        <comment>Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting</comment>
        <translation>Ajustar el resaltado al texto</translation>
    </message>
    <message>
        <source>annotate.text-snap</source>
        <comment>Annotation editor: the compact label of the highlighter&apos;s text-snapping toggle in the quick properties bar</comment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping-description</source>
        <comment>Annotation editor and annotation settings: description of the highlighter text snapping setting</comment>
        <translation>Alinear los trazos del resaltador con las líneas de texto cercanas al arrastrar. Mantenga pulsado Ctrl para desactivarlo temporalmente.</translation>
    </message>
    <message>
        <source>annotate.auto-crop-to-content</source>
        <comment>Annotation editor: tooltip of the auto-crop button</comment>
        <translation>Recortar automáticamente al contenido</translation>
    </message>
    <message>
        <source>annotate.auto-crop-no-content</source>
        <comment>Toast shown when auto-crop finds no content borders or subject inside the crop selection</comment>
        <translation>No se detectó contenido al que recortar</translation>
    </message>
    <message>
        <source>annotate.toggle-aspect-ratio-orientation</source>
        <comment>Annotation editor: button that swaps the background ratio between landscape and portrait</comment>
        <translation>Cambiar orientación de la relación de aspecto</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-title</source>
        <comment>Annotation editor, title: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-message</source>
        <comment>Annotation editor, message: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Tiene cambios sin guardar. ¿Quiere guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>annotate.dont-save</source>
        <comment>Annotation editor: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>annotate.save-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the chosen location cannot be written</comment>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>annotate.save-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the chosen location cannot be written</comment>
        <translation>Dezavovuru V no pudo escribir en la ubicación seleccionada. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>annotate.source-write-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from</comment>
        <translation>Dezavovuru V no pudo escribir la imagen editada en su archivo. Sus cambios siguen abiertos en el editor.</translation>
    </message>
    <message>
        <source>annotate.render-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Imagen no creada</translation>
    </message>
    <message>
        <source>annotate.render-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Dezavovuru V no pudo crear la imagen editada. Sus cambios siguen abiertos en el editor.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-on-save-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Esta imagen ya se subió a la nube. Al guardar se reemplazará el archivo de la nube con sus cambios.</translation>
    </message>
    <message>
        <source>annotate.default-annotated-file-name</source>
        <comment>Default file name for a new annotated image without a source URL</comment>
        <translation>imagen_anotada</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-title</source>
        <comment>Alert title shown before saving a transparent cutout image as JPEG</comment>
        <translation>JPEG elimina la transparencia</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-message</source>
        <comment>Alert message shown before saving a transparent cutout image as JPEG</comment>
        <translation>Esta imagen usa un recorte de fondo transparente. Al guardarla como JPEG, la transparencia se convertirá en un fondo opaco. Use PNG o WebP para conservar la transparencia.</translation>
    </message>
    <message>
        <source>annotate.save-as-jpeg</source>
        <comment>Button title for confirming JPEG export without transparency</comment>
        <translation>Guardar como JPEG</translation>
    </message>
    <message>
        <source>annotate.presets</source>
        <comment>Annotation editor: title of the canvas preset picker of the sidebar</comment>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>annotate.select-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Seleccionar preajuste</translation>
    </message>
    <message>
        <source>annotate.reset-canvas-effects-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Restablecer fondo, relleno, sombra y esquinas</translation>
    </message>
    <message>
        <source>annotate.apply-saved-style-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Aplicar un preajuste de estilo guardado</translation>
    </message>
    <message>
        <source>annotate.add-new-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Añadir preajuste</translation>
    </message>
    <message>
        <source>annotate.no-presets-yet</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Aún no hay preajustes</translation>
    </message>
    <message>
        <source>annotate.delete-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>annotate.set-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Usar como preajuste predeterminado</translation>
    </message>
    <message>
        <source>annotate.clear-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Quitar preajuste predeterminado</translation>
    </message>
    <message>
        <source>annotate.update-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Actualizar preajuste</translation>
    </message>
    <message>
        <source>annotate.update-selected-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Actualizar el preajuste seleccionado con los valores actuales</translation>
    </message>
    <message>
        <source>annotate.save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>annotate.save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Introduzca un nombre para este preajuste de lienzo.</translation>
    </message>
    <message>
        <source>annotate.update-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Actualizar preajuste</translation>
    </message>
    <message>
        <source>annotate.delete-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>annotate.preset-name-placeholder</source>
        <comment>Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Límite de preajustes alcanzado</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Puede guardar hasta 20 preajustes. Elimine uno para añadir uno nuevo.</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>No se puede guardar el preajuste</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>El estilo de lienzo actual no se puede guardar como preajuste en este momento.</translation>
    </message>
    <message>
        <source>annotate.loading-wallpapers</source>
        <comment>Annotation editor: shown in the background sidebar while the wallpapers load</comment>
        <translation>Cargando fondos de escritorio…</translation>
    </message>
    <message>
        <source>annotate.remove-custom-wallpaper</source>
        <comment>Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar</comment>
        <translation>Quitar fondo de escritorio personalizado</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-title</source>
        <comment>Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image</comment>
        <translation>No se puede añadir el fondo de escritorio</translation>
    </message>
    <message>
        <source>annotate.text-style</source>
        <comment>Annotation editor: title of the text style controls of the quick properties bar</comment>
        <translation>Estilo de texto</translation>
    </message>
    <message>
        <source>annotate.annotation</source>
        <comment>Section title for annotate item properties</comment>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>annotate.alignment</source>
        <comment>Annotation editor: title of the alignment controls</comment>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>annotate.blur-type</source>
        <comment>Annotation editor: title of the blur type picker of the quick properties bar</comment>
        <translation>Tipo de desenfoque</translation>
    </message>
    <message>
        <source>annotate.pixelated</source>
        <comment>Label for pixelated blur style</comment>
        <translation>Pixelado</translation>
    </message>
    <message>
        <source>annotate.gaussian</source>
        <comment>Label for gaussian blur style</comment>
        <translation>Gaussiano</translation>
    </message>
    <message>
        <source>annotate.hexagonal</source>
        <comment>Label for hexagonal blur style</comment>
        <translation>Hexágonos</translation>
    </message>
    <message>
        <source>annotate.crystallized</source>
        <comment>Label for starry tape cover style</comment>
        <translation>Estrellado</translation>
    </message>
    <message>
        <source>annotate.pointillism</source>
        <comment>Label for grid tape cover style</comment>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>annotate.halftone</source>
        <comment>Label for gingham tape cover style</comment>
        <translation>Vichy</translation>
    </message>
    <message>
        <source>annotate.tape</source>
        <comment>Label for tape cover style</comment>
        <translation>Cinta adhesiva</translation>
    </message>
    <message>
        <source>annotate.washi</source>
        <comment>Label for washi cover style</comment>
        <translation>Cinta washi</translation>
    </message>
    <message>
        <source>annotate.blurred-background</source>
        <comment>Annotation editor: the blurred background section and its four presets</comment>
        <translation>Desenfocado</translation>
    </message>
    <message>
        <source>annotate.blurred-background-soft</source>
        <comment>Label for the soft blurred background preset</comment>
        <translation>Suave</translation>
    </message>
    <message>
        <source>annotate.blurred-background-frosted</source>
        <comment>Label for the frosted blurred background preset</comment>
        <translation>Esmerilado</translation>
    </message>
    <message>
        <source>annotate.blurred-background-vivid</source>
        <comment>Label for the vivid blurred background preset</comment>
        <translation>Vívido</translation>
    </message>
    <message>
        <source>annotate.blurred-background-dim</source>
        <comment>Label for the dim blurred background preset</comment>
        <translation>Atenuado</translation>
    </message>
    <message>
        <source>annotate.watermark-single</source>
        <comment>Label for a single watermark style</comment>
        <translation>Único</translation>
    </message>
    <message>
        <source>annotate.watermark-diagonal</source>
        <comment>Label for a centered diagonal watermark style</comment>
        <translation>En diagonal</translation>
    </message>
    <message>
        <source>annotate.watermark-tiled</source>
        <comment>Label for a repeated tiled watermark style</comment>
        <translation>Repetido</translation>
    </message>
    <message>
        <source>annotate.watermark-opacity</source>
        <comment>Annotation editor: label of the watermark opacity control</comment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>annotate.spotlight-opacity</source>
        <comment>Annotation editor: labels the spotlight&apos;s darkness control</comment>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>annotate.straight</source>
        <comment>Label for the straight arrow style</comment>
        <translation>Recta</translation>
    </message>
    <message>
        <source>annotate.curvedRight</source>
        <comment>Label for the curved right arrow style</comment>
        <translation>Curvada a la derecha</translation>
    </message>
    <message>
        <source>annotate.curvedLeft</source>
        <comment>Label for the curved left arrow style</comment>
        <translation>Curvada a la izquierda</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-normal</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-reversed</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>annotate.flip-arrow-bend</source>
        <comment>Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow</comment>
        <translation>Invertir curvatura</translation>
    </message>
    <message>
        <source>annotate.arrow-type-classic</source>
        <comment>Label for the classic line-based arrow type</comment>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>annotate.arrow-type-tapered</source>
        <comment>Label for the tapered arrow type</comment>
        <translation>Afilada</translation>
    </message>
    <message>
        <source>annotate.arrow-type-outlined</source>
        <comment>Label for the outlined tapered arrow type</comment>
        <translation>Contorneada</translation>
    </message>
    <message>
        <source>annotate.arrow-start-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>annotate.arrow-end-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Final</translation>
    </message>
    <message>
        <source>annotate.arrow-head-none</source>
        <comment>Arrow endpoint style with no decoration</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>annotate.arrow-head-arrow</source>
        <comment>Arrow endpoint style drawn as an arrowhead</comment>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>annotate.arrow-head-circle</source>
        <comment>Arrow endpoint style drawn as a filled circle</comment>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>annotate.line-style</source>
        <comment>Annotation editor: title of the line style picker (solid, dashed, dotted)</comment>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>annotate.line-style-solid</source>
        <comment>Line style drawn as a continuous stroke</comment>
        <translation>Continua</translation>
    </message>
    <message>
        <source>annotate.line-style-dashed</source>
        <comment>Line style drawn as dashes</comment>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>annotate.line-style-dotted</source>
        <comment>Line style drawn as dots</comment>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>annotate.x-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>annotate.y-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>annotate.z-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>annotate.depth</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>annotate.reset-mockup</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Restablecer maqueta</translation>
    </message>
    <message>
        <source>annotate.fit-with-shortcut</source>
        <comment>Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed</comment>
        <translation>Ajustar (%@)</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-message</source>
        <comment>Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name</comment>
        <translation>Se moverá «%@» a la papelera.</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first %@ is the file name, the second the system&apos;s reason</comment>
        <translation>No se pudo mover «%@» a la papelera, así que no se eliminó nada. %@</translation>
    </message>
    <message>
        <source>annotate.delete-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name</comment>
        <translation>¿Eliminar «%@»?</translation>
    </message>
    <message>
        <source>annotate.update-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset name</comment>
        <translation>¿Reemplazar «%@» con los ajustes actuales?</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-message</source>
        <comment>Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ is the file name</comment>
        <translation>No se pudo leer «%@» como imagen.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-complete</source>
        <comment>Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added.</comment>
        <translation>Ocultaciones añadidas: %d</translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-not-opened</source>
        <comment>Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the number of files that could not be opened; the first names follow</comment>
        <translation>
            <numerusform>No se pudo abrir %n archivo.</numerusform>
            <numerusform>No se pudieron abrir %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.more-files-not-opened</source>
        <comment>Last line of the list of files that could not be opened, below the first names: %n is the number of files not named</comment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-left-out</source>
        <comment>Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that were not opened</comment>
        <translation>
            <numerusform>Se omitió %n archivo.</numerusform>
            <numerusform>Se omitieron %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>annotate.files-at-once-limit</source>
        <comment>Follows the number of files left out: %d is the most files the editor opens at once (always more than one)</comment>
        <translation>El editor abre como máximo %d archivos a la vez.</translation>
    </message>
    <message>
        <source>annotate.clipboard-picture-too-large</source>
        <comment>Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in pixels, %3$d the most megapixels (millions of pixels) the editor opens</comment>
        <translation>La imagen del portapapeles es demasiado grande para pegarla: %1$d × %2$d píxeles, y el editor abre imágenes de hasta %3$d megapíxeles.</translation>
    </message>
    <message>
        <source>annotate.file-not-opened</source>
        <comment>Annotation editor, alert or list line when a file could not be opened: %@ is the file name</comment>
        <translation>No se pudo abrir «%@».</translation>
    </message>
    <message>
        <source>annotate.file-not-a-picture</source>
        <comment>Annotation editor, the reason a file could not be opened: it is no picture the editor decodes</comment>
        <translation>No es una imagen en un formato que el editor lea (PNG, JPEG, WebP, GIF, TIFF o HEIC), o el archivo está dañado.</translation>
    </message>
    <message>
        <source>annotate.picture-too-many-pixels</source>
        <comment>Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture&apos;s size in pixels, %3$d its megapixels (millions of pixels), %4$d the most megapixels the editor opens</comment>
        <translation>La imagen tiene %1$d × %2$d píxeles (%3$d megapíxeles); el editor abre imágenes de hasta %4$d megapíxeles.</translation>
    </message>
    <message>
        <source>annotate-context.selected</source>
        <comment>Quick properties title for a selected annotation. %@ is the localized tool name.</comment>
        <translation>Seleccionado: %@</translation>
    </message>
    <message>
        <source>annotate-context.defaults</source>
        <comment>Quick properties title for annotation tool defaults. %@ is the localized tool name.</comment>
        <translation>Valores predeterminados: %@</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangle</source>
        <comment>In-place toolbar: tooltip of the rectangle tool</comment>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>annotate.ovet.oval</source>
        <comment>In-place toolbar: tooltip of the oval tool</comment>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>annotate.ovet.line</source>
        <comment>In-place toolbar: tooltip of the line tool</comment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>annotate.ovet.arrow</source>
        <comment>In-place toolbar: tooltip of the arrow tool</comment>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>annotate.ovet.brush</source>
        <comment>In-place toolbar: tooltip of the freehand brush tool</comment>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>annotate.ovet.text</source>
        <comment>In-place toolbar: tooltip of the text tool</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>annotate.ovet.mosaic</source>
        <comment>In-place toolbar: tooltip of the mosaic tool</comment>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight</source>
        <comment>In-place toolbar: tooltip of the highlight tool</comment>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark</source>
        <comment>In-place toolbar: tooltip of the watermark tool</comment>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>annotate.ovet.pin-to-screen</source>
        <comment>In-place toolbar: toolbar action: pin the capture on screen</comment>
        <translation>Fijar en la pantalla</translation>
    </message>
    <message>
        <source>annotate.ovet.translate</source>
        <comment>In-place toolbar: toolbar action: translate the text in the capture</comment>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>annotate.ovet.image-to-text</source>
        <comment>In-place toolbar: toolbar action: text recognition</comment>
        <translation>Imagen a texto</translation>
    </message>
    <message>
        <source>annotate.ovet.read-qr-code</source>
        <comment>In-place toolbar: toolbar action: read a QR code</comment>
        <translation>Leer código QR</translation>
    </message>
    <message>
        <source>annotate.ovet.scrollshot</source>
        <comment>In-place toolbar: toolbar action: scrolling capture</comment>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>annotate.ovet.undo</source>
        <comment>In-place toolbar: toolbar action: undo</comment>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>annotate.ovet.download</source>
        <comment>In-place toolbar: toolbar action: save to disk</comment>
        <translation>Descargar (Ctrl+S)</translation>
    </message>
    <message>
        <source>annotate.ovet.quit</source>
        <comment>In-place toolbar: toolbar action: close the capture</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>annotate.ovet.save-to-clipboard</source>
        <comment>In-place toolbar: toolbar action: copy and close</comment>
        <translation>Guardar en el portapapeles</translation>
    </message>
    <message>
        <source>annotate.ovet.move-selection</source>
        <comment>In-place toolbar: accessibility label of the toolbar&apos;s drag handle</comment>
        <translation>Arrastrar para mover</translation>
    </message>
    <message>
        <source>annotate.ovet.thickness</source>
        <comment>In-place toolbar: properties bar: thickness dots</comment>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>annotate.ovet.fill</source>
        <comment>In-place toolbar: properties bar: filled text style</comment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>annotate.ovet.outline</source>
        <comment>In-place toolbar: properties bar: outlined text style</comment>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>annotate.ovet.normal</source>
        <comment>In-place toolbar: properties bar: plain text style</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>annotate.ovet.font-size</source>
        <comment>In-place toolbar: properties bar: font size box</comment>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>annotate.ovet.pixelate</source>
        <comment>In-place toolbar: properties bar: pixelated mosaic effect</comment>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>annotate.ovet.gaussian-blur</source>
        <comment>In-place toolbar: properties bar: Gaussian blur mosaic effect</comment>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>annotate.ovet.solid</source>
        <comment>In-place toolbar: properties bar: solid black redaction effect</comment>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>annotate.ovet.auto-blur</source>
        <comment>In-place toolbar: properties bar: detect and blur sensitive text</comment>
        <translation>Desenfoque automático</translation>
    </message>
    <message>
        <source>annotate.ovet.point</source>
        <comment>In-place toolbar: properties bar: paint the mosaic with a brush</comment>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangles</source>
        <comment>In-place toolbar: properties bar: drag mosaic rectangles</comment>
        <translation>Rectángulos</translation>
    </message>
    <message>
        <source>annotate.ovet.blur-intensity</source>
        <comment>In-place toolbar: properties bar: mosaic strength slider</comment>
        <translation>Intensidad del desenfoque</translation>
    </message>
    <message>
        <source>annotate.ovet.opacity</source>
        <comment>In-place toolbar: properties bar: opacity slider</comment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rectangle</source>
        <comment>In-place toolbar: properties bar: rectangular highlight</comment>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-ellipse</source>
        <comment>In-place toolbar: properties bar: elliptical highlight</comment>
        <translation>Elíptico</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rounded-rectangle</source>
        <comment>In-place toolbar: properties bar: rounded-rectangle highlight</comment>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>annotate.ovet.tag</source>
        <comment>Ovet toolbar tooltip and tool name: location dot with a label</comment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>annotate.ovet.color-red</source>
        <comment>Ovet palette colour name</comment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>annotate.ovet.color-yellow</source>
        <comment>Ovet palette colour name</comment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>annotate.ovet.color-green</source>
        <comment>Ovet palette colour name</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>annotate.ovet.color-blue</source>
        <comment>Ovet palette colour name</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>annotate.ovet.color-black</source>
        <comment>Ovet palette colour name</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>annotate.ovet.color-grey</source>
        <comment>Ovet palette colour name</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>annotate.ovet.color-white</source>
        <comment>Ovet palette colour name</comment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark-placeholder</source>
        <comment>Placeholder of the inline watermark text field. {num} is the greatest number of characters.</comment>
        <translation>Introduzca hasta {num} caracteres</translation>
    </message>
</context>
</TS>
