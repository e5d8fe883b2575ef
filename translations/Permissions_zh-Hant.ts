<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Permissions</name>
    <message>
        <source>file-access.choose-folder-prompt</source>
        <comment>Folder access: confirm-button title of the open panel that asks the user for a folder</comment>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-title</source>
        <comment>Folder access: alert title when the folder bookmark cannot be stored</comment>
        <translation>未獲得資料夾存取權限</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-message</source>
        <comment>Folder access: alert message when the folder bookmark cannot be stored</comment>
        <translation>Dezavovuru V 無法保留對此資料夾的存取權限。請重新選擇該資料夾並確認授權。</translation>
    </message>
    <message>
        <source>permission-row.screen-recording-unavailable-hint</source>
        <comment>Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)</comment>
        <translation>Dezavovuru V 無法讀取螢幕。請在 X11 工作階段中（並設定 DISPLAY）啟動它，然後重試。</translation>
    </message>
    <message>
        <source>permission-row.required</source>
        <comment>Permission rows of the permissions pane: badge of a required permission</comment>
        <translation>必需</translation>
    </message>
    <message>
        <source>permission-row.granted</source>
        <comment>Permission rows of the permissions pane: status badge of a permission that has been granted</comment>
        <translation>已授權</translation>
    </message>
    <message>
        <source>permission-row.optional</source>
        <comment>Onboarding permission rows: badge of a permission the program works without</comment>
        <translation>選用</translation>
    </message>
    <message>
        <source>preferences-permissions.intro</source>
        <comment>Permissions settings pane: introduction at the top of the pane</comment>
        <translation>Dezavovuru V 需要某些權限才能擷取您的螢幕和音訊。</translation>
    </message>
    <message>
        <source>file-access.folder-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen folder. %@ is the folder&apos;s name.</comment>
        <translation>資料夾「%@」不存在。</translation>
    </message>
    <message>
        <source>file-access.file-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen file. %@ is the file&apos;s name.</comment>
        <translation>檔案「%@」不存在。</translation>
    </message>
</context>
</TS>
