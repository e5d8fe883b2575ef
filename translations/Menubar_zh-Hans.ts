<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Menubar</name>
    <message>
        <source>menu.record-screen</source>
        <comment>Menu bar menu item that starts a screen recording</comment>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>menu.edit-video</source>
        <comment>Menu bar menu item that opens the video editor</comment>
        <translation>编辑视频...</translation>
    </message>
    <message>
        <source>menu.keyboard-shortcuts</source>
        <comment>Menu bar menu item that opens the shortcut list</comment>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>menu.grant-permission</source>
        <comment>Menu bar menu item that asks for missing permissions</comment>
        <translation>授予权限...</translation>
    </message>
    <message>
        <source>menu.check-for-updates</source>
        <comment>Status bar menu item title for update checking</comment>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>menu.preferences</source>
        <comment>Menu bar menu item that opens the settings window</comment>
        <translation>设置…</translation>
    </message>
    <message>
        <source>menu.quit-vuroscreenshot</source>
        <comment>Menu bar menu item that quits the application</comment>
        <translation>退出 Dezavovuru V</translation>
    </message>
    <message>
        <source>menu.stop-recording</source>
        <comment>Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed.</comment>
        <translation>停止录制 (%@)</translation>
    </message>
    <message>
        <source>menu.software-update</source>
        <comment>Software update: window title of the update check&apos;s messages</comment>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>menu.checking-for-updates</source>
        <comment>Software update: notice shown while a check the user asked for reads the release feed</comment>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>menu.updates-not-checked</source>
        <comment>Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)</comment>
        <translation>此份 Dezavovuru V 不检查更新。</translation>
    </message>
    <message>
        <source>menu.update-up-to-date</source>
        <comment>Software update: the check found no newer version. %@ is the version in use.</comment>
        <translation>已是最新版本！Dezavovuru V %@ 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>menu.update-available</source>
        <comment>Software update: title of the message about a newer version. %@ is the newer version.</comment>
        <translation>Dezavovuru V %@ 现已推出。</translation>
    </message>
    <message>
        <source>menu.update-available-detail</source>
        <comment>Software update: text under updateAvailable. %@ is the version in use.</comment>
        <translation>您的版本为 %@。请打开发布页面下载新版本。</translation>
    </message>
    <message>
        <source>menu.update-open-release-page</source>
        <comment>Software update: button that opens the newer version&apos;s release page in the browser</comment>
        <translation>打开发布页面</translation>
    </message>
    <message>
        <source>menu.update-later</source>
        <comment>Software update: button that closes the message about a newer version</comment>
        <translation>稍后</translation>
    </message>
    <message>
        <source>menu.update-check-failed</source>
        <comment>Software update: the check the user asked for failed. %@ is the reason.</comment>
        <translation>检查更新失败：%@</translation>
    </message>
    <message>
        <source>menu.no-tray-hot-keys</source>
        <comment>Notice at start on a desktop without a tray, when the program&apos;s global shortcuts work</comment>
        <translation>此桌面上未找到系统托盘：Dezavovuru V 通过快捷键运行</translation>
    </message>
    <message>
        <source>menu.no-tray-commands</source>
        <comment>Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key.</comment>
        <translation>此桌面上未找到系统托盘：请在桌面的键盘设置中将 %@ 等命令绑定到按键（设置 → 快捷键中列出了全部命令）</translation>
    </message>
    <message>
        <source>menu.update-feed-invalid</source>
        <comment>Software update: reason the check failed when the release list cannot be read. %@ is the parser&apos;s message.</comment>
        <translation>版本列表无效：%@</translation>
    </message>
</context>
</TS>
