<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Onboarding</name>
    <message>
        <source>splash.welcome-title</source>
        <comment>First-run splash screen: welcome title, also shown by the onboarding window</comment>
        <translation>Willkommen bei Dezavovuru V</translation>
    </message>
    <message>
        <source>splash.welcome-subtitle</source>
        <comment>First-run splash screen: subtitle under the welcome title</comment>
        <translation>Dezavovuru &amp; Aufzeichnung, ganz einfach.</translation>
    </message>
    <message>
        <source>splash.press-enter</source>
        <comment>First-run splash screen: hint on the splash screen and on the onboarding&apos;s completion screen</comment>
        <translation>Enter drücken ↵</translation>
    </message>
    <message>
        <source>splash.do-not-show-again</source>
        <comment>First-run splash screen: checkbox on the splash screen</comment>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>onboarding.welcome.subtitle</source>
        <comment>Onboarding window: subtitle of the welcome screen</comment>
        <translation>Eine leistungsstarke Anwendung für Bildschirmfotos und Bildschirmaufzeichnungen unter Linux</translation>
    </message>
    <message>
        <source>onboarding.permissions.screen-recording</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>onboarding.permissions.save-folder</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>onboarding.permissions.microphone</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>onboarding.permissions.accessibility</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>onboarding.permissions.required-for-captures</source>
        <comment>Onboarding window: describes the permissions that screenshots and recordings need</comment>
        <translation>Erforderlich für Bildschirmfotos und Aufzeichnungen</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-voice-recording</source>
        <comment>Onboarding window: describes the microphone permission as optional</comment>
        <translation>Optional für Sprachaufnahmen</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-global-shortcuts</source>
        <comment>Onboarding window: describes the accessibility permission as optional</comment>
        <translation>Optional für die Elementaufnahme</translation>
    </message>
    <message>
        <source>onboarding.permissions.grant-access</source>
        <comment>Onboarding window: grants a permission or folder access</comment>
        <translation>Zugriff erteilen</translation>
    </message>
    <message>
        <source>onboarding.permissions.refresh-status</source>
        <comment>Onboarding window: checks the permission and install-health status again</comment>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>onboarding.permissions.unavailable</source>
        <comment>Onboarding window: badge of a permission that cannot be used because of the install-health state</comment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-attention</source>
        <comment>Onboarding window: warning title when install-health issues block the permissions</comment>
        <translation>Build-Identität erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-blocked-description</source>
        <comment>Onboarding window: the screen recording permission is granted but unusable until those issues are fixed</comment>
        <translation>In den Systemeinstellungen erteilt, aber dieser Build kann die Berechtigung erst nutzen, wenn die unten aufgeführten Identitätsprobleme behoben sind.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-description</source>
        <comment>Onboarding window: screen recording was granted and takes effect only after a relaunch</comment>
        <translation>In den Systemeinstellungen aktiviert. Starten Sie Dezavovuru V neu, um mit dem Aufnehmen zu beginnen.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-action</source>
        <comment>Onboarding window: button that relaunches the application so that screen recording takes effect</comment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.section-recording</source>
        <comment>Onboarding window: title of the group of recording shortcuts</comment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-1</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Systemeinstellungen öffnen → Tastatur → Tastenkürzel</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-2</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Die Bildschirmfoto-Tastenkürzel auswählen</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-3</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Die System-Tastenkürzel für Bildschirmfotos deaktivieren, die sich mit den gewünschten Tastenkürzeln von Dezavovuru V überschneiden</translation>
    </message>
    <message>
        <source>onboarding.completion.get-started</source>
        <comment>Onboarding window: the primary action of the completion screen</comment>
        <translation>Los geht&apos;s</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Bereichsaufnahme</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Einfrieren, zuschneiden und direkt in „Annotieren“ übernehmen oder kopieren.</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Bildschirmaufzeichnung</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Mikrofon, Systemton und Klicks aufzeichnen. Als MP4 oder GIF exportieren.</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Texterfassung (OCR)</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Text auf dem Gerät in die Zwischenablage extrahieren.</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Zentrale im Systembereich</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Auf letzte Aufnahmen, Verlauf, Tastenkürzel und Einstellungen zugreifen.</translation>
    </message>
    <message>
        <source>onboarding.completion.no-tray-detail</source>
        <comment>Onboarding window: detail of the menu-bar hub card on a desktop without a tray</comment>
        <translation>Dieser Desktop hat keinen Infobereich: Starten Sie Aufnahmen mit den hier gezeigten Tasten oder Befehlen; binden Sie einen Befehl in den Tastatureinstellungen des Desktops an eine Taste.</translation>
    </message>
    <message>
        <source>onboarding.language.title</source>
        <comment>Onboarding language step: title</comment>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>onboarding.language.subtitle</source>
        <comment>Onboarding language step: line under the title</comment>
        <translation>Dezavovuru V kann der Systemsprache folgen oder während der Einrichtung eine bestimmte App-Sprache als Vorschau zeigen.</translation>
    </message>
    <message>
        <source>onboarding.language.preferences-hint</source>
        <comment>Onboarding language step: where the language is changed later</comment>
        <translation>Sie können dies jederzeit unter Einstellungen → Allgemein ändern.</translation>
    </message>
    <message>
        <source>onboarding.language.apply-later</source>
        <comment>Onboarding language step: the continue button while the chosen language takes effect after a relaunch</comment>
        <translation>Weiter, beim Abschluss anwenden</translation>
    </message>
    <message>
        <source>onboarding.language.auto-title</source>
        <comment>Onboarding language step: the row that follows the system&apos;s language</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>onboarding.language.auto-description</source>
        <comment>Onboarding language step: line of the row that follows the system&apos;s language; %@ is that language&apos;s name</comment>
        <translation>Dem System folgen. Derzeit %@.</translation>
    </message>
    <message>
        <source>onboarding.completion.title</source>
        <comment>Onboarding completion step: title</comment>
        <translation>Alles bereit!</translation>
    </message>
    <message>
        <source>onboarding.completion.description</source>
        <comment>Onboarding completion step: line under the title</comment>
        <translation>Dezavovuru V ist bereit. Greifen Sie über den Systembereich darauf zu oder verwenden Sie Ihre Tastenkürzel.</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar</source>
        <comment>Onboarding completion step: title of the tray hint</comment>
        <translation>Systembereich</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar-hint</source>
        <comment>Onboarding completion step: the tray hint</comment>
        <translation>Suchen Sie das Kamerasymbol im Systembereich</translation>
    </message>
    <message>
        <source>onboarding.completion.shortcuts-hint</source>
        <comment>Onboarding completion step: the shortcuts hint</comment>
        <translation>Mit Ihren Tastenkürzeln jederzeit aufnehmen</translation>
    </message>
    <message>
        <source>onboarding.completion.preferences-hint</source>
        <comment>Onboarding completion step: the settings hint</comment>
        <translation>Tastenkürzel, Ausgabeformat und mehr anpassen</translation>
    </message>
    <message>
        <source>onboarding.completion.open-preferences</source>
        <comment>Onboarding completion step: the button that opens the settings window</comment>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
</TS>
