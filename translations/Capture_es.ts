<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Capture</name>
    <message>
        <source>capture-kind.dadevoviza</source>
        <comment>Generic label for screenshot capture type</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>capture-kind.recording</source>
        <comment>Generic label for recording capture type</comment>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>preferences-capture.section-app-windows</source>
        <comment>Capture settings: section title</comment>
        <translation>Ventanas de aplicaciones</translation>
    </message>
    <message>
        <source>preferences-capture.section-desktop</source>
        <comment>Capture settings: section title</comment>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-format</source>
        <comment>Capture settings: section title</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-preset</source>
        <comment>Capture settings: section title</comment>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>preferences-capture.section-scrolling-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>preferences-capture.section-output-naming</source>
        <comment>Capture settings: section title</comment>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-format</source>
        <comment>Capture settings: section title</comment>
        <translation>Formato de grabación</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-quality</source>
        <comment>Capture settings: section title</comment>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-behavior</source>
        <comment>Capture settings: section title</comment>
        <translation>Comportamiento de la grabación</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-controls</source>
        <comment>Capture settings: section title</comment>
        <translation>Controles de grabación</translation>
    </message>
    <message>
        <source>preferences-capture.section-mouse-highlight</source>
        <comment>Capture settings: section title</comment>
        <translation>Resaltado del ratón</translation>
    </message>
    <message>
        <source>preferences-capture.section-keystroke-overlay</source>
        <comment>Capture settings: section title</comment>
        <translation>Superposición de pulsaciones</translation>
    </message>
    <message>
        <source>preferences-capture.section-audio</source>
        <comment>Capture settings: section title</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>preferences-capture.section-after-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>Después de capturar</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Incluir en Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Dadevovizas&quot; setting</comment>
        <translation>Mostrar las ventanas de Dezavovuru V, como Anotar, en las imágenes capturadas</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Incluir en grabaciones</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Recordings&quot; setting</comment>
        <translation>Mostrar las ventanas de Dezavovuru V, como Anotar, en los vídeos grabados</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Ocultar iconos del escritorio</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop icons&quot; setting</comment>
        <translation>Ocultar temporalmente los iconos durante la captura</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Ocultar widgets del escritorio</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop widgets&quot; setting</comment>
        <translation>Ocultar temporalmente los widgets durante la captura</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-needs-compositor</source>
        <comment>Capture settings: note under the desktop icon and widget switches while no compositing manager runs</comment>
        <translation>Para omitir los iconos y widgets del escritorio hace falta un gestor de composición; no hay ninguno en ejecución, así que las capturas muestran el escritorio tal como está.</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar superposición del área de selección</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-description</source>
        <comment>Capture settings: one-line description under the &quot;Show selection area overlay&quot; setting</comment>
        <translation>Oscurecer el fondo fuera del área de selección durante la captura</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Detectar automáticamente la ventana bajo el cursor</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Automatically detect window under cursor&quot; setting</comment>
        <translation>Resaltar y seleccionar la ventana bajo el cursor sin pulsar antes una tecla; arrastre para dibujar una selección manual</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Detectar también elementos concretos, no solo ventanas</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Also detect specific elements, not just windows&quot; setting</comment>
        <translation>Resaltar un botón, una ventana emergente o un elemento de página web concreto al pasar el cursor, en lugar de toda la ventana. Requiere el ajuste anterior.</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Invertir la dirección del zoom de la lupa</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-description</source>
        <comment>Capture settings: one-line description under the &quot;Reverse magnifier zoom direction&quot; setting</comment>
        <translation>Invertir la dirección del zoom con la rueda (desplazar hacia abajo para ampliar)</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar la lupa de forma predeterminada</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-description</source>
        <comment>Capture settings: one-line description under the &quot;Show magnifier by default&quot; setting</comment>
        <translation>Empezar la selección de área con la lupa ya activa, en lugar de requerir Ctrl+desplazamiento</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar panel del selector de color</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-description</source>
        <comment>Capture settings: one-line description under the &quot;Show color picker panel&quot; setting</comment>
        <translation>Mostrar la muestra de color y el valor hexadecimal bajo la vista previa de la lupa; desactívelo para conservar solo la cuadrícula de píxeles y la cruz</translation>
    </message>
    <message>
        <source>preferences-capture.overlay-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>preferences-capture.magnifier-zoom-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Zoom de la lupa</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-title</source>
        <comment>Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes &quot;Include mouse pointer in recorded videos and GIFs&quot; as its description</comment>
        <translation>Mostrar cursor</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Show cursor&quot; setting</comment>
        <translation>Incluir el puntero del ratón en las capturas de pantalla</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Incluir sombra de la ventana</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-description</source>
        <comment>Capture settings: one-line description under the &quot;Include window shadow&quot; setting</comment>
        <translation>Mostrar la sombra de la ventana en la captura de ventana</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Congelar pantalla</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Freeze screen&quot; setting</comment>
        <translation>Congelar la pantalla mientras se selecciona. Actívelo para mantener una imagen fija.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Traspaso al pasar el cursor</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-description</source>
        <comment>Capture settings: one-line description under the &quot;Hover passthrough&quot; setting</comment>
        <translation>Congelar la interacción con las aplicaciones de debajo para poder capturar las descripciones emergentes visibles y los estados de paso del cursor. Toma el puntero y el teclado durante la selección.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-permission-hint</source>
        <comment>Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs</comment>
        <translation>El traspaso al pasar el cursor necesita tomar el puntero y el teclado para observar los eventos globales del ratón y del teclado.</translation>
    </message>
    <message>
        <source>preferences-capture.recording-show-cursor-description</source>
        <comment>Capture settings: description of the cursor row on the recording sub-pane</comment>
        <translation>Incluir el puntero del ratón en los vídeos y GIF grabados</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Oscurecer el área no seleccionada</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Dim Non-Selected Area&quot; setting</comment>
        <translation>Oscurecer todo lo que queda fuera de la región de grabación mientras se graba para que destaque el área capturada. Desactívelo para mantener las demás ventanas totalmente visibles y utilizables durante la grabación.</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Image Format&quot; setting</comment>
        <translation>Formato de salida de las capturas de pantalla</translation>
    </message>
    <message>
        <source>preferences-capture.webp-warning</source>
        <comment>Capture settings: shown while WebP is the chosen screenshot format</comment>
        <translation>La codificación WebP es más lenta que otros formatos. Para capturar más rápido, considere usar PNG o JPEG.</translation>
    </message>
    <message>
        <source>preferences-capture.jpeg-cutout-note</source>
        <comment>Capture settings: shown while JPEG is the chosen screenshot format</comment>
        <translation>Las capturas con recorte de objeto requieren transparencia. Dezavovuru V las guardará como PNG aunque esté seleccionado JPEG.</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Preajuste predeterminado</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-description</source>
        <comment>Capture settings: one-line description under the &quot;Default Preset&quot; setting</comment>
        <translation>Aplicar un preajuste de Anotar justo después de cada captura de pantalla</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar sugerencias de sesión</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Session Hints&quot; setting</comment>
        <translation>Mantener visibles las indicaciones al iniciar una sesión de captura con desplazamiento</translation>
    </message>
    <message>
        <source>preferences-capture.scrolling-capture-info</source>
        <comment>Capture settings: informational note of the scrolling capture section</comment>
        <translation>Para obtener los mejores resultados, seleccione solo el contenido que se mueve y desplácese en una sola dirección a un ritmo constante.</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Plantilla de Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Dezavovuru Template&quot; setting</comment>
        <translation>Patrón del nombre de archivo o de la ruta de subcarpeta de las capturas de pantalla guardadas automáticamente</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Plantilla de grabación</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Recording Template&quot; setting</comment>
        <translation>Patrón del nombre de archivo o de la ruta de subcarpeta de las grabaciones guardadas automáticamente</translation>
    </message>
    <message>
        <source>preferences-capture.available-tokens</source>
        <comment>Capture settings: the list of file-name template tokens shown under the two templates</comment>
        <translation>Marcadores disponibles: {datetime}, {date}, {year}, {yearShort}, {month}, {monthName}, {monthShort}, {day}, {time}, {ms}, {timestamp}, {type}, {appName}. Use / para crear subcarpetas.</translation>
    </message>
    <message>
        <source>preferences-capture.reset-naming-defaults</source>
        <comment>Capture settings: button that puts both templates back to their defaults</comment>
        <translation>Restablecer nombres predeterminados</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Video Format&quot; setting</comment>
        <translation>MOV ofrece mejor calidad. MP4 ofrece mayor compatibilidad.</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-description</source>
        <comment>Capture settings: one-line description under the &quot;Frame Rate&quot; setting</comment>
        <translation>Más FPS para un movimiento más fluido</translation>
    </message>
    <message>
        <source>preferences-capture.quality-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>preferences-capture.quality-description</source>
        <comment>Capture settings: one-line description under the &quot;Quality&quot; setting</comment>
        <translation>Mayor calidad = archivo más grande</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Recordar la última área</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Remember Last Area&quot; setting</comment>
        <translation>Restaurar el área de grabación anterior en la siguiente captura</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar controles flotantes</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Floating Controls&quot; setting</comment>
        <translation>Mostrar los controles en pantalla durante la grabación. Si están ocultos, use el icono de la bandeja para detener.</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mostrar el tiempo en la bandeja</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Timer in Menu Bar&quot; setting</comment>
        <translation>Mostrar la duración transcurrida junto al icono de estado.</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-title</source>
        <comment>Capture settings: title of the click highlight size setting</comment>
        <translation>Tamaño del resaltado</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-title</source>
        <comment>Capture settings: title of the click ripple duration setting</comment>
        <translation>Duración de la animación</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Número de ondas</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-description</source>
        <comment>Capture settings: one-line description under the &quot;Ripple Count&quot; setting</comment>
        <translation>Número de anillos que se expanden</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Color del resaltado</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-description</source>
        <comment>Capture settings: one-line description under the &quot;Highlight Color&quot; setting</comment>
        <translation>Color de los anillos de clic</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-title</source>
        <comment>Capture settings: title of the click ring opacity setting</comment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-title</source>
        <comment>Capture settings: title of the keystroke badge font size setting</comment>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>preferences-capture.position-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>preferences-capture.position-description</source>
        <comment>Capture settings: one-line description under the &quot;Position&quot; setting</comment>
        <translation>Ubicación de la insignia en el área de grabación</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-title</source>
        <comment>Capture settings: title of the keystroke badge display time setting</comment>
        <translation>Duración en pantalla</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-description</source>
        <comment>Capture settings: one-line description under the &quot;System Audio&quot; setting</comment>
        <translation>Capturar el sonido de las aplicaciones</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-description</source>
        <comment>Capture settings: description of the microphone setting row of the audio section</comment>
        <translation>Capturar su voz</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Entrada de micrófono</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-description</source>
        <comment>Capture settings: one-line description under the &quot;Microphone Input&quot; setting</comment>
        <translation>Elegir el micrófono integrado o externo que se usa para las grabaciones</translation>
    </message>
    <message>
        <source>preferences-capture.remove-background</source>
        <comment>Capture settings: caption above the background removal (object cutout) settings</comment>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Recortar sujeto automáticamente</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-description</source>
        <comment>Capture settings: one-line description under the &quot;Auto-Crop Subject&quot; setting</comment>
        <translation>Se aplica a la eliminación del fondo en la captura y en Anotar</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-tab</source>
        <comment>Capture settings: title of the OCR sub-pane</comment>
        <translation>Reconocimiento de texto (OCR)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notifications-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-text-actions-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Acciones de texto</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-hint</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>Permita las notificaciones para que Dezavovuru V pueda mostrarle el texto reconocido.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-action</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-denied-hint</source>
        <comment>Capture settings: shown there while that permission is denied</comment>
        <translation>Las notificaciones de Dezavovuru V están desactivadas en la configuración del sistema. El OCR sigue funcionando y copia el texto al portapapeles.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Notificaciones de OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-description</source>
        <comment>Capture settings: one-line description under the &quot;OCR Notifications&quot; setting</comment>
        <translation>Mostrar una notificación del sistema con el texto reconocido después del OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Detectar enlaces</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-description</source>
        <comment>Capture settings: one-line description under the &quot;Detect Links&quot; setting</comment>
        <translation>Ofrecer abrir los enlaces web encontrados en el texto capturado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Modelo de OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-title</source>
        <comment>Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>OCR integrado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-description</source>
        <comment>Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Reconocimiento Tesseract en el dispositivo</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-default-badge</source>
        <comment>Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-custom-badge</source>
        <comment>Capture settings: badge of each row of a user-added endpoint</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove</source>
        <comment>Capture settings: button or menu item that removes a custom model</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-title</source>
        <comment>Capture settings: title of the alert that confirms the removal</comment>
        <translation>¿Quitar el modelo personalizado?</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-add-custom</source>
        <comment>Capture settings: button that opens the sheet to add a custom OCR model</comment>
        <translation>Añadir modelo personalizado…</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-edit</source>
        <comment>Capture settings: menu item that opens the sheet of a custom model for editing</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-connection</source>
        <comment>Capture settings: button or menu item that probes a custom endpoint</comment>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-title</source>
        <comment>Alert title shown when a custom OCR endpoint test succeeds</comment>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-failed-title</source>
        <comment>Alert title shown when a custom OCR endpoint test fails</comment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-add-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>Añadir modelo personalizado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-edit-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>Editar modelo personalizado</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-description</source>
        <comment>Capture settings: the text at the top of the sheet</comment>
        <translation>Conecte un punto de conexión compatible con OpenAI: API de LLM, Ollama, vLLM o LM Studio.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-name</source>
        <comment>Capture settings, custom OCR model sheet: label of the name field</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-base-url</source>
        <comment>Capture settings, custom OCR model sheet: label of the server base URL field</comment>
        <translation>URL base del servidor / API</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-model-identifier</source>
        <comment>Capture settings: label of the field for the model name on the provider&apos;s side</comment>
        <translation>Identificador del modelo</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key</source>
        <comment>Capture settings, custom OCR model sheet: label of the optional API key field</comment>
        <translation>Clave de API (opcional)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key-keep-hint</source>
        <comment>Capture settings: shown when an endpoint that already has a stored key is edited</comment>
        <translation>Déjelo en blanco para conservar la clave existente.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-prompt</source>
        <comment>Capture settings: label of the field for a prompt that replaces the default one</comment>
        <translation>Instrucción (opcional)</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Vista previa de Dezavovuru: %@</translation>
    </message>
    <message>
        <source>preferences-capture.recording-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Vista previa de grabación: %@</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-description</source>
        <comment>Capture settings: description of the click highlight size; %d is the size in pixels</comment>
        <translation>Diámetro del efecto de onda (%d px)</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-description</source>
        <comment>Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal</comment>
        <translation>Velocidad de expansión de las ondas (%@ s)</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-description</source>
        <comment>Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)</comment>
        <translation>Transparencia de los anillos (%d %%)</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-description</source>
        <comment>Capture settings: description of the keystroke badge font size; %d is the size in points</comment>
        <translation>Tamaño del texto de la insignia (%d pt)</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-description</source>
        <comment>Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal</comment>
        <translation>Tiempo antes de que se desvanezca la insignia (%@ s)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-latency</source>
        <comment>Capture settings: result of a successful endpoint test; %d is the latency in milliseconds</comment>
        <translation>Conectado (%d ms)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-message</source>
        <comment>Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name</comment>
        <translation>Se eliminarán «%@» y su clave de API guardada.</translation>
    </message>
    <message>
        <source>preferences-capture.section-annotate</source>
        <comment>Annotation settings: title of the pane&apos;s section of editor behaviour</comment>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-title</source>
        <comment>Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>Herramienta predeterminada</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-description</source>
        <comment>Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>Herramienta seleccionada cuando está desactivado recordar la última herramienta</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Recordar última herramienta</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-description</source>
        <comment>Annotation settings: one-line description under the &quot;Remember Last Tool&quot; setting</comment>
        <translation>Empezar cada anotación de captura de pantalla con la última herramienta elegida</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Sincronizar valores de las herramientas</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-description</source>
        <comment>Annotation settings: one-line description under the &quot;Sync tool defaults&quot; setting</comment>
        <translation>Usar un único conjunto de valores para las herramientas de anotación compatibles. Desactívelo para mantener por separado el color, el trazo, el radio, el tamaño del texto y la marca de agua de cada herramienta.</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-title</source>
        <comment>Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>Guardar el resultado combinado como parte de la edición actual</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-description</source>
        <comment>Annotation settings, description: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>Al unir imágenes en el editor, guardar actualiza la captura de pantalla actual en lugar de preguntar si exportar una nueva imagen combinada.</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Imagen del portapapeles al abrir Anotar</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-description</source>
        <comment>Annotation settings: one-line description under the &quot;Clipboard image on Open Annotate&quot; setting</comment>
        <translation>Elija qué ocurre cuando hay una imagen en el portapapeles al abrir Anotar</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-ask</source>
        <comment>Annotation settings: clipboard image behaviour that asks every time</comment>
        <translation>Preguntar siempre</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-load-automatically</source>
        <comment>Annotation settings: clipboard image behaviour that loads the image automatically</comment>
        <translation>Cargar automáticamente</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-do-nothing</source>
        <comment>Annotation settings: clipboard image behaviour that ignores the clipboard</comment>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>Cerrar después de soltar</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Close after drop&quot; setting</comment>
        <translation>Cerrar automáticamente el editor de Anotar tras arrastrar y soltar correctamente en una aplicación</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>Reactivar después de soltar</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Reactivate after drop&quot; setting</comment>
        <translation>Si el editor sigue abierto, traer Dezavovuru V al frente y enfocar Anotar al terminar de soltar</translation>
    </message>
    <message>
        <source>after-capture.copy-file-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>after-capture.save-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Abrir editor de Anotar</translation>
    </message>
    <message>
        <source>after-capture.show-quick-access-description</source>
        <comment>After-capture settings: description of the show-quick-access action</comment>
        <translation>Mostrar una superposición con acciones rápidas</translation>
    </message>
    <message>
        <source>after-capture.copy-file-description</source>
        <comment>After-capture settings: description of the copy-file action</comment>
        <translation>Copiar automáticamente al portapapeles</translation>
    </message>
    <message>
        <source>after-capture.save-description</source>
        <comment>After-capture settings: description of the save action</comment>
        <translation>Guardar en la ubicación de exportación</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-description</source>
        <comment>After-capture settings: description of the open-annotate-editor action</comment>
        <translation>Abrir el editor de Anotar después de capturar</translation>
    </message>
    <message>
        <source>after-capture.accessibility-label</source>
        <comment>After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second %@ the capture kind (screenshot or recording)</comment>
        <translation>%@ para %@</translation>
    </message>
    <message>
        <source>screen-capture.permission-denied</source>
        <comment>Screenshot capture error: screenshot attempted without screen-recording permission</comment>
        <translation>Permiso de captura de pantalla denegado</translation>
    </message>
    <message>
        <source>screen-capture.no-display-found</source>
        <comment>Screenshot capture error: no display matches the screenshot target</comment>
        <translation>No se encontró ninguna pantalla para capturar</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A.</comment>
        <translation>No hay un área anterior: seleccione primero un área con %@</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection-menu</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area.</comment>
        <translation>No hay un área anterior: seleccione primero un área con «%@» en el menú de la bandeja</translation>
    </message>
    <message>
        <source>screen-capture.save-location-permission-required</source>
        <comment>Screenshot capture error: the save folder has not been granted</comment>
        <translation>Se necesita permiso para la ubicación de guardado.</translation>
    </message>
    <message>
        <source>screen-capture.unable-to-capture-selected-area</source>
        <comment>Screenshot capture error: the selected area cannot be captured</comment>
        <translation>No se puede capturar el área seleccionada.</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-crop-captured-image</source>
        <comment>Screenshot capture error: the captured image cannot be cropped to the selection</comment>
        <translation>No se pudo recortar la imagen capturada</translation>
    </message>
    <message>
        <source>screen-capture.no-active-window-to-capture</source>
        <comment>Screenshot capture error: the active-window capture finds no window to capture</comment>
        <translation>No se encontró ninguna ventana activa para capturar</translation>
    </message>
    <message>
        <source>screen-capture.window-capture-not-offered</source>
        <comment>Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found</comment>
        <translation>La captura de ventanas no está disponible en este escritorio: no indica a los programas dónde están sus ventanas. Captura un área o la pantalla completa.</translation>
    </message>
    <message>
        <source>screen-capture.webp-encoding-failed</source>
        <comment>Screenshot capture error: WebP encoding fails</comment>
        <translation>Error en la codificación WebP</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination</source>
        <comment>Screenshot capture error: no image writer can be created for the file</comment>
        <translation>No se pudo crear el destino de la imagen</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination-because</source>
        <comment>Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system&apos;s error description, such as that the folder is read-only</comment>
        <translation>No se pudo crear el destino de la imagen: %@</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk</source>
        <comment>Screenshot capture error: writing the image file fails</comment>
        <translation>No se pudo escribir la imagen en el disco</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk-because</source>
        <comment>Screenshot capture error: writing the image file fails; %@ is the file system&apos;s error description, such as that the disk is full</comment>
        <translation>No se pudo escribir la imagen en el disco: %@</translation>
    </message>
    <message>
        <source>screen-capture.selection-outside-display-bounds</source>
        <comment>Screenshot capture error: the selection lies outside the display</comment>
        <translation>El área seleccionada está fuera de los límites de la pantalla</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-create-image-from-frame</source>
        <comment>Screenshot capture error: a captured stream frame cannot be turned into an image</comment>
        <translation>No se pudo crear una imagen a partir del fotograma capturado</translation>
    </message>
    <message>
        <source>screen-capture.cancelled</source>
        <comment>Screenshot capture error: the capture was cancelled</comment>
        <translation>Se canceló la captura</translation>
    </message>
    <message>
        <source>screen-capture.capture-failed</source>
        <comment>Screenshot capture error: the capture fails; %@ is the lower-level reason</comment>
        <translation>Error en la captura: %@</translation>
    </message>
    <message>
        <source>screen-capture.save-failed</source>
        <comment>Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason</comment>
        <translation>No se pudo guardar la captura de pantalla: %@</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-title</source>
        <comment>Title of the desktop notification when a screenshot could not be saved in its folder</comment>
        <translation>Captura de pantalla no guardada</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-temporary-file</source>
        <comment>A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
