<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>preferences-capture.section-app-windows</source>
        <comment>Capture settings: section title</comment>
        <translation>Anwendungsfenster</translation>
    </message>
    <message>
        <source>preferences-capture.section-desktop</source>
        <comment>Capture settings: section title</comment>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-format</source>
        <comment>Capture settings: section title</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-preset</source>
        <comment>Capture settings: section title</comment>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>preferences-capture.section-scrolling-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>preferences-capture.section-output-naming</source>
        <comment>Capture settings: section title</comment>
        <translation>Benennung der Ausgabe</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-format</source>
        <comment>Capture settings: section title</comment>
        <translation>Aufzeichnungsformat</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-quality</source>
        <comment>Capture settings: section title</comment>
        <translation>Aufzeichnungsqualität</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-behavior</source>
        <comment>Capture settings: section title</comment>
        <translation>Aufzeichnungsverhalten</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-controls</source>
        <comment>Capture settings: section title</comment>
        <translation>Aufzeichnungssteuerung</translation>
    </message>
    <message>
        <source>preferences-capture.section-mouse-highlight</source>
        <comment>Capture settings: section title</comment>
        <translation>Mausklick-Hervorhebung</translation>
    </message>
    <message>
        <source>preferences-capture.section-keystroke-overlay</source>
        <comment>Capture settings: section title</comment>
        <translation>Tastenanschlag-Einblendung</translation>
    </message>
    <message>
        <source>preferences-capture.section-audio</source>
        <comment>Capture settings: section title</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>preferences-capture.section-after-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>Nach der Aufnahme</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>In Dadevovizas einbeziehen</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Dadevovizas&quot; setting</comment>
        <translation>Fenster von Dezavovuru V wie „Annotieren“ in aufgenommenen Bildern zeigen</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>In Aufzeichnungen einbeziehen</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Recordings&quot; setting</comment>
        <translation>Fenster von Dezavovuru V wie „Annotieren“ in aufgezeichneten Videos zeigen</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Arbeitsflächensymbole ausblenden</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop icons&quot; setting</comment>
        <translation>Symbole während der Aufnahme vorübergehend ausblenden</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Arbeitsflächen-Widgets ausblenden</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop widgets&quot; setting</comment>
        <translation>Widgets während der Aufnahme vorübergehend ausblenden</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-needs-compositor</source>
        <comment>Capture settings: note under the desktop icon and widget switches while no compositing manager runs</comment>
        <translation>Zum Weglassen von Arbeitsflächensymbolen und -Widgets ist ein Compositing-Manager nötig; da keiner läuft, zeigen Aufnahmen die Arbeitsfläche, wie sie ist.</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Auswahlbereich-Überlagerung anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-description</source>
        <comment>Capture settings: one-line description under the &quot;Show selection area overlay&quot; setting</comment>
        <translation>Den Hintergrund außerhalb des Auswahlbereichs während der Aufnahme abdunkeln</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Fenster unter dem Zeiger automatisch erkennen</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Automatically detect window under cursor&quot; setting</comment>
        <translation>Das Fenster unter dem Zeiger hervorheben und auswählen, ohne zuerst eine Taste zu drücken; stattdessen ziehen, um manuell eine Auswahl aufzuziehen</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Auch einzelne Elemente erkennen, nicht nur Fenster</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Also detect specific elements, not just windows&quot; setting</comment>
        <translation>Beim Überfahren einen bestimmten Knopf, ein Aufklappfenster oder ein Webseitenelement statt des ganzen Fensters hervorheben. Erfordert die obige Einstellung.</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Zoomrichtung der Lupe umkehren</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-description</source>
        <comment>Capture settings: one-line description under the &quot;Reverse magnifier zoom direction&quot; setting</comment>
        <translation>Zoomrichtung des Mausrads umkehren (nach unten scrollen zum Vergrößern)</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Lupe standardmäßig anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-description</source>
        <comment>Capture settings: one-line description under the &quot;Show magnifier by default&quot; setting</comment>
        <translation>Die Bereichsauswahl mit bereits aktiver Lupe beginnen, statt Ctrl+Scrollen zu erfordern</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Farbwähler-Feld anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-description</source>
        <comment>Capture settings: one-line description under the &quot;Show color picker panel&quot; setting</comment>
        <translation>Farbfeld und Hex-Wert unter der Lupenvorschau anzeigen; ausschalten, um nur Pixelraster und Fadenkreuz zu behalten</translation>
    </message>
    <message>
        <source>preferences-capture.overlay-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>preferences-capture.magnifier-zoom-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Lupenvergrößerung</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-title</source>
        <comment>Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes &quot;Include mouse pointer in recorded videos and GIFs&quot; as its description</comment>
        <translation>Zeiger anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Show cursor&quot; setting</comment>
        <translation>Mauszeiger in aufgenommene Bildschirmfotos einbeziehen</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Fensterschatten einbeziehen</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-description</source>
        <comment>Capture settings: one-line description under the &quot;Include window shadow&quot; setting</comment>
        <translation>Den Schlagschatten des Fensters bei der Fensteraufnahme zeigen</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Bildschirm einfrieren</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Freeze screen&quot; setting</comment>
        <translation>Den Bildschirm während der Auswahl einfrieren. Aktivieren, um ein Standbild festzuhalten.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Durchgriff beim Überfahren</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-description</source>
        <comment>Capture settings: one-line description under the &quot;Hover passthrough&quot; setting</comment>
        <translation>Die Interaktion mit darunterliegenden Anwendungen einfrieren, damit sichtbare Kurzinfos und Hover-Zustände aufgenommen werden können. Übernimmt während der Auswahl Zeiger und Tastatur.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-permission-hint</source>
        <comment>Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs</comment>
        <translation>Der Durchgriff beim Überfahren muss Zeiger und Tastatur übernehmen, um globale Maus- und Tastaturereignisse zu beobachten.</translation>
    </message>
    <message>
        <source>preferences-capture.recording-show-cursor-description</source>
        <comment>Capture settings: description of the cursor row on the recording sub-pane</comment>
        <translation>Mauszeiger in aufgezeichnete Videos und GIFs einbeziehen</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Nicht ausgewählten Bereich abdunkeln</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Dim Non-Selected Area&quot; setting</comment>
        <translation>Während der Aufzeichnung alles außerhalb des Aufzeichnungsbereichs abdunkeln, damit der aufgenommene Bereich hervortritt. Ausschalten, um andere Fenster während der Aufzeichnung vollständig sichtbar und bedienbar zu lassen.</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Image Format&quot; setting</comment>
        <translation>Ausgabeformat für aufgenommene Bildschirmfotos</translation>
    </message>
    <message>
        <source>preferences-capture.webp-warning</source>
        <comment>Capture settings: shown while WebP is the chosen screenshot format</comment>
        <translation>Die WebP-Kodierung ist langsamer als andere Formate. Für schnellere Aufnahmen empfiehlt sich PNG oder JPEG.</translation>
    </message>
    <message>
        <source>preferences-capture.jpeg-cutout-note</source>
        <comment>Capture settings: shown while JPEG is the chosen screenshot format</comment>
        <translation>Objektfreistellungen benötigen Transparenz. Dezavovuru V speichert sie als PNG, auch wenn JPEG ausgewählt ist.</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Standard-Voreinstellung</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-description</source>
        <comment>Capture settings: one-line description under the &quot;Default Preset&quot; setting</comment>
        <translation>Direkt nach jedem Bildschirmfoto eine Voreinstellung aus „Annotieren“ anwenden</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Sitzungshinweise anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Session Hints&quot; setting</comment>
        <translation>Hinweise beim Start einer Scroll-Aufnahme sichtbar lassen</translation>
    </message>
    <message>
        <source>preferences-capture.scrolling-capture-info</source>
        <comment>Capture settings: informational note of the scrolling capture section</comment>
        <translation>Die besten Ergebnisse erzielen Sie, wenn Sie nur den bewegten Inhalt auswählen und dann gleichmäßig in eine Richtung scrollen.</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dezavovuru-Vorlage</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Dezavovuru Template&quot; setting</comment>
        <translation>Muster für den Dateinamen oder Unterordnerpfad automatisch gespeicherter Bildschirmfotos</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Aufzeichnungsvorlage</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Recording Template&quot; setting</comment>
        <translation>Muster für den Dateinamen oder Unterordnerpfad automatisch gespeicherter Aufzeichnungen</translation>
    </message>
    <message>
        <source>preferences-capture.available-tokens</source>
        <comment>Capture settings: the list of file-name template tokens shown under the two templates</comment>
        <translation>Verfügbare Platzhalter: {datetime}, {date}, {year}, {yearShort}, {month}, {monthName}, {monthShort}, {day}, {time}, {ms}, {timestamp}, {type}, {appName}. Mit / legen Sie Unterordner an.</translation>
    </message>
    <message>
        <source>preferences-capture.reset-naming-defaults</source>
        <comment>Capture settings: button that puts both templates back to their defaults</comment>
        <translation>Benennung zurücksetzen</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Video Format&quot; setting</comment>
        <translation>MOV bietet bessere Qualität. MP4 ist breiter kompatibel.</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-description</source>
        <comment>Capture settings: one-line description under the &quot;Frame Rate&quot; setting</comment>
        <translation>Höhere FPS für flüssigere Bewegungen</translation>
    </message>
    <message>
        <source>preferences-capture.quality-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>preferences-capture.quality-description</source>
        <comment>Capture settings: one-line description under the &quot;Quality&quot; setting</comment>
        <translation>Höhere Qualität = größere Datei</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Letzten Bereich merken</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Remember Last Area&quot; setting</comment>
        <translation>Den vorherigen Aufzeichnungsbereich bei der nächsten Aufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Schwebende Steuerung anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Floating Controls&quot; setting</comment>
        <translation>Steuerelemente während der Aufzeichnung auf dem Bildschirm anzeigen. Wenn ausgeblendet, zum Beenden das Symbol im Systembereich verwenden.</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Zeit im Systembereich anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Timer in Menu Bar&quot; setting</comment>
        <translation>Die verstrichene Dauer neben dem Statussymbol anzeigen.</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-title</source>
        <comment>Capture settings: title of the click highlight size setting</comment>
        <translation>Größe der Hervorhebung</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-title</source>
        <comment>Capture settings: title of the click ripple duration setting</comment>
        <translation>Animationsdauer</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Anzahl der Wellen</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-description</source>
        <comment>Capture settings: one-line description under the &quot;Ripple Count&quot; setting</comment>
        <translation>Anzahl der sich ausbreitenden Ringe</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-description</source>
        <comment>Capture settings: one-line description under the &quot;Highlight Color&quot; setting</comment>
        <translation>Farbe der Klickringe</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-title</source>
        <comment>Capture settings: title of the click ring opacity setting</comment>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-title</source>
        <comment>Capture settings: title of the keystroke badge font size setting</comment>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>preferences-capture.position-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>preferences-capture.position-description</source>
        <comment>Capture settings: one-line description under the &quot;Position&quot; setting</comment>
        <translation>Platzierung des Abzeichens im Aufzeichnungsbereich</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-title</source>
        <comment>Capture settings: title of the keystroke badge display time setting</comment>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-description</source>
        <comment>Capture settings: one-line description under the &quot;System Audio&quot; setting</comment>
        <translation>Töne von Anwendungen aufnehmen</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-description</source>
        <comment>Capture settings: description of the microphone setting row of the audio section</comment>
        <translation>Ihre Stimme aufnehmen</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Mikrofoneingang</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-description</source>
        <comment>Capture settings: one-line description under the &quot;Microphone Input&quot; setting</comment>
        <translation>Das eingebaute oder externe Mikrofon für Aufzeichnungen wählen</translation>
    </message>
    <message>
        <source>preferences-capture.remove-background</source>
        <comment>Capture settings: caption above the background removal (object cutout) settings</comment>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Motiv automatisch zuschneiden</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-description</source>
        <comment>Capture settings: one-line description under the &quot;Auto-Crop Subject&quot; setting</comment>
        <translation>Gilt für das Entfernen des Hintergrunds bei der Aufnahme und in „Annotieren“</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-tab</source>
        <comment>Capture settings: title of the OCR sub-pane</comment>
        <translation>Texterkennung (OCR)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notifications-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-text-actions-section</source>
        <comment>Capture settings: section title</comment>
        <translation>Textaktionen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-hint</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>Erlauben Sie Benachrichtigungen, damit Dezavovuru V Ihnen den erkannten Text zeigen kann.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-action</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-denied-hint</source>
        <comment>Capture settings: shown there while that permission is denied</comment>
        <translation>Benachrichtigungen für Dezavovuru V sind in den Systemeinstellungen ausgeschaltet. Die Texterkennung funktioniert trotzdem und kopiert den Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>OCR-Benachrichtigungen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-description</source>
        <comment>Capture settings: one-line description under the &quot;OCR Notifications&quot; setting</comment>
        <translation>Nach der Texterkennung eine Systembenachrichtigung mit dem erkannten Text anzeigen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Links erkennen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-description</source>
        <comment>Capture settings: one-line description under the &quot;Detect Links&quot; setting</comment>
        <translation>Anbieten, im erfassten Text gefundene Weblinks zu öffnen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-section</source>
        <comment>Capture settings: section title</comment>
        <translation>OCR-Modell</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-title</source>
        <comment>Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Eingebaute OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-description</source>
        <comment>Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Tesseract-Erkennung auf dem Gerät</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-default-badge</source>
        <comment>Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-custom-badge</source>
        <comment>Capture settings: badge of each row of a user-added endpoint</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove</source>
        <comment>Capture settings: button or menu item that removes a custom model</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-title</source>
        <comment>Capture settings: title of the alert that confirms the removal</comment>
        <translation>Benutzerdefiniertes Modell entfernen?</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-add-custom</source>
        <comment>Capture settings: button that opens the sheet to add a custom OCR model</comment>
        <translation>Benutzerdefiniertes Modell hinzufügen …</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-edit</source>
        <comment>Capture settings: menu item that opens the sheet of a custom model for editing</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-connection</source>
        <comment>Capture settings: button or menu item that probes a custom endpoint</comment>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-title</source>
        <comment>Alert title shown when a custom OCR endpoint test succeeds</comment>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-failed-title</source>
        <comment>Alert title shown when a custom OCR endpoint test fails</comment>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-add-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>Benutzerdefiniertes Modell hinzufügen</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-edit-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>Benutzerdefiniertes Modell bearbeiten</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-description</source>
        <comment>Capture settings: the text at the top of the sheet</comment>
        <translation>Einen OpenAI-kompatiblen Endpunkt verbinden – LLM-APIs, Ollama, vLLM oder LM Studio.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-name</source>
        <comment>Capture settings, custom OCR model sheet: label of the name field</comment>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-base-url</source>
        <comment>Capture settings, custom OCR model sheet: label of the server base URL field</comment>
        <translation>Server- / API-Basis-URL</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-model-identifier</source>
        <comment>Capture settings: label of the field for the model name on the provider&apos;s side</comment>
        <translation>Modellkennung</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key</source>
        <comment>Capture settings, custom OCR model sheet: label of the optional API key field</comment>
        <translation>API-Schlüssel (optional)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key-keep-hint</source>
        <comment>Capture settings: shown when an endpoint that already has a stored key is edited</comment>
        <translation>Leer lassen, um den vorhandenen Schlüssel zu behalten.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-prompt</source>
        <comment>Capture settings: label of the field for a prompt that replaces the default one</comment>
        <translation>Anweisung (optional)</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Dezavovuru-Vorschau: %@</translation>
    </message>
    <message>
        <source>preferences-capture.recording-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Aufzeichnungsvorschau: %@</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-description</source>
        <comment>Capture settings: description of the click highlight size; %d is the size in pixels</comment>
        <translation>Durchmesser des Welleneffekts (%d px)</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-description</source>
        <comment>Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal</comment>
        <translation>Ausbreitungsgeschwindigkeit der Wellen (%@ s)</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-description</source>
        <comment>Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)</comment>
        <translation>Transparenz der Ringe (%d %%)</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-description</source>
        <comment>Capture settings: description of the keystroke badge font size; %d is the size in points</comment>
        <translation>Textgröße des Abzeichens (%d pt)</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-description</source>
        <comment>Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal</comment>
        <translation>Zeit bis zum Ausblenden des Abzeichens (%@ s)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-latency</source>
        <comment>Capture settings: result of a successful endpoint test; %d is the latency in milliseconds</comment>
        <translation>Verbunden (%d ms)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-message</source>
        <comment>Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name</comment>
        <translation>„%@“ und der gespeicherte API-Schlüssel werden gelöscht.</translation>
    </message>
    <message>
        <source>preferences-capture.section-annotate</source>
        <comment>Annotation settings: title of the pane&apos;s section of editor behaviour</comment>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-title</source>
        <comment>Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>Standardwerkzeug</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-description</source>
        <comment>Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>Ausgewähltes Werkzeug, wenn das Merken des letzten Werkzeugs ausgeschaltet ist</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Letztes Werkzeug merken</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-description</source>
        <comment>Annotation settings: one-line description under the &quot;Remember Last Tool&quot; setting</comment>
        <translation>Jede Annotation eines Bildschirmfotos mit dem zuletzt gewählten Werkzeug beginnen</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Werkzeugvorgaben abgleichen</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-description</source>
        <comment>Annotation settings: one-line description under the &quot;Sync tool defaults&quot; setting</comment>
        <translation>Einen gemeinsamen Satz Vorgaben für kompatible Annotationswerkzeuge verwenden. Ausschalten, um Farbe, Kontur, Radius, Textgröße und Wasserzeichenwerte jedes Werkzeugs getrennt zu halten.</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-title</source>
        <comment>Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>Kombiniertes Ergebnis als Teil der aktuellen Bearbeitung speichern</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-description</source>
        <comment>Annotation settings, description: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>Beim Zusammenfügen von Bildern im Editor aktualisiert das Speichern das aktuelle Bildschirmfoto, statt nach dem Export eines neuen kombinierten Bildes zu fragen.</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>Bild in der Zwischenablage beim Öffnen von „Annotieren“</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-description</source>
        <comment>Annotation settings: one-line description under the &quot;Clipboard image on Open Annotate&quot; setting</comment>
        <translation>Wählen Sie, was geschieht, wenn beim Öffnen von „Annotieren“ ein Bild in der Zwischenablage liegt</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-ask</source>
        <comment>Annotation settings: clipboard image behaviour that asks every time</comment>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-load-automatically</source>
        <comment>Annotation settings: clipboard image behaviour that loads the image automatically</comment>
        <translation>Automatisch laden</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-do-nothing</source>
        <comment>Annotation settings: clipboard image behaviour that ignores the clipboard</comment>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>Nach dem Ablegen schließen</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Close after drop&quot; setting</comment>
        <translation>Den Editor „Annotieren“ nach erfolgreichem Ziehen und Ablegen in eine Anwendung automatisch schließen</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>Nach dem Ablegen reaktivieren</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Reactivate after drop&quot; setting</comment>
        <translation>Wenn der Editor geöffnet bleibt, Dezavovuru V nach dem Ablegen in den Vordergrund holen und „Annotieren“ fokussieren</translation>
    </message>
    <message>
        <source>after-capture.copy-file-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>after-capture.save-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>Editor „Annotieren“ öffnen</translation>
    </message>
    <message>
        <source>after-capture.show-quick-access-description</source>
        <comment>After-capture settings: description of the show-quick-access action</comment>
        <translation>Überlagerung mit Schnellaktionen anzeigen</translation>
    </message>
    <message>
        <source>after-capture.copy-file-description</source>
        <comment>After-capture settings: description of the copy-file action</comment>
        <translation>Automatisch in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>after-capture.save-description</source>
        <comment>After-capture settings: description of the save action</comment>
        <translation>Am Exportort speichern</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-description</source>
        <comment>After-capture settings: description of the open-annotate-editor action</comment>
        <translation>Nach der Aufnahme den Editor „Annotieren“ öffnen</translation>
    </message>
    <message>
        <source>after-capture.accessibility-label</source>
        <comment>After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second %@ the capture kind (screenshot or recording)</comment>
        <translation>%@ für %@</translation>
    </message>
    <message>
        <source>screen-capture.permission-denied</source>
        <comment>Screenshot capture error: screenshot attempted without screen-recording permission</comment>
        <translation>Berechtigung zur Bildschirmaufnahme verweigert</translation>
    </message>
    <message>
        <source>screen-capture.no-display-found</source>
        <comment>Screenshot capture error: no display matches the screenshot target</comment>
        <translation>Kein Bildschirm zum Aufnehmen gefunden</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A.</comment>
        <translation>Kein vorheriger Bereich – wählen Sie zuerst mit %@ einen Bereich aus</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection-menu</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area.</comment>
        <translation>Kein vorheriger Bereich – wählen Sie zuerst über „%@“ im Systembereichsmenü einen Bereich aus</translation>
    </message>
    <message>
        <source>screen-capture.save-location-permission-required</source>
        <comment>Screenshot capture error: the save folder has not been granted</comment>
        <translation>Eine Berechtigung für den Speicherort ist erforderlich.</translation>
    </message>
    <message>
        <source>screen-capture.unable-to-capture-selected-area</source>
        <comment>Screenshot capture error: the selected area cannot be captured</comment>
        <translation>Der ausgewählte Bereich kann nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-crop-captured-image</source>
        <comment>Screenshot capture error: the captured image cannot be cropped to the selection</comment>
        <translation>Das aufgenommene Bild konnte nicht zugeschnitten werden</translation>
    </message>
    <message>
        <source>screen-capture.no-active-window-to-capture</source>
        <comment>Screenshot capture error: the active-window capture finds no window to capture</comment>
        <translation>Es wurde kein aktives Fenster zum Aufnehmen gefunden</translation>
    </message>
    <message>
        <source>screen-capture.window-capture-not-offered</source>
        <comment>Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found</comment>
        <translation>Die Fensteraufnahme ist auf diesem Desktop nicht verfügbar: Er teilt Programmen nicht mit, wo seine Fenster liegen. Nehmen Sie stattdessen einen Bereich oder den ganzen Bildschirm auf.</translation>
    </message>
    <message>
        <source>screen-capture.webp-encoding-failed</source>
        <comment>Screenshot capture error: WebP encoding fails</comment>
        <translation>WebP-Kodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination</source>
        <comment>Screenshot capture error: no image writer can be created for the file</comment>
        <translation>Das Bildziel konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination-because</source>
        <comment>Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system&apos;s error description, such as that the folder is read-only</comment>
        <translation>Das Bildziel konnte nicht erstellt werden: %@</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk</source>
        <comment>Screenshot capture error: writing the image file fails</comment>
        <translation>Das Bild konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk-because</source>
        <comment>Screenshot capture error: writing the image file fails; %@ is the file system&apos;s error description, such as that the disk is full</comment>
        <translation>Das Bild konnte nicht auf den Datenträger geschrieben werden: %@</translation>
    </message>
    <message>
        <source>screen-capture.selection-outside-display-bounds</source>
        <comment>Screenshot capture error: the selection lies outside the display</comment>
        <translation>Der ausgewählte Bereich liegt außerhalb des Bildschirms</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-create-image-from-frame</source>
        <comment>Screenshot capture error: a captured stream frame cannot be turned into an image</comment>
        <translation>Aus dem aufgenommenen Einzelbild konnte kein Bild erstellt werden</translation>
    </message>
    <message>
        <source>screen-capture.cancelled</source>
        <comment>Screenshot capture error: the capture was cancelled</comment>
        <translation>Die Aufnahme wurde abgebrochen</translation>
    </message>
    <message>
        <source>screen-capture.capture-failed</source>
        <comment>Screenshot capture error: the capture fails; %@ is the lower-level reason</comment>
        <translation>Aufnahme fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>screen-capture.save-failed</source>
        <comment>Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason</comment>
        <translation>Bildschirmfoto konnte nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-title</source>
        <comment>Title of the desktop notification when a screenshot could not be saved in its folder</comment>
        <translation>Bildschirmfoto nicht gespeichert</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-temporary-file</source>
        <comment>A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
