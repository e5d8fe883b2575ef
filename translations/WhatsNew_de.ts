<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>Willkommen bei Dezavovuru V</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>Version %1 bringt eine neue Art, genau das aufzunehmen, worauf Sie zeigen.</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>Intelligente Elementaufnahme</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>Zeigen Sie auf eine Schaltfläche, ein Bedienfeld oder ein ganzes Fenster: Es wird beim Bewegen umrandet, und ein Klick nimmt genau dieses Element auf.</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>Von überall aus starten</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>Drücken Sie das Tastenkürzel in einem beliebigen Programm. Esc beendet sie.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>Drücken Sie das Tastenkürzel in einem beliebigen Programm oder wählen Sie „%@“ im Menü des Systembereichs. Esc beendet sie.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>Wählen Sie „%1$@“ im Menü des Systembereichs oder legen Sie in den Einstellungen unter „%2$@“ ein Tastenkürzel fest, um sie aus jedem Programm zu starten. Esc beendet sie.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>Legen Sie in den Einstellungen unter „%@“ ein Tastenkürzel fest, um sie aus jedem Programm zu starten. Esc beendet sie.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>Wählen Sie „%1$@“ im Menü des Systembereichs oder weisen Sie %2$@ in den Tastatureinstellungen der Arbeitsumgebung eine Taste zu, um sie aus jedem Programm zu starten. Esc beendet sie.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>Weisen Sie %@ in den Tastatureinstellungen der Arbeitsumgebung eine Taste zu, um sie aus jedem Programm zu starten. Esc beendet sie.</translation>
    </message>
</context>
</TS>
