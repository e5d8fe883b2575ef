<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Capture</name>
    <message>
        <source>capture-kind.dadevoviza</source>
        <comment>Generic label for screenshot capture type</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>capture-kind.recording</source>
        <comment>Generic label for recording capture type</comment>
        <translation>錄製</translation>
    </message>
    <message>
        <source>preferences-capture.section-app-windows</source>
        <comment>Capture settings: section title</comment>
        <translation>應用程式視窗</translation>
    </message>
    <message>
        <source>preferences-capture.section-desktop</source>
        <comment>Capture settings: section title</comment>
        <translation>桌面</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-format</source>
        <comment>Capture settings: section title</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-preset</source>
        <comment>Capture settings: section title</comment>
        <translation>預設集</translation>
    </message>
    <message>
        <source>preferences-capture.section-scrolling-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <source>preferences-capture.section-output-naming</source>
        <comment>Capture settings: section title</comment>
        <translation>輸出命名</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-format</source>
        <comment>Capture settings: section title</comment>
        <translation>錄製格式</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-quality</source>
        <comment>Capture settings: section title</comment>
        <translation>錄製品質</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-behavior</source>
        <comment>Capture settings: section title</comment>
        <translation>錄製行為</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-controls</source>
        <comment>Capture settings: section title</comment>
        <translation>錄製控制</translation>
    </message>
    <message>
        <source>preferences-capture.section-mouse-highlight</source>
        <comment>Capture settings: section title</comment>
        <translation>滑鼠醒目標示</translation>
    </message>
    <message>
        <source>preferences-capture.section-keystroke-overlay</source>
        <comment>Capture settings: section title</comment>
        <translation>按鍵顯示</translation>
    </message>
    <message>
        <source>preferences-capture.section-audio</source>
        <comment>Capture settings: section title</comment>
        <translation>音訊</translation>
    </message>
    <message>
        <source>preferences-capture.section-after-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>截圖後</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>包含在 Dadevovizas 中</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Dadevovizas&quot; setting</comment>
        <translation>在擷取的圖片中顯示標註編輯器等 Dezavovuru V 視窗</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>包含在錄製中</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Recordings&quot; setting</comment>
        <translation>在錄製的影片中顯示標註編輯器等 Dezavovuru V 視窗</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>隱藏桌面圖示</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop icons&quot; setting</comment>
        <translation>截圖時暫時隱藏圖示</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>隱藏桌面小工具</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop widgets&quot; setting</comment>
        <translation>截圖時暫時隱藏小工具</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-needs-compositor</source>
        <comment>Capture settings: note under the desktop icon and widget switches while no compositing manager runs</comment>
        <translation>排除桌面圖示和小工具需要合成管理器；目前沒有執行，因此擷取畫面會照原樣顯示桌面。</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>顯示選取範圍遮罩</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-description</source>
        <comment>Capture settings: one-line description under the &quot;Show selection area overlay&quot; setting</comment>
        <translation>截圖時調暗選取範圍以外的背景</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>自動偵測游標下的視窗</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Automatically detect window under cursor&quot; setting</comment>
        <translation>無需先按鍵即可醒目標示並選取游標下的視窗；拖曳則可手動繪製選取範圍</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>不僅偵測視窗，還偵測具體元素</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Also detect specific elements, not just windows&quot; setting</comment>
        <translation>懸停時醒目標示特定按鈕、彈出視窗或網頁元素，而不是整個視窗。需要啟用上方的設定。</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>反轉放大鏡縮放方向</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-description</source>
        <comment>Capture settings: one-line description under the &quot;Reverse magnifier zoom direction&quot; setting</comment>
        <translation>反轉滾輪縮放方向（向下捲動放大）</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>預設顯示放大鏡</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-description</source>
        <comment>Capture settings: one-line description under the &quot;Show magnifier by default&quot; setting</comment>
        <translation>開始區域選擇時即啟用放大鏡，無需按 Ctrl+捲動</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>顯示取色器面板</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-description</source>
        <comment>Capture settings: one-line description under the &quot;Show color picker panel&quot; setting</comment>
        <translation>在放大鏡預覽下方顯示色塊和十六進位值；關閉後僅保留像素網格和十字準線</translation>
    </message>
    <message>
        <source>preferences-capture.overlay-section</source>
        <comment>Capture settings: section title</comment>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>preferences-capture.magnifier-zoom-section</source>
        <comment>Capture settings: section title</comment>
        <translation>放大鏡縮放</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-title</source>
        <comment>Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes &quot;Include mouse pointer in recorded videos and GIFs&quot; as its description</comment>
        <translation>顯示游標</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Show cursor&quot; setting</comment>
        <translation>在截圖中包含滑鼠指標</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>包含視窗陰影</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-description</source>
        <comment>Capture settings: one-line description under the &quot;Include window shadow&quot; setting</comment>
        <translation>在應用程式截圖中顯示視窗投影</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>凍結螢幕</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Freeze screen&quot; setting</comment>
        <translation>選擇時凍結螢幕。啟用後將保持靜態快照。</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>懸停穿透</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-description</source>
        <comment>Capture settings: one-line description under the &quot;Hover passthrough&quot; setting</comment>
        <translation>凍結與下方應用程式的互動，以便擷取可見的工具提示和懸停狀態。選擇期間會佔用指標和鍵盤。</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-permission-hint</source>
        <comment>Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs</comment>
        <translation>懸停穿透需要佔用指標和鍵盤，以監聽全域滑鼠和鍵盤事件。</translation>
    </message>
    <message>
        <source>preferences-capture.recording-show-cursor-description</source>
        <comment>Capture settings: description of the cursor row on the recording sub-pane</comment>
        <translation>在錄製的影片和 GIF 中包含滑鼠指標</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>調暗未選取區域</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Dim Non-Selected Area&quot; setting</comment>
        <translation>錄製時調暗錄製區域以外的所有內容，以突出擷取區域。關閉後，其他視窗在錄製期間保持完全可見且可用。</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>圖片格式</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Image Format&quot; setting</comment>
        <translation>截圖的輸出格式</translation>
    </message>
    <message>
        <source>preferences-capture.webp-warning</source>
        <comment>Capture settings: shown while WebP is the chosen screenshot format</comment>
        <translation>WebP 編碼比其他格式慢。如需更快的截圖速度，建議使用 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>preferences-capture.jpeg-cutout-note</source>
        <comment>Capture settings: shown while JPEG is the chosen screenshot format</comment>
        <translation>物件去背截圖需要透明度。即使選擇了 JPEG，Dezavovuru V 也會將其儲存為 PNG。</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>預設的預設集</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-description</source>
        <comment>Capture settings: one-line description under the &quot;Default Preset&quot; setting</comment>
        <translation>每次截圖後立即套用標註預設集</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>顯示工作階段提示</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Session Hints&quot; setting</comment>
        <translation>開始捲動截圖工作階段時保持顯示指引</translation>
    </message>
    <message>
        <source>preferences-capture.scrolling-capture-info</source>
        <comment>Capture settings: informational note of the scrolling capture section</comment>
        <translation>只選擇會移動的內容，然後以穩定的速度朝一個方向捲動，效果最佳。</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dezavovuru 範本</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Dezavovuru Template&quot; setting</comment>
        <translation>自動儲存截圖的檔名或子資料夾路徑格式</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>錄製範本</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Recording Template&quot; setting</comment>
        <translation>自動儲存錄製內容的檔名或子資料夾路徑格式</translation>
    </message>
    <message>
        <source>preferences-capture.available-tokens</source>
        <comment>Capture settings: the list of file-name template tokens shown under the two templates</comment>
        <translation>可用標記：{datetime}、{date}、{year}、{yearShort}、{month}、{monthName}、{monthShort}、{day}、{time}、{ms}、{timestamp}、{type}、{appName}。使用 / 建立子資料夾。</translation>
    </message>
    <message>
        <source>preferences-capture.reset-naming-defaults</source>
        <comment>Capture settings: button that puts both templates back to their defaults</comment>
        <translation>恢復預設命名</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>影片格式</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Video Format&quot; setting</comment>
        <translation>MOV 畫質更好，MP4 相容性更廣。</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-description</source>
        <comment>Capture settings: one-line description under the &quot;Frame Rate&quot; setting</comment>
        <translation>FPS 越高，動作越流暢</translation>
    </message>
    <message>
        <source>preferences-capture.quality-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>品質</translation>
    </message>
    <message>
        <source>preferences-capture.quality-description</source>
        <comment>Capture settings: one-line description under the &quot;Quality&quot; setting</comment>
        <translation>品質越高，檔案越大</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>記住上次區域</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Remember Last Area&quot; setting</comment>
        <translation>下次擷取時恢復上次的錄製區域</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>顯示浮動控制列</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Floating Controls&quot; setting</comment>
        <translation>錄製期間在螢幕上顯示控制列。隱藏時，請使用系統匣圖示停止錄製。</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>在系統匣中顯示計時器</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Timer in Menu Bar&quot; setting</comment>
        <translation>在狀態圖示旁顯示已錄製時長。</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-title</source>
        <comment>Capture settings: title of the click highlight size setting</comment>
        <translation>醒目標示大小</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-title</source>
        <comment>Capture settings: title of the click ripple duration setting</comment>
        <translation>動畫時長</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>波紋數量</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-description</source>
        <comment>Capture settings: one-line description under the &quot;Ripple Count&quot; setting</comment>
        <translation>擴散圓環的數量</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>醒目標示顏色</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-description</source>
        <comment>Capture settings: one-line description under the &quot;Highlight Color&quot; setting</comment>
        <translation>點擊圓環的顏色</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-title</source>
        <comment>Capture settings: title of the click ring opacity setting</comment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-title</source>
        <comment>Capture settings: title of the keystroke badge font size setting</comment>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>preferences-capture.position-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>preferences-capture.position-description</source>
        <comment>Capture settings: one-line description under the &quot;Position&quot; setting</comment>
        <translation>標記在錄製區域中的位置</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-title</source>
        <comment>Capture settings: title of the keystroke badge display time setting</comment>
        <translation>顯示時長</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>系統音訊</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-description</source>
        <comment>Capture settings: one-line description under the &quot;System Audio&quot; setting</comment>
        <translation>錄製應用程式發出的聲音</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-description</source>
        <comment>Capture settings: description of the microphone setting row of the audio section</comment>
        <translation>錄製您的聲音</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>麥克風輸入</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-description</source>
        <comment>Capture settings: one-line description under the &quot;Microphone Input&quot; setting</comment>
        <translation>選擇錄製時使用的內建或外接麥克風</translation>
    </message>
    <message>
        <source>preferences-capture.remove-background</source>
        <comment>Capture settings: caption above the background removal (object cutout) settings</comment>
        <translation>移除背景</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>自動裁剪主體</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-description</source>
        <comment>Capture settings: one-line description under the &quot;Auto-Crop Subject&quot; setting</comment>
        <translation>適用於截圖和標註編輯器中的背景移除</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-tab</source>
        <comment>Capture settings: title of the OCR sub-pane</comment>
        <translation>OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notifications-section</source>
        <comment>Capture settings: section title</comment>
        <translation>通知</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-text-actions-section</source>
        <comment>Capture settings: section title</comment>
        <translation>文字操作</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-hint</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>請允許通知，以便 Dezavovuru V 向您顯示辨識出的文字。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-action</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>允許</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-denied-hint</source>
        <comment>Capture settings: shown there while that permission is denied</comment>
        <translation>系統設定中已關閉 Dezavovuru V 的通知。OCR 仍可正常使用，並會將文字複製到剪貼簿。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>OCR 通知</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-description</source>
        <comment>Capture settings: one-line description under the &quot;OCR Notifications&quot; setting</comment>
        <translation>OCR 完成後以系統通知顯示辨識出的文字</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>偵測連結</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-description</source>
        <comment>Capture settings: one-line description under the &quot;Detect Links&quot; setting</comment>
        <translation>提供開啟擷取文字中網頁連結的選項</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-section</source>
        <comment>Capture settings: section title</comment>
        <translation>OCR 模型</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-title</source>
        <comment>Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>內建 OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-description</source>
        <comment>Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Tesseract 本機辨識</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-default-badge</source>
        <comment>Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>預設</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-custom-badge</source>
        <comment>Capture settings: badge of each row of a user-added endpoint</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove</source>
        <comment>Capture settings: button or menu item that removes a custom model</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-title</source>
        <comment>Capture settings: title of the alert that confirms the removal</comment>
        <translation>移除自訂模型？</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-add-custom</source>
        <comment>Capture settings: button that opens the sheet to add a custom OCR model</comment>
        <translation>新增自訂模型…</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-edit</source>
        <comment>Capture settings: menu item that opens the sheet of a custom model for editing</comment>
        <translation>編輯</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-connection</source>
        <comment>Capture settings: button or menu item that probes a custom endpoint</comment>
        <translation>測試連線</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-title</source>
        <comment>Alert title shown when a custom OCR endpoint test succeeds</comment>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-failed-title</source>
        <comment>Alert title shown when a custom OCR endpoint test fails</comment>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-add-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>新增自訂模型</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-edit-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>編輯自訂模型</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-description</source>
        <comment>Capture settings: the text at the top of the sheet</comment>
        <translation>連線相容 OpenAI 的端點——LLM API、Ollama、vLLM 或 LM Studio。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-name</source>
        <comment>Capture settings, custom OCR model sheet: label of the name field</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-base-url</source>
        <comment>Capture settings, custom OCR model sheet: label of the server base URL field</comment>
        <translation>伺服器 / API 基礎 URL</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-model-identifier</source>
        <comment>Capture settings: label of the field for the model name on the provider&apos;s side</comment>
        <translation>模型辨識碼</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key</source>
        <comment>Capture settings, custom OCR model sheet: label of the optional API key field</comment>
        <translation>API 金鑰（選用）</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key-keep-hint</source>
        <comment>Capture settings: shown when an endpoint that already has a stored key is edited</comment>
        <translation>留空則保留現有金鑰。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-prompt</source>
        <comment>Capture settings: label of the field for a prompt that replaces the default one</comment>
        <translation>提示詞（選用）</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Dezavovuru 預覽：%@</translation>
    </message>
    <message>
        <source>preferences-capture.recording-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>錄製預覽：%@</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-description</source>
        <comment>Capture settings: description of the click highlight size; %d is the size in pixels</comment>
        <translation>波紋效果的直徑 (%dpx)</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-description</source>
        <comment>Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal</comment>
        <translation>波紋擴散速度 (%@ 秒)</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-description</source>
        <comment>Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)</comment>
        <translation>圓環透明度 (%d%%)</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-description</source>
        <comment>Capture settings: description of the keystroke badge font size; %d is the size in points</comment>
        <translation>標記文字大小 (%dpt)</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-description</source>
        <comment>Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal</comment>
        <translation>標記淡出前的時間 (%@ 秒)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-latency</source>
        <comment>Capture settings: result of a successful endpoint test; %d is the latency in milliseconds</comment>
        <translation>已連線 (%d 毫秒)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-message</source>
        <comment>Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name</comment>
        <translation>「%@」及其儲存的 API 金鑰將被刪除。</translation>
    </message>
    <message>
        <source>preferences-capture.section-annotate</source>
        <comment>Annotation settings: title of the pane&apos;s section of editor behaviour</comment>
        <translation>行為</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-title</source>
        <comment>Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>預設工具</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-description</source>
        <comment>Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>關閉「記住上次工具」時選取的工具</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>記住上次工具</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-description</source>
        <comment>Annotation settings: one-line description under the &quot;Remember Last Tool&quot; setting</comment>
        <translation>每次標註截圖時使用您上次選擇的工具</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>同步工具預設值</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-description</source>
        <comment>Annotation settings: one-line description under the &quot;Sync tool defaults&quot; setting</comment>
        <translation>相容的標註工具使用同一組預設值。關閉後，每個工具的顏色、描邊、半徑、文字大小和浮水印值將分別儲存。</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-title</source>
        <comment>Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>將合併結果儲存為目前編輯的一部分</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-description</source>
        <comment>Annotation settings, description: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>在編輯器中拼接圖片時，儲存操作將更新目前截圖，而不是詢問是否匯出新的合併圖片。</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>開啟標註編輯器時的剪貼簿圖片</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-description</source>
        <comment>Annotation settings: one-line description under the &quot;Clipboard image on Open Annotate&quot; setting</comment>
        <translation>選擇開啟標註編輯器時剪貼簿中有圖片的處理方式</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-ask</source>
        <comment>Annotation settings: clipboard image behaviour that asks every time</comment>
        <translation>每次詢問</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-load-automatically</source>
        <comment>Annotation settings: clipboard image behaviour that loads the image automatically</comment>
        <translation>自動載入</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-do-nothing</source>
        <comment>Annotation settings: clipboard image behaviour that ignores the clipboard</comment>
        <translation>不執行任何操作</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>拖放後關閉</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Close after drop&quot; setting</comment>
        <translation>成功拖放到應用程式後自動關閉標註編輯器</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>拖放後重新啟用</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Reactivate after drop&quot; setting</comment>
        <translation>編輯器保持開啟時，在拖放完成後將 Dezavovuru V 置於前景並聚焦標註編輯器</translation>
    </message>
    <message>
        <source>after-capture.copy-file-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>after-capture.save-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>開啟標註編輯器</translation>
    </message>
    <message>
        <source>after-capture.show-quick-access-description</source>
        <comment>After-capture settings: description of the show-quick-access action</comment>
        <translation>顯示帶有快捷操作的浮層</translation>
    </message>
    <message>
        <source>after-capture.copy-file-description</source>
        <comment>After-capture settings: description of the copy-file action</comment>
        <translation>自動複製到剪貼簿</translation>
    </message>
    <message>
        <source>after-capture.save-description</source>
        <comment>After-capture settings: description of the save action</comment>
        <translation>儲存到匯出位置</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-description</source>
        <comment>After-capture settings: description of the open-annotate-editor action</comment>
        <translation>截圖後開啟標註編輯器</translation>
    </message>
    <message>
        <source>after-capture.accessibility-label</source>
        <comment>After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second %@ the capture kind (screenshot or recording)</comment>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>screen-capture.permission-denied</source>
        <comment>Screenshot capture error: screenshot attempted without screen-recording permission</comment>
        <translation>螢幕擷取權限被拒絕</translation>
    </message>
    <message>
        <source>screen-capture.no-display-found</source>
        <comment>Screenshot capture error: no display matches the screenshot target</comment>
        <translation>未找到可擷取的顯示器</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A.</comment>
        <translation>沒有上次的區域——請先使用 %@ 選擇區域</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection-menu</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area.</comment>
        <translation>沒有上次的區域——請先在系統匣選單中使用「%@」選擇區域</translation>
    </message>
    <message>
        <source>screen-capture.save-location-permission-required</source>
        <comment>Screenshot capture error: the save folder has not been granted</comment>
        <translation>需要儲存位置的存取權限。</translation>
    </message>
    <message>
        <source>screen-capture.unable-to-capture-selected-area</source>
        <comment>Screenshot capture error: the selected area cannot be captured</comment>
        <translation>無法擷取所選區域。</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-crop-captured-image</source>
        <comment>Screenshot capture error: the captured image cannot be cropped to the selection</comment>
        <translation>無法裁剪擷取的影像</translation>
    </message>
    <message>
        <source>screen-capture.no-active-window-to-capture</source>
        <comment>Screenshot capture error: the active-window capture finds no window to capture</comment>
        <translation>未找到可擷取的活動視窗</translation>
    </message>
    <message>
        <source>screen-capture.window-capture-not-offered</source>
        <comment>Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found</comment>
        <translation>此桌面不提供視窗擷取：它不告訴程式其視窗的位置。請改為擷取區域或全螢幕。</translation>
    </message>
    <message>
        <source>screen-capture.webp-encoding-failed</source>
        <comment>Screenshot capture error: WebP encoding fails</comment>
        <translation>WebP 編碼失敗</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination</source>
        <comment>Screenshot capture error: no image writer can be created for the file</comment>
        <translation>無法建立影像輸出目標</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination-because</source>
        <comment>Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system&apos;s error description, such as that the folder is read-only</comment>
        <translation>無法建立影像輸出目標：%@</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk</source>
        <comment>Screenshot capture error: writing the image file fails</comment>
        <translation>無法將影像寫入磁碟</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk-because</source>
        <comment>Screenshot capture error: writing the image file fails; %@ is the file system&apos;s error description, such as that the disk is full</comment>
        <translation>無法將影像寫入磁碟：%@</translation>
    </message>
    <message>
        <source>screen-capture.selection-outside-display-bounds</source>
        <comment>Screenshot capture error: the selection lies outside the display</comment>
        <translation>所選區域超出顯示器範圍</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-create-image-from-frame</source>
        <comment>Screenshot capture error: a captured stream frame cannot be turned into an image</comment>
        <translation>無法從擷取的影格建立影像</translation>
    </message>
    <message>
        <source>screen-capture.cancelled</source>
        <comment>Screenshot capture error: the capture was cancelled</comment>
        <translation>擷取已取消</translation>
    </message>
    <message>
        <source>screen-capture.capture-failed</source>
        <comment>Screenshot capture error: the capture fails; %@ is the lower-level reason</comment>
        <translation>擷取失敗：%@</translation>
    </message>
    <message>
        <source>screen-capture.save-failed</source>
        <comment>Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason</comment>
        <translation>無法儲存截圖：%@</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-title</source>
        <comment>Title of the desktop notification when a screenshot could not be saved in its folder</comment>
        <translation>截圖未儲存</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-temporary-file</source>
        <comment>A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
