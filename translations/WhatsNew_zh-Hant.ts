<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>歡迎使用 Dezavovuru V</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>版本 %1 帶來一種新方式，可精確擷取你指向的內容。</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>智慧元素截圖</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>指向一個按鈕、面板或整個視窗：移動時會勾勒出它的輪廓，按一下即可只擷取該元素。</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>隨處啟動</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>立即試用</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>在任何程式中按下快捷鍵即可。按 Esc 結束。</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>在任何程式中按下快捷鍵，或在系統匣選單中選擇「%@」。按 Esc 結束。</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>在系統匣選單中選擇「%1$@」，或在設定的「%2$@」中為它指定快捷鍵，即可從任何程式啟動。按 Esc 結束。</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>在設定的「%@」中為它指定快捷鍵，即可從任何程式啟動。按 Esc 結束。</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>在系統匣選單中選擇「%1$@」，或在桌面的鍵盤設定中將 %2$@ 綁定到一個按鍵，即可從任何程式啟動。按 Esc 結束。</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>在桌面的鍵盤設定中將 %@ 綁定到一個按鍵，即可從任何程式啟動。按 Esc 結束。</translation>
    </message>
</context>
</TS>
