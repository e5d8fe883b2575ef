<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>Te damos la bienvenida a Dezavovuru V</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>La versión %1 trae una nueva forma de capturar exactamente lo que señalas.</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>Captura inteligente de elemento</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>Señala un botón, un panel o una ventana completa: se resalta mientras te mueves y un clic captura solo ese elemento.</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>Iníciala desde cualquier lugar</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>Probar ahora</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>Pulsa el atajo en cualquier programa. Esc la termina.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>Pulsa el atajo en cualquier programa o elige «%@» en el menú de la bandeja. Esc la termina.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>Elige «%1$@» en el menú de la bandeja o asígnale un atajo en Configuración, en «%2$@», para iniciarla desde cualquier programa. Esc la termina.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>Asígnale un atajo en Configuración, en «%@», para iniciarla desde cualquier programa. Esc la termina.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>Elige «%1$@» en el menú de la bandeja o asigna %2$@ a una tecla en la configuración de teclado del escritorio para iniciarla desde cualquier programa. Esc la termina.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>Asigna %@ a una tecla en la configuración de teclado del escritorio para iniciarla desde cualquier programa. Esc la termina.</translation>
    </message>
</context>
</TS>