已保留為暫存檔 %@。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-and-copied</source>
        <comment>A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
已保留為暫存檔 %@ 並複製到剪貼簿。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-copied-to-clipboard</source>
        <comment>A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed</comment>
        <translation>%@
已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-show-in-folder</source>
        <comment>Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager</comment>
        <translation>在檔案夾中顯示</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-directory</source>
        <comment>Screenshot capture error: the save folder cannot be created; %@ is the file system&apos;s error description</comment>
        <translation>無法建立儲存資料夾：%@</translation>
    </message>
    <message>
        <source>screen-capture.file-write-verification-failed</source>
        <comment>Screenshot capture error: the written file is missing or empty; %@ is the file name</comment>
        <translation>%@ 的檔案寫入驗證失敗</translation>
    </message>
    <message>
        <source>screen-capture.application-mode-hint</source>
        <comment>Area selection overlay hint in region mode; %@ is the key that switches to window picking</comment>
        <translation>按 %@ 選擇應用程式視窗</translation>
    </message>
    <message>
        <source>screen-capture.manual-mode-hint</source>
        <comment>Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection</comment>
        <translation>按 %@ 手動選擇區域</translation>
    </message>
    <message>
        <source>screen-capture.output.saved-to-clipboard</source>
        <comment>Toast after the capture overlay copies the annotated image to the clipboard</comment>
        <translation>已儲存到剪貼簿</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-image-failed</source>
        <comment>Error toast when rendering the annotated image or writing it to the clipboard failed</comment>
        <translation>無法將影像複製到剪貼簿</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-text-failed</source>
        <comment>Error toast when a text could not be written to the clipboard</comment>
        <translation>無法將文字複製到剪貼簿</translation>
    </message>
    <message>
        <source>screen-capture.output.render-failed</source>
        <comment>Error toast when rendering the annotated screenshot for an output action failed</comment>
        <translation>無法渲染截圖</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-color-value-copied</source>
        <comment>Magnifier feedback shown after the sampled color value was copied</comment>
        <translation>顏色值已複製到剪貼簿</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-ui-elements-hint</source>
        <comment>Magnifier hint line shown in window detection mode; Tab switches to UI element detection</comment>
        <translation>按 Tab 鍵偵測介面元素</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-windows-hint</source>
        <comment>Magnifier hint line shown in UI element detection mode; Tab switches back to window detection</comment>
        <translation>按 Tab 鍵偵測視窗</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-copy-color-value-hint</source>
        <comment>Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)</comment>
        <translation>按 %@ 複製顏色值</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-switch-color-format-hint</source>
        <comment>Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)</comment>
        <translation>按 %@ 切換 RGB/HEX</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-screenshot</source>
        <comment>Capture mode switch bar tab: regular screenshot (current mode)</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-scrollshot</source>
        <comment>Capture mode switch bar tab: scrolling screenshot</comment>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-record-screen</source>
        <comment>Capture mode switch bar tab: screen recording</comment>
        <translation>錄製螢幕</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-image-to-text</source>
        <comment>Capture mode switch bar tab: extract text (OCR) from the selection</comment>
        <translation>圖片轉文字</translation>
    </message>
    <message>
        <source>ocr.capturing-content</source>
        <comment>Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured</comment>
        <translation>正在擷取...</translation>
    </message>
    <message>
        <source>ocr.extracting-content</source>
        <comment>Text recognition: progress toast while text or QR content is extracted</comment>
        <translation>正在提取內容...</translation>
    </message>
    <message>
        <source>ocr.preparing-first-use</source>
        <comment>Text recognition: progress text shown in place of &quot;Extracting content...&quot; while the system is still loading its text-recognition models (first use after installation or after a system update)</comment>
        <translation>正在為首次使用準備文字辨識。此過程僅需一次，大約需要 30 秒...</translation>
    </message>
    <message>
        <source>ocr.image-conversion-failed</source>
        <comment>Text recognition error: the image cannot be converted for recognition</comment>
        <translation>無法轉換影像以進行 OCR 處理</translation>
    </message>
    <message>
        <source>ocr.no-text-found</source>
        <comment>Text recognition error: no text in the selected area</comment>
        <translation>所選區域中未找到文字</translation>
    </message>
    <message>
        <source>ocr.clipboard-write-failed</source>
        <comment>Text recognition error: the recognised text did not reach the clipboard</comment>
        <translation>無法將辨識出的文字複製到剪貼簿。</translation>
    </message>
    <message>
        <source>ocr.notification-copied-title</source>
        <comment>Text recognition: system notification title after recognised text was copied</comment>
        <translation>文字已複製</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-title</source>
        <comment>Text recognition: system notification title when no readable text is found</comment>
        <translation>未偵測到文字</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-body</source>
        <comment>Text recognition: body of the system notification when no readable text is found</comment>
        <translation>Dezavovuru V 未在所選區域中找到可讀的文字。</translation>
    </message>
    <message>
        <source>ocr.notification-failed-title</source>
        <comment>Text recognition: system notification title when recognition fails</comment>
        <translation>OCR 失敗</translation>
    </message>
    <message>
        <source>ocr.notification-failed-body</source>
        <comment>Text recognition: body of the system notification when recognition fails</comment>
        <translation>Dezavovuru V 無法辨識所選區域中的文字。</translation>
    </message>
    <message>
        <source>ocr.qr-codes-label</source>
        <comment>Text recognition: section title put on the clipboard ahead of several QR payloads</comment>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>ocr.qr-text-only-unsupported</source>
        <comment>Text recognition warning: a QR code was found whose content is not text</comment>
        <translation>偵測到 QR 碼，但 Dezavovuru V 只能複製文字類 QR 內容。</translation>
    </message>
    <message>
        <source>ocr.link-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds one web link</comment>
        <translation>偵測到連結</translation>
    </message>
    <message>
        <source>ocr.open-all-links</source>
        <comment>Text recognition: button that opens all detected links</comment>
        <translation>全部開啟</translation>
    </message>
    <message>
        <source>ocr.copy-link</source>
        <comment>Text recognition: tooltip of the button that copies a detected link</comment>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>ocr.link-copied-toast</source>
        <comment>Text recognition: toast after a detected link was copied</comment>
        <translation>連結已複製到剪貼簿</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-base-url</source>
        <comment>Text recognition error: the custom endpoint URL cannot be parsed</comment>
        <translation>自訂 OCR 端點 URL 無效</translation>
    </message>
    <message>
        <source>ocr.remote-error-insecure-endpoint</source>
        <comment>Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent</comment>
        <translation>API 金鑰僅透過 https 傳送，或透過一般 http 傳送到本機</translation>
    </message>
    <message>
        <source>ocr.remote-error-image-encoding-failed</source>
        <comment>Text recognition error: the image cannot be encoded for the request</comment>
        <translation>無法為 OCR 請求編碼影像</translation>
    </message>
    <message>
        <source>ocr.remote-error-unauthorized</source>
        <comment>Text recognition error: the endpoint answers HTTP 401 or 403</comment>
        <translation>自訂 OCR 端點拒絕了請求——請檢查 API 金鑰</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-response</source>
        <comment>Text recognition error: the response cannot be decoded or is empty</comment>
        <translation>自訂 OCR 端點傳回了無法讀取或空白的回應</translation>
    </message>
    <message>
        <source>ocr.open-link-accessibility</source>
        <comment>Text recognition: accessibility label of a button that opens a detected web link; %@ is the link</comment>
        <translation>開啟 %@</translation>
    </message>
    <message>
        <source>ocr.remote-error-http-status</source>
        <comment>Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code</comment>
        <translation>自訂 OCR 端點傳回了錯誤 (HTTP %d)</translation>
    </message>
    <message>
        <source>ocr.remote-error-unreachable</source>
        <comment>Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message</comment>
        <translation>無法連線到自訂 OCR 端點：%@</translation>
    </message>
    <message>
        <source>ocr.recognition-failed</source>
        <comment>Text recognition: error description of failed text recognition; %@ is the underlying error message</comment>
        <translation>OCR 辨識失敗：%@</translation>
    </message>
    <message>
        <source>ocr.links-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links</comment>
        <translation>偵測到 %d 個連結</translation>
    </message>
    <message>
        <source>foreground-cutout.unsupported-os</source>
        <comment>Background removal error: cutout is not available on the running system version</comment>
        <translation>此系統不支援背景去背。</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected</source>
        <comment>Background removal error: no foreground subject found</comment>
        <translation>所選區域中未偵測到前景主體。</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected-try-tighter-area</source>
        <comment>Background removal toast: no subject found, the user should select a tighter area</comment>
        <translation>未偵測到主體。請嘗試在主體周圍選擇更小的區域。</translation>
    </message>
    <message>
        <source>foreground-cutout.image-conversion-failed</source>
        <comment>Background removal error: the cutout result cannot be turned back into an image</comment>
        <translation>無法將去背結果轉換為影像。</translation>
    </message>
    <message>
        <source>foreground-cutout.unable-to-process-image-try-again</source>
        <comment>Background removal toast: processing the cutout image fails</comment>
        <translation>無法處理去背影像，請重試。</translation>
    </message>
    <message>
        <source>foreground-cutout.generic-failure</source>
        <comment>Background removal toast: cutout fails for any other reason</comment>
        <translation>背景去背失敗，請重試。</translation>
    </message>
    <message>
        <source>foreground-cutout.cutout-failed</source>
        <comment>Background removal: error description and toast of a failed background removal; %@ is the lower-level error message</comment>
        <translation>背景去背失敗：%@</translation>
    </message>
    <message>
        <source>capture-storage.empty</source>
        <comment>Capture storage: label shown when the capture storage is empty</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>scrolling-capture.toast-session-already-active</source>
        <comment>Scrolling capture toast: a scrolling capture is started while another one runs</comment>
        <translation>已有一個捲動截圖工作階段正在進行。</translation>
    </message>
    <message>
        <source>scrolling-capture-status.auto-scroll-needs-accessibility</source>
        <comment>Status shown when auto-scroll cannot start because the display server cannot take synthetic input</comment>
        <translation>此桌面不允許程式代為捲動，請手動捲動頁面。</translation>
    </message>
    <message>
        <source>smart-element-capture.needs-accessibility</source>
        <comment>Toast shown when element capture cannot start because the desktop&apos;s accessibility interface is not available</comment>
        <translation>元素截圖需要桌面的輔助功能支援。請在系統設定中開啟輔助技術。</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text</source>
        <comment>Image to Text panel button: copies the selected text, or all text when nothing is selected</comment>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>ocr.panel.title</source>
        <comment>Title of the Image to Text (OCR) result panel</comment>
        <translation>圖片轉文字</translation>
    </message>
    <message>
        <source>ocr.panel.links-detected</source>
        <comment>Image to Text / QR panel section title above detected links</comment>
        <translation>偵測到以下連結</translation>
    </message>
    <message>
        <source>ocr.panel.no-text-found</source>
        <comment>Image to Text panel state when OCR finds no text</comment>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>ocr.panel.select-all-text</source>
        <comment>Image to Text panel button: selects all recognized text</comment>
        <translation>全選文字</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text-short</source>
        <comment>QR panel button copying a plain-text QR payload</comment>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>ocr.qr-panel.title</source>
        <comment>Title of the Read QR code result panel</comment>
        <translation>讀取 QR 碼</translation>
    </message>
    <message>
        <source>ocr.qr-panel.reading</source>
        <comment>Read QR code panel progress state</comment>
        <translation>正在讀取 QR 碼…</translation>
    </message>
    <message>
        <source>ocr.qr-panel.no-qr-code</source>
        <comment>Read QR code panel state when the image contains no readable QR code</comment>
        <translation>未偵測到 QR 碼</translation>
    </message>
    <message>
        <source>ocr.translate.title</source>
        <comment>Title of the screenshot Translate panel</comment>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>ocr.translate.translate-into</source>
        <comment>Label of the target language menu in the screenshot Translate panel</comment>
        <translation>翻譯為</translation>
    </message>
    <message>
        <source>ocr.translate.translating</source>
        <comment>Translate panel progress state</comment>
        <translation>正在翻譯…</translation>
    </message>
    <message>
        <source>ocr.translate.no-translatable-content</source>
        <comment>Translate panel state when the screenshot has no text to translate</comment>
        <translation>未偵測到可翻譯的內容。</translation>
    </message>
    <message>
        <source>ocr.translate.unable-to-translate</source>
        <comment>Translate panel state when translation fails</comment>
        <translation>無法翻譯，請稍後重試</translation>
    </message>
    <message>
        <source>ocr.translate.view-original-text</source>
        <comment>Translate panel toggle showing the recognized source text</comment>
        <translation>檢視原文</translation>
    </message>
    <message>
        <source>ocr.translate.view-translation</source>
        <comment>Translate panel toggle switching back from the source text to the translation</comment>
        <translation>檢視譯文</translation>
    </message>
    <message>
        <source>ocr.translate.language.arabic</source>
        <comment>Translate target language</comment>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-simplified</source>
        <comment>Translate target language</comment>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-traditional</source>
        <comment>Translate target language</comment>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>ocr.translate.language.english</source>
        <comment>Translate target language</comment>
        <translation>英語</translation>
    </message>
    <message>
        <source>ocr.translate.language.french</source>
        <comment>Translate target language</comment>
        <translation>法語</translation>
    </message>
    <message>
        <source>ocr.translate.language.german</source>
        <comment>Translate target language</comment>
        <translation>德語</translation>
    </message>
    <message>
        <source>ocr.translate.language.hindi</source>
        <comment>Translate target language</comment>
        <translation>印地語</translation>
    </message>
    <message>
        <source>ocr.translate.language.indonesian</source>
        <comment>Translate target language</comment>
        <translation>印尼語</translation>
    </message>
    <message>
        <source>ocr.translate.language.italian</source>
        <comment>Translate target language</comment>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>ocr.translate.language.japanese</source>
        <comment>Translate target language</comment>
        <translation>日語</translation>
    </message>
    <message>
        <source>ocr.translate.language.korean</source>
        <comment>Translate target language</comment>
        <translation>韓語</translation>
    </message>
    <message>
        <source>ocr.translate.language.polish</source>
        <comment>Translate target language</comment>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>ocr.translate.language.portuguese</source>
        <comment>Translate target language</comment>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>ocr.translate.language.russian</source>
        <comment>Translate target language</comment>
        <translation>俄語</translation>
    </message>
    <message>
        <source>ocr.translate.language.spanish</source>
        <comment>Translate target language</comment>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>ocr.translate.language.thai</source>
        <comment>Translate target language</comment>
        <translation>泰語</translation>
    </message>
    <message>
        <source>ocr.translate.language.vietnamese</source>
        <comment>Translate target language</comment>
        <translation>越南語</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.start</source>
        <comment>Scrolling capture: button that starts the scrollshot of the selected area</comment>
        <translation>開始捲動截圖</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.need-help</source>
        <comment>Scrolling capture: help button that shows and hides the card of tips</comment>
        <translation>需要協助？</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-title</source>
        <comment>Scrolling capture help card: title above the tips</comment>
        <translation>如何進行捲動截圖</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-select-area</source>
        <comment>Scrolling capture help card: first tip, about the area to select</comment>
        <translation>所選區域應包含可捲動的內容。請盡量避開捲軸、浮動內容、動畫或影片。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-scroll-steadily</source>
        <comment>Scrolling capture help card: second tip, about scrolling steadily</comment>
        <translation>請不要捲動得太快，並在過程中保持平穩。請垂直捲動，盡量不要來回晃動。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-after-done</source>
        <comment>Scrolling capture help card: third tip, about what can be done with the result</comment>
        <translation>截圖完成後，您可以複製、下載或編輯圖片</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.autoscroll</source>
        <comment>Scrolling capture: pill button that starts automatic scrolling</comment>
        <translation>自動捲動</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.stop-scrolling</source>
        <comment>Scrolling capture: pill button that stops automatic scrolling</comment>
        <translation>停止捲動</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.edit</source>
        <comment>Scrolling capture result bar: button that opens the stitched image in the annotation editor</comment>
        <translation>編輯</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.download</source>
        <comment>Scrolling capture result bar: button that saves the stitched image to a file</comment>
        <translation>下載</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.close</source>
        <comment>Scrolling capture result bar: button that ends the scrolling capture without keeping the image</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.copy-to-clipboard</source>
        <comment>Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes</comment>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-or-autoscroll-hint</source>
        <comment>Scrolling capture message bubble: hint shown while the capture waits for the first scroll</comment>
        <translation>緩慢向上或向下捲動頁面，或點選「自動捲動」開始</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.reached-bottom</source>
        <comment>Scrolling capture message bubble: scrolling brought no new content because the page ends</comment>
        <translation>已到達頁面底部</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scrolling-too-fast</source>
        <comment>Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far</comment>
        <translation>捲動速度過快。請返回捲動截圖停止的位置後重試</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.maximum-size-reached</source>
        <comment>Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped</comment>
        <translation>已達到截圖的最大尺寸。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-vertically</source>
        <comment>Scrolling capture message bubble: a horizontal scroll was ignored</comment>
        <translation>請垂直捲動</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-recognize</source>
        <comment>Scrolling capture message bubble: a scroll in both directions could not be followed</comment>
        <translation>無法辨識所選區域。請放慢速度或重試</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-scrollshot</source>
        <comment>Scrolling capture message bubble: capturing, joining or exporting the image failed</comment>
        <translation>無法進行捲動截圖，請重試</translation>
    </message>
    <message numerus="yes">
        <source>scrolling-capture.ovet.frames-left-out</source>
        <comment>Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it</comment>
        <translation>
            <numerusform>有 %n 個影格無法比對，已略去。影像保留了已拼接的內容；請放慢捲動速度，以保留每一行。</numerusform>
        </translation>
    </message>
    <message>
        <source>ocr.keychain-encoding-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be encoded for the keyring</comment>
        <translation>無法編碼 API 金鑰以儲存至金鑰圈</translation>
    </message>
    <message>
        <source>ocr.keychain-save-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code.</comment>
        <translation>無法將 API 金鑰儲存至金鑰圈（錯誤 %d）</translation>
    </message>
</context>
</TS>
