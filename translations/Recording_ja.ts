<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Recording</name>
    <message>
        <source>recording-toolbar.format-section</source>
        <comment>Recording toolbar: section title in the recording toolbar settings</comment>
        <translation>形式</translation>
    </message>
    <message>
        <source>recording-toolbar.system-audio</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>recording-toolbar.microphone-input</source>
        <comment>Recording toolbar: label of the microphone input picker</comment>
        <translation>マイク</translation>
    </message>
    <message>
        <source>recording-toolbar.show-keystrokes</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>キー入力を表示</translation>
    </message>
    <message>
        <source>recording-toolbar.show-cursor</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>カーソルを表示</translation>
    </message>
    <message>
        <source>recording-toolbar.record</source>
        <comment>Recording toolbar: title of the primary record button</comment>
        <translation>録画</translation>
    </message>
    <message>
        <source>recording-toolbar.start-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the record button</comment>
        <translation>現在の設定で画面の録画を開始します</translation>
    </message>
    <message>
        <source>recording-toolbar.stop</source>
        <comment>Recording toolbar: title of the stop button of the status bar</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the stop button</comment>
        <translation>録画を停止して保存します</translation>
    </message>
    <message>
        <source>recording-toolbar.status-bar-accessibility</source>
        <comment>Recording toolbar: accessibility label of the status bar</comment>
        <translation>録画のステータスバー</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-in-progress</source>
        <comment>Accessibility label for recording status indicator while active</comment>
        <translation>録画中</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-paused</source>
        <comment>Recording toolbar: accessibility label of the status indicator while paused</comment>
        <translation>録画を一時停止中</translation>
    </message>
    <message>
        <source>recording-toolbar.resume-recording</source>
        <comment>Recording toolbar: accessibility label of the resume button</comment>
        <translation>録画を再開</translation>
    </message>
    <message>
        <source>recording-toolbar.pause-recording</source>
        <comment>Recording toolbar: accessibility label of the pause button</comment>
        <translation>録画を一時停止</translation>
    </message>
    <message>
        <source>recording-toolbar.enable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation on</comment>
        <translation>注釈を有効にする</translation>
    </message>
    <message>
        <source>recording-toolbar.disable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation off</comment>
        <translation>注釈を無効にする</translation>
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
        <translation>クリックして録画を停止 (%@)</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-accessibility</source>
        <comment>Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording time as displayed.</comment>
        <translation>録画を停止 - 経過時間: %@</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>下中央</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>右下</translation>
    </message>
    <message>
        <source>keystroke-position.top-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>上中央</translation>
    </message>
    <message>
        <source>keystroke-position.top-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>左上</translation>
    </message>
    <message>
        <source>keystroke-position.top-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>右上</translation>
    </message>
    <message>
        <source>recording.error.camera-failed</source>
        <comment>Recording errors: alert detail when the camera could not be started, with what the user can do</comment>
        <translation>カメラを開始できませんでした。接続されていて、ほかのプログラムで使用されていないか確認してください。</translation>
    </message>
    <message>
        <source>recording.error.disk-failed</source>
        <comment>Recording errors: alert detail when the recording file could not be written, with what the user can do</comment>
        <translation>収録を書き込めませんでした。設定で保存先フォルダを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>recording.error.disk-full</source>
        <comment>Recording errors: alert detail when the disk is full, with what the user can do</comment>
        <translation>収録を書き込めませんでした：ディスクがいっぱいです。空き容量を増やすか、設定で別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>recording.error.disk-no-permission</source>
        <comment>Recording errors: alert detail when the save folder may not be written to, with what the user can do</comment>
        <translation>収録を書き込めませんでした：フォルダへの書き込み権限がありません。設定で別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>recording.error.display-connection-failed</source>
        <comment>Recording errors: alert detail when the connection to the display failed, with what the user can do</comment>
        <translation>画面をキャプチャできませんでした：ディスプレイへの接続に失敗しました。グラフィカルセッションで実行しているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>recording.error.sharing-dialog-unanswered</source>
        <comment>Recording errors: alert detail when the desktop&apos;s screen sharing dialog got no answer in time, with what the user can do</comment>
        <translation>画面をキャプチャできませんでした：デスクトップの画面共有ダイアログに応答がありませんでした。もう一度録画して、ダイアログで画面を選んでください。</translation>
    </message>
    <message>
        <source>recording.error.display-failed</source>
        <comment>Recording errors: alert detail when the screen could not be captured, with what the user can do</comment>
        <translation>画面をキャプチャできませんでした。グラフィカルセッションで実行しているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>recording.error.microphone-failed</source>
        <comment>Recording errors: alert detail when the microphone could not be started, with what the user can do</comment>
        <translation>マイクを開始できませんでした。接続されていて、ほかのプログラムで使用されていないか確認してください。</translation>
    </message>
    <message>
        <source>recording.error.sound-connection-failed</source>
        <comment>Recording errors: alert detail when the sound server could not be reached, with what the user can do</comment>
        <translation>サウンドを録音できませんでした：サウンドサーバーに接続できません。PulseAudio または PipeWire が動作しているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>recording.error.sound-failed</source>
        <comment>Recording errors: alert detail when the system audio could not be recorded, with what the user can do</comment>
        <translation>システムオーディオを録音できませんでした。サウンド設定を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>recording.error.with-detail</source>
        <comment>Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason</comment>
        <translation>%1$@（%2$@）</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-title</source>
        <comment>Recording: alert title when access to the save folder is missing</comment>
        <translation>保存先へのアクセスが必要です</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-message</source>
        <comment>Recording: alert message when access to the save folder is missing</comment>
        <translation>続行するには、Dezavovuru V に保存フォルダーへのアクセス許可が必要です。導入ガイドでフォルダーを選択するか、今すぐ許可してください。</translation>
    </message>
    <message>
        <source>recording.choose-save-location-message</source>
        <comment>Recording: prompt of the folder chooser when a recording flow asks for the export folder</comment>
        <translation>Dezavovuru V がスクリーンショットと録画を保存する場所を選択してください</translation>
    </message>
    <message>
        <source>recording.error.screen-permission-denied</source>
        <comment>Error description when screen recording permission is denied</comment>
        <translation>画面録画のアクセス許可が拒否されました</translation>
    </message>
    <message>
        <source>recording.error.microphone-permission-denied</source>
        <comment>Error description when microphone permission is denied</comment>
        <translation>マイクのアクセス許可が拒否されました</translation>
    </message>
    <message>
        <source>recording.error.no-display-found</source>
        <comment>Error description when no display matches the selected recording area</comment>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>recording.error.failed-to-start-writing</source>
        <comment>Error description when the asset writer fails to start</comment>
        <translation>書き込みを開始できませんでした</translation>
    </message>
    <message>
        <source>recording.error.no-output-url</source>
        <comment>Error description when the recording output URL is missing</comment>
        <translation>出力先の URL がありません</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-video-writer-input</source>
        <comment>Error description when the video writer input cannot be added</comment>
        <translation>ビデオの書き込み入力を追加できません</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-system-audio-writer-input</source>
        <comment>Error description when the system audio writer input cannot be added</comment>
        <translation>システム音声の書き込み入力を追加できません</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-microphone-writer-input</source>
        <comment>Error description when the microphone writer input cannot be added</comment>
        <translation>マイクの書き込み入力を追加できません</translation>
    </message>
    <message>
        <source>recording.error.selection-outside-display-bounds</source>
        <comment>Error description when the selected recording area is outside the display bounds</comment>
        <translation>選択範囲がディスプレイの境界外にあります</translation>
    </message>
    <message>
        <source>recording.error.cancelled</source>
        <comment>Error description when recording is cancelled</comment>
        <translation>録画はキャンセルされました</translation>
    </message>
    <message>
        <source>recording.notice.system-audio-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound is switched on but no sound server runs</comment>
        <translation>システムサウンドを録音できません：サウンドサーバーが実行されていません。システムサウンドなしで録画します。</translation>
    </message>
    <message>
        <source>recording.notice.microphone-without-sound-server</source>
        <comment>Notice shown before the recording countdown when the microphone is switched on but no sound server runs</comment>
        <translation>マイクを録音できません：サウンドサーバーが実行されていません。マイクなしで録画します。</translation>
    </message>
    <message>
        <source>recording.notice.sound-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound and the microphone are switched on but no sound server runs</comment>
        <translation>システムサウンドとマイクを録音できません：サウンドサーバーが実行されていません。音声なしで録画します。</translation>
    </message>
    <message>
        <source>recording.error.setup-failed</source>
        <comment>Recording errors: error description when recording setup fails. %@ is the lower-level error message.</comment>
        <translation>セットアップに失敗しました: %@</translation>
    </message>
    <message>
        <source>recording.error.write-failed</source>
        <comment>Recording errors: error description when writing the recording fails. %@ is the lower-level error message.</comment>
        <translation>書き込みに失敗しました: %@</translation>
    </message>
    <message>
        <source>recording.error.shareable-content-load-failed</source>
        <comment>Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying error message.</comment>
        <translation>録画する画面コンテンツを読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>recording.unplayable-recording-kept</source>
        <comment>Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that holds it.</comment>
        <translation>録画を再生できません。ファイルは %@ に保持されています</translation>
    </message>
    <message>
        <source>recording.interrupted-recording-saved</source>
        <comment>Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was killed or crashed) has been finished and saved. %@ is the saved file&apos;s path (several are separated by commas).</comment>
        <translation>中断された録画を保存しました: %@</translation>
    </message>
    <message>
        <source>recording.gif-conversion-cut-short</source>
        <comment>Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ is the video&apos;s path (several are separated by commas).</comment>
        <translation>GIF の作成が終わる前に Dezavovuru V が終了しました。録画はビデオとして保持されています: %@</translation>
    </message>
    <message>
        <source>recording.error.shared-screen-lacks-area</source>
        <comment>Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded area; %1$@ is the shared screen&apos;s name, %2$@ the name of the screen that holds the area</comment>
        <translation>共有された画面（%1$@）には録画する範囲が含まれていません。確認されたら %2$@ を選んでください。</translation>
    </message>
    <message>
        <source>recording.kept-outside-save-folder</source>
        <comment>Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the second the path of the file that keeps the recording</comment>
        <translation>%@
