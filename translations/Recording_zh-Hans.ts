<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Recording</name>
    <message>
        <source>recording-toolbar.format-section</source>
        <comment>Recording toolbar: section title in the recording toolbar settings</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>recording-toolbar.system-audio</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>recording-toolbar.microphone-input</source>
        <comment>Recording toolbar: label of the microphone input picker</comment>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>recording-toolbar.show-keystrokes</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>显示按键</translation>
    </message>
    <message>
        <source>recording-toolbar.show-cursor</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>显示光标</translation>
    </message>
    <message>
        <source>recording-toolbar.record</source>
        <comment>Recording toolbar: title of the primary record button</comment>
        <translation>录制</translation>
    </message>
    <message>
        <source>recording-toolbar.start-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the record button</comment>
        <translation>使用当前设置开始录制屏幕</translation>
    </message>
    <message>
        <source>recording-toolbar.stop</source>
        <comment>Recording toolbar: title of the stop button of the status bar</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the stop button</comment>
        <translation>停止并保存录制</translation>
    </message>
    <message>
        <source>recording-toolbar.status-bar-accessibility</source>
        <comment>Recording toolbar: accessibility label of the status bar</comment>
        <translation>录制状态栏</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-in-progress</source>
        <comment>Accessibility label for recording status indicator while active</comment>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-paused</source>
        <comment>Recording toolbar: accessibility label of the status indicator while paused</comment>
        <translation>录制已暂停</translation>
    </message>
    <message>
        <source>recording-toolbar.resume-recording</source>
        <comment>Recording toolbar: accessibility label of the resume button</comment>
        <translation>继续录制</translation>
    </message>
    <message>
        <source>recording-toolbar.pause-recording</source>
        <comment>Recording toolbar: accessibility label of the pause button</comment>
        <translation>暂停录制</translation>
    </message>
    <message>
        <source>recording-toolbar.enable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation on</comment>
        <translation>启用标注</translation>
    </message>
    <message>
        <source>recording-toolbar.disable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation off</comment>
        <translation>禁用标注</translation>
    </message>
    <message>
        <source>recording-toolbar.output-gif</source>
        <comment>Recording toolbar: output mode label</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-high</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-medium</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-low</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>recording-toolbar.click-to-stop</source>
        <comment>Recording controls: tooltip of the menu-bar item while the menu-bar item acts as the stop control. %@ is the elapsed recording time as displayed.</comment>
        <translation>点击停止录制 (%@)</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-accessibility</source>
        <comment>Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording time as displayed.</comment>
        <translation>停止录制 - 时长：%@</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>左下角</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>右下角</translation>
    </message>
    <message>
        <source>keystroke-position.top-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>keystroke-position.top-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>左上角</translation>
    </message>
    <message>
        <source>keystroke-position.top-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>右上角</translation>
    </message>
    <message>
        <source>recording.error.camera-failed</source>
        <comment>Recording errors: alert detail when the camera could not be started, with what the user can do</comment>
        <translation>无法启动摄像头。请确认它已连接且未被其他程序占用。</translation>
    </message>
    <message>
        <source>recording.error.disk-failed</source>
        <comment>Recording errors: alert detail when the recording file could not be written, with what the user can do</comment>
        <translation>无法写入录制文件。请在设置中检查保存文件夹，然后重试。</translation>
    </message>
    <message>
        <source>recording.error.disk-full</source>
        <comment>Recording errors: alert detail when the disk is full, with what the user can do</comment>
        <translation>无法写入录制文件：磁盘已满。请释放一些空间，或在设置中选择其他文件夹。</translation>
    </message>
    <message>
        <source>recording.error.disk-no-permission</source>
        <comment>Recording errors: alert detail when the save folder may not be written to, with what the user can do</comment>
        <translation>无法写入录制文件：没有写入该文件夹的权限。请在设置中选择其他文件夹。</translation>
    </message>
    <message>
        <source>recording.error.display-connection-failed</source>
        <comment>Recording errors: alert detail when the connection to the display failed, with what the user can do</comment>
        <translation>无法捕获屏幕：连接显示器失败。请确认你处于图形会话中，然后重试。</translation>
    </message>
    <message>
        <source>recording.error.sharing-dialog-unanswered</source>
        <comment>Recording errors: alert detail when the desktop&apos;s screen sharing dialog got no answer in time, with what the user can do</comment>
        <translation>无法捕获屏幕：桌面的屏幕共享对话框未得到回应。请重新录制，并在对话框中选择一个屏幕。</translation>
    </message>
    <message>
        <source>recording.error.display-failed</source>
        <comment>Recording errors: alert detail when the screen could not be captured, with what the user can do</comment>
        <translation>无法捕获屏幕。请确认你处于图形会话中，然后重试。</translation>
    </message>
    <message>
        <source>recording.error.microphone-failed</source>
        <comment>Recording errors: alert detail when the microphone could not be started, with what the user can do</comment>
        <translation>无法启动麦克风。请确认它已连接且未被其他程序占用。</translation>
    </message>
    <message>
        <source>recording.error.sound-connection-failed</source>
        <comment>Recording errors: alert detail when the sound server could not be reached, with what the user can do</comment>
        <translation>无法录制声音：无法连接声音服务器。请确认 PulseAudio 或 PipeWire 正在运行，然后重试。</translation>
    </message>
    <message>
        <source>recording.error.sound-failed</source>
        <comment>Recording errors: alert detail when the system audio could not be recorded, with what the user can do</comment>
        <translation>无法录制系统音频。请检查声音设置，然后重试。</translation>
    </message>
    <message>
        <source>recording.error.with-detail</source>
        <comment>Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason</comment>
        <translation>%1$@（%2$@）</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-title</source>
        <comment>Recording: alert title when access to the save folder is missing</comment>
        <translation>需要保存位置的访问权限</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-message</source>
        <comment>Recording: alert message when access to the save folder is missing</comment>
        <translation>Dezavovuru V 需要保存文件夹的权限才能继续。请在新手引导中选择文件夹，或立即授予权限。</translation>
    </message>
    <message>
        <source>recording.choose-save-location-message</source>
        <comment>Recording: prompt of the folder chooser when a recording flow asks for the export folder</comment>
        <translation>选择 Dezavovuru V 保存截图和录制内容的位置</translation>
    </message>
    <message>
        <source>recording.error.screen-permission-denied</source>
        <comment>Error description when screen recording permission is denied</comment>
        <translation>屏幕录制权限被拒绝</translation>
    </message>
    <message>
        <source>recording.error.microphone-permission-denied</source>
        <comment>Error description when microphone permission is denied</comment>
        <translation>麦克风权限被拒绝</translation>
    </message>
    <message>
        <source>recording.error.no-display-found</source>
        <comment>Error description when no display matches the selected recording area</comment>
        <translation>未找到显示器</translation>
    </message>
    <message>
        <source>recording.error.failed-to-start-writing</source>
        <comment>Error description when the asset writer fails to start</comment>
        <translation>无法开始写入</translation>
    </message>
    <message>
        <source>recording.error.no-output-url</source>
        <comment>Error description when the recording output URL is missing</comment>
        <translation>没有输出 URL</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-video-writer-input</source>
        <comment>Error description when the video writer input cannot be added</comment>
        <translation>无法添加视频写入输入</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-system-audio-writer-input</source>
        <comment>Error description when the system audio writer input cannot be added</comment>
        <translation>无法添加系统音频写入输入</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-microphone-writer-input</source>
        <comment>Error description when the microphone writer input cannot be added</comment>
        <translation>无法添加麦克风写入输入</translation>
    </message>
    <message>
        <source>recording.error.selection-outside-display-bounds</source>
        <comment>Error description when the selected recording area is outside the display bounds</comment>
        <translation>所选区域超出显示器范围</translation>
    </message>
    <message>
        <source>recording.error.cancelled</source>
        <comment>Error description when recording is cancelled</comment>
        <translation>录制已取消</translation>
    </message>
    <message>
        <source>recording.notice.system-audio-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound is switched on but no sound server runs</comment>
        <translation>无法录制系统声音：没有正在运行的声音服务器。将在没有系统声音的情况下录制。</translation>
    </message>
    <message>
        <source>recording.notice.microphone-without-sound-server</source>
        <comment>Notice shown before the recording countdown when the microphone is switched on but no sound server runs</comment>
        <translation>无法录制麦克风：没有正在运行的声音服务器。将在没有麦克风的情况下录制。</translation>
    </message>
    <message>
        <source>recording.notice.sound-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound and the microphone are switched on but no sound server runs</comment>
        <translation>无法录制系统声音和麦克风：没有正在运行的声音服务器。将在没有声音的情况下录制。</translation>
    </message>
    <message>
        <source>recording.error.setup-failed</source>
        <comment>Recording errors: error description when recording setup fails. %@ is the lower-level error message.</comment>
        <translation>设置失败：%@</translation>
    </message>
    <message>
        <source>recording.error.write-failed</source>
        <comment>Recording errors: error description when writing the recording fails. %@ is the lower-level error message.</comment>
        <translation>写入失败：%@</translation>
    </message>
    <message>
        <source>recording.error.shareable-content-load-failed</source>
        <comment>Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying error message.</comment>
        <translation>无法加载要录制的屏幕内容：%@</translation>
    </message>
    <message>
        <source>recording.unplayable-recording-kept</source>
        <comment>Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that holds it.</comment>
        <translation>无法播放该录制内容。其文件已保留在 %@ 中</translation>
    </message>
    <message>
        <source>recording.interrupted-recording-saved</source>
        <comment>Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was killed or crashed) has been finished and saved. %@ is the saved file&apos;s path (several are separated by commas).</comment>
        <translation>已保存被中断的录制内容：%@</translation>
    </message>
    <message>
        <source>recording.gif-conversion-cut-short</source>
        <comment>Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ is the video&apos;s path (several are separated by commas).</comment>
        <translation>Dezavovuru V 在 GIF 生成之前就已退出。录制内容已保留为视频：%@</translation>
    </message>
    <message>
        <source>recording.error.shared-screen-lacks-area</source>
        <comment>Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded area; %1$@ is the shared screen&apos;s name, %2$@ the name of the screen that holds the area</comment>
        <translation>共享的屏幕（%1$@）不包含要录制的区域：询问时请选择 %2$@。</translation>
    </message>
    <message>
        <source>recording.kept-outside-save-folder</source>
        <comment>Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the second the path of the file that keeps the recording</comment>
        <translation>%@
