<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Annotate</name>
    <message>
        <source>annotate.tool.selection</source>
        <comment>Annotation tool display name</comment>
        <translation>선택</translation>
    </message>
    <message>
        <source>annotate.tool.crop</source>
        <comment>Annotation tool display name</comment>
        <translation>자르기</translation>
    </message>
    <message>
        <source>annotate.tool.rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>사각형</translation>
    </message>
    <message>
        <source>annotate.tool.filled-rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>채워진 사각형</translation>
    </message>
    <message>
        <source>annotate.tool.oval</source>
        <comment>Annotation tool display name</comment>
        <translation>타원</translation>
    </message>
    <message>
        <source>annotate.tool.arrow</source>
        <comment>Annotation tool display name</comment>
        <translation>화살표</translation>
    </message>
    <message>
        <source>annotate.tool.line</source>
        <comment>Annotation tool display name</comment>
        <translation>선</translation>
    </message>
    <message>
        <source>annotate.tool.text</source>
        <comment>Annotation tool display name</comment>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>annotate.tool.highlighter</source>
        <comment>Annotation tool display name</comment>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>annotate.tool.blur</source>
        <comment>Annotation tool display name</comment>
        <translation>흐림</translation>
    </message>
    <message>
        <source>annotate.tool.spotlight</source>
        <comment>Annotation tool display name</comment>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>annotate.tool.counter</source>
        <comment>Annotation tool display name</comment>
        <translation>번호</translation>
    </message>
    <message>
        <source>annotate.tool.watermark</source>
        <comment>Annotation tool display name</comment>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>annotate.tool.pencil</source>
        <comment>Annotation tool display name</comment>
        <translation>연필</translation>
    </message>
    <message>
        <source>annotate.tool.mockup</source>
        <comment>Annotation tool display name</comment>
        <translation>목업</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-title</source>
        <comment>Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>클라우드가 구성되지 않음</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-message</source>
        <comment>Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>업로드하기 전에 설정 → 클라우드에서 클라우드 자격 증명을 설정하십시오.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-title</source>
        <comment>Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>클라우드 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>이 이미지는 이전에 클라우드에 업로드되었습니다. 다시 업로드하면 기존 파일이 변경 내용으로 교체됩니다.</translation>
    </message>
    <message>
        <source>annotate.mode-annotate</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>주석</translation>
    </message>
    <message>
        <source>annotate.mode-mockup</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>목업</translation>
    </message>
    <message>
        <source>annotate.mode-preview</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>annotate.drag-to-app</source>
        <comment>Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>앱으로 끌기</translation>
    </message>
    <message>
        <source>annotate.drag-to-app-help</source>
        <comment>Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>다른 앱으로 끌어 주석이 달린 이미지를 공유하십시오</translation>
    </message>
    <message>
        <source>annotate.extract-text</source>
        <comment>Context-menu action that extracts text from the underlying image</comment>
        <translation>텍스트 추출</translation>
    </message>
    <message>
        <source>annotate.new-window</source>
        <comment>Annotation editor: tooltip of the button that opens another, independent editor window</comment>
        <translation>새 주석 창</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-title</source>
        <comment>Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>클립보드 이미지를 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-message</source>
        <comment>Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>클립보드에서 이미지를 찾았습니다. 캔버스로 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.load-image-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>이미지 불러오기</translation>
    </message>
    <message>
        <source>annotate.not-now-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>나중에</translation>
    </message>
    <message>
        <source>annotate.dont-ask-again</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>다시 묻지 않기</translation>
    </message>
    <message>
        <source>annotate.uploaded-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>클라우드에 업로드됨</translation>
    </message>
    <message>
        <source>annotate.reupload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>클라우드에 다시 업로드</translation>
    </message>
    <message>
        <source>annotate.upload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>클라우드에 업로드</translation>
    </message>
    <message>
        <source>annotate.pin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows</comment>
        <translation>창 고정</translation>
    </message>
    <message>
        <source>annotate.unpin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button while the editor window is pinned</comment>
        <translation>창 고정 해제</translation>
    </message>
    <message>
        <source>annotate.copy-to-clipboard</source>
        <comment>Annotation editor: tooltip of the bottom bar button that copies the annotated image</comment>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-title</source>
        <comment>Annotation editor: title of the confirmation before the source screenshot is deleted</comment>
        <translation>Dezavovuru 삭제</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash</comment>
        <translation>휴지통으로 이동할 수 없음</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>업로드가 시작되지 않음</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Dezavovuru V가 편집한 이미지를 저장하지 못해 아무것도 업로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>annotate.background-cutout-title</source>
        <comment>Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>배경 잘라내기</translation>
    </message>
    <message>
        <source>annotate.unable-to-remove-background</source>
        <comment>Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>배경을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>annotate.crop</source>
        <comment>Annotation editor: top toolbar button that starts cropping</comment>
        <translation>자르기</translation>
    </message>
    <message>
        <source>annotate.rotate-left</source>
        <comment>Annotation editor: top toolbar button that rotates the source image counter-clockwise</comment>
        <translation>왼쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>annotate.rotate-right</source>
        <comment>Annotation editor: top toolbar button that rotates the source image clockwise</comment>
        <translation>오른쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>annotate.toggle-sidebar</source>
        <comment>Annotation editor: top toolbar button and editor action that shows or hides the sidebar</comment>
        <translation>사이드바 표시/숨기기</translation>
    </message>
    <message>
        <source>annotate.auto-redact-sensitive-data</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>민감한 데이터 자동 가리기</translation>
    </message>
    <message>
        <source>annotate.auto-redact</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>자동 가리기</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-scanning</source>
        <comment>Toast and tooltip shown while annotate scans locally for sensitive data</comment>
        <translation>민감한 데이터 검색 중...</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-no-matches</source>
        <comment>Toast shown when automatic sensitive-data redaction finds no matches</comment>
        <translation>민감한 데이터를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-image-unavailable</source>
        <comment>Toast shown when automatic sensitive-data redaction cannot run because no image is loaded</comment>
        <translation>검색할 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>annotate.background-removed-click-to-restore</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>배경 제거됨 (클릭하여 복원)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crops-when-safe</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>배경 제거 (안전한 경우 자동 자르기)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crop-disabled</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>배경 제거 (설정에서 자동 자르기 꺼짐)</translation>
    </message>
    <message>
        <source>annotate.drop-image-here</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>여기에 이미지를 놓으십시오</translation>
    </message>
    <message>
        <source>annotate.capture-screenshot-to-annotate</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>또는 주석을 달 스크린샷을 캡처하십시오</translation>
    </message>
    <message>
        <source>annotate.background-ratio</source>
        <comment>Annotation editor: title of the background ratio picker of the sidebar</comment>
        <translation>배경 비율</translation>
    </message>
    <message>
        <source>annotate.toggle-rule-of-thirds-grid</source>
        <comment>Annotation editor: crop toolbar button that shows or hides the rule of thirds grid</comment>
        <translation>3분할 격자 표시/숨기기</translation>
    </message>
    <message>
        <source>annotate.toggle-crop-orientation</source>
        <comment>Annotation editor: swaps the crop ratio between landscape and portrait</comment>
        <translation>자르기 방향 전환</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges</source>
        <comment>Annotation editor: tooltip of the crop snapping toggle and title of its setting</comment>
        <translation>가장자리에 맞추기</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-hint</source>
        <comment>Annotation editor: hint appended to the crop snapping tooltip</comment>
        <translation>맞추기를 일시적으로 끄려면 Ctrl 키를 누르고 있으십시오</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-description</source>
        <comment>Annotation editor and annotation settings: description of the crop snapping setting</comment>
        <translation>드래그하는 동안 자르기 가장자리를 콘텐츠 경계에 맞춥니다. 일시적으로 끄려면 Ctrl 키를 누르고 있으십시오.</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping</source>
        <comment>Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting</comment>
        <translation>형광펜을 텍스트에 맞추기</translation>
    </message>
    <message>
        <source>annotate.text-snap</source>
        <comment>Annotation editor: the compact label of the highlighter&apos;s text-snapping toggle in the quick properties bar</comment>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping-description</source>
        <comment>Annotation editor and annotation settings: description of the highlighter text snapping setting</comment>
        <translation>드래그하는 동안 형광펜 선을 가까운 텍스트 줄에 맞춥니다. 일시적으로 끄려면 Ctrl 키를 누르고 있으십시오.</translation>
    </message>
    <message>
        <source>annotate.auto-crop-to-content</source>
        <comment>Annotation editor: tooltip of the auto-crop button</comment>
        <translation>콘텐츠에 맞게 자동 자르기</translation>
    </message>
    <message>
        <source>annotate.auto-crop-no-content</source>
        <comment>Toast shown when auto-crop finds no content borders or subject inside the crop selection</comment>
        <translation>자를 콘텐츠가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>annotate.toggle-aspect-ratio-orientation</source>
        <comment>Annotation editor: button that swaps the background ratio between landscape and portrait</comment>
        <translation>화면비 방향 전환</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-title</source>
        <comment>Annotation editor, title: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-message</source>
        <comment>Annotation editor, message: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>저장되지 않은 변경 사항이 있습니다. 닫기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.dont-save</source>
        <comment>Annotation editor: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>annotate.save-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the chosen location cannot be written</comment>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>annotate.save-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the chosen location cannot be written</comment>
        <translation>Dezavovuru V가 선택한 위치에 쓸 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>annotate.source-write-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from</comment>
        <translation>Dezavovuru V가 편집한 이미지를 해당 파일에 쓸 수 없습니다. 편집 내용은 편집기에 그대로 열려 있습니다.</translation>
    </message>
    <message>
        <source>annotate.render-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>이미지가 생성되지 않음</translation>
    </message>
    <message>
        <source>annotate.render-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Dezavovuru V가 편집한 이미지를 만들 수 없습니다. 편집 내용은 편집기에 그대로 열려 있습니다.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-on-save-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>이 이미지는 이전에 클라우드에 업로드되었습니다. 저장하면 클라우드 파일이 변경 내용으로 교체됩니다.</translation>
    </message>
    <message>
        <source>annotate.default-annotated-file-name</source>
        <comment>Default file name for a new annotated image without a source URL</comment>
        <translation>주석_이미지</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-title</source>
        <comment>Alert title shown before saving a transparent cutout image as JPEG</comment>
        <translation>JPEG는 투명도를 제거합니다</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-message</source>
        <comment>Alert message shown before saving a transparent cutout image as JPEG</comment>
        <translation>이 이미지는 투명한 배경 잘라내기를 사용합니다. JPEG로 저장하면 투명한 부분이 불투명한 배경으로 바뀝니다. 투명도를 유지하려면 PNG 또는 WebP를 사용하십시오.</translation>
    </message>
    <message>
        <source>annotate.save-as-jpeg</source>
        <comment>Button title for confirming JPEG export without transparency</comment>
        <translation>JPEG로 저장</translation>
    </message>
    <message>
        <source>annotate.presets</source>
        <comment>Annotation editor: title of the canvas preset picker of the sidebar</comment>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>annotate.select-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 선택</translation>
    </message>
    <message>
        <source>annotate.reset-canvas-effects-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>배경, 여백, 그림자, 모서리 재설정</translation>
    </message>
    <message>
        <source>annotate.apply-saved-style-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>저장된 스타일 프리셋 적용</translation>
    </message>
    <message>
        <source>annotate.add-new-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>새 프리셋 추가</translation>
    </message>
    <message>
        <source>annotate.no-presets-yet</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>아직 프리셋이 없습니다</translation>
    </message>
    <message>
        <source>annotate.delete-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>annotate.set-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>기본 프리셋으로 사용</translation>
    </message>
    <message>
        <source>annotate.clear-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>기본 프리셋 해제</translation>
    </message>
    <message>
        <source>annotate.update-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 업데이트</translation>
    </message>
    <message>
        <source>annotate.update-selected-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>선택한 프리셋을 현재 값으로 업데이트</translation>
    </message>
    <message>
        <source>annotate.save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>annotate.save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>이 캔버스 프리셋의 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>annotate.update-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 업데이트</translation>
    </message>
    <message>
        <source>annotate.delete-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>annotate.preset-name-placeholder</source>
        <comment>Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 이름</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋 한도에 도달함</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋은 최대 20개까지 저장할 수 있습니다. 새 프리셋을 추가하려면 하나를 삭제하십시오.</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>프리셋을 저장할 수 없음</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>현재 캔버스 스타일을 지금은 프리셋으로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>annotate.loading-wallpapers</source>
        <comment>Annotation editor: shown in the background sidebar while the wallpapers load</comment>
        <translation>배경 화면 불러오는 중...</translation>
    </message>
    <message>
        <source>annotate.remove-custom-wallpaper</source>
        <comment>Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar</comment>
        <translation>사용자 지정 배경 화면 제거</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-title</source>
        <comment>Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image</comment>
        <translation>배경 화면을 추가할 수 없음</translation>
    </message>
    <message>
        <source>annotate.text-style</source>
        <comment>Annotation editor: title of the text style controls of the quick properties bar</comment>
        <translation>텍스트 스타일</translation>
    </message>
    <message>
        <source>annotate.annotation</source>
        <comment>Section title for annotate item properties</comment>
        <translation>주석</translation>
    </message>
    <message>
        <source>annotate.alignment</source>
        <comment>Annotation editor: title of the alignment controls</comment>
        <translation>정렬</translation>
    </message>
    <message>
        <source>annotate.blur-type</source>
        <comment>Annotation editor: title of the blur type picker of the quick properties bar</comment>
        <translation>흐림 유형</translation>
    </message>
    <message>
        <source>annotate.pixelated</source>
        <comment>Label for pixelated blur style</comment>
        <translation>픽셀화</translation>
    </message>
    <message>
        <source>annotate.gaussian</source>
        <comment>Label for gaussian blur style</comment>
        <translation>가우시안</translation>
    </message>
    <message>
        <source>annotate.hexagonal</source>
        <comment>Label for hexagonal blur style</comment>
        <translation>육각형</translation>
    </message>
    <message>
        <source>annotate.crystallized</source>
        <comment>Label for starry tape cover style</comment>
        <translation>별</translation>
    </message>
    <message>
        <source>annotate.pointillism</source>
        <comment>Label for grid tape cover style</comment>
        <translation>격자</translation>
    </message>
    <message>
        <source>annotate.halftone</source>
        <comment>Label for gingham tape cover style</comment>
        <translation>깅엄</translation>
    </message>
    <message>
        <source>annotate.tape</source>
        <comment>Label for tape cover style</comment>
        <translation>테이프</translation>
    </message>
    <message>
        <source>annotate.washi</source>
        <comment>Label for washi cover style</comment>
        <translation>와시</translation>
    </message>
    <message>
        <source>annotate.blurred-background</source>
        <comment>Annotation editor: the blurred background section and its four presets</comment>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>annotate.blurred-background-soft</source>
        <comment>Label for the soft blurred background preset</comment>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>annotate.blurred-background-frosted</source>
        <comment>Label for the frosted blurred background preset</comment>
        <translation>반투명 유리</translation>
    </message>
    <message>
        <source>annotate.blurred-background-vivid</source>
        <comment>Label for the vivid blurred background preset</comment>
        <translation>선명하게</translation>
    </message>
    <message>
        <source>annotate.blurred-background-dim</source>
        <comment>Label for the dim blurred background preset</comment>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>annotate.watermark-single</source>
        <comment>Label for a single watermark style</comment>
        <translation>단일</translation>
    </message>
    <message>
        <source>annotate.watermark-diagonal</source>
        <comment>Label for a centered diagonal watermark style</comment>
        <translation>대각선</translation>
    </message>
    <message>
        <source>annotate.watermark-tiled</source>
        <comment>Label for a repeated tiled watermark style</comment>
        <translation>바둑판식</translation>
    </message>
    <message>
        <source>annotate.watermark-opacity</source>
        <comment>Annotation editor: label of the watermark opacity control</comment>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>annotate.spotlight-opacity</source>
        <comment>Annotation editor: labels the spotlight&apos;s darkness control</comment>
        <translation>어둡기</translation>
    </message>
    <message>
        <source>annotate.straight</source>
        <comment>Label for the straight arrow style</comment>
        <translation>직선</translation>
    </message>
    <message>
        <source>annotate.curvedRight</source>
        <comment>Label for the curved right arrow style</comment>
        <translation>오른쪽 곡선</translation>
    </message>
    <message>
        <source>annotate.curvedLeft</source>
        <comment>Label for the curved left arrow style</comment>
        <translation>왼쪽 곡선</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-normal</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-reversed</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>반전</translation>
    </message>
    <message>
        <source>annotate.flip-arrow-bend</source>
        <comment>Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow</comment>
        <translation>곡선 뒤집기</translation>
    </message>
    <message>
        <source>annotate.arrow-type-classic</source>
        <comment>Label for the classic line-based arrow type</comment>
        <translation>클래식</translation>
    </message>
    <message>
        <source>annotate.arrow-type-tapered</source>
        <comment>Label for the tapered arrow type</comment>
        <translation>테이퍼</translation>
    </message>
    <message>
        <source>annotate.arrow-type-outlined</source>
        <comment>Label for the outlined tapered arrow type</comment>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>annotate.arrow-start-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>시작</translation>
    </message>
    <message>
        <source>annotate.arrow-end-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>끝</translation>
    </message>
    <message>
        <source>annotate.arrow-head-none</source>
        <comment>Arrow endpoint style with no decoration</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>annotate.arrow-head-arrow</source>
        <comment>Arrow endpoint style drawn as an arrowhead</comment>
        <translation>화살표</translation>
    </message>
    <message>
        <source>annotate.arrow-head-circle</source>
        <comment>Arrow endpoint style drawn as a filled circle</comment>
        <translation>원</translation>
    </message>
    <message>
        <source>annotate.line-style</source>
        <comment>Annotation editor: title of the line style picker (solid, dashed, dotted)</comment>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>annotate.line-style-solid</source>
        <comment>Line style drawn as a continuous stroke</comment>
        <translation>실선</translation>
    </message>
    <message>
        <source>annotate.line-style-dashed</source>
        <comment>Line style drawn as dashes</comment>
        <translation>파선</translation>
    </message>
    <message>
        <source>annotate.line-style-dotted</source>
        <comment>Line style drawn as dots</comment>
        <translation>점선</translation>
    </message>
    <message>
        <source>annotate.x-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>X축</translation>
    </message>
    <message>
        <source>annotate.y-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Y축</translation>
    </message>
    <message>
        <source>annotate.z-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Z축</translation>
    </message>
    <message>
        <source>annotate.depth</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>깊이</translation>
    </message>
    <message>
        <source>annotate.reset-mockup</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>목업 재설정</translation>
    </message>
    <message>
        <source>annotate.fit-with-shortcut</source>
        <comment>Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed</comment>
        <translation>맞춤 (%@)</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-message</source>
        <comment>Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name</comment>
        <translation>‘%@’ 파일을 휴지통으로 이동합니다.</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first %@ is the file name, the second the system&apos;s reason</comment>
        <translation>‘%@’ 파일을 휴지통으로 이동할 수 없어 아무것도 삭제되지 않았습니다. %@</translation>
    </message>
    <message>
        <source>annotate.delete-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name</comment>
        <translation>‘%@’ 프리셋을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.update-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset name</comment>
        <translation>‘%@’ 프리셋을 현재 설정으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-message</source>
        <comment>Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ is the file name</comment>
        <translation>‘%@’ 파일을 이미지로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-complete</source>
        <comment>Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added.</comment>
        <translation>가리기 %d개를 추가했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-not-opened</source>
        <comment>Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the number of files that could not be opened; the first names follow</comment>
        <translation>
            <numerusform>파일 %n개를 열 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.more-files-not-opened</source>
        <comment>Last line of the list of files that could not be opened, below the first names: %n is the number of files not named</comment>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-left-out</source>
        <comment>Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that were not opened</comment>
        <translation>
            <numerusform>파일 %n개를 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>annotate.files-at-once-limit</source>
        <comment>Follows the number of files left out: %d is the most files the editor opens at once (always more than one)</comment>
        <translation>편집기는 한 번에 최대 %d개의 파일을 엽니다.</translation>
    </message>
    <message>
        <source>annotate.clipboard-picture-too-large</source>
        <comment>Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in pixels, %3$d the most megapixels (millions of pixels) the editor opens</comment>
        <translation>클립보드의 이미지가 너무 커서 붙여 넣을 수 없습니다: %1$d × %2$d 픽셀이며, 편집기는 최대 %3$d메가픽셀의 이미지를 엽니다.</translation>
    </message>
    <message>
        <source>annotate.file-not-opened</source>
        <comment>Annotation editor, alert or list line when a file could not be opened: %@ is the file name</comment>
        <translation>“%@” 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>annotate.file-not-a-picture</source>
        <comment>Annotation editor, the reason a file could not be opened: it is no picture the editor decodes</comment>
        <translation>편집기가 읽을 수 있는 형식(PNG, JPEG, WebP, GIF, TIFF 또는 HEIC)의 그림이 아니거나 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>annotate.picture-too-many-pixels</source>
        <comment>Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture&apos;s size in pixels, %3$d its megapixels (millions of pixels), %4$d the most megapixels the editor opens</comment>
        <translation>그림 크기가 %1$d × %2$d 픽셀(%3$d메가픽셀)입니다. 편집기는 최대 %4$d메가픽셀의 그림을 엽니다.</translation>
    </message>
    <message>
        <source>annotate-context.selected</source>
        <comment>Quick properties title for a selected annotation. %@ is the localized tool name.</comment>
        <translation>선택한 %@</translation>
    </message>
    <message>
        <source>annotate-context.defaults</source>
        <comment>Quick properties title for annotation tool defaults. %@ is the localized tool name.</comment>
        <translation>%@ 기본값</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangle</source>
        <comment>In-place toolbar: tooltip of the rectangle tool</comment>
        <translation>사각형</translation>
    </message>
    <message>
        <source>annotate.ovet.oval</source>
        <comment>In-place toolbar: tooltip of the oval tool</comment>
        <translation>타원</translation>
    </message>
    <message>
        <source>annotate.ovet.line</source>
        <comment>In-place toolbar: tooltip of the line tool</comment>
        <translation>선</translation>
    </message>
    <message>
        <source>annotate.ovet.arrow</source>
        <comment>In-place toolbar: tooltip of the arrow tool</comment>
        <translation>화살표</translation>
    </message>
    <message>
        <source>annotate.ovet.brush</source>
        <comment>In-place toolbar: tooltip of the freehand brush tool</comment>
        <translation>브러시</translation>
    </message>
    <message>
        <source>annotate.ovet.text</source>
        <comment>In-place toolbar: tooltip of the text tool</comment>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>annotate.ovet.mosaic</source>
        <comment>In-place toolbar: tooltip of the mosaic tool</comment>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight</source>
        <comment>In-place toolbar: tooltip of the highlight tool</comment>
        <translation>강조</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark</source>
        <comment>In-place toolbar: tooltip of the watermark tool</comment>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>annotate.ovet.pin-to-screen</source>
        <comment>In-place toolbar: toolbar action: pin the capture on screen</comment>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>annotate.ovet.translate</source>
        <comment>In-place toolbar: toolbar action: translate the text in the capture</comment>
        <translation>번역</translation>
    </message>
    <message>
        <source>annotate.ovet.image-to-text</source>
        <comment>In-place toolbar: toolbar action: text recognition</comment>
        <translation>이미지를 텍스트로</translation>
    </message>
    <message>
        <source>annotate.ovet.read-qr-code</source>
        <comment>In-place toolbar: toolbar action: read a QR code</comment>
        <translation>QR 코드 읽기</translation>
    </message>
    <message>
        <source>annotate.ovet.scrollshot</source>
        <comment>In-place toolbar: toolbar action: scrolling capture</comment>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>annotate.ovet.undo</source>
        <comment>In-place toolbar: toolbar action: undo</comment>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>annotate.ovet.download</source>
        <comment>In-place toolbar: toolbar action: save to disk</comment>
        <translation>다운로드 (Ctrl+S)</translation>
    </message>
    <message>
        <source>annotate.ovet.quit</source>
        <comment>In-place toolbar: toolbar action: close the capture</comment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>annotate.ovet.save-to-clipboard</source>
        <comment>In-place toolbar: toolbar action: copy and close</comment>
        <translation>클립보드에 저장</translation>
    </message>
    <message>
        <source>annotate.ovet.move-selection</source>
        <comment>In-place toolbar: accessibility label of the toolbar&apos;s drag handle</comment>
        <translation>끌어서 이동</translation>
    </message>
    <message>
        <source>annotate.ovet.thickness</source>
        <comment>In-place toolbar: properties bar: thickness dots</comment>
        <translation>두께</translation>
    </message>
    <message>
        <source>annotate.ovet.fill</source>
        <comment>In-place toolbar: properties bar: filled text style</comment>
        <translation>채우기</translation>
    </message>
    <message>
        <source>annotate.ovet.outline</source>
        <comment>In-place toolbar: properties bar: outlined text style</comment>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>annotate.ovet.normal</source>
        <comment>In-place toolbar: properties bar: plain text style</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>annotate.ovet.font-size</source>
        <comment>In-place toolbar: properties bar: font size box</comment>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>annotate.ovet.pixelate</source>
        <comment>In-place toolbar: properties bar: pixelated mosaic effect</comment>
        <translation>픽셀화</translation>
    </message>
    <message>
        <source>annotate.ovet.gaussian-blur</source>
        <comment>In-place toolbar: properties bar: Gaussian blur mosaic effect</comment>
        <translation>가우시안 흐림</translation>
    </message>
    <message>
        <source>annotate.ovet.solid</source>
        <comment>In-place toolbar: properties bar: solid black redaction effect</comment>
        <translation>단색</translation>
    </message>
    <message>
        <source>annotate.ovet.auto-blur</source>
        <comment>In-place toolbar: properties bar: detect and blur sensitive text</comment>
        <translation>자동 흐림</translation>
    </message>
    <message>
        <source>annotate.ovet.point</source>
        <comment>In-place toolbar: properties bar: paint the mosaic with a brush</comment>
        <translation>브러시</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangles</source>
        <comment>In-place toolbar: properties bar: drag mosaic rectangles</comment>
        <translation>사각형 영역</translation>
    </message>
    <message>
        <source>annotate.ovet.blur-intensity</source>
        <comment>In-place toolbar: properties bar: mosaic strength slider</comment>
        <translation>흐림 강도</translation>
    </message>
    <message>
        <source>annotate.ovet.opacity</source>
        <comment>In-place toolbar: properties bar: opacity slider</comment>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rectangle</source>
        <comment>In-place toolbar: properties bar: rectangular highlight</comment>
        <translation>사각형</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-ellipse</source>
        <comment>In-place toolbar: properties bar: elliptical highlight</comment>
        <translation>타원</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rounded-rectangle</source>
        <comment>In-place toolbar: properties bar: rounded-rectangle highlight</comment>
        <translation>둥근 사각형</translation>
    </message>
    <message>
        <source>annotate.ovet.tag</source>
        <comment>Ovet toolbar tooltip and tool name: location dot with a label</comment>
        <translation>태그</translation>
    </message>
    <message>
        <source>annotate.ovet.color-red</source>
        <comment>Ovet palette colour name</comment>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-yellow</source>
        <comment>Ovet palette colour name</comment>
        <translation>노란색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-green</source>
        <comment>Ovet palette colour name</comment>
        <translation>초록색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-blue</source>
        <comment>Ovet palette colour name</comment>
        <translation>파란색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-black</source>
        <comment>Ovet palette colour name</comment>
        <translation>검은색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-grey</source>
        <comment>Ovet palette colour name</comment>
        <translation>회색</translation>
    </message>
    <message>
        <source>annotate.ovet.color-white</source>
        <comment>Ovet palette colour name</comment>
        <translation>흰색</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark-placeholder</source>
        <comment>Placeholder of the inline watermark text field. {num} is the greatest number of characters.</comment>
        <translation>최대 {num}자 입력</translation>
    </message>
</context>
</TS>
