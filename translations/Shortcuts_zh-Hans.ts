<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Shortcuts</name>
    <message>
        <source>system-shortcuts.macos-capture-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系统：截取区域</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系统：复制区域</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-capture-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系统：截取全屏</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系统：复制全屏</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-screenshot-options</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>系统：Dezavovuru 与录制选项</translation>
    </message>
    <message>
        <source>shortcut-overlay.title</source>
        <comment>Shortcut cheat-sheet overlay: title of the overlay</comment>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>shortcut-overlay.subtitle</source>
        <comment>Shortcut cheat-sheet overlay: line under the overlay&apos;s title</comment>
        <translation>按 Esc 或点击外部区域关闭</translation>
    </message>
    <message>
        <source>shortcut-overlay.close-help</source>
        <comment>Shortcut cheat-sheet overlay: tooltip of its close button</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>shortcut-overlay.customize-in-settings</source>
        <comment>Shortcut cheat-sheet overlay: opens the shortcuts pane</comment>
        <translation>在设置中自定义…</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-capture</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>截图</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-tools</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>工具</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-actions</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>标注操作</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-tool-keys</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>标注工具按键</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-reference</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>标注参考</translation>
    </message>
    <message>
        <source>shortcut-overlay.inside-annotate-editor</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts</comment>
        <translation>标注编辑器内</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-done</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>保存（完成）</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-as</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>shortcut-overlay.undo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>shortcut-overlay.redo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>shortcut-overlay.delete-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>删除标注</translation>
    </message>
    <message>
        <source>shortcut-overlay.cancel-deselect</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>取消/取消选择</translation>
    </message>
    <message>
        <source>shortcut-overlay.confirm-crop</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>确认裁剪</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>微移标注</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-10px</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>微移 10px</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-and-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Dezavovuru + 录制</translation>
    </message>
    <message>
        <source>shortcut-overlay.recording-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>仅录制</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>仅 Dezavovuru</translation>
    </message>
    <message>
        <source>shortcut-overlay.copy-and-close</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>复制并关闭</translation>
    </message>
    <message>
        <source>shortcut-overlay.toggle-pin</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>切换固定</translation>
    </message>
    <message>
        <source>shortcut-overlay.cloud-upload</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>云上传</translation>
    </message>
    <message>
        <source>shortcut-overlay.auto-redact-sensitive-data</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>自动遮盖敏感数据</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-capture</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application capture inside the area capture overlay.</comment>
        <translation>应用程序截图：%@</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application capture inside the recording selection and the pre-record toolbar.</comment>
        <translation>应用程序录制：%@</translation>
    </message>
    <message>
        <source>shortcut-recorder.press-keys</source>
        <comment>Shortcut recorder control: placeholder while a shortcut is being recorded</comment>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>shortcut-recorder.click-to-record</source>
        <comment>Shortcut recorder control: help text of the recorder button</comment>
        <translation>点击以录制快捷键。</translation>
    </message>
    <message>
        <source>shortcut-recorder.turn-on-to-edit</source>
        <comment>Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off</comment>
        <translation>请先开启此快捷键再进行编辑。</translation>
    </message>
    <message>
        <source>shortcut-recorder.used-by</source>
        <comment>Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that already uses the key.</comment>
        <translation>已被 %@ 使用</translation>
    </message>
    <message>
        <source>shortcut-recorder.modifier-required</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed without a modifier key</comment>
        <translation>请添加 Ctrl、Shift、Alt 或 Super。</translation>
    </message>
    <message>
        <source>shortcut-recorder.key-not-supported</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that cannot be part of a shortcut</comment>
        <translation>快捷键不支持此按键。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-modifier-required</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and control modifiers</comment>
        <translation>请添加 Ctrl、Alt 或 Super。卡片快捷键会在鼠标悬停时占用按键。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-fn-unsupported</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier</comment>
        <translation>卡片快捷键不支持 fn 键。</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by</source>
        <comment>Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the display name of the conflicting action or tool.</comment>
        <translation>已被 %@ 使用。</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-shadows-global</source>
        <comment>Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. %@ is the display name of the global action.</comment>
        <translation>鼠标悬停在卡片上时将覆盖 %@。</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by-annotate</source>
        <comment>Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. %@ is the display name of the conflicting editor action.</comment>
        <translation>已被标注编辑器中的 %@ 使用。</translation>
    </message>
    <message>
        <source>shortcut-validation.matches-system-conflict</source>
        <comment>Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of the first clashing system shortcut.</comment>
        <translation>与 %@ 相同。系统快捷键可能优先生效。</translation>
    </message>
    <message>
        <source>shortcut-validation.held-by-another-program</source>
        <comment>Shortcut settings validation: warning when another program already holds the key combination, so it does not reach this program</comment>
        <translation>其他程序占用了此组合键，因此它无法传达到 Dezavovuru V。</translation>
    </message>
    <message>
        <source>shortcut-validation.bound-by-desktop-as</source>
        <comment>Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. %@ is the combination the desktop bound, such as Ctrl+Alt+F7.</comment>
        <translation>桌面已绑定为 %@。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.action-required</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>需要处理</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-shortcuts</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>系统快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-title</source>
        <comment>Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts</comment>
        <translation>系统截图快捷键与 Dezavovuru V 冲突</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-description</source>
        <comment>Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts</comment>
        <translation>请关闭冲突的系统快捷键，以免与您启用的 Dezavovuru V 快捷键冲突。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.how-to-disable</source>
        <comment>Shortcuts settings pane: heads the steps that turn the system shortcuts off</comment>
        <translation>禁用方法</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-keyboard-shortcuts-settings</source>
        <comment>Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system</comment>
        <translation>打开键盘快捷键设置</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-detected</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>未检测到冲突</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-description</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>未发现与您当前启用的 Dezavovuru V 快捷键冲突的系统截图快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked</source>
        <comment>Shortcuts settings pane: title shown when the desktop&apos;s screenshot shortcuts cannot be read, so no clash check was made</comment>
        <translation>无法在此桌面上检查重叠</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked-description</source>
        <comment>Shortcuts settings pane: says why no clash check was made when the desktop&apos;s screenshot shortcuts cannot be read</comment>
        <translation>无法读取此桌面的截图快捷键，因此未能与你当前启用的 Dezavovuru V 快捷键进行比较。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered</source>
        <comment>Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts</comment>
        <translation>此桌面不允许程序设置全局快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered-description</source>
        <comment>Shortcuts settings pane: tells the user to bind the listed commands in the desktop&apos;s keyboard settings</comment>
        <translation>请在桌面自身的键盘设置中为以下命令绑定按键：</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section</source>
        <comment>Shortcuts settings pane: title of the global section</comment>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section-description</source>
        <comment>Shortcuts settings pane: description of the global section</comment>
        <translation>使用键盘快捷键随时随地截图。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.fn-accessibility-hint</source>
        <comment>Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility permission is missing</comment>
        <translation>使用 Fn 键的快捷键需要辅助功能权限才能在其他应用中使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title of the enable shortcuts setting</comment>
        <translation>启用快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-description</source>
        <comment>Shortcuts settings pane: description line of the enable shortcuts shortcut row</comment>
        <translation>从任意应用截图</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>禁用键盘快捷键？</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-message</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>您将无法在任何应用中使用键盘快捷键截图或录制。要使用截图功能，需要手动打开 Dezavovuru V。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-section</source>
        <comment>Shortcuts settings pane: title of the capture section</comment>
        <translation>截图快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-fullscreen-description</source>
        <comment>Shortcuts settings pane: description line of the capture fullscreen shortcut row</comment>
        <translation>立即截取整个屏幕</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture area shortcut row</comment>
        <translation>选择要截取的区域</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-repeat-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture repeat area shortcut row</comment>
        <translation>再次截取上次选择的区域</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the capture area annotate shortcut row</comment>
        <translation>选择区域并就地标注，然后按 Ctrl+S 或 Enter 完成</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-active-window-description</source>
        <comment>Shortcuts settings pane: description line of the capture active window shortcut row</comment>
        <translation>立即截取焦点窗口，无需选择</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>应用程序截图</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-description</source>
        <comment>Shortcuts settings pane: description line of the application capture shortcut row</comment>
        <translation>单键 (A) 与“Dezavovuru”配合使用；组合键 (Ctrl+Shift+A)
