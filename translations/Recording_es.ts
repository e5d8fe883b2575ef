<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Recording</name>
    <message>
        <source>recording-toolbar.format-section</source>
        <comment>Recording toolbar: section title in the recording toolbar settings</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>recording-toolbar.system-audio</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>recording-toolbar.microphone-input</source>
        <comment>Recording toolbar: label of the microphone input picker</comment>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>recording-toolbar.show-keystrokes</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Mostrar pulsaciones</translation>
    </message>
    <message>
        <source>recording-toolbar.show-cursor</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Mostrar cursor</translation>
    </message>
    <message>
        <source>recording-toolbar.record</source>
        <comment>Recording toolbar: title of the primary record button</comment>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>recording-toolbar.start-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the record button</comment>
        <translation>Inicia la grabación de pantalla con la configuración actual</translation>
    </message>
    <message>
        <source>recording-toolbar.stop</source>
        <comment>Recording toolbar: title of the stop button of the status bar</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the stop button</comment>
        <translation>Detiene y guarda la grabación</translation>
    </message>
    <message>
        <source>recording-toolbar.status-bar-accessibility</source>
        <comment>Recording toolbar: accessibility label of the status bar</comment>
        <translation>Barra de estado de la grabación</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-in-progress</source>
        <comment>Accessibility label for recording status indicator while active</comment>
        <translation>Grabación en curso</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-paused</source>
        <comment>Recording toolbar: accessibility label of the status indicator while paused</comment>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <source>recording-toolbar.resume-recording</source>
        <comment>Recording toolbar: accessibility label of the resume button</comment>
        <translation>Reanudar grabación</translation>
    </message>
    <message>
        <source>recording-toolbar.pause-recording</source>
        <comment>Recording toolbar: accessibility label of the pause button</comment>
        <translation>Pausar grabación</translation>
    </message>
    <message>
        <source>recording-toolbar.enable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation on</comment>
        <translation>Activar anotaciones</translation>
    </message>
    <message>
        <source>recording-toolbar.disable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation off</comment>
        <translation>Desactivar anotaciones</translation>
    </message>
    <message>
        <source>recording-toolbar.output-gif</source>
        <comment>Recording toolbar: output mode label</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-high</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-medium</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-low</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>recording-toolbar.click-to-stop</source>
        <comment>Recording controls: tooltip of the menu-bar item while the menu-bar item acts as the stop control. %@ is the elapsed recording time as displayed.</comment>
        <translation>Haga clic para detener la grabación (%@)</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-accessibility</source>
        <comment>Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording time as displayed.</comment>
        <translation>Detener grabación - Duración: %@</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>keystroke-position.top-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>keystroke-position.top-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>keystroke-position.top-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>recording.error.camera-failed</source>
        <comment>Recording errors: alert detail when the camera could not be started, with what the user can do</comment>
        <translation>No se pudo iniciar la cámara. Comprueba que está conectada y que ningún otro programa la está usando.</translation>
    </message>
    <message>
        <source>recording.error.disk-failed</source>
        <comment>Recording errors: alert detail when the recording file could not be written, with what the user can do</comment>
        <translation>No se pudo guardar la grabación. Revisa la carpeta de guardado en Configuración e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>recording.error.disk-full</source>
        <comment>Recording errors: alert detail when the disk is full, with what the user can do</comment>
        <translation>No se pudo guardar la grabación: el disco está lleno. Libera espacio o elige otra carpeta en Configuración.</translation>
    </message>
    <message>
        <source>recording.error.disk-no-permission</source>
        <comment>Recording errors: alert detail when the save folder may not be written to, with what the user can do</comment>
        <translation>No se pudo guardar la grabación: no hay permiso para escribir en la carpeta. Elige otra carpeta en Configuración.</translation>
    </message>
    <message>
        <source>recording.error.display-connection-failed</source>
        <comment>Recording errors: alert detail when the connection to the display failed, with what the user can do</comment>
        <translation>No se pudo capturar la pantalla: falló la conexión con la pantalla. Comprueba que estás en una sesión gráfica e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>recording.error.sharing-dialog-unanswered</source>
        <comment>Recording errors: alert detail when the desktop&apos;s screen sharing dialog got no answer in time, with what the user can do</comment>
        <translation>No se pudo capturar la pantalla: el diálogo del escritorio para compartir la pantalla no recibió respuesta. Vuelve a grabar y elige una pantalla en el diálogo.</translation>
    </message>
    <message>
        <source>recording.error.display-failed</source>
        <comment>Recording errors: alert detail when the screen could not be captured, with what the user can do</comment>
        <translation>No se pudo capturar la pantalla. Comprueba que estás en una sesión gráfica e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>recording.error.microphone-failed</source>
        <comment>Recording errors: alert detail when the microphone could not be started, with what the user can do</comment>
        <translation>No se pudo iniciar el micrófono. Comprueba que está conectado y que ningún otro programa lo está usando.</translation>
    </message>
    <message>
        <source>recording.error.sound-connection-failed</source>
        <comment>Recording errors: alert detail when the sound server could not be reached, with what the user can do</comment>
        <translation>No se pudo grabar el sonido: no se pudo contactar con el servidor de sonido. Comprueba que PulseAudio o PipeWire está en ejecución e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>recording.error.sound-failed</source>
        <comment>Recording errors: alert detail when the system audio could not be recorded, with what the user can do</comment>
        <translation>No se pudo grabar el audio del sistema. Revisa la configuración de sonido e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>recording.error.with-detail</source>
        <comment>Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason</comment>
        <translation>%1$@ (%2$@)</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-title</source>
        <comment>Recording: alert title when access to the save folder is missing</comment>
        <translation>Se necesita acceso a la ubicación de guardado</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-message</source>
        <comment>Recording: alert message when access to the save folder is missing</comment>
        <translation>Dezavovuru V necesita permiso para la carpeta de guardado para continuar. Elija una carpeta en la introducción o concédalo ahora.</translation>
    </message>
    <message>
        <source>recording.choose-save-location-message</source>
        <comment>Recording: prompt of the folder chooser when a recording flow asks for the export folder</comment>
        <translation>Elija dónde debe guardar Dezavovuru V las capturas de pantalla y las grabaciones</translation>
    </message>
    <message>
        <source>recording.error.screen-permission-denied</source>
        <comment>Error description when screen recording permission is denied</comment>
        <translation>Permiso de grabación de pantalla denegado</translation>
    </message>
    <message>
        <source>recording.error.microphone-permission-denied</source>
        <comment>Error description when microphone permission is denied</comment>
        <translation>Permiso del micrófono denegado</translation>
    </message>
    <message>
        <source>recording.error.no-display-found</source>
        <comment>Error description when no display matches the selected recording area</comment>
        <translation>No se encontró ninguna pantalla</translation>
    </message>
    <message>
        <source>recording.error.failed-to-start-writing</source>
        <comment>Error description when the asset writer fails to start</comment>
        <translation>No se pudo iniciar la escritura</translation>
    </message>
    <message>
        <source>recording.error.no-output-url</source>
        <comment>Error description when the recording output URL is missing</comment>
        <translation>No hay URL de salida</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-video-writer-input</source>
        <comment>Error description when the video writer input cannot be added</comment>
        <translation>No se puede añadir la entrada de vídeo del escritor</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-system-audio-writer-input</source>
        <comment>Error description when the system audio writer input cannot be added</comment>
        <translation>No se puede añadir la entrada de audio del sistema del escritor</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-microphone-writer-input</source>
        <comment>Error description when the microphone writer input cannot be added</comment>
        <translation>No se puede añadir la entrada de micrófono del escritor</translation>
    </message>
    <message>
        <source>recording.error.selection-outside-display-bounds</source>
        <comment>Error description when the selected recording area is outside the display bounds</comment>
        <translation>El área seleccionada está fuera de los límites de la pantalla</translation>
    </message>
    <message>
        <source>recording.error.cancelled</source>
        <comment>Error description when recording is cancelled</comment>
        <translation>Grabación cancelada</translation>
    </message>
    <message>
        <source>recording.notice.system-audio-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound is switched on but no sound server runs</comment>
        <translation>No se puede grabar el sonido del sistema: no hay ningún servidor de sonido en ejecución. Se grabará sin él.</translation>
    </message>
    <message>
        <source>recording.notice.microphone-without-sound-server</source>
        <comment>Notice shown before the recording countdown when the microphone is switched on but no sound server runs</comment>
        <translation>No se puede grabar el micrófono: no hay ningún servidor de sonido en ejecución. Se grabará sin él.</translation>
    </message>
    <message>
        <source>recording.notice.sound-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound and the microphone are switched on but no sound server runs</comment>
        <translation>No se pueden grabar el sonido del sistema ni el micrófono: no hay ningún servidor de sonido en ejecución. Se grabará sin ellos.</translation>
    </message>
    <message>
        <source>recording.error.setup-failed</source>
        <comment>Recording errors: error description when recording setup fails. %@ is the lower-level error message.</comment>
        <translation>Error de configuración: %@</translation>
    </message>
    <message>
        <source>recording.error.write-failed</source>
        <comment>Recording errors: error description when writing the recording fails. %@ is the lower-level error message.</comment>
        <translation>Error de escritura: %@</translation>
    </message>
    <message>
        <source>recording.error.shareable-content-load-failed</source>
        <comment>Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying error message.</comment>
        <translation>No se pudo cargar el contenido de pantalla que se va a grabar: %@</translation>
    </message>
    <message>
        <source>recording.unplayable-recording-kept</source>
        <comment>Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that holds it.</comment>
        <translation>No se puede reproducir la grabación. Su archivo se ha conservado en %@</translation>
    </message>
    <message>
        <source>recording.interrupted-recording-saved</source>
        <comment>Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was killed or crashed) has been finished and saved. %@ is the saved file&apos;s path (several are separated by commas).</comment>
        <translation>Se ha guardado una grabación que se interrumpió: %@</translation>
    </message>
    <message>
        <source>recording.gif-conversion-cut-short</source>
        <comment>Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ is the video&apos;s path (several are separated by commas).</comment>
        <translation>Dezavovuru V se cerró antes de crear el GIF. La grabación se ha conservado como vídeo: %@</translation>
    </message>
    <message>
        <source>recording.error.shared-screen-lacks-area</source>
        <comment>Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded area; %1$@ is the shared screen&apos;s name, %2$@ the name of the screen that holds the area</comment>
        <translation>La pantalla compartida (%1$@) no contiene el área que se va a grabar: elige %2$@ cuando se te pregunte.</translation>
    </message>
    <message>
        <source>recording.kept-outside-save-folder</source>
        <comment>Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the second the path of the file that keeps the recording</comment>
        <translation>%@
