<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Menubar</name>
    <message>
        <source>menu.record-screen</source>
        <comment>Menu bar menu item that starts a screen recording</comment>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>menu.edit-video</source>
        <comment>Menu bar menu item that opens the video editor</comment>
        <translation>ビデオを編集...</translation>
    </message>
    <message>
        <source>menu.keyboard-shortcuts</source>
        <comment>Menu bar menu item that opens the shortcut list</comment>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>menu.grant-permission</source>
        <comment>Menu bar menu item that asks for missing permissions</comment>
        <translation>アクセスを許可...</translation>
    </message>
    <message>
        <source>menu.check-for-updates</source>
        <comment>Status bar menu item title for update checking</comment>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>menu.preferences</source>
        <comment>Menu bar menu item that opens the settings window</comment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>menu.quit-vuroscreenshot</source>
        <comment>Menu bar menu item that quits the application</comment>
        <translation>Dezavovuru V を終了</translation>
    </message>
    <message>
        <source>menu.stop-recording</source>
        <comment>Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed.</comment>
        <translation>録画を停止 (%@)</translation>
    </message>
    <message>
        <source>menu.software-update</source>
        <comment>Software update: window title of the update check&apos;s messages</comment>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>menu.checking-for-updates</source>
        <comment>Software update: notice shown while a check the user asked for reads the release feed</comment>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>menu.updates-not-checked</source>
        <comment>Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)</comment>
        <translation>このコピーの Dezavovuru V はアップデートを確認しません。</translation>
    </message>
    <message>
        <source>menu.update-up-to-date</source>
        <comment>Software update: the check found no newer version. %@ is the version in use.</comment>
        <translation>最新の状態です。Dezavovuru V %@ が利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>menu.update-available</source>
        <comment>Software update: title of the message about a newer version. %@ is the newer version.</comment>
        <translation>Dezavovuru V %@ が利用可能です。</translation>
    </message>
    <message>
        <source>menu.update-available-detail</source>
        <comment>Software update: text under updateAvailable. %@ is the version in use.</comment>
        <translation>お使いのバージョンは %@ です。リリースページを開いてダウンロードしてください。</translation>
    </message>
    <message>
        <source>menu.update-open-release-page</source>
        <comment>Software update: button that opens the newer version&apos;s release page in the browser</comment>
        <translation>リリースページを開く</translation>
    </message>
    <message>
        <source>menu.update-later</source>
        <comment>Software update: button that closes the message about a newer version</comment>
        <translation>後で</translation>
    </message>
    <message>
        <source>menu.update-check-failed</source>
        <comment>Software update: the check the user asked for failed. %@ is the reason.</comment>
        <translation>アップデートの確認に失敗しました: %@</translation>
    </message>
    <message>
        <source>menu.no-tray-hot-keys</source>
        <comment>Notice at start on a desktop without a tray, when the program&apos;s global shortcuts work</comment>
        <translation>このデスクトップにはシステムトレイがありません: Dezavovuru V はホットキーで操作します</translation>
    </message>
    <message>
        <source>menu.no-tray-commands</source>
        <comment>Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key.</comment>
        <translation>このデスクトップにはシステムトレイがありません: %@ などのコマンドをデスクトップのキーボード設定でキーに割り当ててください（設定 → ショートカットに一覧があります）</translation>
    </message>
    <message>
        <source>menu.update-feed-invalid</source>
        <comment>Software update: reason the check failed when the release list cannot be read. %@ is the parser&apos;s message.</comment>
        <translation>リリース情報が正しくありません: %@</translation>
    </message>
</context>
</TS>
