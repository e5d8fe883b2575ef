<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>Bienvenue dans Dezavovuru V</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>La version %1 apporte une nouvelle façon de capturer exactement ce que vous pointez.</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>Capture intelligente d&apos;élément</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>Pointez un bouton, un panneau ou une fenêtre entière : il est entouré pendant que vous bougez, et un clic capture uniquement cet élément.</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>À lancer de n’importe où</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>Essayer maintenant</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>Appuyez sur le raccourci dans n’importe quel programme. Échap y met fin.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>Appuyez sur le raccourci dans n’importe quel programme ou choisissez « %@ » dans le menu de la zone de notification. Échap y met fin.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>Choisissez « %1$@ » dans le menu de la zone de notification, ou attribuez-lui un raccourci dans les Paramètres, sous « %2$@ », pour la lancer depuis n’importe quel programme. Échap y met fin.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>Attribuez-lui un raccourci dans les Paramètres, sous « %@ », pour la lancer depuis n’importe quel programme. Échap y met fin.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>Choisissez « %1$@ » dans le menu de la zone de notification, ou associez %2$@ à une touche dans les paramètres du clavier du bureau, pour la lancer depuis n’importe quel programme. Échap y met fin.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>Associez %@ à une touche dans les paramètres du clavier du bureau pour la lancer depuis n’importe quel programme. Échap y met fin.</translation>
    </message>
</context>
</TS>
