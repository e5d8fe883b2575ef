<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Common</name>
    <message>
        <source>action.capture-area</source>
        <comment>Action name of the area screenshot, in shortcut lists, menus and settings</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>action.capture-repeat-area</source>
        <comment>Action name that captures the last selected area again, in shortcut lists, menus and settings</comment>
        <translation>Répéter le Dezavovuru de zone</translation>
    </message>
    <message>
        <source>action.capture-area-annotate</source>
        <comment>Action name that captures an area and marks it up in place, in shortcut lists, menus and settings</comment>
        <translation>Capturer et annoter</translation>
    </message>
    <message>
        <source>action.capture-fullscreen</source>
        <comment>Action name that captures the whole screen, in shortcut lists, menus and settings</comment>
        <translation>Capturer tout l&apos;écran</translation>
    </message>
    <message>
        <source>action.capture-active-window</source>
        <comment>Action name that captures the active window at once, in shortcut lists, menus and settings</comment>
        <translation>Capturer la fenêtre active</translation>
    </message>
    <message>
        <source>action.scrolling-capture</source>
        <comment>Action name of the scrolling capture, in shortcut lists, menus and settings</comment>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>action.capture-text-ocr</source>
        <comment>Action name of the text recognition capture, in shortcut lists, menus and settings</comment>
        <translation>Image vers texte</translation>
    </message>
    <message>
        <source>action.capture-smart-element</source>
        <comment>Action name of the smart element capture, in shortcut lists, menus and settings</comment>
        <translation>Capture intelligente d&apos;élément</translation>
    </message>
    <message>
        <source>action.capture-subject</source>
        <comment>Action name of the capture with the subject cut out, in shortcut lists, menus and settings</comment>
        <translation>Capturer le sujet</translation>
    </message>
    <message>
        <source>action.record-video</source>
        <comment>Action name that starts a screen recording, in shortcut lists, menus and settings</comment>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>action.pause-resume-recording</source>
        <comment>Action name of the optional shortcut that pauses and resumes a recording</comment>
        <translation>Suspendre/reprendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>action.toggle-pen-recording</source>
        <comment>Action name that shows or hides the drawing overlay during a recording</comment>
        <translation>Afficher/masquer stylo et annotations</translation>
    </message>
    <message>
        <source>action.restart-recording</source>
        <comment>Action name that restarts the recording session</comment>
        <translation>Réenregistrer / Recommencer</translation>
    </message>
    <message>
        <source>action.delete-recording</source>
        <comment>Action name that cancels and deletes the active recording</comment>
        <translation>Supprimer / Annuler</translation>
    </message>
    <message>
        <source>action.open-annotate</source>
        <comment>Action name that opens the annotation editor</comment>
        <translation>Ouvrir l&apos;éditeur d&apos;annotation</translation>
    </message>
    <message>
        <source>action.open-video-editor</source>
        <comment>Action name that opens the video editor</comment>
        <translation>Ouvrir l&apos;éditeur vidéo</translation>
    </message>
    <message>
        <source>action.cloud-uploads</source>
        <comment>Action name that opens the cloud uploads window</comment>
        <translation>Téléversements cloud</translation>
    </message>
    <message>
        <source>action.show-shortcut-list</source>
        <comment>Action name that opens the shortcut cheat sheet</comment>
        <translation>Afficher la liste des raccourcis</translation>
    </message>
    <message>
        <source>action.show-quick-access-overlay</source>
        <comment>Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action</comment>
        <translation>Afficher la superposition d&apos;accès rapide</translation>
    </message>
    <message>
        <source>action.open-history</source>
        <comment>Action name that opens the capture history</comment>
        <translation>Ouvrir l&apos;historique</translation>
    </message>
    <message>
        <source>common.continue</source>
        <comment>Generic continue button title</comment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>common.close</source>
        <comment>Generic close button title</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>common.off</source>
        <comment>Label shown when a shortcut or feature is turned off</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>common.width</source>
        <comment>Generic label for width</comment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>common.height</source>
        <comment>Generic label for height</comment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>common.on</source>
        <comment>Label shown when a shortcut or feature is turned on</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>common.display</source>
        <comment>Generic display (screen) label</comment>
        <translation>Écran</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <comment>Generic cancel button title</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>common.ok</source>
        <comment>Generic confirmation button title</comment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>common.not-granted</source>
        <comment>Status of a permission or access that has not been granted</comment>
        <translation>Non accordée</translation>
    </message>
    <message>
        <source>common.open-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>common.refresh</source>
        <comment>Generic refresh button title</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>common.disable</source>
        <comment>Generic destructive button title that turns a feature off</comment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>common.open-system-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>common.reset-to-default</source>
        <comment>Generic button title to reset a setting to its default value</comment>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>common.import</source>
        <comment>Generic import button title</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>common.export</source>
        <comment>Generic export button title</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>common.share</source>
        <comment>Generic share button title</comment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>common.save-as</source>
        <comment>Generic save-as button title</comment>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>common.save</source>
        <comment>Generic save button title</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>common.none</source>
        <comment>Generic none option label</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>common.reset</source>
        <comment>Generic reset button title</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>common.done</source>
        <comment>Generic done button title</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>common.apply</source>
        <comment>Generic apply button title</comment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>common.delete</source>
        <comment>Generic delete button title</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>common.overwrite</source>
        <comment>Generic button title that replaces an existing file</comment>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>common.undo</source>
        <comment>Generic undo button title</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>common.redo</source>
        <comment>Generic redo button title</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>common.copied-to-clipboard</source>
        <comment>Toast shown after content was copied to the clipboard</comment>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>common.copy</source>
        <comment>Generic copy button title</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>common.open</source>
        <comment>Generic open button title</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>common.restore</source>
        <comment>Generic restore button title</comment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>common.open-in-finder</source>
        <comment>Button or tooltip title that shows a file in the file manager</comment>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>common.move-to-trash</source>
        <comment>Generic destructive button title that moves a file to the Trash</comment>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>common.rename-file</source>
        <comment>Button or tooltip title that renames a file</comment>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>common.file</source>
        <comment>Generic file field label</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>common.name</source>
        <comment>Generic name field label</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>common.path</source>
        <comment>Generic path field label</comment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>common.size</source>
        <comment>Generic size field label</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>common.format</source>
        <comment>Generic format field label</comment>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>common.resolution</source>
        <comment>Generic resolution field label</comment>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>common.aspect-ratio</source>
        <comment>Generic aspect ratio field label</comment>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>common.duration</source>
        <comment>Generic duration field label</comment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>common.created</source>
        <comment>Generic creation date field label</comment>
        <translation>Créé</translation>
    </message>
    <message>
        <source>common.modified</source>
        <comment>Generic modification date field label</comment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>common.status</source>
        <comment>Generic status field label</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>common.current-size</source>
        <comment>Generic current file size label</comment>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>common.estimated-size</source>
        <comment>Generic estimated file size label</comment>
        <translation>Taille estimée</translation>
    </message>
    <message>
        <source>common.quality</source>
        <comment>Generic quality section title</comment>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>common.dimensions</source>
        <comment>Generic dimensions section title</comment>
        <translation>Dimensions de l&apos;image</translation>
    </message>
    <message>
        <source>common.audio</source>
        <comment>Generic audio section title</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>common.video</source>
        <comment>Generic video section title</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>common.background</source>
        <comment>Generic background section title</comment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>common.colors</source>
        <comment>Generic colors section title</comment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>common.gradients</source>
        <comment>Generic gradients section title</comment>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>common.wallpapers</source>
        <comment>Generic wallpapers section title</comment>
        <translation>Fonds d&apos;écran</translation>
    </message>
    <message>
        <source>common.padding</source>
        <comment>Generic padding section title</comment>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>common.shadow</source>
        <comment>Generic shadow section title</comment>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>common.corners</source>
        <comment>Generic corners section title</comment>
        <translation>Coins</translation>
    </message>
    <message>
        <source>common.rotation</source>
        <comment>Generic rotation section title</comment>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>common.perspective</source>
        <comment>Generic perspective section title</comment>
        <translation>Effet de perspective</translation>
    </message>
    <message>
        <source>common.style</source>
        <comment>Generic style section title</comment>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>common.fill</source>
        <comment>Generic fill section title</comment>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>common.text</source>
        <comment>Generic text section title</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>common.color</source>
        <comment>Generic color section title</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>common.stroke</source>
        <comment>Generic stroke section title</comment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>common.free</source>
        <comment>Generic free-form option label</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>common.dates</source>
        <comment>Generic dates section title</comment>
        <translation>Période</translation>
    </message>
    <message>
        <source>common.low</source>
        <comment>Generic low option label</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>common.medium</source>
        <comment>Generic medium option label</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>common.high</source>
        <comment>Generic high option label</comment>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>common.original</source>
        <comment>Generic original option label</comment>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>common.favorite</source>
        <comment>Title of the favourite colours section</comment>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>common.drag-colors-here</source>
        <comment>Instruction shown in the drop zones of the favourite colours section</comment>
        <translation>Glisser des couleurs ici</translation>
    </message>
    <message>
        <source>common.custom</source>
        <comment>Generic custom option label</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>common.active</source>
        <comment>Generic active state label</comment>
        <translation>Actif</translation>
    </message>
    <message>
        <source>common.ready</source>
        <comment>Generic ready state label</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>common.enabled</source>
        <comment>Generic enabled state label</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>common.disabled</source>
        <comment>Generic disabled state label</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>common.with-shortcut</source>
        <comment>Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as displayed.</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>common.feature-not-available-yet</source>
        <comment>Toast shown when a command reaches a feature this version does not have yet; %@ is the feature&apos;s name</comment>
        <translation>%@ n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>common.unsupported-link</source>
        <comment>Toast shown when a didorazozavoru link names nothing the program can do</comment>
        <translation>Ce lien Dezavovuru V n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>common.unknown-action</source>
        <comment>Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given</comment>
        <translation>Dezavovuru V n&apos;a aucune action nommée %@</translation>
    </message>
    <message>
        <source>common.private-folder-unavailable</source>
        <comment>Error when the program&apos;s own temporary folder (made for this user alone, for the files it hands to other programs or stages for an upload) cannot be used, for example because another account made it or it is a link; %@ is the folder&apos;s path</comment>
        <translation>Dezavovuru V ne peut pas utiliser son dossier temporaire privé %@, où il conserve les fichiers qu&apos;il transmet à d&apos;autres programmes.</translation>
    </message>
    <message>
        <source>common.open-failed</source>
        <comment>Error when the desktop could not open a file the program handed to it (Open in a share menu): no default application is set up for it, or the one it started failed; %@ is the file&apos;s name</comment>
        <translation>Le bureau n&apos;a pas pu ouvrir « %@ » : aucune application n&apos;est définie pour ce fichier, ou celle qui a été lancée a échoué.</translation>
    </message>
    <message>
        <source>common.reveal-failed</source>
        <comment>Error when neither a file manager nor the desktop&apos;s handler for folders could show a file the program handed to it (Open in File Manager in a share menu); %@ is the file&apos;s name</comment>
        <translation>Le bureau n&apos;a pas pu afficher « %@ » : aucun gestionnaire de fichiers n&apos;a répondu, et rien n&apos;ouvre son dossier.</translation>
    </message>
    <message>
        <source>common.clipboard-owner-did-not-answer</source>
        <comment>Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)</comment>
        <translation>Le programme qui détient le presse-papiers n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>common.clipboard-read-failed</source>
        <comment>Error shown when the clipboard&apos;s contents could not be read (no display, or contents too large)</comment>
        <translation>Impossible de lire le presse-papiers</translation>
    </message>
    <message>
        <source>appearance.system</source>
        <comment>Appearance mode that follows the system, under the theme thumbnails</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>appearance.light</source>
        <comment>Light appearance mode, under the theme thumbnails</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>appearance.dark</source>
        <comment>Dark appearance mode, under the theme thumbnails</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>app-identity.invalid-signature</source>
        <comment>Install health issue: the application bundle fails code-signature validation</comment>
        <translation>Cette installation ne passe pas la validation de signature.</translation>
    </message>
    <message>
        <source>app-identity.quarantined</source>
        <comment>Identity issue message when app is quarantined</comment>
        <translation>Cette application porte encore l&apos;indicateur de quarantaine. Réinstallez-la avec le script d&apos;installation ou retirez la quarantaine avant d&apos;accorder des autorisations.</translation>
    </message>
    <message>
        <source>app-identity.healthy</source>
        <comment>Identity summary when no issues exist</comment>
        <translation>L&apos;identité de l&apos;application est correcte.</translation>
    </message>
    <message>
        <source>app-identity.unexpected-bundle-id</source>
        <comment>Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier.</comment>
        <translation>ID de paquet %@ attendu, %@ trouvé.</translation>
    </message>
    <message>
        <source>app-identity.outside-applications</source>
        <comment>Identity issue message. %@ is the current app bundle path.</comment>
        <translation>Installez Dezavovuru V avec son programme d&apos;installation avant d&apos;accorder des autorisations. Chemin actuel&#xa0;: %@</translation>
    </message>
    <message>
        <source>common.settings-store.restored</source>
        <comment>Toast at start-up when the settings file was damaged and the previous copy of it was read instead</comment>
        <translation>Votre fichier de paramètres n&apos;a pas pu être lu. Les paramètres précédents ont été restaurés.</translation>
    </message>
    <message>
        <source>common.settings-store.lost</source>
        <comment>Toast at start-up when the settings file was damaged and no readable earlier copy existed</comment>
        <translation>Votre fichier de paramètres n&apos;a pas pu être lu et aucune copie antérieure n&apos;a été trouvée. Les paramètres ont été réinitialisés à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>common.settings-store.not-saved</source>
        <comment>Toast, once per run, when a changed setting could not be written to disk; %@ is the system&apos;s reason (for example: No space left on device)</comment>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: %@</translation>
    </message>
    <message>
        <source>common.settings-store.config-not-updated</source>
        <comment>Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system&apos;s reason (for example: no space left on the device)</comment>
        <translation>config.toml n&apos;a pas pu être mis à jour avec vos paramètres&#xa0;: %@</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded</source>
        <comment>Toast when new captures cannot be written to the history database (another program holds it locked, or its folder is read-only); %@ is the database&apos;s reason (for example: database is locked)</comment>
        <translation>L&apos;historique des captures n&apos;est pas enregistré&#xa0;: %@. Les nouvelles captures sont conservées et seront ajoutées dès que la base de données pourra de nouveau être écrite.</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded-until-quit</source>
        <comment>Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start either (its folder is read-only); %@ is the database&apos;s reason (for example: attempt to write a readonly database)</comment>
        <translation>L&apos;historique des captures n&apos;est pas enregistré&#xa0;: %@. Les nouvelles captures seront ajoutées dès que la base pourra être écrite&#xa0;; d&apos;ici là, seulement tant que Dezavovuru V est ouvert.</translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n a</numerusform>
            <numerusform>il y a %n a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>dans %n a</numerusform>
            <numerusform>dans %n a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n m.</numerusform>
            <numerusform>il y a %n m.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>dans %n m.</numerusform>
            <numerusform>dans %n m.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>dans %n semaine</numerusform>
            <numerusform>dans %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n sem.</numerusform>
            <numerusform>il y a %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>dans %n sem.</numerusform>
            <numerusform>dans %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n j</numerusform>
            <numerusform>il y a %n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>dans %n j</numerusform>
            <numerusform>dans %n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>dans %n h</numerusform>
            <numerusform>dans %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>dans %n min</numerusform>
            <numerusform>dans %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>dans %n seconde</numerusform>
            <numerusform>dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>il y a %n s</numerusform>
            <numerusform>il y a %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>dans %n s</numerusform>
            <numerusform>dans %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>common.preferences</source>
        <comment>Onboarding completion step: title of the settings hint, the settings window&apos;s name</comment>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
