<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>録画</translation>
    </message>
    <message>
        <source>preferences-capture.section-app-windows</source>
        <comment>Capture settings: section title</comment>
        <translation>アプリのウィンドウ</translation>
    </message>
    <message>
        <source>preferences-capture.section-desktop</source>
        <comment>Capture settings: section title</comment>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-format</source>
        <comment>Capture settings: section title</comment>
        <translation>形式</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-preset</source>
        <comment>Capture settings: section title</comment>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>preferences-capture.section-scrolling-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>preferences-capture.section-output-naming</source>
        <comment>Capture settings: section title</comment>
        <translation>出力ファイル名</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-format</source>
        <comment>Capture settings: section title</comment>
        <translation>録画形式</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-quality</source>
        <comment>Capture settings: section title</comment>
        <translation>録画品質</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-behavior</source>
        <comment>Capture settings: section title</comment>
        <translation>録画の動作</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-controls</source>
        <comment>Capture settings: section title</comment>
        <translation>録画コントロール</translation>
    </message>
    <message>
        <source>preferences-capture.section-mouse-highlight</source>
        <comment>Capture settings: section title</comment>
        <translation>マウスのハイライト</translation>
    </message>
    <message>
        <source>preferences-capture.section-keystroke-overlay</source>
        <comment>Capture settings: section title</comment>
        <translation>キー入力の表示</translation>
    </message>
    <message>
        <source>preferences-capture.section-audio</source>
        <comment>Capture settings: section title</comment>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>preferences-capture.section-after-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>キャプチャ後</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dadevovizas に含める</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Dadevovizas&quot; setting</comment>
        <translation>注釈エディターなどの Dezavovuru V のウィンドウをキャプチャ画像に表示します</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>録画に含める</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Recordings&quot; setting</comment>
        <translation>注釈エディターなどの Dezavovuru V のウィンドウを録画したビデオに表示します</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>デスクトップアイコンを隠す</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop icons&quot; setting</comment>
        <translation>キャプチャ中は一時的にアイコンを隠します</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>デスクトップウィジェットを隠す</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop widgets&quot; setting</comment>
        <translation>キャプチャ中は一時的にウィジェットを隠します</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-needs-compositor</source>
        <comment>Capture settings: note under the desktop icon and widget switches while no compositing manager runs</comment>
        <translation>デスクトップのアイコンとウィジェットを除外するにはコンポジットマネージャーが必要です。実行されていないため、キャプチャにはデスクトップがそのまま写ります。</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>選択範囲のオーバーレイを表示</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-description</source>
        <comment>Capture settings: one-line description under the &quot;Show selection area overlay&quot; setting</comment>
        <translation>キャプチャ中、選択範囲の外側の背景を暗くします</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>カーソル下のウィンドウを自動検出</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Automatically detect window under cursor&quot; setting</comment>
        <translation>キーを押さなくてもカーソル下のウィンドウをハイライトして選択します。手動で選択するにはドラッグします</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>ウィンドウだけでなく個々の要素も検出</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Also detect specific elements, not just windows&quot; setting</comment>
        <translation>ホバー時に、ウィンドウ全体ではなく特定のボタン、ポップアップ、Web ページの要素をハイライトします。上の設定が必要です。</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>拡大鏡のズーム方向を反転</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-description</source>
        <comment>Capture settings: one-line description under the &quot;Reverse magnifier zoom direction&quot; setting</comment>
        <translation>スクロールホイールのズーム方向を反転します (下にスクロールで拡大)</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>拡大鏡を常に表示</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-description</source>
        <comment>Capture settings: one-line description under the &quot;Show magnifier by default&quot; setting</comment>
        <translation>Ctrl+スクロールを使わなくても、範囲選択の開始時から拡大鏡を有効にします</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>カラーピッカーパネルを表示</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-description</source>
        <comment>Capture settings: one-line description under the &quot;Show color picker panel&quot; setting</comment>
        <translation>拡大鏡プレビューの下に色見本と 16 進値を表示します。オフにするとピクセルグリッドと十字線のみになります</translation>
    </message>
    <message>
        <source>preferences-capture.overlay-section</source>
        <comment>Capture settings: section title</comment>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>preferences-capture.magnifier-zoom-section</source>
        <comment>Capture settings: section title</comment>
        <translation>拡大鏡のズーム</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-title</source>
        <comment>Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes &quot;Include mouse pointer in recorded videos and GIFs&quot; as its description</comment>
        <translation>カーソルを表示</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Show cursor&quot; setting</comment>
        <translation>キャプチャしたスクリーンショットにマウスポインターを含めます</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>ウィンドウの影を含める</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-description</source>
        <comment>Capture settings: one-line description under the &quot;Include window shadow&quot; setting</comment>
        <translation>アプリケーションのキャプチャでウィンドウのドロップシャドウを表示します</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>画面を固定</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Freeze screen&quot; setting</comment>
        <translation>選択中は画面を固定します。有効にすると静止したスナップショットを保持します。</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>ホバーのパススルー</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-description</source>
        <comment>Capture settings: one-line description under the &quot;Hover passthrough&quot; setting</comment>
        <translation>下にあるアプリとの操作を固定して、表示中のツールチップやホバー状態をキャプチャできるようにします。選択中はポインターとキーボードを占有します。</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-permission-hint</source>
        <comment>Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs</comment>
        <translation>ホバーのパススルーでは、マウスとキーボードのグローバルイベントを監視するために、ポインターとキーボードを占有する必要があります。</translation>
    </message>
    <message>
        <source>preferences-capture.recording-show-cursor-description</source>
        <comment>Capture settings: description of the cursor row on the recording sub-pane</comment>
        <translation>録画したビデオと GIF にマウスポインターを含めます</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>選択範囲外を暗くする</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Dim Non-Selected Area&quot; setting</comment>
        <translation>録画中は録画範囲の外側をすべて暗くし、キャプチャ範囲を目立たせます。オフにすると、録画中もほかのウィンドウが完全に表示され、操作できます。</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Image Format&quot; setting</comment>
        <translation>キャプチャしたスクリーンショットの出力形式</translation>
    </message>
    <message>
        <source>preferences-capture.webp-warning</source>
        <comment>Capture settings: shown while WebP is the chosen screenshot format</comment>
        <translation>WebP のエンコードはほかの形式より低速です。キャプチャを高速にするには、PNG または JPEG の使用を検討してください。</translation>
    </message>
    <message>
        <source>preferences-capture.jpeg-cutout-note</source>
        <comment>Capture settings: shown while JPEG is the chosen screenshot format</comment>
        <translation>被写体の切り抜きキャプチャには透明度が必要です。JPEG を選択していても、Dezavovuru V はそれらを PNG で保存します。</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>デフォルトのプリセット</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-description</source>
        <comment>Capture settings: one-line description under the &quot;Default Preset&quot; setting</comment>
        <translation>スクリーンショットをキャプチャするたびに、すぐに注釈のプリセットを適用します</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>セッションのヒントを表示</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Session Hints&quot; setting</comment>
        <translation>スクロールキャプチャのセッション開始時にガイダンスを表示したままにします</translation>
    </message>
    <message>
        <source>preferences-capture.scrolling-capture-info</source>
        <comment>Capture settings: informational note of the scrolling capture section</comment>
        <translation>動いているコンテンツだけを選択し、一定の速度で一方向にスクロールすると最良の結果が得られます。</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dezavovuru テンプレート</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Dezavovuru Template&quot; setting</comment>
        <translation>自動保存するスクリーンショットのファイル名またはサブフォルダーパスのパターン</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>録画テンプレート</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Recording Template&quot; setting</comment>
        <translation>自動保存する録画のファイル名またはサブフォルダーパスのパターン</translation>
    </message>
    <message>
        <source>preferences-capture.available-tokens</source>
        <comment>Capture settings: the list of file-name template tokens shown under the two templates</comment>
        <translation>使用できるトークン: {datetime}、{date}、{year}、{yearShort}、{month}、{monthName}、{monthShort}、{day}、{time}、{ms}、{timestamp}、{type}、{appName}。/ を使うとサブフォルダーを作成できます。</translation>
    </message>
    <message>
        <source>preferences-capture.reset-naming-defaults</source>
        <comment>Capture settings: button that puts both templates back to their defaults</comment>
        <translation>命名をデフォルトに戻す</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>ビデオ形式</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Video Format&quot; setting</comment>
        <translation>MOV は高画質、MP4 は互換性に優れています。</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-description</source>
        <comment>Capture settings: one-line description under the &quot;Frame Rate&quot; setting</comment>
        <translation>FPS を上げるほど動きが滑らかになります</translation>
    </message>
    <message>
        <source>preferences-capture.quality-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>品質</translation>
    </message>
    <message>
        <source>preferences-capture.quality-description</source>
        <comment>Capture settings: one-line description under the &quot;Quality&quot; setting</comment>
        <translation>品質を上げるほどファイルサイズが大きくなります</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>前回の範囲を記憶</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Remember Last Area&quot; setting</comment>
        <translation>次回のキャプチャで前回の録画範囲を復元します</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>フローティングコントロールを表示</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Floating Controls&quot; setting</comment>
        <translation>録画中に画面上にコントロールを表示します。非表示の場合は、トレイアイコンを使って停止します。</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>トレイにタイマーを表示</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Timer in Menu Bar&quot; setting</comment>
        <translation>ステータスアイコンの横に経過時間を表示します。</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-title</source>
        <comment>Capture settings: title of the click highlight size setting</comment>
        <translation>ハイライトのサイズ</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-title</source>
        <comment>Capture settings: title of the click ripple duration setting</comment>
        <translation>アニメーションの長さ</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>波紋の数</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-description</source>
        <comment>Capture settings: one-line description under the &quot;Ripple Count&quot; setting</comment>
        <translation>広がるリングの数</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>ハイライトの色</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-description</source>
        <comment>Capture settings: one-line description under the &quot;Highlight Color&quot; setting</comment>
        <translation>クリックリングの色</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-title</source>
        <comment>Capture settings: title of the click ring opacity setting</comment>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-title</source>
        <comment>Capture settings: title of the keystroke badge font size setting</comment>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>preferences-capture.position-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>preferences-capture.position-description</source>
        <comment>Capture settings: one-line description under the &quot;Position&quot; setting</comment>
        <translation>録画範囲内でのバッジの配置</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-title</source>
        <comment>Capture settings: title of the keystroke badge display time setting</comment>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-description</source>
        <comment>Capture settings: one-line description under the &quot;System Audio&quot; setting</comment>
        <translation>アプリの音声をキャプチャします</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-description</source>
        <comment>Capture settings: description of the microphone setting row of the audio section</comment>
        <translation>自分の声を録音します</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>マイク入力</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-description</source>
        <comment>Capture settings: one-line description under the &quot;Microphone Input&quot; setting</comment>
        <translation>録画に使用する内蔵マイクまたは外部マイクを選択します</translation>
    </message>
    <message>
        <source>preferences-capture.remove-background</source>
        <comment>Capture settings: caption above the background removal (object cutout) settings</comment>
        <translation>背景を削除</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>被写体を自動で切り抜き</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-description</source>
        <comment>Capture settings: one-line description under the &quot;Auto-Crop Subject&quot; setting</comment>
        <translation>キャプチャと注釈エディターでの背景削除に適用されます</translation>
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
        <translation>テキストの操作</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-hint</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>認識したテキストを Dezavovuru V で表示できるよう、通知を許可してください。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-action</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>許可</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-denied-hint</source>
        <comment>Capture settings: shown there while that permission is denied</comment>
        <translation>システム設定で Dezavovuru V の通知がオフになっています。OCR は引き続き動作し、テキストをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>OCR の通知</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-description</source>
        <comment>Capture settings: one-line description under the &quot;OCR Notifications&quot; setting</comment>
        <translation>OCR の後、認識したテキストをシステム通知で表示します</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>リンクを検出</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-description</source>
        <comment>Capture settings: one-line description under the &quot;Detect Links&quot; setting</comment>
        <translation>キャプチャしたテキスト内の Web リンクを開くよう提案します</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-section</source>
        <comment>Capture settings: section title</comment>
        <translation>OCR モデル</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-title</source>
        <comment>Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>内蔵 OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-description</source>
        <comment>Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Tesseract によるデバイス上での認識</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-default-badge</source>
        <comment>Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-custom-badge</source>
        <comment>Capture settings: badge of each row of a user-added endpoint</comment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove</source>
        <comment>Capture settings: button or menu item that removes a custom model</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-title</source>
        <comment>Capture settings: title of the alert that confirms the removal</comment>
        <translation>カスタムモデルを削除しますか?</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-add-custom</source>
        <comment>Capture settings: button that opens the sheet to add a custom OCR model</comment>
        <translation>カスタムモデルを追加…</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-edit</source>
        <comment>Capture settings: menu item that opens the sheet of a custom model for editing</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-connection</source>
        <comment>Capture settings: button or menu item that probes a custom endpoint</comment>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-title</source>
        <comment>Alert title shown when a custom OCR endpoint test succeeds</comment>
        <translation>接続に成功しました</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-failed-title</source>
        <comment>Alert title shown when a custom OCR endpoint test fails</comment>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-add-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>カスタムモデルを追加</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-edit-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>カスタムモデルを編集</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-description</source>
        <comment>Capture settings: the text at the top of the sheet</comment>
        <translation>OpenAI 互換のエンドポイント (LLM API、Ollama、vLLM、LM Studio) に接続します。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-name</source>
        <comment>Capture settings, custom OCR model sheet: label of the name field</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-base-url</source>
        <comment>Capture settings, custom OCR model sheet: label of the server base URL field</comment>
        <translation>サーバー / API ベース URL</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-model-identifier</source>
        <comment>Capture settings: label of the field for the model name on the provider&apos;s side</comment>
        <translation>モデル ID</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key</source>
        <comment>Capture settings, custom OCR model sheet: label of the optional API key field</comment>
        <translation>API キー (任意)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key-keep-hint</source>
        <comment>Capture settings: shown when an endpoint that already has a stored key is edited</comment>
        <translation>既存のキーを使い続ける場合は空欄のままにします。</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-prompt</source>
        <comment>Capture settings: label of the field for a prompt that replaces the default one</comment>
        <translation>プロンプト (任意)</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Dezavovuru のプレビュー: %@</translation>
    </message>
    <message>
        <source>preferences-capture.recording-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>録画のプレビュー: %@</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-description</source>
        <comment>Capture settings: description of the click highlight size; %d is the size in pixels</comment>
        <translation>波紋エフェクトの直径 (%dpx)</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-description</source>
        <comment>Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal</comment>
        <translation>波紋が広がる速さ (%@秒)</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-description</source>
        <comment>Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)</comment>
        <translation>リングの透明度 (%d%%)</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-description</source>
        <comment>Capture settings: description of the keystroke badge font size; %d is the size in points</comment>
        <translation>バッジの文字サイズ (%dpt)</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-description</source>
        <comment>Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal</comment>
        <translation>バッジが消えるまでの時間 (%@秒)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-latency</source>
        <comment>Capture settings: result of a successful endpoint test; %d is the latency in milliseconds</comment>
        <translation>接続済み (%d ms)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-message</source>
        <comment>Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name</comment>
        <translation>「%@」と保存されている API キーが削除されます。</translation>
    </message>
    <message>
        <source>preferences-capture.section-annotate</source>
        <comment>Annotation settings: title of the pane&apos;s section of editor behaviour</comment>
        <translation>動作</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-title</source>
        <comment>Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>デフォルトのツール</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-description</source>
        <comment>Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>前回のツールを記憶しない場合に選択されるツール</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>前回のツールを記憶</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-description</source>
        <comment>Annotation settings: one-line description under the &quot;Remember Last Tool&quot; setting</comment>
        <translation>スクリーンショットへの注釈を、前回選んだツールで開始します</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>ツールのデフォルトを同期</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-description</source>
        <comment>Annotation settings: one-line description under the &quot;Sync tool defaults&quot; setting</comment>
        <translation>互換性のある注釈ツールで 1 組のデフォルトを共有します。オフにすると、ツールごとに色、線、半径、文字サイズ、透かしの値を個別に保持します。</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-title</source>
        <comment>Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>結合結果を現在の編集の一部として保存</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-description</source>
        <comment>Annotation settings, description: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>エディターで画像をつなぎ合わせたとき、新しい結合画像のエクスポートを確認せずに、保存で現在のスクリーンショットを更新します。</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>注釈エディターを開くときのクリップボード画像</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-description</source>
        <comment>Annotation settings: one-line description under the &quot;Clipboard image on Open Annotate&quot; setting</comment>
        <translation>注釈エディターを開くときにクリップボードに画像がある場合の動作を選択します</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-ask</source>
        <comment>Annotation settings: clipboard image behaviour that asks every time</comment>
        <translation>毎回確認する</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-load-automatically</source>
        <comment>Annotation settings: clipboard image behaviour that loads the image automatically</comment>
        <translation>自動的に読み込む</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-do-nothing</source>
        <comment>Annotation settings: clipboard image behaviour that ignores the clipboard</comment>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>ドロップ後に閉じる</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Close after drop&quot; setting</comment>
        <translation>アプリへのドラッグ＆ドロップが成功したら、注釈エディターを自動的に閉じます</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>ドロップ後に再アクティブ化</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Reactivate after drop&quot; setting</comment>
        <translation>エディターが開いたままの場合、ドロップの完了後に Dezavovuru V を前面に出して注釈エディターにフォーカスします</translation>
    </message>
    <message>
        <source>after-capture.copy-file-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>after-capture.save-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>注釈エディターを開く</translation>
    </message>
    <message>
        <source>after-capture.show-quick-access-description</source>
        <comment>After-capture settings: description of the show-quick-access action</comment>
        <translation>クイック操作のオーバーレイを表示します</translation>
    </message>
    <message>
        <source>after-capture.copy-file-description</source>
        <comment>After-capture settings: description of the copy-file action</comment>
        <translation>自動的にクリップボードにコピーします</translation>
    </message>
    <message>
        <source>after-capture.save-description</source>
        <comment>After-capture settings: description of the save action</comment>
        <translation>エクスポート先に保存します</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-description</source>
        <comment>After-capture settings: description of the open-annotate-editor action</comment>
        <translation>キャプチャ後に注釈エディターを開きます</translation>
    </message>
    <message>
        <source>after-capture.accessibility-label</source>
        <comment>After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second %@ the capture kind (screenshot or recording)</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>screen-capture.permission-denied</source>
        <comment>Screenshot capture error: screenshot attempted without screen-recording permission</comment>
        <translation>画面キャプチャのアクセス許可が拒否されました</translation>
    </message>
    <message>
        <source>screen-capture.no-display-found</source>
        <comment>Screenshot capture error: no display matches the screenshot target</comment>
        <translation>キャプチャするディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A.</comment>
        <translation>前回の範囲がありません — まず %@ で範囲を選択してください</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection-menu</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area.</comment>
        <translation>前回の範囲がありません — まずトレイメニューの「%@」で範囲を選択してください</translation>
    </message>
    <message>
        <source>screen-capture.save-location-permission-required</source>
        <comment>Screenshot capture error: the save folder has not been granted</comment>
        <translation>保存先へのアクセス許可が必要です。</translation>
    </message>
    <message>
        <source>screen-capture.unable-to-capture-selected-area</source>
        <comment>Screenshot capture error: the selected area cannot be captured</comment>
        <translation>選択した範囲をキャプチャできません。</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-crop-captured-image</source>
        <comment>Screenshot capture error: the captured image cannot be cropped to the selection</comment>
        <translation>キャプチャした画像を切り抜けませんでした</translation>
    </message>
    <message>
        <source>screen-capture.no-active-window-to-capture</source>
        <comment>Screenshot capture error: the active-window capture finds no window to capture</comment>
        <translation>キャプチャするアクティブウィンドウが見つかりませんでした</translation>
    </message>
    <message>
        <source>screen-capture.window-capture-not-offered</source>
        <comment>Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found</comment>
        <translation>このデスクトップではウィンドウのキャプチャを利用できません。ウィンドウの位置がプログラムに知らされないためです。代わりに範囲または全画面をキャプチャしてください。</translation>
    </message>
    <message>
        <source>screen-capture.webp-encoding-failed</source>
        <comment>Screenshot capture error: WebP encoding fails</comment>
        <translation>WebP のエンコードに失敗しました</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination</source>
        <comment>Screenshot capture error: no image writer can be created for the file</comment>
        <translation>画像の出力先を作成できませんでした</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination-because</source>
        <comment>Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system&apos;s error description, such as that the folder is read-only</comment>
        <translation>画像の出力先を作成できませんでした: %@</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk</source>
        <comment>Screenshot capture error: writing the image file fails</comment>
        <translation>画像をディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk-because</source>
        <comment>Screenshot capture error: writing the image file fails; %@ is the file system&apos;s error description, such as that the disk is full</comment>
        <translation>画像をディスクに書き込めませんでした: %@</translation>
    </message>
    <message>
        <source>screen-capture.selection-outside-display-bounds</source>
        <comment>Screenshot capture error: the selection lies outside the display</comment>
        <translation>選択した範囲がディスプレイの境界外にあります</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-create-image-from-frame</source>
        <comment>Screenshot capture error: a captured stream frame cannot be turned into an image</comment>
        <translation>キャプチャしたフレームから画像を作成できませんでした</translation>
    </message>
    <message>
        <source>screen-capture.cancelled</source>
        <comment>Screenshot capture error: the capture was cancelled</comment>
        <translation>キャプチャはキャンセルされました</translation>
    </message>
    <message>
        <source>screen-capture.capture-failed</source>
        <comment>Screenshot capture error: the capture fails; %@ is the lower-level reason</comment>
        <translation>キャプチャに失敗しました: %@</translation>
    </message>
    <message>
        <source>screen-capture.save-failed</source>
        <comment>Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason</comment>
        <translation>スクリーンショットを保存できませんでした: %@</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-title</source>
        <comment>Title of the desktop notification when a screenshot could not be saved in its folder</comment>
        <translation>スクリーンショットは保存されませんでした</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-temporary-file</source>
        <comment>A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
