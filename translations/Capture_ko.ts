<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Capture</name>
    <message>
        <source>capture-kind.dadevoviza</source>
        <comment>Generic label for screenshot capture type</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>capture-kind.recording</source>
        <comment>Generic label for recording capture type</comment>
        <translation>녹화</translation>
    </message>
    <message>
        <source>preferences-capture.section-app-windows</source>
        <comment>Capture settings: section title</comment>
        <translation>앱 창</translation>
    </message>
    <message>
        <source>preferences-capture.section-desktop</source>
        <comment>Capture settings: section title</comment>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-format</source>
        <comment>Capture settings: section title</comment>
        <translation>형식</translation>
    </message>
    <message>
        <source>preferences-capture.section-screenshot-preset</source>
        <comment>Capture settings: section title</comment>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>preferences-capture.section-scrolling-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>preferences-capture.section-output-naming</source>
        <comment>Capture settings: section title</comment>
        <translation>출력 이름 지정</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-format</source>
        <comment>Capture settings: section title</comment>
        <translation>녹화 형식</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-quality</source>
        <comment>Capture settings: section title</comment>
        <translation>녹화 품질</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-behavior</source>
        <comment>Capture settings: section title</comment>
        <translation>녹화 동작</translation>
    </message>
    <message>
        <source>preferences-capture.section-recording-controls</source>
        <comment>Capture settings: section title</comment>
        <translation>녹화 컨트롤</translation>
    </message>
    <message>
        <source>preferences-capture.section-mouse-highlight</source>
        <comment>Capture settings: section title</comment>
        <translation>마우스 강조</translation>
    </message>
    <message>
        <source>preferences-capture.section-keystroke-overlay</source>
        <comment>Capture settings: section title</comment>
        <translation>키 입력 오버레이</translation>
    </message>
    <message>
        <source>preferences-capture.section-audio</source>
        <comment>Capture settings: section title</comment>
        <translation>오디오</translation>
    </message>
    <message>
        <source>preferences-capture.section-after-capture</source>
        <comment>Capture settings: section title</comment>
        <translation>캡처 후</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dadevovizas에 포함</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-screenshots-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Dadevovizas&quot; setting</comment>
        <translation>캡처한 이미지에 주석 편집기 같은 Dezavovuru V 창 표시</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>녹화에 포함</translation>
    </message>
    <message>
        <source>preferences-capture.include-in-recordings-description</source>
        <comment>Capture settings: one-line description under the &quot;Include in Recordings&quot; setting</comment>
        <translation>녹화한 동영상에 주석 편집기 같은 Dezavovuru V 창 표시</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>바탕 화면 아이콘 숨기기</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-icons-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop icons&quot; setting</comment>
        <translation>캡처하는 동안 아이콘을 일시적으로 숨김</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>바탕 화면 위젯 숨기기</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-widgets-description</source>
        <comment>Capture settings: one-line description under the &quot;Hide desktop widgets&quot; setting</comment>
        <translation>캡처하는 동안 위젯을 일시적으로 숨김</translation>
    </message>
    <message>
        <source>preferences-capture.hide-desktop-needs-compositor</source>
        <comment>Capture settings: note under the desktop icon and widget switches while no compositing manager runs</comment>
        <translation>데스크톱 아이콘과 위젯을 제외하려면 컴포지팅 관리자가 필요합니다. 실행 중인 관리자가 없으므로 캡처에 데스크톱이 그대로 나타납니다.</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>선택 영역 오버레이 표시</translation>
    </message>
    <message>
        <source>preferences-capture.show-selection-area-overlay-description</source>
        <comment>Capture settings: one-line description under the &quot;Show selection area overlay&quot; setting</comment>
        <translation>캡처하는 동안 선택 영역 바깥의 배경을 어둡게 표시</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>커서 아래의 창 자동 감지</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-window-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Automatically detect window under cursor&quot; setting</comment>
        <translation>먼저 키를 누르지 않아도 커서 아래의 창을 강조 표시하고 선택합니다. 직접 선택하려면 드래그하십시오</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>창뿐 아니라 특정 요소도 감지</translation>
    </message>
    <message>
        <source>preferences-capture.auto-detect-element-under-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Also detect specific elements, not just windows&quot; setting</comment>
        <translation>마우스를 올리면 창 전체 대신 특정 버튼, 팝업, 웹 페이지 요소를 강조 표시합니다. 위 설정이 필요합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>돋보기 확대/축소 방향 반전</translation>
    </message>
    <message>
        <source>preferences-capture.reverse-magnifier-zoom-direction-description</source>
        <comment>Capture settings: one-line description under the &quot;Reverse magnifier zoom direction&quot; setting</comment>
        <translation>스크롤 휠 확대/축소 방향 반전 (아래로 스크롤하면 확대)</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>기본적으로 돋보기 표시</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-by-default-description</source>
        <comment>Capture settings: one-line description under the &quot;Show magnifier by default&quot; setting</comment>
        <translation>Ctrl+스크롤 없이 돋보기가 켜진 상태로 영역 선택 시작</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>색상 선택 패널 표시</translation>
    </message>
    <message>
        <source>preferences-capture.show-magnifier-color-panel-description</source>
        <comment>Capture settings: one-line description under the &quot;Show color picker panel&quot; setting</comment>
        <translation>돋보기 미리 보기 아래에 색상 견본과 16진수 값을 표시합니다. 끄면 픽셀 격자와 십자선만 표시됩니다</translation>
    </message>
    <message>
        <source>preferences-capture.overlay-section</source>
        <comment>Capture settings: section title</comment>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>preferences-capture.magnifier-zoom-section</source>
        <comment>Capture settings: section title</comment>
        <translation>돋보기 배율</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-title</source>
        <comment>Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes &quot;Include mouse pointer in recorded videos and GIFs&quot; as its description</comment>
        <translation>커서 표시</translation>
    </message>
    <message>
        <source>preferences-capture.show-cursor-description</source>
        <comment>Capture settings: one-line description under the &quot;Show cursor&quot; setting</comment>
        <translation>스크린샷에 마우스 포인터 포함</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>창 그림자 포함</translation>
    </message>
    <message>
        <source>preferences-capture.include-window-shadow-description</source>
        <comment>Capture settings: one-line description under the &quot;Include window shadow&quot; setting</comment>
        <translation>앱 캡처 시 창 그림자 표시</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>화면 고정</translation>
    </message>
    <message>
        <source>preferences-capture.freeze-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Freeze screen&quot; setting</comment>
        <translation>선택하는 동안 화면을 고정합니다. 정지된 화면을 유지하려면 켜십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>호버 통과</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-description</source>
        <comment>Capture settings: one-line description under the &quot;Hover passthrough&quot; setting</comment>
        <translation>아래에 있는 앱과의 상호 작용을 고정하여 표시된 도구 설명과 호버 상태를 캡처할 수 있습니다. 선택하는 동안 포인터와 키보드를 점유합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.live-passthrough-permission-hint</source>
        <comment>Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs</comment>
        <translation>호버 통과 기능은 전역 마우스 및 키보드 이벤트를 감지하기 위해 포인터와 키보드를 점유해야 합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.recording-show-cursor-description</source>
        <comment>Capture settings: description of the cursor row on the recording sub-pane</comment>
        <translation>녹화한 동영상과 GIF에 마우스 포인터 포함</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>선택하지 않은 영역 어둡게</translation>
    </message>
    <message>
        <source>preferences-capture.recording-dim-non-selected-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Dim Non-Selected Area&quot; setting</comment>
        <translation>녹화하는 동안 녹화 영역 바깥을 어둡게 하여 캡처 영역이 돋보이게 합니다. 끄면 녹화 중에도 다른 창이 완전히 보이고 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>preferences-capture.image-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Image Format&quot; setting</comment>
        <translation>캡처한 스크린샷의 출력 형식</translation>
    </message>
    <message>
        <source>preferences-capture.webp-warning</source>
        <comment>Capture settings: shown while WebP is the chosen screenshot format</comment>
        <translation>WebP 인코딩은 다른 형식보다 느립니다. 더 빠르게 캡처하려면 PNG 또는 JPEG를 사용하십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.jpeg-cutout-note</source>
        <comment>Capture settings: shown while JPEG is the chosen screenshot format</comment>
        <translation>개체 잘라내기 캡처에는 투명도가 필요합니다. JPEG를 선택해도 Dezavovuru V는 PNG로 저장합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>기본 프리셋</translation>
    </message>
    <message>
        <source>preferences-capture.default-preset-description</source>
        <comment>Capture settings: one-line description under the &quot;Default Preset&quot; setting</comment>
        <translation>스크린샷을 캡처할 때마다 바로 주석 프리셋 적용</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>세션 안내 표시</translation>
    </message>
    <message>
        <source>preferences-capture.show-session-hints-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Session Hints&quot; setting</comment>
        <translation>스크롤 캡처 세션을 시작할 때 안내 표시 유지</translation>
    </message>
    <message>
        <source>preferences-capture.scrolling-capture-info</source>
        <comment>Capture settings: informational note of the scrolling capture section</comment>
        <translation>움직이는 콘텐츠만 선택한 다음 일정한 속도로 한 방향으로 스크롤하면 가장 좋은 결과를 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>Dezavovuru 템플릿</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Dezavovuru Template&quot; setting</comment>
        <translation>자동 저장되는 스크린샷의 파일 이름 또는 하위 폴더 경로 패턴</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>녹화 템플릿</translation>
    </message>
    <message>
        <source>preferences-capture.recording-template-description</source>
        <comment>Capture settings: one-line description under the &quot;Recording Template&quot; setting</comment>
        <translation>자동 저장되는 녹화의 파일 이름 또는 하위 폴더 경로 패턴</translation>
    </message>
    <message>
        <source>preferences-capture.available-tokens</source>
        <comment>Capture settings: the list of file-name template tokens shown under the two templates</comment>
        <translation>사용 가능한 토큰: {datetime}, {date}, {year}, {yearShort}, {month}, {monthName}, {monthShort}, {day}, {time}, {ms}, {timestamp}, {type}, {appName}. 하위 폴더를 만들려면 /를 사용하십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.reset-naming-defaults</source>
        <comment>Capture settings: button that puts both templates back to their defaults</comment>
        <translation>이름 지정 기본값으로 재설정</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>동영상 형식</translation>
    </message>
    <message>
        <source>preferences-capture.video-format-description</source>
        <comment>Capture settings: one-line description under the &quot;Video Format&quot; setting</comment>
        <translation>MOV는 품질이 더 좋습니다. MP4는 호환성이 더 넓습니다.</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>preferences-capture.frame-rate-description</source>
        <comment>Capture settings: one-line description under the &quot;Frame Rate&quot; setting</comment>
        <translation>FPS가 높을수록 움직임이 부드러워집니다</translation>
    </message>
    <message>
        <source>preferences-capture.quality-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>품질</translation>
    </message>
    <message>
        <source>preferences-capture.quality-description</source>
        <comment>Capture settings: one-line description under the &quot;Quality&quot; setting</comment>
        <translation>품질이 높을수록 파일 크기가 커집니다</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>마지막 영역 기억</translation>
    </message>
    <message>
        <source>preferences-capture.remember-last-area-description</source>
        <comment>Capture settings: one-line description under the &quot;Remember Last Area&quot; setting</comment>
        <translation>다음 캡처 시 이전 녹화 영역 복원</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>플로팅 컨트롤 표시</translation>
    </message>
    <message>
        <source>preferences-capture.hover-bar-visible-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Floating Controls&quot; setting</comment>
        <translation>녹화하는 동안 화면에 컨트롤을 표시합니다. 숨긴 경우 트레이 아이콘을 사용하여 중지하십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>트레이에 타이머 표시</translation>
    </message>
    <message>
        <source>preferences-capture.menu-bar-time-description</source>
        <comment>Capture settings: one-line description under the &quot;Show Timer in Menu Bar&quot; setting</comment>
        <translation>상태 아이콘 옆에 경과 시간을 표시합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-title</source>
        <comment>Capture settings: title of the click highlight size setting</comment>
        <translation>강조 크기</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-title</source>
        <comment>Capture settings: title of the click ripple duration setting</comment>
        <translation>애니메이션 지속 시간</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>물결 수</translation>
    </message>
    <message>
        <source>preferences-capture.ripple-count-description</source>
        <comment>Capture settings: one-line description under the &quot;Ripple Count&quot; setting</comment>
        <translation>퍼져 나가는 고리 수</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>강조 색상</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-color-description</source>
        <comment>Capture settings: one-line description under the &quot;Highlight Color&quot; setting</comment>
        <translation>클릭 고리 색상</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-title</source>
        <comment>Capture settings: title of the click ring opacity setting</comment>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-title</source>
        <comment>Capture settings: title of the keystroke badge font size setting</comment>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>preferences-capture.position-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>위치</translation>
    </message>
    <message>
        <source>preferences-capture.position-description</source>
        <comment>Capture settings: one-line description under the &quot;Position&quot; setting</comment>
        <translation>녹화 영역에서 배지 위치</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-title</source>
        <comment>Capture settings: title of the keystroke badge display time setting</comment>
        <translation>표시 시간</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>preferences-capture.system-audio-description</source>
        <comment>Capture settings: one-line description under the &quot;System Audio&quot; setting</comment>
        <translation>앱 소리 캡처</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-description</source>
        <comment>Capture settings: description of the microphone setting row of the audio section</comment>
        <translation>음성 캡처</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>마이크 입력</translation>
    </message>
    <message>
        <source>preferences-capture.microphone-input-description</source>
        <comment>Capture settings: one-line description under the &quot;Microphone Input&quot; setting</comment>
        <translation>녹화에 사용할 내장 또는 외장 마이크 선택</translation>
    </message>
    <message>
        <source>preferences-capture.remove-background</source>
        <comment>Capture settings: caption above the background removal (object cutout) settings</comment>
        <translation>배경 제거</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>피사체 자동 자르기</translation>
    </message>
    <message>
        <source>preferences-capture.auto-crop-subject-description</source>
        <comment>Capture settings: one-line description under the &quot;Auto-Crop Subject&quot; setting</comment>
        <translation>캡처 및 주석 편집기의 배경 제거에 적용</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-tab</source>
        <comment>Capture settings: title of the OCR sub-pane</comment>
        <translation>OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notifications-section</source>
        <comment>Capture settings: section title</comment>
        <translation>알림</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-text-actions-section</source>
        <comment>Capture settings: section title</comment>
        <translation>텍스트 작업</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-hint</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>Dezavovuru V가 인식된 텍스트를 표시할 수 있도록 알림을 허용하십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-allow-action</source>
        <comment>Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification permission; the button asks for it</comment>
        <translation>허용</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-notification-denied-hint</source>
        <comment>Capture settings: shown there while that permission is denied</comment>
        <translation>시스템 설정에서 Dezavovuru V 알림이 꺼져 있습니다. OCR은 계속 작동하며 텍스트를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>OCR 알림</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-success-notification-description</source>
        <comment>Capture settings: one-line description under the &quot;OCR Notifications&quot; setting</comment>
        <translation>OCR 후 인식된 텍스트를 시스템 알림으로 표시</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-title</source>
        <comment>Capture settings: title of a setting row</comment>
        <translation>링크 감지</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-link-detection-description</source>
        <comment>Capture settings: one-line description under the &quot;Detect Links&quot; setting</comment>
        <translation>캡처한 텍스트에서 찾은 웹 링크 열기 제안</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-section</source>
        <comment>Capture settings: section title</comment>
        <translation>OCR 모델</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-title</source>
        <comment>Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>내장 OCR</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-builtin-description</source>
        <comment>Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>Tesseract 기기 내 인식</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-default-badge</source>
        <comment>Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model</comment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-custom-badge</source>
        <comment>Capture settings: badge of each row of a user-added endpoint</comment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove</source>
        <comment>Capture settings: button or menu item that removes a custom model</comment>
        <translation>제거</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-title</source>
        <comment>Capture settings: title of the alert that confirms the removal</comment>
        <translation>사용자 지정 모델을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-add-custom</source>
        <comment>Capture settings: button that opens the sheet to add a custom OCR model</comment>
        <translation>사용자 지정 모델 추가…</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-edit</source>
        <comment>Capture settings: menu item that opens the sheet of a custom model for editing</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-connection</source>
        <comment>Capture settings: button or menu item that probes a custom endpoint</comment>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-title</source>
        <comment>Alert title shown when a custom OCR endpoint test succeeds</comment>
        <translation>연결 성공</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-failed-title</source>
        <comment>Alert title shown when a custom OCR endpoint test fails</comment>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-add-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>사용자 지정 모델 추가</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-edit-title</source>
        <comment>Capture settings: title of the custom model sheet when it adds or edits a model</comment>
        <translation>사용자 지정 모델 편집</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-description</source>
        <comment>Capture settings: the text at the top of the sheet</comment>
        <translation>OpenAI 호환 엔드포인트(LLM API, Ollama, vLLM, LM Studio)를 연결하십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-name</source>
        <comment>Capture settings, custom OCR model sheet: label of the name field</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-base-url</source>
        <comment>Capture settings, custom OCR model sheet: label of the server base URL field</comment>
        <translation>서버 / API 기본 URL</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-model-identifier</source>
        <comment>Capture settings: label of the field for the model name on the provider&apos;s side</comment>
        <translation>모델 식별자</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key</source>
        <comment>Capture settings, custom OCR model sheet: label of the optional API key field</comment>
        <translation>API 키 (선택 사항)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-api-key-keep-hint</source>
        <comment>Capture settings: shown when an endpoint that already has a stored key is edited</comment>
        <translation>기존 키를 유지하려면 비워 두십시오.</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-sheet-prompt</source>
        <comment>Capture settings: label of the field for a prompt that replaces the default one</comment>
        <translation>프롬프트 (선택 사항)</translation>
    </message>
    <message>
        <source>preferences-capture.dadevoviza-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>Dezavovuru 미리 보기: %@</translation>
    </message>
    <message>
        <source>preferences-capture.recording-preview</source>
        <comment>Capture settings: file-name template preview; %@ is the preview file name</comment>
        <translation>녹화 미리 보기: %@</translation>
    </message>
    <message>
        <source>preferences-capture.highlight-size-description</source>
        <comment>Capture settings: description of the click highlight size; %d is the size in pixels</comment>
        <translation>물결 효과 지름 (%dpx)</translation>
    </message>
    <message>
        <source>preferences-capture.animation-duration-description</source>
        <comment>Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal</comment>
        <translation>물결 확산 속도 (%@s)</translation>
    </message>
    <message>
        <source>preferences-capture.opacity-description</source>
        <comment>Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)</comment>
        <translation>고리 투명도 (%d%%)</translation>
    </message>
    <message>
        <source>preferences-capture.font-size-description</source>
        <comment>Capture settings: description of the keystroke badge font size; %d is the size in points</comment>
        <translation>배지 텍스트 크기 (%dpt)</translation>
    </message>
    <message>
        <source>preferences-capture.display-duration-description</source>
        <comment>Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal</comment>
        <translation>배지가 사라지기 전 시간 (%@s)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-test-success-latency</source>
        <comment>Capture settings: result of a successful endpoint test; %d is the latency in milliseconds</comment>
        <translation>연결됨 (%d ms)</translation>
    </message>
    <message>
        <source>preferences-capture.ocr-model-remove-custom-message</source>
        <comment>Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name</comment>
        <translation>‘%@’ 및 저장된 API 키가 삭제됩니다.</translation>
    </message>
    <message>
        <source>preferences-capture.section-annotate</source>
        <comment>Annotation settings: title of the pane&apos;s section of editor behaviour</comment>
        <translation>동작</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-title</source>
        <comment>Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>기본 도구</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-default-tool-description</source>
        <comment>Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last tool is off</comment>
        <translation>마지막 도구 기억이 꺼져 있을 때 선택되는 도구</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>마지막 도구 기억</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-remember-last-tool-description</source>
        <comment>Annotation settings: one-line description under the &quot;Remember Last Tool&quot; setting</comment>
        <translation>스크린샷에 주석을 달 때마다 마지막으로 선택한 도구로 시작</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>도구 기본값 동기화</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-quick-properties-sync-description</source>
        <comment>Annotation settings: one-line description under the &quot;Sync tool defaults&quot; setting</comment>
        <translation>호환되는 주석 도구에 하나의 기본값 세트를 사용합니다. 끄면 도구마다 색상, 선, 반경, 텍스트 크기, 워터마크 값을 따로 유지합니다.</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-title</source>
        <comment>Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>결합 결과를 현재 편집의 일부로 저장</translation>
    </message>
    <message>
        <source>preferences-capture.combine-save-as-edit-description</source>
        <comment>Annotation settings, description: whether saving after images were combined in the editor silently updates the current edit</comment>
        <translation>편집기에서 이미지를 이어 붙일 때 새 결합 이미지를 내보낼지 묻지 않고 저장하면 현재 스크린샷이 업데이트됩니다.</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-title</source>
        <comment>Annotation settings: title of a setting row</comment>
        <translation>주석 편집기를 열 때 클립보드 이미지</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-description</source>
        <comment>Annotation settings: one-line description under the &quot;Clipboard image on Open Annotate&quot; setting</comment>
        <translation>주석 편집기를 열 때 클립보드에 이미지가 있으면 수행할 작업 선택</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-ask</source>
        <comment>Annotation settings: clipboard image behaviour that asks every time</comment>
        <translation>항상 묻기</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-load-automatically</source>
        <comment>Annotation settings: clipboard image behaviour that loads the image automatically</comment>
        <translation>자동으로 불러오기</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-clipboard-do-nothing</source>
        <comment>Annotation settings: clipboard image behaviour that ignores the clipboard</comment>
        <translation>아무 작업 안 함</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>놓은 후 닫기</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-close-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Close after drop&quot; setting</comment>
        <translation>앱으로 끌어 놓기에 성공하면 주석 편집기를 자동으로 닫기</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-title</source>
        <comment>Annotation settings, title: the two settings that apply after an image was dragged from the editor into another application</comment>
        <translation>놓은 후 다시 활성화</translation>
    </message>
    <message>
        <source>preferences-capture.annotate-bring-forward-after-drag-description</source>
        <comment>Annotation settings: one-line description under the &quot;Reactivate after drop&quot; setting</comment>
        <translation>편집기가 열려 있으면 놓기가 끝난 후 Dezavovuru V를 앞으로 가져오고 주석 편집기에 포커스</translation>
    </message>
    <message>
        <source>after-capture.copy-file-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>after-capture.save-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-action</source>
        <comment>After-capture settings: action title</comment>
        <translation>주석 편집기 열기</translation>
    </message>
    <message>
        <source>after-capture.show-quick-access-description</source>
        <comment>After-capture settings: description of the show-quick-access action</comment>
        <translation>빠른 작업 오버레이 표시</translation>
    </message>
    <message>
        <source>after-capture.copy-file-description</source>
        <comment>After-capture settings: description of the copy-file action</comment>
        <translation>클립보드에 자동으로 복사</translation>
    </message>
    <message>
        <source>after-capture.save-description</source>
        <comment>After-capture settings: description of the save action</comment>
        <translation>내보내기 위치에 저장</translation>
    </message>
    <message>
        <source>after-capture.open-annotate-description</source>
        <comment>After-capture settings: description of the open-annotate-editor action</comment>
        <translation>캡처 후 주석 편집기 열기</translation>
    </message>
    <message>
        <source>after-capture.accessibility-label</source>
        <comment>After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second %@ the capture kind (screenshot or recording)</comment>
        <translation>%@ - %@</translation>
    </message>
    <message>
        <source>screen-capture.permission-denied</source>
        <comment>Screenshot capture error: screenshot attempted without screen-recording permission</comment>
        <translation>화면 캡처 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>screen-capture.no-display-found</source>
        <comment>Screenshot capture error: no display matches the screenshot target</comment>
        <translation>캡처할 디스플레이를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A.</comment>
        <translation>이전 영역이 없습니다. 먼저 %@(으)로 영역을 선택하십시오</translation>
    </message>
    <message>
        <source>screen-capture.repeat-area-no-previous-selection-menu</source>
        <comment>Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area.</comment>
        <translation>이전 영역이 없습니다. 먼저 트레이 메뉴의 ‘%@’(으)로 영역을 선택하십시오</translation>
    </message>
    <message>
        <source>screen-capture.save-location-permission-required</source>
        <comment>Screenshot capture error: the save folder has not been granted</comment>
        <translation>저장 위치 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>screen-capture.unable-to-capture-selected-area</source>
        <comment>Screenshot capture error: the selected area cannot be captured</comment>
        <translation>선택한 영역을 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-crop-captured-image</source>
        <comment>Screenshot capture error: the captured image cannot be cropped to the selection</comment>
        <translation>캡처한 이미지를 자를 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.no-active-window-to-capture</source>
        <comment>Screenshot capture error: the active-window capture finds no window to capture</comment>
        <translation>캡처할 활성 창을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.window-capture-not-offered</source>
        <comment>Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found</comment>
        <translation>이 데스크톱에서는 창 캡처를 사용할 수 없습니다. 데스크톱이 프로그램에 창의 위치를 알려 주지 않습니다. 대신 영역이나 전체 화면을 캡처하세요.</translation>
    </message>
    <message>
        <source>screen-capture.webp-encoding-failed</source>
        <comment>Screenshot capture error: WebP encoding fails</comment>
        <translation>WebP 인코딩에 실패했습니다</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination</source>
        <comment>Screenshot capture error: no image writer can be created for the file</comment>
        <translation>이미지 대상을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-image-destination-because</source>
        <comment>Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system&apos;s error description, such as that the folder is read-only</comment>
        <translation>이미지 대상을 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk</source>
        <comment>Screenshot capture error: writing the image file fails</comment>
        <translation>이미지를 디스크에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-write-image-to-disk-because</source>
        <comment>Screenshot capture error: writing the image file fails; %@ is the file system&apos;s error description, such as that the disk is full</comment>
        <translation>이미지를 디스크에 쓰지 못했습니다: %@</translation>
    </message>
    <message>
        <source>screen-capture.selection-outside-display-bounds</source>
        <comment>Screenshot capture error: the selection lies outside the display</comment>
        <translation>선택한 영역이 디스플레이 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>screen-capture.failed-to-create-image-from-frame</source>
        <comment>Screenshot capture error: a captured stream frame cannot be turned into an image</comment>
        <translation>캡처한 프레임에서 이미지를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>screen-capture.cancelled</source>
        <comment>Screenshot capture error: the capture was cancelled</comment>
        <translation>캡처가 취소되었습니다</translation>
    </message>
    <message>
        <source>screen-capture.capture-failed</source>
        <comment>Screenshot capture error: the capture fails; %@ is the lower-level reason</comment>
        <translation>캡처 실패: %@</translation>
    </message>
    <message>
        <source>screen-capture.save-failed</source>
        <comment>Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason</comment>
        <translation>스크린샷을 저장하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-title</source>
        <comment>Title of the desktop notification when a screenshot could not be saved in its folder</comment>
        <translation>스크린샷이 저장되지 않음</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-temporary-file</source>
        <comment>A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
