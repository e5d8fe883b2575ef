<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Shortcuts</name>
    <message>
        <source>system-shortcuts.macos-capture-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系統：擷取區域</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系統：複製區域</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-capture-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系統：擷取全螢幕</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系統：複製全螢幕</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-screenshot-options</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系統：Dezavovuru 與錄製選項</translation>
    </message>
    <message>
        <source>shortcut-overlay.title</source>
        <comment>Shortcut cheat-sheet overlay: title of the overlay</comment>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>shortcut-overlay.subtitle</source>
        <comment>Shortcut cheat-sheet overlay: line under the overlay&apos;s title</comment>
        <translation>按 Esc 或按一下外部區域關閉</translation>
    </message>
    <message>
        <source>shortcut-overlay.close-help</source>
        <comment>Shortcut cheat-sheet overlay: tooltip of its close button</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>shortcut-overlay.customize-in-settings</source>
        <comment>Shortcut cheat-sheet overlay: opens the shortcuts pane</comment>
        <translation>在設定中自訂…</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-capture</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>截圖</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-tools</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>工具</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-actions</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>標註操作</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-tool-keys</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>標註工具按鍵</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-reference</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>標註參考</translation>
    </message>
    <message>
        <source>shortcut-overlay.inside-annotate-editor</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts</comment>
        <translation>標註編輯器內</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-done</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>儲存（完成）</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-as</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>另存新檔…</translation>
    </message>
    <message>
        <source>shortcut-overlay.undo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>復原</translation>
    </message>
    <message>
        <source>shortcut-overlay.redo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>shortcut-overlay.delete-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>刪除標註</translation>
    </message>
    <message>
        <source>shortcut-overlay.cancel-deselect</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>取消/取消選取</translation>
    </message>
    <message>
        <source>shortcut-overlay.confirm-crop</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>確認裁剪</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>微移標註</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-10px</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>微移 10px</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-and-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Dezavovuru + 錄製</translation>
    </message>
    <message>
        <source>shortcut-overlay.recording-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>僅錄製</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>僅 Dezavovuru</translation>
    </message>
    <message>
        <source>shortcut-overlay.copy-and-close</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>複製並關閉</translation>
    </message>
    <message>
        <source>shortcut-overlay.toggle-pin</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>切換固定</translation>
    </message>
    <message>
        <source>shortcut-overlay.cloud-upload</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>雲上傳</translation>
    </message>
    <message>
        <source>shortcut-overlay.auto-redact-sensitive-data</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>自動遮蓋敏感資料</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-capture</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application capture inside the area capture overlay.</comment>
        <translation>應用程式截圖：%@</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application capture inside the recording selection and the pre-record toolbar.</comment>
        <translation>應用程式錄製：%@</translation>
    </message>
    <message>
        <source>shortcut-recorder.press-keys</source>
        <comment>Shortcut recorder control: placeholder while a shortcut is being recorded</comment>
        <translation>請按鍵...</translation>
    </message>
    <message>
        <source>shortcut-recorder.click-to-record</source>
        <comment>Shortcut recorder control: help text of the recorder button</comment>
        <translation>按一下以錄製快捷鍵。</translation>
    </message>
    <message>
        <source>shortcut-recorder.turn-on-to-edit</source>
        <comment>Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off</comment>
        <translation>請先開啟此快捷鍵再進行編輯。</translation>
    </message>
    <message>
        <source>shortcut-recorder.used-by</source>
        <comment>Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that already uses the key.</comment>
        <translation>已被 %@ 使用</translation>
    </message>
    <message>
        <source>shortcut-recorder.modifier-required</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed without a modifier key</comment>
        <translation>請加入 Ctrl、Shift、Alt 或 Super。</translation>
    </message>
    <message>
        <source>shortcut-recorder.key-not-supported</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that cannot be part of a shortcut</comment>
        <translation>快捷鍵不支援此按鍵。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-modifier-required</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and control modifiers</comment>
        <translation>請加入 Ctrl、Alt 或 Super。卡片快捷鍵會在滑鼠懸停時佔用按鍵。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-fn-unsupported</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier</comment>
        <translation>卡片快捷鍵不支援 fn 鍵。</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by</source>
        <comment>Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the display name of the conflicting action or tool.</comment>
        <translation>已被 %@ 使用。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-shadows-global</source>
        <comment>Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. %@ is the display name of the global action.</comment>
        <translation>滑鼠懸停在卡片上時將覆蓋 %@。</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by-annotate</source>
        <comment>Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. %@ is the display name of the conflicting editor action.</comment>
        <translation>已被標註編輯器中的 %@ 使用。</translation>
    </message>
    <message>
        <source>shortcut-validation.matches-system-conflict</source>
        <comment>Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of the first clashing system shortcut.</comment>
        <translation>與 %@ 相同。系統快捷鍵可能優先生效。</translation>
    </message>
    <message>
        <source>shortcut-validation.held-by-another-program</source>
        <comment>Shortcut settings validation: warning when another program already holds the key combination, so it does not reach this program</comment>
        <translation>其他程式佔用了此組合鍵，因此它無法傳達到 Dezavovuru V。</translation>
    </message>
    <message>
        <source>shortcut-validation.bound-by-desktop-as</source>
        <comment>Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. %@ is the combination the desktop bound, such as Ctrl+Alt+F7.</comment>
        <translation>桌面已綁定為 %@。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.action-required</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>需要處理</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-shortcuts</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>系統快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-title</source>
        <comment>Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts</comment>
        <translation>系統截圖快捷鍵與 Dezavovuru V 衝突</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-description</source>
        <comment>Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts</comment>
        <translation>請關閉衝突的系統快捷鍵，以免與您啟用的 Dezavovuru V 快捷鍵衝突。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.how-to-disable</source>
        <comment>Shortcuts settings pane: heads the steps that turn the system shortcuts off</comment>
        <translation>停用方法</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-keyboard-shortcuts-settings</source>
        <comment>Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system</comment>
        <translation>開啟鍵盤快捷鍵設定</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-detected</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>未偵測到衝突</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-description</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>未發現與您目前啟用的 Dezavovuru V 快捷鍵衝突的系統截圖快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked</source>
        <comment>Shortcuts settings pane: title shown when the desktop&apos;s screenshot shortcuts cannot be read, so no clash check was made</comment>
        <translation>無法在此桌面上檢查重疊</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked-description</source>
        <comment>Shortcuts settings pane: says why no clash check was made when the desktop&apos;s screenshot shortcuts cannot be read</comment>
        <translation>無法讀取此桌面的截圖快速鍵，因此未能與你目前啟用的 Dezavovuru V 快速鍵進行比較。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered</source>
        <comment>Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts</comment>
        <translation>此桌面不允許程式設定全域快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered-description</source>
        <comment>Shortcuts settings pane: tells the user to bind the listed commands in the desktop&apos;s keyboard settings</comment>
        <translation>請在桌面自身的鍵盤設定中為以下命令繫結按鍵：</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section</source>
        <comment>Shortcuts settings pane: title of the global section</comment>
        <translation>全域快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section-description</source>
        <comment>Shortcuts settings pane: description of the global section</comment>
        <translation>使用鍵盤快捷鍵隨時隨地截圖。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.fn-accessibility-hint</source>
        <comment>Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility permission is missing</comment>
        <translation>使用 Fn 鍵的快捷鍵需要輔助功能權限才能在其他應用程式中使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title of the enable shortcuts setting</comment>
        <translation>啟用快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-description</source>
        <comment>Shortcuts settings pane: description line of the enable shortcuts shortcut row</comment>
        <translation>從任何應用程式截圖</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>停用鍵盤快捷鍵？</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-message</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>您將無法在任何應用程式中使用鍵盤快捷鍵截圖或錄製。要使用截圖功能，需要手動開啟 Dezavovuru V。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-section</source>
        <comment>Shortcuts settings pane: title of the capture section</comment>
        <translation>截圖快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-fullscreen-description</source>
        <comment>Shortcuts settings pane: description line of the capture fullscreen shortcut row</comment>
        <translation>立即擷取整個螢幕</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture area shortcut row</comment>
        <translation>選擇要擷取的區域</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-repeat-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture repeat area shortcut row</comment>
        <translation>再次擷取上次選擇的區域</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the capture area annotate shortcut row</comment>
        <translation>選擇區域並就地標註，然後按 Ctrl+S 或 Enter 完成</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-active-window-description</source>
        <comment>Shortcuts settings pane: description line of the capture active window shortcut row</comment>
        <translation>立即擷取焦點視窗，無需選擇</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>應用程式截圖</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-description</source>
        <comment>Shortcuts settings pane: description line of the application capture shortcut row</comment>
        <translation>單鍵 (A) 與「Dezavovuru」搭配使用；組合鍵 (Ctrl+Shift+A)