Se ha conservado como el archivo temporal %@.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-and-copied</source>
        <comment>A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
Se ha conservado como el archivo temporal %@ y se ha copiado al portapapeles.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-copied-to-clipboard</source>
        <comment>A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed</comment>
        <translation>%@
Se ha copiado al portapapeles.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-show-in-folder</source>
        <comment>Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager</comment>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-directory</source>
        <comment>Screenshot capture error: the save folder cannot be created; %@ is the file system&apos;s error description</comment>
        <translation>No se pudo crear la carpeta de guardado: %@</translation>
    </message>
    <message>
        <source>screen-capture.file-write-verification-failed</source>
        <comment>Screenshot capture error: the written file is missing or empty; %@ is the file name</comment>
        <translation>Falló la verificación de escritura del archivo %@</translation>
    </message>
    <message>
        <source>screen-capture.application-mode-hint</source>
        <comment>Area selection overlay hint in region mode; %@ is the key that switches to window picking</comment>
        <translation>Pulse %@ para seleccionar una ventana de aplicación</translation>
    </message>
    <message>
        <source>screen-capture.manual-mode-hint</source>
        <comment>Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection</comment>
        <translation>Pulse %@ para seleccionar un área manualmente</translation>
    </message>
    <message>
        <source>screen-capture.output.saved-to-clipboard</source>
        <comment>Toast after the capture overlay copies the annotated image to the clipboard</comment>
        <translation>Guardado en el portapapeles</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-image-failed</source>
        <comment>Error toast when rendering the annotated image or writing it to the clipboard failed</comment>
        <translation>No se pudo copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-text-failed</source>
        <comment>Error toast when a text could not be written to the clipboard</comment>
        <translation>No se pudo copiar el texto al portapapeles</translation>
    </message>
    <message>
        <source>screen-capture.output.render-failed</source>
        <comment>Error toast when rendering the annotated screenshot for an output action failed</comment>
        <translation>No se pudo generar la captura de pantalla</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-color-value-copied</source>
        <comment>Magnifier feedback shown after the sampled color value was copied</comment>
        <translation>Valor de color copiado al portapapeles</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-ui-elements-hint</source>
        <comment>Magnifier hint line shown in window detection mode; Tab switches to UI element detection</comment>
        <translation>Pulse Tab para detectar elementos de la interfaz</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-windows-hint</source>
        <comment>Magnifier hint line shown in UI element detection mode; Tab switches back to window detection</comment>
        <translation>Pulse Tab para detectar ventanas</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-copy-color-value-hint</source>
        <comment>Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)</comment>
        <translation>Pulse %@ para copiar el valor del color</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-switch-color-format-hint</source>
        <comment>Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)</comment>
        <translation>Pulse %@ para cambiar entre RGB y HEX</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-screenshot</source>
        <comment>Capture mode switch bar tab: regular screenshot (current mode)</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-scrollshot</source>
        <comment>Capture mode switch bar tab: scrolling screenshot</comment>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-record-screen</source>
        <comment>Capture mode switch bar tab: screen recording</comment>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-image-to-text</source>
        <comment>Capture mode switch bar tab: extract text (OCR) from the selection</comment>
        <translation>Imagen a texto</translation>
    </message>
    <message>
        <source>ocr.capturing-content</source>
        <comment>Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured</comment>
        <translation>Capturando…</translation>
    </message>
    <message>
        <source>ocr.extracting-content</source>
        <comment>Text recognition: progress toast while text or QR content is extracted</comment>
        <translation>Extrayendo contenido…</translation>
    </message>
    <message>
        <source>ocr.preparing-first-use</source>
        <comment>Text recognition: progress text shown in place of &quot;Extracting content...&quot; while the system is still loading its text-recognition models (first use after installation or after a system update)</comment>
        <translation>Preparando el reconocimiento de texto para el primer uso. Esto ocurre una sola vez y tarda unos 30 segundos…</translation>
    </message>
    <message>
        <source>ocr.image-conversion-failed</source>
        <comment>Text recognition error: the image cannot be converted for recognition</comment>
        <translation>No se pudo convertir la imagen para el procesamiento OCR</translation>
    </message>
    <message>
        <source>ocr.no-text-found</source>
        <comment>Text recognition error: no text in the selected area</comment>
        <translation>No se encontró texto en el área seleccionada</translation>
    </message>
    <message>
        <source>ocr.clipboard-write-failed</source>
        <comment>Text recognition error: the recognised text did not reach the clipboard</comment>
        <translation>No se pudo copiar el texto reconocido al portapapeles.</translation>
    </message>
    <message>
        <source>ocr.notification-copied-title</source>
        <comment>Text recognition: system notification title after recognised text was copied</comment>
        <translation>Se ha copiado el texto</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-title</source>
        <comment>Text recognition: system notification title when no readable text is found</comment>
        <translation>No se detectó texto</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-body</source>
        <comment>Text recognition: body of the system notification when no readable text is found</comment>
        <translation>Dezavovuru V no encontró texto legible en el área seleccionada.</translation>
    </message>
    <message>
        <source>ocr.notification-failed-title</source>
        <comment>Text recognition: system notification title when recognition fails</comment>
        <translation>Error de OCR</translation>
    </message>
    <message>
        <source>ocr.notification-failed-body</source>
        <comment>Text recognition: body of the system notification when recognition fails</comment>
        <translation>Dezavovuru V no pudo reconocer texto en el área seleccionada.</translation>
    </message>
    <message>
        <source>ocr.qr-codes-label</source>
        <comment>Text recognition: section title put on the clipboard ahead of several QR payloads</comment>
        <translation>Códigos QR</translation>
    </message>
    <message>
        <source>ocr.qr-text-only-unsupported</source>
        <comment>Text recognition warning: a QR code was found whose content is not text</comment>
        <translation>Se detectó un código QR, pero Dezavovuru V solo puede copiar contenido QR de texto.</translation>
    </message>
    <message>
        <source>ocr.link-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds one web link</comment>
        <translation>Enlace detectado</translation>
    </message>
    <message>
        <source>ocr.open-all-links</source>
        <comment>Text recognition: button that opens all detected links</comment>
        <translation>Abrir todos</translation>
    </message>
    <message>
        <source>ocr.copy-link</source>
        <comment>Text recognition: tooltip of the button that copies a detected link</comment>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>ocr.link-copied-toast</source>
        <comment>Text recognition: toast after a detected link was copied</comment>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-base-url</source>
        <comment>Text recognition error: the custom endpoint URL cannot be parsed</comment>
        <translation>La URL del punto de conexión OCR personalizado no es válida</translation>
    </message>
    <message>
        <source>ocr.remote-error-insecure-endpoint</source>
        <comment>Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent</comment>
        <translation>La clave de API solo se envía por https, o por http sin cifrar a este equipo</translation>
    </message>
    <message>
        <source>ocr.remote-error-image-encoding-failed</source>
        <comment>Text recognition error: the image cannot be encoded for the request</comment>
        <translation>No se pudo codificar la imagen para la solicitud de OCR</translation>
    </message>
    <message>
        <source>ocr.remote-error-unauthorized</source>
        <comment>Text recognition error: the endpoint answers HTTP 401 or 403</comment>
        <translation>El punto de conexión OCR personalizado rechazó la solicitud: compruebe la clave de API</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-response</source>
        <comment>Text recognition error: the response cannot be decoded or is empty</comment>
        <translation>El punto de conexión OCR personalizado devolvió una respuesta ilegible o vacía</translation>
    </message>
    <message>
        <source>ocr.open-link-accessibility</source>
        <comment>Text recognition: accessibility label of a button that opens a detected web link; %@ is the link</comment>
        <translation>Abrir %@</translation>
    </message>
    <message>
        <source>ocr.remote-error-http-status</source>
        <comment>Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code</comment>
        <translation>El punto de conexión OCR personalizado devolvió un error (HTTP %d)</translation>
    </message>
    <message>
        <source>ocr.remote-error-unreachable</source>
        <comment>Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message</comment>
        <translation>No se pudo conectar con el punto de conexión OCR personalizado: %@</translation>
    </message>
    <message>
        <source>ocr.recognition-failed</source>
        <comment>Text recognition: error description of failed text recognition; %@ is the underlying error message</comment>
        <translation>Error en el reconocimiento OCR: %@</translation>
    </message>
    <message>
        <source>ocr.links-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links</comment>
        <translation>Enlaces detectados: %d</translation>
    </message>
    <message>
        <source>foreground-cutout.unsupported-os</source>
        <comment>Background removal error: cutout is not available on the running system version</comment>
        <translation>El recorte de fondo no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected</source>
        <comment>Background removal error: no foreground subject found</comment>
        <translation>No se detectó ningún sujeto en primer plano en el área seleccionada.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected-try-tighter-area</source>
        <comment>Background removal toast: no subject found, the user should select a tighter area</comment>
        <translation>No se detectó ningún sujeto. Pruebe a seleccionar un área más ajustada alrededor del sujeto.</translation>
    </message>
    <message>
        <source>foreground-cutout.image-conversion-failed</source>
        <comment>Background removal error: the cutout result cannot be turned back into an image</comment>
        <translation>No se puede convertir el resultado del recorte en imagen.</translation>
    </message>
    <message>
        <source>foreground-cutout.unable-to-process-image-try-again</source>
        <comment>Background removal toast: processing the cutout image fails</comment>
        <translation>No se puede procesar la imagen recortada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>foreground-cutout.generic-failure</source>
        <comment>Background removal toast: cutout fails for any other reason</comment>
        <translation>Error al recortar el fondo. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>foreground-cutout.cutout-failed</source>
        <comment>Background removal: error description and toast of a failed background removal; %@ is the lower-level error message</comment>
        <translation>Error al recortar el fondo: %@</translation>
    </message>
    <message>
        <source>capture-storage.empty</source>
        <comment>Capture storage: label shown when the capture storage is empty</comment>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>scrolling-capture.toast-session-already-active</source>
        <comment>Scrolling capture toast: a scrolling capture is started while another one runs</comment>
        <translation>Ya hay una sesión de captura con desplazamiento activa.</translation>
    </message>
    <message>
        <source>scrolling-capture-status.auto-scroll-needs-accessibility</source>
        <comment>Status shown when auto-scroll cannot start because the display server cannot take synthetic input</comment>
        <translation>Este escritorio no permite que los programas se desplacen por usted: desplace la página manualmente.</translation>
    </message>
    <message>
        <source>smart-element-capture.needs-accessibility</source>
        <comment>Toast shown when element capture cannot start because the desktop&apos;s accessibility interface is not available</comment>
        <translation>La captura de elementos necesita el soporte de accesibilidad del escritorio. Active las tecnologías de asistencia en la configuración del sistema.</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text</source>
        <comment>Image to Text panel button: copies the selected text, or all text when nothing is selected</comment>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>ocr.panel.title</source>
        <comment>Title of the Image to Text (OCR) result panel</comment>
        <translation>Imagen a texto</translation>
    </message>
    <message>
        <source>ocr.panel.links-detected</source>
        <comment>Image to Text / QR panel section title above detected links</comment>
        <translation>Se ha detectado el siguiente enlace</translation>
    </message>
    <message>
        <source>ocr.panel.no-text-found</source>
        <comment>Image to Text panel state when OCR finds no text</comment>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>ocr.panel.select-all-text</source>
        <comment>Image to Text panel button: selects all recognized text</comment>
        <translation>Seleccionar todo el texto</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text-short</source>
        <comment>QR panel button copying a plain-text QR payload</comment>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>ocr.qr-panel.title</source>
        <comment>Title of the Read QR code result panel</comment>
        <translation>Leer código QR</translation>
    </message>
    <message>
        <source>ocr.qr-panel.reading</source>
        <comment>Read QR code panel progress state</comment>
        <translation>Leyendo código QR…</translation>
    </message>
    <message>
        <source>ocr.qr-panel.no-qr-code</source>
        <comment>Read QR code panel state when the image contains no readable QR code</comment>
        <translation>No se detectó ningún código QR</translation>
    </message>
    <message>
        <source>ocr.translate.title</source>
        <comment>Title of the screenshot Translate panel</comment>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>ocr.translate.translate-into</source>
        <comment>Label of the target language menu in the screenshot Translate panel</comment>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>ocr.translate.translating</source>
        <comment>Translate panel progress state</comment>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>ocr.translate.no-translatable-content</source>
        <comment>Translate panel state when the screenshot has no text to translate</comment>
        <translation>No se detectó contenido traducible.</translation>
    </message>
    <message>
        <source>ocr.translate.unable-to-translate</source>
        <comment>Translate panel state when translation fails</comment>
        <translation>No se puede traducir. Vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>ocr.translate.view-original-text</source>
        <comment>Translate panel toggle showing the recognized source text</comment>
        <translation>Ver texto original</translation>
    </message>
    <message>
        <source>ocr.translate.view-translation</source>
        <comment>Translate panel toggle switching back from the source text to the translation</comment>
        <translation>Ver traducción</translation>
    </message>
    <message>
        <source>ocr.translate.language.arabic</source>
        <comment>Translate target language</comment>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-simplified</source>
        <comment>Translate target language</comment>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-traditional</source>
        <comment>Translate target language</comment>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>ocr.translate.language.english</source>
        <comment>Translate target language</comment>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>ocr.translate.language.french</source>
        <comment>Translate target language</comment>
        <translation>Francés</translation>
    </message>
    <message>
        <source>ocr.translate.language.german</source>
        <comment>Translate target language</comment>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>ocr.translate.language.hindi</source>
        <comment>Translate target language</comment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ocr.translate.language.indonesian</source>
        <comment>Translate target language</comment>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>ocr.translate.language.italian</source>
        <comment>Translate target language</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>ocr.translate.language.japanese</source>
        <comment>Translate target language</comment>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>ocr.translate.language.korean</source>
        <comment>Translate target language</comment>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>ocr.translate.language.polish</source>
        <comment>Translate target language</comment>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>ocr.translate.language.portuguese</source>
        <comment>Translate target language</comment>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>ocr.translate.language.russian</source>
        <comment>Translate target language</comment>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>ocr.translate.language.spanish</source>
        <comment>Translate target language</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>ocr.translate.language.thai</source>
        <comment>Translate target language</comment>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>ocr.translate.language.vietnamese</source>
        <comment>Translate target language</comment>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.start</source>
        <comment>Scrolling capture: button that starts the scrollshot of the selected area</comment>
        <translation>Iniciar captura con desplazamiento</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.need-help</source>
        <comment>Scrolling capture: help button that shows and hides the card of tips</comment>
        <translation>¿Necesita ayuda?</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-title</source>
        <comment>Scrolling capture help card: title above the tips</comment>
        <translation>Cómo hacer una captura con desplazamiento</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-select-area</source>
        <comment>Scrolling capture help card: first tip, about the area to select</comment>
        <translation>El área seleccionada debe tener contenido que se pueda desplazar. Intente evitar barras de desplazamiento, contenido flotante, animaciones o vídeos.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-scroll-steadily</source>
        <comment>Scrolling capture help card: second tip, about scrolling steadily</comment>
        <translation>No se desplace demasiado rápido y mantenga un ritmo constante durante el proceso. Desplácese en vertical e intente no hacer zigzag.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-after-done</source>
        <comment>Scrolling capture help card: third tip, about what can be done with the result</comment>
        <translation>Cuando termine la captura, podrá copiar, descargar o editar la imagen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.autoscroll</source>
        <comment>Scrolling capture: pill button that starts automatic scrolling</comment>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.stop-scrolling</source>
        <comment>Scrolling capture: pill button that stops automatic scrolling</comment>
        <translation>Detener desplazamiento</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.edit</source>
        <comment>Scrolling capture result bar: button that opens the stitched image in the annotation editor</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.download</source>
        <comment>Scrolling capture result bar: button that saves the stitched image to a file</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.close</source>
        <comment>Scrolling capture result bar: button that ends the scrolling capture without keeping the image</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.copy-to-clipboard</source>
        <comment>Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes</comment>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-or-autoscroll-hint</source>
        <comment>Scrolling capture message bubble: hint shown while the capture waits for the first scroll</comment>
        <translation>Desplace la página lentamente hacia arriba o hacia abajo, o haga clic en «Desplazamiento automático» para empezar</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.reached-bottom</source>
        <comment>Scrolling capture message bubble: scrolling brought no new content because the page ends</comment>
        <translation>Ha llegado al final de esta página</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scrolling-too-fast</source>
        <comment>Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far</comment>
        <translation>Se está desplazando demasiado rápido. Vuelva al punto donde se detuvo la captura con desplazamiento e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.maximum-size-reached</source>
        <comment>Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped</comment>
        <translation>Se alcanzó el tamaño máximo de la captura.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-vertically</source>
        <comment>Scrolling capture message bubble: a horizontal scroll was ignored</comment>
        <translation>Desplácese en vertical</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-recognize</source>
        <comment>Scrolling capture message bubble: a scroll in both directions could not be followed</comment>
        <translation>No se puede reconocer el área seleccionada. Vaya más despacio o inténtelo de nuevo</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-scrollshot</source>
        <comment>Scrolling capture message bubble: capturing, joining or exporting the image failed</comment>
        <translation>No se puede hacer la captura con desplazamiento. Inténtelo de nuevo</translation>
    </message>
    <message numerus="yes">
        <source>scrolling-capture.ovet.frames-left-out</source>
        <comment>Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it</comment>
        <translation>
            <numerusform>No se pudo encajar %n fotograma, así que se omitió. La imagen contiene lo que se pudo unir; desplácese más despacio para conservar todas las líneas.</numerusform>
            <numerusform>No se pudieron encajar %n fotogramas, así que se omitieron. La imagen contiene lo que se pudo unir; desplácese más despacio para conservar todas las líneas.</numerusform>
        </translation>
    </message>
    <message>
        <source>ocr.keychain-encoding-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be encoded for the keyring</comment>
        <translation>No se pudo codificar la clave de API para guardarla en el anillo de claves</translation>
    </message>
    <message>
        <source>ocr.keychain-save-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code.</comment>
        <translation>No se pudo guardar la clave de API en el anillo de claves (error %d)</translation>
    </message>
</context>
</TS>
