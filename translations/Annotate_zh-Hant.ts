<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Annotate</name>
    <message>
        <source>annotate.tool.selection</source>
        <comment>Annotation tool display name</comment>
        <translation>選擇</translation>
    </message>
    <message>
        <source>annotate.tool.crop</source>
        <comment>Annotation tool display name</comment>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>annotate.tool.rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>annotate.tool.filled-rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>填充矩形</translation>
    </message>
    <message>
        <source>annotate.tool.oval</source>
        <comment>Annotation tool display name</comment>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>annotate.tool.arrow</source>
        <comment>Annotation tool display name</comment>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>annotate.tool.line</source>
        <comment>Annotation tool display name</comment>
        <translation>直線</translation>
    </message>
    <message>
        <source>annotate.tool.text</source>
        <comment>Annotation tool display name</comment>
        <translation>文字</translation>
    </message>
    <message>
        <source>annotate.tool.highlighter</source>
        <comment>Annotation tool display name</comment>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>annotate.tool.blur</source>
        <comment>Annotation tool display name</comment>
        <translation>模糊</translation>
    </message>
    <message>
        <source>annotate.tool.spotlight</source>
        <comment>Annotation tool display name</comment>
        <translation>聚光燈</translation>
    </message>
    <message>
        <source>annotate.tool.counter</source>
        <comment>Annotation tool display name</comment>
        <translation>編號</translation>
    </message>
    <message>
        <source>annotate.tool.watermark</source>
        <comment>Annotation tool display name</comment>
        <translation>浮水印</translation>
    </message>
    <message>
        <source>annotate.tool.pencil</source>
        <comment>Annotation tool display name</comment>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>annotate.tool.mockup</source>
        <comment>Annotation tool display name</comment>
        <translation>模擬圖</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-title</source>
        <comment>Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>未設定雲端</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-message</source>
        <comment>Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>上傳前，請在 設定 → 雲端 中設定您的雲端憑證。</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-title</source>
        <comment>Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>覆蓋雲端檔案？</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>此圖片之前已上傳到雲端。重新上傳將用您的變更取代現有檔案。</translation>
    </message>
    <message>
        <source>annotate.mode-annotate</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>標註</translation>
    </message>
    <message>
        <source>annotate.mode-mockup</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>模擬圖</translation>
    </message>
    <message>
        <source>annotate.mode-preview</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>預覽</translation>
    </message>
    <message>
        <source>annotate.drag-to-app</source>
        <comment>Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>拖曳到應用程式</translation>
    </message>
    <message>
        <source>annotate.drag-to-app-help</source>
        <comment>Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>將此拖曳到其他應用程式以分享標註後的圖片</translation>
    </message>
    <message>
        <source>annotate.extract-text</source>
        <comment>Context-menu action that extracts text from the underlying image</comment>
        <translation>提取文字</translation>
    </message>
    <message>
        <source>annotate.new-window</source>
        <comment>Annotation editor: tooltip of the button that opens another, independent editor window</comment>
        <translation>新增標註視窗</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-title</source>
        <comment>Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>載入剪貼簿圖片？</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-message</source>
        <comment>Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>標註編輯器在剪貼簿中發現了一張圖片。要將其載入畫布嗎？</translation>
    </message>
    <message>
        <source>annotate.load-image-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>載入圖片</translation>
    </message>
    <message>
        <source>annotate.not-now-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>annotate.dont-ask-again</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>不再詢問</translation>
    </message>
    <message>
        <source>annotate.uploaded-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>已上傳到雲端</translation>
    </message>
    <message>
        <source>annotate.reupload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>重新上傳到雲端</translation>
    </message>
    <message>
        <source>annotate.upload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>上傳到雲端</translation>
    </message>
    <message>
        <source>annotate.pin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows</comment>
        <translation>固定視窗</translation>
    </message>
    <message>
        <source>annotate.unpin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button while the editor window is pinned</comment>
        <translation>取消固定視窗</translation>
    </message>
    <message>
        <source>annotate.copy-to-clipboard</source>
        <comment>Annotation editor: tooltip of the bottom bar button that copies the annotated image</comment>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-title</source>
        <comment>Annotation editor: title of the confirmation before the source screenshot is deleted</comment>
        <translation>刪除 Dezavovuru</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash</comment>
        <translation>無法移到垃圾桶</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>未開始上傳</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Dezavovuru V 無法儲存編輯後的圖片，因此未上傳任何內容。</translation>
    </message>
    <message>
        <source>annotate.background-cutout-title</source>
        <comment>Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>背景去背</translation>
    </message>
    <message>
        <source>annotate.unable-to-remove-background</source>
        <comment>Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>無法移除背景。</translation>
    </message>
    <message>
        <source>annotate.crop</source>
        <comment>Annotation editor: top toolbar button that starts cropping</comment>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>annotate.rotate-left</source>
        <comment>Annotation editor: top toolbar button that rotates the source image counter-clockwise</comment>
        <translation>向左旋轉 90°</translation>
    </message>
    <message>
        <source>annotate.rotate-right</source>
        <comment>Annotation editor: top toolbar button that rotates the source image clockwise</comment>
        <translation>向右旋轉 90°</translation>
    </message>
    <message>
        <source>annotate.toggle-sidebar</source>
        <comment>Annotation editor: top toolbar button and editor action that shows or hides the sidebar</comment>
        <translation>切換側邊欄</translation>
    </message>
    <message>
        <source>annotate.auto-redact-sensitive-data</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>自動遮蓋敏感資料</translation>
    </message>
    <message>
        <source>annotate.auto-redact</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>自動遮蓋</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-scanning</source>
        <comment>Toast and tooltip shown while annotate scans locally for sensitive data</comment>
        <translation>正在掃描敏感資料...</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-no-matches</source>
        <comment>Toast shown when automatic sensitive-data redaction finds no matches</comment>
        <translation>未發現敏感資料。</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-image-unavailable</source>
        <comment>Toast shown when automatic sensitive-data redaction cannot run because no image is loaded</comment>
        <translation>沒有可掃描的圖片。</translation>
    </message>
    <message>
        <source>annotate.background-removed-click-to-restore</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>已移除背景（按一下還原）</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crops-when-safe</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>移除背景（安全時自動裁剪）</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crop-disabled</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>移除背景（已在設定中停用自動裁剪）</translation>
    </message>
    <message>
        <source>annotate.drop-image-here</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>將圖片拖放到此處</translation>
    </message>
    <message>
        <source>annotate.capture-screenshot-to-annotate</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>或截圖後進行標註</translation>
    </message>
    <message>
        <source>annotate.background-ratio</source>
        <comment>Annotation editor: title of the background ratio picker of the sidebar</comment>
        <translation>背景比例</translation>
    </message>
    <message>
        <source>annotate.toggle-rule-of-thirds-grid</source>
        <comment>Annotation editor: crop toolbar button that shows or hides the rule of thirds grid</comment>
        <translation>切換三分法格線</translation>
    </message>
    <message>
        <source>annotate.toggle-crop-orientation</source>
        <comment>Annotation editor: swaps the crop ratio between landscape and portrait</comment>
        <translation>切換裁剪方向</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges</source>
        <comment>Annotation editor: tooltip of the crop snapping toggle and title of its setting</comment>
        <translation>貼齊邊緣</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-hint</source>
        <comment>Annotation editor: hint appended to the crop snapping tooltip</comment>
        <translation>按住 Ctrl 可暫時停用貼齊</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-description</source>
        <comment>Annotation editor and annotation settings: description of the crop snapping setting</comment>
        <translation>拖曳時將裁剪邊緣貼齊內容邊界。按住 Ctrl 可暫時停用。</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping</source>
        <comment>Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting</comment>
        <translation>醒目標示貼齊文字</translation>
    </message>
    <message>
        <source>annotate.text-snap</source>
        <comment>Annotation editor: the compact label of the highlighter&apos;s text-snapping toggle in the quick properties bar</comment>
        <translation>貼齊</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping-description</source>
        <comment>Annotation editor and annotation settings: description of the highlighter text snapping setting</comment>
        <translation>拖曳時將螢光筆筆畫對齊到附近的文字行。按住 Ctrl 可暫時停用。</translation>
    </message>
    <message>
        <source>annotate.auto-crop-to-content</source>
        <comment>Annotation editor: tooltip of the auto-crop button</comment>
        <translation>根據內容自動裁剪</translation>
    </message>
    <message>
        <source>annotate.auto-crop-no-content</source>
        <comment>Toast shown when auto-crop finds no content borders or subject inside the crop selection</comment>
        <translation>未偵測到可裁剪的內容</translation>
    </message>
    <message>
        <source>annotate.toggle-aspect-ratio-orientation</source>
        <comment>Annotation editor: button that swaps the background ratio between landscape and portrait</comment>
        <translation>切換寬高比方向</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-title</source>
        <comment>Annotation editor, title: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-message</source>
        <comment>Annotation editor, message: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>您有未儲存的變更。要在關閉前儲存嗎？</translation>
    </message>
    <message>
        <source>annotate.dont-save</source>
        <comment>Annotation editor: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>annotate.save-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the chosen location cannot be written</comment>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>annotate.save-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the chosen location cannot be written</comment>
        <translation>Dezavovuru V 無法寫入所選位置。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>annotate.source-write-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from</comment>
        <translation>Dezavovuru V 無法將編輯後的圖片寫入其檔案。您的編輯內容仍在編輯器中開啟。</translation>
    </message>
    <message>
        <source>annotate.render-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>未建立圖片</translation>
    </message>
    <message>
        <source>annotate.render-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Dezavovuru V 無法建立編輯後的圖片。您的編輯內容仍在編輯器中開啟。</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-on-save-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>此圖片之前已上傳到雲端。儲存將用您的變更取代雲端檔案。</translation>
    </message>
    <message>
        <source>annotate.default-annotated-file-name</source>
        <comment>Default file name for a new annotated image without a source URL</comment>
        <translation>標註圖片</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-title</source>
        <comment>Alert title shown before saving a transparent cutout image as JPEG</comment>
        <translation>JPEG 會移除透明度</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-message</source>
        <comment>Alert message shown before saving a transparent cutout image as JPEG</comment>
        <translation>此圖片使用了透明背景去背。儲存為 JPEG 會將透明部分合併為不透明背景。要保留透明度，請使用 PNG 或 WebP。</translation>
    </message>
    <message>
        <source>annotate.save-as-jpeg</source>
        <comment>Button title for confirming JPEG export without transparency</comment>
        <translation>儲存為 JPEG</translation>
    </message>
    <message>
        <source>annotate.presets</source>
        <comment>Annotation editor: title of the canvas preset picker of the sidebar</comment>
        <translation>預設集</translation>
    </message>
    <message>
        <source>annotate.select-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>選擇預設集</translation>
    </message>
    <message>
        <source>annotate.reset-canvas-effects-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>重設背景、內距、陰影和圓角</translation>
    </message>
    <message>
        <source>annotate.apply-saved-style-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>套用已儲存的樣式預設集</translation>
    </message>
    <message>
        <source>annotate.add-new-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>新增預設集</translation>
    </message>
    <message>
        <source>annotate.no-presets-yet</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>尚無預設集</translation>
    </message>
    <message>
        <source>annotate.delete-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>annotate.set-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>設為預設的預設集</translation>
    </message>
    <message>
        <source>annotate.clear-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>清除預設的預設集</translation>
    </message>
    <message>
        <source>annotate.update-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>更新預設集</translation>
    </message>
    <message>
        <source>annotate.update-selected-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>用目前值更新所選預設集</translation>
    </message>
    <message>
        <source>annotate.save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>annotate.save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>請輸入此畫布預設集的名稱。</translation>
    </message>
    <message>
        <source>annotate.update-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>更新預設集</translation>
    </message>
    <message>
        <source>annotate.delete-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>annotate.preset-name-placeholder</source>
        <comment>Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>預設集名稱</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>已達到預設集數量上限</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>最多可儲存 20 個預設集。請刪除一個後再新增預設集。</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>無法儲存預設集</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>目前畫布樣式暫時無法儲存為預設集。</translation>
    </message>
    <message>
        <source>annotate.loading-wallpapers</source>
        <comment>Annotation editor: shown in the background sidebar while the wallpapers load</comment>
        <translation>正在載入桌布...</translation>
    </message>
    <message>
        <source>annotate.remove-custom-wallpaper</source>
        <comment>Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar</comment>
        <translation>移除自訂桌布</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-title</source>
        <comment>Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image</comment>
        <translation>無法新增桌布</translation>
    </message>
    <message>
        <source>annotate.text-style</source>
        <comment>Annotation editor: title of the text style controls of the quick properties bar</comment>
        <translation>文字樣式</translation>
    </message>
    <message>
        <source>annotate.annotation</source>
        <comment>Section title for annotate item properties</comment>
        <translation>標註</translation>
    </message>
    <message>
        <source>annotate.alignment</source>
        <comment>Annotation editor: title of the alignment controls</comment>
        <translation>對齊</translation>
    </message>
    <message>
        <source>annotate.blur-type</source>
        <comment>Annotation editor: title of the blur type picker of the quick properties bar</comment>
        <translation>模糊類型</translation>
    </message>
    <message>
        <source>annotate.pixelated</source>
        <comment>Label for pixelated blur style</comment>
        <translation>像素化</translation>
    </message>
    <message>
        <source>annotate.gaussian</source>
        <comment>Label for gaussian blur style</comment>
        <translation>高斯</translation>
    </message>
    <message>
        <source>annotate.hexagonal</source>
        <comment>Label for hexagonal blur style</comment>
        <translation>六邊形</translation>
    </message>
    <message>
        <source>annotate.crystallized</source>
        <comment>Label for starry tape cover style</comment>
        <translation>星星</translation>
    </message>
    <message>
        <source>annotate.pointillism</source>
        <comment>Label for grid tape cover style</comment>
        <translation>格線</translation>
    </message>
    <message>
        <source>annotate.halftone</source>
        <comment>Label for gingham tape cover style</comment>
        <translation>格紋</translation>
    </message>
    <message>
        <source>annotate.tape</source>
        <comment>Label for tape cover style</comment>
        <translation>膠帶</translation>
    </message>
    <message>
        <source>annotate.washi</source>
        <comment>Label for washi cover style</comment>
        <translation>和紙</translation>
    </message>
    <message>
        <source>annotate.blurred-background</source>
        <comment>Annotation editor: the blurred background section and its four presets</comment>
        <translation>模糊</translation>
    </message>
    <message>
        <source>annotate.blurred-background-soft</source>
        <comment>Label for the soft blurred background preset</comment>
        <translation>柔和</translation>
    </message>
    <message>
        <source>annotate.blurred-background-frosted</source>
        <comment>Label for the frosted blurred background preset</comment>
        <translation>霧面</translation>
    </message>
    <message>
        <source>annotate.blurred-background-vivid</source>
        <comment>Label for the vivid blurred background preset</comment>
        <translation>鮮豔</translation>
    </message>
    <message>
        <source>annotate.blurred-background-dim</source>
        <comment>Label for the dim blurred background preset</comment>
        <translation>暗淡</translation>
    </message>
    <message>
        <source>annotate.watermark-single</source>
        <comment>Label for a single watermark style</comment>
        <translation>單個</translation>
    </message>
    <message>
        <source>annotate.watermark-diagonal</source>
        <comment>Label for a centered diagonal watermark style</comment>
        <translation>斜向</translation>
    </message>
    <message>
        <source>annotate.watermark-tiled</source>
        <comment>Label for a repeated tiled watermark style</comment>
        <translation>並排</translation>
    </message>
    <message>
        <source>annotate.watermark-opacity</source>
        <comment>Annotation editor: label of the watermark opacity control</comment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>annotate.spotlight-opacity</source>
        <comment>Annotation editor: labels the spotlight&apos;s darkness control</comment>
        <translation>暗度</translation>
    </message>
    <message>
        <source>annotate.straight</source>
        <comment>Label for the straight arrow style</comment>
        <translation>直線</translation>
    </message>
    <message>
        <source>annotate.curvedRight</source>
        <comment>Label for the curved right arrow style</comment>
        <translation>右彎曲</translation>
    </message>
    <message>
        <source>annotate.curvedLeft</source>
        <comment>Label for the curved left arrow style</comment>
        <translation>左彎曲</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-normal</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-reversed</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>反向</translation>
    </message>
    <message>
        <source>annotate.flip-arrow-bend</source>
        <comment>Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow</comment>
        <translation>翻轉彎曲方向</translation>
    </message>
    <message>
        <source>annotate.arrow-type-classic</source>
        <comment>Label for the classic line-based arrow type</comment>
        <translation>經典</translation>
    </message>
    <message>
        <source>annotate.arrow-type-tapered</source>
        <comment>Label for the tapered arrow type</comment>
        <translation>漸細</translation>
    </message>
    <message>
        <source>annotate.arrow-type-outlined</source>
        <comment>Label for the outlined tapered arrow type</comment>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>annotate.arrow-start-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>起點</translation>
    </message>
    <message>
        <source>annotate.arrow-end-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>終點</translation>
    </message>
    <message>
        <source>annotate.arrow-head-none</source>
        <comment>Arrow endpoint style with no decoration</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>annotate.arrow-head-arrow</source>
        <comment>Arrow endpoint style drawn as an arrowhead</comment>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>annotate.arrow-head-circle</source>
        <comment>Arrow endpoint style drawn as a filled circle</comment>
        <translation>圓形</translation>
    </message>
    <message>
        <source>annotate.line-style</source>
        <comment>Annotation editor: title of the line style picker (solid, dashed, dotted)</comment>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>annotate.line-style-solid</source>
        <comment>Line style drawn as a continuous stroke</comment>
        <translation>實線</translation>
    </message>
    <message>
        <source>annotate.line-style-dashed</source>
        <comment>Line style drawn as dashes</comment>
        <translation>虛線</translation>
    </message>
    <message>
        <source>annotate.line-style-dotted</source>
        <comment>Line style drawn as dots</comment>
        <translation>點線</translation>
    </message>
    <message>
        <source>annotate.x-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>annotate.y-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>annotate.z-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Z 軸</translation>
    </message>
    <message>
        <source>annotate.depth</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>深度</translation>
    </message>
    <message>
        <source>annotate.reset-mockup</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>重設模擬圖</translation>
    </message>
    <message>
        <source>annotate.fit-with-shortcut</source>
        <comment>Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed</comment>
        <translation>符合視窗 (%@)</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-message</source>
        <comment>Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name</comment>
        <translation>這將把「%@」移到垃圾桶。</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first %@ is the file name, the second the system&apos;s reason</comment>
        <translation>無法將「%@」移到垃圾桶，因此未刪除任何內容。%@</translation>
    </message>
    <message>
        <source>annotate.delete-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name</comment>
        <translation>刪除「%@」？</translation>
    </message>
    <message>
        <source>annotate.update-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset name</comment>
        <translation>用目前設定取代「%@」？</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-message</source>
        <comment>Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ is the file name</comment>
        <translation>無法將「%@」作為圖片讀取。</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-complete</source>
        <comment>Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added.</comment>
        <translation>已新增 %d 處遮蓋。</translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-not-opened</source>
        <comment>Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the number of files that could not be opened; the first names follow</comment>
        <translation>
            <numerusform>無法開啟 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.more-files-not-opened</source>
        <comment>Last line of the list of files that could not be opened, below the first names: %n is the number of files not named</comment>
        <translation>
            <numerusform>以及另外 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-left-out</source>
        <comment>Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that were not opened</comment>
        <translation>
            <numerusform>已略過 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>annotate.files-at-once-limit</source>
        <comment>Follows the number of files left out: %d is the most files the editor opens at once (always more than one)</comment>
        <translation>編輯器一次最多開啟 %d 個檔案。</translation>
    </message>
    <message>
        <source>annotate.clipboard-picture-too-large</source>
        <comment>Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in pixels, %3$d the most megapixels (millions of pixels) the editor opens</comment>
        <translation>剪貼簿中的圖片太大，無法貼上：%1$d × %2$d 像素，而編輯器最多只能開啟 %3$d 百萬像素的圖片。</translation>
    </message>
    <message>
        <source>annotate.file-not-opened</source>
        <comment>Annotation editor, alert or list line when a file could not be opened: %@ is the file name</comment>
        <translation>無法開啟「%@」。</translation>
    </message>
    <message>
        <source>annotate.file-not-a-picture</source>
        <comment>Annotation editor, the reason a file could not be opened: it is no picture the editor decodes</comment>
        <translation>它不是編輯器可讀取格式（PNG、JPEG、WebP、GIF、TIFF 或 HEIC）的圖片，或者檔案已損毀。</translation>
    </message>
    <message>
        <source>annotate.picture-too-many-pixels</source>
        <comment>Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture&apos;s size in pixels, %3$d its megapixels (millions of pixels), %4$d the most megapixels the editor opens</comment>
        <translation>圖片為 %1$d × %2$d 像素（%3$d 百萬像素）；編輯器最多開啟 %4$d 百萬像素的圖片。</translation>
    </message>
    <message>
        <source>annotate-context.selected</source>
        <comment>Quick properties title for a selected annotation. %@ is the localized tool name.</comment>
        <translation>已選取的%@</translation>
    </message>
    <message>
        <source>annotate-context.defaults</source>
        <comment>Quick properties title for annotation tool defaults. %@ is the localized tool name.</comment>
        <translation>%@預設設定</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangle</source>
        <comment>In-place toolbar: tooltip of the rectangle tool</comment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>annotate.ovet.oval</source>
        <comment>In-place toolbar: tooltip of the oval tool</comment>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>annotate.ovet.line</source>
        <comment>In-place toolbar: tooltip of the line tool</comment>
        <translation>直線</translation>
    </message>
    <message>
        <source>annotate.ovet.arrow</source>
        <comment>In-place toolbar: tooltip of the arrow tool</comment>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>annotate.ovet.brush</source>
        <comment>In-place toolbar: tooltip of the freehand brush tool</comment>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>annotate.ovet.text</source>
        <comment>In-place toolbar: tooltip of the text tool</comment>
        <translation>文字</translation>
    </message>
    <message>
        <source>annotate.ovet.mosaic</source>
        <comment>In-place toolbar: tooltip of the mosaic tool</comment>
        <translation>馬賽克</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight</source>
        <comment>In-place toolbar: tooltip of the highlight tool</comment>
        <translation>醒目標示</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark</source>
        <comment>In-place toolbar: tooltip of the watermark tool</comment>
        <translation>浮水印</translation>
    </message>
    <message>
        <source>annotate.ovet.pin-to-screen</source>
        <comment>In-place toolbar: toolbar action: pin the capture on screen</comment>
        <translation>固定到螢幕</translation>
    </message>
    <message>
        <source>annotate.ovet.translate</source>
        <comment>In-place toolbar: toolbar action: translate the text in the capture</comment>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>annotate.ovet.image-to-text</source>
        <comment>In-place toolbar: toolbar action: text recognition</comment>
        <translation>圖片轉文字</translation>
    </message>
    <message>
        <source>annotate.ovet.read-qr-code</source>
        <comment>In-place toolbar: toolbar action: read a QR code</comment>
        <translation>讀取 QR 碼</translation>
    </message>
    <message>
        <source>annotate.ovet.scrollshot</source>
        <comment>In-place toolbar: toolbar action: scrolling capture</comment>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <source>annotate.ovet.undo</source>
        <comment>In-place toolbar: toolbar action: undo</comment>
        <translation>復原 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>annotate.ovet.download</source>
        <comment>In-place toolbar: toolbar action: save to disk</comment>
        <translation>下載 (Ctrl+S)</translation>
    </message>
    <message>
        <source>annotate.ovet.quit</source>
        <comment>In-place toolbar: toolbar action: close the capture</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>annotate.ovet.save-to-clipboard</source>
        <comment>In-place toolbar: toolbar action: copy and close</comment>
        <translation>儲存到剪貼簿</translation>
    </message>
    <message>
        <source>annotate.ovet.move-selection</source>
        <comment>In-place toolbar: accessibility label of the toolbar&apos;s drag handle</comment>
        <translation>拖曳以移動</translation>
    </message>
    <message>
        <source>annotate.ovet.thickness</source>
        <comment>In-place toolbar: properties bar: thickness dots</comment>
        <translation>粗細</translation>
    </message>
    <message>
        <source>annotate.ovet.fill</source>
        <comment>In-place toolbar: properties bar: filled text style</comment>
        <translation>填充</translation>
    </message>
    <message>
        <source>annotate.ovet.outline</source>
        <comment>In-place toolbar: properties bar: outlined text style</comment>
        <translation>描邊</translation>
    </message>
    <message>
        <source>annotate.ovet.normal</source>
        <comment>In-place toolbar: properties bar: plain text style</comment>
        <translation>普通</translation>
    </message>
    <message>
        <source>annotate.ovet.font-size</source>
        <comment>In-place toolbar: properties bar: font size box</comment>
        <translation>字級</translation>
    </message>
    <message>
        <source>annotate.ovet.pixelate</source>
        <comment>In-place toolbar: properties bar: pixelated mosaic effect</comment>
        <translation>像素化</translation>
    </message>
    <message>
        <source>annotate.ovet.gaussian-blur</source>
        <comment>In-place toolbar: properties bar: Gaussian blur mosaic effect</comment>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>annotate.ovet.solid</source>
        <comment>In-place toolbar: properties bar: solid black redaction effect</comment>
        <translation>純色</translation>
    </message>
    <message>
        <source>annotate.ovet.auto-blur</source>
        <comment>In-place toolbar: properties bar: detect and blur sensitive text</comment>
        <translation>自動模糊</translation>
    </message>
    <message>
        <source>annotate.ovet.point</source>
        <comment>In-place toolbar: properties bar: paint the mosaic with a brush</comment>
        <translation>塗抹</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangles</source>
        <comment>In-place toolbar: properties bar: drag mosaic rectangles</comment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>annotate.ovet.blur-intensity</source>
        <comment>In-place toolbar: properties bar: mosaic strength slider</comment>
        <translation>模糊強度</translation>
    </message>
    <message>
        <source>annotate.ovet.opacity</source>
        <comment>In-place toolbar: properties bar: opacity slider</comment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rectangle</source>
        <comment>In-place toolbar: properties bar: rectangular highlight</comment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-ellipse</source>
        <comment>In-place toolbar: properties bar: elliptical highlight</comment>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rounded-rectangle</source>
        <comment>In-place toolbar: properties bar: rounded-rectangle highlight</comment>
        <translation>圓角矩形</translation>
    </message>
    <message>
        <source>annotate.ovet.tag</source>
        <comment>Ovet toolbar tooltip and tool name: location dot with a label</comment>
        <translation>標籤</translation>
    </message>
    <message>
        <source>annotate.ovet.color-red</source>
        <comment>Ovet palette colour name</comment>
        <translation>紅色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-yellow</source>
        <comment>Ovet palette colour name</comment>
        <translation>黃色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-green</source>
        <comment>Ovet palette colour name</comment>
        <translation>綠色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-blue</source>
        <comment>Ovet palette colour name</comment>
        <translation>藍色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-black</source>
        <comment>Ovet palette colour name</comment>
        <translation>黑色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-grey</source>
        <comment>Ovet palette colour name</comment>
        <translation>灰色</translation>
    </message>
    <message>
        <source>annotate.ovet.color-white</source>
        <comment>Ovet palette colour name</comment>
        <translation>白色</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark-placeholder</source>
        <comment>Placeholder of the inline watermark text field. {num} is the greatest number of characters.</comment>
        <translation>最多輸入 {num} 個字元</translation>
    </message>
</context>
</TS>
