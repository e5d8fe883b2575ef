<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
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
        <translation>重複區域 Dezavovuru</translation>
    </message>
    <message>
        <source>action.capture-area-annotate</source>
        <comment>Action name that captures an area and marks it up in place, in shortcut lists, menus and settings</comment>
        <translation>截圖並標註</translation>
    </message>
    <message>
        <source>action.capture-fullscreen</source>
        <comment>Action name that captures the whole screen, in shortcut lists, menus and settings</comment>
        <translation>擷取全螢幕</translation>
    </message>
    <message>
        <source>action.capture-active-window</source>
        <comment>Action name that captures the active window at once, in shortcut lists, menus and settings</comment>
        <translation>擷取活動視窗</translation>
    </message>
    <message>
        <source>action.scrolling-capture</source>
        <comment>Action name of the scrolling capture, in shortcut lists, menus and settings</comment>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <source>action.capture-text-ocr</source>
        <comment>Action name of the text recognition capture, in shortcut lists, menus and settings</comment>
        <translation>圖片轉文字</translation>
    </message>
    <message>
        <source>action.capture-smart-element</source>
        <comment>Action name of the smart element capture, in shortcut lists, menus and settings</comment>
        <translation>智慧元素截圖</translation>
    </message>
    <message>
        <source>action.capture-subject</source>
        <comment>Action name of the capture with the subject cut out, in shortcut lists, menus and settings</comment>
        <translation>擷取主體</translation>
    </message>
    <message>
        <source>action.record-video</source>
        <comment>Action name that starts a screen recording, in shortcut lists, menus and settings</comment>
        <translation>錄製影片</translation>
    </message>
    <message>
        <source>action.pause-resume-recording</source>
        <comment>Action name of the optional shortcut that pauses and resumes a recording</comment>
        <translation>暫停/繼續錄製</translation>
    </message>
    <message>
        <source>action.toggle-pen-recording</source>
        <comment>Action name that shows or hides the drawing overlay during a recording</comment>
        <translation>切換畫筆/標註</translation>
    </message>
    <message>
        <source>action.restart-recording</source>
        <comment>Action name that restarts the recording session</comment>
        <translation>重新錄製</translation>
    </message>
    <message>
        <source>action.delete-recording</source>
        <comment>Action name that cancels and deletes the active recording</comment>
        <translation>刪除/取消</translation>
    </message>
    <message>
        <source>action.open-annotate</source>
        <comment>Action name that opens the annotation editor</comment>
        <translation>開啟標註編輯器</translation>
    </message>
    <message>
        <source>action.open-video-editor</source>
        <comment>Action name that opens the video editor</comment>
        <translation>開啟影片編輯器</translation>
    </message>
    <message>
        <source>action.cloud-uploads</source>
        <comment>Action name that opens the cloud uploads window</comment>
        <translation>雲上傳</translation>
    </message>
    <message>
        <source>action.show-shortcut-list</source>
        <comment>Action name that opens the shortcut cheat sheet</comment>
        <translation>顯示快捷鍵列表</translation>
    </message>
    <message>
        <source>action.show-quick-access-overlay</source>
        <comment>Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action</comment>
        <translation>顯示快速存取浮層</translation>
    </message>
    <message>
        <source>action.open-history</source>
        <comment>Action name that opens the capture history</comment>
        <translation>開啟歷史記錄</translation>
    </message>
    <message>
        <source>common.continue</source>
        <comment>Generic continue button title</comment>
        <translation>繼續</translation>
    </message>
    <message>
        <source>common.close</source>
        <comment>Generic close button title</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>common.off</source>
        <comment>Label shown when a shortcut or feature is turned off</comment>
        <translation>關</translation>
    </message>
    <message>
        <source>common.width</source>
        <comment>Generic label for width</comment>
        <translation>寬度</translation>
    </message>
    <message>
        <source>common.height</source>
        <comment>Generic label for height</comment>
        <translation>高度</translation>
    </message>
    <message>
        <source>common.on</source>
        <comment>Label shown when a shortcut or feature is turned on</comment>
        <translation>開</translation>
    </message>
    <message>
        <source>common.display</source>
        <comment>Generic display (screen) label</comment>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <comment>Generic cancel button title</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>common.ok</source>
        <comment>Generic confirmation button title</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>common.not-granted</source>
        <comment>Status of a permission or access that has not been granted</comment>
        <translation>未授權</translation>
    </message>
    <message>
        <source>common.open-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>common.refresh</source>
        <comment>Generic refresh button title</comment>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>common.disable</source>
        <comment>Generic destructive button title that turns a feature off</comment>
        <translation>停用</translation>
    </message>
    <message>
        <source>common.open-system-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>開啟系統設定</translation>
    </message>
    <message>
        <source>common.reset-to-default</source>
        <comment>Generic button title to reset a setting to its default value</comment>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>common.import</source>
        <comment>Generic import button title</comment>
        <translation>匯入</translation>
    </message>
    <message>
        <source>common.export</source>
        <comment>Generic export button title</comment>
        <translation>匯出</translation>
    </message>
    <message>
        <source>common.share</source>
        <comment>Generic share button title</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>common.save-as</source>
        <comment>Generic save-as button title</comment>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>common.save</source>
        <comment>Generic save button title</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>common.none</source>
        <comment>Generic none option label</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>common.reset</source>
        <comment>Generic reset button title</comment>
        <translation>重設</translation>
    </message>
    <message>
        <source>common.done</source>
        <comment>Generic done button title</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>common.apply</source>
        <comment>Generic apply button title</comment>
        <translation>套用</translation>
    </message>
    <message>
        <source>common.delete</source>
        <comment>Generic delete button title</comment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>common.overwrite</source>
        <comment>Generic button title that replaces an existing file</comment>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>common.undo</source>
        <comment>Generic undo button title</comment>
        <translation>復原</translation>
    </message>
    <message>
        <source>common.redo</source>
        <comment>Generic redo button title</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>common.copied-to-clipboard</source>
        <comment>Toast shown after content was copied to the clipboard</comment>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message>
        <source>common.copy</source>
        <comment>Generic copy button title</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>common.open</source>
        <comment>Generic open button title</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>common.restore</source>
        <comment>Generic restore button title</comment>
        <translation>還原</translation>
    </message>
    <message>
        <source>common.open-in-finder</source>
        <comment>Button or tooltip title that shows a file in the file manager</comment>
        <translation>在檔案管理器中開啟</translation>
    </message>
    <message>
        <source>common.move-to-trash</source>
        <comment>Generic destructive button title that moves a file to the Trash</comment>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>common.rename-file</source>
        <comment>Button or tooltip title that renames a file</comment>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>common.file</source>
        <comment>Generic file field label</comment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>common.name</source>
        <comment>Generic name field label</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>common.path</source>
        <comment>Generic path field label</comment>
        <translation>路徑</translation>
    </message>
    <message>
        <source>common.size</source>
        <comment>Generic size field label</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>common.format</source>
        <comment>Generic format field label</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>common.resolution</source>
        <comment>Generic resolution field label</comment>
        <translation>解析度</translation>
    </message>
    <message>
        <source>common.aspect-ratio</source>
        <comment>Generic aspect ratio field label</comment>
        <translation>寬高比</translation>
    </message>
    <message>
        <source>common.duration</source>
        <comment>Generic duration field label</comment>
        <translation>時長</translation>
    </message>
    <message>
        <source>common.created</source>
        <comment>Generic creation date field label</comment>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>common.modified</source>
        <comment>Generic modification date field label</comment>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>common.status</source>
        <comment>Generic status field label</comment>
        <translation>狀態</translation>
    </message>
    <message>
        <source>common.current-size</source>
        <comment>Generic current file size label</comment>
        <translation>目前大小</translation>
    </message>
    <message>
        <source>common.estimated-size</source>
        <comment>Generic estimated file size label</comment>
        <translation>預計大小</translation>
    </message>
    <message>
        <source>common.quality</source>
        <comment>Generic quality section title</comment>
        <translation>品質</translation>
    </message>
    <message>
        <source>common.dimensions</source>
        <comment>Generic dimensions section title</comment>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>common.audio</source>
        <comment>Generic audio section title</comment>
        <translation>音訊</translation>
    </message>
    <message>
        <source>common.video</source>
        <comment>Generic video section title</comment>
        <translation>影片</translation>
    </message>
    <message>
        <source>common.background</source>
        <comment>Generic background section title</comment>
        <translation>背景</translation>
    </message>
    <message>
        <source>common.colors</source>
        <comment>Generic colors section title</comment>
        <translation>顏色</translation>
    </message>
    <message>
        <source>common.gradients</source>
        <comment>Generic gradients section title</comment>
        <translation>漸層</translation>
    </message>
    <message>
        <source>common.wallpapers</source>
        <comment>Generic wallpapers section title</comment>
        <translation>桌布</translation>
    </message>
    <message>
        <source>common.padding</source>
        <comment>Generic padding section title</comment>
        <translation>內距</translation>
    </message>
    <message>
        <source>common.shadow</source>
        <comment>Generic shadow section title</comment>
        <translation>陰影</translation>
    </message>
    <message>
        <source>common.corners</source>
        <comment>Generic corners section title</comment>
        <translation>圓角</translation>
    </message>
    <message>
        <source>common.rotation</source>
        <comment>Generic rotation section title</comment>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>common.perspective</source>
        <comment>Generic perspective section title</comment>
        <translation>透視</translation>
    </message>
    <message>
        <source>common.style</source>
        <comment>Generic style section title</comment>
        <translation>樣式</translation>
    </message>
    <message>
        <source>common.fill</source>
        <comment>Generic fill section title</comment>
        <translation>填充</translation>
    </message>
    <message>
        <source>common.text</source>
        <comment>Generic text section title</comment>
        <translation>文字</translation>
    </message>
    <message>
        <source>common.color</source>
        <comment>Generic color section title</comment>
        <translation>顏色</translation>
    </message>
    <message>
        <source>common.stroke</source>
        <comment>Generic stroke section title</comment>
        <translation>描邊</translation>
    </message>
    <message>
        <source>common.free</source>
        <comment>Generic free-form option label</comment>
        <translation>自由</translation>
    </message>
    <message>
        <source>common.dates</source>
        <comment>Generic dates section title</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>common.low</source>
        <comment>Generic low option label</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>common.medium</source>
        <comment>Generic medium option label</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>common.high</source>
        <comment>Generic high option label</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>common.original</source>
        <comment>Generic original option label</comment>
        <translation>原始</translation>
    </message>
    <message>
        <source>common.favorite</source>
        <comment>Title of the favourite colours section</comment>
        <translation>收藏</translation>
    </message>
    <message>
        <source>common.drag-colors-here</source>
        <comment>Instruction shown in the drop zones of the favourite colours section</comment>
        <translation>將顏色拖到此處</translation>
    </message>
    <message>
        <source>common.custom</source>
        <comment>Generic custom option label</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>common.active</source>
        <comment>Generic active state label</comment>
        <translation>使用中</translation>
    </message>
    <message>
        <source>common.ready</source>
        <comment>Generic ready state label</comment>
        <translation>就緒</translation>
    </message>
    <message>
        <source>common.enabled</source>
        <comment>Generic enabled state label</comment>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>common.disabled</source>
        <comment>Generic disabled state label</comment>
        <translation>已停用</translation>
    </message>
    <message>
        <source>common.with-shortcut</source>
        <comment>Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as displayed.</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>common.feature-not-available-yet</source>
        <comment>Toast shown when a command reaches a feature this version does not have yet; %@ is the feature&apos;s name</comment>
        <translation>%@ 尚不可用</translation>
    </message>
    <message>
        <source>common.unsupported-link</source>
        <comment>Toast shown when a didorazozavoru link names nothing the program can do</comment>
        <translation>不支援此 Dezavovuru V 連結</translation>
    </message>
    <message>
        <source>common.unknown-action</source>
        <comment>Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given</comment>
        <translation>Dezavovuru V 沒有名為 %@ 的操作</translation>
    </message>
    <message>
        <source>common.private-folder-unavailable</source>
        <comment>Error when the program&apos;s own temporary folder (made for this user alone, for the files it hands to other programs or stages for an upload) cannot be used, for example because another account made it or it is a link; %@ is the folder&apos;s path</comment>
        <translation>Dezavovuru V 無法使用其專用暫存資料夾 %@，該資料夾用於存放交給其他程式的檔案。</translation>
    </message>
    <message>
        <source>common.open-failed</source>
        <comment>Error when the desktop could not open a file the program handed to it (Open in a share menu): no default application is set up for it, or the one it started failed; %@ is the file&apos;s name</comment>
        <translation>桌面無法開啟「%@」：未設定可開啟它的 App，或所啟動的 App 失敗。</translation>
    </message>
    <message>
        <source>common.reveal-failed</source>
        <comment>Error when neither a file manager nor the desktop&apos;s handler for folders could show a file the program handed to it (Open in File Manager in a share menu); %@ is the file&apos;s name</comment>
        <translation>桌面無法顯示「%@」：沒有檔案管理器回應，也沒有 App 能開啟其所在資料夾。</translation>
    </message>
    <message>
        <source>common.clipboard-owner-did-not-answer</source>
        <comment>Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)</comment>
        <translation>持有剪貼簿的程式沒有回應</translation>
    </message>
    <message>
        <source>common.clipboard-read-failed</source>
        <comment>Error shown when the clipboard&apos;s contents could not be read (no display, or contents too large)</comment>
        <translation>無法讀取剪貼簿</translation>
    </message>
    <message>
        <source>appearance.system</source>
        <comment>Appearance mode that follows the system, under the theme thumbnails</comment>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>appearance.light</source>
        <comment>Light appearance mode, under the theme thumbnails</comment>
        <translation>淺色</translation>
    </message>
    <message>
        <source>appearance.dark</source>
        <comment>Dark appearance mode, under the theme thumbnails</comment>
        <translation>深色</translation>
    </message>
    <message>
        <source>app-identity.invalid-signature</source>
        <comment>Install health issue: the application bundle fails code-signature validation</comment>
        <translation>此安裝未通過簽章驗證。</translation>
    </message>
    <message>
        <source>app-identity.quarantined</source>
        <comment>Identity issue message when app is quarantined</comment>
        <translation>此應用程式仍帶有隔離標記。請在授予權限前使用安裝指令碼重新安裝，或移除隔離標記。</translation>
    </message>
    <message>
        <source>app-identity.healthy</source>
        <comment>Identity summary when no issues exist</comment>
        <translation>應用程式身分正常。</translation>
    </message>
    <message>
        <source>app-identity.unexpected-bundle-id</source>
        <comment>Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier.</comment>
        <translation>應為 bundle ID %@，實際為 %@。</translation>
    </message>
    <message>
        <source>app-identity.outside-applications</source>
        <comment>Identity issue message. %@ is the current app bundle path.</comment>
        <translation>請在授予權限前使用安裝程式安裝 Dezavovuru V。目前路徑：%@</translation>
    </message>
    <message>
        <source>common.settings-store.restored</source>
        <comment>Toast at start-up when the settings file was damaged and the previous copy of it was read instead</comment>
        <translation>無法讀取設定檔，已恢復之前的設定。</translation>
    </message>
    <message>
        <source>common.settings-store.lost</source>
        <comment>Toast at start-up when the settings file was damaged and no readable earlier copy existed</comment>
        <translation>無法讀取設定檔，也未找到較早的副本。設定已重設為預設值。</translation>
    </message>
    <message>
        <source>common.settings-store.not-saved</source>
        <comment>Toast, once per run, when a changed setting could not be written to disk; %@ is the system&apos;s reason (for example: No space left on device)</comment>
        <translation>無法儲存設定：%@</translation>
    </message>
    <message>
        <source>common.settings-store.config-not-updated</source>
        <comment>Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system&apos;s reason (for example: no space left on the device)</comment>
        <translation>無法以您的設定更新 config.toml：%@</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded</source>
        <comment>Toast when new captures cannot be written to the history database (another program holds it locked, or its folder is read-only); %@ is the database&apos;s reason (for example: database is locked)</comment>
        <translation>擷取歷史記錄未在記錄：%@。新的擷取會被保留，待資料庫可以再次寫入後加入。</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded-until-quit</source>
        <comment>Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start either (its folder is read-only); %@ is the database&apos;s reason (for example: attempt to write a readonly database)</comment>
        <translation>擷取歷史記錄未在記錄：%@。資料庫可以再次寫入後會加入新的擷取；在此之前，它們僅在 Dezavovuru V 執行期間保留。</translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>%n 個月後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>%n 個月後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n 週前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>%n 週後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n 週前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>%n 週後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>%n 天後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>%n 天後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>%n 小時後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>%n 小時後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>%n 分鐘後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>%n 分鐘後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message>
        <source>common.preferences</source>
        <comment>Onboarding completion step: title of the settings hint, the settings window&apos;s name</comment>
        <translation>設定</translation>
    </message>
</context>
</TS>
