<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Permissions</name>
    <message>
        <source>file-access.choose-folder-prompt</source>
        <comment>Folder access: confirm-button title of the open panel that asks the user for a folder</comment>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-title</source>
        <comment>Folder access: alert title when the folder bookmark cannot be stored</comment>
        <translation>Chưa được cấp quyền truy cập thư mục</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-message</source>
        <comment>Folder access: alert message when the folder bookmark cannot be stored</comment>
        <translation>Dezavovuru V không thể lưu quyền truy cập vào thư mục này. Vui lòng chọn lại thư mục và xác nhận cấp quyền.</translation>
    </message>
    <message>
        <source>permission-row.screen-recording-unavailable-hint</source>
        <comment>Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)</comment>
        <translation>Dezavovuru V không thể đọc màn hình. Hãy khởi chạy trong một phiên X11 (có đặt DISPLAY), rồi thử lại.</translation>
    </message>
    <message>
        <source>permission-row.required</source>
        <comment>Permission rows of the permissions pane: badge of a required permission</comment>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>permission-row.granted</source>
        <comment>Permission rows of the permissions pane: status badge of a permission that has been granted</comment>
        <translation>Đã cấp</translation>
    </message>
    <message>
        <source>permission-row.optional</source>
        <comment>Onboarding permission rows: badge of a permission the program works without</comment>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>preferences-permissions.intro</source>
        <comment>Permissions settings pane: introduction at the top of the pane</comment>
        <translation>Dezavovuru V cần một số quyền để chụp màn hình và ghi âm thanh.</translation>
    </message>
    <message>
        <source>file-access.folder-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen folder. %@ is the folder&apos;s name.</comment>
        <translation>Thư mục “%@” không tồn tại.</translation>
    </message>
    <message>
        <source>file-access.file-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen file. %@ is the file&apos;s name.</comment>
        <translation>Tệp “%@” không tồn tại.</translation>
    </message>
</context>
</TS>
