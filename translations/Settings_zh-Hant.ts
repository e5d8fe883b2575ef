<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Settings</name>
    <message>
        <source>preferences.tab.general</source>
        <comment>Preferences tab title</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>preferences.tab.menu-bar</source>
        <comment>Preferences tab title</comment>
        <translation>選單列</translation>
    </message>
    <message>
        <source>preferences.tab.capture</source>
        <comment>Preferences tab title</comment>
        <translation>截圖</translation>
    </message>
    <message>
        <source>preferences.tab.annotate</source>
        <comment>Preferences tab title</comment>
        <translation>標註</translation>
    </message>
    <message>
        <source>preferences.tab.quick-access</source>
        <comment>Preferences tab title</comment>
        <translation>快速存取</translation>
    </message>
    <message>
        <source>preferences.tab.history</source>
        <comment>Preferences tab title</comment>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>preferences.tab.shortcuts</source>
        <comment>Preferences tab title</comment>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>preferences.tab.permissions</source>
        <comment>Preferences tab title</comment>
        <translation>權限</translation>
    </message>
    <message>
        <source>preferences.tab.cloud</source>
        <comment>Preferences tab title</comment>
        <translation>雲端</translation>
    </message>
    <message>
        <source>preferences.tab.advanced</source>
        <comment>Preferences tab title</comment>
        <translation>進階</translation>
    </message>
    <message>
        <source>preferences.tab.about</source>
        <comment>Preferences tab title</comment>
        <translation>關於</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-title</source>
        <comment>Config directory access panel title</comment>
        <translation>授予設定資料夾存取權限</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-prompt</source>
        <comment>Config directory access panel confirmation button</comment>
        <translation>授予存取權限</translation>
    </message>
    <message>
        <source>preferences-advanced.backup-section</source>
        <comment>Advanced settings pane: title of the backup section</comment>
        <translation>備份</translation>
    </message>
    <message>
        <source>preferences-advanced.section-integration</source>
        <comment>Advanced settings pane: title of the integration section</comment>
        <translation>整合</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-title</source>
        <comment>Advanced settings pane: title of the url scheme setting</comment>
        <translation>URL 協定整合</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-description</source>
        <comment>Advanced settings pane: description of the url scheme setting</comment>
        <translation>允許透過 didorazozavoru:// URL 進行外部觸發</translation>
    </message>
    <message>
        <source>preferences-advanced.export-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>匯出備份</translation>
    </message>
    <message>
        <source>preferences-advanced.export-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>儲存可移植副本</translation>
    </message>
    <message>
        <source>preferences-advanced.import-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>匯入備份</translation>
    </message>
    <message>
        <source>preferences-advanced.import-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>從 .toml 檔案取代</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>恢復預設設定</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>重設所有設定</translation>
    </message>
    <message>
        <source>preferences-advanced.export-button</source>
        <comment>Advanced settings pane: button of the export backup row</comment>
        <translation>匯出</translation>
    </message>
    <message>
        <source>preferences-advanced.import-button</source>
        <comment>Advanced settings pane: button of the import backup row</comment>
        <translation>匯入</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-button</source>
        <comment>Advanced settings pane: button of the restore defaults row</comment>
        <translation>還原</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirm-button</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-button</source>
        <comment>Advanced settings pane: opens the configuration file</comment>
        <translation>開啟 config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-status-title</source>
        <comment>Advanced settings pane: title of the row that shows the background synchronisation of the configuration file</comment>
        <translation>config.toml 同步</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-now-button</source>
        <comment>Advanced settings pane: writes the current settings into the file at once</comment>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-synced</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file matches the settings</comment>
        <translation>已同步</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-queued</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is queued</comment>
        <translation>佇列中</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-syncing</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is running</comment>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-access-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before writing</comment>
        <translation>需要存取權限</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-review-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user must review</comment>
        <translation>需要檢查</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-failed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the write failed</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-idle-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>目前設定將自動同步到 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-queued-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>同步已排入佇列。Dezavovuru V 將很快更新 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-writing-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>正在將目前設定寫入 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-title</source>
        <comment>Advanced settings pane: warning shown while the configuration folder access has not been granted</comment>
        <translation>需要設定資料夾存取權限</translation>
    </message>
    <message>
        <source>preferences-advanced.grant-config-access-button</source>
        <comment>Advanced settings pane: button of the warning shown while the configuration folder access has not been granted</comment>
        <translation>授予存取權限</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-required-toast</source>
        <comment>Advanced settings pane: toast when a backup action needs folder access first</comment>
        <translation>請先授予設定資料夾存取權限。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-ready</source>
        <comment>Advanced settings pane: toast after access has been granted</comment>
        <translation>config.toml 已就緒。</translation>
    </message>
    <message>
        <source>preferences-advanced.export-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>設定備份已匯出。</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>已開啟 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-needs-confirmation</source>
        <comment>Advanced settings pane: toast when the file has changes from outside and replacing it needs the user&apos;s confirmation</comment>
        <translation>config.toml 有外部變更。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-title</source>
        <comment>Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>同步 config.toml？</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-message</source>
        <comment>Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml 已與 Dezavovuru V 的設定不一致，可能在應用程式外部被編輯過。同步將用目前設定取代它。</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-config-confirm-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current settings and opens it</comment>
        <translation>同步並開啟</translation>
    </message>
    <message>
        <source>preferences-advanced.open-existing-config-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged</comment>
        <translation>開啟現有檔案</translation>
    </message>
    <message>
        <source>preferences-advanced.import-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>備份已匯入，config.toml 已取代。</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>已恢復預設設定。</translation>
    </message>
    <message>
        <source>preferences-advanced.operation-finished</source>
        <comment>Advanced settings pane: the toast when a backup operation completes without a more specific message</comment>
        <translation>完成。</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-unavailable</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>無法開啟 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.export-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>匯出 Dezavovuru V 設定</translation>
    </message>
    <message>
        <source>preferences-advanced.import-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>匯入 Dezavovuru V 設定</translation>
    </message>
    <message>
        <source>preferences-advanced.export-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>設定匯出失敗。</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>設定匯入失敗。</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>無法恢復預設設定。</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-title</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>恢復預設設定？</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-message</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>確認後，Dezavovuru V 將用預設值取代 config.toml、重設應用程式設定並清除雲端憑證。已儲存的截圖不會被刪除。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-mismatch</source>
        <comment>Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ is the expected folder path.</comment>
        <translation>請選擇 %@，以將 Dezavovuru V 設定保留在預設的 dotfiles 位置。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-onboarding-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the suggested folder path.</comment>
        <translation>請授予對 %@ 的存取權限。如果缺少 config.toml，Dezavovuru V 將在那裡建立它。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path.</comment>
        <translation>請授予對 %@ 的存取權限。如果該資料夾不存在，Dezavovuru V 將自動建立它。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-up-to-date-description</source>
        <comment>Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the time of the check, as a localized short time.</comment>
        <translation>config.toml 已與目前設定一致。上次檢查時間：%@。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-synced-description</source>
        <comment>Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time of the write, as a localized short time.</comment>
        <translation>已於 %@ 根據目前設定更新 config.toml。</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed-with-errors</source>
        <comment>Advanced settings pane: summary after a configuration import failed. %d is the number of error issues.</comment>
        <translation>設定匯入失敗，出現 %d 個錯誤。</translation>
    </message>
    <message>
        <source>preferences-advanced.imported-with-warnings</source>
        <comment>Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of settings applied. Second %d: the number of warnings.</comment>
        <translation>已匯入 %d 項設定，有 %d 個警告。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-description</source>
        <comment>Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected configuration folder path.</comment>
        <translation>請授予一次對 %@ 的存取權限，以便 Dezavovuru V 建立 config.toml 並在啟動時套用直接編輯的內容。</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-section</source>
        <comment>History: section title</comment>
        <translation>浮動面板</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-title</source>
        <comment>History: toggle that enables the floating panel</comment>
        <translation>啟用浮動面板</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-description</source>
        <comment>History: description of the toggle that enables the floating panel</comment>
        <translation>顯示浮動面板，快速存取最近的截圖</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-title</source>
        <comment>History: title of the toggle-mode shortcut row</comment>
        <translation>切換模式快捷鍵</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-description</source>
        <comment>History: description of the toggle-mode shortcut row</comment>
        <translation>面板活動時，在浮動和展開的歷史記錄模式之間切換</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-title</source>
        <comment>History: title of the panel position row</comment>
        <translation>面板位置</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-description</source>
        <comment>History: description of the panel position row</comment>
        <translation>選擇浮動面板在螢幕上的顯示位置</translation>
    </message>
    <message>
        <source>preferences-history.pin-panel</source>
        <comment>History: tooltip of the floating panel pin button</comment>
        <translation>固定面板 (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.unpin-panel</source>
        <comment>History: tooltip of the floating panel pin button while the panel is pinned</comment>
        <translation>取消固定面板 (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.display-section</source>
        <comment>History: section title</comment>
        <translation>顯示</translation>
    </message>
    <message>
        <source>preferences-history.background-style-title</source>
        <comment>History: title of the background style row</comment>
        <translation>背景樣式</translation>
    </message>
    <message>
        <source>preferences-history.background-style-description</source>
        <comment>History: description of the background style row</comment>
        <translation>應用於歷史記錄視窗和浮動面板</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-title</source>
        <comment>History: title of the default filter row</comment>
        <translation>預設篩選</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-description</source>
        <comment>History: description of the default filter row</comment>
        <translation>開啟浮動面板時顯示的篩選條件</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-all</source>
        <comment>History: default filter option</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-screenshots</source>
        <comment>History: default filter option</comment>
        <translation>Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-videos</source>
        <comment>History: default filter option</comment>
        <translation>影片</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-gifs</source>
        <comment>History: default filter option</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>preferences-history.max-items-title</source>
        <comment>History: title of the maximum displayed items row</comment>
        <translation>最大顯示數量</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-title</source>
        <comment>History: title of the panel size row</comment>
        <translation>面板大小</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-description</source>
        <comment>History: description of the panel size row</comment>
        <translation>調整浮動面板及其預覽卡片的大小</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-small</source>
        <comment>History: label at the small end of the panel size slider</comment>
        <translation>小</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-large</source>
        <comment>History: label at the large end of the panel size slider</comment>
        <translation>大</translation>
    </message>
    <message>
        <source>preferences-history.max-items-description</source>
        <comment>History: description of the maximum displayed items row</comment>
        <translation>浮動面板中顯示的最大項目數</translation>
    </message>
    <message>
        <source>preferences-history.retention-section</source>
        <comment>History: section title</comment>
        <translation>保留期限</translation>
    </message>
    <message>
        <source>preferences-history.retention-days-title</source>
        <comment>History: title of the retention days row</comment>
        <translation>自動清除時間</translation>
    </message>
    <message>
        <source>preferences-history.keep-forever</source>
        <comment>History: description of the retention days row when retention is off</comment>
        <translation>永久保留截圖</translation>
    </message>
    <message>
        <source>preferences-history.max-count-title</source>
        <comment>History: title of the maximum stored items row</comment>
        <translation>最大儲存數量</translation>
    </message>
    <message>
        <source>preferences-history.max-count-description</source>
        <comment>History: description of the maximum stored items row</comment>
        <translation>歷史記錄中儲存的最大截圖數</translation>
    </message>
    <message>
        <source>preferences-history.storage-section</source>
        <comment>History: section title</comment>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>preferences-history.capture-storage-title</source>
        <comment>History: title of the capture storage row</comment>
        <translation>截圖儲存空間</translation>
    </message>
    <message>
        <source>preferences-history.open-capture-storage-button</source>
        <comment>History: button that opens the capture storage folder in the file manager</comment>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-title</source>
        <comment>History: title of the clear-history row</comment>
        <translation>清除所有歷史記錄</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-description</source>
        <comment>History: description of the clear-history row</comment>
        <translation>將所有截圖移到垃圾桶並清除歷史記錄</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-button</source>
        <comment>History: button of the clear-history row</comment>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-title</source>
        <comment>History: title of the confirmation alert</comment>
        <translation>清除所有歷史記錄？</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-message</source>
        <comment>History: message of the confirmation alert</comment>
        <translation>這將把所有截圖檔案移到垃圾桶並從歷史記錄中移除。此操作無法在 Dezavovuru V 中復原。</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-confirm</source>
        <comment>History: confirm button of the alert before all history is cleared</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>preferences-history.select-all</source>
        <comment>History: button that selects all visible captures</comment>
        <translation>全選</translation>
    </message>
    <message>
        <source>preferences-history.clear-selection</source>
        <comment>History: button that clears the selection</comment>
        <translation>清除選擇</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-title</source>
        <comment>History: title of the alert before deleting the selected captures</comment>
        <translation>刪除所選截圖？</translation>
    </message>
    <message>
        <source>preferences-history.upload-to-cloud</source>
        <comment>History: context-menu item that uploads a history item</comment>
        <translation>上傳到雲端</translation>
    </message>
    <message>
        <source>preferences-history.uploading-to-cloud</source>
        <comment>Loading label shown while a capture history item is uploading to cloud storage</comment>
        <translation>正在上傳到雲端...</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud</source>
        <comment>History: label after the item was uploaded</comment>
        <translation>已上傳到雲端</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud-and-copied-link</source>
        <comment>Toast shown after a capture history item uploads to cloud and its public link is copied</comment>
        <translation>已上傳到雲端並複製連結</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-message</source>
        <comment>History window and history settings: message of the alert before the selected captures are deleted. %d is the number of selected captures.</comment>
        <translation>將所選的 %d 個截圖項目移到垃圾桶並從歷史記錄中移除。</translation>
    </message>
    <message>
        <source>preferences-history.deleted-captures</source>
        <comment>History window and history settings: toast after captures were deleted. %d is the number of deleted captures.</comment>
        <translation>已刪除 %d 個截圖項目</translation>
    </message>
    <message>
        <source>preferences-history.kept-captures</source>
        <comment>History window: error toast when capture files could not be moved to Trash; those stay in History. %d is their number.</comment>
        <translation>%d 個截圖項目無法移到垃圾桶，仍保留在歷史記錄中</translation>
    </message>
    <message>
        <source>preferences-history.selected-captures</source>
        <comment>History window and history settings: selection count in the expanded history window. %d is the number of selected captures.</comment>
        <translation>已選擇 %d 個</translation>
    </message>
    <message>
        <source>preferences-history.delete-after-days</source>
        <comment>History window and history settings: description of the retention days row. %d is the number of days.</comment>
        <translation>刪除超過 %d 天的截圖</translation>
    </message>
    <message>
        <source>history-panel-position.top-center</source>
        <comment>History panel position option</comment>
        <translation>頂部置中</translation>
    </message>
    <message>
        <source>history-panel-position.bottom-center</source>
        <comment>History panel position option</comment>
        <translation>底部置中</translation>
    </message>
    <message>
        <source>history-panel-position.center</source>
        <comment>History panel position option</comment>
        <translation>置中</translation>
    </message>
    <message>
        <source>history-background-style.hud</source>
        <comment>History background style option</comment>
        <translation>半透明 (HUD)</translation>
    </message>
    <message>
        <source>history-background-style.solid</source>
        <comment>History background style option</comment>
        <translation>純色</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>選單列圖示</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section-description</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>選擇內建圖示，或點選 + 或拖入 PNG 來新增自己的圖示（建議 18×18）。圖示在選單列中以單色範本形式顯示。</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-default</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>預設</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-custom</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>preferences-menubar.import-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>匯入 PNG…</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-title</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-message</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>無法讀取所選檔案。請選擇有效的 PNG 圖片。</translation>
    </message>
    <message>
        <source>preferences-menubar.remove-custom-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>preferences-menubar.capture-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>截圖</translation>
    </message>
    <message>
        <source>preferences-menubar.recording-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>錄製</translation>
    </message>
    <message>
        <source>preferences-menubar.tools-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>工具</translation>
    </message>
    <message>
        <source>preferences-menubar.app-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>preferences-menubar.items-description</source>
        <comment>Menu bar settings pane: explains the list of menu items</comment>
        <translation>切換項目以在選單列中顯示或隱藏。拖曳手柄可在區段內重新排序。隱藏的功能仍可透過鍵盤快捷鍵使用。</translation>
    </message>
    <message>
        <source>preferences-menubar.reset-button</source>
        <comment>Menu bar settings pane: resets the menu-item customisation</comment>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>preferences-general.section-startup</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>啟動</translation>
    </message>
    <message>
        <source>preferences-general.section-appearance</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>外觀</translation>
    </message>
    <message>
        <source>preferences-general.section-storage</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>preferences-general.section-updates</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>preferences-general.section-diagnostics</source>
        <comment>General settings pane: titles the diagnostics section, which the advanced pane shows</comment>
        <translation>診斷</translation>
    </message>
    <message>
        <source>preferences-general.section-help</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>說明</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-title</source>
        <comment>General settings pane: title of the start at login setting</comment>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-description</source>
        <comment>General settings pane: description of the start at login setting</comment>
        <translation>登入時啟動 Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-title</source>
        <comment>General settings pane: title of the play sounds setting</comment>
        <translation>播放聲音</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-description</source>
        <comment>General settings pane: description of the play sounds setting</comment>
        <translation>截圖時的聲音回饋</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-title</source>
        <comment>General settings pane: title of the menu bar icon setting</comment>
        <translation>顯示選單列圖示</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-description</source>
        <comment>General settings pane: description of the menu bar icon setting</comment>
        <translation>從選單列存取 Dezavovuru V。隱藏時，再次開啟 Dezavovuru V 即可顯示設定。</translation>
    </message>
    <message>
        <source>preferences-general.theme-title</source>
        <comment>General settings pane: title of the theme setting</comment>
        <translation>主題</translation>
    </message>
    <message>
        <source>preferences-general.theme-description</source>
        <comment>General settings pane: description of the theme setting</comment>
        <translation>選擇您喜歡的外觀</translation>
    </message>
    <message>
        <source>preferences-general.language-title</source>
        <comment>General settings pane: title of the language setting</comment>
        <translation>應用程式語言</translation>
    </message>
    <message>
        <source>preferences-general.language-description</source>
        <comment>General settings pane: description of the language setting</comment>
        <translation>選擇 Dezavovuru V 全域使用的語言</translation>
    </message>
    <message>
        <source>preferences-general.language-system</source>
        <comment>General settings pane: the option of the language picker that follows the system&apos;s language for the application</comment>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>preferences-general.language-restart-hint</source>
        <comment>General settings pane: shown under the picker, in place of languageDescription, while a language change waits for a relaunch</comment>
        <translation>語言變更將在重新啟動後生效</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-title</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>重新啟動 Dezavovuru V？</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-message</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V 需要結束並重新開啟，才能在所有位置套用此語言變更。</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-action</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>重新啟動 Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-error-title</source>
        <comment>General settings pane: title of the alert when the relaunch fails</comment>
        <translation>無法重新啟動 Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.save-location-title</source>
        <comment>General settings pane: title of the save location setting</comment>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>preferences-general.choose-button</source>
        <comment>General settings pane: chooses the save location</comment>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-title</source>
        <comment>General settings pane: title of the check automatically setting</comment>
        <translation>自動檢查</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-description</source>
        <comment>General settings pane: description of the check automatically setting</comment>
        <translation>啟動時檢查更新</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-title</source>
        <comment>General settings pane: title of the download automatically setting</comment>
        <translation>自動下載</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-description</source>
        <comment>General settings pane: description of the download automatically setting</comment>
        <translation>僅為設定檔保留：Dezavovuru V 從不下載更新</translation>
    </message>
    <message>
        <source>preferences-general.last-checked-title</source>
        <comment>General settings pane: title of the last checked setting</comment>
        <translation>上次檢查</translation>
    </message>
    <message>
        <source>preferences-general.never</source>
        <comment>General settings pane: shown as the time of the last update check when there was none</comment>
        <translation>從未</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>診斷記錄</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-description</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>儲存應用程式、截圖、錄製和當機診斷的本機記錄</translation>
    </message>
    <message>
        <source>preferences-general.log-files-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>記錄保留時間</translation>
    </message>
    <message>
        <source>preferences-general.open-folder-button</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-title</source>
        <comment>General settings pane: title of the restart onboarding setting</comment>
        <translation>重新開始新手引導</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-description</source>
        <comment>General settings pane: description of the restart onboarding setting</comment>
        <translation>再次顯示歡迎教學</translation>
    </message>
    <message>
        <source>preferences-general.restart-button</source>
        <comment>General settings pane: restart button</comment>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>preferences-general.calculating</source>
        <comment>General settings pane: placeholder while a storage size is being computed</comment>
        <translation>正在計算...</translation>
    </message>
    <message>
        <source>preferences-general.no-logs</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>無記錄</translation>
    </message>
    <message>
        <source>preferences-general.default-save-location</source>
        <comment>General settings pane: how the default export location is displayed</comment>
        <translation>桌面/Vuro Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-general.choose-save-location-message</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>選擇 Dezavovuru V 儲存截圖的位置</translation>
    </message>
    <message>
        <source>preferences-general.save-here-button</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>儲存到此處</translation>
    </message>
    <message>
        <source>preferences-general.sidebar-accessibility-label</source>
        <comment>General settings pane: accessibility label of the settings sidebar</comment>
        <translation>設定類別</translation>
    </message>
    <message>
        <source>preferences-general.navigation-back</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>上一頁 (Ctrl+[)</translation>
    </message>
    <message>
        <source>preferences-general.navigation-forward</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>下一頁 (Ctrl+])</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-description</source>
        <comment>General settings pane: description of the log retention setting. %d is the number of days.</comment>
        <translation>每天保留一個診斷記錄檔，共保留 %d 天</translation>
    </message>
    <message>
        <source>preferences-general.access-not-granted</source>
        <comment>General settings pane: export folder display when its bookmark access is missing. %@ is the folder name.</comment>
        <translation>%@（未獲得存取權限）</translation>
    </message>
    <message>
        <source>preferences-about.app-subtitle</source>
        <comment>About settings pane: subtitle in the header area at the top of the pane</comment>
        <translation>適用於 Linux 的 Dezavovuru 與錄製</translation>
    </message>
    <message>
        <source>preferences-about.app-version</source>
        <comment>About settings pane: header of the version row</comment>
        <translation>應用程式版本</translation>
    </message>
    <message>
        <source>preferences-about.checked-label</source>
        <comment>About settings pane: label in front of the relative time of the last update check</comment>
        <translation>已檢查</translation>
    </message>
    <message>
        <source>preferences-about.check-for-updates</source>
        <comment>About settings pane: check for updates</comment>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>preferences-about.website</source>
        <comment>About settings pane: tooltip of the link to the product&apos;s web site</comment>
        <translation>網站</translation>
    </message>
    <message>
        <source>preferences-about.support</source>
        <comment>About settings pane: header of the support section</comment>
        <translation>支援</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-title</source>
        <comment>About settings pane: title of the update channel setting</comment>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-stable</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>測試版</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta-warning</source>
        <comment>About settings pane: shown while the beta channel is chosen</comment>
        <translation>測試版是早期預覽版，可能包含錯誤或未完成的功能。如果切換回穩定版，此測試版將一直保留，直到下一個穩定版比它更新為止。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-changed-since-confirmation</source>
        <comment>Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation</comment>
        <translation>config.toml 已變更。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unreadable</source>
        <comment>Advanced settings pane: error when config.toml cannot be read. %@ is the reason.</comment>
        <translation>無法讀取 config.toml：%@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unwritable</source>
        <comment>Advanced settings pane: error when config.toml cannot be written. %@ is the reason.</comment>
        <translation>無法寫入 config.toml：%@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-not-kept</source>
        <comment>Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason.</comment>
        <translation>無法保留對 config.toml 的存取權限：%@</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-unavailable</source>
        <comment>General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself</comment>
        <translation>Dezavovuru V 無法在此自行重新啟動。請結束後重新開啟。</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-not-started</source>
        <comment>General settings pane: message of the alert when the relaunch fails because the new instance could not be started</comment>
        <translation>無法啟動 Dezavovuru V 的新執行個體。</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-window-stayed-open</source>
        <comment>General settings pane: message of the alert when the relaunch fails because one of the program&apos;s windows did not close</comment>
        <translation>有視窗仍保持開啟，因此 Dezavovuru V 沒有結束。請關閉該視窗後再試一次。</translation>
    </message>
</context>
</TS>