可单独使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>应用程序录制</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-description</source>
        <comment>Shortcuts settings pane: description line of the application recording shortcut row</comment>
        <translation>单键 (A) 与“录制屏幕”配合使用；组合键 (Ctrl+Shift+A)
可单独使用。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-text-description</source>
        <comment>Shortcuts settings pane: description line of the capture text shortcut row</comment>
        <translation>从屏幕区域提取文字</translation>
    </message>
    <message>
        <source>preferences-shortcuts.smart-element-capture-description</source>
        <comment>Shortcuts settings pane: description line of the smart element capture shortcut row</comment>
        <translation>实时高亮可访问的界面元素，然后点击进行截取</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recording-section</source>
        <comment>Shortcuts settings pane: title of the recording section</comment>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.record-video-description</source>
        <comment>Shortcuts settings pane: description line of the record video shortcut row</comment>
        <translation>开始或停止屏幕录制</translation>
    </message>
    <message>
        <source>preferences-shortcuts.pause-resume-recording-description</source>
        <comment>Shortcuts settings pane: description line of the pause resume recording shortcut row</comment>
        <translation>暂停或继续正在进行的录制。可选。推荐：Ctrl+Shift+Space。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pen-recording-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pen recording shortcut row</comment>
        <translation>切换绘图工具栏和叠加层。可选。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.restart-recording-description</source>
        <comment>Shortcuts settings pane: description line of the restart recording shortcut row</comment>
        <translation>从头重新录制。可选。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.delete-recording-description</source>
        <comment>Shortcuts settings pane: description line of the delete recording shortcut row</comment>
        <translation>删除正在进行的录制并取消。可选。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.active-only-while-recording</source>
        <comment>Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs</comment>
        <translation>仅在录制时有效</translation>
    </message>
    <message>
        <source>preferences-shortcuts.tools-section</source>
        <comment>Shortcuts settings pane: title of the tools section</comment>
        <translation>工具快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the open annotate shortcut row</comment>
        <translation>打开图片标注编辑器</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-video-editor-description</source>
        <comment>Shortcuts settings pane: description line of the open video editor shortcut row</comment>
        <translation>打开视频编辑工具</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-uploads-description</source>
        <comment>Shortcuts settings pane: description line of the cloud uploads shortcut row</comment>
        <translation>切换云上传历史记录</translation>
    </message>
    <message>
        <source>preferences-shortcuts.shortcut-list-description</source>
        <comment>Shortcuts settings pane: description line of the shortcut list shortcut row</comment>
        <translation>打开键盘快捷键浮层</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section</source>
        <comment>Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>历史记录快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section-description</source>
        <comment>Shortcuts settings pane: description of the history section</comment>
        <translation>管理截图历史记录浏览器和浮动模式切换的键盘快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-history-description</source>
        <comment>Shortcuts settings pane: description line of the open history shortcut row</comment>
        <translation>打开截图历史记录浏览器</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section</source>
        <comment>Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>快速访问</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section-description</source>
        <comment>Shortcuts settings pane: description of the quick access section</comment>
        <translation>快速访问预览显示在屏幕上时有效的快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture</source>
        <comment>Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>编辑最新截图</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture-description</source>
        <comment>Shortcuts settings pane: description line of the edit latest capture shortcut row</comment>
        <translation>在最新截图的预览显示时，在编辑器中打开它</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section</source>
        <comment>Shortcuts settings pane: title of the card actions section</comment>
        <translation>快速访问卡片操作</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section-description</source>
        <comment>Shortcuts settings pane: description of the card actions section</comment>
        <translation>将鼠标悬停在快速访问卡片上，然后按快捷键执行相应操作。这些按键仅在指针位于卡片上时有效。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-title</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>卡片操作快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-description</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>一次性开启或关闭所有卡片快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-hover-footnote</source>
        <comment>Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>仅在鼠标悬停于卡片上时有效</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recorder-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with shortcut recorders</comment>
        <translation>点击快捷键按钮以录制新按键。录制时按 Backspace/Delete 可清除按键。使用行开关可关闭快捷键。按 Esc 取消。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-shortcut</source>
        <comment>Shortcuts settings pane: caption of an empty shortcut recorder button</comment>
        <translation>设置快捷键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-key</source>
        <comment>Shortcuts settings pane: caption of an empty single-key recorder button</comment>
        <translation>设置按键</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotate-actions-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>标注编辑器中常用操作的快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.copy-and-close-description</source>
        <comment>Shortcuts settings pane: description line of the copy and close shortcut row</comment>
        <translation>将标注后的图片复制到剪贴板并关闭</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pin-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pin shortcut row</comment>
        <translation>固定或取消固定标注窗口</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-upload-description</source>
        <comment>Shortcuts settings pane: description line of the cloud upload shortcut row</comment>
        <translation>将标注后的图片上传到云端</translation>
    </message>
    <message>
        <source>preferences-shortcuts.auto-redact-sensitive-data-description</source>
        <comment>Shortcuts settings pane: description line of the auto redact sensitive data shortcut row</comment>
        <translation>在本地查找敏感文字，并添加可编辑的模糊标注</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotation-tool-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>用于在标注编辑器中切换工具的单键快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.single-key-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with single-key recorders</comment>
        <translation>点击以录制。录制时按 Backspace/Delete 可清除按键。使用行开关可关闭快捷键。按 Esc 取消。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reference-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>标注编辑器中使用的标准桌面快捷键。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reset-to-defaults</source>
        <comment>Shortcuts settings pane: button that resets the shortcut settings</comment>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>preferences-shortcuts.keyboard-settings-unavailable</source>
        <comment>Shortcuts settings pane: shown when the desktop&apos;s keyboard shortcut settings could not be opened</comment>
        <translation>无法打开此桌面的键盘快捷键设置。请从桌面设置中打开。</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud</source>
        <comment>Global manual cloud upload shortcut</comment>
        <translation>上传剪贴板图片</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud-description</source>
        <comment>Manual upload global shortcut description</comment>
        <translation>将剪贴板图片上传到云端并复制链接</translation>
    </message>
    <message>
        <source>preferences-shortcuts.scrolling-capture-description</source>
        <comment>Shortcuts settings pane: description line of the scrolling capture shortcut row</comment>
        <translation>引导式长截图会话</translation>
    </message>
    <message>
        <source>preferences-shortcuts.object-cutout-description</source>
        <comment>Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)</comment>
        <translation>选择区域，抠出主体，并可自动裁剪</translation>
    </message>
</context>
</TS>
