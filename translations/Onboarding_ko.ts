<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Onboarding</name>
    <message>
        <source>splash.welcome-title</source>
        <comment>First-run splash screen: welcome title, also shown by the onboarding window</comment>
        <translation>Dezavovuru V에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>splash.welcome-subtitle</source>
        <comment>First-run splash screen: subtitle under the welcome title</comment>
        <translation>Dezavovuru와 녹화를 간편하게.</translation>
    </message>
    <message>
        <source>splash.press-enter</source>
        <comment>First-run splash screen: hint on the splash screen and on the onboarding&apos;s completion screen</comment>
        <translation>Enter ↵ 키를 누르십시오</translation>
    </message>
    <message>
        <source>splash.do-not-show-again</source>
        <comment>First-run splash screen: checkbox on the splash screen</comment>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>onboarding.welcome.subtitle</source>
        <comment>Onboarding window: subtitle of the welcome screen</comment>
        <translation>Linux용 강력한 스크린샷 및 화면 녹화 앱</translation>
    </message>
    <message>
        <source>onboarding.permissions.screen-recording</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>onboarding.permissions.save-folder</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>onboarding.permissions.microphone</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>onboarding.permissions.accessibility</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>접근성</translation>
    </message>
    <message>
        <source>onboarding.permissions.required-for-captures</source>
        <comment>Onboarding window: describes the permissions that screenshots and recordings need</comment>
        <translation>스크린샷 및 녹화에 필요</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-voice-recording</source>
        <comment>Onboarding window: describes the microphone permission as optional</comment>
        <translation>음성 녹음용 (선택 사항)</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-global-shortcuts</source>
        <comment>Onboarding window: describes the accessibility permission as optional</comment>
        <translation>요소 캡처용 (선택 사항)</translation>
    </message>
    <message>
        <source>onboarding.permissions.grant-access</source>
        <comment>Onboarding window: grants a permission or folder access</comment>
        <translation>액세스 허용</translation>
    </message>
    <message>
        <source>onboarding.permissions.refresh-status</source>
        <comment>Onboarding window: checks the permission and install-health status again</comment>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>onboarding.permissions.unavailable</source>
        <comment>Onboarding window: badge of a permission that cannot be used because of the install-health state</comment>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-attention</source>
        <comment>Onboarding window: warning title when install-health issues block the permissions</comment>
        <translation>빌드 ID 확인 필요</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-blocked-description</source>
        <comment>Onboarding window: the screen recording permission is granted but unusable until those issues are fixed</comment>
        <translation>시스템 설정에서 허용되었지만, 아래의 ID 문제를 해결할 때까지 이 빌드에서 권한을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-description</source>
        <comment>Onboarding window: screen recording was granted and takes effect only after a relaunch</comment>
        <translation>시스템 설정에서 사용하도록 설정되었습니다. 캡처를 시작하려면 Dezavovuru V를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-action</source>
        <comment>Onboarding window: button that relaunches the application so that screen recording takes effect</comment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.section-recording</source>
        <comment>Onboarding window: title of the group of recording shortcuts</comment>
        <translation>녹화</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-1</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>시스템 설정 → 키보드 → 바로 가기 키를 여십시오</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-2</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>스크린샷 바로 가기 키를 선택하십시오</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-3</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>유지하려는 Dezavovuru V 바로 가기 키와 겹치는 시스템 스크린샷 바로 가기 키를 끄십시오</translation>
    </message>
    <message>
        <source>onboarding.completion.get-started</source>
        <comment>Onboarding window: the primary action of the completion screen</comment>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>화면을 멈추고 잘라서 바로 주석 편집기로 보내거나 복사합니다.</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>마이크, 시스템 오디오, 클릭을 녹화하고 MP4 또는 GIF로 내보냅니다.</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>텍스트 추출 (OCR)</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>기기에서 텍스트를 추출하여 클립보드로 복사합니다.</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>트레이 허브</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>최근 캡처, 기록, 바로 가기 키 및 설정에 액세스합니다.</translation>
    </message>
    <message>
        <source>onboarding.completion.no-tray-detail</source>
        <comment>Onboarding window: detail of the menu-bar hub card on a desktop without a tray</comment>
        <translation>이 데스크톱에는 시스템 트레이가 없습니다: 여기에 표시된 키나 명령으로 캡처를 시작하세요. 명령은 데스크톱의 키보드 설정에서 키에 지정하세요.</translation>
    </message>
    <message>
        <source>onboarding.language.title</source>
        <comment>Onboarding language step: title</comment>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>onboarding.language.subtitle</source>
        <comment>Onboarding language step: line under the title</comment>
        <translation>Dezavovuru V는 시스템 언어를 따르거나 설정 중에 특정 앱 언어를 미리 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>onboarding.language.preferences-hint</source>
        <comment>Onboarding language step: where the language is changed later</comment>
        <translation>언제든지 설정 → 일반에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>onboarding.language.apply-later</source>
        <comment>Onboarding language step: the continue button while the chosen language takes effect after a relaunch</comment>
        <translation>계속하고 완료 시 적용</translation>
    </message>
    <message>
        <source>onboarding.language.auto-title</source>
        <comment>Onboarding language step: the row that follows the system&apos;s language</comment>
        <translation>자동</translation>
    </message>
    <message>
        <source>onboarding.language.auto-description</source>
        <comment>Onboarding language step: line of the row that follows the system&apos;s language; %@ is that language&apos;s name</comment>
        <translation>시스템을 따릅니다. 현재 %@.</translation>
    </message>
    <message>
        <source>onboarding.completion.title</source>
        <comment>Onboarding completion step: title</comment>
        <translation>모든 준비가 끝났습니다!</translation>
    </message>
    <message>
        <source>onboarding.completion.description</source>
        <comment>Onboarding completion step: line under the title</comment>
        <translation>Dezavovuru V가 준비되었습니다. 트레이에서 사용하거나 키보드 바로 가기 키를 사용하세요.</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar</source>
        <comment>Onboarding completion step: title of the tray hint</comment>
        <translation>트레이</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar-hint</source>
        <comment>Onboarding completion step: the tray hint</comment>
        <translation>트레이에서 카메라 아이콘을 찾으세요</translation>
    </message>
    <message>
        <source>onboarding.completion.shortcuts-hint</source>
        <comment>Onboarding completion step: the shortcuts hint</comment>
        <translation>키보드 바로 가기 키로 언제든지 캡처하세요</translation>
    </message>
    <message>
        <source>onboarding.completion.preferences-hint</source>
        <comment>Onboarding completion step: the settings hint</comment>
        <translation>바로 가기 키, 출력 형식 등을 사용자 지정</translation>
    </message>
    <message>
        <source>onboarding.completion.open-preferences</source>
        <comment>Onboarding completion step: the button that opens the settings window</comment>
        <translation>설정 열기</translation>
    </message>
</context>
</TS>
