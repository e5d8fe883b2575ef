<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Recording</name>
    <message>
        <source>recording-toolbar.format-section</source>
        <comment>Recording toolbar: section title in the recording toolbar settings</comment>
        <translation>형식</translation>
    </message>
    <message>
        <source>recording-toolbar.system-audio</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>recording-toolbar.microphone-input</source>
        <comment>Recording toolbar: label of the microphone input picker</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>recording-toolbar.show-keystrokes</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>키 입력 표시</translation>
    </message>
    <message>
        <source>recording-toolbar.show-cursor</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>커서 표시</translation>
    </message>
    <message>
        <source>recording-toolbar.record</source>
        <comment>Recording toolbar: title of the primary record button</comment>
        <translation>녹화</translation>
    </message>
    <message>
        <source>recording-toolbar.start-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the record button</comment>
        <translation>현재 설정으로 화면 녹화를 시작합니다</translation>
    </message>
    <message>
        <source>recording-toolbar.stop</source>
        <comment>Recording toolbar: title of the stop button of the status bar</comment>
        <translation>중지</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the stop button</comment>
        <translation>녹화를 중지하고 저장합니다</translation>
    </message>
    <message>
        <source>recording-toolbar.status-bar-accessibility</source>
        <comment>Recording toolbar: accessibility label of the status bar</comment>
        <translation>녹화 상태 표시줄</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-in-progress</source>
        <comment>Accessibility label for recording status indicator while active</comment>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-paused</source>
        <comment>Recording toolbar: accessibility label of the status indicator while paused</comment>
        <translation>녹화 일시 중지됨</translation>
    </message>
    <message>
        <source>recording-toolbar.resume-recording</source>
        <comment>Recording toolbar: accessibility label of the resume button</comment>
        <translation>녹화 재개</translation>
    </message>
    <message>
        <source>recording-toolbar.pause-recording</source>
        <comment>Recording toolbar: accessibility label of the pause button</comment>
        <translation>녹화 일시 중지</translation>
    </message>
    <message>
        <source>recording-toolbar.enable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation on</comment>
        <translation>주석 켜기</translation>
    </message>
    <message>
        <source>recording-toolbar.disable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation off</comment>
        <translation>주석 끄기</translation>
    </message>
    <message>
        <source>recording-toolbar.output-gif</source>
        <comment>Recording toolbar: output mode label</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-high</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-medium</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-low</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>recording-toolbar.click-to-stop</source>
        <comment>Recording controls: tooltip of the menu-bar item while the menu-bar item acts as the stop control. %@ is the elapsed recording time as displayed.</comment>
        <translation>클릭하여 녹화 중지 (%@)</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-accessibility</source>
        <comment>Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording time as displayed.</comment>
        <translation>녹화 중지 - 길이: %@</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>keystroke-position.top-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>keystroke-position.top-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>keystroke-position.top-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>recording.error.camera-failed</source>
        <comment>Recording errors: alert detail when the camera could not be started, with what the user can do</comment>
        <translation>카메라를 시작할 수 없습니다. 연결되어 있고 다른 프로그램에서 사용 중이 아닌지 확인하세요.</translation>
    </message>
    <message>
        <source>recording.error.disk-failed</source>
        <comment>Recording errors: alert detail when the recording file could not be written, with what the user can do</comment>
        <translation>녹화를 저장할 수 없습니다. 설정에서 저장 폴더를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>recording.error.disk-full</source>
        <comment>Recording errors: alert detail when the disk is full, with what the user can do</comment>
        <translation>녹화를 저장할 수 없습니다: 디스크가 가득 찼습니다. 공간을 확보하거나 설정에서 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>recording.error.disk-no-permission</source>
        <comment>Recording errors: alert detail when the save folder may not be written to, with what the user can do</comment>
        <translation>녹화를 저장할 수 없습니다: 폴더에 쓸 권한이 없습니다. 설정에서 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>recording.error.display-connection-failed</source>
        <comment>Recording errors: alert detail when the connection to the display failed, with what the user can do</comment>
        <translation>화면을 캡처할 수 없습니다: 디스플레이 연결에 실패했습니다. 그래픽 세션에서 실행 중인지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>recording.error.sharing-dialog-unanswered</source>
        <comment>Recording errors: alert detail when the desktop&apos;s screen sharing dialog got no answer in time, with what the user can do</comment>
        <translation>화면을 캡처할 수 없습니다: 데스크톱의 화면 공유 대화 상자에 응답이 없었습니다. 다시 녹화하고 대화 상자에서 화면을 선택하세요.</translation>
    </message>
    <message>
        <source>recording.error.display-failed</source>
        <comment>Recording errors: alert detail when the screen could not be captured, with what the user can do</comment>
        <translation>화면을 캡처할 수 없습니다. 그래픽 세션에서 실행 중인지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>recording.error.microphone-failed</source>
        <comment>Recording errors: alert detail when the microphone could not be started, with what the user can do</comment>
        <translation>마이크를 시작할 수 없습니다. 연결되어 있고 다른 프로그램에서 사용 중이 아닌지 확인하세요.</translation>
    </message>
    <message>
        <source>recording.error.sound-connection-failed</source>
        <comment>Recording errors: alert detail when the sound server could not be reached, with what the user can do</comment>
        <translation>소리를 녹음할 수 없습니다: 사운드 서버에 연결할 수 없습니다. PulseAudio 또는 PipeWire가 실행 중인지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>recording.error.sound-failed</source>
        <comment>Recording errors: alert detail when the system audio could not be recorded, with what the user can do</comment>
        <translation>시스템 오디오를 녹음할 수 없습니다. 사운드 설정을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>recording.error.with-detail</source>
        <comment>Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason</comment>
        <translation>%1$@ (%2$@)</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-title</source>
        <comment>Recording: alert title when access to the save folder is missing</comment>
        <translation>저장 위치 액세스 필요</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-message</source>
        <comment>Recording: alert message when access to the save folder is missing</comment>
        <translation>계속하려면 Dezavovuru V에 저장 폴더 권한이 필요합니다. 온보딩에서 폴더를 선택하거나 지금 허용하십시오.</translation>
    </message>
    <message>
        <source>recording.choose-save-location-message</source>
        <comment>Recording: prompt of the folder chooser when a recording flow asks for the export folder</comment>
        <translation>Dezavovuru V가 스크린샷과 녹화를 저장할 위치를 선택하십시오</translation>
    </message>
    <message>
        <source>recording.error.screen-permission-denied</source>
        <comment>Error description when screen recording permission is denied</comment>
        <translation>화면 녹화 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>recording.error.microphone-permission-denied</source>
        <comment>Error description when microphone permission is denied</comment>
        <translation>마이크 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>recording.error.no-display-found</source>
        <comment>Error description when no display matches the selected recording area</comment>
        <translation>디스플레이를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>recording.error.failed-to-start-writing</source>
        <comment>Error description when the asset writer fails to start</comment>
        <translation>쓰기를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>recording.error.no-output-url</source>
        <comment>Error description when the recording output URL is missing</comment>
        <translation>출력 URL이 없습니다</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-video-writer-input</source>
        <comment>Error description when the video writer input cannot be added</comment>
        <translation>비디오 쓰기 입력을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-system-audio-writer-input</source>
        <comment>Error description when the system audio writer input cannot be added</comment>
        <translation>시스템 오디오 쓰기 입력을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-microphone-writer-input</source>
        <comment>Error description when the microphone writer input cannot be added</comment>
        <translation>마이크 쓰기 입력을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>recording.error.selection-outside-display-bounds</source>
        <comment>Error description when the selected recording area is outside the display bounds</comment>
        <translation>선택 영역이 디스플레이 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>recording.error.cancelled</source>
        <comment>Error description when recording is cancelled</comment>
        <translation>녹화가 취소되었습니다</translation>
    </message>
    <message>
        <source>recording.notice.system-audio-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound is switched on but no sound server runs</comment>
        <translation>시스템 사운드를 녹음할 수 없습니다: 실행 중인 사운드 서버가 없습니다. 시스템 사운드 없이 녹화합니다.</translation>
    </message>
    <message>
        <source>recording.notice.microphone-without-sound-server</source>
        <comment>Notice shown before the recording countdown when the microphone is switched on but no sound server runs</comment>
        <translation>마이크를 녹음할 수 없습니다: 실행 중인 사운드 서버가 없습니다. 마이크 없이 녹화합니다.</translation>
    </message>
    <message>
        <source>recording.notice.sound-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound and the microphone are switched on but no sound server runs</comment>
        <translation>시스템 사운드와 마이크를 녹음할 수 없습니다: 실행 중인 사운드 서버가 없습니다. 소리 없이 녹화합니다.</translation>
    </message>
    <message>
        <source>recording.error.setup-failed</source>
        <comment>Recording errors: error description when recording setup fails. %@ is the lower-level error message.</comment>
        <translation>설정 실패: %@</translation>
    </message>
    <message>
        <source>recording.error.write-failed</source>
        <comment>Recording errors: error description when writing the recording fails. %@ is the lower-level error message.</comment>
        <translation>쓰기 실패: %@</translation>
    </message>
    <message>
        <source>recording.error.shareable-content-load-failed</source>
        <comment>Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying error message.</comment>
        <translation>녹화할 화면 콘텐츠를 불러올 수 없습니다: %@</translation>
    </message>
    <message>
        <source>recording.unplayable-recording-kept</source>
        <comment>Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that holds it.</comment>
        <translation>녹화를 재생할 수 없습니다. 파일은 %@에 보관되었습니다</translation>
    </message>
    <message>
        <source>recording.interrupted-recording-saved</source>
        <comment>Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was killed or crashed) has been finished and saved. %@ is the saved file&apos;s path (several are separated by commas).</comment>
        <translation>중단된 녹화를 저장했습니다: %@</translation>
    </message>
    <message>
        <source>recording.gif-conversion-cut-short</source>
        <comment>Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ is the video&apos;s path (several are separated by commas).</comment>
        <translation>GIF를 만들기 전에 Dezavovuru V가 종료되었습니다. 녹화는 동영상으로 보관되었습니다: %@</translation>
    </message>
    <message>
        <source>recording.error.shared-screen-lacks-area</source>
        <comment>Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded area; %1$@ is the shared screen&apos;s name, %2$@ the name of the screen that holds the area</comment>
        <translation>공유된 화면(%1$@)에 녹화할 영역이 없습니다. 선택하라는 메시지가 나오면 %2$@을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>recording.kept-outside-save-folder</source>
        <comment>Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the second the path of the file that keeps the recording</comment>
        <translation>%@
