<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Annotate</name>
    <message>
        <source>annotate.tool.selection</source>
        <comment>Annotation tool display name</comment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>annotate.tool.crop</source>
        <comment>Annotation tool display name</comment>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>annotate.tool.rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Rectangle vide</translation>
    </message>
    <message>
        <source>annotate.tool.filled-rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>annotate.tool.oval</source>
        <comment>Annotation tool display name</comment>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>annotate.tool.arrow</source>
        <comment>Annotation tool display name</comment>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>annotate.tool.line</source>
        <comment>Annotation tool display name</comment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>annotate.tool.text</source>
        <comment>Annotation tool display name</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>annotate.tool.highlighter</source>
        <comment>Annotation tool display name</comment>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>annotate.tool.blur</source>
        <comment>Annotation tool display name</comment>
        <translation>Flou</translation>
    </message>
    <message>
        <source>annotate.tool.spotlight</source>
        <comment>Annotation tool display name</comment>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>annotate.tool.counter</source>
        <comment>Annotation tool display name</comment>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>annotate.tool.watermark</source>
        <comment>Annotation tool display name</comment>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>annotate.tool.pencil</source>
        <comment>Annotation tool display name</comment>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>annotate.tool.mockup</source>
        <comment>Annotation tool display name</comment>
        <translation>Maquette</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-title</source>
        <comment>Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Cloud non configuré</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-message</source>
        <comment>Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Veuillez configurer vos identifiants cloud dans Paramètres → Stockage cloud avant de téléverser.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-title</source>
        <comment>Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Écraser le fichier cloud&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Cette image a déjà été téléversée vers le cloud. Un nouveau téléversement remplacera le fichier existant par vos modifications.</translation>
    </message>
    <message>
        <source>annotate.mode-annotate</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>annotate.mode-mockup</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Maquette</translation>
    </message>
    <message>
        <source>annotate.mode-preview</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>annotate.drag-to-app</source>
        <comment>Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>Glisser vers une app</translation>
    </message>
    <message>
        <source>annotate.drag-to-app-help</source>
        <comment>Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>Faites glisser ceci vers une autre application pour partager l&apos;image annotée</translation>
    </message>
    <message>
        <source>annotate.extract-text</source>
        <comment>Context-menu action that extracts text from the underlying image</comment>
        <translation>Extraire le texte</translation>
    </message>
    <message>
        <source>annotate.new-window</source>
        <comment>Annotation editor: tooltip of the button that opens another, independent editor window</comment>
        <translation>Nouvelle fenêtre d&apos;annotation</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-title</source>
        <comment>Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Charger l&apos;image du presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-message</source>
        <comment>Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>L&apos;éditeur d&apos;annotation a trouvé une image dans votre presse-papiers. La charger sur le canevas&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.load-image-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Charger l&apos;image</translation>
    </message>
    <message>
        <source>annotate.not-now-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>annotate.dont-ask-again</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>annotate.uploaded-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Téléversé vers le cloud</translation>
    </message>
    <message>
        <source>annotate.reupload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Téléverser à nouveau vers le cloud</translation>
    </message>
    <message>
        <source>annotate.upload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Téléverser vers le cloud</translation>
    </message>
    <message>
        <source>annotate.pin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows</comment>
        <translation>Épingler la fenêtre</translation>
    </message>
    <message>
        <source>annotate.unpin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button while the editor window is pinned</comment>
        <translation>Détacher la fenêtre</translation>
    </message>
    <message>
        <source>annotate.copy-to-clipboard</source>
        <comment>Annotation editor: tooltip of the bottom bar button that copies the annotated image</comment>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-title</source>
        <comment>Annotation editor: title of the confirmation before the source screenshot is deleted</comment>
        <translation>Supprimer le Dezavovuru</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash</comment>
        <translation>Impossible de mettre à la corbeille</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Téléversement non démarré</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Dezavovuru V n&apos;a pas pu enregistrer l&apos;image modifiée&#xa0;; rien n&apos;a donc été téléversé.</translation>
    </message>
    <message>
        <source>annotate.background-cutout-title</source>
        <comment>Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>Détourage de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>annotate.unable-to-remove-background</source>
        <comment>Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>Impossible de supprimer l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>annotate.crop</source>
        <comment>Annotation editor: top toolbar button that starts cropping</comment>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>annotate.rotate-left</source>
        <comment>Annotation editor: top toolbar button that rotates the source image counter-clockwise</comment>
        <translation>Faire pivoter de 90° vers la gauche</translation>
    </message>
    <message>
        <source>annotate.rotate-right</source>
        <comment>Annotation editor: top toolbar button that rotates the source image clockwise</comment>
        <translation>Faire pivoter de 90° vers la droite</translation>
    </message>
    <message>
        <source>annotate.toggle-sidebar</source>
        <comment>Annotation editor: top toolbar button and editor action that shows or hides the sidebar</comment>
        <translation>Afficher/masquer la barre latérale</translation>
    </message>
    <message>
        <source>annotate.auto-redact-sensitive-data</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Masquer automatiquement les données sensibles</translation>
    </message>
    <message>
        <source>annotate.auto-redact</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-scanning</source>
        <comment>Toast and tooltip shown while annotate scans locally for sensitive data</comment>
        <translation>Recherche de données sensibles…</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-no-matches</source>
        <comment>Toast shown when automatic sensitive-data redaction finds no matches</comment>
        <translation>Aucune donnée sensible trouvée.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-image-unavailable</source>
        <comment>Toast shown when automatic sensitive-data redaction cannot run because no image is loaded</comment>
        <translation>Aucune image à analyser.</translation>
    </message>
    <message>
        <source>annotate.background-removed-click-to-restore</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Arrière-plan supprimé (cliquer pour restaurer)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crops-when-safe</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Supprimer l&apos;arrière-plan (recadrage auto si possible)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crop-disabled</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Supprimer l&apos;arrière-plan (recadrage auto désactivé dans les paramètres)</translation>
    </message>
    <message>
        <source>annotate.drop-image-here</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>Déposez une image ici</translation>
    </message>
    <message>
        <source>annotate.capture-screenshot-to-annotate</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>ou faites une capture d&apos;écran à annoter</translation>
    </message>
    <message>
        <source>annotate.background-ratio</source>
        <comment>Annotation editor: title of the background ratio picker of the sidebar</comment>
        <translation>Proportions de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>annotate.toggle-rule-of-thirds-grid</source>
        <comment>Annotation editor: crop toolbar button that shows or hides the rule of thirds grid</comment>
        <translation>Afficher/masquer la grille des tiers</translation>
    </message>
    <message>
        <source>annotate.toggle-crop-orientation</source>
        <comment>Annotation editor: swaps the crop ratio between landscape and portrait</comment>
        <translation>Changer l&apos;orientation du rognage</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges</source>
        <comment>Annotation editor: tooltip of the crop snapping toggle and title of its setting</comment>
        <translation>Aimanter aux bords</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-hint</source>
        <comment>Annotation editor: hint appended to the crop snapping tooltip</comment>
        <translation>Maintenez Ctrl pour désactiver temporairement l&apos;aimantation</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-description</source>
        <comment>Annotation editor and annotation settings: description of the crop snapping setting</comment>
        <translation>Aimanter les bords du rognage aux limites du contenu pendant le glissement. Maintenez Ctrl pour désactiver temporairement.</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping</source>
        <comment>Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting</comment>
        <translation>Aimanter le surlignage au texte</translation>
    </message>
    <message>
        <source>annotate.text-snap</source>
        <comment>Annotation editor: the compact label of the highlighter&apos;s text-snapping toggle in the quick properties bar</comment>
        <translation>Aimanter</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping-description</source>
        <comment>Annotation editor and annotation settings: description of the highlighter text snapping setting</comment>
        <translation>Aligner les traits du surligneur sur les lignes de texte proches pendant le glissement. Maintenez Ctrl pour désactiver temporairement.</translation>
    </message>
    <message>
        <source>annotate.auto-crop-to-content</source>
        <comment>Annotation editor: tooltip of the auto-crop button</comment>
        <translation>Recadrer automatiquement sur le contenu</translation>
    </message>
    <message>
        <source>annotate.auto-crop-no-content</source>
        <comment>Toast shown when auto-crop finds no content borders or subject inside the crop selection</comment>
        <translation>Aucun contenu détecté pour le recadrage</translation>
    </message>
    <message>
        <source>annotate.toggle-aspect-ratio-orientation</source>
        <comment>Annotation editor: button that swaps the background ratio between landscape and portrait</comment>
        <translation>Changer l&apos;orientation des proportions</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-title</source>
        <comment>Annotation editor, title: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-message</source>
        <comment>Annotation editor, message: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Vous avez des modifications non enregistrées. Voulez-vous enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.dont-save</source>
        <comment>Annotation editor: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>annotate.save-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the chosen location cannot be written</comment>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>annotate.save-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the chosen location cannot be written</comment>
        <translation>Dezavovuru V n&apos;a pas pu écrire à l&apos;emplacement sélectionné. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>annotate.source-write-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from</comment>
        <translation>Dezavovuru V n&apos;a pas pu écrire l&apos;image modifiée dans son fichier. Vos modifications restent ouvertes dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>annotate.render-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Image non créée</translation>
    </message>
    <message>
        <source>annotate.render-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Dezavovuru V n&apos;a pas pu créer l&apos;image modifiée. Vos modifications restent ouvertes dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-on-save-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Cette image a déjà été téléversée vers le cloud. L&apos;enregistrement remplacera le fichier cloud par vos modifications.</translation>
    </message>
    <message>
        <source>annotate.default-annotated-file-name</source>
        <comment>Default file name for a new annotated image without a source URL</comment>
        <translation>image_annotee</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-title</source>
        <comment>Alert title shown before saving a transparent cutout image as JPEG</comment>
        <translation>Le JPEG supprime la transparence</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-message</source>
        <comment>Alert message shown before saving a transparent cutout image as JPEG</comment>
        <translation>Cette image utilise un arrière-plan détouré transparent. L&apos;enregistrement en JPEG remplacera la transparence par un fond opaque. Utilisez PNG ou WebP pour conserver la transparence.</translation>
    </message>
    <message>
        <source>annotate.save-as-jpeg</source>
        <comment>Button title for confirming JPEG export without transparency</comment>
        <translation>Enregistrer en JPEG</translation>
    </message>
    <message>
        <source>annotate.presets</source>
        <comment>Annotation editor: title of the canvas preset picker of the sidebar</comment>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>annotate.select-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Choisir un préréglage</translation>
    </message>
    <message>
        <source>annotate.reset-canvas-effects-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Réinitialiser l&apos;arrière-plan, la marge intérieure, l&apos;ombre et les coins</translation>
    </message>
    <message>
        <source>annotate.apply-saved-style-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Appliquer un préréglage de style enregistré</translation>
    </message>
    <message>
        <source>annotate.add-new-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>annotate.no-presets-yet</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Aucun préréglage pour l&apos;instant</translation>
    </message>
    <message>
        <source>annotate.delete-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>annotate.set-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Utiliser comme préréglage par défaut</translation>
    </message>
    <message>
        <source>annotate.clear-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Retirer le préréglage par défaut</translation>
    </message>
    <message>
        <source>annotate.update-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Mettre à jour le préréglage</translation>
    </message>
    <message>
        <source>annotate.update-selected-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Mettre à jour le préréglage sélectionné avec les valeurs actuelles</translation>
    </message>
    <message>
        <source>annotate.save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>annotate.save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Saisissez un nom pour ce préréglage de canevas.</translation>
    </message>
    <message>
        <source>annotate.update-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Mettre à jour le préréglage</translation>
    </message>
    <message>
        <source>annotate.delete-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>annotate.preset-name-placeholder</source>
        <comment>Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Limite de préréglages atteinte</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Vous pouvez enregistrer jusqu&apos;à 20 préréglages. Supprimez-en un pour en ajouter un nouveau.</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Impossible d&apos;enregistrer le préréglage</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Le style de canevas actuel ne peut pas être enregistré comme préréglage pour le moment.</translation>
    </message>
    <message>
        <source>annotate.loading-wallpapers</source>
        <comment>Annotation editor: shown in the background sidebar while the wallpapers load</comment>
        <translation>Chargement des fonds d&apos;écran…</translation>
    </message>
    <message>
        <source>annotate.remove-custom-wallpaper</source>
        <comment>Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar</comment>
        <translation>Retirer le fond d&apos;écran personnalisé</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-title</source>
        <comment>Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image</comment>
        <translation>Impossible d&apos;ajouter le fond d&apos;écran</translation>
    </message>
    <message>
        <source>annotate.text-style</source>
        <comment>Annotation editor: title of the text style controls of the quick properties bar</comment>
        <translation>Style du texte</translation>
    </message>
    <message>
        <source>annotate.annotation</source>
        <comment>Section title for annotate item properties</comment>
        <translation>Propriétés de l&apos;annotation</translation>
    </message>
    <message>
        <source>annotate.alignment</source>
        <comment>Annotation editor: title of the alignment controls</comment>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>annotate.blur-type</source>
        <comment>Annotation editor: title of the blur type picker of the quick properties bar</comment>
        <translation>Type de flou</translation>
    </message>
    <message>
        <source>annotate.pixelated</source>
        <comment>Label for pixelated blur style</comment>
        <translation>Pixelisé</translation>
    </message>
    <message>
        <source>annotate.gaussian</source>
        <comment>Label for gaussian blur style</comment>
        <translation>Gaussien</translation>
    </message>
    <message>
        <source>annotate.hexagonal</source>
        <comment>Label for hexagonal blur style</comment>
        <translation>Hexagones</translation>
    </message>
    <message>
        <source>annotate.crystallized</source>
        <comment>Label for starry tape cover style</comment>
        <translation>Étoilé</translation>
    </message>
    <message>
        <source>annotate.pointillism</source>
        <comment>Label for grid tape cover style</comment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>annotate.halftone</source>
        <comment>Label for gingham tape cover style</comment>
        <translation>Vichy</translation>
    </message>
    <message>
        <source>annotate.tape</source>
        <comment>Label for tape cover style</comment>
        <translation>Ruban adhésif</translation>
    </message>
    <message>
        <source>annotate.washi</source>
        <comment>Label for washi cover style</comment>
        <translation>Ruban washi</translation>
    </message>
    <message>
        <source>annotate.blurred-background</source>
        <comment>Annotation editor: the blurred background section and its four presets</comment>
        <translation>Flouté</translation>
    </message>
    <message>
        <source>annotate.blurred-background-soft</source>
        <comment>Label for the soft blurred background preset</comment>
        <translation>Doux</translation>
    </message>
    <message>
        <source>annotate.blurred-background-frosted</source>
        <comment>Label for the frosted blurred background preset</comment>
        <translation>Givré</translation>
    </message>
    <message>
        <source>annotate.blurred-background-vivid</source>
        <comment>Label for the vivid blurred background preset</comment>
        <translation>Vif</translation>
    </message>
    <message>
        <source>annotate.blurred-background-dim</source>
        <comment>Label for the dim blurred background preset</comment>
        <translation>Tamisé</translation>
    </message>
    <message>
        <source>annotate.watermark-single</source>
        <comment>Label for a single watermark style</comment>
        <translation>Unique</translation>
    </message>
    <message>
        <source>annotate.watermark-diagonal</source>
        <comment>Label for a centered diagonal watermark style</comment>
        <translation>En diagonale</translation>
    </message>
    <message>
        <source>annotate.watermark-tiled</source>
        <comment>Label for a repeated tiled watermark style</comment>
        <translation>Répété</translation>
    </message>
    <message>
        <source>annotate.watermark-opacity</source>
        <comment>Annotation editor: label of the watermark opacity control</comment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>annotate.spotlight-opacity</source>
        <comment>Annotation editor: labels the spotlight&apos;s darkness control</comment>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>annotate.straight</source>
        <comment>Label for the straight arrow style</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>annotate.curvedRight</source>
        <comment>Label for the curved right arrow style</comment>
        <translation>Courbée à droite</translation>
    </message>
    <message>
        <source>annotate.curvedLeft</source>
        <comment>Label for the curved left arrow style</comment>
        <translation>Courbée à gauche</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-normal</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-reversed</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>annotate.flip-arrow-bend</source>
        <comment>Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow</comment>
        <translation>Inverser la courbure</translation>
    </message>
    <message>
        <source>annotate.arrow-type-classic</source>
        <comment>Label for the classic line-based arrow type</comment>
        <translation>Classique</translation>
    </message>
    <message>
        <source>annotate.arrow-type-tapered</source>
        <comment>Label for the tapered arrow type</comment>
        <translation>Effilée</translation>
    </message>
    <message>
        <source>annotate.arrow-type-outlined</source>
        <comment>Label for the outlined tapered arrow type</comment>
        <translation>À contour</translation>
    </message>
    <message>
        <source>annotate.arrow-start-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>annotate.arrow-end-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>annotate.arrow-head-none</source>
        <comment>Arrow endpoint style with no decoration</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>annotate.arrow-head-arrow</source>
        <comment>Arrow endpoint style drawn as an arrowhead</comment>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>annotate.arrow-head-circle</source>
        <comment>Arrow endpoint style drawn as a filled circle</comment>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>annotate.line-style</source>
        <comment>Annotation editor: title of the line style picker (solid, dashed, dotted)</comment>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>annotate.line-style-solid</source>
        <comment>Line style drawn as a continuous stroke</comment>
        <translation>Continue</translation>
    </message>
    <message>
        <source>annotate.line-style-dashed</source>
        <comment>Line style drawn as dashes</comment>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>annotate.line-style-dotted</source>
        <comment>Line style drawn as dots</comment>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>annotate.x-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>annotate.y-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>annotate.z-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>annotate.depth</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>annotate.reset-mockup</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Réinitialiser la maquette</translation>
    </message>
    <message>
        <source>annotate.fit-with-shortcut</source>
        <comment>Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed</comment>
        <translation>Ajuster (%@)</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-message</source>
        <comment>Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name</comment>
        <translation>«&#xa0;%@&#xa0;» sera mis à la corbeille.</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first %@ is the file name, the second the system&apos;s reason</comment>
        <translation>«&#xa0;%@&#xa0;» n&apos;a pas pu être mis à la corbeille&#xa0;; rien n&apos;a donc été supprimé. %@</translation>
    </message>
    <message>
        <source>annotate.delete-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name</comment>
        <translation>Supprimer «&#xa0;%@&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.update-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset name</comment>
        <translation>Remplacer «&#xa0;%@&#xa0;» par les réglages actuels&#xa0;?</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-message</source>
        <comment>Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ is the file name</comment>
        <translation>«&#xa0;%@&#xa0;» n&apos;a pas pu être lu comme une image.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-complete</source>
        <comment>Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added.</comment>
        <translation>Masquages ajoutés&#xa0;: %d</translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-not-opened</source>
        <comment>Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the number of files that could not be opened; the first names follow</comment>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être ouvert.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être ouverts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.more-files-not-opened</source>
        <comment>Last line of the list of files that could not be opened, below the first names: %n is the number of files not named</comment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-left-out</source>
        <comment>Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that were not opened</comment>
        <translation>
            <numerusform>%n fichier a été laissé de côté.</numerusform>
            <numerusform>%n fichiers ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>annotate.files-at-once-limit</source>
        <comment>Follows the number of files left out: %d is the most files the editor opens at once (always more than one)</comment>
        <translation>L&apos;éditeur ouvre au plus %d fichiers à la fois.</translation>
    </message>
    <message>
        <source>annotate.clipboard-picture-too-large</source>
        <comment>Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in pixels, %3$d the most megapixels (millions of pixels) the editor opens</comment>
        <translation>L&apos;image du presse-papiers est trop grande pour être collée : %1$d × %2$d pixels, et l&apos;éditeur ouvre des images de %3$d mégapixels au plus.</translation>
    </message>
    <message>
        <source>annotate.file-not-opened</source>
        <comment>Annotation editor, alert or list line when a file could not be opened: %@ is the file name</comment>
        <translation>Impossible d’ouvrir « %@ ».</translation>
    </message>
    <message>
        <source>annotate.file-not-a-picture</source>
        <comment>Annotation editor, the reason a file could not be opened: it is no picture the editor decodes</comment>
        <translation>Ce n’est pas une image dans un format que l’éditeur lit (PNG, JPEG, WebP, GIF, TIFF ou HEIC), ou le fichier est endommagé.</translation>
    </message>
    <message>
        <source>annotate.picture-too-many-pixels</source>
        <comment>Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture&apos;s size in pixels, %3$d its megapixels (millions of pixels), %4$d the most megapixels the editor opens</comment>
        <translation>L’image fait %1$d × %2$d pixels (%3$d mégapixels) ; l’éditeur ouvre les images d’au plus %4$d mégapixels.</translation>
    </message>
    <message>
        <source>annotate-context.selected</source>
        <comment>Quick properties title for a selected annotation. %@ is the localized tool name.</comment>
        <translation>Sélection&#xa0;: %@</translation>
    </message>
    <message>
        <source>annotate-context.defaults</source>
        <comment>Quick properties title for annotation tool defaults. %@ is the localized tool name.</comment>
        <translation>Réglages par défaut&#xa0;: %@</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangle</source>
        <comment>In-place toolbar: tooltip of the rectangle tool</comment>
        <translation>Rectangle vide</translation>
    </message>
    <message>
        <source>annotate.ovet.oval</source>
        <comment>In-place toolbar: tooltip of the oval tool</comment>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>annotate.ovet.line</source>
        <comment>In-place toolbar: tooltip of the line tool</comment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>annotate.ovet.arrow</source>
        <comment>In-place toolbar: tooltip of the arrow tool</comment>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>annotate.ovet.brush</source>
        <comment>In-place toolbar: tooltip of the freehand brush tool</comment>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>annotate.ovet.text</source>
        <comment>In-place toolbar: tooltip of the text tool</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>annotate.ovet.mosaic</source>
        <comment>In-place toolbar: tooltip of the mosaic tool</comment>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight</source>
        <comment>In-place toolbar: tooltip of the highlight tool</comment>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark</source>
        <comment>In-place toolbar: tooltip of the watermark tool</comment>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>annotate.ovet.pin-to-screen</source>
        <comment>In-place toolbar: toolbar action: pin the capture on screen</comment>
        <translation>Épingler à l&apos;écran</translation>
    </message>
    <message>
        <source>annotate.ovet.translate</source>
        <comment>In-place toolbar: toolbar action: translate the text in the capture</comment>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>annotate.ovet.image-to-text</source>
        <comment>In-place toolbar: toolbar action: text recognition</comment>
        <translation>Image vers texte</translation>
    </message>
    <message>
        <source>annotate.ovet.read-qr-code</source>
        <comment>In-place toolbar: toolbar action: read a QR code</comment>
        <translation>Lire le code QR</translation>
    </message>
    <message>
        <source>annotate.ovet.scrollshot</source>
        <comment>In-place toolbar: toolbar action: scrolling capture</comment>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>annotate.ovet.undo</source>
        <comment>In-place toolbar: toolbar action: undo</comment>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>annotate.ovet.download</source>
        <comment>In-place toolbar: toolbar action: save to disk</comment>
        <translation>Télécharger (Ctrl+S)</translation>
    </message>
    <message>
        <source>annotate.ovet.quit</source>
        <comment>In-place toolbar: toolbar action: close the capture</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>annotate.ovet.save-to-clipboard</source>
        <comment>In-place toolbar: toolbar action: copy and close</comment>
        <translation>Enregistrer dans le presse-papiers</translation>
    </message>
    <message>
        <source>annotate.ovet.move-selection</source>
        <comment>In-place toolbar: accessibility label of the toolbar&apos;s drag handle</comment>
        <translation>Faire glisser pour déplacer</translation>
    </message>
    <message>
        <source>annotate.ovet.thickness</source>
        <comment>In-place toolbar: properties bar: thickness dots</comment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>annotate.ovet.fill</source>
        <comment>In-place toolbar: properties bar: filled text style</comment>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>annotate.ovet.outline</source>
        <comment>In-place toolbar: properties bar: outlined text style</comment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>annotate.ovet.normal</source>
        <comment>In-place toolbar: properties bar: plain text style</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>annotate.ovet.font-size</source>
        <comment>In-place toolbar: properties bar: font size box</comment>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>annotate.ovet.pixelate</source>
        <comment>In-place toolbar: properties bar: pixelated mosaic effect</comment>
        <translation>Pixeliser</translation>
    </message>
    <message>
        <source>annotate.ovet.gaussian-blur</source>
        <comment>In-place toolbar: properties bar: Gaussian blur mosaic effect</comment>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>annotate.ovet.solid</source>
        <comment>In-place toolbar: properties bar: solid black redaction effect</comment>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>annotate.ovet.auto-blur</source>
        <comment>In-place toolbar: properties bar: detect and blur sensitive text</comment>
        <translation>Flou auto</translation>
    </message>
    <message>
        <source>annotate.ovet.point</source>
        <comment>In-place toolbar: properties bar: paint the mosaic with a brush</comment>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangles</source>
        <comment>In-place toolbar: properties bar: drag mosaic rectangles</comment>
        <translation>Zones rectangulaires</translation>
    </message>
    <message>
        <source>annotate.ovet.blur-intensity</source>
        <comment>In-place toolbar: properties bar: mosaic strength slider</comment>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>annotate.ovet.opacity</source>
        <comment>In-place toolbar: properties bar: opacity slider</comment>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rectangle</source>
        <comment>In-place toolbar: properties bar: rectangular highlight</comment>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-ellipse</source>
        <comment>In-place toolbar: properties bar: elliptical highlight</comment>
        <translation>Elliptique</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rounded-rectangle</source>
        <comment>In-place toolbar: properties bar: rounded-rectangle highlight</comment>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>annotate.ovet.tag</source>
        <comment>Ovet toolbar tooltip and tool name: location dot with a label</comment>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>annotate.ovet.color-red</source>
        <comment>Ovet palette colour name</comment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>annotate.ovet.color-yellow</source>
        <comment>Ovet palette colour name</comment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>annotate.ovet.color-green</source>
        <comment>Ovet palette colour name</comment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>annotate.ovet.color-blue</source>
        <comment>Ovet palette colour name</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>annotate.ovet.color-black</source>
        <comment>Ovet palette colour name</comment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>annotate.ovet.color-grey</source>
        <comment>Ovet palette colour name</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>annotate.ovet.color-white</source>
        <comment>Ovet palette colour name</comment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark-placeholder</source>
        <comment>Placeholder of the inline watermark text field. {num} is the greatest number of characters.</comment>
        <translation>Saisissez jusqu&apos;à {num} caractères</translation>
    </message>
</context>
</TS>
