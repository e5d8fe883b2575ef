<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Settings</name>
    <message>
        <source>preferences.tab.general</source>
        <comment>Preferences tab title</comment>
        <translation>일반</translation>
    </message>
    <message>
        <source>preferences.tab.menu-bar</source>
        <comment>Preferences tab title</comment>
        <translation>트레이</translation>
    </message>
    <message>
        <source>preferences.tab.capture</source>
        <comment>Preferences tab title</comment>
        <translation>캡처</translation>
    </message>
    <message>
        <source>preferences.tab.annotate</source>
        <comment>Preferences tab title</comment>
        <translation>주석</translation>
    </message>
    <message>
        <source>preferences.tab.quick-access</source>
        <comment>Preferences tab title</comment>
        <translation>빠른 액세스</translation>
    </message>
    <message>
        <source>preferences.tab.history</source>
        <comment>Preferences tab title</comment>
        <translation>기록</translation>
    </message>
    <message>
        <source>preferences.tab.shortcuts</source>
        <comment>Preferences tab title</comment>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>preferences.tab.permissions</source>
        <comment>Preferences tab title</comment>
        <translation>권한</translation>
    </message>
    <message>
        <source>preferences.tab.cloud</source>
        <comment>Preferences tab title</comment>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>preferences.tab.advanced</source>
        <comment>Preferences tab title</comment>
        <translation>고급</translation>
    </message>
    <message>
        <source>preferences.tab.about</source>
        <comment>Preferences tab title</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-title</source>
        <comment>Config directory access panel title</comment>
        <translation>구성 폴더 액세스 허용</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-prompt</source>
        <comment>Config directory access panel confirmation button</comment>
        <translation>액세스 허용</translation>
    </message>
    <message>
        <source>preferences-advanced.backup-section</source>
        <comment>Advanced settings pane: title of the backup section</comment>
        <translation>백업</translation>
    </message>
    <message>
        <source>preferences-advanced.section-integration</source>
        <comment>Advanced settings pane: title of the integration section</comment>
        <translation>통합</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-title</source>
        <comment>Advanced settings pane: title of the url scheme setting</comment>
        <translation>URL 스킴 통합</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-description</source>
        <comment>Advanced settings pane: description of the url scheme setting</comment>
        <translation>didorazozavoru:// URL을 통한 외부 실행 허용</translation>
    </message>
    <message>
        <source>preferences-advanced.export-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>백업 내보내기</translation>
    </message>
    <message>
        <source>preferences-advanced.export-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>휴대용 사본 저장</translation>
    </message>
    <message>
        <source>preferences-advanced.import-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>백업 가져오기</translation>
    </message>
    <message>
        <source>preferences-advanced.import-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>.toml 파일로 교체</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>모든 설정 초기화</translation>
    </message>
    <message>
        <source>preferences-advanced.export-button</source>
        <comment>Advanced settings pane: button of the export backup row</comment>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>preferences-advanced.import-button</source>
        <comment>Advanced settings pane: button of the import backup row</comment>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-button</source>
        <comment>Advanced settings pane: button of the restore defaults row</comment>
        <translation>복원</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirm-button</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-button</source>
        <comment>Advanced settings pane: opens the configuration file</comment>
        <translation>config.toml 열기</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-status-title</source>
        <comment>Advanced settings pane: title of the row that shows the background synchronisation of the configuration file</comment>
        <translation>config.toml 동기화</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-now-button</source>
        <comment>Advanced settings pane: writes the current settings into the file at once</comment>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-synced</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file matches the settings</comment>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-queued</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is queued</comment>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-syncing</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is running</comment>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-access-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before writing</comment>
        <translation>액세스 필요</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-review-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user must review</comment>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-failed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the write failed</comment>
        <translation>실패</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-idle-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>현재 설정이 config.toml에 자동으로 동기화됩니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-queued-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>동기화 대기 중입니다. Dezavovuru V가 곧 config.toml을 업데이트합니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-writing-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>현재 설정을 config.toml에 쓰는 중입니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-title</source>
        <comment>Advanced settings pane: warning shown while the configuration folder access has not been granted</comment>
        <translation>구성 폴더 액세스 필요</translation>
    </message>
    <message>
        <source>preferences-advanced.grant-config-access-button</source>
        <comment>Advanced settings pane: button of the warning shown while the configuration folder access has not been granted</comment>
        <translation>액세스 허용</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-required-toast</source>
        <comment>Advanced settings pane: toast when a backup action needs folder access first</comment>
        <translation>먼저 구성 폴더 액세스를 허용하십시오.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-ready</source>
        <comment>Advanced settings pane: toast after access has been granted</comment>
        <translation>config.toml이 준비되었습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>구성 백업을 내보냈습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>config.toml을 열었습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-needs-confirmation</source>
        <comment>Advanced settings pane: toast when the file has changes from outside and replacing it needs the user&apos;s confirmation</comment>
        <translation>config.toml이 외부에서 변경되었습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-title</source>
        <comment>Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml을 동기화하시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-message</source>
        <comment>Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml이 더 이상 Dezavovuru V 설정과 일치하지 않으며 앱 외부에서 편집되었을 수 있습니다. 동기화하면 현재 설정으로 교체됩니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-config-confirm-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current settings and opens it</comment>
        <translation>동기화 후 열기</translation>
    </message>
    <message>
        <source>preferences-advanced.open-existing-config-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged</comment>
        <translation>기존 파일 열기</translation>
    </message>
    <message>
        <source>preferences-advanced.import-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>백업을 가져와 config.toml을 교체했습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>기본값을 복원했습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.operation-finished</source>
        <comment>Advanced settings pane: the toast when a backup operation completes without a more specific message</comment>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-unavailable</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>config.toml을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Dezavovuru V 구성 내보내기</translation>
    </message>
    <message>
        <source>preferences-advanced.import-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Dezavovuru V 구성 가져오기</translation>
    </message>
    <message>
        <source>preferences-advanced.export-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>구성을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>구성을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>기본값을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-title</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>기본 설정을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-message</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>확인하면 Dezavovuru V가 config.toml을 기본값으로 교체하고, 앱 설정을 초기화하며, 클라우드 자격 증명을 지웁니다. 저장된 캡처는 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-mismatch</source>
        <comment>Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ is the expected folder path.</comment>
        <translation>Dezavovuru V 구성을 기본 dotfile 위치에 두려면 %@을(를) 선택하십시오.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-onboarding-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the suggested folder path.</comment>
        <translation>%@에 대한 액세스를 허용하십시오. config.toml이 없으면 Dezavovuru V가 그곳에 만듭니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path.</comment>
        <translation>%@에 대한 액세스를 허용하십시오. 폴더가 없으면 Dezavovuru V가 자동으로 만듭니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-up-to-date-description</source>
        <comment>Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the time of the check, as a localized short time.</comment>
        <translation>config.toml이 이미 현재 설정과 일치합니다. 마지막 확인: %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-synced-description</source>
        <comment>Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time of the write, as a localized short time.</comment>
        <translation>%@에 현재 설정으로 config.toml을 업데이트했습니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed-with-errors</source>
        <comment>Advanced settings pane: summary after a configuration import failed. %d is the number of error issues.</comment>
        <translation>구성 가져오기에 실패했습니다(오류 %d개).</translation>
    </message>
    <message>
        <source>preferences-advanced.imported-with-warnings</source>
        <comment>Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of settings applied. Second %d: the number of warnings.</comment>
        <translation>구성 설정 %d개를 가져왔습니다(경고 %d개).</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-description</source>
        <comment>Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected configuration folder path.</comment>
        <translation>Dezavovuru V가 config.toml을 만들고 실행 시 직접 편집한 내용을 적용할 수 있도록 %@에 대한 액세스를 한 번 허용하십시오.</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-section</source>
        <comment>History: section title</comment>
        <translation>플로팅 패널</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-title</source>
        <comment>History: toggle that enables the floating panel</comment>
        <translation>플로팅 패널 사용</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-description</source>
        <comment>History: description of the toggle that enables the floating panel</comment>
        <translation>최근 캡처에 빠르게 액세스할 수 있는 플로팅 패널 표시</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-title</source>
        <comment>History: title of the toggle-mode shortcut row</comment>
        <translation>모드 전환 바로 가기 키</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-description</source>
        <comment>History: description of the toggle-mode shortcut row</comment>
        <translation>패널이 활성화되어 있을 때 플로팅 모드와 확장 기록 모드 간 전환</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-title</source>
        <comment>History: title of the panel position row</comment>
        <translation>패널 위치</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-description</source>
        <comment>History: description of the panel position row</comment>
        <translation>화면에서 플로팅 패널이 표시될 위치 선택</translation>
    </message>
    <message>
        <source>preferences-history.pin-panel</source>
        <comment>History: tooltip of the floating panel pin button</comment>
        <translation>패널 고정 (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.unpin-panel</source>
        <comment>History: tooltip of the floating panel pin button while the panel is pinned</comment>
        <translation>패널 고정 해제 (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.display-section</source>
        <comment>History: section title</comment>
        <translation>표시</translation>
    </message>
    <message>
        <source>preferences-history.background-style-title</source>
        <comment>History: title of the background style row</comment>
        <translation>배경 스타일</translation>
    </message>
    <message>
        <source>preferences-history.background-style-description</source>
        <comment>History: description of the background style row</comment>
        <translation>기록 창과 플로팅 패널에 적용</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-title</source>
        <comment>History: title of the default filter row</comment>
        <translation>기본 필터</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-description</source>
        <comment>History: description of the default filter row</comment>
        <translation>플로팅 패널을 열 때 표시할 필터</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-all</source>
        <comment>History: default filter option</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-screenshots</source>
        <comment>History: default filter option</comment>
        <translation>Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-videos</source>
        <comment>History: default filter option</comment>
        <translation>동영상</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-gifs</source>
        <comment>History: default filter option</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>preferences-history.max-items-title</source>
        <comment>History: title of the maximum displayed items row</comment>
        <translation>최대 표시 항목 수</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-title</source>
        <comment>History: title of the panel size row</comment>
        <translation>패널 크기</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-description</source>
        <comment>History: description of the panel size row</comment>
        <translation>플로팅 패널과 미리 보기 카드 크기 조정</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-small</source>
        <comment>History: label at the small end of the panel size slider</comment>
        <translation>소</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-large</source>
        <comment>History: label at the large end of the panel size slider</comment>
        <translation>대</translation>
    </message>
    <message>
        <source>preferences-history.max-items-description</source>
        <comment>History: description of the maximum displayed items row</comment>
        <translation>플로팅 패널에 표시되는 최대 항목 수</translation>
    </message>
    <message>
        <source>preferences-history.retention-section</source>
        <comment>History: section title</comment>
        <translation>보존</translation>
    </message>
    <message>
        <source>preferences-history.retention-days-title</source>
        <comment>History: title of the retention days row</comment>
        <translation>자동 삭제 기간</translation>
    </message>
    <message>
        <source>preferences-history.keep-forever</source>
        <comment>History: description of the retention days row when retention is off</comment>
        <translation>캡처를 영구 보관</translation>
    </message>
    <message>
        <source>preferences-history.max-count-title</source>
        <comment>History: title of the maximum stored items row</comment>
        <translation>최대 저장 항목 수</translation>
    </message>
    <message>
        <source>preferences-history.max-count-description</source>
        <comment>History: description of the maximum stored items row</comment>
        <translation>기록에 저장되는 최대 캡처 수</translation>
    </message>
    <message>
        <source>preferences-history.storage-section</source>
        <comment>History: section title</comment>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>preferences-history.capture-storage-title</source>
        <comment>History: title of the capture storage row</comment>
        <translation>캡처 저장소</translation>
    </message>
    <message>
        <source>preferences-history.open-capture-storage-button</source>
        <comment>History: button that opens the capture storage folder in the file manager</comment>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-title</source>
        <comment>History: title of the clear-history row</comment>
        <translation>모든 기록 지우기</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-description</source>
        <comment>History: description of the clear-history row</comment>
        <translation>모든 캡처를 휴지통으로 이동하고 기록 지우기</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-button</source>
        <comment>History: button of the clear-history row</comment>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-title</source>
        <comment>History: title of the confirmation alert</comment>
        <translation>모든 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-message</source>
        <comment>History: message of the confirmation alert</comment>
        <translation>모든 캡처 파일이 휴지통으로 이동되고 기록에서 제거됩니다. 이 작업은 Dezavovuru V에서 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-confirm</source>
        <comment>History: confirm button of the alert before all history is cleared</comment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>preferences-history.select-all</source>
        <comment>History: button that selects all visible captures</comment>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>preferences-history.clear-selection</source>
        <comment>History: button that clears the selection</comment>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-title</source>
        <comment>History: title of the alert before deleting the selected captures</comment>
        <translation>선택한 캡처를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-history.upload-to-cloud</source>
        <comment>History: context-menu item that uploads a history item</comment>
        <translation>클라우드에 업로드</translation>
    </message>
    <message>
        <source>preferences-history.uploading-to-cloud</source>
        <comment>Loading label shown while a capture history item is uploading to cloud storage</comment>
        <translation>클라우드에 업로드 중...</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud</source>
        <comment>History: label after the item was uploaded</comment>
        <translation>클라우드에 업로드됨</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud-and-copied-link</source>
        <comment>Toast shown after a capture history item uploads to cloud and its public link is copied</comment>
        <translation>클라우드에 업로드하고 링크를 복사했습니다</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-message</source>
        <comment>History window and history settings: message of the alert before the selected captures are deleted. %d is the number of selected captures.</comment>
        <translation>선택한 캡처 %d개를 휴지통으로 이동하고 기록에서 제거합니다.</translation>
    </message>
    <message>
        <source>preferences-history.deleted-captures</source>
        <comment>History window and history settings: toast after captures were deleted. %d is the number of deleted captures.</comment>
        <translation>캡처 %d개를 삭제했습니다</translation>
    </message>
    <message>
        <source>preferences-history.kept-captures</source>
        <comment>History window: error toast when capture files could not be moved to Trash; those stay in History. %d is their number.</comment>
        <translation>캡처 %d개를 휴지통으로 이동할 수 없어 기록에 남아 있습니다</translation>
    </message>
    <message>
        <source>preferences-history.selected-captures</source>
        <comment>History window and history settings: selection count in the expanded history window. %d is the number of selected captures.</comment>
        <translation>%d개 선택됨</translation>
    </message>
    <message>
        <source>preferences-history.delete-after-days</source>
        <comment>History window and history settings: description of the retention days row. %d is the number of days.</comment>
        <translation>%d일이 지난 캡처 삭제</translation>
    </message>
    <message>
        <source>history-panel-position.top-center</source>
        <comment>History panel position option</comment>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>history-panel-position.bottom-center</source>
        <comment>History panel position option</comment>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>history-panel-position.center</source>
        <comment>History panel position option</comment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>history-background-style.hud</source>
        <comment>History background style option</comment>
        <translation>반투명</translation>
    </message>
    <message>
        <source>history-background-style.solid</source>
        <comment>History background style option</comment>
        <translation>불투명</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>트레이 아이콘</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section-description</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>기본 제공 아이콘을 선택하거나, +를 클릭하거나 PNG를 끌어 놓아 사용자 아이콘을 추가하십시오(18×18 권장). 아이콘은 트레이에 단색 템플릿으로 표시됩니다.</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-default</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>기본</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-custom</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>preferences-menubar.import-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>PNG 가져오기…</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-title</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-message</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>선택한 파일을 읽을 수 없습니다. 올바른 PNG 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>preferences-menubar.remove-custom-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>제거</translation>
    </message>
    <message>
        <source>preferences-menubar.capture-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>캡처</translation>
    </message>
    <message>
        <source>preferences-menubar.recording-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>녹화</translation>
    </message>
    <message>
        <source>preferences-menubar.tools-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>도구</translation>
    </message>
    <message>
        <source>preferences-menubar.app-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>앱</translation>
    </message>
    <message>
        <source>preferences-menubar.items-description</source>
        <comment>Menu bar settings pane: explains the list of menu items</comment>
        <translation>항목을 켜거나 꺼서 트레이 메뉴에 표시하거나 숨기십시오. 핸들을 끌어 섹션 안에서 순서를 바꾸십시오. 숨긴 기능은 바로 가기 키로 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>preferences-menubar.reset-button</source>
        <comment>Menu bar settings pane: resets the menu-item customisation</comment>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>preferences-general.section-startup</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>시작</translation>
    </message>
    <message>
        <source>preferences-general.section-appearance</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>모양</translation>
    </message>
    <message>
        <source>preferences-general.section-storage</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>preferences-general.section-updates</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>preferences-general.section-diagnostics</source>
        <comment>General settings pane: titles the diagnostics section, which the advanced pane shows</comment>
        <translation>진단</translation>
    </message>
    <message>
        <source>preferences-general.section-help</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-title</source>
        <comment>General settings pane: title of the start at login setting</comment>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-description</source>
        <comment>General settings pane: description of the start at login setting</comment>
        <translation>로그인할 때 Dezavovuru V 실행</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-title</source>
        <comment>General settings pane: title of the play sounds setting</comment>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-description</source>
        <comment>General settings pane: description of the play sounds setting</comment>
        <translation>캡처 시 소리 알림</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-title</source>
        <comment>General settings pane: title of the menu bar icon setting</comment>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-description</source>
        <comment>General settings pane: description of the menu bar icon setting</comment>
        <translation>트레이에서 Dezavovuru V에 액세스합니다. 숨긴 경우 Dezavovuru V를 다시 열면 설정이 표시됩니다.</translation>
    </message>
    <message>
        <source>preferences-general.theme-title</source>
        <comment>General settings pane: title of the theme setting</comment>
        <translation>테마</translation>
    </message>
    <message>
        <source>preferences-general.theme-description</source>
        <comment>General settings pane: description of the theme setting</comment>
        <translation>원하는 모양 선택</translation>
    </message>
    <message>
        <source>preferences-general.language-title</source>
        <comment>General settings pane: title of the language setting</comment>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>preferences-general.language-description</source>
        <comment>General settings pane: description of the language setting</comment>
        <translation>Dezavovuru V 전체에서 사용할 언어 선택</translation>
    </message>
    <message>
        <source>preferences-general.language-system</source>
        <comment>General settings pane: the option of the language picker that follows the system&apos;s language for the application</comment>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>preferences-general.language-restart-hint</source>
        <comment>General settings pane: shown under the picker, in place of languageDescription, while a language change waits for a relaunch</comment>
        <translation>언어 변경은 다시 시작한 후 적용됩니다</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-title</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V를 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-message</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>언어 변경을 모든 곳에 적용하려면 Dezavovuru V를 종료했다가 다시 열어야 합니다.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-action</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V 다시 시작</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-error-title</source>
        <comment>General settings pane: title of the alert when the relaunch fails</comment>
        <translation>Dezavovuru V를 다시 시작할 수 없음</translation>
    </message>
    <message>
        <source>preferences-general.save-location-title</source>
        <comment>General settings pane: title of the save location setting</comment>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>preferences-general.choose-button</source>
        <comment>General settings pane: chooses the save location</comment>
        <translation>선택...</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-title</source>
        <comment>General settings pane: title of the check automatically setting</comment>
        <translation>자동으로 확인</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-description</source>
        <comment>General settings pane: description of the check automatically setting</comment>
        <translation>실행 시 업데이트 확인</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-title</source>
        <comment>General settings pane: title of the download automatically setting</comment>
        <translation>자동으로 다운로드</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-description</source>
        <comment>General settings pane: description of the download automatically setting</comment>
        <translation>구성 파일용으로만 유지됨: Dezavovuru V는 업데이트를 다운로드하지 않습니다</translation>
    </message>
    <message>
        <source>preferences-general.last-checked-title</source>
        <comment>General settings pane: title of the last checked setting</comment>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>preferences-general.never</source>
        <comment>General settings pane: shown as the time of the last update check when there was none</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>진단 로그 기록</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-description</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>앱, 캡처, 녹화, 충돌 진단을 위해 로컬 로그 저장</translation>
    </message>
    <message>
        <source>preferences-general.log-files-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>로그 보관 기간</translation>
    </message>
    <message>
        <source>preferences-general.open-folder-button</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-title</source>
        <comment>General settings pane: title of the restart onboarding setting</comment>
        <translation>온보딩 다시 시작</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-description</source>
        <comment>General settings pane: description of the restart onboarding setting</comment>
        <translation>환영 안내를 다시 표시</translation>
    </message>
    <message>
        <source>preferences-general.restart-button</source>
        <comment>General settings pane: restart button</comment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>preferences-general.calculating</source>
        <comment>General settings pane: placeholder while a storage size is being computed</comment>
        <translation>계산 중...</translation>
    </message>
    <message>
        <source>preferences-general.no-logs</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>로그 없음</translation>
    </message>
    <message>
        <source>preferences-general.default-save-location</source>
        <comment>General settings pane: how the default export location is displayed</comment>
        <translation>바탕 화면/Vuro Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-general.choose-save-location-message</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Dezavovuru V가 캡처를 저장할 위치를 선택하십시오</translation>
    </message>
    <message>
        <source>preferences-general.save-here-button</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>여기에 저장</translation>
    </message>
    <message>
        <source>preferences-general.sidebar-accessibility-label</source>
        <comment>General settings pane: accessibility label of the settings sidebar</comment>
        <translation>설정 범주</translation>
    </message>
    <message>
        <source>preferences-general.navigation-back</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>뒤로 (Ctrl+[)</translation>
    </message>
    <message>
        <source>preferences-general.navigation-forward</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>앞으로 (Ctrl+])</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-description</source>
        <comment>General settings pane: description of the log retention setting. %d is the number of days.</comment>
        <translation>하루에 진단 로그 파일 하나씩 %d일 동안 보관</translation>
    </message>
    <message>
        <source>preferences-general.access-not-granted</source>
        <comment>General settings pane: export folder display when its bookmark access is missing. %@ is the folder name.</comment>
        <translation>%@ (액세스 허용 안 됨)</translation>
    </message>
    <message>
        <source>preferences-about.app-subtitle</source>
        <comment>About settings pane: subtitle in the header area at the top of the pane</comment>
        <translation>Linux용 Dezavovuru 및 녹화</translation>
    </message>
    <message>
        <source>preferences-about.app-version</source>
        <comment>About settings pane: header of the version row</comment>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>preferences-about.checked-label</source>
        <comment>About settings pane: label in front of the relative time of the last update check</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>preferences-about.check-for-updates</source>
        <comment>About settings pane: check for updates</comment>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>preferences-about.website</source>
        <comment>About settings pane: tooltip of the link to the product&apos;s web site</comment>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>preferences-about.support</source>
        <comment>About settings pane: header of the support section</comment>
        <translation>지원</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-title</source>
        <comment>About settings pane: title of the update channel setting</comment>
        <translation>업데이트 채널</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-stable</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>안정</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>베타</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta-warning</source>
        <comment>About settings pane: shown while the beta channel is chosen</comment>
        <translation>베타 빌드는 초기 미리 보기 버전으로 버그나 완성되지 않은 기능이 있을 수 있습니다. 안정 채널로 다시 전환하면 다음 안정 릴리스가 이 베타보다 새로워질 때까지 이 베타가 설치된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-changed-since-confirmation</source>
        <comment>Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation</comment>
        <translation>config.toml이 변경되었습니다. 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unreadable</source>
        <comment>Advanced settings pane: error when config.toml cannot be read. %@ is the reason.</comment>
        <translation>config.toml을 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unwritable</source>
        <comment>Advanced settings pane: error when config.toml cannot be written. %@ is the reason.</comment>
        <translation>config.toml을 쓸 수 없습니다: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-not-kept</source>
        <comment>Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason.</comment>
        <translation>config.toml에 대한 접근 권한을 유지할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-unavailable</source>
        <comment>General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself</comment>
        <translation>Dezavovuru V는 여기서 스스로 다시 시작할 수 없습니다. 종료한 후 다시 여십시오.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-not-started</source>
        <comment>General settings pane: message of the alert when the relaunch fails because the new instance could not be started</comment>
        <translation>Dezavovuru V의 새 인스턴스를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-window-stayed-open</source>
        <comment>General settings pane: message of the alert when the relaunch fails because one of the program&apos;s windows did not close</comment>
        <translation>창이 열려 있어 Dezavovuru V가 종료되지 않았습니다. 창을 닫고 다시 시도하십시오.</translation>
    </message>
</context>
</TS>