Es wurde als temporäre Datei %@ behalten.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-and-copied</source>
        <comment>A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
Es wurde als temporäre Datei %@ behalten und in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-copied-to-clipboard</source>
        <comment>A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed</comment>
        <translation>%@
Es wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-show-in-folder</source>
        <comment>Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager</comment>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-directory</source>
        <comment>Screenshot capture error: the save folder cannot be created; %@ is the file system&apos;s error description</comment>
        <translation>Der Speicherordner konnte nicht erstellt werden: %@</translation>
    </message>
    <message>
        <source>screen-capture.file-write-verification-failed</source>
        <comment>Screenshot capture error: the written file is missing or empty; %@ is the file name</comment>
        <translation>Überprüfung des Schreibvorgangs für %@ fehlgeschlagen</translation>
    </message>
    <message>
        <source>screen-capture.application-mode-hint</source>
        <comment>Area selection overlay hint in region mode; %@ is the key that switches to window picking</comment>
        <translation>%@ drücken, um ein Anwendungsfenster auszuwählen</translation>
    </message>
    <message>
        <source>screen-capture.manual-mode-hint</source>
        <comment>Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection</comment>
        <translation>%@ drücken für manuelle Bereichsauswahl</translation>
    </message>
    <message>
        <source>screen-capture.output.saved-to-clipboard</source>
        <comment>Toast after the capture overlay copies the annotated image to the clipboard</comment>
        <translation>In der Zwischenablage gespeichert</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-image-failed</source>
        <comment>Error toast when rendering the annotated image or writing it to the clipboard failed</comment>
        <translation>Das Bild konnte nicht in die Zwischenablage kopiert werden</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-text-failed</source>
        <comment>Error toast when a text could not be written to the clipboard</comment>
        <translation>Der Text konnte nicht in die Zwischenablage kopiert werden</translation>
    </message>
    <message>
        <source>screen-capture.output.render-failed</source>
        <comment>Error toast when rendering the annotated screenshot for an output action failed</comment>
        <translation>Das Bildschirmfoto konnte nicht gerendert werden</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-color-value-copied</source>
        <comment>Magnifier feedback shown after the sampled color value was copied</comment>
        <translation>Farbwert in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-ui-elements-hint</source>
        <comment>Magnifier hint line shown in window detection mode; Tab switches to UI element detection</comment>
        <translation>Tab drücken, um Bedienelemente zu erkennen</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-windows-hint</source>
        <comment>Magnifier hint line shown in UI element detection mode; Tab switches back to window detection</comment>
        <translation>Tab drücken, um Fenster zu erkennen</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-copy-color-value-hint</source>
        <comment>Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)</comment>
        <translation>%@ drücken, um den Farbwert zu kopieren</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-switch-color-format-hint</source>
        <comment>Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)</comment>
        <translation>%@ drücken, um zwischen RGB und HEX zu wechseln</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-screenshot</source>
        <comment>Capture mode switch bar tab: regular screenshot (current mode)</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-scrollshot</source>
        <comment>Capture mode switch bar tab: scrolling screenshot</comment>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-record-screen</source>
        <comment>Capture mode switch bar tab: screen recording</comment>
        <translation>Bildschirm aufzeichnen</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-image-to-text</source>
        <comment>Capture mode switch bar tab: extract text (OCR) from the selection</comment>
        <translation>Bild zu Text</translation>
    </message>
    <message>
        <source>ocr.capturing-content</source>
        <comment>Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured</comment>
        <translation>Wird aufgenommen …</translation>
    </message>
    <message>
        <source>ocr.extracting-content</source>
        <comment>Text recognition: progress toast while text or QR content is extracted</comment>
        <translation>Inhalt wird extrahiert …</translation>
    </message>
    <message>
        <source>ocr.preparing-first-use</source>
        <comment>Text recognition: progress text shown in place of &quot;Extracting content...&quot; while the system is still loading its text-recognition models (first use after installation or after a system update)</comment>
        <translation>Die Texterkennung wird für die erste Verwendung vorbereitet. Dies geschieht einmalig und dauert etwa 30 Sekunden …</translation>
    </message>
    <message>
        <source>ocr.image-conversion-failed</source>
        <comment>Text recognition error: the image cannot be converted for recognition</comment>
        <translation>Das Bild konnte nicht für die Texterkennung umgewandelt werden</translation>
    </message>
    <message>
        <source>ocr.no-text-found</source>
        <comment>Text recognition error: no text in the selected area</comment>
        <translation>Im ausgewählten Bereich wurde kein Text gefunden</translation>
    </message>
    <message>
        <source>ocr.clipboard-write-failed</source>
        <comment>Text recognition error: the recognised text did not reach the clipboard</comment>
        <translation>Der erkannte Text konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>ocr.notification-copied-title</source>
        <comment>Text recognition: system notification title after recognised text was copied</comment>
        <translation>Text wurde kopiert</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-title</source>
        <comment>Text recognition: system notification title when no readable text is found</comment>
        <translation>Kein Text erkannt</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-body</source>
        <comment>Text recognition: body of the system notification when no readable text is found</comment>
        <translation>Dezavovuru V konnte im ausgewählten Bereich keinen lesbaren Text finden.</translation>
    </message>
    <message>
        <source>ocr.notification-failed-title</source>
        <comment>Text recognition: system notification title when recognition fails</comment>
        <translation>Texterkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>ocr.notification-failed-body</source>
        <comment>Text recognition: body of the system notification when recognition fails</comment>
        <translation>Dezavovuru V konnte im ausgewählten Bereich keinen Text erkennen.</translation>
    </message>
    <message>
        <source>ocr.qr-codes-label</source>
        <comment>Text recognition: section title put on the clipboard ahead of several QR payloads</comment>
        <translation>QR-Codes</translation>
    </message>
    <message>
        <source>ocr.qr-text-only-unsupported</source>
        <comment>Text recognition warning: a QR code was found whose content is not text</comment>
        <translation>QR-Code erkannt, aber Dezavovuru V kann nur textbasierte QR-Inhalte kopieren.</translation>
    </message>
    <message>
        <source>ocr.link-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds one web link</comment>
        <translation>Link erkannt</translation>
    </message>
    <message>
        <source>ocr.open-all-links</source>
        <comment>Text recognition: button that opens all detected links</comment>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>ocr.copy-link</source>
        <comment>Text recognition: tooltip of the button that copies a detected link</comment>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>ocr.link-copied-toast</source>
        <comment>Text recognition: toast after a detected link was copied</comment>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-base-url</source>
        <comment>Text recognition error: the custom endpoint URL cannot be parsed</comment>
        <translation>Die URL des benutzerdefinierten OCR-Endpunkts ist ungültig</translation>
    </message>
    <message>
        <source>ocr.remote-error-insecure-endpoint</source>
        <comment>Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent</comment>
        <translation>Der API-Schlüssel wird nur über https gesendet oder über unverschlüsseltes http an diesen Rechner</translation>
    </message>
    <message>
        <source>ocr.remote-error-image-encoding-failed</source>
        <comment>Text recognition error: the image cannot be encoded for the request</comment>
        <translation>Das Bild konnte nicht für die OCR-Anfrage kodiert werden</translation>
    </message>
    <message>
        <source>ocr.remote-error-unauthorized</source>
        <comment>Text recognition error: the endpoint answers HTTP 401 or 403</comment>
        <translation>Der benutzerdefinierte OCR-Endpunkt hat die Anfrage abgelehnt – prüfen Sie den API-Schlüssel</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-response</source>
        <comment>Text recognition error: the response cannot be decoded or is empty</comment>
        <translation>Der benutzerdefinierte OCR-Endpunkt hat eine unlesbare oder leere Antwort geliefert</translation>
    </message>
    <message>
        <source>ocr.open-link-accessibility</source>
        <comment>Text recognition: accessibility label of a button that opens a detected web link; %@ is the link</comment>
        <translation>%@ öffnen</translation>
    </message>
    <message>
        <source>ocr.remote-error-http-status</source>
        <comment>Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code</comment>
        <translation>Der benutzerdefinierte OCR-Endpunkt hat einen Fehler gemeldet (HTTP %d)</translation>
    </message>
    <message>
        <source>ocr.remote-error-unreachable</source>
        <comment>Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message</comment>
        <translation>Der benutzerdefinierte OCR-Endpunkt war nicht erreichbar: %@</translation>
    </message>
    <message>
        <source>ocr.recognition-failed</source>
        <comment>Text recognition: error description of failed text recognition; %@ is the underlying error message</comment>
        <translation>Texterkennung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>ocr.links-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links</comment>
        <translation>Erkannte Links: %d</translation>
    </message>
    <message>
        <source>foreground-cutout.unsupported-os</source>
        <comment>Background removal error: cutout is not available on the running system version</comment>
        <translation>Das Freistellen ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected</source>
        <comment>Background removal error: no foreground subject found</comment>
        <translation>Im ausgewählten Bereich wurde kein Vordergrundmotiv erkannt.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected-try-tighter-area</source>
        <comment>Background removal toast: no subject found, the user should select a tighter area</comment>
        <translation>Kein Motiv erkannt. Wählen Sie einen engeren Bereich um das Motiv aus.</translation>
    </message>
    <message>
        <source>foreground-cutout.image-conversion-failed</source>
        <comment>Background removal error: the cutout result cannot be turned back into an image</comment>
        <translation>Das Freistellungsergebnis kann nicht in ein Bild umgewandelt werden.</translation>
    </message>
    <message>
        <source>foreground-cutout.unable-to-process-image-try-again</source>
        <comment>Background removal toast: processing the cutout image fails</comment>
        <translation>Das freigestellte Bild kann nicht verarbeitet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>foreground-cutout.generic-failure</source>
        <comment>Background removal toast: cutout fails for any other reason</comment>
        <translation>Freistellen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>foreground-cutout.cutout-failed</source>
        <comment>Background removal: error description and toast of a failed background removal; %@ is the lower-level error message</comment>
        <translation>Freistellen fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>capture-storage.empty</source>
        <comment>Capture storage: label shown when the capture storage is empty</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>scrolling-capture.toast-session-already-active</source>
        <comment>Scrolling capture toast: a scrolling capture is started while another one runs</comment>
        <translation>Es läuft bereits eine Scroll-Aufnahme.</translation>
    </message>
    <message>
        <source>scrolling-capture-status.auto-scroll-needs-accessibility</source>
        <comment>Status shown when auto-scroll cannot start because the display server cannot take synthetic input</comment>
        <translation>Diese Arbeitsumgebung erlaubt Programmen kein automatisches Scrollen: Scrollen Sie die Seite von Hand.</translation>
    </message>
    <message>
        <source>smart-element-capture.needs-accessibility</source>
        <comment>Toast shown when element capture cannot start because the desktop&apos;s accessibility interface is not available</comment>
        <translation>Die Elementaufnahme benötigt die Barrierefreiheitsunterstützung der Arbeitsumgebung. Schalten Sie assistive Technologien in den Systemeinstellungen ein.</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text</source>
        <comment>Image to Text panel button: copies the selected text, or all text when nothing is selected</comment>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>ocr.panel.title</source>
        <comment>Title of the Image to Text (OCR) result panel</comment>
        <translation>Bild zu Text</translation>
    </message>
    <message>
        <source>ocr.panel.links-detected</source>
        <comment>Image to Text / QR panel section title above detected links</comment>
        <translation>Folgender Link wurde erkannt</translation>
    </message>
    <message>
        <source>ocr.panel.no-text-found</source>
        <comment>Image to Text panel state when OCR finds no text</comment>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>ocr.panel.select-all-text</source>
        <comment>Image to Text panel button: selects all recognized text</comment>
        <translation>Gesamten Text auswählen</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text-short</source>
        <comment>QR panel button copying a plain-text QR payload</comment>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>ocr.qr-panel.title</source>
        <comment>Title of the Read QR code result panel</comment>
        <translation>QR-Code lesen</translation>
    </message>
    <message>
        <source>ocr.qr-panel.reading</source>
        <comment>Read QR code panel progress state</comment>
        <translation>QR-Code wird gelesen …</translation>
    </message>
    <message>
        <source>ocr.qr-panel.no-qr-code</source>
        <comment>Read QR code panel state when the image contains no readable QR code</comment>
        <translation>Kein QR-Code erkannt</translation>
    </message>
    <message>
        <source>ocr.translate.title</source>
        <comment>Title of the screenshot Translate panel</comment>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>ocr.translate.translate-into</source>
        <comment>Label of the target language menu in the screenshot Translate panel</comment>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>ocr.translate.translating</source>
        <comment>Translate panel progress state</comment>
        <translation>Wird übersetzt …</translation>
    </message>
    <message>
        <source>ocr.translate.no-translatable-content</source>
        <comment>Translate panel state when the screenshot has no text to translate</comment>
        <translation>Kein übersetzbarer Inhalt erkannt.</translation>
    </message>
    <message>
        <source>ocr.translate.unable-to-translate</source>
        <comment>Translate panel state when translation fails</comment>
        <translation>Übersetzung nicht möglich. Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>ocr.translate.view-original-text</source>
        <comment>Translate panel toggle showing the recognized source text</comment>
        <translation>Originaltext anzeigen</translation>
    </message>
    <message>
        <source>ocr.translate.view-translation</source>
        <comment>Translate panel toggle switching back from the source text to the translation</comment>
        <translation>Übersetzung anzeigen</translation>
    </message>
    <message>
        <source>ocr.translate.language.arabic</source>
        <comment>Translate target language</comment>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-simplified</source>
        <comment>Translate target language</comment>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-traditional</source>
        <comment>Translate target language</comment>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>ocr.translate.language.english</source>
        <comment>Translate target language</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.french</source>
        <comment>Translate target language</comment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.german</source>
        <comment>Translate target language</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>ocr.translate.language.hindi</source>
        <comment>Translate target language</comment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ocr.translate.language.indonesian</source>
        <comment>Translate target language</comment>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.italian</source>
        <comment>Translate target language</comment>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.japanese</source>
        <comment>Translate target language</comment>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.korean</source>
        <comment>Translate target language</comment>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.polish</source>
        <comment>Translate target language</comment>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.portuguese</source>
        <comment>Translate target language</comment>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.russian</source>
        <comment>Translate target language</comment>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.spanish</source>
        <comment>Translate target language</comment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.thai</source>
        <comment>Translate target language</comment>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>ocr.translate.language.vietnamese</source>
        <comment>Translate target language</comment>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.start</source>
        <comment>Scrolling capture: button that starts the scrollshot of the selected area</comment>
        <translation>Scroll-Aufnahme starten</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.need-help</source>
        <comment>Scrolling capture: help button that shows and hides the card of tips</comment>
        <translation>Hilfe nötig?</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-title</source>
        <comment>Scrolling capture help card: title above the tips</comment>
        <translation>So erstellen Sie eine Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-select-area</source>
        <comment>Scrolling capture help card: first tip, about the area to select</comment>
        <translation>Der ausgewählte Bereich sollte scrollbaren Inhalt enthalten. Vermeiden Sie nach Möglichkeit Bildlaufleisten, schwebende Inhalte, Animationen oder Videos.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-scroll-steadily</source>
        <comment>Scrolling capture help card: second tip, about scrolling steadily</comment>
        <translation>Scrollen Sie nicht zu schnell und bleiben Sie dabei gleichmäßig. Scrollen Sie senkrecht und vermeiden Sie Zickzackbewegungen.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-after-done</source>
        <comment>Scrolling capture help card: third tip, about what can be done with the result</comment>
        <translation>Wenn das Bildschirmfoto fertig ist, können Sie das Bild kopieren, herunterladen oder bearbeiten</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.autoscroll</source>
        <comment>Scrolling capture: pill button that starts automatic scrolling</comment>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.stop-scrolling</source>
        <comment>Scrolling capture: pill button that stops automatic scrolling</comment>
        <translation>Scrollen beenden</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.edit</source>
        <comment>Scrolling capture result bar: button that opens the stitched image in the annotation editor</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.download</source>
        <comment>Scrolling capture result bar: button that saves the stitched image to a file</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.close</source>
        <comment>Scrolling capture result bar: button that ends the scrolling capture without keeping the image</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.copy-to-clipboard</source>
        <comment>Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes</comment>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-or-autoscroll-hint</source>
        <comment>Scrolling capture message bubble: hint shown while the capture waits for the first scroll</comment>
        <translation>Scrollen Sie die Seite langsam nach oben oder unten oder klicken Sie zum Starten auf „Automatisch scrollen“</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.reached-bottom</source>
        <comment>Scrolling capture message bubble: scrolling brought no new content because the page ends</comment>
        <translation>Sie haben das Ende dieser Seite erreicht</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scrolling-too-fast</source>
        <comment>Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far</comment>
        <translation>Sie scrollen zu schnell. Gehen Sie bitte zurück zu der Stelle, an der die Scroll-Aufnahme angehalten hat, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.maximum-size-reached</source>
        <comment>Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped</comment>
        <translation>Maximale Größe des Bildschirmfotos erreicht.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-vertically</source>
        <comment>Scrolling capture message bubble: a horizontal scroll was ignored</comment>
        <translation>Bitte senkrecht scrollen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-recognize</source>
        <comment>Scrolling capture message bubble: a scroll in both directions could not be followed</comment>
        <translation>Der ausgewählte Bereich kann nicht erkannt werden. Bitte langsamer scrollen oder erneut versuchen</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-scrollshot</source>
        <comment>Scrolling capture message bubble: capturing, joining or exporting the image failed</comment>
        <translation>Scroll-Aufnahme nicht möglich. Bitte erneut versuchen</translation>
    </message>
    <message numerus="yes">
        <source>scrolling-capture.ovet.frames-left-out</source>
        <comment>Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it</comment>
        <translation>
            <numerusform>%n Einzelbild konnte nicht zugeordnet werden und wurde ausgelassen. Das Bild enthält, was zusammengefügt wurde; scrollen Sie langsamer, damit jede Zeile erfasst wird.</numerusform>
            <numerusform>%n Einzelbilder konnten nicht zugeordnet werden und wurden ausgelassen. Das Bild enthält, was zusammengefügt wurde; scrollen Sie langsamer, damit jede Zeile erfasst wird.</numerusform>
        </translation>
    </message>
    <message>
        <source>ocr.keychain-encoding-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be encoded for the keyring</comment>
        <translation>Der API-Schlüssel konnte nicht für den Schlüsselbund kodiert werden</translation>
    </message>
    <message>
        <source>ocr.keychain-save-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code.</comment>
        <translation>Der API-Schlüssel konnte nicht im Schlüsselbund gespeichert werden (Fehler %d)</translation>
    </message>
</context>
</TS>