임시 파일 %@(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-kept-and-copied</source>
        <comment>A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file&apos;s name</comment>
        <translation>%@
임시 파일 %@(으)로 보관하고 클립보드에 복사했습니다.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-copied-to-clipboard</source>
        <comment>A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed</comment>
        <translation>%@
클립보드에 복사했습니다.</translation>
    </message>
    <message>
        <source>screen-capture.unsaved-show-in-folder</source>
        <comment>Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager</comment>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>screen-capture.could-not-create-directory</source>
        <comment>Screenshot capture error: the save folder cannot be created; %@ is the file system&apos;s error description</comment>
        <translation>저장 폴더를 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <source>screen-capture.file-write-verification-failed</source>
        <comment>Screenshot capture error: the written file is missing or empty; %@ is the file name</comment>
        <translation>%@ 파일 쓰기 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>screen-capture.application-mode-hint</source>
        <comment>Area selection overlay hint in region mode; %@ is the key that switches to window picking</comment>
        <translation>앱 창을 선택하려면 %@ 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.manual-mode-hint</source>
        <comment>Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection</comment>
        <translation>영역을 직접 선택하려면 %@ 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.output.saved-to-clipboard</source>
        <comment>Toast after the capture overlay copies the annotated image to the clipboard</comment>
        <translation>클립보드에 저장됨</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-image-failed</source>
        <comment>Error toast when rendering the annotated image or writing it to the clipboard failed</comment>
        <translation>이미지를 클립보드에 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.output.copy-text-failed</source>
        <comment>Error toast when a text could not be written to the clipboard</comment>
        <translation>텍스트를 클립보드에 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.output.render-failed</source>
        <comment>Error toast when rendering the annotated screenshot for an output action failed</comment>
        <translation>스크린샷을 렌더링할 수 없습니다</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-color-value-copied</source>
        <comment>Magnifier feedback shown after the sampled color value was copied</comment>
        <translation>색상 값을 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-ui-elements-hint</source>
        <comment>Magnifier hint line shown in window detection mode; Tab switches to UI element detection</comment>
        <translation>UI 요소를 감지하려면 Tab 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-detect-windows-hint</source>
        <comment>Magnifier hint line shown in UI element detection mode; Tab switches back to window detection</comment>
        <translation>창을 감지하려면 Tab 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-copy-color-value-hint</source>
        <comment>Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)</comment>
        <translation>색상 값을 복사하려면 %@ 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.magnifier-switch-color-format-hint</source>
        <comment>Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)</comment>
        <translation>RGB/HEX를 전환하려면 %@ 키를 누르십시오</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-screenshot</source>
        <comment>Capture mode switch bar tab: regular screenshot (current mode)</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-scrollshot</source>
        <comment>Capture mode switch bar tab: scrolling screenshot</comment>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-record-screen</source>
        <comment>Capture mode switch bar tab: screen recording</comment>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>screen-capture.mode-bar-image-to-text</source>
        <comment>Capture mode switch bar tab: extract text (OCR) from the selection</comment>
        <translation>이미지를 텍스트로</translation>
    </message>
    <message>
        <source>ocr.capturing-content</source>
        <comment>Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured</comment>
        <translation>캡처 중...</translation>
    </message>
    <message>
        <source>ocr.extracting-content</source>
        <comment>Text recognition: progress toast while text or QR content is extracted</comment>
        <translation>콘텐츠 추출 중...</translation>
    </message>
    <message>
        <source>ocr.preparing-first-use</source>
        <comment>Text recognition: progress text shown in place of &quot;Extracting content...&quot; while the system is still loading its text-recognition models (first use after installation or after a system update)</comment>
        <translation>처음 사용을 위해 텍스트 인식을 준비하고 있습니다. 한 번만 진행되며 약 30초가 걸립니다...</translation>
    </message>
    <message>
        <source>ocr.image-conversion-failed</source>
        <comment>Text recognition error: the image cannot be converted for recognition</comment>
        <translation>OCR 처리를 위해 이미지를 변환하지 못했습니다</translation>
    </message>
    <message>
        <source>ocr.no-text-found</source>
        <comment>Text recognition error: no text in the selected area</comment>
        <translation>선택한 영역에서 텍스트를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>ocr.clipboard-write-failed</source>
        <comment>Text recognition error: the recognised text did not reach the clipboard</comment>
        <translation>인식된 텍스트를 클립보드에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>ocr.notification-copied-title</source>
        <comment>Text recognition: system notification title after recognised text was copied</comment>
        <translation>텍스트가 복사되었습니다</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-title</source>
        <comment>Text recognition: system notification title when no readable text is found</comment>
        <translation>텍스트가 감지되지 않음</translation>
    </message>
    <message>
        <source>ocr.notification-no-text-body</source>
        <comment>Text recognition: body of the system notification when no readable text is found</comment>
        <translation>Dezavovuru V가 선택한 영역에서 읽을 수 있는 텍스트를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>ocr.notification-failed-title</source>
        <comment>Text recognition: system notification title when recognition fails</comment>
        <translation>OCR 실패</translation>
    </message>
    <message>
        <source>ocr.notification-failed-body</source>
        <comment>Text recognition: body of the system notification when recognition fails</comment>
        <translation>Dezavovuru V가 선택한 영역의 텍스트를 인식하지 못했습니다.</translation>
    </message>
    <message>
        <source>ocr.qr-codes-label</source>
        <comment>Text recognition: section title put on the clipboard ahead of several QR payloads</comment>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>ocr.qr-text-only-unsupported</source>
        <comment>Text recognition warning: a QR code was found whose content is not text</comment>
        <translation>QR 코드가 감지되었지만 Dezavovuru V는 텍스트 형식의 QR 콘텐츠만 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>ocr.link-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds one web link</comment>
        <translation>링크가 감지됨</translation>
    </message>
    <message>
        <source>ocr.open-all-links</source>
        <comment>Text recognition: button that opens all detected links</comment>
        <translation>모두 열기</translation>
    </message>
    <message>
        <source>ocr.copy-link</source>
        <comment>Text recognition: tooltip of the button that copies a detected link</comment>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>ocr.link-copied-toast</source>
        <comment>Text recognition: toast after a detected link was copied</comment>
        <translation>링크를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-base-url</source>
        <comment>Text recognition error: the custom endpoint URL cannot be parsed</comment>
        <translation>사용자 지정 OCR 엔드포인트 URL이 잘못되었습니다</translation>
    </message>
    <message>
        <source>ocr.remote-error-insecure-endpoint</source>
        <comment>Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent</comment>
        <translation>API 키는 https로만, 또는 이 컴퓨터로의 일반 http로만 전송됩니다</translation>
    </message>
    <message>
        <source>ocr.remote-error-image-encoding-failed</source>
        <comment>Text recognition error: the image cannot be encoded for the request</comment>
        <translation>OCR 요청을 위해 이미지를 인코딩하지 못했습니다</translation>
    </message>
    <message>
        <source>ocr.remote-error-unauthorized</source>
        <comment>Text recognition error: the endpoint answers HTTP 401 or 403</comment>
        <translation>사용자 지정 OCR 엔드포인트가 요청을 거부했습니다. API 키를 확인하십시오</translation>
    </message>
    <message>
        <source>ocr.remote-error-invalid-response</source>
        <comment>Text recognition error: the response cannot be decoded or is empty</comment>
        <translation>사용자 지정 OCR 엔드포인트가 읽을 수 없거나 비어 있는 응답을 반환했습니다</translation>
    </message>
    <message>
        <source>ocr.open-link-accessibility</source>
        <comment>Text recognition: accessibility label of a button that opens a detected web link; %@ is the link</comment>
        <translation>%@ 열기</translation>
    </message>
    <message>
        <source>ocr.remote-error-http-status</source>
        <comment>Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code</comment>
        <translation>사용자 지정 OCR 엔드포인트가 오류를 반환했습니다 (HTTP %d)</translation>
    </message>
    <message>
        <source>ocr.remote-error-unreachable</source>
        <comment>Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message</comment>
        <translation>사용자 지정 OCR 엔드포인트에 연결할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>ocr.recognition-failed</source>
        <comment>Text recognition: error description of failed text recognition; %@ is the underlying error message</comment>
        <translation>OCR 인식에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>ocr.links-detected-title</source>
        <comment>Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links</comment>
        <translation>링크 %d개가 감지됨</translation>
    </message>
    <message>
        <source>foreground-cutout.unsupported-os</source>
        <comment>Background removal error: cutout is not available on the running system version</comment>
        <translation>이 시스템에서는 배경 잘라내기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected</source>
        <comment>Background removal error: no foreground subject found</comment>
        <translation>선택한 영역에서 전경 피사체가 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>foreground-cutout.no-subject-detected-try-tighter-area</source>
        <comment>Background removal toast: no subject found, the user should select a tighter area</comment>
        <translation>피사체가 감지되지 않았습니다. 피사체 주변을 더 좁게 선택해 보십시오.</translation>
    </message>
    <message>
        <source>foreground-cutout.image-conversion-failed</source>
        <comment>Background removal error: the cutout result cannot be turned back into an image</comment>
        <translation>잘라내기 결과를 이미지로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>foreground-cutout.unable-to-process-image-try-again</source>
        <comment>Background removal toast: processing the cutout image fails</comment>
        <translation>잘라낸 이미지를 처리할 수 없습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>foreground-cutout.generic-failure</source>
        <comment>Background removal toast: cutout fails for any other reason</comment>
        <translation>배경 잘라내기에 실패했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>foreground-cutout.cutout-failed</source>
        <comment>Background removal: error description and toast of a failed background removal; %@ is the lower-level error message</comment>
        <translation>배경 잘라내기에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>capture-storage.empty</source>
        <comment>Capture storage: label shown when the capture storage is empty</comment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>scrolling-capture.toast-session-already-active</source>
        <comment>Scrolling capture toast: a scrolling capture is started while another one runs</comment>
        <translation>스크롤 캡처 세션이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>scrolling-capture-status.auto-scroll-needs-accessibility</source>
        <comment>Status shown when auto-scroll cannot start because the display server cannot take synthetic input</comment>
        <translation>이 데스크톱에서는 프로그램이 대신 스크롤할 수 없습니다. 페이지를 직접 스크롤하십시오.</translation>
    </message>
    <message>
        <source>smart-element-capture.needs-accessibility</source>
        <comment>Toast shown when element capture cannot start because the desktop&apos;s accessibility interface is not available</comment>
        <translation>요소 캡처에는 데스크톱의 접근성 지원이 필요합니다. 시스템 설정에서 보조 기술을 켜십시오.</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text</source>
        <comment>Image to Text panel button: copies the selected text, or all text when nothing is selected</comment>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>ocr.panel.title</source>
        <comment>Title of the Image to Text (OCR) result panel</comment>
        <translation>이미지를 텍스트로</translation>
    </message>
    <message>
        <source>ocr.panel.links-detected</source>
        <comment>Image to Text / QR panel section title above detected links</comment>
        <translation>다음 링크가 감지되었습니다</translation>
    </message>
    <message>
        <source>ocr.panel.no-text-found</source>
        <comment>Image to Text panel state when OCR finds no text</comment>
        <translation>텍스트를 찾을 수 없음</translation>
    </message>
    <message>
        <source>ocr.panel.select-all-text</source>
        <comment>Image to Text panel button: selects all recognized text</comment>
        <translation>모든 텍스트 선택</translation>
    </message>
    <message>
        <source>ocr.panel.copy-text-short</source>
        <comment>QR panel button copying a plain-text QR payload</comment>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>ocr.qr-panel.title</source>
        <comment>Title of the Read QR code result panel</comment>
        <translation>QR 코드 읽기</translation>
    </message>
    <message>
        <source>ocr.qr-panel.reading</source>
        <comment>Read QR code panel progress state</comment>
        <translation>QR 코드 읽는 중…</translation>
    </message>
    <message>
        <source>ocr.qr-panel.no-qr-code</source>
        <comment>Read QR code panel state when the image contains no readable QR code</comment>
        <translation>QR 코드가 감지되지 않음</translation>
    </message>
    <message>
        <source>ocr.translate.title</source>
        <comment>Title of the screenshot Translate panel</comment>
        <translation>번역</translation>
    </message>
    <message>
        <source>ocr.translate.translate-into</source>
        <comment>Label of the target language menu in the screenshot Translate panel</comment>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>ocr.translate.translating</source>
        <comment>Translate panel progress state</comment>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>ocr.translate.no-translatable-content</source>
        <comment>Translate panel state when the screenshot has no text to translate</comment>
        <translation>번역할 수 있는 콘텐츠가 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>ocr.translate.unable-to-translate</source>
        <comment>Translate panel state when translation fails</comment>
        <translation>번역할 수 없습니다. 나중에 다시 시도하십시오</translation>
    </message>
    <message>
        <source>ocr.translate.view-original-text</source>
        <comment>Translate panel toggle showing the recognized source text</comment>
        <translation>원본 텍스트 보기</translation>
    </message>
    <message>
        <source>ocr.translate.view-translation</source>
        <comment>Translate panel toggle switching back from the source text to the translation</comment>
        <translation>번역 보기</translation>
    </message>
    <message>
        <source>ocr.translate.language.arabic</source>
        <comment>Translate target language</comment>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-simplified</source>
        <comment>Translate target language</comment>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>ocr.translate.language.chinese-traditional</source>
        <comment>Translate target language</comment>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>ocr.translate.language.english</source>
        <comment>Translate target language</comment>
        <translation>영어</translation>
    </message>
    <message>
        <source>ocr.translate.language.french</source>
        <comment>Translate target language</comment>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>ocr.translate.language.german</source>
        <comment>Translate target language</comment>
        <translation>독일어</translation>
    </message>
    <message>
        <source>ocr.translate.language.hindi</source>
        <comment>Translate target language</comment>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>ocr.translate.language.indonesian</source>
        <comment>Translate target language</comment>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>ocr.translate.language.italian</source>
        <comment>Translate target language</comment>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>ocr.translate.language.japanese</source>
        <comment>Translate target language</comment>
        <translation>일본어</translation>
    </message>
    <message>
        <source>ocr.translate.language.korean</source>
        <comment>Translate target language</comment>
        <translation>한국어</translation>
    </message>
    <message>
        <source>ocr.translate.language.polish</source>
        <comment>Translate target language</comment>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>ocr.translate.language.portuguese</source>
        <comment>Translate target language</comment>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>ocr.translate.language.russian</source>
        <comment>Translate target language</comment>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>ocr.translate.language.spanish</source>
        <comment>Translate target language</comment>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>ocr.translate.language.thai</source>
        <comment>Translate target language</comment>
        <translation>태국어</translation>
    </message>
    <message>
        <source>ocr.translate.language.vietnamese</source>
        <comment>Translate target language</comment>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.start</source>
        <comment>Scrolling capture: button that starts the scrollshot of the selected area</comment>
        <translation>스크롤 캡처 시작</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.need-help</source>
        <comment>Scrolling capture: help button that shows and hides the card of tips</comment>
        <translation>도움이 필요하십니까?</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-title</source>
        <comment>Scrolling capture help card: title above the tips</comment>
        <translation>스크롤 캡처 방법</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-select-area</source>
        <comment>Scrolling capture help card: first tip, about the area to select</comment>
        <translation>선택한 영역에는 스크롤할 수 있는 콘텐츠가 있어야 합니다. 스크롤 막대, 떠 있는 콘텐츠, 애니메이션, 동영상은 피하십시오.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-scroll-steadily</source>
        <comment>Scrolling capture help card: second tip, about scrolling steadily</comment>
        <translation>너무 빠르게 스크롤하지 말고 일정한 속도를 유지하십시오. 세로로 스크롤하고 지그재그로 움직이지 마십시오.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.help-after-done</source>
        <comment>Scrolling capture help card: third tip, about what can be done with the result</comment>
        <translation>스크린샷이 완료되면 이미지를 복사, 다운로드 또는 편집할 수 있습니다</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.autoscroll</source>
        <comment>Scrolling capture: pill button that starts automatic scrolling</comment>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.stop-scrolling</source>
        <comment>Scrolling capture: pill button that stops automatic scrolling</comment>
        <translation>스크롤 중지</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.edit</source>
        <comment>Scrolling capture result bar: button that opens the stitched image in the annotation editor</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.download</source>
        <comment>Scrolling capture result bar: button that saves the stitched image to a file</comment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.close</source>
        <comment>Scrolling capture result bar: button that ends the scrolling capture without keeping the image</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.copy-to-clipboard</source>
        <comment>Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes</comment>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-or-autoscroll-hint</source>
        <comment>Scrolling capture message bubble: hint shown while the capture waits for the first scroll</comment>
        <translation>페이지를 천천히 위나 아래로 스크롤하거나 ‘자동 스크롤’을 클릭하여 시작하십시오</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.reached-bottom</source>
        <comment>Scrolling capture message bubble: scrolling brought no new content because the page ends</comment>
        <translation>페이지 끝에 도달했습니다</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scrolling-too-fast</source>
        <comment>Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far</comment>
        <translation>너무 빠르게 스크롤하고 있습니다. 스크롤 캡처가 멈춘 위치로 돌아가 다시 시도하십시오</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.maximum-size-reached</source>
        <comment>Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped</comment>
        <translation>최대 스크린샷 크기에 도달했습니다.</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.scroll-vertically</source>
        <comment>Scrolling capture message bubble: a horizontal scroll was ignored</comment>
        <translation>세로로 스크롤하십시오</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-recognize</source>
        <comment>Scrolling capture message bubble: a scroll in both directions could not be followed</comment>
        <translation>선택한 영역을 인식할 수 없습니다. 속도를 줄이거나 다시 시도하십시오</translation>
    </message>
    <message>
        <source>scrolling-capture.ovet.unable-to-scrollshot</source>
        <comment>Scrolling capture message bubble: capturing, joining or exporting the image failed</comment>
        <translation>스크롤 캡처를 할 수 없습니다. 다시 시도하십시오</translation>
    </message>
    <message numerus="yes">
        <source>scrolling-capture.ovet.frames-left-out</source>
        <comment>Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it</comment>
        <translation>
            <numerusform>프레임 %n개를 맞출 수 없어 제외했습니다. 이미지에는 이어 붙인 부분이 담겨 있습니다. 모든 줄을 담으려면 더 천천히 스크롤하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>ocr.keychain-encoding-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be encoded for the keyring</comment>
        <translation>키링에 저장할 API 키를 인코딩하지 못했습니다</translation>
    </message>
    <message>
        <source>ocr.keychain-save-failed</source>
        <comment>Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code.</comment>
        <translation>API 키를 키링에 저장하지 못했습니다(오류 %d)</translation>
    </message>
</context>
</TS>
