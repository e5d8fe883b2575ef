<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QuickAccess</name>
    <message>
        <source>quick-access.edit-video</source>
        <comment>Quick access: tooltip of the card button that opens the video editor</comment>
        <translation>Video bearbeiten</translation>
    </message>
    <message>
        <source>quick-access.pin-window.lock</source>
        <comment>Quick access: tooltip of the pinned window button that turns the click-through lock on</comment>
        <translation>Sperren und beim Überfahren ausblenden</translation>
    </message>
    <message>
        <source>quick-access.pin-window.unlock</source>
        <comment>Quick access: tooltip of the pinned window lock button that turns the click-through lock off</comment>
        <translation>Angeheftetes Fenster entsperren</translation>
    </message>
    <message>
        <source>quick-access.pin-window.zoom</source>
        <comment>Quick access: tooltip of the pinned window zoom menu</comment>
        <translation>Angeheftetes Fenster zoomen</translation>
    </message>
    <message>
        <source>quick-access.pin-window.fit</source>
        <comment>Quick access: zoom menu item that returns to the fitted size</comment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.copy-image</source>
        <comment>Pinned screenshot: context menu item that copies the image</comment>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.download-image</source>
        <comment>Pinned screenshot: context menu item that saves the image as a file</comment>
        <translation>Bild herunterladen</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.edit-image</source>
        <comment>Pinned screenshot: context menu item that opens the image in the annotation editor</comment>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.rotate</source>
        <comment>Pinned screenshot: context menu item that turns the image 90 degrees clockwise</comment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.restore-image-size</source>
        <comment>Pinned screenshot: context menu item that zooms the image back to 100%</comment>
        <translation>Bildgröße wiederherstellen</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-disabled-footnote</source>
        <comment>Quick access settings pane: shown under a card action shortcut whose action the user removed from the card</comment>
        <translation>In den Schnellzugriff-Einstellungen ausgeschaltet</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-position</source>
        <comment>Quick access settings pane: title of the position section</comment>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-appearance</source>
        <comment>Quick access settings pane: title of the appearance section</comment>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-title</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Geöffnete Elemente automatisch ausblenden</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-description</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Das Element vorübergehend aus dem Stapel ausblenden, solange sein Fenster geöffnet ist.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-title</source>
        <comment>Quick access settings pane: title of the animation style setting</comment>
        <translation>Animationsstil</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-description</source>
        <comment>Quick access settings pane: description of the animation style setting</comment>
        <translation>Wählen Sie, wie Karten in den Stapel hinein- und herausanimiert werden.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-slide</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-scale</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Skalieren und Ausblenden</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-behaviors</source>
        <comment>Quick access settings pane: title of the behaviors section</comment>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-title</source>
        <comment>Quick access settings pane: title of the screen edge setting</comment>
        <translation>Bildschirmrand</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-description</source>
        <comment>Quick access settings pane: description of the screen edge setting</comment>
        <translation>Wo die Überlagerung erscheint</translation>
    </message>
    <message>
        <source>preferences-quick-access.left</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>preferences-quick-access.right</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-title</source>
        <comment>Quick access settings pane: title of the overlay size setting</comment>
        <translation>Größe der Überlagerung</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-description</source>
        <comment>Quick access settings pane: description of the overlay size setting</comment>
        <translation>Größe der schwebenden Vorschau anpassen</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-title</source>
        <comment>Quick access settings pane: title of the floating overlay setting</comment>
        <translation>Schwebende Überlagerung</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-description</source>
        <comment>Quick access settings pane: description of the floating overlay setting</comment>
        <translation>Nach der Aufnahme eine Vorschau anzeigen</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-title</source>
        <comment>Quick access settings pane: title of the sound effects setting</comment>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-description</source>
        <comment>Quick access settings pane: description of the sound effects setting</comment>
        <translation>Töne abspielen, wenn die Überlagerung erscheint oder eine Aktion abgeschlossen ist</translation>
    </message>
    <message>
        <source>preferences-quick-access.auto-close-title</source>
        <comment>Quick access settings pane: title of the auto close setting</comment>
        <translation>Automatisch schließen</translation>
    </message>
    <message>
        <source>preferences-quick-access.close-after</source>
        <comment>Quick access settings pane: label of the slider of the auto-close delay</comment>
        <translation>Schließen nach</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-title</source>
        <comment>Quick access settings pane: title of the pause on hover setting</comment>
        <translation>Beim Überfahren pausieren</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-description</source>
        <comment>Quick access settings pane: description of the pause on hover setting</comment>
        <translation>Countdown anhalten, solange der Zeiger über der Karte ist</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-title</source>
        <comment>Quick access settings pane: title of the drag and drop setting</comment>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-description</source>
        <comment>Quick access settings pane: description of the drag and drop setting</comment>
        <translation>Aufnahmen in andere Anwendungen ziehen</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-title</source>
        <comment>Quick access settings pane: title of the two finger swipe setting</comment>
        <translation>Wischen mit zwei Fingern</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-description</source>
        <comment>Quick access settings pane: description of the two finger swipe setting</comment>
        <translation>Waagerecht über die Vorschau wischen, um sie zu schließen</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-title</source>
        <comment>Quick access settings pane: title of the swipe sensitivity setting</comment>
        <translation>Wischempfindlichkeit</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-description</source>
        <comment>Quick access settings pane: description of the swipe sensitivity setting</comment>
        <translation>Einstellen, wie schnell die Karte Ihrer Wischbewegung auf dem Touchpad folgt</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-title</source>
        <comment>Quick access settings pane: title of the trackpad swipe mode setting</comment>
        <translation>Wischrichtung auf dem Touchpad</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-description</source>
        <comment>Quick access settings pane: description of the trackpad swipe mode setting</comment>
        <translation>Wählen Sie, ob die Karte Ihrem Finger folgt oder sich in die Gegenrichtung bewegt</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-natural</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Natürlich (folgt dem Finger)</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-inverted</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Umgekehrt (folgt dem Scrollen)</translation>
    </message>
    <message>
        <source>preferences-quick-access.keep-open</source>
        <comment>Quick access settings pane: the description shown instead when auto-close is off</comment>
        <translation>Überlagerung geöffnet lassen, bis sie geschlossen wird</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-preview</source>
        <comment>Quick access settings pane: title of the preview section</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-quick-actions</source>
        <comment>Quick access settings pane: title of the quick actions section</comment>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>preferences-quick-access.quick-actions-description</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Ziehen Sie Listenzeilen, um das Kontextmenü neu anzuordnen. Ziehen Sie Aktionen auf die Vorschau, um ihre Position auf der Karte festzulegen.</translation>
    </message>
    <message>
        <source>preferences-quick-access.reset-actions</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Aktionen zurücksetzen</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-save-or-open</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Speichern / Öffnen</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-edit</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-pin-to-screen</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Auf Bildschirm anheften</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-unpin</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>preferences-quick-access.not-on-card</source>
        <comment>Quick access settings pane: badge of an action that has no place on the preview card</comment>
        <translation>Nicht auf der Karte</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-top</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-bottom</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-left-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Nach links wischen</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-right-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Nach rechts wischen</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-action-dismiss</source>
        <comment>Quick access settings pane: the swipe action that dismisses the card</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-actions-description</source>
        <comment>Quick access settings pane: help of the swipe targets</comment>
        <translation>Ziehen Sie Aktionen auf die runden Wischziele, um festzulegen, was nach einem Wischen mit zwei Fingern ausgeführt wird.</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-reset-to-dismiss</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Auf „Verwerfen“ zurücksetzen</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-clear-action</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Aktion entfernen</translation>
    </message>
    <message>
        <source>preferences-quick-access.closes-after</source>
        <comment>Quick access settings pane: description of the auto-close time. %d is the number of seconds.</comment>
        <translation>Schließt nach %d s</translation>
    </message>
</context>
</TS>
