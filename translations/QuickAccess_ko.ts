<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QuickAccess</name>
    <message>
        <source>quick-access.edit-video</source>
        <comment>Quick access: tooltip of the card button that opens the video editor</comment>
        <translation>동영상 편집</translation>
    </message>
    <message>
        <source>quick-access.pin-window.lock</source>
        <comment>Quick access: tooltip of the pinned window button that turns the click-through lock on</comment>
        <translation>잠그고 마우스를 올리면 숨기기</translation>
    </message>
    <message>
        <source>quick-access.pin-window.unlock</source>
        <comment>Quick access: tooltip of the pinned window lock button that turns the click-through lock off</comment>
        <translation>고정된 창 잠금 해제</translation>
    </message>
    <message>
        <source>quick-access.pin-window.zoom</source>
        <comment>Quick access: tooltip of the pinned window zoom menu</comment>
        <translation>고정된 창 확대/축소</translation>
    </message>
    <message>
        <source>quick-access.pin-window.fit</source>
        <comment>Quick access: zoom menu item that returns to the fitted size</comment>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.copy-image</source>
        <comment>Pinned screenshot: context menu item that copies the image</comment>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.download-image</source>
        <comment>Pinned screenshot: context menu item that saves the image as a file</comment>
        <translation>이미지 다운로드</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.edit-image</source>
        <comment>Pinned screenshot: context menu item that opens the image in the annotation editor</comment>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.rotate</source>
        <comment>Pinned screenshot: context menu item that turns the image 90 degrees clockwise</comment>
        <translation>회전</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.restore-image-size</source>
        <comment>Pinned screenshot: context menu item that zooms the image back to 100%</comment>
        <translation>이미지 크기 복원</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-disabled-footnote</source>
        <comment>Quick access settings pane: shown under a card action shortcut whose action the user removed from the card</comment>
        <translation>빠른 액세스 설정에서 꺼짐</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-position</source>
        <comment>Quick access settings pane: title of the position section</comment>
        <translation>위치</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-appearance</source>
        <comment>Quick access settings pane: title of the appearance section</comment>
        <translation>모양</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-title</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>열린 항목 자동 숨기기</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-description</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>항목의 창이 열려 있는 동안 스택에서 항목을 일시적으로 숨깁니다.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-title</source>
        <comment>Quick access settings pane: title of the animation style setting</comment>
        <translation>애니메이션 스타일</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-description</source>
        <comment>Quick access settings pane: description of the animation style setting</comment>
        <translation>카드가 스택에 들어오고 나갈 때의 애니메이션을 선택합니다.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-slide</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-scale</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>확대/축소 및 페이드</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-behaviors</source>
        <comment>Quick access settings pane: title of the behaviors section</comment>
        <translation>동작</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-title</source>
        <comment>Quick access settings pane: title of the screen edge setting</comment>
        <translation>화면 가장자리</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-description</source>
        <comment>Quick access settings pane: description of the screen edge setting</comment>
        <translation>오버레이가 표시되는 위치</translation>
    </message>
    <message>
        <source>preferences-quick-access.left</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>preferences-quick-access.right</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-title</source>
        <comment>Quick access settings pane: title of the overlay size setting</comment>
        <translation>오버레이 크기</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-description</source>
        <comment>Quick access settings pane: description of the overlay size setting</comment>
        <translation>떠 있는 미리 보기 크기 조정</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-title</source>
        <comment>Quick access settings pane: title of the floating overlay setting</comment>
        <translation>플로팅 오버레이</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-description</source>
        <comment>Quick access settings pane: description of the floating overlay setting</comment>
        <translation>캡처 후 미리 보기 표시</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-title</source>
        <comment>Quick access settings pane: title of the sound effects setting</comment>
        <translation>효과음</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-description</source>
        <comment>Quick access settings pane: description of the sound effects setting</comment>
        <translation>오버레이가 나타나거나 작업이 완료되면 소리 재생</translation>
    </message>
    <message>
        <source>preferences-quick-access.auto-close-title</source>
        <comment>Quick access settings pane: title of the auto close setting</comment>
        <translation>자동 닫기</translation>
    </message>
    <message>
        <source>preferences-quick-access.close-after</source>
        <comment>Quick access settings pane: label of the slider of the auto-close delay</comment>
        <translation>닫기 시간</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-title</source>
        <comment>Quick access settings pane: title of the pause on hover setting</comment>
        <translation>마우스를 올리면 일시 중지</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-description</source>
        <comment>Quick access settings pane: description of the pause on hover setting</comment>
        <translation>카드 위에 마우스를 올리면 카운트다운 일시 중지</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-title</source>
        <comment>Quick access settings pane: title of the drag and drop setting</comment>
        <translation>끌어서 놓기</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-description</source>
        <comment>Quick access settings pane: description of the drag and drop setting</comment>
        <translation>캡처를 다른 앱으로 끌어 놓기</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-title</source>
        <comment>Quick access settings pane: title of the two finger swipe setting</comment>
        <translation>두 손가락 스와이프</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-description</source>
        <comment>Quick access settings pane: description of the two finger swipe setting</comment>
        <translation>미리 보기에서 가로로 스와이프하여 닫기</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-title</source>
        <comment>Quick access settings pane: title of the swipe sensitivity setting</comment>
        <translation>스와이프 감도</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-description</source>
        <comment>Quick access settings pane: description of the swipe sensitivity setting</comment>
        <translation>트랙패드 스와이프를 카드가 따라가는 속도 조정</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-title</source>
        <comment>Quick access settings pane: title of the trackpad swipe mode setting</comment>
        <translation>트랙패드 스와이프 방향</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-description</source>
        <comment>Quick access settings pane: description of the trackpad swipe mode setting</comment>
        <translation>카드가 손가락을 따라갈지 반대 방향으로 움직일지 선택</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-natural</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>자연스럽게 (손가락 따라가기)</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-inverted</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>반전 (스크롤 따라가기)</translation>
    </message>
    <message>
        <source>preferences-quick-access.keep-open</source>
        <comment>Quick access settings pane: the description shown instead when auto-close is off</comment>
        <translation>직접 닫을 때까지 오버레이 유지</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-preview</source>
        <comment>Quick access settings pane: title of the preview section</comment>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-quick-actions</source>
        <comment>Quick access settings pane: title of the quick actions section</comment>
        <translation>빠른 작업</translation>
    </message>
    <message>
        <source>preferences-quick-access.quick-actions-description</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>목록 행을 끌어 컨텍스트 메뉴 순서를 바꾸십시오. 작업을 미리 보기로 끌어 카드 위치를 지정하십시오.</translation>
    </message>
    <message>
        <source>preferences-quick-access.reset-actions</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>작업 재설정</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-save-or-open</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>저장 / 열기</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-edit</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-pin-to-screen</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-unpin</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>preferences-quick-access.not-on-card</source>
        <comment>Quick access settings pane: badge of an action that has no place on the preview card</comment>
        <translation>카드에 없음</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-top</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-bottom</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-left-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>왼쪽으로 스와이프</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-right-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>오른쪽으로 스와이프</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-action-dismiss</source>
        <comment>Quick access settings pane: the swipe action that dismisses the card</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-actions-description</source>
        <comment>Quick access settings pane: help of the swipe targets</comment>
        <translation>원형 스와이프 대상에 작업을 끌어 놓아 두 손가락 스와이프 후 실행할 작업을 선택하십시오.</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-reset-to-dismiss</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>‘닫기’로 재설정</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-clear-action</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>작업 지우기</translation>
    </message>
    <message>
        <source>preferences-quick-access.closes-after</source>
        <comment>Quick access settings pane: description of the auto-close time. %d is the number of seconds.</comment>
        <translation>%d초 후 닫힘</translation>
    </message>
</context>
</TS>