可單獨使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>應用程式錄製</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-description</source>
        <comment>Shortcuts settings pane: description line of the application recording shortcut row</comment>
        <translation>單鍵 (A) 與「錄製螢幕」搭配使用；組合鍵 (Ctrl+Shift+A)
可單獨使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-text-description</source>
        <comment>Shortcuts settings pane: description line of the capture text shortcut row</comment>
        <translation>從螢幕區域提取文字</translation>
    </message>
    <message>
        <source>preferences-shortcuts.smart-element-capture-description</source>
        <comment>Shortcuts settings pane: description line of the smart element capture shortcut row</comment>
        <translation>即時醒目標示可存取的介面元素，然後按一下進行擷取</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recording-section</source>
        <comment>Shortcuts settings pane: title of the recording section</comment>
        <translation>錄製快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.record-video-description</source>
        <comment>Shortcuts settings pane: description line of the record video shortcut row</comment>
        <translation>開始或停止螢幕錄影</translation>
    </message>
    <message>
        <source>preferences-shortcuts.pause-resume-recording-description</source>
        <comment>Shortcuts settings pane: description line of the pause resume recording shortcut row</comment>
        <translation>暫停或繼續正在進行的錄製。選用。建議：Ctrl+Shift+Space。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pen-recording-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pen recording shortcut row</comment>
        <translation>切換繪圖工具列和覆蓋層。選用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.restart-recording-description</source>
        <comment>Shortcuts settings pane: description line of the restart recording shortcut row</comment>
        <translation>從頭重新錄製。選用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.delete-recording-description</source>
        <comment>Shortcuts settings pane: description line of the delete recording shortcut row</comment>
        <translation>刪除正在進行的錄製並取消。選用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.active-only-while-recording</source>
        <comment>Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs</comment>
        <translation>僅在錄製時有效</translation>
    </message>
    <message>
        <source>preferences-shortcuts.tools-section</source>
        <comment>Shortcuts settings pane: title of the tools section</comment>
        <translation>工具快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the open annotate shortcut row</comment>
        <translation>開啟圖片標註編輯器</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-video-editor-description</source>
        <comment>Shortcuts settings pane: description line of the open video editor shortcut row</comment>
        <translation>開啟影片編輯工具</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-uploads-description</source>
        <comment>Shortcuts settings pane: description line of the cloud uploads shortcut row</comment>
        <translation>切換雲上傳歷史記錄</translation>
    </message>
    <message>
        <source>preferences-shortcuts.shortcut-list-description</source>
        <comment>Shortcuts settings pane: description line of the shortcut list shortcut row</comment>
        <translation>開啟鍵盤快捷鍵浮層</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section</source>
        <comment>Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>歷史記錄快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section-description</source>
        <comment>Shortcuts settings pane: description of the history section</comment>
        <translation>管理截圖歷史記錄瀏覽器和浮動模式切換的鍵盤快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-history-description</source>
        <comment>Shortcuts settings pane: description line of the open history shortcut row</comment>
        <translation>開啟截圖歷史記錄瀏覽器</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section</source>
        <comment>Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>快速存取</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section-description</source>
        <comment>Shortcuts settings pane: description of the quick access section</comment>
        <translation>快速存取預覽顯示在螢幕上時有效的快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture</source>
        <comment>Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>編輯最新截圖</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture-description</source>
        <comment>Shortcuts settings pane: description line of the edit latest capture shortcut row</comment>
        <translation>在最新截圖的預覽顯示時，在編輯器中開啟它</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section</source>
        <comment>Shortcuts settings pane: title of the card actions section</comment>
        <translation>快速存取卡片操作</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section-description</source>
        <comment>Shortcuts settings pane: description of the card actions section</comment>
        <translation>將滑鼠懸停在快速存取卡片上，然後按快捷鍵執行相應操作。這些按鍵僅在指標位於卡片上時有效。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-title</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>卡片操作快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-description</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>一次性開啟或關閉所有卡片快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-hover-footnote</source>
        <comment>Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>僅在滑鼠懸停於卡片上時有效</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recorder-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with shortcut recorders</comment>
        <translation>按一下快捷鍵按鈕以錄製新按鍵。錄製時按 Backspace/Delete 可清除按鍵。使用列開關可關閉快捷鍵。按 Esc 取消。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-shortcut</source>
        <comment>Shortcuts settings pane: caption of an empty shortcut recorder button</comment>
        <translation>設定快捷鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-key</source>
        <comment>Shortcuts settings pane: caption of an empty single-key recorder button</comment>
        <translation>設定按鍵</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotate-actions-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>標註編輯器中常用操作的快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.copy-and-close-description</source>
        <comment>Shortcuts settings pane: description line of the copy and close shortcut row</comment>
        <translation>將標註後的圖片複製到剪貼簿並關閉</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pin-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pin shortcut row</comment>
        <translation>固定或取消固定標註視窗</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-upload-description</source>
        <comment>Shortcuts settings pane: description line of the cloud upload shortcut row</comment>
        <translation>將標註後的圖片上傳到雲端</translation>
    </message>
    <message>
        <source>preferences-shortcuts.auto-redact-sensitive-data-description</source>
        <comment>Shortcuts settings pane: description line of the auto redact sensitive data shortcut row</comment>
        <translation>在本地查詢敏感文字，並新增可編輯的模糊標註</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotation-tool-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>用於在標註編輯器中切換工具的單鍵快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.single-key-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with single-key recorders</comment>
        <translation>按一下以錄製。錄製時按 Backspace/Delete 可清除按鍵。使用列開關可關閉快捷鍵。按 Esc 取消。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reference-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>標註編輯器中使用的標準桌面快捷鍵。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reset-to-defaults</source>
        <comment>Shortcuts settings pane: button that resets the shortcut settings</comment>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>preferences-shortcuts.keyboard-settings-unavailable</source>
        <comment>Shortcuts settings pane: shown when the desktop&apos;s keyboard shortcut settings could not be opened</comment>
        <translation>無法開啟此桌面的鍵盤快捷鍵設定。請從桌面設定中開啟。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud</source>
        <comment>Global manual cloud upload shortcut</comment>
        <translation>上傳剪貼簿圖片</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud-description</source>
        <comment>Manual upload global shortcut description</comment>
        <translation>將剪貼簿圖片上傳到雲端並複製連結</translation>
    </message>
    <message>
        <source>preferences-shortcuts.scrolling-capture-description</source>
        <comment>Shortcuts settings pane: description line of the scrolling capture shortcut row</comment>
        <translation>引導式長截圖工作階段</translation>
    </message>
    <message>
        <source>preferences-shortcuts.object-cutout-description</source>
        <comment>Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)</comment>
        <translation>選取區域、去背主體，並可自動裁切</translation>
    </message>
</context>
</TS>
