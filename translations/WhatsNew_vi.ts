<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>WhatsNew</name>
    <message>
        <source>whats-new.welcome.title</source>
        <comment>Feature introduction: heading of the welcome page</comment>
        <translation>Chào mừng đến với Dezavovuru V</translation>
    </message>
    <message>
        <source>whats-new.welcome.description</source>
        <comment>Feature introduction: text of the welcome page; %1 is the program&apos;s version</comment>
        <translation>Phiên bản %1 mang đến cách mới để chụp đúng thứ bạn trỏ vào.</translation>
    </message>
    <message>
        <source>whats-new.smart-element.title</source>
        <comment>Feature introduction: heading of the page about the smart element capture</comment>
        <translation>Chụp thành phần thông minh</translation>
    </message>
    <message>
        <source>whats-new.smart-element.description</source>
        <comment>Feature introduction: text of the page about the smart element capture</comment>
        <translation>Trỏ vào một nút, một bảng hoặc cả cửa sổ: phần tử được viền lại khi bạn di chuyển, và một cú nhấp sẽ chụp đúng phần tử đó.</translation>
    </message>
    <message>
        <source>whats-new.next</source>
        <comment>Feature introduction: button that turns to the next page</comment>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.title</source>
        <comment>Feature introduction: heading of the page that tells how to start the smart element capture</comment>
        <translation>Bắt đầu từ bất cứ đâu</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.try-it-now</source>
        <comment>Feature introduction: button that closes the introduction and starts the smart element capture</comment>
        <translation>Dùng thử ngay</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item</comment>
        <translation>Nhấn phím tắt trong bất kỳ chương trình nào. Esc để kết thúc.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.shortcut-or-menu</source>
        <comment>Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; %@ is the menu item&apos;s title</comment>
        <translation>Nhấn phím tắt trong bất kỳ chương trình nào hoặc chọn “%@” trong menu khay hệ thống. Esc để kết thúc.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; %1$@ is the menu item&apos;s title, %2$@ the title of the settings pane with the shortcuts</comment>
        <translation>Chọn “%1$@” trong menu khay hệ thống, hoặc gán phím tắt trong Cài đặt, mục “%2$@”, để bắt đầu từ bất kỳ chương trình nào. Esc để kết thúc.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.settings</source>
        <comment>Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; %@ is the title of the settings pane with the shortcuts</comment>
        <translation>Gán phím tắt trong Cài đặt, mục “%@”, để bắt đầu từ bất kỳ chương trình nào. Esc để kết thúc.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.menu-or-desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets programs set no global shortcuts; %1$@ is the menu item&apos;s title, %2$@ the command line that starts it</comment>
        <translation>Chọn “%1$@” trong menu khay hệ thống, hoặc gán lệnh %2$@ cho một phím trong cài đặt bàn phím của môi trường desktop, để bắt đầu từ bất kỳ chương trình nào. Esc để kết thúc.</translation>
    </message>
    <message>
        <source>whats-new.smart-element-shortcut.desktop-command</source>
        <comment>Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets programs set no global shortcuts; %@ is the command line that starts it</comment>
        <translation>Gán lệnh %@ cho một phím trong cài đặt bàn phím của môi trường desktop để bắt đầu từ bất kỳ chương trình nào. Esc để kết thúc.</translation>
    </message>
</context>
</TS>
