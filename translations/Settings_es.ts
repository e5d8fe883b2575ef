<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Settings</name>
    <message>
        <source>preferences.tab.general</source>
        <comment>Preferences tab title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>preferences.tab.menu-bar</source>
        <comment>Preferences tab title</comment>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>preferences.tab.capture</source>
        <comment>Preferences tab title</comment>
        <translation>Captura</translation>
    </message>
    <message>
        <source>preferences.tab.annotate</source>
        <comment>Preferences tab title</comment>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>preferences.tab.quick-access</source>
        <comment>Preferences tab title</comment>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>preferences.tab.history</source>
        <comment>Preferences tab title</comment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>preferences.tab.shortcuts</source>
        <comment>Preferences tab title</comment>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>preferences.tab.permissions</source>
        <comment>Preferences tab title</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>preferences.tab.cloud</source>
        <comment>Preferences tab title</comment>
        <translation>Nube</translation>
    </message>
    <message>
        <source>preferences.tab.advanced</source>
        <comment>Preferences tab title</comment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>preferences.tab.about</source>
        <comment>Preferences tab title</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-title</source>
        <comment>Config directory access panel title</comment>
        <translation>Conceder acceso a la carpeta de configuración</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-prompt</source>
        <comment>Config directory access panel confirmation button</comment>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>preferences-advanced.backup-section</source>
        <comment>Advanced settings pane: title of the backup section</comment>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>preferences-advanced.section-integration</source>
        <comment>Advanced settings pane: title of the integration section</comment>
        <translation>Integración</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-title</source>
        <comment>Advanced settings pane: title of the url scheme setting</comment>
        <translation>Integración del esquema de URL</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-description</source>
        <comment>Advanced settings pane: description of the url scheme setting</comment>
        <translation>Permitir activaciones externas mediante URL didorazozavoru://</translation>
    </message>
    <message>
        <source>preferences-advanced.export-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Exportar copia de seguridad</translation>
    </message>
    <message>
        <source>preferences-advanced.export-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Guardar una copia portátil</translation>
    </message>
    <message>
        <source>preferences-advanced.import-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Importar copia de seguridad</translation>
    </message>
    <message>
        <source>preferences-advanced.import-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Reemplazar desde un archivo .toml</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>preferences-advanced.export-button</source>
        <comment>Advanced settings pane: button of the export backup row</comment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>preferences-advanced.import-button</source>
        <comment>Advanced settings pane: button of the import backup row</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-button</source>
        <comment>Advanced settings pane: button of the restore defaults row</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirm-button</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-button</source>
        <comment>Advanced settings pane: opens the configuration file</comment>
        <translation>Abrir config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-status-title</source>
        <comment>Advanced settings pane: title of the row that shows the background synchronisation of the configuration file</comment>
        <translation>Sincronización de config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-now-button</source>
        <comment>Advanced settings pane: writes the current settings into the file at once</comment>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-synced</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file matches the settings</comment>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-queued</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is queued</comment>
        <translation>En cola</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-syncing</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is running</comment>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-access-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before writing</comment>
        <translation>Acceso necesario</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-review-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user must review</comment>
        <translation>Revisión necesaria</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-failed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the write failed</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-idle-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>La configuración actual se sincronizará automáticamente con config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-queued-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Sincronización en cola. Dezavovuru V actualizará config.toml en breve.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-writing-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Escribiendo la configuración actual en config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-title</source>
        <comment>Advanced settings pane: warning shown while the configuration folder access has not been granted</comment>
        <translation>Se necesita acceso a la carpeta de configuración</translation>
    </message>
    <message>
        <source>preferences-advanced.grant-config-access-button</source>
        <comment>Advanced settings pane: button of the warning shown while the configuration folder access has not been granted</comment>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-required-toast</source>
        <comment>Advanced settings pane: toast when a backup action needs folder access first</comment>
        <translation>Conceda primero acceso a la carpeta de configuración.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-ready</source>
        <comment>Advanced settings pane: toast after access has been granted</comment>
        <translation>config.toml está listo.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Copia de seguridad de la configuración exportada.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>config.toml abierto.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-needs-confirmation</source>
        <comment>Advanced settings pane: toast when the file has changes from outside and replacing it needs the user&apos;s confirmation</comment>
        <translation>config.toml tiene cambios externos.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-title</source>
        <comment>Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>¿Sincronizar config.toml?</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-message</source>
        <comment>Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml ya no coincide con la configuración de Dezavovuru V y puede tener cambios hechos fuera de la aplicación. Al sincronizar se reemplazará por la configuración actual.</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-config-confirm-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current settings and opens it</comment>
        <translation>Sincronizar y abrir</translation>
    </message>
    <message>
        <source>preferences-advanced.open-existing-config-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged</comment>
        <translation>Abrir el existente</translation>
    </message>
    <message>
        <source>preferences-advanced.import-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Copia de seguridad importada y config.toml reemplazado.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Valores predeterminados restaurados.</translation>
    </message>
    <message>
        <source>preferences-advanced.operation-finished</source>
        <comment>Advanced settings pane: the toast when a backup operation completes without a more specific message</comment>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-unavailable</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>No se pudo abrir config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Exportar configuración de Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.import-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Importar configuración de Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.export-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Error al exportar la configuración.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Error al importar la configuración.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>No se pudieron restaurar los valores predeterminados.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-title</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>¿Restaurar la configuración predeterminada?</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-message</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Si confirma, Dezavovuru V reemplazará config.toml con los valores predeterminados, restablecerá la configuración de la aplicación y borrará las credenciales de la nube. Las capturas guardadas no se eliminan.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-mismatch</source>
        <comment>Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ is the expected folder path.</comment>
        <translation>Elija %@ para mantener la configuración de Dezavovuru V en la ubicación habitual de los dotfiles.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-onboarding-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the suggested folder path.</comment>
        <translation>Conceda acceso a %@. Dezavovuru V creará allí config.toml si no existe.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path.</comment>
        <translation>Conceda acceso a %@. Si la carpeta no existe, Dezavovuru V la creará automáticamente.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-up-to-date-description</source>
        <comment>Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the time of the check, as a localized short time.</comment>
        <translation>config.toml ya coincide con la configuración actual. Última comprobación a las %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-synced-description</source>
        <comment>Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time of the write, as a localized short time.</comment>
        <translation>config.toml actualizado con la configuración actual a las %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed-with-errors</source>
        <comment>Advanced settings pane: summary after a configuration import failed. %d is the number of error issues.</comment>
        <translation>Error al importar la configuración. Errores: %d</translation>
    </message>
    <message>
        <source>preferences-advanced.imported-with-warnings</source>
        <comment>Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of settings applied. Second %d: the number of warnings.</comment>
        <translation>Configuración importada. Ajustes aplicados: %d; advertencias: %d</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-description</source>
        <comment>Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected configuration folder path.</comment>
        <translation>Conceda acceso a %@ una vez para que Dezavovuru V pueda crear config.toml y aplicar las ediciones directas al iniciarse.</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-section</source>
        <comment>History: section title</comment>
        <translation>Panel flotante</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-title</source>
        <comment>History: toggle that enables the floating panel</comment>
        <translation>Activar panel flotante</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-description</source>
        <comment>History: description of the toggle that enables the floating panel</comment>
        <translation>Mostrar un panel flotante para acceder rápidamente a las capturas recientes</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-title</source>
        <comment>History: title of the toggle-mode shortcut row</comment>
        <translation>Atajo para cambiar de modo</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-description</source>
        <comment>History: description of the toggle-mode shortcut row</comment>
        <translation>Alternar entre el modo flotante y el modo ampliado del historial cuando el panel está activo</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-title</source>
        <comment>History: title of the panel position row</comment>
        <translation>Posición del panel</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-description</source>
        <comment>History: description of the panel position row</comment>
        <translation>Elija dónde aparece el panel flotante en la pantalla</translation>
    </message>
    <message>
        <source>preferences-history.pin-panel</source>
        <comment>History: tooltip of the floating panel pin button</comment>
        <translation>Fijar panel (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.unpin-panel</source>
        <comment>History: tooltip of the floating panel pin button while the panel is pinned</comment>
        <translation>Desfijar panel (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.display-section</source>
        <comment>History: section title</comment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>preferences-history.background-style-title</source>
        <comment>History: title of the background style row</comment>
        <translation>Estilo de fondo</translation>
    </message>
    <message>
        <source>preferences-history.background-style-description</source>
        <comment>History: description of the background style row</comment>
        <translation>Se aplica a la ventana del historial y al panel flotante</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-title</source>
        <comment>History: title of the default filter row</comment>
        <translation>Filtro predeterminado</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-description</source>
        <comment>History: description of the default filter row</comment>
        <translation>Filtro que se muestra al abrir el panel flotante</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-all</source>
        <comment>History: default filter option</comment>
        <translation>Todo</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-screenshots</source>
        <comment>History: default filter option</comment>
        <translation>Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-videos</source>
        <comment>History: default filter option</comment>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-gifs</source>
        <comment>History: default filter option</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>preferences-history.max-items-title</source>
        <comment>History: title of the maximum displayed items row</comment>
        <translation>Máx. de elementos mostrados</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-title</source>
        <comment>History: title of the panel size row</comment>
        <translation>Tamaño del panel</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-description</source>
        <comment>History: description of the panel size row</comment>
        <translation>Cambiar el tamaño del panel flotante y de sus tarjetas de vista previa</translation>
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
        <translation>Número máximo de elementos que se muestran en el panel flotante</translation>
    </message>
    <message>
        <source>preferences-history.retention-section</source>
        <comment>History: section title</comment>
        <translation>Conservación</translation>
    </message>
    <message>
        <source>preferences-history.retention-days-title</source>
        <comment>History: title of the retention days row</comment>
        <translation>Borrar automáticamente tras</translation>
    </message>
    <message>
        <source>preferences-history.keep-forever</source>
        <comment>History: description of the retention days row when retention is off</comment>
        <translation>Conservar las capturas para siempre</translation>
    </message>
    <message>
        <source>preferences-history.max-count-title</source>
        <comment>History: title of the maximum stored items row</comment>
        <translation>Máx. de elementos guardados</translation>
    </message>
    <message>
        <source>preferences-history.max-count-description</source>
        <comment>History: description of the maximum stored items row</comment>
        <translation>Número máximo de capturas guardadas en el historial</translation>
    </message>
    <message>
        <source>preferences-history.storage-section</source>
        <comment>History: section title</comment>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>preferences-history.capture-storage-title</source>
        <comment>History: title of the capture storage row</comment>
        <translation>Almacenamiento de capturas</translation>
    </message>
    <message>
        <source>preferences-history.open-capture-storage-button</source>
        <comment>History: button that opens the capture storage folder in the file manager</comment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-title</source>
        <comment>History: title of the clear-history row</comment>
        <translation>Borrar todo el historial</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-description</source>
        <comment>History: description of the clear-history row</comment>
        <translation>Mover todas las capturas a la papelera y borrar el historial</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-button</source>
        <comment>History: button of the clear-history row</comment>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-title</source>
        <comment>History: title of the confirmation alert</comment>
        <translation>¿Borrar todo el historial?</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-message</source>
        <comment>History: message of the confirmation alert</comment>
        <translation>Se moverán todos los archivos de captura a la papelera y se quitarán del historial. Esta acción no se puede deshacer en Dezavovuru V.</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-confirm</source>
        <comment>History: confirm button of the alert before all history is cleared</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>preferences-history.select-all</source>
        <comment>History: button that selects all visible captures</comment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>preferences-history.clear-selection</source>
        <comment>History: button that clears the selection</comment>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-title</source>
        <comment>History: title of the alert before deleting the selected captures</comment>
        <translation>¿Eliminar las capturas seleccionadas?</translation>
    </message>
    <message>
        <source>preferences-history.upload-to-cloud</source>
        <comment>History: context-menu item that uploads a history item</comment>
        <translation>Subir a la nube</translation>
    </message>
    <message>
        <source>preferences-history.uploading-to-cloud</source>
        <comment>Loading label shown while a capture history item is uploading to cloud storage</comment>
        <translation>Subiendo a la nube…</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud</source>
        <comment>History: label after the item was uploaded</comment>
        <translation>Subido a la nube</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud-and-copied-link</source>
        <comment>Toast shown after a capture history item uploads to cloud and its public link is copied</comment>
        <translation>Subido a la nube y enlace copiado</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-message</source>
        <comment>History window and history settings: message of the alert before the selected captures are deleted. %d is the number of selected captures.</comment>
        <translation>Mover las capturas seleccionadas a la papelera y quitarlas del historial (cantidad: %d).</translation>
    </message>
    <message>
        <source>preferences-history.deleted-captures</source>
        <comment>History window and history settings: toast after captures were deleted. %d is the number of deleted captures.</comment>
        <translation>Capturas eliminadas: %d</translation>
    </message>
    <message>
        <source>preferences-history.kept-captures</source>
        <comment>History window: error toast when capture files could not be moved to Trash; those stay in History. %d is their number.</comment>
        <translation>Capturas que no se pudieron mover a la papelera y permanecen en el historial: %d</translation>
    </message>
    <message>
        <source>preferences-history.selected-captures</source>
        <comment>History window and history settings: selection count in the expanded history window. %d is the number of selected captures.</comment>
        <translation>Seleccionadas: %d</translation>
    </message>
    <message>
        <source>preferences-history.delete-after-days</source>
        <comment>History window and history settings: description of the retention days row. %d is the number of days.</comment>
        <translation>Eliminar capturas tras el plazo (días: %d)</translation>
    </message>
    <message>
        <source>history-panel-position.top-center</source>
        <comment>History panel position option</comment>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>history-panel-position.bottom-center</source>
        <comment>History panel position option</comment>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>history-panel-position.center</source>
        <comment>History panel position option</comment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>history-background-style.hud</source>
        <comment>History background style option</comment>
        <translation>Translúcido</translation>
    </message>
    <message>
        <source>history-background-style.solid</source>
        <comment>History background style option</comment>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Icono de la barra de menús</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section-description</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Elija un icono integrado, o haga clic en + o suelte un PNG para añadir el suyo (se recomienda 18×18). Los iconos se muestran como plantillas monocromas en la barra de menús.</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-default</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-custom</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>preferences-menubar.import-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Importar PNG…</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-title</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-message</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>No se pudo leer el archivo seleccionado. Elija una imagen PNG válida.</translation>
    </message>
    <message>
        <source>preferences-menubar.remove-custom-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>preferences-menubar.capture-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Captura</translation>
    </message>
    <message>
        <source>preferences-menubar.recording-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>preferences-menubar.tools-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>preferences-menubar.app-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>preferences-menubar.items-description</source>
        <comment>Menu bar settings pane: explains the list of menu items</comment>
        <translation>Active o desactive elementos para mostrarlos u ocultarlos en la barra de menús. Arrastre el asa para reordenarlos dentro de una sección. Las funciones ocultas siguen disponibles mediante atajos de teclado.</translation>
    </message>
    <message>
        <source>preferences-menubar.reset-button</source>
        <comment>Menu bar settings pane: resets the menu-item customisation</comment>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>preferences-general.section-startup</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>preferences-general.section-appearance</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>preferences-general.section-storage</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>preferences-general.section-updates</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>preferences-general.section-diagnostics</source>
        <comment>General settings pane: titles the diagnostics section, which the advanced pane shows</comment>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>preferences-general.section-help</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-title</source>
        <comment>General settings pane: title of the start at login setting</comment>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-description</source>
        <comment>General settings pane: description of the start at login setting</comment>
        <translation>Iniciar Dezavovuru V cuando inicie sesión</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-title</source>
        <comment>General settings pane: title of the play sounds setting</comment>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-description</source>
        <comment>General settings pane: description of the play sounds setting</comment>
        <translation>Respuesta sonora al capturar</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-title</source>
        <comment>General settings pane: title of the menu bar icon setting</comment>
        <translation>Mostrar icono en la barra de menús</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-description</source>
        <comment>General settings pane: description of the menu bar icon setting</comment>
        <translation>Acceda a Dezavovuru V desde la barra de menús. Si está oculto, vuelva a abrir Dezavovuru V para mostrar la configuración.</translation>
    </message>
    <message>
        <source>preferences-general.theme-title</source>
        <comment>General settings pane: title of the theme setting</comment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>preferences-general.theme-description</source>
        <comment>General settings pane: description of the theme setting</comment>
        <translation>Elija la apariencia que prefiera</translation>
    </message>
    <message>
        <source>preferences-general.language-title</source>
        <comment>General settings pane: title of the language setting</comment>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>preferences-general.language-description</source>
        <comment>General settings pane: description of the language setting</comment>
        <translation>Elija el idioma que se usa en todo Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-system</source>
        <comment>General settings pane: the option of the language picker that follows the system&apos;s language for the application</comment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>preferences-general.language-restart-hint</source>
        <comment>General settings pane: shown under the picker, in place of languageDescription, while a language change waits for a relaunch</comment>
        <translation>Los cambios de idioma se aplican tras reiniciar</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-title</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>¿Reiniciar Dezavovuru V?</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-message</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V debe cerrarse y volver a abrirse para aplicar este cambio de idioma en todas partes.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-action</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Reiniciar Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-error-title</source>
        <comment>General settings pane: title of the alert when the relaunch fails</comment>
        <translation>No se pudo reiniciar Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.save-location-title</source>
        <comment>General settings pane: title of the save location setting</comment>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>preferences-general.choose-button</source>
        <comment>General settings pane: chooses the save location</comment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-title</source>
        <comment>General settings pane: title of the check automatically setting</comment>
        <translation>Buscar automáticamente</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-description</source>
        <comment>General settings pane: description of the check automatically setting</comment>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-title</source>
        <comment>General settings pane: title of the download automatically setting</comment>
        <translation>Descargar automáticamente</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-description</source>
        <comment>General settings pane: description of the download automatically setting</comment>
        <translation>Se conserva solo para el archivo de configuración: Dezavovuru V nunca descarga actualizaciones</translation>
    </message>
    <message>
        <source>preferences-general.last-checked-title</source>
        <comment>General settings pane: title of the last checked setting</comment>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>preferences-general.never</source>
        <comment>General settings pane: shown as the time of the last update check when there was none</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Registro de diagnóstico</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-description</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Guardar registros locales para diagnosticar la aplicación, las capturas, las grabaciones y los fallos</translation>
    </message>
    <message>
        <source>preferences-general.log-files-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Archivos de registro</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Conservar registros durante</translation>
    </message>
    <message>
        <source>preferences-general.open-folder-button</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-title</source>
        <comment>General settings pane: title of the restart onboarding setting</comment>
        <translation>Reiniciar la introducción</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-description</source>
        <comment>General settings pane: description of the restart onboarding setting</comment>
        <translation>Mostrar de nuevo el tutorial de bienvenida</translation>
    </message>
    <message>
        <source>preferences-general.restart-button</source>
        <comment>General settings pane: restart button</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>preferences-general.calculating</source>
        <comment>General settings pane: placeholder while a storage size is being computed</comment>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>preferences-general.no-logs</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>No hay registros</translation>
    </message>
    <message>
        <source>preferences-general.default-save-location</source>
        <comment>General settings pane: how the default export location is displayed</comment>
        <translation>Escritorio/Vuro Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-general.choose-save-location-message</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Elija dónde guarda Dezavovuru V las capturas</translation>
    </message>
    <message>
        <source>preferences-general.save-here-button</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Guardar aquí</translation>
    </message>
    <message>
        <source>preferences-general.sidebar-accessibility-label</source>
        <comment>General settings pane: accessibility label of the settings sidebar</comment>
        <translation>Categorías de configuración</translation>
    </message>
    <message>
        <source>preferences-general.navigation-back</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Atrás (Ctrl+[)</translation>
    </message>
    <message>
        <source>preferences-general.navigation-forward</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Adelante (Ctrl+])</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-description</source>
        <comment>General settings pane: description of the log retention setting. %d is the number of days.</comment>
        <translation>Conservar un archivo de registro de diagnóstico por día (días: %d)</translation>
    </message>
    <message>
        <source>preferences-general.access-not-granted</source>
        <comment>General settings pane: export folder display when its bookmark access is missing. %@ is the folder name.</comment>
        <translation>%@ (acceso no concedido)</translation>
    </message>
    <message>
        <source>preferences-about.app-subtitle</source>
        <comment>About settings pane: subtitle in the header area at the top of the pane</comment>
        <translation>Dezavovuru y grabación para Linux</translation>
    </message>
    <message>
        <source>preferences-about.app-version</source>
        <comment>About settings pane: header of the version row</comment>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>preferences-about.checked-label</source>
        <comment>About settings pane: label in front of the relative time of the last update check</comment>
        <translation>Comprobado</translation>
    </message>
    <message>
        <source>preferences-about.check-for-updates</source>
        <comment>About settings pane: check for updates</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>preferences-about.website</source>
        <comment>About settings pane: tooltip of the link to the product&apos;s web site</comment>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>preferences-about.support</source>
        <comment>About settings pane: header of the support section</comment>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-title</source>
        <comment>About settings pane: title of the update channel setting</comment>
        <translation>Canal de actualización</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-stable</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Estable</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Versión beta</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta-warning</source>
        <comment>About settings pane: shown while the beta channel is chosen</comment>
        <translation>Las versiones beta son versiones preliminares y pueden contener errores o funciones sin terminar. Si vuelve a «Estable», esta beta seguirá instalada hasta que la próxima versión estable sea más reciente.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-changed-since-confirmation</source>
        <comment>Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation</comment>
        <translation>config.toml ha cambiado. Revísalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unreadable</source>
        <comment>Advanced settings pane: error when config.toml cannot be read. %@ is the reason.</comment>
        <translation>No se pudo leer config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unwritable</source>
        <comment>Advanced settings pane: error when config.toml cannot be written. %@ is the reason.</comment>
        <translation>No se pudo escribir config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-not-kept</source>
        <comment>Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason.</comment>
        <translation>No se pudo conservar el acceso a config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-unavailable</source>
        <comment>General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself</comment>
        <translation>Dezavovuru V no puede reiniciarse aquí. Ciérralo y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-not-started</source>
        <comment>General settings pane: message of the alert when the relaunch fails because the new instance could not be started</comment>
        <translation>No se pudo iniciar la nueva instancia de Dezavovuru V.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-window-stayed-open</source>
        <comment>General settings pane: message of the alert when the relaunch fails because one of the program&apos;s windows did not close</comment>
        <translation>Una ventana siguió abierta, así que Dezavovuru V no se cerró. Ciérrala e inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
