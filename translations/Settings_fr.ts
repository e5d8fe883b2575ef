<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Settings</name>
    <message>
        <source>preferences.tab.general</source>
        <comment>Preferences tab title</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>preferences.tab.menu-bar</source>
        <comment>Preferences tab title</comment>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>preferences.tab.capture</source>
        <comment>Preferences tab title</comment>
        <translation>Capture</translation>
    </message>
    <message>
        <source>preferences.tab.annotate</source>
        <comment>Preferences tab title</comment>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>preferences.tab.quick-access</source>
        <comment>Preferences tab title</comment>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>preferences.tab.history</source>
        <comment>Preferences tab title</comment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>preferences.tab.shortcuts</source>
        <comment>Preferences tab title</comment>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>preferences.tab.permissions</source>
        <comment>Preferences tab title</comment>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>preferences.tab.cloud</source>
        <comment>Preferences tab title</comment>
        <translation>Stockage cloud</translation>
    </message>
    <message>
        <source>preferences.tab.advanced</source>
        <comment>Preferences tab title</comment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>preferences.tab.about</source>
        <comment>Preferences tab title</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-title</source>
        <comment>Config directory access panel title</comment>
        <translation>Accorder l&apos;accès au dossier de configuration</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-prompt</source>
        <comment>Config directory access panel confirmation button</comment>
        <translation>Accorder l&apos;accès</translation>
    </message>
    <message>
        <source>preferences-advanced.backup-section</source>
        <comment>Advanced settings pane: title of the backup section</comment>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>preferences-advanced.section-integration</source>
        <comment>Advanced settings pane: title of the integration section</comment>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-title</source>
        <comment>Advanced settings pane: title of the url scheme setting</comment>
        <translation>Intégration du schéma d&apos;URL</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-description</source>
        <comment>Advanced settings pane: description of the url scheme setting</comment>
        <translation>Autoriser les déclenchements externes via les URL didorazozavoru://</translation>
    </message>
    <message>
        <source>preferences-advanced.export-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Exporter une sauvegarde</translation>
    </message>
    <message>
        <source>preferences-advanced.export-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Enregistrer une copie portable</translation>
    </message>
    <message>
        <source>preferences-advanced.import-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Importer une sauvegarde</translation>
    </message>
    <message>
        <source>preferences-advanced.import-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Remplacer depuis un fichier .toml</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>preferences-advanced.export-button</source>
        <comment>Advanced settings pane: button of the export backup row</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>preferences-advanced.import-button</source>
        <comment>Advanced settings pane: button of the import backup row</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-button</source>
        <comment>Advanced settings pane: button of the restore defaults row</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirm-button</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-button</source>
        <comment>Advanced settings pane: opens the configuration file</comment>
        <translation>Ouvrir config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-status-title</source>
        <comment>Advanced settings pane: title of the row that shows the background synchronisation of the configuration file</comment>
        <translation>Synchronisation de config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-now-button</source>
        <comment>Advanced settings pane: writes the current settings into the file at once</comment>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-synced</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file matches the settings</comment>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-queued</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is queued</comment>
        <translation>En attente</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-syncing</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is running</comment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-access-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before writing</comment>
        <translation>Accès requis</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-review-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user must review</comment>
        <translation>Vérification requise</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-failed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the write failed</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-idle-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Les paramètres actuels seront synchronisés automatiquement avec config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-queued-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Synchronisation en attente. Dezavovuru V va bientôt mettre à jour config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-writing-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Écriture des paramètres actuels dans config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-title</source>
        <comment>Advanced settings pane: warning shown while the configuration folder access has not been granted</comment>
        <translation>Accès au dossier de configuration requis</translation>
    </message>
    <message>
        <source>preferences-advanced.grant-config-access-button</source>
        <comment>Advanced settings pane: button of the warning shown while the configuration folder access has not been granted</comment>
        <translation>Accorder l&apos;accès</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-required-toast</source>
        <comment>Advanced settings pane: toast when a backup action needs folder access first</comment>
        <translation>Accordez d&apos;abord l&apos;accès au dossier de configuration.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-ready</source>
        <comment>Advanced settings pane: toast after access has been granted</comment>
        <translation>config.toml est prêt.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Sauvegarde de la configuration exportée.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>config.toml ouvert.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-needs-confirmation</source>
        <comment>Advanced settings pane: toast when the file has changes from outside and replacing it needs the user&apos;s confirmation</comment>
        <translation>config.toml comporte des modifications externes.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-title</source>
        <comment>Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>Synchroniser config.toml&#xa0;?</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-message</source>
        <comment>Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml ne correspond plus aux paramètres de Dezavovuru V et a peut-être été modifié en dehors de l&apos;application. La synchronisation le remplacera par les paramètres actuels.</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-config-confirm-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current settings and opens it</comment>
        <translation>Synchroniser et ouvrir</translation>
    </message>
    <message>
        <source>preferences-advanced.open-existing-config-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged</comment>
        <translation>Ouvrir l&apos;existant</translation>
    </message>
    <message>
        <source>preferences-advanced.import-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Sauvegarde importée et config.toml remplacé.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Valeurs par défaut rétablies.</translation>
    </message>
    <message>
        <source>preferences-advanced.operation-finished</source>
        <comment>Advanced settings pane: the toast when a backup operation completes without a more specific message</comment>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-unavailable</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Impossible d&apos;ouvrir config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Exporter la configuration de Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.import-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Importer la configuration de Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.export-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>L&apos;exportation de la configuration a échoué.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>L&apos;importation de la configuration a échoué.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Impossible de rétablir les valeurs par défaut.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-title</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Rétablir les paramètres par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-message</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Si vous confirmez, Dezavovuru V remplacera config.toml par les valeurs par défaut, réinitialisera les paramètres de l&apos;application et effacera les identifiants cloud. Les captures enregistrées ne sont pas supprimées.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-mismatch</source>
        <comment>Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ is the expected folder path.</comment>
        <translation>Choisissez %@ pour conserver la configuration de Dezavovuru V à l&apos;emplacement habituel des dotfiles.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-onboarding-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the suggested folder path.</comment>
        <translation>Accordez l&apos;accès à %@. Dezavovuru V y créera config.toml s&apos;il est absent.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path.</comment>
        <translation>Accordez l&apos;accès à %@. Si le dossier est absent, Dezavovuru V le créera automatiquement.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-up-to-date-description</source>
        <comment>Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the time of the check, as a localized short time.</comment>
        <translation>config.toml correspond déjà aux paramètres actuels. Dernière vérification à %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-synced-description</source>
        <comment>Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time of the write, as a localized short time.</comment>
        <translation>config.toml mis à jour à partir des paramètres actuels à %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed-with-errors</source>
        <comment>Advanced settings pane: summary after a configuration import failed. %d is the number of error issues.</comment>
        <translation>L&apos;importation de la configuration a échoué. Erreurs&#xa0;: %d</translation>
    </message>
    <message>
        <source>preferences-advanced.imported-with-warnings</source>
        <comment>Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of settings applied. Second %d: the number of warnings.</comment>
        <translation>Configuration importée. Paramètres appliqués&#xa0;: %d, avertissements&#xa0;: %d</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-description</source>
        <comment>Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected configuration folder path.</comment>
        <translation>Accordez une fois l&apos;accès à %@ pour que Dezavovuru V puisse créer config.toml et appliquer les modifications directes au lancement.</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-section</source>
        <comment>History: section title</comment>
        <translation>Panneau flottant</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-title</source>
        <comment>History: toggle that enables the floating panel</comment>
        <translation>Activer le panneau flottant</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-description</source>
        <comment>History: description of the toggle that enables the floating panel</comment>
        <translation>Afficher un panneau flottant pour accéder rapidement aux captures récentes</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-title</source>
        <comment>History: title of the toggle-mode shortcut row</comment>
        <translation>Raccourci de changement de mode</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-description</source>
        <comment>History: description of the toggle-mode shortcut row</comment>
        <translation>Basculer entre le mode flottant et le mode étendu de l&apos;historique lorsque le panneau est actif</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-title</source>
        <comment>History: title of the panel position row</comment>
        <translation>Position du panneau</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-description</source>
        <comment>History: description of the panel position row</comment>
        <translation>Choisissez où le panneau flottant apparaît à l&apos;écran</translation>
    </message>
    <message>
        <source>preferences-history.pin-panel</source>
        <comment>History: tooltip of the floating panel pin button</comment>
        <translation>Épingler le panneau (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.unpin-panel</source>
        <comment>History: tooltip of the floating panel pin button while the panel is pinned</comment>
        <translation>Détacher le panneau (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.display-section</source>
        <comment>History: section title</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>preferences-history.background-style-title</source>
        <comment>History: title of the background style row</comment>
        <translation>Style d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>preferences-history.background-style-description</source>
        <comment>History: description of the background style row</comment>
        <translation>S&apos;applique à la fenêtre d&apos;historique et au panneau flottant</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-title</source>
        <comment>History: title of the default filter row</comment>
        <translation>Filtre par défaut</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-description</source>
        <comment>History: description of the default filter row</comment>
        <translation>Filtre affiché à l&apos;ouverture du panneau flottant</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-all</source>
        <comment>History: default filter option</comment>
        <translation>Tout</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-screenshots</source>
        <comment>History: default filter option</comment>
        <translation>Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-videos</source>
        <comment>History: default filter option</comment>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-gifs</source>
        <comment>History: default filter option</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>preferences-history.max-items-title</source>
        <comment>History: title of the maximum displayed items row</comment>
        <translation>Éléments affichés max.</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-title</source>
        <comment>History: title of the panel size row</comment>
        <translation>Taille du panneau</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-description</source>
        <comment>History: description of the panel size row</comment>
        <translation>Redimensionner le panneau flottant et ses cartes d&apos;aperçu</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-small</source>
        <comment>History: label at the small end of the panel size slider</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-large</source>
        <comment>History: label at the large end of the panel size slider</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>preferences-history.max-items-description</source>
        <comment>History: description of the maximum displayed items row</comment>
        <translation>Nombre maximal d&apos;éléments affichés dans le panneau flottant</translation>
    </message>
    <message>
        <source>preferences-history.retention-section</source>
        <comment>History: section title</comment>
        <translation>Conservation</translation>
    </message>
    <message>
        <source>preferences-history.retention-days-title</source>
        <comment>History: title of the retention days row</comment>
        <translation>Effacement automatique après</translation>
    </message>
    <message>
        <source>preferences-history.keep-forever</source>
        <comment>History: description of the retention days row when retention is off</comment>
        <translation>Conserver les captures indéfiniment</translation>
    </message>
    <message>
        <source>preferences-history.max-count-title</source>
        <comment>History: title of the maximum stored items row</comment>
        <translation>Éléments stockés max.</translation>
    </message>
    <message>
        <source>preferences-history.max-count-description</source>
        <comment>History: description of the maximum stored items row</comment>
        <translation>Nombre maximal de captures conservées dans l&apos;historique</translation>
    </message>
    <message>
        <source>preferences-history.storage-section</source>
        <comment>History: section title</comment>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>preferences-history.capture-storage-title</source>
        <comment>History: title of the capture storage row</comment>
        <translation>Stockage des captures</translation>
    </message>
    <message>
        <source>preferences-history.open-capture-storage-button</source>
        <comment>History: button that opens the capture storage folder in the file manager</comment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-title</source>
        <comment>History: title of the clear-history row</comment>
        <translation>Effacer tout l&apos;historique</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-description</source>
        <comment>History: description of the clear-history row</comment>
        <translation>Mettre toutes les captures à la corbeille et effacer l&apos;historique</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-button</source>
        <comment>History: button of the clear-history row</comment>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-title</source>
        <comment>History: title of the confirmation alert</comment>
        <translation>Effacer tout l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-message</source>
        <comment>History: message of the confirmation alert</comment>
        <translation>Tous les fichiers de capture seront mis à la corbeille et retirés de l&apos;historique. Cette action ne peut pas être annulée dans Dezavovuru V.</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-confirm</source>
        <comment>History: confirm button of the alert before all history is cleared</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>preferences-history.select-all</source>
        <comment>History: button that selects all visible captures</comment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>preferences-history.clear-selection</source>
        <comment>History: button that clears the selection</comment>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-title</source>
        <comment>History: title of the alert before deleting the selected captures</comment>
        <translation>Supprimer les captures sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>preferences-history.upload-to-cloud</source>
        <comment>History: context-menu item that uploads a history item</comment>
        <translation>Téléverser vers le cloud</translation>
    </message>
    <message>
        <source>preferences-history.uploading-to-cloud</source>
        <comment>Loading label shown while a capture history item is uploading to cloud storage</comment>
        <translation>Téléversement vers le cloud…</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud</source>
        <comment>History: label after the item was uploaded</comment>
        <translation>Téléversé vers le cloud</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud-and-copied-link</source>
        <comment>Toast shown after a capture history item uploads to cloud and its public link is copied</comment>
        <translation>Téléversé vers le cloud et lien copié</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-message</source>
        <comment>History window and history settings: message of the alert before the selected captures are deleted. %d is the number of selected captures.</comment>
        <translation>Mettre les captures sélectionnées à la corbeille et les retirer de l&apos;historique (nombre&#xa0;: %d).</translation>
    </message>
    <message>
        <source>preferences-history.deleted-captures</source>
        <comment>History window and history settings: toast after captures were deleted. %d is the number of deleted captures.</comment>
        <translation>Captures supprimées&#xa0;: %d</translation>
    </message>
    <message>
        <source>preferences-history.kept-captures</source>
        <comment>History window: error toast when capture files could not be moved to Trash; those stay in History. %d is their number.</comment>
        <translation>Captures impossibles à mettre à la corbeille, conservées dans l&apos;historique&#xa0;: %d</translation>
    </message>
    <message>
        <source>preferences-history.selected-captures</source>
        <comment>History window and history settings: selection count in the expanded history window. %d is the number of selected captures.</comment>
        <translation>Sélection&#xa0;: %d</translation>
    </message>
    <message>
        <source>preferences-history.delete-after-days</source>
        <comment>History window and history settings: description of the retention days row. %d is the number of days.</comment>
        <translation>Supprimer les captures après le délai (jours&#xa0;: %d)</translation>
    </message>
    <message>
        <source>history-panel-position.top-center</source>
        <comment>History panel position option</comment>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>history-panel-position.bottom-center</source>
        <comment>History panel position option</comment>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>history-panel-position.center</source>
        <comment>History panel position option</comment>
        <translation>Centre</translation>
    </message>
    <message>
        <source>history-background-style.hud</source>
        <comment>History background style option</comment>
        <translation>Translucide</translation>
    </message>
    <message>
        <source>history-background-style.solid</source>
        <comment>History background style option</comment>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Icône de la barre de menus</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section-description</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Choisissez une icône intégrée, ou cliquez sur + ou déposez un PNG pour ajouter la vôtre (18×18 recommandé). Les icônes s&apos;affichent comme des modèles monochromes dans la barre de menus.</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-default</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-custom</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>preferences-menubar.import-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Importer un PNG…</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-title</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-message</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>Le fichier sélectionné n&apos;a pas pu être lu. Veuillez choisir une image PNG valide.</translation>
    </message>
    <message>
        <source>preferences-menubar.remove-custom-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>preferences-menubar.capture-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Capture</translation>
    </message>
    <message>
        <source>preferences-menubar.recording-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>preferences-menubar.tools-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>preferences-menubar.app-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Application</translation>
    </message>
    <message>
        <source>preferences-menubar.items-description</source>
        <comment>Menu bar settings pane: explains the list of menu items</comment>
        <translation>Activez ou désactivez des éléments pour les afficher ou les masquer dans la barre de menus. Faites glisser la poignée pour réorganiser au sein d&apos;une section. Les fonctions masquées restent accessibles par les raccourcis clavier.</translation>
    </message>
    <message>
        <source>preferences-menubar.reset-button</source>
        <comment>Menu bar settings pane: resets the menu-item customisation</comment>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>preferences-general.section-startup</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>preferences-general.section-appearance</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>preferences-general.section-storage</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>preferences-general.section-updates</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Mises à jour du logiciel</translation>
    </message>
    <message>
        <source>preferences-general.section-diagnostics</source>
        <comment>General settings pane: titles the diagnostics section, which the advanced pane shows</comment>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>preferences-general.section-help</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-title</source>
        <comment>General settings pane: title of the start at login setting</comment>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-description</source>
        <comment>General settings pane: description of the start at login setting</comment>
        <translation>Lancer Dezavovuru V lorsque vous ouvrez votre session</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-title</source>
        <comment>General settings pane: title of the play sounds setting</comment>
        <translation>Jouer des sons</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-description</source>
        <comment>General settings pane: description of the play sounds setting</comment>
        <translation>Retour sonore lors des captures</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-title</source>
        <comment>General settings pane: title of the menu bar icon setting</comment>
        <translation>Afficher l&apos;icône dans la barre de menus</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-description</source>
        <comment>General settings pane: description of the menu bar icon setting</comment>
        <translation>Accédez à Dezavovuru V depuis la barre de menus. Si l&apos;icône est masquée, ouvrez à nouveau Dezavovuru V pour afficher les paramètres.</translation>
    </message>
    <message>
        <source>preferences-general.theme-title</source>
        <comment>General settings pane: title of the theme setting</comment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>preferences-general.theme-description</source>
        <comment>General settings pane: description of the theme setting</comment>
        <translation>Choisissez l&apos;apparence de votre choix</translation>
    </message>
    <message>
        <source>preferences-general.language-title</source>
        <comment>General settings pane: title of the language setting</comment>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>preferences-general.language-description</source>
        <comment>General settings pane: description of the language setting</comment>
        <translation>Choisissez la langue utilisée dans tout Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-system</source>
        <comment>General settings pane: the option of the language picker that follows the system&apos;s language for the application</comment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>preferences-general.language-restart-hint</source>
        <comment>General settings pane: shown under the picker, in place of languageDescription, while a language change waits for a relaunch</comment>
        <translation>Les changements de langue s&apos;appliquent après un redémarrage</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-title</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Relancer Dezavovuru V&#xa0;?</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-message</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V doit être quitté puis rouvert pour appliquer ce changement de langue partout.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-action</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Relancer Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-error-title</source>
        <comment>General settings pane: title of the alert when the relaunch fails</comment>
        <translation>Impossible de relancer Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.save-location-title</source>
        <comment>General settings pane: title of the save location setting</comment>
        <translation>Emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>preferences-general.choose-button</source>
        <comment>General settings pane: chooses the save location</comment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-title</source>
        <comment>General settings pane: title of the check automatically setting</comment>
        <translation>Rechercher automatiquement</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-description</source>
        <comment>General settings pane: description of the check automatically setting</comment>
        <translation>Rechercher des mises à jour au lancement</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-title</source>
        <comment>General settings pane: title of the download automatically setting</comment>
        <translation>Télécharger automatiquement</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-description</source>
        <comment>General settings pane: description of the download automatically setting</comment>
        <translation>Conservé uniquement pour le fichier de configuration&#xa0;: Dezavovuru V ne télécharge jamais de mises à jour</translation>
    </message>
    <message>
        <source>preferences-general.last-checked-title</source>
        <comment>General settings pane: title of the last checked setting</comment>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>preferences-general.never</source>
        <comment>General settings pane: shown as the time of the last update check when there was none</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Journalisation de diagnostic</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-description</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Enregistrer des journaux locaux pour diagnostiquer l&apos;application, les captures, les enregistrements et les plantages</translation>
    </message>
    <message>
        <source>preferences-general.log-files-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Fichiers journaux</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Conserver les journaux pendant</translation>
    </message>
    <message>
        <source>preferences-general.open-folder-button</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-title</source>
        <comment>General settings pane: title of the restart onboarding setting</comment>
        <translation>Relancer la découverte</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-description</source>
        <comment>General settings pane: description of the restart onboarding setting</comment>
        <translation>Afficher à nouveau le tutoriel de bienvenue</translation>
    </message>
    <message>
        <source>preferences-general.restart-button</source>
        <comment>General settings pane: restart button</comment>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>preferences-general.calculating</source>
        <comment>General settings pane: placeholder while a storage size is being computed</comment>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>preferences-general.no-logs</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Aucun journal</translation>
    </message>
    <message>
        <source>preferences-general.default-save-location</source>
        <comment>General settings pane: how the default export location is displayed</comment>
        <translation>Bureau/Vuro Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-general.choose-save-location-message</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Choisissez où Dezavovuru V enregistre les captures</translation>
    </message>
    <message>
        <source>preferences-general.save-here-button</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Enregistrer ici</translation>
    </message>
    <message>
        <source>preferences-general.sidebar-accessibility-label</source>
        <comment>General settings pane: accessibility label of the settings sidebar</comment>
        <translation>Catégories de paramètres</translation>
    </message>
    <message>
        <source>preferences-general.navigation-back</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Précédent (Ctrl+[)</translation>
    </message>
    <message>
        <source>preferences-general.navigation-forward</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Suivant (Ctrl+])</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-description</source>
        <comment>General settings pane: description of the log retention setting. %d is the number of days.</comment>
        <translation>Conserver un fichier journal de diagnostic par jour (jours&#xa0;: %d)</translation>
    </message>
    <message>
        <source>preferences-general.access-not-granted</source>
        <comment>General settings pane: export folder display when its bookmark access is missing. %@ is the folder name.</comment>
        <translation>%@ (accès non accordé)</translation>
    </message>
    <message>
        <source>preferences-about.app-subtitle</source>
        <comment>About settings pane: subtitle in the header area at the top of the pane</comment>
        <translation>Dezavovuru et enregistrement pour Linux</translation>
    </message>
    <message>
        <source>preferences-about.app-version</source>
        <comment>About settings pane: header of the version row</comment>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>preferences-about.checked-label</source>
        <comment>About settings pane: label in front of the relative time of the last update check</comment>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>preferences-about.check-for-updates</source>
        <comment>About settings pane: check for updates</comment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>preferences-about.website</source>
        <comment>About settings pane: tooltip of the link to the product&apos;s web site</comment>
        <translation>Site web</translation>
    </message>
    <message>
        <source>preferences-about.support</source>
        <comment>About settings pane: header of the support section</comment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-title</source>
        <comment>About settings pane: title of the update channel setting</comment>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-stable</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Version stable</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Version bêta</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta-warning</source>
        <comment>About settings pane: shown while the beta channel is chosen</comment>
        <translation>Les versions bêta sont des préversions et peuvent contenir des bogues ou des fonctions inachevées. Si vous revenez à «&#xa0;Version stable&#xa0;», cette bêta reste installée jusqu&apos;à ce que la prochaine version stable soit plus récente.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-changed-since-confirmation</source>
        <comment>Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation</comment>
        <translation>config.toml a changé. Vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unreadable</source>
        <comment>Advanced settings pane: error when config.toml cannot be read. %@ is the reason.</comment>
        <translation>Impossible de lire config.toml&#xa0;: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unwritable</source>
        <comment>Advanced settings pane: error when config.toml cannot be written. %@ is the reason.</comment>
        <translation>Impossible d&apos;écrire config.toml&#xa0;: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-not-kept</source>
        <comment>Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason.</comment>
        <translation>L&apos;accès à config.toml n&apos;a pas pu être conservé&#xa0;: %@</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-unavailable</source>
        <comment>General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself</comment>
        <translation>Dezavovuru V ne peut pas redémarrer tout seul ici. Quittez-le et rouvrez-le.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-not-started</source>
        <comment>General settings pane: message of the alert when the relaunch fails because the new instance could not be started</comment>
        <translation>La nouvelle instance de Dezavovuru V n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-window-stayed-open</source>
        <comment>General settings pane: message of the alert when the relaunch fails because one of the program&apos;s windows did not close</comment>
        <translation>Une fenêtre est restée ouverte, Dezavovuru V ne s&apos;est donc pas fermé. Fermez-la et réessayez.</translation>
    </message>
</context>
</TS>
