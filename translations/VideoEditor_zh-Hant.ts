<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>VideoEditor</name>
    <message>
        <source>video-editor.invalid-file-title</source>
        <comment>Video editor: title of the alert when a dropped or chosen file cannot be edited</comment>
        <translation>無效檔案</translation>
    </message>
    <message>
        <source>video-editor.drop-video-here-to-edit</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>將影片拖放到此處進行編輯</translation>
    </message>
    <message>
        <source>video-editor.supports-video-formats</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>支援 MOV、MP4、GIF 等影片格式</translation>
    </message>
    <message>
        <source>video-editor.browse-files</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>瀏覽檔案...</translation>
    </message>
    <message>
        <source>video-editor.unsupported-file-type</source>
        <comment>Video editor: message of the invalid file alert when the file type is not supported</comment>
        <translation>不支援的檔案類型</translation>
    </message>
    <message>
        <source>video-editor.file-name-empty</source>
        <comment>Video editor: error when the recording is renamed to an empty name</comment>
        <translation>檔案名稱不能空白</translation>
    </message>
    <message>
        <source>video-editor.file-name-taken</source>
        <comment>Video editor: error when the recording is renamed to the name of a file that exists</comment>
        <translation>已有同名的檔案</translation>
    </message>
    <message>
        <source>video-editor.file-name-invalid</source>
        <comment>Video editor: error when the new name of the recording holds a slash or a NUL character</comment>
        <translation>檔案名稱不能包含「/」或 NUL 字元</translation>
    </message>
    <message>
        <source>video-editor.file-rename-failed</source>
        <comment>Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the system&apos;s reason</comment>
        <translation>無法將「%1$@」重新命名為「%2$@」：%3$@</translation>
    </message>
    <message>
        <source>video-editor.could-not-read-file</source>
        <comment>Video editor: message of the invalid file alert when the file cannot be read</comment>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>video-editor.file-not-found</source>
        <comment>Video editor: message of the invalid file alert when the file does not exist</comment>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>video-editor.select-valid-video-or-gif-file</source>
        <comment>Video editor: message of the invalid file alert asking for a video or GIF file</comment>
        <translation>請選擇有效的影片或 GIF 檔案</translation>
    </message>
    <message>
        <source>video-editor.exporting-video</source>
        <comment>Video editor: title of the export progress overlay</comment>
        <translation>正在匯出影片</translation>
    </message>
    <message>
        <source>video-editor.zoom-level</source>
        <comment>Label for zoom level controls in the video editor</comment>
        <translation>縮放等級</translation>
    </message>
    <message>
        <source>video-editor.zoom-center</source>
        <comment>Label for zoom center controls in the video editor</comment>
        <translation>縮放中心</translation>
    </message>
    <message>
        <source>video-editor.top-left</source>
        <comment>Label for the top-left zoom center preset</comment>
        <translation>左上角</translation>
    </message>
    <message>
        <source>video-editor.top-right</source>
        <comment>Label for the top-right zoom center preset</comment>
        <translation>右上角</translation>
    </message>
    <message>
        <source>video-editor.center</source>
        <comment>Label for the center zoom preset</comment>
        <translation>置中</translation>
    </message>
    <message>
        <source>video-editor.bottom-left</source>
        <comment>Label for the bottom-left zoom center preset</comment>
        <translation>左下角</translation>
    </message>
    <message>
        <source>video-editor.bottom-right</source>
        <comment>Label for the bottom-right zoom center preset</comment>
        <translation>右下角</translation>
    </message>
    <message>
        <source>video-editor.zooms</source>
        <comment>Label for the zoom track in the video editor timeline</comment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-here</source>
        <comment>Context menu label for adding a zoom segment at the hovered location</comment>
        <translation>在此處新增縮放</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-at-playhead</source>
        <comment>Context menu label for adding a zoom segment at the playhead</comment>
        <translation>在播放頭處新增縮放</translation>
    </message>
    <message>
        <source>video-editor.disable-zoom</source>
        <comment>Context menu label for disabling a zoom segment</comment>
        <translation>停用縮放</translation>
    </message>
    <message>
        <source>video-editor.enable-zoom</source>
        <comment>Context menu label for enabling a zoom segment</comment>
        <translation>啟用縮放</translation>
    </message>
    <message>
        <source>video-editor.delete-zoom</source>
        <comment>Context menu label for deleting a zoom segment</comment>
        <translation>刪除縮放</translation>
    </message>
    <message>
        <source>video-editor.remove-all-zooms</source>
        <comment>Context menu label for removing every zoom segment</comment>
        <translation>移除所有縮放</translation>
    </message>
    <message>
        <source>video-editor.click-to-add</source>
        <comment>Placeholder label shown on the zoom track</comment>
        <translation>按一下新增</translation>
    </message>
    <message>
        <source>video-editor.speeds</source>
        <comment>Label for the speed (timelapse) track in the video editor timeline</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>video-editor.add-speed-here</source>
        <comment>Context menu label for adding a speed segment at the hovered location</comment>
        <translation>在此處新增速度</translation>
    </message>
    <message>
        <source>video-editor.add-speed-at-playhead</source>
        <comment>Context menu label for adding a speed segment at the playhead</comment>
        <translation>在播放頭處新增速度</translation>
    </message>
    <message>
        <source>video-editor.disable-speed</source>
        <comment>Context menu label for disabling a speed segment</comment>
        <translation>停用速度</translation>
    </message>
    <message>
        <source>video-editor.enable-speed</source>
        <comment>Context menu label for enabling a speed segment</comment>
        <translation>啟用速度</translation>
    </message>
    <message>
        <source>video-editor.delete-speed</source>
        <comment>Context menu label for deleting a speed segment</comment>
        <translation>刪除速度</translation>
    </message>
    <message>
        <source>video-editor.remove-all-speeds</source>
        <comment>Context menu label for removing every speed segment</comment>
        <translation>移除所有速度</translation>
    </message>
    <message>
        <source>video-editor.speed-click-to-add</source>
        <comment>Placeholder label shown on the speed track</comment>
        <translation>拖曳以設定速度</translation>
    </message>
    <message>
        <source>video-editor.speed-track-tooltip</source>
        <comment>Tooltip describing the speed track</comment>
        <translation>加快或減慢某一段的速度（縮時）</translation>
    </message>
    <message>
        <source>video-editor.speed-zoom-overlap-hint</source>
        <comment>Informational hint when a speed segment overlaps a zoom segment</comment>
        <translation>此區段與縮放重疊——縮放將以調整後的速度播放。</translation>
    </message>
    <message>
        <source>video-editor.zoom-item</source>
        <comment>Header title for the selected zoom item in the video editor sidebar</comment>
        <translation>縮放項目</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse</source>
        <comment>Label for the automatic zoom mode that follows the cursor</comment>
        <translation>跟隨滑鼠</translation>
    </message>
    <message>
        <source>video-editor.manual</source>
        <comment>Label for the manual zoom mode</comment>
        <translation>手動</translation>
    </message>
    <message>
        <source>video-editor.auto</source>
        <comment>Label for the automatic zoom mode</comment>
        <translation>自動</translation>
    </message>
    <message>
        <source>video-editor.mouse-tracking-data-unavailable</source>
        <comment>Warning title shown when mouse tracking data is not available for follow-mouse zooms</comment>
        <translation>滑鼠追蹤資料無法使用</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-only-works-with-vuroscreenshot</source>
        <comment>Warning message shown when follow-mouse zoom mode is unavailable</comment>
        <translation>「跟隨滑鼠」僅適用於在加入滑鼠追蹤功能後由 Dezavovuru V 錄製的影片。</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-active-description</source>
        <comment>Description shown when follow-mouse zoom mode is active</comment>
        <translation>僅在此縮放項目生效期間，鏡頭位置才會跟隨錄製的滑鼠軌跡。</translation>
    </message>
    <message>
        <source>video-editor.manual-mode-description</source>
        <comment>Description shown when manual zoom mode is active and mouse tracking data is available</comment>
        <translation>手動模式會固定鏡頭取景。若希望此縮放項目跟隨滑鼠，請切換到「自動」。</translation>
    </message>
    <message>
        <source>video-editor.no-zoom-selected</source>
        <comment>Empty state title shown when no zoom segment is selected</comment>
        <translation>未選取縮放</translation>
    </message>
    <message>
        <source>video-editor.press-z-to-add-zoom</source>
        <comment>Empty state description shown when no zoom segment is selected</comment>
        <translation>按 Z 在播放頭處新增縮放，或按一下時間軸中的縮放項目。</translation>
    </message>
    <message>
        <source>video-editor.follow-speed</source>
        <comment>Label for the follow speed control</comment>
        <translation>跟隨速度</translation>
    </message>
    <message>
        <source>video-editor.follow-speed-description</source>
        <comment>Description shown for the follow speed control</comment>
        <translation>數值越低越平緩；數值越高，游標改變方向時反應越快。</translation>
    </message>
    <message>
        <source>video-editor.fast</source>
        <comment>Preset label for a fast zoom transition</comment>
        <translation>快速</translation>
    </message>
    <message>
        <source>video-editor.balanced</source>
        <comment>Preset label for a balanced zoom transition</comment>
        <translation>均衡</translation>
    </message>
    <message>
        <source>video-editor.smooth</source>
        <comment>Preset label for a smooth zoom transition</comment>
        <translation>平滑</translation>
    </message>
    <message>
        <source>video-editor.transition-smoothness</source>
        <comment>Label for the zoom transition smoothness control</comment>
        <translation>轉場平滑度</translation>
    </message>
    <message>
        <source>video-editor.transition-applies-description</source>
        <comment>Description shown for the zoom transition smoothness control</comment>
        <translation>套用於此編輯器中的所有縮放項目。數值越高，進入或退出縮放時越平緩。</translation>
    </message>
    <message>
        <source>video-editor.focus-margin</source>
        <comment>Label for the focus margin control</comment>
        <translation>焦點邊距</translation>
    </message>
    <message>
        <source>video-editor.focus-margin-description</source>
        <comment>Description shown for the focus margin control</comment>
        <translation>加入一個穩定區域，使游標的細微移動不會持續帶動鏡頭。</translation>
    </message>
    <message>
        <source>video-editor.manual-camera-control-only-in-manual-mode</source>
        <comment>Description shown below zoom center controls</comment>
        <translation>手動鏡頭控制僅在「手動」模式下可用。</translation>
    </message>
    <message>
        <source>video-editor.save</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>video-editor.convert</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>轉換</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-title</source>
        <comment>Video editor, title: the alert shown when the editor closes with unsaved edits</comment>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-message</source>
        <comment>Video editor, message: the alert shown when the editor closes with unsaved edits</comment>
        <translation>您有未儲存的影片編輯。要在關閉前儲存嗎？</translation>
    </message>
    <message>
        <source>video-editor.dont-save</source>
        <comment>Video editor: the alert shown when the editor closes with unsaved edits</comment>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-title</source>
        <comment>Video editor, title: the choice of how an edited file is saved</comment>
        <translation>儲存編輯後的影片</translation>
    </message>
    <message>
        <source>video-editor.replace-original</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>取代原始檔案</translation>
    </message>
    <message>
        <source>video-editor.save-as-copy</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>另存新檔副本</translation>
    </message>
    <message>
        <source>video-editor.copy-over-edited-video</source>
        <comment>Video editor: why a copy is not saved when its chosen file is the video being edited</comment>
        <translation>副本無法取代正在編輯的影片。請選擇其他名稱，或使用「取代原始檔案」。</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-title</source>
        <comment>Video editor: title of the alert when the destination file exists</comment>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>video-editor.save-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>儲存 GIF</translation>
    </message>
    <message>
        <source>video-editor.save-video-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>儲存影片</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-file</source>
        <comment>Video editor: message of the save panels</comment>
        <translation>選擇檔案的儲存位置</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-edited-video</source>
        <comment>Video editor: message of the save panel of an edited video</comment>
        <translation>選擇編輯後影片的儲存位置</translation>
    </message>
    <message>
        <source>video-editor.file-name-label</source>
        <comment>Video editor: label of the name field of the save panels</comment>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>video-editor.preparing-save</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在準備儲存...</translation>
    </message>
    <message>
        <source>video-editor.preparing-export</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在準備匯出...</translation>
    </message>
    <message>
        <source>video-editor.exporting</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <source>video-editor.resizing-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在調整影格大小...</translation>
    </message>
    <message>
        <source>video-editor.finalizing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>video-editor.no-changes-title</source>
        <comment>Video editor, title: the alert when a GIF resize keeps the same size</comment>
        <translation>無變更</translation>
    </message>
    <message>
        <source>video-editor.gif-dimensions-not-changed</source>
        <comment>Video editor: the alert when a GIF resize keeps the same size</comment>
        <translation>GIF 尺寸未改變。請選擇其他尺寸預設集以調整大小。</translation>
    </message>
    <message>
        <source>video-editor.save-resized-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>儲存調整大小後的 GIF</translation>
    </message>
    <message>
        <source>video-editor.resizing-gif</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在調整 GIF 大小...</translation>
    </message>
    <message>
        <source>video-editor.save-video-copy-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>儲存影片副本</translation>
    </message>
    <message>
        <source>video-editor.processing-video</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在處理影片...</translation>
    </message>
    <message>
        <source>video-editor.applying-effects</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在套用效果...</translation>
    </message>
    <message>
        <source>video-editor.encoding-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>正在編碼影格...</translation>
    </message>
    <message>
        <source>video-editor.completing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>即將完成...</translation>
    </message>
    <message>
        <source>video-editor.export-failed-title</source>
        <comment>Video editor: title of the alert when an export fails</comment>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-title</source>
        <comment>Video editor: title of the alert when the source file may not be replaced</comment>
        <translation>無法取代原始檔案</translation>
    </message>
    <message>
        <source>video-editor.gif-info</source>
        <comment>Section title for GIF metadata in the video editor</comment>
        <translation>GIF 資訊</translation>
    </message>
    <message>
        <source>video-editor.keep-original</source>
        <comment>Label for keeping the original audio while exporting video</comment>
        <translation>保留原始音訊</translation>
    </message>
    <message>
        <source>video-editor.mute</source>
        <comment>Label for muting audio while exporting video</comment>
        <translation>靜音</translation>
    </message>
    <message>
        <source>video-editor.custom-volume</source>
        <comment>Label for using a custom audio volume while exporting video</comment>
        <translation>自訂音量</translation>
    </message>
    <message>
        <source>video-editor.audio-volume</source>
        <comment>Label for a single mixed audio volume control in the video editor</comment>
        <translation>音量</translation>
    </message>
    <message>
        <source>video-editor.system-audio</source>
        <comment>Label for the system audio volume control in the video editor</comment>
        <translation>系統音訊</translation>
    </message>
    <message>
        <source>video-editor.system-audio-short</source>
        <comment>Short label for system audio in the video editor audio summary</comment>
        <translation>系統</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio</source>
        <comment>Label for the microphone volume control in the video editor</comment>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio-short</source>
        <comment>Short label for microphone audio in the video editor audio summary</comment>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>video-editor.video-details</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>影片詳情</translation>
    </message>
    <message>
        <source>video-editor.zoom-effects</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>縮放效果</translation>
    </message>
    <message>
        <source>video-editor.smart-camera</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>智慧鏡頭</translation>
    </message>
    <message>
        <source>video-editor.segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>片段</translation>
    </message>
    <message>
        <source>video-editor.mouse-samples</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>滑鼠取樣數</translation>
    </message>
    <message>
        <source>video-editor.sample-rate</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>video-editor.coord-space</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>座標空間</translation>
    </message>
    <message>
        <source>video-editor.auto-segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>自動片段</translation>
    </message>
    <message>
        <source>video-editor.show-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key</comment>
        <translation>顯示影片資訊 (I)</translation>
    </message>
    <message>
        <source>video-editor.hide-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key</comment>
        <translation>隱藏影片資訊 (I)</translation>
    </message>
    <message>
        <source>video-editor.filename-placeholder</source>
        <comment>Video editor: placeholder of the rename field in the toolbar</comment>
        <translation>檔名</translation>
    </message>
    <message>
        <source>video-editor.show-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut</comment>
        <translation>顯示左側邊欄 (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut</comment>
        <translation>隱藏左側邊欄 (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.show-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut</comment>
        <translation>顯示右側邊欄 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut</comment>
        <translation>隱藏右側邊欄 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.undo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the undo button, with its shortcut</comment>
        <translation>復原 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>video-editor.redo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the redo button, with its shortcut</comment>
        <translation>重做 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>video-editor.aspect-ratio</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>寬高比</translation>
    </message>
    <message>
        <source>video-editor.failed-to-load-file</source>
        <comment>Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message</comment>
        <translation>無法載入檔案：%@</translation>
    </message>
    <message>
        <source>video-editor.failed-to-prepare-file</source>
        <comment>Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message</comment>
        <translation>無法準備檔案：%@</translation>
    </message>
    <message>
        <source>video-editor.file-cannot-be-opened</source>
        <comment>Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name</comment>
        <translation>無法打開「%@」：其索引遺失或已損毀</translation>
    </message>
    <message>
        <source>video-editor.frames-count</source>
        <comment>Label showing the number of GIF frames. %d is the frame count.</comment>
        <translation>%d 影格</translation>
    </message>
    <message>
        <source>video-editor.smaller-file-size-hint</source>
        <comment>Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction.</comment>
        <translation>檔案大小減少約 %d%%</translation>
    </message>
    <message>
        <source>video-editor.original-dimensions-label</source>
        <comment>Label for the original export dimension preset. The two %d values are width and height.</comment>
        <translation>原始 (%d×%d)</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track-short</source>
        <comment>Short label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>音軌%d</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track</source>
        <comment>Label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>音軌 %d</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-message</source>
        <comment>Video editor: message of the alert when the destination file already exists; %@ is the file name</comment>
        <translation>目標資料夾中已存在名為「%@」的檔案。</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-message</source>
        <comment>Video editor: message of the alert that asks how to save the edited video; %@ is the file name</comment>
        <translation>您希望如何儲存編輯後的影片「%@」？</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-message</source>
        <comment>Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message</comment>
        <translation>Dezavovuru V 沒有此檔案位置的寫入權限。請改為另存新檔副本。

%@</translation>
    </message>
    <message>
        <source>video-editor.resize-gif-message</source>
        <comment>Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and height, the last two %d the target width and height</comment>
        <translation>將「%@」的大小從 %d×%d 調整為 %d×%d？</translation>
    </message>
    <message>
        <source>video-editor.drop-not-local-file</source>
        <comment>Video editor: message of the invalid file alert when the dropped item is not a file on this computer</comment>
        <translation>只能編輯此電腦上的檔案</translation>
    </message>
    <message>
        <source>video-editor.drop-file-missing</source>
        <comment>Video editor: why a dropped file could not be copied, after &quot;Failed to prepare file: &quot;</comment>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>video-editor.drop-not-regular-file</source>
        <comment>Video editor: why a dropped item could not be copied: a folder, a pipe or a device</comment>
        <translation>不是一般檔案。</translation>
    </message>
    <message>
        <source>video-editor.drop-file-too-large</source>
        <comment>Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied</comment>
        <translation>該檔案大小為 %@，超過了可開啟的上限 %@。</translation>
    </message>
    <message>
        <source>video-editor.drop-file-unreadable</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>無法讀取檔案：%@</translation>
    </message>
    <message>
        <source>video-editor.drop-folder-not-created</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>無法建立工作資料夾：%@</translation>
    </message>
    <message>
        <source>video-editor.drop-copy-not-written</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>無法寫入副本：%@</translation>
    </message>
    <message>
        <source>video-editor.upload-exported-video-message</source>
        <comment>Video editor: message of the alert that offers to upload a file just saved</comment>
        <translation>要將匯出的影片上傳到雲端嗎？</translation>
    </message>
    <message>
        <source>video-editor.uploading-to-cloud</source>
        <comment>Video editor: the progress message while a file just saved is uploaded</comment>
        <translation>正在上傳到雲端...</translation>
    </message>
    <message>
        <source>video-editor-timeline.extracting-frames</source>
        <comment>Loading label shown while the video timeline frame strip is extracting thumbnails</comment>
        <translation>正在擷取影格...</translation>
    </message>
    <message>
        <source>video-export.session-creation-failed</source>
        <comment>Video export error: the export cannot be set up</comment>
        <translation>無法建立匯出工作階段</translation>
    </message>
    <message>
        <source>video-export.export-failed</source>
        <comment>Video export error: the export fails</comment>
        <translation>影片匯出失敗</translation>
    </message>
    <message>
        <source>video-export.write-failed</source>
        <comment>Video export error: the exported video could not be written; the first %@ is the file name, the second the folder&apos;s path, the third the system&apos;s reason</comment>
        <translation>無法將「%@」寫入檔案夾「%@」：%@</translation>
    </message>
    <message>
        <source>video-export.source-changed</source>
        <comment>Video export error: the video file was replaced or rewritten after the editor opened it</comment>
        <translation>影片檔案在編輯器中開啟後已被變更。請重新開啟以編輯目前的檔案。</translation>
    </message>
    <message>
        <source>video-export.range-past-end</source>
        <comment>Video export error: the kept range of the edit runs past the end of the video file</comment>
        <translation>編輯所需的影片長度超出檔案包含的內容。請重新開啟影片進行編輯。</translation>
    </message>
    <message>
        <source>zoom-compositor.no-video-track</source>
        <comment>Video export zoom effects error: the export finds no usable video track</comment>
        <translation>影片檔案格式不相容或已損壞。請嘗試重新錄製。</translation>
    </message>
    <message>
        <source>zoom-compositor.composition-failed</source>
        <comment>Video export zoom effects error: applying the zoom effects fails</comment>
        <translation>無法套用縮放效果。影片可能已損壞或格式不受支援。</translation>
    </message>
    <message>
        <source>zoom-compositor.track-mismatch</source>
        <comment>Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected track identifier, the second %@ the available track identifiers, joined by &quot;, &quot;</comment>
        <translation>軌道 ID 不匹配：應為 %@，可用：%@。請嘗試重新匯出。</translation>
    </message>
</context>
</TS>
