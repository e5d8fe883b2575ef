<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>Dezavovuru V에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>버전 %1에서는 가리키는 대상을 정확히 캡처하는 새로운 방법을 제공합니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>스마트 요소 캡처</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>버튼, 패널 또는 창 전체를 가리키면 움직이는 동안 윤곽선이 표시되고, 한 번 클릭하면 해당 요소만 캡처됩니다.</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>다음</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>어디서나 시작하기</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>지금 사용해 보기</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>어느 프로그램에서든 단축키를 누르십시오. Esc 키를 누르면 종료됩니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>어느 프로그램에서든 단축키를 누르거나 트레이 메뉴에서 ‘%@’을(를) 선택하십시오. Esc 키를 누르면 종료됩니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>트레이 메뉴에서 ‘%1$@’을(를) 선택하거나 설정의 ‘%2$@’에서 단축키를 지정하면 어느 프로그램에서든 시작할 수 있습니다. Esc 키를 누르면 종료됩니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>설정의 ‘%@’에서 단축키를 지정하면 어느 프로그램에서든 시작할 수 있습니다. Esc 키를 누르면 종료됩니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>트레이 메뉴에서 ‘%1$@’을(를) 선택하거나 데스크톱의 키보드 설정에서 %2$@ 명령을 키에 지정하면 어느 프로그램에서든 시작할 수 있습니다. Esc 키를 누르면 종료됩니다.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>데스크톱의 키보드 설정에서 %@ 명령을 키에 지정하면 어느 프로그램에서든 시작할 수 있습니다. Esc 키를 누르면 종료됩니다.</translation>
    </message>
</context>
</TS>
