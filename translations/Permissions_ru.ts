<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Permissions</name>
    <message>
        <source>file-access.choose-folder-prompt</source>
        <comment>Folder access: confirm-button title of the open panel that asks the user for a folder</comment>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-title</source>
        <comment>Folder access: alert title when the folder bookmark cannot be stored</comment>
        <translation>Доступ к папке не предоставлен</translation>
    </message>
    <message>
        <source>file-access.bookmark-save-failed-message</source>
        <comment>Folder access: alert message when the folder bookmark cannot be stored</comment>
        <translation>Dezavovuru V не удалось сохранить доступ к этой папке. Выберите папку ещё раз и подтвердите разрешение.</translation>
    </message>
    <message>
        <source>permission-row.screen-recording-unavailable-hint</source>
        <comment>Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)</comment>
        <translation>Dezavovuru V не может считать изображение экрана. Запустите программу в сеансе X11 (с заданной переменной DISPLAY) и повторите попытку.</translation>
    </message>
    <message>
        <source>permission-row.required</source>
        <comment>Permission rows of the permissions pane: badge of a required permission</comment>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>permission-row.granted</source>
        <comment>Permission rows of the permissions pane: status badge of a permission that has been granted</comment>
        <translation>Предоставлено</translation>
    </message>
    <message>
        <source>permission-row.optional</source>
        <comment>Onboarding permission rows: badge of a permission the program works without</comment>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>preferences-permissions.intro</source>
        <comment>Permissions settings pane: introduction at the top of the pane</comment>
        <translation>Dezavovuru V требуются определённые разрешения для съёмки экрана и записи звука.</translation>
    </message>
    <message>
        <source>file-access.folder-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen folder. %@ is the folder&apos;s name.</comment>
        <translation>Папка «%@» не существует.</translation>
    </message>
    <message>
        <source>file-access.file-does-not-exist</source>
        <comment>Folder access: reason the program cannot remember a chosen file. %@ is the file&apos;s name.</comment>
        <translation>Файл «%@» не существует.</translation>
    </message>
</context>
</TS>