녹화는 %@(으)로 보관되었습니다.</translation>
    </message>
    <message>
        <source>gif.invalid-video</source>
        <comment>GIF conversion error: the video to convert is invalid or empty</comment>
        <translation>잘못되었거나 비어 있는 동영상 파일</translation>
    </message>
    <message>
        <source>gif.no-frames-from-video</source>
        <comment>GIF conversion error: no frame can be extracted from the video</comment>
        <translation>동영상에서 프레임을 추출할 수 없습니다</translation>
    </message>
    <message>
        <source>gif.cannot-read-source</source>
        <comment>GIF conversion error: the GIF source file cannot be read</comment>
        <translation>GIF 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>gif.no-frames-in-gif</source>
        <comment>GIF conversion error: the GIF file has no frames</comment>
        <translation>GIF에 프레임이 없습니다</translation>
    </message>
    <message>
        <source>gif.cannot-create-output-file</source>
        <comment>GIF conversion error: the GIF output file cannot be created</comment>
        <translation>GIF 출력 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>gif.finalize-failed</source>
        <comment>GIF conversion error: GIF generation or resizing cannot be finalised</comment>
        <translation>GIF 파일을 마무리하지 못했습니다</translation>
    </message>
    <message>
        <source>gif.finalize-resized-failed</source>
        <comment>GIF conversion error: a resized GIF cannot be finalised</comment>
        <translation>크기 조정된 GIF를 마무리하지 못했습니다</translation>
    </message>
    <message>
        <source>gif.size-out-of-range</source>
        <comment>GIF conversion error: the picture or the loop count is larger than a GIF file can hold</comment>
        <translation>GIF의 한 변이 65535픽셀보다 커집니다</translation>
    </message>
    <message>
        <source>gif.conversion-cancelled</source>
        <comment>GIF conversion error: the conversion was cancelled</comment>
        <translation>GIF 변환이 취소되었습니다</translation>
    </message>
    <message>
        <source>gif.write-failed</source>
        <comment>GIF conversion error: the GIF file cannot be written. %@ is the system&apos;s error message.</comment>
        <translation>GIF 파일을 쓰지 못했습니다: %@</translation>
    </message>
    <message>
        <source>recording-annotation.persist</source>
        <comment>Live annotation during recording: option that keeps annotations until they are cleared by hand</comment>
        <translation>유지</translation>
    </message>
    <message>
        <source>recording-annotation.auto-clear</source>
        <comment>Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the menu belongs to.</comment>
        <translation>자동 지우기: %@</translation>
    </message>
    <message>
        <source>recording-annotation.last-count</source>
        <comment>Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number of annotations kept.</comment>
        <translation>최근 %d개</translation>
    </message>
    <message>
        <source>recording-annotation.picture-still-while-drawing</source>
        <comment>Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen</comment>
        <translation>그리는 동안 녹화 화면이 멈춥니다. 계속하려면 선택 도구를 고르세요.</translation>
    </message>
    <message>
        <source>microphone.access-required-title</source>
        <comment>Microphone permission alerts and microphone menu: title of the alert about missing microphone permission</comment>
        <translation>마이크 액세스 필요</translation>
    </message>
    <message>
        <source>microphone.preferences-message</source>
        <comment>Microphone permission alerts and microphone menu: its message when the microphone is switched on from the preferences or the record panel</comment>
        <translation>Dezavovuru V에 마이크 권한이 필요합니다. 시스템의 개인 정보 설정에서 허용하십시오.</translation>
    </message>
    <message>
        <source>microphone.recording-message</source>
        <comment>Microphone permission alert: its message when a recording is being started</comment>
        <translation>오디오를 녹음하려면 Dezavovuru V에 마이크 권한이 필요합니다. 시스템 설정에서 액세스를 허용하십시오.</translation>
    </message>
    <message>
        <source>microphone.continue-without-mic</source>
        <comment>Microphone permission alert: button that records without the microphone</comment>
        <translation>마이크 없이 계속</translation>
    </message>
    <message>
        <source>microphone.do-not-use</source>
        <comment>Microphone permission alerts and microphone menu: menu option that turns microphone capture off</comment>
        <translation>마이크 사용 안 함</translation>
    </message>
    <message>
        <source>microphone.options</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>마이크 옵션</translation>
    </message>
    <message>
        <source>microphone.choose-input</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>마이크 입력 선택</translation>
    </message>
    <message>
        <source>microphone.system-default</source>
        <comment>Microphone permission alerts and microphone menu: the first entry of the device list, which follows the system&apos;s current default input</comment>
        <translation>시스템 기본 마이크</translation>
    </message>
    <message>
        <source>microphone.unavailable</source>
        <comment>Microphone permission alerts and microphone menu: name shown for a remembered input device that is not connected now</comment>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>camera.access-required-title</source>
        <comment>Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission</comment>
        <translation>카메라 액세스 필요</translation>
    </message>
    <message>
        <source>camera.preferences-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the record panel</comment>
        <translation>Dezavovuru V에 카메라 권한이 필요합니다. 시스템의 개인 정보 설정에서 허용하십시오.</translation>
    </message>
    <message>
        <source>camera.recording-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and also the description of the recording error for missing camera permission</comment>
        <translation>녹화에 카메라 영상을 추가하려면 Dezavovuru V에 카메라 권한이 필요합니다. 시스템 설정에서 액세스를 허용하십시오.</translation>
    </message>
    <message>
        <source>camera.do-not-use</source>
        <comment>Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off</comment>
        <translation>카메라 사용 안 함</translation>
    </message>
    <message>
        <source>camera.disconnected</source>
        <comment>Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera is not available</comment>
        <translation>카메라 연결이 끊겼습니다. 다시 연결되기를 기다리는 중…</translation>
    </message>
    <message>
        <source>camera.on</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>카메라 켜짐</translation>
    </message>
    <message>
        <source>camera.off</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>카메라 꺼짐</translation>
    </message>
    <message>
        <source>camera.options</source>
        <comment>Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button</comment>
        <translation>카메라 옵션</translation>
    </message>
    <message>
        <source>camera.system-default</source>
        <comment>Camera menu: name of the entry for the system default video device</comment>
        <translation>시스템 기본 카메라</translation>
    </message>
    <message>
        <source>camera.unavailable</source>
        <comment>Camera menu: name of a remembered camera that is not connected now</comment>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>camera.continuity</source>
        <comment>Camera menu: name of a phone camera used as a continuity camera</comment>
        <translation>연속성 카메라</translation>
    </message>
    <message>
        <source>recording.ovet.camera</source>
        <comment>Simplified recording panel: label of the camera device menu</comment>
        <translation>카메라</translation>
    </message>
    <message>
        <source>recording.ovet.click-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the ripple on mouse clicks</comment>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>recording.ovet.download</source>
        <comment>Recording result window: button that saves the recording to a chosen location</comment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>recording.ovet.downloaded-to</source>
        <comment>Recording result window: toast after a download; %@ is the path of the copy</comment>
        <translation>사본을 %@에 저장했습니다</translation>
    </message>
    <message>
        <source>recording.ovet.drag-to-move</source>
        <comment>Simplified recording bar: tooltip of the grip that moves the bar</comment>
        <translation>끌어서 이동</translation>
    </message>
    <message>
        <source>recording.ovet.edit-recording</source>
        <comment>Recording result window: button that opens the recording in the video editor</comment>
        <translation>화면 녹화 편집</translation>
    </message>
    <message>
        <source>recording.ovet.equipment-malfunction</source>
        <comment>Message shown when a recording stops because a capture device failed</comment>
        <translation>장치 오작동으로 화면 녹화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>recording.ovet.finish-and-copy</source>
        <comment>Recording result window: button that copies the recording to the clipboard and closes the preview</comment>
        <translation>완료하고 클립보드에 복사</translation>
    </message>
    <message>
        <source>recording.ovet.highlight-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the halo following the pointer</comment>
        <translation>강조 효과</translation>
    </message>
    <message>
        <source>recording.ovet.insufficient-storage</source>
        <comment>Message shown when a recording stops because the disk is full</comment>
        <translation>저장 공간이 부족하여 화면 녹화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>recording.ovet.mouse-effects</source>
        <comment>Simplified recording panel: title of the mouse effects menu</comment>
        <translation>마우스 효과</translation>
    </message>
    <message>
        <source>recording.ovet.mp4</source>
        <comment>Simplified recording panel: display name of the video output format in the format row</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>recording.ovet.not-recorded-in-gif</source>
        <comment>Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen</comment>
        <translation>GIF에는 녹음되지 않음</translation>
    </message>
    <message>
        <source>recording.ovet.pause</source>
        <comment>Recording result preview: pause button</comment>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>recording.ovet.play</source>
        <comment>Recording result preview: play button</comment>
        <translation>재생</translation>
    </message>
    <message>
        <source>recording.ovet.record-screen</source>
        <comment>Simplified recording panel: accessibility title of the panel</comment>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>recording.ovet.download-failed</source>
        <comment>Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, %2$@ the system&apos;s reason</comment>
        <translation>사본 %1$@을(를) 저장할 수 없습니다: %2$@</translation>
    </message>
    <message>
        <source>recording.ovet.recording-kept-in</source>
        <comment>Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video</comment>
        <translation>%@
