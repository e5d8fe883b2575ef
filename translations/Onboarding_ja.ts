<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Onboarding</name>
    <message>
        <source>splash.welcome-title</source>
        <comment>First-run splash screen: welcome title, also shown by the onboarding window</comment>
        <translation>Dezavovuru V へようこそ</translation>
    </message>
    <message>
        <source>splash.welcome-subtitle</source>
        <comment>First-run splash screen: subtitle under the welcome title</comment>
        <translation>Dezavovuru と録画を、もっとシンプルに。</translation>
    </message>
    <message>
        <source>splash.press-enter</source>
        <comment>First-run splash screen: hint on the splash screen and on the onboarding&apos;s completion screen</comment>
        <translation>Enter キーを押す ↵</translation>
    </message>
    <message>
        <source>splash.do-not-show-again</source>
        <comment>First-run splash screen: checkbox on the splash screen</comment>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>onboarding.welcome.subtitle</source>
        <comment>Onboarding window: subtitle of the welcome screen</comment>
        <translation>Linux 向けの高機能スクリーンショット＆画面録画アプリ</translation>
    </message>
    <message>
        <source>onboarding.permissions.screen-recording</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>onboarding.permissions.save-folder</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>保存フォルダー</translation>
    </message>
    <message>
        <source>onboarding.permissions.microphone</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>マイク</translation>
    </message>
    <message>
        <source>onboarding.permissions.accessibility</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>onboarding.permissions.required-for-captures</source>
        <comment>Onboarding window: describes the permissions that screenshots and recordings need</comment>
        <translation>スクリーンショットと録画に必要です</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-voice-recording</source>
        <comment>Onboarding window: describes the microphone permission as optional</comment>
        <translation>音声の録音に使用 (任意)</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-global-shortcuts</source>
        <comment>Onboarding window: describes the accessibility permission as optional</comment>
        <translation>要素キャプチャに使用 (任意)</translation>
    </message>
    <message>
        <source>onboarding.permissions.grant-access</source>
        <comment>Onboarding window: grants a permission or folder access</comment>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>onboarding.permissions.refresh-status</source>
        <comment>Onboarding window: checks the permission and install-health status again</comment>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>onboarding.permissions.unavailable</source>
        <comment>Onboarding window: badge of a permission that cannot be used because of the install-health state</comment>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-attention</source>
        <comment>Onboarding window: warning title when install-health issues block the permissions</comment>
        <translation>ビルドの識別情報に問題があります</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-blocked-description</source>
        <comment>Onboarding window: the screen recording permission is granted but unusable until those issues are fixed</comment>
        <translation>システム設定で許可されていますが、以下の識別情報の問題が解決されるまで、このビルドではこのアクセス許可を使用できません。</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-description</source>
        <comment>Onboarding window: screen recording was granted and takes effect only after a relaunch</comment>
        <translation>システム設定で有効になりました。キャプチャを開始するには Dezavovuru V を再起動してください。</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-action</source>
        <comment>Onboarding window: button that relaunches the application so that screen recording takes effect</comment>
        <translation>再起動</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.section-recording</source>
        <comment>Onboarding window: title of the group of recording shortcuts</comment>
        <translation>録画</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-1</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>システム設定 → キーボード → ショートカット を開きます</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-2</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>スクリーンショットのショートカットを選択します</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-3</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>残しておきたい Dezavovuru V のショートカットと重複するシステムのスクリーンショットショートカットをオフにします</translation>
    </message>
    <message>
        <source>onboarding.completion.get-started</source>
        <comment>Onboarding window: the primary action of the completion screen</comment>
        <translation>始める</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>範囲キャプチャ</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>画面を固定して切り抜き、そのまま注釈エディターへ送るかコピーできます。</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>マイク、システム音声、クリックを記録し、MP4 または GIF で書き出せます。</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>テキスト抽出 (OCR)</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>デバイス上でテキストを抽出してクリップボードへ。</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>トレイハブ</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>最近のキャプチャ、履歴、ホットキー、設定にアクセスできます。</translation>
    </message>
    <message>
        <source>onboarding.completion.no-tray-detail</source>
        <comment>Onboarding window: detail of the menu-bar hub card on a desktop without a tray</comment>
        <translation>このデスクトップにはシステムトレイがありません: ここに表示されたキーまたはコマンドでキャプチャを開始します。コマンドはデスクトップのキーボード設定でキーに割り当ててください。</translation>
    </message>
    <message>
        <source>onboarding.language.title</source>
        <comment>Onboarding language step: title</comment>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>onboarding.language.subtitle</source>
        <comment>Onboarding language step: line under the title</comment>
        <translation>Dezavovuru V はシステムの言語に従うことも、セットアップ中に特定のアプリ言語をプレビューすることもできます。</translation>
    </message>
    <message>
        <source>onboarding.language.preferences-hint</source>
        <comment>Onboarding language step: where the language is changed later</comment>
        <translation>この設定は「設定」→「一般」でいつでも変更できます。</translation>
    </message>
    <message>
        <source>onboarding.language.apply-later</source>
        <comment>Onboarding language step: the continue button while the chosen language takes effect after a relaunch</comment>
        <translation>続行して完了時に適用</translation>
    </message>
    <message>
        <source>onboarding.language.auto-title</source>
        <comment>Onboarding language step: the row that follows the system&apos;s language</comment>
        <translation>自動</translation>
    </message>
    <message>
        <source>onboarding.language.auto-description</source>
        <comment>Onboarding language step: line of the row that follows the system&apos;s language; %@ is that language&apos;s name</comment>
        <translation>システムに従います。現在は %@ です。</translation>
    </message>
    <message>
        <source>onboarding.completion.title</source>
        <comment>Onboarding completion step: title</comment>
        <translation>準備が整いました！</translation>
    </message>
    <message>
        <source>onboarding.completion.description</source>
        <comment>Onboarding completion step: line under the title</comment>
        <translation>Dezavovuru V の準備ができました。トレイからアクセスするか、キーボードショートカットを使用してください。</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar</source>
        <comment>Onboarding completion step: title of the tray hint</comment>
        <translation>トレイ</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar-hint</source>
        <comment>Onboarding completion step: the tray hint</comment>
        <translation>トレイでカメラのアイコンを探してください</translation>
    </message>
    <message>
        <source>onboarding.completion.shortcuts-hint</source>
        <comment>Onboarding completion step: the shortcuts hint</comment>
        <translation>キーボードショートカットでいつでもキャプチャできます</translation>
    </message>
    <message>
        <source>onboarding.completion.preferences-hint</source>
        <comment>Onboarding completion step: the settings hint</comment>
        <translation>ショートカット、出力形式などをカスタマイズ</translation>
    </message>
    <message>
        <source>onboarding.completion.open-preferences</source>
        <comment>Onboarding completion step: the button that opens the settings window</comment>
        <translation>設定を開く</translation>
    </message>
</context>
</TS>