La grabación se conservó como %@.</translation>
    </message>
    <message>
        <source>gif.invalid-video</source>
        <comment>GIF conversion error: the video to convert is invalid or empty</comment>
        <translation>Archivo de vídeo no válido o vacío</translation>
    </message>
    <message>
        <source>gif.no-frames-from-video</source>
        <comment>GIF conversion error: no frame can be extracted from the video</comment>
        <translation>No se pudo extraer ningún fotograma del vídeo</translation>
    </message>
    <message>
        <source>gif.cannot-read-source</source>
        <comment>GIF conversion error: the GIF source file cannot be read</comment>
        <translation>No se puede leer el archivo GIF</translation>
    </message>
    <message>
        <source>gif.no-frames-in-gif</source>
        <comment>GIF conversion error: the GIF file has no frames</comment>
        <translation>El GIF no contiene fotogramas</translation>
    </message>
    <message>
        <source>gif.cannot-create-output-file</source>
        <comment>GIF conversion error: the GIF output file cannot be created</comment>
        <translation>No se pudo crear el archivo GIF de salida</translation>
    </message>
    <message>
        <source>gif.finalize-failed</source>
        <comment>GIF conversion error: GIF generation or resizing cannot be finalised</comment>
        <translation>No se pudo finalizar el archivo GIF</translation>
    </message>
    <message>
        <source>gif.finalize-resized-failed</source>
        <comment>GIF conversion error: a resized GIF cannot be finalised</comment>
        <translation>No se pudo finalizar el GIF redimensionado</translation>
    </message>
    <message>
        <source>gif.size-out-of-range</source>
        <comment>GIF conversion error: the picture or the loop count is larger than a GIF file can hold</comment>
        <translation>El GIF superaría los 65535 píxeles por lado</translation>
    </message>
    <message>
        <source>gif.conversion-cancelled</source>
        <comment>GIF conversion error: the conversion was cancelled</comment>
        <translation>Conversión a GIF cancelada</translation>
    </message>
    <message>
        <source>gif.write-failed</source>
        <comment>GIF conversion error: the GIF file cannot be written. %@ is the system&apos;s error message.</comment>
        <translation>No se pudo escribir el archivo GIF: %@</translation>
    </message>
    <message>
        <source>recording-annotation.persist</source>
        <comment>Live annotation during recording: option that keeps annotations until they are cleared by hand</comment>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>recording-annotation.auto-clear</source>
        <comment>Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the menu belongs to.</comment>
        <translation>Borrado automático: %@</translation>
    </message>
    <message>
        <source>recording-annotation.last-count</source>
        <comment>Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number of annotations kept.</comment>
        <translation>Conservar últimas: %d</translation>
    </message>
    <message>
        <source>recording-annotation.picture-still-while-drawing</source>
        <comment>Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen</comment>
        <translation>La imagen grabada se detiene mientras dibujas. Elige la herramienta de selección para continuar.</translation>
    </message>
    <message>
        <source>microphone.access-required-title</source>
        <comment>Microphone permission alerts and microphone menu: title of the alert about missing microphone permission</comment>
        <translation>Se necesita acceso al micrófono</translation>
    </message>
    <message>
        <source>microphone.preferences-message</source>
        <comment>Microphone permission alerts and microphone menu: its message when the microphone is switched on from the preferences or the record panel</comment>
        <translation>Dezavovuru V necesita permiso para el micrófono. Permítalo en la configuración de privacidad de su sistema.</translation>
    </message>
    <message>
        <source>microphone.recording-message</source>
        <comment>Microphone permission alert: its message when a recording is being started</comment>
        <translation>Dezavovuru V necesita permiso para el micrófono para grabar audio. Conceda el acceso en la configuración del sistema.</translation>
    </message>
    <message>
        <source>microphone.continue-without-mic</source>
        <comment>Microphone permission alert: button that records without the microphone</comment>
        <translation>Continuar sin micrófono</translation>
    </message>
    <message>
        <source>microphone.do-not-use</source>
        <comment>Microphone permission alerts and microphone menu: menu option that turns microphone capture off</comment>
        <translation>No usar micrófono</translation>
    </message>
    <message>
        <source>microphone.options</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>Opciones del micrófono</translation>
    </message>
    <message>
        <source>microphone.choose-input</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>Elegir una entrada de micrófono</translation>
    </message>
    <message>
        <source>microphone.system-default</source>
        <comment>Microphone permission alerts and microphone menu: the first entry of the device list, which follows the system&apos;s current default input</comment>
        <translation>Micrófono predeterminado del sistema</translation>
    </message>
    <message>
        <source>microphone.unavailable</source>
        <comment>Microphone permission alerts and microphone menu: name shown for a remembered input device that is not connected now</comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>camera.access-required-title</source>
        <comment>Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission</comment>
        <translation>Se necesita acceso a la cámara</translation>
    </message>
    <message>
        <source>camera.preferences-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the record panel</comment>
        <translation>Dezavovuru V necesita permiso para la cámara. Permítalo en la configuración de privacidad de su sistema.</translation>
    </message>
    <message>
        <source>camera.recording-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and also the description of the recording error for missing camera permission</comment>
        <translation>Dezavovuru V necesita permiso para la cámara para añadir su vídeo a la grabación. Conceda el acceso en la configuración del sistema.</translation>
    </message>
    <message>
        <source>camera.do-not-use</source>
        <comment>Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off</comment>
        <translation>No usar cámara</translation>
    </message>
    <message>
        <source>camera.disconnected</source>
        <comment>Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera is not available</comment>
        <translation>Cámara desconectada. Esperando la reconexión…</translation>
    </message>
    <message>
        <source>camera.on</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>Cámara activada</translation>
    </message>
    <message>
        <source>camera.off</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>Cámara desactivada</translation>
    </message>
    <message>
        <source>camera.options</source>
        <comment>Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button</comment>
        <translation>Opciones de la cámara</translation>
    </message>
    <message>
        <source>camera.system-default</source>
        <comment>Camera menu: name of the entry for the system default video device</comment>
        <translation>Cámara predeterminada del sistema</translation>
    </message>
    <message>
        <source>camera.unavailable</source>
        <comment>Camera menu: name of a remembered camera that is not connected now</comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>camera.continuity</source>
        <comment>Camera menu: name of a phone camera used as a continuity camera</comment>
        <translation>Cámara de Continuidad</translation>
    </message>
    <message>
        <source>recording.ovet.camera</source>
        <comment>Simplified recording panel: label of the camera device menu</comment>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>recording.ovet.click-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the ripple on mouse clicks</comment>
        <translation>Efecto de clic</translation>
    </message>
    <message>
        <source>recording.ovet.download</source>
        <comment>Recording result window: button that saves the recording to a chosen location</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>recording.ovet.downloaded-to</source>
        <comment>Recording result window: toast after a download; %@ is the path of the copy</comment>
        <translation>Copia guardada en %@</translation>
    </message>
    <message>
        <source>recording.ovet.drag-to-move</source>
        <comment>Simplified recording bar: tooltip of the grip that moves the bar</comment>
        <translation>Arrastrar para mover</translation>
    </message>
    <message>
        <source>recording.ovet.edit-recording</source>
        <comment>Recording result window: button that opens the recording in the video editor</comment>
        <translation>Editar grabación de pantalla</translation>
    </message>
    <message>
        <source>recording.ovet.equipment-malfunction</source>
        <comment>Message shown when a recording stops because a capture device failed</comment>
        <translation>La grabación de pantalla se ha detenido por un fallo del equipo.</translation>
    </message>
    <message>
        <source>recording.ovet.finish-and-copy</source>
        <comment>Recording result window: button that copies the recording to the clipboard and closes the preview</comment>
        <translation>Terminar y copiar al portapapeles</translation>
    </message>
    <message>
        <source>recording.ovet.highlight-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the halo following the pointer</comment>
        <translation>Efecto de resaltado</translation>
    </message>
    <message>
        <source>recording.ovet.insufficient-storage</source>
        <comment>Message shown when a recording stops because the disk is full</comment>
        <translation>La grabación de pantalla se ha detenido por falta de espacio de almacenamiento.</translation>
    </message>
    <message>
        <source>recording.ovet.mouse-effects</source>
        <comment>Simplified recording panel: title of the mouse effects menu</comment>
        <translation>Efectos del ratón</translation>
    </message>
    <message>
        <source>recording.ovet.mp4</source>
        <comment>Simplified recording panel: display name of the video output format in the format row</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>recording.ovet.not-recorded-in-gif</source>
        <comment>Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen</comment>
        <translation>No se graba en GIF</translation>
    </message>
    <message>
        <source>recording.ovet.pause</source>
        <comment>Recording result preview: pause button</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>recording.ovet.play</source>
        <comment>Recording result preview: play button</comment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>recording.ovet.record-screen</source>
        <comment>Simplified recording panel: accessibility title of the panel</comment>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>recording.ovet.download-failed</source>
        <comment>Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, %2$@ the system&apos;s reason</comment>
        <translation>No se pudo guardar la copia %1$@: %2$@</translation>
    </message>
    <message>
        <source>recording.ovet.recording-kept-in</source>
        <comment>Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video</comment>
        <translation>%@
La grabación se ha conservado en %@.</translation>
    </message>
    <message>
        <source>recording.ovet.saving-recording</source>
        <comment>Simplified recording bar: tooltip of the stop button while the recording is being saved</comment>
        <translation>Guardando grabación…</translation>
    </message>
    <message>
        <source>recording.ovet.speaker</source>
        <comment>Simplified recording panel: label of the system audio toggle</comment>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>recording.ovet.stopped-and-saved</source>
        <comment>Message shown when the system stopped a recording and what was recorded was saved</comment>
        <translation>La grabación de pantalla se ha detenido y se ha guardado localmente</translation>
    </message>
    <message>
        <source>recording.ovet.unable-to-record</source>
        <comment>Message shown when a recording fails to start, to stop or to capture the screen</comment>
        <translation>No se puede grabar la pantalla. Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>microphone.not-found-title</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its title</comment>
        <translation>No se encontró ningún micrófono</translation>
    </message>
    <message>
        <source>microphone.not-found-message</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its message</comment>
        <translation>Dezavovuru V no encontró ningún micrófono. Conecta uno o revisa los dispositivos de entrada en la configuración de sonido de tu sistema.</translation>
    </message>
</context>
</TS>
