<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Localizable</name>
    <message>
        <source>Open in Finder</source>
        <comment>History context menu item that shows the capture&apos;s file in the file manager</comment>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>History context menu item that copies the capture</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>History context menu item that opens the capture in its editor</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>History context menu item that deletes the capture at once</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>File missing</source>
        <comment>History card notice over a capture whose file is gone</comment>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>Search captures</source>
        <comment>History panel: placeholder of the search field</comment>
        <translation>캡처 검색</translation>
    </message>
    <message>
        <source>App</source>
        <comment>About settings pane: the attribution card&apos;s label before the program&apos;s name</comment>
        <translation>앱</translation>
    </message>
    <message>
        <source>Dezavovuru V</source>
        <comment>About settings pane: the program&apos;s name in the attribution card</comment>
        <translation>Dezavovuru V</translation>
    </message>
    <message>
        <source>BETA</source>
        <comment>Settings sidebar: the update channel pill while the beta channel is chosen</comment>
        <translation>베타</translation>
    </message>
    <message>
        <source>STABLE</source>
        <comment>Settings sidebar: the update channel pill while the stable channel is chosen</comment>
        <translation>안정</translation>
    </message>
    <message>
        <source>MOV</source>
        <comment>Capture settings pane: the QuickTime choice of the video format picker</comment>
        <translation>MOV</translation>
    </message>
    <message>
        <source>MP4</source>
        <comment>Capture settings pane: the MPEG-4 choice of the video format picker</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>30 FPS</source>
        <comment>Capture settings pane: a choice of the recording frame rate picker</comment>
        <translation>30 FPS</translation>
    </message>
    <message>
        <source>60 FPS</source>
        <comment>Capture settings pane: a choice of the recording frame rate picker</comment>
        <translation>60 FPS</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <comment>Quick properties bar: help of the arrow bend tile (action, then the current side)</comment>
        <translation>%@: %@</translation>
    </message>
</context>
</TS>
