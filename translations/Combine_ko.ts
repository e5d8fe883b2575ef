<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Combine</name>
    <message>
        <source>combine.mode</source>
        <comment>Image combining: title of the combine mode picker</comment>
        <translation>결합 모드</translation>
    </message>
    <message>
        <source>combine.auto-stitch</source>
        <comment>Image combining: mode that stitches the images automatically</comment>
        <translation>자동 이어 붙이기</translation>
    </message>
    <message>
        <source>combine.free-canvas</source>
        <comment>Image combining: mode that arranges the images freely on a canvas</comment>
        <translation>자유 캔버스</translation>
    </message>
    <message>
        <source>combine.arrangement</source>
        <comment>Image combining: section title of the arrangement controls</comment>
        <translation>배열</translation>
    </message>
    <message>
        <source>combine.spacing</source>
        <comment>Image combining: section title of the spacing controls</comment>
        <translation>간격</translation>
    </message>
    <message>
        <source>combine.image-gap</source>
        <comment>Image combining: label of the gap between combined images</comment>
        <translation>이미지 간격</translation>
    </message>
    <message>
        <source>combine.images</source>
        <comment>Image combining: section title of the image list</comment>
        <translation>이미지</translation>
    </message>
    <message>
        <source>combine.move-earlier</source>
        <comment>Image combining: moves an image earlier in the list</comment>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>combine.move-later</source>
        <comment>Image combining: moves an image later in the list</comment>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>combine.smart</source>
        <comment>Image combining: direction chosen automatically</comment>
        <translation>스마트</translation>
    </message>
    <message>
        <source>combine.horizontal</source>
        <comment>Image combining: images side by side</comment>
        <translation>가로</translation>
    </message>
    <message>
        <source>combine.vertical</source>
        <comment>Image combining: images one above the other</comment>
        <translation>세로</translation>
    </message>
    <message>
        <source>combine.open</source>
        <comment>Action that opens image combining in the annotation editor</comment>
        <translation>이미지 결합</translation>
    </message>
    <message>
        <source>combine.picker-title</source>
        <comment>Combine image picker title</comment>
        <translation>결합할 이미지 선택</translation>
    </message>
    <message>
        <source>combine.picker-message</source>
        <comment>Combine image picker message</comment>
        <translation>이미지를 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>combine.picker-confirm</source>
        <comment>Combine image picker confirmation</comment>
        <translation>결합</translation>
    </message>
    <message>
        <source>combine.save-title</source>
        <comment>Image combining: title of the dialog that exports the combined image</comment>
        <translation>결합된 이미지 저장</translation>
    </message>
    <message>
        <source>combine.save-message</source>
        <comment>Image combining: message of the dialog that exports the combined image</comment>
        <translation>이어 붙인 결과를 내보낼 방법을 선택하십시오.</translation>
    </message>
    <message>
        <source>combine.save-to-file</source>
        <comment>Image combining: export choice that saves the combined image to a file</comment>
        <translation>파일로 저장…</translation>
    </message>
    <message>
        <source>combine.copy-to-clipboard</source>
        <comment>Image combining: export choice that copies the combined image to the clipboard</comment>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>combine.image-index</source>
        <comment>Image combining: item of the image order list. %d is the image position, counted from 1.</comment>
        <translation>이미지 %d</translation>
    </message>
</context>
</TS>
