<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>VideoEditor</name>
    <message>
        <source>video-editor.invalid-file-title</source>
        <comment>Video editor: title of the alert when a dropped or chosen file cannot be edited</comment>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>video-editor.drop-video-here-to-edit</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Déposez une vidéo ici pour la modifier</translation>
    </message>
    <message>
        <source>video-editor.supports-video-formats</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Prend en charge MOV, MP4, GIF et d&apos;autres formats vidéo</translation>
    </message>
    <message>
        <source>video-editor.browse-files</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Parcourir les fichiers…</translation>
    </message>
    <message>
        <source>video-editor.unsupported-file-type</source>
        <comment>Video editor: message of the invalid file alert when the file type is not supported</comment>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>video-editor.file-name-empty</source>
        <comment>Video editor: error when the recording is renamed to an empty name</comment>
        <translation>Le nom du fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>video-editor.file-name-taken</source>
        <comment>Video editor: error when the recording is renamed to the name of a file that exists</comment>
        <translation>Un fichier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>video-editor.file-name-invalid</source>
        <comment>Video editor: error when the new name of the recording holds a slash or a NUL character</comment>
        <translation>Un nom de fichier ne peut contenir ni « / » ni un caractère NUL</translation>
    </message>
    <message>
        <source>video-editor.file-rename-failed</source>
        <comment>Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the system&apos;s reason</comment>
        <translation>Impossible de renommer « %1$@ » en « %2$@ » : %3$@</translation>
    </message>
    <message>
        <source>video-editor.could-not-read-file</source>
        <comment>Video editor: message of the invalid file alert when the file cannot be read</comment>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>video-editor.file-not-found</source>
        <comment>Video editor: message of the invalid file alert when the file does not exist</comment>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>video-editor.select-valid-video-or-gif-file</source>
        <comment>Video editor: message of the invalid file alert asking for a video or GIF file</comment>
        <translation>Veuillez sélectionner un fichier vidéo ou GIF valide</translation>
    </message>
    <message>
        <source>video-editor.exporting-video</source>
        <comment>Video editor: title of the export progress overlay</comment>
        <translation>Exportation de la vidéo</translation>
    </message>
    <message>
        <source>video-editor.zoom-level</source>
        <comment>Label for zoom level controls in the video editor</comment>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>video-editor.zoom-center</source>
        <comment>Label for zoom center controls in the video editor</comment>
        <translation>Centre du zoom</translation>
    </message>
    <message>
        <source>video-editor.top-left</source>
        <comment>Label for the top-left zoom center preset</comment>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>video-editor.top-right</source>
        <comment>Label for the top-right zoom center preset</comment>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>video-editor.center</source>
        <comment>Label for the center zoom preset</comment>
        <translation>Centre</translation>
    </message>
    <message>
        <source>video-editor.bottom-left</source>
        <comment>Label for the bottom-left zoom center preset</comment>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>video-editor.bottom-right</source>
        <comment>Label for the bottom-right zoom center preset</comment>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>video-editor.zooms</source>
        <comment>Label for the zoom track in the video editor timeline</comment>
        <translation>Piste de zoom</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-here</source>
        <comment>Context menu label for adding a zoom segment at the hovered location</comment>
        <translation>Ajouter un zoom ici</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-at-playhead</source>
        <comment>Context menu label for adding a zoom segment at the playhead</comment>
        <translation>Ajouter un zoom à la tête de lecture</translation>
    </message>
    <message>
        <source>video-editor.disable-zoom</source>
        <comment>Context menu label for disabling a zoom segment</comment>
        <translation>Désactiver le zoom</translation>
    </message>
    <message>
        <source>video-editor.enable-zoom</source>
        <comment>Context menu label for enabling a zoom segment</comment>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>video-editor.delete-zoom</source>
        <comment>Context menu label for deleting a zoom segment</comment>
        <translation>Supprimer le zoom</translation>
    </message>
    <message>
        <source>video-editor.remove-all-zooms</source>
        <comment>Context menu label for removing every zoom segment</comment>
        <translation>Retirer tous les zooms</translation>
    </message>
    <message>
        <source>video-editor.click-to-add</source>
        <comment>Placeholder label shown on the zoom track</comment>
        <translation>Cliquer pour ajouter</translation>
    </message>
    <message>
        <source>video-editor.speeds</source>
        <comment>Label for the speed (timelapse) track in the video editor timeline</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>video-editor.add-speed-here</source>
        <comment>Context menu label for adding a speed segment at the hovered location</comment>
        <translation>Ajouter une vitesse ici</translation>
    </message>
    <message>
        <source>video-editor.add-speed-at-playhead</source>
        <comment>Context menu label for adding a speed segment at the playhead</comment>
        <translation>Ajouter une vitesse à la tête de lecture</translation>
    </message>
    <message>
        <source>video-editor.disable-speed</source>
        <comment>Context menu label for disabling a speed segment</comment>
        <translation>Désactiver la vitesse</translation>
    </message>
    <message>
        <source>video-editor.enable-speed</source>
        <comment>Context menu label for enabling a speed segment</comment>
        <translation>Activer la vitesse</translation>
    </message>
    <message>
        <source>video-editor.delete-speed</source>
        <comment>Context menu label for deleting a speed segment</comment>
        <translation>Supprimer la vitesse</translation>
    </message>
    <message>
        <source>video-editor.remove-all-speeds</source>
        <comment>Context menu label for removing every speed segment</comment>
        <translation>Retirer toutes les vitesses</translation>
    </message>
    <message>
        <source>video-editor.speed-click-to-add</source>
        <comment>Placeholder label shown on the speed track</comment>
        <translation>Faire glisser pour régler la vitesse</translation>
    </message>
    <message>
        <source>video-editor.speed-track-tooltip</source>
        <comment>Tooltip describing the speed track</comment>
        <translation>Accélérer ou ralentir une portion (accéléré)</translation>
    </message>
    <message>
        <source>video-editor.speed-zoom-overlap-hint</source>
        <comment>Informational hint when a speed segment overlaps a zoom segment</comment>
        <translation>Cette portion chevauche un zoom — le zoom est lu à la vitesse ajustée.</translation>
    </message>
    <message>
        <source>video-editor.zoom-item</source>
        <comment>Header title for the selected zoom item in the video editor sidebar</comment>
        <translation>Élément de zoom</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse</source>
        <comment>Label for the automatic zoom mode that follows the cursor</comment>
        <translation>Suivre la souris</translation>
    </message>
    <message>
        <source>video-editor.manual</source>
        <comment>Label for the manual zoom mode</comment>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>video-editor.auto</source>
        <comment>Label for the automatic zoom mode</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>video-editor.mouse-tracking-data-unavailable</source>
        <comment>Warning title shown when mouse tracking data is not available for follow-mouse zooms</comment>
        <translation>Données de suivi de la souris indisponibles</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-only-works-with-vuroscreenshot</source>
        <comment>Warning message shown when follow-mouse zoom mode is unavailable</comment>
        <translation>«&#xa0;Suivre la souris&#xa0;» ne fonctionne qu&apos;avec les vidéos enregistrées par Dezavovuru V depuis l&apos;ajout du suivi de la souris.</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-active-description</source>
        <comment>Description shown when follow-mouse zoom mode is active</comment>
        <translation>La position de la caméra suit le trajet enregistré de la souris uniquement pendant que cet élément de zoom est actif.</translation>
    </message>
    <message>
        <source>video-editor.manual-mode-description</source>
        <comment>Description shown when manual zoom mode is active and mouse tracking data is available</comment>
        <translation>Le mode manuel garde le cadrage de la caméra fixe. Passez en «&#xa0;Automatique&#xa0;» si cet élément de zoom doit suivre la souris.</translation>
    </message>
    <message>
        <source>video-editor.no-zoom-selected</source>
        <comment>Empty state title shown when no zoom segment is selected</comment>
        <translation>Aucun zoom sélectionné</translation>
    </message>
    <message>
        <source>video-editor.press-z-to-add-zoom</source>
        <comment>Empty state description shown when no zoom segment is selected</comment>
        <translation>Appuyez sur Z pour ajouter un zoom à la tête de lecture, ou cliquez sur un élément de zoom dans la chronologie.</translation>
    </message>
    <message>
        <source>video-editor.follow-speed</source>
        <comment>Label for the follow speed control</comment>
        <translation>Vitesse de suivi</translation>
    </message>
    <message>
        <source>video-editor.follow-speed-description</source>
        <comment>Description shown for the follow speed control</comment>
        <translation>Des valeurs plus basses donnent un rendu plus calme. Des valeurs plus élevées réagissent plus vite quand le curseur change de direction.</translation>
    </message>
    <message>
        <source>video-editor.fast</source>
        <comment>Preset label for a fast zoom transition</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>video-editor.balanced</source>
        <comment>Preset label for a balanced zoom transition</comment>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <source>video-editor.smooth</source>
        <comment>Preset label for a smooth zoom transition</comment>
        <translation>Douce</translation>
    </message>
    <message>
        <source>video-editor.transition-smoothness</source>
        <comment>Label for the zoom transition smoothness control</comment>
        <translation>Douceur de la transition</translation>
    </message>
    <message>
        <source>video-editor.transition-applies-description</source>
        <comment>Description shown for the zoom transition smoothness control</comment>
        <translation>S&apos;applique à tous les éléments de zoom de cet éditeur. Des valeurs plus élevées donnent un rendu plus calme à l&apos;entrée et à la sortie du zoom.</translation>
    </message>
    <message>
        <source>video-editor.focus-margin</source>
        <comment>Label for the focus margin control</comment>
        <translation>Marge de focalisation</translation>
    </message>
    <message>
        <source>video-editor.focus-margin-description</source>
        <comment>Description shown for the focus margin control</comment>
        <translation>Ajoute une zone de stabilité pour que les petits mouvements du curseur ne déplacent pas sans cesse la caméra.</translation>
    </message>
    <message>
        <source>video-editor.manual-camera-control-only-in-manual-mode</source>
        <comment>Description shown below zoom center controls</comment>
        <translation>Le contrôle manuel de la caméra n&apos;est disponible qu&apos;en mode manuel.</translation>
    </message>
    <message>
        <source>video-editor.save</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>video-editor.convert</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-title</source>
        <comment>Video editor, title: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-message</source>
        <comment>Video editor, message: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Vous avez des modifications vidéo non enregistrées. Voulez-vous enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>video-editor.dont-save</source>
        <comment>Video editor: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-title</source>
        <comment>Video editor, title: the choice of how an edited file is saved</comment>
        <translation>Enregistrer la vidéo modifiée</translation>
    </message>
    <message>
        <source>video-editor.replace-original</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Remplacer l&apos;original</translation>
    </message>
    <message>
        <source>video-editor.save-as-copy</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>video-editor.copy-over-edited-video</source>
        <comment>Video editor: why a copy is not saved when its chosen file is the video being edited</comment>
        <translation>Une copie ne peut pas remplacer la vidéo en cours de modification. Choisissez un autre nom ou utilisez « Remplacer l&apos;original ».</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-title</source>
        <comment>Video editor: title of the alert when the destination file exists</comment>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>video-editor.save-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Enregistrer le GIF</translation>
    </message>
    <message>
        <source>video-editor.save-video-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-file</source>
        <comment>Video editor: message of the save panels</comment>
        <translation>Choisissez où enregistrer le fichier</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-edited-video</source>
        <comment>Video editor: message of the save panel of an edited video</comment>
        <translation>Choisissez où enregistrer la vidéo modifiée</translation>
    </message>
    <message>
        <source>video-editor.file-name-label</source>
        <comment>Video editor: label of the name field of the save panels</comment>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>video-editor.preparing-save</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Préparation de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>video-editor.preparing-export</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Préparation de l&apos;exportation…</translation>
    </message>
    <message>
        <source>video-editor.exporting</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>video-editor.resizing-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Redimensionnement des images…</translation>
    </message>
    <message>
        <source>video-editor.finalizing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>video-editor.no-changes-title</source>
        <comment>Video editor, title: the alert when a GIF resize keeps the same size</comment>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>video-editor.gif-dimensions-not-changed</source>
        <comment>Video editor: the alert when a GIF resize keeps the same size</comment>
        <translation>Les dimensions du GIF n&apos;ont pas changé. Choisissez un autre préréglage de taille pour le redimensionner.</translation>
    </message>
    <message>
        <source>video-editor.save-resized-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Enregistrer le GIF redimensionné</translation>
    </message>
    <message>
        <source>video-editor.resizing-gif</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Redimensionnement du GIF…</translation>
    </message>
    <message>
        <source>video-editor.save-video-copy-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Enregistrer une copie de la vidéo</translation>
    </message>
    <message>
        <source>video-editor.processing-video</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Traitement de la vidéo…</translation>
    </message>
    <message>
        <source>video-editor.applying-effects</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Application des effets…</translation>
    </message>
    <message>
        <source>video-editor.encoding-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Encodage des images…</translation>
    </message>
    <message>
        <source>video-editor.completing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Achèvement…</translation>
    </message>
    <message>
        <source>video-editor.export-failed-title</source>
        <comment>Video editor: title of the alert when an export fails</comment>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-title</source>
        <comment>Video editor: title of the alert when the source file may not be replaced</comment>
        <translation>Impossible de remplacer l&apos;original</translation>
    </message>
    <message>
        <source>video-editor.gif-info</source>
        <comment>Section title for GIF metadata in the video editor</comment>
        <translation>Infos du GIF</translation>
    </message>
    <message>
        <source>video-editor.keep-original</source>
        <comment>Label for keeping the original audio while exporting video</comment>
        <translation>Conserver l&apos;original</translation>
    </message>
    <message>
        <source>video-editor.mute</source>
        <comment>Label for muting audio while exporting video</comment>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>video-editor.custom-volume</source>
        <comment>Label for using a custom audio volume while exporting video</comment>
        <translation>Volume personnalisé</translation>
    </message>
    <message>
        <source>video-editor.audio-volume</source>
        <comment>Label for a single mixed audio volume control in the video editor</comment>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>video-editor.system-audio</source>
        <comment>Label for the system audio volume control in the video editor</comment>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>video-editor.system-audio-short</source>
        <comment>Short label for system audio in the video editor audio summary</comment>
        <translation>Sys.</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio</source>
        <comment>Label for the microphone volume control in the video editor</comment>
        <translation>Micro</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio-short</source>
        <comment>Short label for microphone audio in the video editor audio summary</comment>
        <translation>Micro</translation>
    </message>
    <message>
        <source>video-editor.video-details</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Détails de la vidéo</translation>
    </message>
    <message>
        <source>video-editor.zoom-effects</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Effets de zoom</translation>
    </message>
    <message>
        <source>video-editor.smart-camera</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Caméra intelligente</translation>
    </message>
    <message>
        <source>video-editor.segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>video-editor.mouse-samples</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Échantillons de souris</translation>
    </message>
    <message>
        <source>video-editor.sample-rate</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>video-editor.coord-space</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Espace de coordonnées</translation>
    </message>
    <message>
        <source>video-editor.auto-segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Séquences automatiques</translation>
    </message>
    <message>
        <source>video-editor.show-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key</comment>
        <translation>Afficher les infos vidéo (I)</translation>
    </message>
    <message>
        <source>video-editor.hide-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key</comment>
        <translation>Masquer les infos vidéo (I)</translation>
    </message>
    <message>
        <source>video-editor.filename-placeholder</source>
        <comment>Video editor: placeholder of the rename field in the toolbar</comment>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>video-editor.show-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut</comment>
        <translation>Afficher la barre latérale gauche (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut</comment>
        <translation>Masquer la barre latérale gauche (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.show-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut</comment>
        <translation>Afficher la barre latérale droite (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut</comment>
        <translation>Masquer la barre latérale droite (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.undo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the undo button, with its shortcut</comment>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>video-editor.redo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the redo button, with its shortcut</comment>
        <translation>Rétablir (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>video-editor.aspect-ratio</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>video-editor.failed-to-load-file</source>
        <comment>Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message</comment>
        <translation>Impossible de charger le fichier&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-editor.failed-to-prepare-file</source>
        <comment>Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message</comment>
        <translation>Impossible de préparer le fichier&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-editor.file-cannot-be-opened</source>
        <comment>Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name</comment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%@&#xa0;»&#xa0;: son index est manquant ou endommagé</translation>
    </message>
    <message>
        <source>video-editor.frames-count</source>
        <comment>Label showing the number of GIF frames. %d is the frame count.</comment>
        <translation>Images&#xa0;: %d</translation>
    </message>
    <message>
        <source>video-editor.smaller-file-size-hint</source>
        <comment>Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction.</comment>
        <translation>Fichier environ %d %% plus léger</translation>
    </message>
    <message>
        <source>video-editor.original-dimensions-label</source>
        <comment>Label for the original export dimension preset. The two %d values are width and height.</comment>
        <translation>D&apos;origine (%d × %d)</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track-short</source>
        <comment>Short label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>P%d</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track</source>
        <comment>Label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>Piste audio %d</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-message</source>
        <comment>Video editor: message of the alert when the destination file already exists; %@ is the file name</comment>
        <translation>Un fichier nommé «&#xa0;%@&#xa0;» existe déjà dans le dossier de destination.</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-message</source>
        <comment>Video editor: message of the alert that asks how to save the edited video; %@ is the file name</comment>
        <translation>Comment voulez-vous enregistrer la vidéo modifiée «&#xa0;%@&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-message</source>
        <comment>Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message</comment>
        <translation>Dezavovuru V n&apos;a pas accès en écriture à cet emplacement. Enregistrez plutôt une copie.

%@</translation>
    </message>
    <message>
        <source>video-editor.resize-gif-message</source>
        <comment>Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and height, the last two %d the target width and height</comment>
        <translation>Redimensionner «&#xa0;%@&#xa0;» de %d × %d à %d × %d&#xa0;?</translation>
    </message>
    <message>
        <source>video-editor.drop-not-local-file</source>
        <comment>Video editor: message of the invalid file alert when the dropped item is not a file on this computer</comment>
        <translation>Seuls les fichiers de cet ordinateur peuvent être modifiés</translation>
    </message>
    <message>
        <source>video-editor.drop-file-missing</source>
        <comment>Video editor: why a dropped file could not be copied, after &quot;Failed to prepare file: &quot;</comment>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>video-editor.drop-not-regular-file</source>
        <comment>Video editor: why a dropped item could not be copied: a folder, a pipe or a device</comment>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-too-large</source>
        <comment>Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied</comment>
        <translation>Le fichier fait %@, soit plus que les %@ qui peuvent être ouverts.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-unreadable</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>Le fichier n&apos;a pas pu être lu&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-folder-not-created</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>Le dossier de travail n&apos;a pas pu être créé&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-copy-not-written</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>La copie n&apos;a pas pu être écrite&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-editor.upload-exported-video-message</source>
        <comment>Video editor: message of the alert that offers to upload a file just saved</comment>
        <translation>Voulez-vous téléverser la vidéo exportée vers le cloud&#xa0;?</translation>
    </message>
    <message>
        <source>video-editor.uploading-to-cloud</source>
        <comment>Video editor: the progress message while a file just saved is uploaded</comment>
        <translation>Téléversement vers le cloud…</translation>
    </message>
    <message>
        <source>video-editor-timeline.extracting-frames</source>
        <comment>Loading label shown while the video timeline frame strip is extracting thumbnails</comment>
        <translation>Extraction des images…</translation>
    </message>
    <message>
        <source>video-export.session-creation-failed</source>
        <comment>Video export error: the export cannot be set up</comment>
        <translation>Impossible de créer la session d&apos;exportation</translation>
    </message>
    <message>
        <source>video-export.export-failed</source>
        <comment>Video export error: the export fails</comment>
        <translation>Échec de l&apos;exportation vidéo</translation>
    </message>
    <message>
        <source>video-export.write-failed</source>
        <comment>Video export error: the exported video could not be written; the first %@ is the file name, the second the folder&apos;s path, the third the system&apos;s reason</comment>
        <translation>Impossible d&apos;écrire «&#xa0;%@&#xa0;» dans le dossier «&#xa0;%@&#xa0;»&#xa0;: %@</translation>
    </message>
    <message>
        <source>video-export.source-changed</source>
        <comment>Video export error: the video file was replaced or rewritten after the editor opened it</comment>
        <translation>Le fichier vidéo a changé depuis son ouverture dans l&apos;éditeur. Rouvrez-le pour modifier le fichier actuel.</translation>
    </message>
    <message>
        <source>video-export.range-past-end</source>
        <comment>Video export error: the kept range of the edit runs past the end of the video file</comment>
        <translation>La modification demande plus de vidéo que le fichier n&apos;en contient. Rouvrez la vidéo pour la modifier.</translation>
    </message>
    <message>
        <source>zoom-compositor.no-video-track</source>
        <comment>Video export zoom effects error: the export finds no usable video track</comment>
        <translation>Le format du fichier vidéo est incompatible ou endommagé. Essayez de réenregistrer.</translation>
    </message>
    <message>
        <source>zoom-compositor.composition-failed</source>
        <comment>Video export zoom effects error: applying the zoom effects fails</comment>
        <translation>Impossible d&apos;appliquer les effets de zoom. La vidéo est peut-être endommagée ou dans un format non pris en charge.</translation>
    </message>
    <message>
        <source>zoom-compositor.track-mismatch</source>
        <comment>Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected track identifier, the second %@ the available track identifiers, joined by &quot;, &quot;</comment>
        <translation>Incohérence d&apos;ID de piste&#xa0;: %@ attendu, disponible&#xa0;: %@. Essayez de réexporter.</translation>
    </message>
</context>
</TS>
