<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>VideoEditor</name>
    <message>
        <source>video-editor.invalid-file-title</source>
        <comment>Video editor: title of the alert when a dropped or chosen file cannot be edited</comment>
        <translation>잘못된 파일</translation>
    </message>
    <message>
        <source>video-editor.drop-video-here-to-edit</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>편집할 동영상을 여기에 놓으십시오</translation>
    </message>
    <message>
        <source>video-editor.supports-video-formats</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>MOV, MP4, GIF 및 기타 동영상 형식 지원</translation>
    </message>
    <message>
        <source>video-editor.browse-files</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>파일 찾아보기...</translation>
    </message>
    <message>
        <source>video-editor.unsupported-file-type</source>
        <comment>Video editor: message of the invalid file alert when the file type is not supported</comment>
        <translation>지원되지 않는 파일 형식</translation>
    </message>
    <message>
        <source>video-editor.file-name-empty</source>
        <comment>Video editor: error when the recording is renamed to an empty name</comment>
        <translation>파일 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>video-editor.file-name-taken</source>
        <comment>Video editor: error when the recording is renamed to the name of a file that exists</comment>
        <translation>이 이름의 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>video-editor.file-name-invalid</source>
        <comment>Video editor: error when the new name of the recording holds a slash or a NUL character</comment>
        <translation>파일 이름에는 “/” 또는 NUL 문자를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>video-editor.file-rename-failed</source>
        <comment>Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the system&apos;s reason</comment>
        <translation>“%1$@”의 이름을 “%2$@”(으)로 바꿀 수 없습니다: %3$@</translation>
    </message>
    <message>
        <source>video-editor.could-not-read-file</source>
        <comment>Video editor: message of the invalid file alert when the file cannot be read</comment>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>video-editor.file-not-found</source>
        <comment>Video editor: message of the invalid file alert when the file does not exist</comment>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>video-editor.select-valid-video-or-gif-file</source>
        <comment>Video editor: message of the invalid file alert asking for a video or GIF file</comment>
        <translation>올바른 동영상 또는 GIF 파일을 선택하십시오</translation>
    </message>
    <message>
        <source>video-editor.exporting-video</source>
        <comment>Video editor: title of the export progress overlay</comment>
        <translation>동영상 내보내는 중</translation>
    </message>
    <message>
        <source>video-editor.zoom-level</source>
        <comment>Label for zoom level controls in the video editor</comment>
        <translation>확대 수준</translation>
    </message>
    <message>
        <source>video-editor.zoom-center</source>
        <comment>Label for zoom center controls in the video editor</comment>
        <translation>확대 중심</translation>
    </message>
    <message>
        <source>video-editor.top-left</source>
        <comment>Label for the top-left zoom center preset</comment>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>video-editor.top-right</source>
        <comment>Label for the top-right zoom center preset</comment>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>video-editor.center</source>
        <comment>Label for the center zoom preset</comment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>video-editor.bottom-left</source>
        <comment>Label for the bottom-left zoom center preset</comment>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>video-editor.bottom-right</source>
        <comment>Label for the bottom-right zoom center preset</comment>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>video-editor.zooms</source>
        <comment>Label for the zoom track in the video editor timeline</comment>
        <translation>확대</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-here</source>
        <comment>Context menu label for adding a zoom segment at the hovered location</comment>
        <translation>여기에 확대 추가</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-at-playhead</source>
        <comment>Context menu label for adding a zoom segment at the playhead</comment>
        <translation>재생 헤드에 확대 추가</translation>
    </message>
    <message>
        <source>video-editor.disable-zoom</source>
        <comment>Context menu label for disabling a zoom segment</comment>
        <translation>확대 끄기</translation>
    </message>
    <message>
        <source>video-editor.enable-zoom</source>
        <comment>Context menu label for enabling a zoom segment</comment>
        <translation>확대 켜기</translation>
    </message>
    <message>
        <source>video-editor.delete-zoom</source>
        <comment>Context menu label for deleting a zoom segment</comment>
        <translation>확대 삭제</translation>
    </message>
    <message>
        <source>video-editor.remove-all-zooms</source>
        <comment>Context menu label for removing every zoom segment</comment>
        <translation>모든 확대 제거</translation>
    </message>
    <message>
        <source>video-editor.click-to-add</source>
        <comment>Placeholder label shown on the zoom track</comment>
        <translation>클릭하여 추가</translation>
    </message>
    <message>
        <source>video-editor.speeds</source>
        <comment>Label for the speed (timelapse) track in the video editor timeline</comment>
        <translation>속도</translation>
    </message>
    <message>
        <source>video-editor.add-speed-here</source>
        <comment>Context menu label for adding a speed segment at the hovered location</comment>
        <translation>여기에 속도 추가</translation>
    </message>
    <message>
        <source>video-editor.add-speed-at-playhead</source>
        <comment>Context menu label for adding a speed segment at the playhead</comment>
        <translation>재생 헤드에 속도 추가</translation>
    </message>
    <message>
        <source>video-editor.disable-speed</source>
        <comment>Context menu label for disabling a speed segment</comment>
        <translation>속도 끄기</translation>
    </message>
    <message>
        <source>video-editor.enable-speed</source>
        <comment>Context menu label for enabling a speed segment</comment>
        <translation>속도 켜기</translation>
    </message>
    <message>
        <source>video-editor.delete-speed</source>
        <comment>Context menu label for deleting a speed segment</comment>
        <translation>속도 삭제</translation>
    </message>
    <message>
        <source>video-editor.remove-all-speeds</source>
        <comment>Context menu label for removing every speed segment</comment>
        <translation>모든 속도 제거</translation>
    </message>
    <message>
        <source>video-editor.speed-click-to-add</source>
        <comment>Placeholder label shown on the speed track</comment>
        <translation>끌어서 속도 설정</translation>
    </message>
    <message>
        <source>video-editor.speed-track-tooltip</source>
        <comment>Tooltip describing the speed track</comment>
        <translation>구간을 빠르게 또는 느리게 재생 (타임랩스)</translation>
    </message>
    <message>
        <source>video-editor.speed-zoom-overlap-hint</source>
        <comment>Informational hint when a speed segment overlaps a zoom segment</comment>
        <translation>이 구간은 확대와 겹칩니다. 확대는 조정된 속도로 재생됩니다.</translation>
    </message>
    <message>
        <source>video-editor.zoom-item</source>
        <comment>Header title for the selected zoom item in the video editor sidebar</comment>
        <translation>확대 항목</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse</source>
        <comment>Label for the automatic zoom mode that follows the cursor</comment>
        <translation>마우스 따라가기</translation>
    </message>
    <message>
        <source>video-editor.manual</source>
        <comment>Label for the manual zoom mode</comment>
        <translation>수동</translation>
    </message>
    <message>
        <source>video-editor.auto</source>
        <comment>Label for the automatic zoom mode</comment>
        <translation>자동</translation>
    </message>
    <message>
        <source>video-editor.mouse-tracking-data-unavailable</source>
        <comment>Warning title shown when mouse tracking data is not available for follow-mouse zooms</comment>
        <translation>마우스 추적 데이터를 사용할 수 없음</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-only-works-with-vuroscreenshot</source>
        <comment>Warning message shown when follow-mouse zoom mode is unavailable</comment>
        <translation>마우스 따라가기는 마우스 추적 기능이 추가된 후 Dezavovuru V로 녹화한 동영상에서만 작동합니다.</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-active-description</source>
        <comment>Description shown when follow-mouse zoom mode is active</comment>
        <translation>이 확대 항목이 활성화된 동안에만 카메라 위치가 기록된 마우스 경로를 따라갑니다.</translation>
    </message>
    <message>
        <source>video-editor.manual-mode-description</source>
        <comment>Description shown when manual zoom mode is active and mouse tracking data is available</comment>
        <translation>수동 모드에서는 카메라 구도가 고정됩니다. 이 확대 항목이 마우스를 따라가게 하려면 자동으로 전환하십시오.</translation>
    </message>
    <message>
        <source>video-editor.no-zoom-selected</source>
        <comment>Empty state title shown when no zoom segment is selected</comment>
        <translation>선택한 확대 없음</translation>
    </message>
    <message>
        <source>video-editor.press-z-to-add-zoom</source>
        <comment>Empty state description shown when no zoom segment is selected</comment>
        <translation>Z 키를 눌러 재생 헤드에 확대를 추가하거나 타임라인에서 확대 항목을 클릭하십시오.</translation>
    </message>
    <message>
        <source>video-editor.follow-speed</source>
        <comment>Label for the follow speed control</comment>
        <translation>따라가기 속도</translation>
    </message>
    <message>
        <source>video-editor.follow-speed-description</source>
        <comment>Description shown for the follow speed control</comment>
        <translation>값이 낮을수록 차분하게, 높을수록 커서 방향 변화에 빠르게 반응합니다.</translation>
    </message>
    <message>
        <source>video-editor.fast</source>
        <comment>Preset label for a fast zoom transition</comment>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>video-editor.balanced</source>
        <comment>Preset label for a balanced zoom transition</comment>
        <translation>균형</translation>
    </message>
    <message>
        <source>video-editor.smooth</source>
        <comment>Preset label for a smooth zoom transition</comment>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>video-editor.transition-smoothness</source>
        <comment>Label for the zoom transition smoothness control</comment>
        <translation>전환 부드러움</translation>
    </message>
    <message>
        <source>video-editor.transition-applies-description</source>
        <comment>Description shown for the zoom transition smoothness control</comment>
        <translation>이 편집기의 모든 확대 항목에 적용됩니다. 값이 높을수록 확대 시작과 종료가 차분해집니다.</translation>
    </message>
    <message>
        <source>video-editor.focus-margin</source>
        <comment>Label for the focus margin control</comment>
        <translation>초점 여백</translation>
    </message>
    <message>
        <source>video-editor.focus-margin-description</source>
        <comment>Description shown for the focus margin control</comment>
        <translation>작은 커서 움직임이 카메라를 계속 움직이지 않도록 안정 영역을 추가합니다.</translation>
    </message>
    <message>
        <source>video-editor.manual-camera-control-only-in-manual-mode</source>
        <comment>Description shown below zoom center controls</comment>
        <translation>수동 카메라 제어는 수동 모드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>video-editor.save</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>video-editor.convert</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>변환</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-title</source>
        <comment>Video editor, title: the alert shown when the editor closes with unsaved edits</comment>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-message</source>
        <comment>Video editor, message: the alert shown when the editor closes with unsaved edits</comment>
        <translation>저장되지 않은 동영상 편집 내용이 있습니다. 닫기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>video-editor.dont-save</source>
        <comment>Video editor: the alert shown when the editor closes with unsaved edits</comment>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-title</source>
        <comment>Video editor, title: the choice of how an edited file is saved</comment>
        <translation>편집한 동영상 저장</translation>
    </message>
    <message>
        <source>video-editor.replace-original</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>원본 바꾸기</translation>
    </message>
    <message>
        <source>video-editor.save-as-copy</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>사본으로 저장</translation>
    </message>
    <message>
        <source>video-editor.copy-over-edited-video</source>
        <comment>Video editor: why a copy is not saved when its chosen file is the video being edited</comment>
        <translation>복사본으로 편집 중인 비디오를 대체할 수 없습니다. 다른 이름을 선택하거나 '원본 바꾸기'를 사용하세요.</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-title</source>
        <comment>Video editor: title of the alert when the destination file exists</comment>
        <translation>파일이 이미 있음</translation>
    </message>
    <message>
        <source>video-editor.save-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>GIF 저장</translation>
    </message>
    <message>
        <source>video-editor.save-video-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>동영상 저장</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-file</source>
        <comment>Video editor: message of the save panels</comment>
        <translation>파일을 저장할 위치를 선택하십시오</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-edited-video</source>
        <comment>Video editor: message of the save panel of an edited video</comment>
        <translation>편집한 동영상을 저장할 위치를 선택하십시오</translation>
    </message>
    <message>
        <source>video-editor.file-name-label</source>
        <comment>Video editor: label of the name field of the save panels</comment>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>video-editor.preparing-save</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>저장 준비 중...</translation>
    </message>
    <message>
        <source>video-editor.preparing-export</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>내보내기 준비 중...</translation>
    </message>
    <message>
        <source>video-editor.exporting</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <source>video-editor.resizing-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>프레임 크기 조정 중...</translation>
    </message>
    <message>
        <source>video-editor.finalizing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>마무리하는 중...</translation>
    </message>
    <message>
        <source>video-editor.no-changes-title</source>
        <comment>Video editor, title: the alert when a GIF resize keeps the same size</comment>
        <translation>변경 사항 없음</translation>
    </message>
    <message>
        <source>video-editor.gif-dimensions-not-changed</source>
        <comment>Video editor: the alert when a GIF resize keeps the same size</comment>
        <translation>GIF 크기가 변경되지 않았습니다. 크기를 조정하려면 다른 크기 프리셋을 선택하십시오.</translation>
    </message>
    <message>
        <source>video-editor.save-resized-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>크기 조정된 GIF 저장</translation>
    </message>
    <message>
        <source>video-editor.resizing-gif</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>GIF 크기 조정 중...</translation>
    </message>
    <message>
        <source>video-editor.save-video-copy-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>동영상 사본 저장</translation>
    </message>
    <message>
        <source>video-editor.processing-video</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>동영상 처리 중...</translation>
    </message>
    <message>
        <source>video-editor.applying-effects</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>효과 적용 중...</translation>
    </message>
    <message>
        <source>video-editor.encoding-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>프레임 인코딩 중...</translation>
    </message>
    <message>
        <source>video-editor.completing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>완료하는 중...</translation>
    </message>
    <message>
        <source>video-editor.export-failed-title</source>
        <comment>Video editor: title of the alert when an export fails</comment>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-title</source>
        <comment>Video editor: title of the alert when the source file may not be replaced</comment>
        <translation>원본을 바꿀 수 없음</translation>
    </message>
    <message>
        <source>video-editor.gif-info</source>
        <comment>Section title for GIF metadata in the video editor</comment>
        <translation>GIF 정보</translation>
    </message>
    <message>
        <source>video-editor.keep-original</source>
        <comment>Label for keeping the original audio while exporting video</comment>
        <translation>원본 유지</translation>
    </message>
    <message>
        <source>video-editor.mute</source>
        <comment>Label for muting audio while exporting video</comment>
        <translation>음소거</translation>
    </message>
    <message>
        <source>video-editor.custom-volume</source>
        <comment>Label for using a custom audio volume while exporting video</comment>
        <translation>사용자 지정 볼륨</translation>
    </message>
    <message>
        <source>video-editor.audio-volume</source>
        <comment>Label for a single mixed audio volume control in the video editor</comment>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>video-editor.system-audio</source>
        <comment>Label for the system audio volume control in the video editor</comment>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>video-editor.system-audio-short</source>
        <comment>Short label for system audio in the video editor audio summary</comment>
        <translation>시스템</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio</source>
        <comment>Label for the microphone volume control in the video editor</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio-short</source>
        <comment>Short label for microphone audio in the video editor audio summary</comment>
        <translation>마이크</translation>
    </message>
    <message>
        <source>video-editor.video-details</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>동영상 세부 정보</translation>
    </message>
    <message>
        <source>video-editor.zoom-effects</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>확대 효과</translation>
    </message>
    <message>
        <source>video-editor.smart-camera</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>스마트 카메라</translation>
    </message>
    <message>
        <source>video-editor.segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>구간</translation>
    </message>
    <message>
        <source>video-editor.mouse-samples</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>마우스 샘플</translation>
    </message>
    <message>
        <source>video-editor.sample-rate</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>video-editor.coord-space</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>좌표 공간</translation>
    </message>
    <message>
        <source>video-editor.auto-segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>자동 구간</translation>
    </message>
    <message>
        <source>video-editor.show-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key</comment>
        <translation>동영상 정보 표시 (I)</translation>
    </message>
    <message>
        <source>video-editor.hide-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key</comment>
        <translation>동영상 정보 숨기기 (I)</translation>
    </message>
    <message>
        <source>video-editor.filename-placeholder</source>
        <comment>Video editor: placeholder of the rename field in the toolbar</comment>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>video-editor.show-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut</comment>
        <translation>왼쪽 사이드바 표시 (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut</comment>
        <translation>왼쪽 사이드바 숨기기 (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.show-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut</comment>
        <translation>오른쪽 사이드바 표시 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut</comment>
        <translation>오른쪽 사이드바 숨기기 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.undo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the undo button, with its shortcut</comment>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>video-editor.redo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the redo button, with its shortcut</comment>
        <translation>다시 실행 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>video-editor.aspect-ratio</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>화면비</translation>
    </message>
    <message>
        <source>video-editor.failed-to-load-file</source>
        <comment>Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message</comment>
        <translation>파일을 불러오지 못했습니다: %@</translation>
    </message>
    <message>
        <source>video-editor.failed-to-prepare-file</source>
        <comment>Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message</comment>
        <translation>파일을 준비하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>video-editor.file-cannot-be-opened</source>
        <comment>Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name</comment>
        <translation>“%@”을(를) 열 수 없습니다: 인덱스가 없거나 손상되었습니다</translation>
    </message>
    <message>
        <source>video-editor.frames-count</source>
        <comment>Label showing the number of GIF frames. %d is the frame count.</comment>
        <translation>%d프레임</translation>
    </message>
    <message>
        <source>video-editor.smaller-file-size-hint</source>
        <comment>Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction.</comment>
        <translation>파일 크기 약 %d%% 감소</translation>
    </message>
    <message>
        <source>video-editor.original-dimensions-label</source>
        <comment>Label for the original export dimension preset. The two %d values are width and height.</comment>
        <translation>원본 (%d×%d)</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track-short</source>
        <comment>Short label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>트랙 %d</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track</source>
        <comment>Label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>오디오 트랙 %d</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-message</source>
        <comment>Video editor: message of the alert when the destination file already exists; %@ is the file name</comment>
        <translation>대상 폴더에 이름이 ‘%@’인 파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-message</source>
        <comment>Video editor: message of the alert that asks how to save the edited video; %@ is the file name</comment>
        <translation>편집한 동영상 ‘%@’을(를) 어떻게 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-message</source>
        <comment>Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message</comment>
        <translation>Dezavovuru V에 이 파일 위치에 대한 쓰기 권한이 없습니다. 대신 사본으로 저장하십시오.

%@</translation>
    </message>
    <message>
        <source>video-editor.resize-gif-message</source>
        <comment>Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and height, the last two %d the target width and height</comment>
        <translation>‘%@’의 크기를 %d×%d에서 %d×%d(으)로 조정하시겠습니까?</translation>
    </message>
    <message>
        <source>video-editor.drop-not-local-file</source>
        <comment>Video editor: message of the invalid file alert when the dropped item is not a file on this computer</comment>
        <translation>이 컴퓨터에 있는 파일만 편집할 수 있습니다</translation>
    </message>
    <message>
        <source>video-editor.drop-file-missing</source>
        <comment>Video editor: why a dropped file could not be copied, after &quot;Failed to prepare file: &quot;</comment>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>video-editor.drop-not-regular-file</source>
        <comment>Video editor: why a dropped item could not be copied: a folder, a pipe or a device</comment>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-too-large</source>
        <comment>Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied</comment>
        <translation>파일 크기가 %@(으)로, 열 수 있는 최대 크기 %@보다 큽니다.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-unreadable</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>파일을 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-folder-not-created</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>작업 폴더를 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-copy-not-written</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>사본을 쓸 수 없습니다: %@</translation>
    </message>
    <message>
        <source>video-editor.upload-exported-video-message</source>
        <comment>Video editor: message of the alert that offers to upload a file just saved</comment>
        <translation>내보낸 동영상을 클라우드에 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>video-editor.uploading-to-cloud</source>
        <comment>Video editor: the progress message while a file just saved is uploaded</comment>
        <translation>클라우드에 업로드 중...</translation>
    </message>
    <message>
        <source>video-editor-timeline.extracting-frames</source>
        <comment>Loading label shown while the video timeline frame strip is extracting thumbnails</comment>
        <translation>프레임 추출 중...</translation>
    </message>
    <message>
        <source>video-export.session-creation-failed</source>
        <comment>Video export error: the export cannot be set up</comment>
        <translation>내보내기 세션을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>video-export.export-failed</source>
        <comment>Video export error: the export fails</comment>
        <translation>동영상 내보내기에 실패했습니다</translation>
    </message>
    <message>
        <source>video-export.write-failed</source>
        <comment>Video export error: the exported video could not be written; the first %@ is the file name, the second the folder&apos;s path, the third the system&apos;s reason</comment>
        <translation>“%@”을(를) “%@” 폴더에 쓸 수 없습니다: %@</translation>
    </message>
    <message>
        <source>video-export.source-changed</source>
        <comment>Video export error: the video file was replaced or rewritten after the editor opened it</comment>
        <translation>편집기에서 연 이후 비디오 파일이 변경되었습니다. 현재 파일을 편집하려면 다시 여세요.</translation>
    </message>
    <message>
        <source>video-export.range-past-end</source>
        <comment>Video export error: the kept range of the edit runs past the end of the video file</comment>
        <translation>편집 내용이 파일에 담긴 비디오보다 깁니다. 비디오를 다시 열어 편집하세요.</translation>
    </message>
    <message>
        <source>zoom-compositor.no-video-track</source>
        <comment>Video export zoom effects error: the export finds no usable video track</comment>
        <translation>동영상 파일 형식이 호환되지 않거나 손상되었습니다. 다시 녹화해 보십시오.</translation>
    </message>
    <message>
        <source>zoom-compositor.composition-failed</source>
        <comment>Video export zoom effects error: applying the zoom effects fails</comment>
        <translation>확대 효과를 적용하지 못했습니다. 동영상이 손상되었거나 지원되지 않는 형식일 수 있습니다.</translation>
    </message>
    <message>
        <source>zoom-compositor.track-mismatch</source>
        <comment>Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected track identifier, the second %@ the available track identifiers, joined by &quot;, &quot;</comment>
        <translation>트랙 ID 불일치: 필요한 값 %@, 사용 가능한 값 %@. 다시 내보내 보십시오.</translation>
    </message>
</context>
</TS>