录制内容已保留为 %@。</translation>
    </message>
    <message>
        <source>gif.invalid-video</source>
        <comment>GIF conversion error: the video to convert is invalid or empty</comment>
        <translation>视频文件无效或为空</translation>
    </message>
    <message>
        <source>gif.no-frames-from-video</source>
        <comment>GIF conversion error: no frame can be extracted from the video</comment>
        <translation>无法从视频中提取任何帧</translation>
    </message>
    <message>
        <source>gif.cannot-read-source</source>
        <comment>GIF conversion error: the GIF source file cannot be read</comment>
        <translation>无法读取 GIF 文件</translation>
    </message>
    <message>
        <source>gif.no-frames-in-gif</source>
        <comment>GIF conversion error: the GIF file has no frames</comment>
        <translation>GIF 不包含任何帧</translation>
    </message>
    <message>
        <source>gif.cannot-create-output-file</source>
        <comment>GIF conversion error: the GIF output file cannot be created</comment>
        <translation>无法创建 GIF 输出文件</translation>
    </message>
    <message>
        <source>gif.finalize-failed</source>
        <comment>GIF conversion error: GIF generation or resizing cannot be finalised</comment>
        <translation>无法完成 GIF 文件</translation>
    </message>
    <message>
        <source>gif.finalize-resized-failed</source>
        <comment>GIF conversion error: a resized GIF cannot be finalised</comment>
        <translation>无法完成调整大小后的 GIF</translation>
    </message>
    <message>
        <source>gif.size-out-of-range</source>
        <comment>GIF conversion error: the picture or the loop count is larger than a GIF file can hold</comment>
        <translation>GIF 的边长将超过 65535 像素</translation>
    </message>
    <message>
        <source>gif.conversion-cancelled</source>
        <comment>GIF conversion error: the conversion was cancelled</comment>
        <translation>GIF 转换已取消</translation>
    </message>
    <message>
        <source>gif.write-failed</source>
        <comment>GIF conversion error: the GIF file cannot be written. %@ is the system&apos;s error message.</comment>
        <translation>无法写入 GIF 文件：%@</translation>
    </message>
    <message>
        <source>recording-annotation.persist</source>
        <comment>Live annotation during recording: option that keeps annotations until they are cleared by hand</comment>
        <translation>保留</translation>
    </message>
    <message>
        <source>recording-annotation.auto-clear</source>
        <comment>Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the menu belongs to.</comment>
        <translation>自动清除：%@</translation>
    </message>
    <message>
        <source>recording-annotation.last-count</source>
        <comment>Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number of annotations kept.</comment>
        <translation>最近 %d 个</translation>
    </message>
    <message>
        <source>recording-annotation.picture-still-while-drawing</source>
        <comment>Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen</comment>
        <translation>绘制时录制画面会暂停。选择“选择”工具即可继续。</translation>
    </message>
    <message>
        <source>microphone.access-required-title</source>
        <comment>Microphone permission alerts and microphone menu: title of the alert about missing microphone permission</comment>
        <translation>需要麦克风访问权限</translation>
    </message>
    <message>
        <source>microphone.preferences-message</source>
        <comment>Microphone permission alerts and microphone menu: its message when the microphone is switched on from the preferences or the record panel</comment>
        <translation>Dezavovuru V 需要麦克风权限。请在系统的隐私设置中允许。</translation>
    </message>
    <message>
        <source>microphone.recording-message</source>
        <comment>Microphone permission alert: its message when a recording is being started</comment>
        <translation>Dezavovuru V 需要麦克风权限才能录制音频。请在系统设置中授予访问权限。</translation>
    </message>
    <message>
        <source>microphone.continue-without-mic</source>
        <comment>Microphone permission alert: button that records without the microphone</comment>
        <translation>不使用麦克风继续</translation>
    </message>
    <message>
        <source>microphone.do-not-use</source>
        <comment>Microphone permission alerts and microphone menu: menu option that turns microphone capture off</comment>
        <translation>不使用麦克风</translation>
    </message>
    <message>
        <source>microphone.options</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>麦克风选项</translation>
    </message>
    <message>
        <source>microphone.choose-input</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>选择麦克风输入</translation>
    </message>
    <message>
        <source>microphone.system-default</source>
        <comment>Microphone permission alerts and microphone menu: the first entry of the device list, which follows the system&apos;s current default input</comment>
        <translation>系统默认麦克风</translation>
    </message>
    <message>
        <source>microphone.unavailable</source>
        <comment>Microphone permission alerts and microphone menu: name shown for a remembered input device that is not connected now</comment>
        <translation>不可用</translation>
    </message>
    <message>
        <source>camera.access-required-title</source>
        <comment>Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission</comment>
        <translation>需要摄像头访问权限</translation>
    </message>
    <message>
        <source>camera.preferences-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the record panel</comment>
        <translation>Dezavovuru V 需要摄像头权限。请在系统的隐私设置中允许。</translation>
    </message>
    <message>
        <source>camera.recording-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and also the description of the recording error for missing camera permission</comment>
        <translation>Dezavovuru V 需要摄像头权限才能将摄像头画面添加到录制中。请在系统设置中授予访问权限。</translation>
    </message>
    <message>
        <source>camera.do-not-use</source>
        <comment>Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off</comment>
        <translation>不使用摄像头</translation>
    </message>
    <message>
        <source>camera.disconnected</source>
        <comment>Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera is not available</comment>
        <translation>摄像头已断开连接。正在等待重新连接…</translation>
    </message>
    <message>
        <source>camera.on</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>摄像头已开启</translation>
    </message>
    <message>
        <source>camera.off</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>摄像头已关闭</translation>
    </message>
    <message>
        <source>camera.options</source>
        <comment>Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button</comment>
        <translation>摄像头选项</translation>
    </message>
    <message>
        <source>camera.system-default</source>
        <comment>Camera menu: name of the entry for the system default video device</comment>
        <translation>系统默认摄像头</translation>
    </message>
    <message>
        <source>camera.unavailable</source>
        <comment>Camera menu: name of a remembered camera that is not connected now</comment>
        <translation>不可用</translation>
    </message>
    <message>
        <source>camera.continuity</source>
        <comment>Camera menu: name of a phone camera used as a continuity camera</comment>
        <translation>连续互通相机</translation>
    </message>
    <message>
        <source>recording.ovet.camera</source>
        <comment>Simplified recording panel: label of the camera device menu</comment>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>recording.ovet.click-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the ripple on mouse clicks</comment>
        <translation>点击效果</translation>
    </message>
    <message>
        <source>recording.ovet.download</source>
        <comment>Recording result window: button that saves the recording to a chosen location</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>recording.ovet.downloaded-to</source>
        <comment>Recording result window: toast after a download; %@ is the path of the copy</comment>
        <translation>副本已保存到 %@</translation>
    </message>
    <message>
        <source>recording.ovet.drag-to-move</source>
        <comment>Simplified recording bar: tooltip of the grip that moves the bar</comment>
        <translation>拖动以移动</translation>
    </message>
    <message>
        <source>recording.ovet.edit-recording</source>
        <comment>Recording result window: button that opens the recording in the video editor</comment>
        <translation>编辑屏幕录制</translation>
    </message>
    <message>
        <source>recording.ovet.equipment-malfunction</source>
        <comment>Message shown when a recording stops because a capture device failed</comment>
        <translation>由于设备故障，屏幕录制已停止。</translation>
    </message>
    <message>
        <source>recording.ovet.finish-and-copy</source>
        <comment>Recording result window: button that copies the recording to the clipboard and closes the preview</comment>
        <translation>完成并复制到剪贴板</translation>
    </message>
    <message>
        <source>recording.ovet.highlight-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the halo following the pointer</comment>
        <translation>高亮效果</translation>
    </message>
    <message>
        <source>recording.ovet.insufficient-storage</source>
        <comment>Message shown when a recording stops because the disk is full</comment>
        <translation>由于存储空间不足，屏幕录制已停止。</translation>
    </message>
    <message>
        <source>recording.ovet.mouse-effects</source>
        <comment>Simplified recording panel: title of the mouse effects menu</comment>
        <translation>鼠标效果</translation>
    </message>
    <message>
        <source>recording.ovet.mp4</source>
        <comment>Simplified recording panel: display name of the video output format in the format row</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>recording.ovet.not-recorded-in-gif</source>
        <comment>Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen</comment>
        <translation>GIF 中不录制</translation>
    </message>
    <message>
        <source>recording.ovet.pause</source>
        <comment>Recording result preview: pause button</comment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>recording.ovet.play</source>
        <comment>Recording result preview: play button</comment>
        <translation>播放</translation>
    </message>
    <message>
        <source>recording.ovet.record-screen</source>
        <comment>Simplified recording panel: accessibility title of the panel</comment>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>recording.ovet.download-failed</source>
        <comment>Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, %2$@ the system&apos;s reason</comment>
        <translation>无法保存副本 %1$@：%2$@</translation>
    </message>
    <message>
        <source>recording.ovet.recording-kept-in</source>
        <comment>Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video</comment>
        <translation>%@
录制内容已保留在 %@ 中。</translation>
    </message>
    <message>
        <source>recording.ovet.saving-recording</source>
        <comment>Simplified recording bar: tooltip of the stop button while the recording is being saved</comment>
        <translation>正在保存录制内容…</translation>
    </message>
    <message>
        <source>recording.ovet.speaker</source>
        <comment>Simplified recording panel: label of the system audio toggle</comment>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>recording.ovet.stopped-and-saved</source>
        <comment>Message shown when the system stopped a recording and what was recorded was saved</comment>
        <translation>屏幕录制已停止并已保存到本地</translation>
    </message>
    <message>
        <source>recording.ovet.unable-to-record</source>
        <comment>Message shown when a recording fails to start, to stop or to capture the screen</comment>
        <translation>无法录制屏幕，请重试</translation>
    </message>
    <message>
        <source>microphone.not-found-title</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its title</comment>
        <translation>未找到麦克风</translation>
    </message>
    <message>
        <source>microphone.not-found-message</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its message</comment>
        <translation>Dezavovuru V 未找到麦克风。请连接一个麦克风，或在系统的声音设置中检查输入设备。</translation>
    </message>
</context>
</TS>