一時ファイル %@ として保持されています。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-and-copied</source>
        <comment>A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
一時ファイル %@ として保持され、クリップボードにコピーされました。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-copied-to-clipboard</source>
        <comment>A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed</comment>
        <translation>%@
クリップボードにコピーされました。</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-show-in-folder</source>
        <comment>Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager</comment>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-directory</source>
        <comment>Screenshot capture error: the save folder cannot be created; %@ is the file system&apos;s error description</comment>
        <translation>保存フォルダーを作成できませんでした: %@</translation>
    </message>
    <message>
        <source>screen-capture.file-write-verification-failed</source>
        <comment>Screenshot capture error: the written file is missing or empty; %@ is the file name</comment>
        <translation>%@ の書き込みの検証に失敗しました</translation>
    </message>
    <message>
        <source>screen-capture.application-mode-hint</source>
        <comment>Area selection overlay hint in region mode; %@ is the key that switches to window picking</comment>
        <translation>%@ を押すとアプリのウィンドウを選択できます</translation>
    </message>
    <message>
        <source>screen-capture.manual-mode-hint</source>
        <comment>Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection</comment>
        <translation>%@ を押すと手動で範囲を選択できます</translation>
    </message>
    <message>
        <source>screen-capture.output.saved-to-clipboard</source>
        <comment>Toast after the capture overlay copies the annotated image to the clipboard</comment>
        <translation>クリップボードに保存しました</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-image-failed</source>
        <comment>Error toast when rendering the annotated image or writing it to the clipboard failed</comment>
        <translation>画像をクリップボードにコピーできませんでした</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-text-failed</source>
        <comment>Error toast when a text could not be written to the clipboard</comment>
        <translation>テキストをクリップボードにコピーできませんでした</translation>
    </message>
    <message>
        <source>screen-capture.output.render-failed</source>
        <comment>Error toast when rendering the annotated screenshot for an output action failed</comment>
        <translation>スクリーンショットをレンダリングできませんでした</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-color-value-copied</source>
        <comment>Magnifier feedback shown after the sampled color value was copied</comment>
        <translation>色の値をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-ui-elements-hint</source>
        <comment>Magnifier hint line shown in window detection mode; Tab switches to UI element detection</comment>
        <translation>Tab キーで UI 要素を検出</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-windows-hint</source>
        <comment>Magnifier hint line shown in UI element detection mode; Tab switches back to window detection</comment>
        <translation>Tab キーでウィンドウを検出</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-copy-color-value-hint</source>
        <comment>Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)</comment>
        <translation>%@ で色の値をコピー</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-switch-color-format-hint</source>
        <comment>Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)</comment>
        <translation>%@ で RGB/HEX を切り替え</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-screenshot</source>
        <comment>Capture mode switch bar tab: regular screenshot (current mode)</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-scrollshot</source>
        <comment>Capture mode switch bar tab: scrolling screenshot</comment>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-record-screen</source>
        <comment>Capture mode switch bar tab: screen recording</comment>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-image-to-text</source>
        <comment>Capture mode switch bar tab: extract text (OCR) from the selection</comment>
        <translation>画像からテキスト</translation>
    </message>
    <message>
        <source>ocr.capturing-content</source>
        <comment>Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured</comment>
        <translation>キャプチャしています...</translation>
    </message>
    <message>
        <source>ocr.extracting-content</source>
        <comment>Text recognition: progress toast while text or QR content is extracted</comment>
        <translation>内容を抽出しています...</translation>
    </message>
    <message>
        <source>ocr.preparing-first-use</source>
        <comment>Text recognition: progress text shown in place of &quot;Extracting content...&quot; while the system is still loading its text-recognition models (first use after installation or after a system update)</comment>
        <translation>初回使用のためにテキスト認識を準備しています。これは一度だけで、30 秒ほどかかります...</translation>
    </message>
    <message>
        <source>ocr.image-conversion-failed</source>
        <comment>Text recognition error: the image cannot be converted for recognition</comment>
        <translation>OCR 処理用に画像を変換できませんでした</translation>
    </message>
    <message>
        <source>ocr.no-text-found</source>
        <comment>Text recognition error: no text in the selected area</comment>
        <translation>選択した範囲にテキストが見つかりません</translation>
    </message>
    <message>
        <source>ocr.clipboard-write-failed</source>
        <comment>Text recognition error: the recognised text did not reach the clipboard</comment>
        <translation>認識したテキストをクリップボードにコピーできませんでした。</translation>
    </message>
    <message>
        <source>ocr.notification-copied-title</source>
        <comment>Text recognition: system notification title after recognised text was copied</comment>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-title</source>
        <comment>Text recognition: system notification title when no readable text is found</comment>
        <translation>テキストが検出されませんでした</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-body</source>
        <comment>Text recognition: body of the system notification when no readable text is found</comment>
        <translation>Dezavovuru V は選択した範囲で読み取れるテキストを見つけられませんでした。</translation>
    </message>
    <message>
        <source>ocr.notification-failed-title</source>
        <comment>Text recognition: system notification title when recognition fails</comment>
        <translation>OCR に失敗しました</translation>
    </message>
    <message>
        <source>ocr.notification-failed-body</source>
        <comment>Text recognition: body of the system notification when recognition fails</comment>
        <translation>Dezavovuru V は選択した範囲のテキストを認識できませんでした。</translation>
    </message>
    <message>
        <source>ocr.qr-codes-label</source>
        <comment>Text recognition: section title put on the clipboard ahead of several QR payloads</comment>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>ocr.qr-text-only-unsupported</source>
        <comment>Text recognition warning: a QR code was found whose content is not text</comment>
        <translation>QR コードが検出されましたが、Dezavovuru V がコピーできるのはテキスト形式の QR コンテンツのみです。</translation>
    </message>
    <message>
        <source>ocr.link-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds one web link</comment>
        <translation>リンクが検出されました</translation>
    </message>
    <message>
        <source>ocr.open-all-links</source>
        <comment>Text recognition: button that opens all detected links</comment>
        <translation>すべて開く</translation>
    </message>
    <message>
        <source>ocr.copy-link</source>
        <comment>Text recognition: tooltip of the button that copies a detected link</comment>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>ocr.link-copied-toast</source>
        <comment>Text recognition: toast after a detected link was copied</comment>
        <translation>リンクをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-base-url</source>
        <comment>Text recognition error: the custom endpoint URL cannot be parsed</comment>
        <translation>カスタム OCR エンドポイントの URL が無効です</translation>
    </message>
    <message>
        <source>ocr.remote-error-insecure-endpoint</source>
        <comment>Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent</comment>
        <translation>API キーは https 経由、またはこのコンピューターへの平文の http 経由でのみ送信されます</translation>
    </message>
    <message>
        <source>ocr.remote-error-image-encoding-failed</source>
        <comment>Text recognition error: the image cannot be encoded for the request</comment>
        <translation>OCR リクエスト用に画像をエンコードできませんでした</translation>
    </message>
    <message>
        <source>ocr.remote-error-unauthorized</source>
        <comment>Text recognition error: the endpoint answers HTTP 401 or 403</comment>
        <translation>カスタム OCR エンドポイントがリクエストを拒否しました — API キーを確認してください</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-response</source>
        <comment>Text recognition error: the response cannot be decoded or is empty</comment>
        <translation>カスタム OCR エンドポイントから読み取れない応答または空の応答が返されました</translation>
    </message>
    <message>
        <source>ocr.open-link-accessibility</source>
        <comment>Text recognition: accessibility label of a button that opens a detected web link; %@ is the link</comment>
        <translation>%@ を開く</translation>
    </message>
    <message>
        <source>ocr.remote-error-http-status</source>
        <comment>Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code</comment>
        <translation>カスタム OCR エンドポイントからエラーが返されました (HTTP %d)</translation>
    </message>
    <message>
        <source>ocr.remote-error-unreachable</source>
        <comment>Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message</comment>
        <translation>カスタム OCR エンドポイントに接続できませんでした: %@</translation>
    </message>
    <message>
        <source>ocr.recognition-failed</source>
        <comment>Text recognition: error description of failed text recognition; %@ is the underlying error message</comment>
        <translation>OCR 認識に失敗しました: %@</translation>
    </message>
    <message>
        <source>ocr.links-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links</comment>
        <translation>%d 件のリンクが検出されました</translation>
    </message>
    <message>
        <source>foreground-cutout.unsupported-os</source>
        <comment>Background removal error: cutout is not available on the running system version</comment>
        <translation>このシステムでは背景の切り抜きを利用できません。</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected</source>
        <comment>Background removal error: no foreground subject found</comment>
        <translation>選択した範囲に前景の被写体が検出されませんでした。</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected-try-tighter-area</source>
        <comment>Background removal toast: no subject found, the user should select a tighter area</comment>
        <translation>被写体が検出されませんでした。被写体の周りをもっと狭く選択してみてください。</translation>
    </message>
    <message>
        <source>foreground-cutout.image-conversion-failed</source>
        <comment>Background removal error: the cutout result cannot be turned back into an image</comment>
        <translation>切り抜き結果を画像に変換できません。</translation>
    </message>
    <message>
        <source>foreground-cutout.unable-to-process-image-try-again</source>
        <comment>Background removal toast: processing the cutout image fails</comment>
        <translation>切り抜き画像を処理できません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>foreground-cutout.generic-failure</source>
        <comment>Background removal toast: cutout fails for any other reason</comment>
        <translation>背景の切り抜きに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>foreground-cutout.cutout-failed</source>
        <comment>Background removal: error description and toast of a failed background removal; %@ is the lower-level error message</comment>
        <translation>背景の切り抜きに失敗しました: %@</translation>
    </message>
    <message>
        <source>capture-storage.empty</source>
        <comment>Capture storage: label shown when the capture storage is empty</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>scrolling-capture.toast-session-already-active</source>
        <comment>Scrolling capture toast: a scrolling capture is started while another one runs</comment>
        <translation>スクロールキャプチャのセッションはすでに実行中です。</translation>
    </message>
    <message>
        <source>scrolling-capture-status.auto-scroll-needs-accessibility</source>
        <comment>Status shown when auto-scroll cannot start because the display server cannot take synthetic input</comment>
        <translation>このデスクトップではプログラムによる自動スクロールができません。ページを手動でスクロールしてください。</translation>
    </message>
    <message>
        <source>smart-element-capture.needs-accessibility</source>
        <comment>Toast shown when element capture cannot start because the desktop&apos;s accessibility interface is not available</comment>
        <translation>要素キャプチャには、デスクトップのアクセシビリティ機能が必要です。システム設定で支援技術をオンにしてください。</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text</source>
        <comment>Image to Text panel button: copies the selected text, or all text when nothing is selected</comment>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>ocr.panel.title</source>
        <comment>Title of the Image to Text (OCR) result panel</comment>
        <translation>画像からテキスト</translation>
    </message>
    <message>
        <source>ocr.panel.links-detected</source>
        <comment>Image to Text / QR panel section title above detected links</comment>
        <translation>次のリンクが検出されました</translation>
    </message>
    <message>
        <source>ocr.panel.no-text-found</source>
        <comment>Image to Text panel state when OCR finds no text</comment>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>ocr.panel.select-all-text</source>
        <comment>Image to Text panel button: selects all recognized text</comment>
        <translation>すべてのテキストを選択</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text-short</source>
        <comment>QR panel button copying a plain-text QR payload</comment>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>ocr.qr-panel.title</source>
        <comment>Title of the Read QR code result panel</comment>
        <translation>QR コードを読み取る</translation>
    </message>
    <message>
        <source>ocr.qr-panel.reading</source>
        <comment>Read QR code panel progress state</comment>
        <translation>QR コードを読み取っています…</translation>
    </message>
    <message>
        <source>ocr.qr-panel.no-qr-code</source>
        <comment>Read QR code panel state when the image contains no readable QR code</comment>
        <translation>QR コードが検出されませんでした</translation>
    </message>
    <message>
        <source>ocr.translate.title</source>
        <comment>Title of the screenshot Translate panel</comment>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>ocr.translate.translate-into</source>
        <comment>Label of the target language menu in the screenshot Translate panel</comment>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>ocr.translate.translating</source>
        <comment>Translate panel progress state</comment>
        <translation>翻訳しています…</translation>
    </message>
    <message>
        <source>ocr.translate.no-translatable-content</source>
        <comment>Translate panel state when the screenshot has no text to translate</comment>
        <translation>翻訳できる内容が検出されませんでした。</translation>
    </message>
    <message>
        <source>ocr.translate.unable-to-translate</source>
        <comment>Translate panel state when translation fails</comment>
        <translation>翻訳できません。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>ocr.translate.view-original-text</source>
        <comment>Translate panel toggle showing the recognized source text</comment>
        <translation>原文を表示</translation>
    </message>
    <message>
        <source>ocr.translate.view-translation</source>
        <comment>Translate panel toggle switching back from the source text to the translation</comment>
        <translation>翻訳を表示</translation>
    </message>
    <message>
        <source>ocr.translate.language.arabic</source>
        <comment>Translate target language</comment>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-simplified</source>
        <comment>Translate target language</comment>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-traditional</source>
        <comment>Translate target language</comment>
        <translation>中国語 (繁体字)</translation>
    </message>
    <message>
        <source>ocr.translate.language.english</source>
        <comment>Translate target language</comment>
        <translation>英語</translation>
    </message>
    <message>
        <source>ocr.translate.language.french</source>
        <comment>Translate target language</comment>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>ocr.translate.language.german</source>
        <comment>Translate target language</comment>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>ocr.translate.language.hindi</source>
        <comment>Translate target language</comment>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>ocr.translate.language.indonesian</source>
        <comment>Translate target language</comment>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>ocr.translate.language.italian</source>
        <comment>Translate target language</comment>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>ocr.translate.language.japanese</source>
        <comment>Translate target language</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>ocr.translate.language.korean</source>
        <comment>Translate target language</comment>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>ocr.translate.language.polish</source>
        <comment>Translate target language</comment>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>ocr.translate.language.portuguese</source>
        <comment>Translate target language</comment>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>ocr.translate.language.russian</source>
        <comment>Translate target language</comment>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>ocr.translate.language.spanish</source>
        <comment>Translate target language</comment>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>ocr.translate.language.thai</source>
        <comment>Translate target language</comment>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>ocr.translate.language.vietnamese</source>
        <comment>Translate target language</comment>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.start</source>
        <comment>Scrolling capture: button that starts the scrollshot of the selected area</comment>
        <translation>スクロールキャプチャを開始</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.need-help</source>
        <comment>Scrolling capture: help button that shows and hides the card of tips</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-title</source>
        <comment>Scrolling capture help card: title above the tips</comment>
        <translation>スクロールキャプチャの方法</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-select-area</source>
        <comment>Scrolling capture help card: first tip, about the area to select</comment>
        <translation>選択する範囲には、スクロールできるコンテンツが含まれている必要があります。スクロールバー、フローティング要素、アニメーション、ビデオはできるだけ避けてください。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-scroll-steadily</source>
        <comment>Scrolling capture help card: second tip, about scrolling steadily</comment>
        <translation>速くスクロールしすぎず、一定のペースを保ってください。縦方向にスクロールし、ジグザグにならないようにしてください。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-after-done</source>
        <comment>Scrolling capture help card: third tip, about what can be done with the result</comment>
        <translation>スクリーンショットが完成したら、画像をコピー、ダウンロード、編集できます</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.autoscroll</source>
        <comment>Scrolling capture: pill button that starts automatic scrolling</comment>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.stop-scrolling</source>
        <comment>Scrolling capture: pill button that stops automatic scrolling</comment>
        <translation>スクロールを停止</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.edit</source>
        <comment>Scrolling capture result bar: button that opens the stitched image in the annotation editor</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.download</source>
        <comment>Scrolling capture result bar: button that saves the stitched image to a file</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.close</source>
        <comment>Scrolling capture result bar: button that ends the scrolling capture without keeping the image</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.copy-to-clipboard</source>
        <comment>Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes</comment>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-or-autoscroll-hint</source>
        <comment>Scrolling capture message bubble: hint shown while the capture waits for the first scroll</comment>
        <translation>ページをゆっくり上下にスクロールするか、「自動スクロール」をクリックして開始します</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.reached-bottom</source>
        <comment>Scrolling capture message bubble: scrolling brought no new content because the page ends</comment>
        <translation>ページの最後に到達しました</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scrolling-too-fast</source>
        <comment>Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far</comment>
        <translation>スクロールが速すぎます。スクロールキャプチャが止まった位置まで戻って、もう一度お試しください</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.maximum-size-reached</source>
        <comment>Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped</comment>
        <translation>スクリーンショットの最大サイズに達しました。</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-vertically</source>
        <comment>Scrolling capture message bubble: a horizontal scroll was ignored</comment>
        <translation>縦方向にスクロールしてください</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-recognize</source>
        <comment>Scrolling capture message bubble: a scroll in both directions could not be followed</comment>
        <translation>選択した範囲を認識できません。ゆっくりスクロールするか、もう一度お試しください</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-scrollshot</source>
        <comment>Scrolling capture message bubble: capturing, joining or exporting the image failed</comment>
        <translation>スクロールキャプチャできません。もう一度お試しください</translation>
    </message>
    <message numerus="yes">
        <source>scrolling-capture.ovet.frames-left-out</source>
        <comment>Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it</comment>
        <translation>
            <numerusform>%n 枚のフレームを照合できなかったため、除外しました。画像にはつなぎ合わせた部分が含まれます。すべての行を残すには、もっとゆっくりスクロールしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>ocr.keychain-encoding-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be encoded for the keyring</comment>
        <translation>キーリングに保存するための API キーをエンコードできませんでした</translation>
    </message>
    <message>
        <source>ocr.keychain-save-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code.</comment>
        <translation>API キーをキーリングに保存できませんでした (エラー %d)</translation>
    </message>
</context>
</TS>