녹화는 %@에 보관되었습니다.</translation>
    </message>
    <message>
        <source>recording.ovet.saving-recording</source>
        <comment>Simplified recording bar: tooltip of the stop button while the recording is being saved</comment>
        <translation>녹화 저장 중…</translation>
    </message>
    <message>
        <source>recording.ovet.speaker</source>
        <comment>Simplified recording panel: label of the system audio toggle</comment>
        <translation>스피커</translation>
    </message>
    <message>
        <source>recording.ovet.stopped-and-saved</source>
        <comment>Message shown when the system stopped a recording and what was recorded was saved</comment>
        <translation>화면 녹화가 중지되고 로컬에 저장되었습니다</translation>
    </message>
    <message>
        <source>recording.ovet.unable-to-record</source>
        <comment>Message shown when a recording fails to start, to stop or to capture the screen</comment>
        <translation>화면을 녹화할 수 없습니다. 다시 시도하십시오</translation>
    </message>
    <message>
        <source>microphone.not-found-title</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its title</comment>
        <translation>마이크를 찾을 수 없음</translation>
    </message>
    <message>
        <source>microphone.not-found-message</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its message</comment>
        <translation>Dezavovuru V가 마이크를 찾지 못했습니다. 마이크를 연결하거나 시스템의 사운드 설정에서 입력 장치를 확인하세요.</translation>
    </message>
</context>
</TS>