録画は %@ として保持されています。</translation>
    </message>
    <message>
        <source>gif.invalid-video</source>
        <comment>GIF conversion error: the video to convert is invalid or empty</comment>
        <translation>ビデオファイルが無効または空です</translation>
    </message>
    <message>
        <source>gif.no-frames-from-video</source>
        <comment>GIF conversion error: no frame can be extracted from the video</comment>
        <translation>ビデオからフレームを抽出できませんでした</translation>
    </message>
    <message>
        <source>gif.cannot-read-source</source>
        <comment>GIF conversion error: the GIF source file cannot be read</comment>
        <translation>GIF ファイルを読み込めません</translation>
    </message>
    <message>
        <source>gif.no-frames-in-gif</source>
        <comment>GIF conversion error: the GIF file has no frames</comment>
        <translation>GIF にフレームがありません</translation>
    </message>
    <message>
        <source>gif.cannot-create-output-file</source>
        <comment>GIF conversion error: the GIF output file cannot be created</comment>
        <translation>GIF の出力ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>gif.finalize-failed</source>
        <comment>GIF conversion error: GIF generation or resizing cannot be finalised</comment>
        <translation>GIF ファイルを完成できませんでした</translation>
    </message>
    <message>
        <source>gif.finalize-resized-failed</source>
        <comment>GIF conversion error: a resized GIF cannot be finalised</comment>
        <translation>サイズ変更した GIF を完成できませんでした</translation>
    </message>
    <message>
        <source>gif.size-out-of-range</source>
        <comment>GIF conversion error: the picture or the loop count is larger than a GIF file can hold</comment>
        <translation>GIF の一辺が 65535 ピクセルを超えてしまいます</translation>
    </message>
    <message>
        <source>gif.conversion-cancelled</source>
        <comment>GIF conversion error: the conversion was cancelled</comment>
        <translation>GIF への変換はキャンセルされました</translation>
    </message>
    <message>
        <source>gif.write-failed</source>
        <comment>GIF conversion error: the GIF file cannot be written. %@ is the system&apos;s error message.</comment>
        <translation>GIF ファイルを書き込めませんでした: %@</translation>
    </message>
    <message>
        <source>recording-annotation.persist</source>
        <comment>Live annotation during recording: option that keeps annotations until they are cleared by hand</comment>
        <translation>保持</translation>
    </message>
    <message>
        <source>recording-annotation.auto-clear</source>
        <comment>Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the menu belongs to.</comment>
        <translation>自動消去: %@</translation>
    </message>
    <message>
        <source>recording-annotation.last-count</source>
        <comment>Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number of annotations kept.</comment>
        <translation>最新 %d 件</translation>
    </message>
    <message>
        <source>recording-annotation.picture-still-while-drawing</source>
        <comment>Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen</comment>
        <translation>描画中は録画の映像が静止します。続けるには選択ツールを選んでください。</translation>
    </message>
    <message>
        <source>microphone.access-required-title</source>
        <comment>Microphone permission alerts and microphone menu: title of the alert about missing microphone permission</comment>
        <translation>マイクへのアクセスが必要です</translation>
    </message>
    <message>
        <source>microphone.preferences-message</source>
        <comment>Microphone permission alerts and microphone menu: its message when the microphone is switched on from the preferences or the record panel</comment>
        <translation>Dezavovuru V にはマイクのアクセス許可が必要です。システムのプライバシー設定で許可してください。</translation>
    </message>
    <message>
        <source>microphone.recording-message</source>
        <comment>Microphone permission alert: its message when a recording is being started</comment>
        <translation>音声を録音するには、Dezavovuru V にマイクのアクセス許可が必要です。システム設定でアクセスを許可してください。</translation>
    </message>
    <message>
        <source>microphone.continue-without-mic</source>
        <comment>Microphone permission alert: button that records without the microphone</comment>
        <translation>マイクなしで続行</translation>
    </message>
    <message>
        <source>microphone.do-not-use</source>
        <comment>Microphone permission alerts and microphone menu: menu option that turns microphone capture off</comment>
        <translation>マイクを使用しない</translation>
    </message>
    <message>
        <source>microphone.options</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>マイクのオプション</translation>
    </message>
    <message>
        <source>microphone.choose-input</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>マイク入力を選択</translation>
    </message>
    <message>
        <source>microphone.system-default</source>
        <comment>Microphone permission alerts and microphone menu: the first entry of the device list, which follows the system&apos;s current default input</comment>
        <translation>システムのデフォルトのマイク</translation>
    </message>
    <message>
        <source>microphone.unavailable</source>
        <comment>Microphone permission alerts and microphone menu: name shown for a remembered input device that is not connected now</comment>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>camera.access-required-title</source>
        <comment>Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission</comment>
        <translation>カメラへのアクセスが必要です</translation>
    </message>
    <message>
        <source>camera.preferences-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the record panel</comment>
        <translation>Dezavovuru V にはカメラのアクセス許可が必要です。システムのプライバシー設定で許可してください。</translation>
    </message>
    <message>
        <source>camera.recording-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and also the description of the recording error for missing camera permission</comment>
        <translation>録画にカメラの映像を追加するには、Dezavovuru V にカメラのアクセス許可が必要です。システム設定でアクセスを許可してください。</translation>
    </message>
    <message>
        <source>camera.do-not-use</source>
        <comment>Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off</comment>
        <translation>カメラを使用しない</translation>
    </message>
    <message>
        <source>camera.disconnected</source>
        <comment>Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera is not available</comment>
        <translation>カメラが切断されました。再接続を待っています…</translation>
    </message>
    <message>
        <source>camera.on</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>カメラ オン</translation>
    </message>
    <message>
        <source>camera.off</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>カメラ オフ</translation>
    </message>
    <message>
        <source>camera.options</source>
        <comment>Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button</comment>
        <translation>カメラのオプション</translation>
    </message>
    <message>
        <source>camera.system-default</source>
        <comment>Camera menu: name of the entry for the system default video device</comment>
        <translation>システムのデフォルトのカメラ</translation>
    </message>
    <message>
        <source>camera.unavailable</source>
        <comment>Camera menu: name of a remembered camera that is not connected now</comment>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>camera.continuity</source>
        <comment>Camera menu: name of a phone camera used as a continuity camera</comment>
        <translation>連係カメラ</translation>
    </message>
    <message>
        <source>recording.ovet.camera</source>
        <comment>Simplified recording panel: label of the camera device menu</comment>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>recording.ovet.click-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the ripple on mouse clicks</comment>
        <translation>クリックエフェクト</translation>
    </message>
    <message>
        <source>recording.ovet.download</source>
        <comment>Recording result window: button that saves the recording to a chosen location</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>recording.ovet.downloaded-to</source>
        <comment>Recording result window: toast after a download; %@ is the path of the copy</comment>
        <translation>コピーを %@ に保存しました</translation>
    </message>
    <message>
        <source>recording.ovet.drag-to-move</source>
        <comment>Simplified recording bar: tooltip of the grip that moves the bar</comment>
        <translation>ドラッグして移動</translation>
    </message>
    <message>
        <source>recording.ovet.edit-recording</source>
        <comment>Recording result window: button that opens the recording in the video editor</comment>
        <translation>画面録画を編集</translation>
    </message>
    <message>
        <source>recording.ovet.equipment-malfunction</source>
        <comment>Message shown when a recording stops because a capture device failed</comment>
        <translation>デバイスの不具合により画面録画が停止しました。</translation>
    </message>
    <message>
        <source>recording.ovet.finish-and-copy</source>
        <comment>Recording result window: button that copies the recording to the clipboard and closes the preview</comment>
        <translation>終了してクリップボードにコピー</translation>
    </message>
    <message>
        <source>recording.ovet.highlight-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the halo following the pointer</comment>
        <translation>ハイライトエフェクト</translation>
    </message>
    <message>
        <source>recording.ovet.insufficient-storage</source>
        <comment>Message shown when a recording stops because the disk is full</comment>
        <translation>ストレージの空き容量不足により画面録画が停止しました。</translation>
    </message>
    <message>
        <source>recording.ovet.mouse-effects</source>
        <comment>Simplified recording panel: title of the mouse effects menu</comment>
        <translation>マウスエフェクト</translation>
    </message>
    <message>
        <source>recording.ovet.mp4</source>
        <comment>Simplified recording panel: display name of the video output format in the format row</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>recording.ovet.not-recorded-in-gif</source>
        <comment>Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen</comment>
        <translation>GIF では録音されません</translation>
    </message>
    <message>
        <source>recording.ovet.pause</source>
        <comment>Recording result preview: pause button</comment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>recording.ovet.play</source>
        <comment>Recording result preview: play button</comment>
        <translation>再生</translation>
    </message>
    <message>
        <source>recording.ovet.record-screen</source>
        <comment>Simplified recording panel: accessibility title of the panel</comment>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>recording.ovet.download-failed</source>
        <comment>Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, %2$@ the system&apos;s reason</comment>
        <translation>コピー %1$@ を保存できませんでした: %2$@</translation>
    </message>
    <message>
        <source>recording.ovet.recording-kept-in</source>
        <comment>Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video</comment>
        <translation>%@
録画は %@ に保持されています。</translation>
    </message>
    <message>
        <source>recording.ovet.saving-recording</source>
        <comment>Simplified recording bar: tooltip of the stop button while the recording is being saved</comment>
        <translation>録画を保存しています…</translation>
    </message>
    <message>
        <source>recording.ovet.speaker</source>
        <comment>Simplified recording panel: label of the system audio toggle</comment>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>recording.ovet.stopped-and-saved</source>
        <comment>Message shown when the system stopped a recording and what was recorded was saved</comment>
        <translation>画面録画が停止し、ローカルに保存されました</translation>
    </message>
    <message>
        <source>recording.ovet.unable-to-record</source>
        <comment>Message shown when a recording fails to start, to stop or to capture the screen</comment>
        <translation>画面を録画できません。もう一度お試しください</translation>
    </message>
    <message>
        <source>microphone.not-found-title</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its title</comment>
        <translation>マイクが見つかりません</translation>
    </message>
    <message>
        <source>microphone.not-found-message</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its message</comment>
        <translation>Dezavovuru V はマイクを見つけられませんでした。マイクを接続するか、システムのサウンド設定で入力デバイスを確認してください。</translation>
    </message>
</context>
</TS>
