<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Cloud</name>
    <message>
        <source>preferences-cloud-history.window-title</source>
        <comment>Cloud uploads window: title of the uploads window</comment>
        <translation>클라우드 업로드 기록</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-all</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-active</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>활성</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-expired</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>preferences-cloud-history.newest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>최신순</translation>
    </message>
    <message>
        <source>preferences-cloud-history.oldest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>오래된순</translation>
    </message>
    <message>
        <source>preferences-cloud-history.largest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>큰 파일순</translation>
    </message>
    <message>
        <source>preferences-cloud-history.smallest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>작은 파일순</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-title</source>
        <comment>Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>모든 업로드 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>preferences-cloud-history.delete-from-cloud-and-clear</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>클라우드에서 삭제 후 지우기</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-only</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>기록만 지우기</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-message</source>
        <comment>Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>‘클라우드에서 삭제 후 지우기’는 클라우드 저장소와 로컬 기록에서 파일을 제거합니다.
‘기록만 지우기’는 로컬 기록만 제거하고 클라우드의 파일은 유지합니다.</translation>
    </message>
    <message>
        <source>preferences-cloud-history.search-uploads</source>
        <comment>Cloud uploads window: placeholder of the search field</comment>
        <translation>업로드 검색...</translation>
    </message>
    <message>
        <source>preferences-cloud-history.filters</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>필터</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-history</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>모든 기록 지우기</translation>
    </message>
    <message>
        <source>preferences-cloud-history.provider</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>제공업체</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expire-time</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>만료 시간</translation>
    </message>
    <message>
        <source>preferences-cloud-history.sort-by</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>preferences-cloud-history.reset-filters</source>
        <comment>Cloud uploads window: the popover&apos;s reset button, also offered by the empty state while a filter is in force</comment>
        <translation>필터 재설정</translation>
    </message>
    <message>
        <source>preferences-cloud-history.dismiss</source>
        <comment>Cloud uploads window: button of the error banner</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-uploads-yet</source>
        <comment>Cloud uploads window: empty state while neither a search text nor a filter is in force</comment>
        <translation>아직 업로드가 없습니다</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-results-found</source>
        <comment>Cloud uploads window: empty state while a search text or a filter is in force</comment>
        <translation>결과가 없습니다</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expired</source>
        <comment>Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed</comment>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count</source>
        <comment>Cloud uploads window: count badge of the upload history; %d is the number of uploads shown</comment>
        <translation>업로드 %d개</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count-one</source>
        <comment>Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number</comment>
        <translation>업로드 %d개</translation>
    </message>
    <message>
        <source>preferences-cloud-history.failed-to-delete</source>
        <comment>Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the lower-level error message</comment>
        <translation>%@을(를) 삭제하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.some-files-could-not-be-deleted</source>
        <comment>Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message</comment>
        <translation>일부 파일을 삭제할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-failed</source>
        <comment>Cloud uploads window: error when the upload history could not be cleared</comment>
        <translation>업로드 기록을 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.import-title</source>
        <comment>Cloud credential archive: title of the import sheet and of the open panel that picks the archive</comment>
        <translation>클라우드 자격 증명 가져오기</translation>
    </message>
    <message>
        <source>cloud-transfer.import-description</source>
        <comment>Cloud credential archive: description at the top of the import sheet</comment>
        <translation>암호화된 아카이브의 잠금을 해제하여 값을 클라우드 양식에 불러오십시오.</translation>
    </message>
    <message>
        <source>cloud-transfer.selected-archive</source>
        <comment>Cloud credential archive: label of the chosen file on the import sheet</comment>
        <translation>선택한 아카이브</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase field of the import and export sheets</comment>
        <translation>아카이브 암호 문구</translation>
    </message>
    <message>
        <source>cloud-transfer.enter-archive-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase field of the import sheet</comment>
        <translation>아카이브 암호 문구 입력</translation>
    </message>
    <message>
        <source>cloud-transfer.export-title</source>
        <comment>Cloud credential archive: title of the export sheet and of the save panel that picks the destination</comment>
        <translation>클라우드 자격 증명 내보내기</translation>
    </message>
    <message>
        <source>cloud-transfer.export-description</source>
        <comment>Cloud credential archive: description at the top of the export sheet</comment>
        <translation>다른 컴퓨터에서 가져올 수 있는 암호화된 아카이브를 만듭니다. Dezavovuru V는 이 아카이브 암호 문구를 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents</source>
        <comment>Cloud credential archive: label of the summary of what the exported archive holds</comment>
        <translation>아카이브 내용</translation>
    </message>
    <message>
        <source>cloud-transfer.confirm-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase confirmation field of the export sheet</comment>
        <translation>암호 문구 확인</translation>
    </message>
    <message>
        <source>cloud-transfer.reenter-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet</comment>
        <translation>아카이브 암호 문구 다시 입력</translation>
    </message>
    <message>
        <source>cloud-transfer.choose-destination</source>
        <comment>Cloud credential archive: button of the export sheet that picks where the archive is saved</comment>
        <translation>대상 선택</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrases-do-not-match</source>
        <comment>Cloud credential archive: error of the export sheet when the two passphrases differ</comment>
        <translation>암호 문구가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.save-panel-message</source>
        <comment>Cloud credential archive: message of the save panel that picks where the exported archive goes</comment>
        <translation>Dezavovuru V가 암호화된 자격 증명 아카이브를 저장할 위치를 선택하십시오.</translation>
    </message>
    <message>
        <source>cloud-transfer.chooser-message</source>
        <comment>Cloud credential archive: message of the open panel that picks the archive to import</comment>
        <translation>Dezavovuru V의 암호화된 자격 증명 아카이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>cloud-transfer.imported-credentials-loaded</source>
        <comment>Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form</comment>
        <translation>가져온 자격 증명을 불러왔습니다. 값을 확인한 다음 ‘저장 및 테스트’를 클릭하여 적용하십시오.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.invalid-archive</source>
        <comment>Error shown when an imported cloud credential archive is invalid</comment>
        <translation>선택한 파일은 올바른 Dezavovuru V 클라우드 자격 증명 아카이브가 아닙니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-archive-format</source>
        <comment>Error shown when imported cloud credential archive uses an unsupported encryption format</comment>
        <translation>이 아카이브는 지원되지 않는 암호화 형식을 사용합니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unlock-failed</source>
        <comment>Error shown when a cloud credential archive cannot be decrypted</comment>
        <translation>아카이브 잠금을 해제할 수 없습니다. 암호 문구를 확인하거나 올바른 아카이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.randomization-failed</source>
        <comment>Error shown when secure random bytes cannot be generated for archive encryption</comment>
        <translation>아카이브에 사용할 보안 난수 바이트를 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.passphrase-too-short-export</source>
        <comment>Error shown when export passphrase is too short. %d is the minimum length.</comment>
        <translation>내보내기 암호 문구는 %d자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-schema-version</source>
        <comment>Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version.</comment>
        <translation>이 아카이브는 지원되지 않는 스키마 버전 %d을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents-summary</source>
        <comment>Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second %@ the bucket name</comment>
        <translation>%@ • 버킷: %@</translation>
    </message>
    <message>
        <source>cloud-transfer.minimum-passphrase</source>
        <comment>Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>%d자 이상</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrase-too-short</source>
        <comment>Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>암호 문구는 %d자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-saved</source>
        <comment>Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive</comment>
        <translation>암호화된 아카이브를 %@에 저장했습니다.</translation>
    </message>
    <message>
        <source>cloud-provider.aws-s3</source>
        <comment>Cloud provider display name</comment>
        <translation>AWS S3</translation>
    </message>
    <message>
        <source>cloud-provider.cloudflare-r2</source>
        <comment>Cloud provider display name</comment>
        <translation>Cloudflare R2</translation>
    </message>
    <message>
        <source>cloud-provider.google-drive</source>
        <comment>Cloud provider display name</comment>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>cloud-provider.vuro-cloud</source>
        <comment>Cloud provider display name for the free shared storage hosted by Vuro Dezavovuru</comment>
        <translation>Vuro 클라우드</translation>
    </message>
    <message>
        <source>cloud-expire.1-day</source>
        <comment>Cloud file expiration option label</comment>
        <translation>1일</translation>
    </message>
    <message>
        <source>cloud-expire.3-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>3일</translation>
    </message>
    <message>
        <source>cloud-expire.7-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>7일</translation>
    </message>
    <message>
        <source>cloud-expire.14-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>14일</translation>
    </message>
    <message>
        <source>cloud-expire.30-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>30일</translation>
    </message>
    <message>
        <source>cloud-expire.60-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>60일</translation>
    </message>
    <message>
        <source>cloud-expire.90-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>90일</translation>
    </message>
    <message>
        <source>cloud-expire.permanent</source>
        <comment>Cloud file expiration option label</comment>
        <translation>영구</translation>
    </message>
    <message>
        <source>cloud-operation.not-configured</source>
        <comment>Error shown when a cloud operation is attempted without cloud configuration</comment>
        <translation>클라우드 저장소가 구성되지 않았습니다. 설정 → 클라우드에서 자격 증명을 설정하십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-credentials</source>
        <comment>Cloud storage error: the access key or secret key is rejected</comment>
        <translation>클라우드 자격 증명이 잘못되었습니다. 액세스 키와 비밀 키를 확인하십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.link-copied-uploading</source>
        <comment>Toast shown while a file uploads whose share link is already on the clipboard</comment>
        <translation>링크 복사됨, 업로드 중...</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-response</source>
        <comment>Cloud storage error: the provider answers with a response that cannot be read</comment>
        <translation>클라우드 제공업체의 응답이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>cloud-operation.bucket-validation-failed</source>
        <comment>Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check raises</comment>
        <translation>버킷 검증 실패</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.title</source>
        <comment>Manual image upload tab</comment>
        <translation>업로드</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.no-clipboard-image</source>
        <comment>Clipboard contains no uploadable image</comment>
        <translation>클립보드에 이미지가 없습니다. 이미지나 이미지 파일을 복사한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.clipboard-copy-failed</source>
        <comment>Upload succeeded but clipboard write failed</comment>
        <translation>업로드했지만 링크를 복사할 수 없습니다. 업로드 탭에서 복사하십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.failed-to-encode-keychain-value</source>
        <comment>Reason shown when a value cannot be encoded for the keyring</comment>
        <translation>키링 값을 인코딩하지 못했습니다</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-request-url-or-method</source>
        <comment>Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed</comment>
        <translation>요청 URL 또는 메서드가 잘못되었습니다</translation>
    </message>
    <message>
        <source>cloud-operation.file-too-large</source>
        <comment>Cloud storage error: the file is larger than the hosted storage accepts</comment>
        <translation>이 파일은 Vuro 클라우드에 올리기에 너무 큽니다.</translation>
    </message>
    <message>
        <source>cloud-operation.unsupported-file-type</source>
        <comment>Cloud storage error: the hosted storage does not accept the file type</comment>
        <translation>Vuro 클라우드는 이 파일 형식을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-operation.quota-exceeded</source>
        <comment>Cloud storage error: the hosted storage is full</comment>
        <translation>Vuro 클라우드 저장 공간이 가득 찼습니다. 이전 업로드를 삭제하거나 만료될 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.rate-limited</source>
        <comment>Cloud storage error: the daily upload limit of the hosted storage is reached</comment>
        <translation>Vuro 클라우드의 일일 한도에 도달했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-add-failed</source>
        <comment>Reason shown when adding a keyring item fails. %d is the status code.</comment>
        <translation>키링 항목을 추가하지 못했습니다: %d</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-update-failed</source>
        <comment>Reason shown when a keyring item update fails. %d is the status code.</comment>
        <translation>키링 항목을 업데이트하지 못했습니다: %d</translation>
    </message>
    <message>
        <source>cloud-operation.delete-failed</source>
        <comment>Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response</comment>
        <translation>삭제 실패: %@</translation>
    </message>
    <message>
        <source>cloud-operation.upload-failed</source>
        <comment>Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the provider-specific message</comment>
        <translation>업로드 실패 (HTTP %d): %@</translation>
    </message>
    <message>
        <source>cloud-operation.network-error</source>
        <comment>Error shown when a cloud request encounters a network error. %@ is the underlying network error message.</comment>
        <translation>네트워크 오류: %@</translation>
    </message>
    <message>
        <source>cloud-operation.file-not-found</source>
        <comment>Cloud storage: error when the local file to upload is missing; %@ is the file name</comment>
        <translation>파일을 찾을 수 없음: %@</translation>
    </message>
    <message>
        <source>cloud-operation.signing-failed</source>
        <comment>Cloud storage: error when signing a request fails; %@ is the lower-level reason</comment>
        <translation>요청 서명 실패: %@</translation>
    </message>
    <message>
        <source>cloud-operation.keychain-error</source>
        <comment>Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason.</comment>
        <translation>키링 오류: %@</translation>
    </message>
    <message>
        <source>cloud-operation.copied-link-upload-failed</source>
        <comment>Error toast when an upload fails after its share link was already copied. %@ is the error message.</comment>
        <translation>업로드에 실패하여 복사한 링크가 작동하지 않습니다: %@</translation>
    </message>
    <message>
        <source>cloud-operation.get-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>수명 주기 구성을 가져오지 못했습니다: %@</translation>
    </message>
    <message>
        <source>cloud-operation.set-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>수명 주기 구성을 설정하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>cloud-operation.delete-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>수명 주기 구성을 삭제하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.configure-cloud</source>
        <comment>Open cloud storage settings</comment>
        <translation>클라우드 설정…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-title</source>
        <comment>Image drop zone title</comment>
        <translation>여기에 이미지를 놓으십시오</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-description</source>
        <comment>Manual upload instructions</comment>
        <translation>이미지를 찾아보거나 붙여 넣어 선택한 클라우드 저장소에 업로드하십시오. 링크는 자동으로 복사됩니다.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.formats</source>
        <comment>Accepted upload image formats</comment>
        <translation>PNG, JPEG, GIF, WebP, TIFF, BMP 및 HEIC</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.browse</source>
        <comment>Choose images to upload</comment>
        <translation>이미지 찾아보기…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.paste</source>
        <comment>Upload clipboard image</comment>
        <translation>이미지 붙여넣기</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.results</source>
        <comment>Manual upload results heading</comment>
        <translation>업로드된 링크</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.copy-links</source>
        <comment>Copy all upload result links</comment>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>cloud-password.not-configured</source>
        <comment>Cloud settings password check failure: no protection password has been set up</comment>
        <translation>보호 암호가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-access-denied</source>
        <comment>Cloud settings password check failure: access to the stored password in the keyring was refused</comment>
        <translation>키링 액세스가 허용되지 않았습니다. 액세스를 허용하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-interaction-unavailable</source>
        <comment>Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)</comment>
        <translation>지금은 키링과 상호 작용할 수 없습니다. 키링 잠금을 해제하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>cloud-password.couldnt-read-saved-password</source>
        <comment>Cloud settings password check failure: the stored protection password cannot be read</comment>
        <translation>키링에서 저장된 보호 암호를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>cloud-usage.loading-stats</source>
        <comment>Cloud usage: placeholder, beside a progress indicator, while usage figures load</comment>
        <translation>통계 불러오는 중...</translation>
    </message>
    <message>
        <source>cloud-usage.storage</source>
        <comment>Cloud usage: label of the storage figure of both usage sections</comment>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>cloud-usage.objects</source>
        <comment>Cloud usage: label of the number of stored objects of the own storage</comment>
        <translation>개체</translation>
    </message>
    <message>
        <source>cloud-usage.lifecycle</source>
        <comment>Cloud usage: label of the lifecycle rule of the own storage</comment>
        <translation>수명 주기</translation>
    </message>
    <message>
        <source>cloud-usage.estimated-cost-per-month</source>
        <comment>Cloud usage: label of the estimated monthly storage cost of the own storage</comment>
        <translation>월 예상 비용</translation>
    </message>
    <message>
        <source>cloud-usage.updated-prefix</source>
        <comment>Cloud usage: word before the time since the last fetch in the footer of the usage section</comment>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>cloud-usage.ago-suffix</source>
        <comment>Cloud usage: word after the time since the last fetch in the footer of the usage section</comment>
        <translation>전</translation>
    </message>
    <message>
        <source>cloud-usage.cloud-status</source>
        <comment>Cloud usage: header of the usage section of the user&apos;s own storage</comment>
        <translation>클라우드 상태</translation>
    </message>
    <message>
        <source>cloud-usage.none</source>
        <comment>Cloud usage: lifecycle value when the bucket has no lifecycle rule</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>cloud-usage.free-tier</source>
        <comment>Cloud usage: cost value when the estimated storage cost falls within the provider&apos;s free tier</comment>
        <translation>무료 등급</translation>
    </message>
    <message>
        <source>cloud-usage.not-configured</source>
        <comment>Cloud usage: message of the usage statistics when no storage is set up</comment>
        <translation>클라우드가 구성되지 않음</translation>
    </message>
    <message>
        <source>cloud-usage.couldnt-refresh-showing-cached</source>
        <comment>Cloud usage: message when a refresh failed while the cached figures stay on show</comment>
        <translation>클라우드 통계를 새로 고칠 수 없습니다. 캐시된 데이터를 표시합니다.</translation>
    </message>
    <message>
        <source>cloud-usage.missing-bucket-list-permission</source>
        <comment>Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission</comment>
        <translation>클라우드 상태 확인 실패: 버킷 목록 권한이 없습니다(예: s3:ListBucket).</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-r2</source>
        <comment>Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused</comment>
        <translation>클라우드 상태 확인 실패: 권한이 없습니다. R2 엔드포인트와 API 자격 증명을 확인하십시오.</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-generic</source>
        <comment>Cloud usage: message of a failed listing of S3-compatible storage that was refused</comment>
        <translation>클라우드 상태 확인 실패: 권한이 없습니다. 엔드포인트, 리전, 자격 증명을 확인하십시오.</translation>
    </message>
    <message>
        <source>cloud-usage.vuro-cloud-section</source>
        <comment>Cloud usage: header of the usage section of the hosted storage</comment>
        <translation>Vuro 클라우드 사용량</translation>
    </message>
    <message>
        <source>cloud-usage.files</source>
        <comment>Cloud usage: label of the number of stored files of the hosted storage</comment>
        <translation>파일</translation>
    </message>
    <message>
        <source>cloud-usage.uploads-today</source>
        <comment>Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage</comment>
        <translation>오늘 업로드</translation>
    </message>
    <message>
        <source>cloud-usage.max-file-size</source>
        <comment>Cloud usage: label of the largest upload the hosted storage accepts</comment>
        <translation>최대 파일 크기</translation>
    </message>
    <message>
        <source>cloud-usage.plan</source>
        <comment>Cloud usage: label of the storage plan of the hosted storage</comment>
        <translation>요금제</translation>
    </message>
    <message>
        <source>cloud-usage.storage-used-of-quota</source>
        <comment>Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, the second %@ the storage quota, formatted as a byte count</comment>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>cloud-usage.days-expire</source>
        <comment>Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire</comment>
        <translation>%d일 후 만료</translation>
    </message>
    <message>
        <source>cloud-usage.list-objects-failed</source>
        <comment>Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider response</comment>
        <translation>ListObjectsV2 실패: %@</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-title</source>
        <comment>Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>클라우드 구성을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-message</source>
        <comment>Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>모든 클라우드 자격 증명, 보호 암호, 설정이 제거됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-title</source>
        <comment>Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>클라우드 자격 증명을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-message</source>
        <comment>Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Dezavovuru V가 가져온 값을 편집기에 불러옵니다. ‘저장 및 테스트’를 클릭할 때까지 현재 저장된 구성은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-alert-title</source>
        <comment>Cloud settings pane: title of the alerts that report the outcome of a credential import or export</comment>
        <translation>클라우드 전송</translation>
    </message>
    <message>
        <source>cloud-settings.provider-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>클라우드 제공업체</translation>
    </message>
    <message>
        <source>cloud-settings.access-key</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>액세스 키</translation>
    </message>
    <message>
        <source>cloud-settings.region</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>리전</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>엔드포인트</translation>
    </message>
    <message>
        <source>cloud-settings.expire-time</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>만료 시간</translation>
    </message>
    <message>
        <source>cloud-settings.expiry-not-active</source>
        <comment>Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is the chosen expiry</comment>
        <translation>%@ — 비활성: 버킷에 자동 삭제 규칙이 없어 삭제할 때까지 파일이 유지됩니다</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>사용자 지정 도메인</translation>
    </message>
    <message>
        <source>cloud-settings.google-credentials-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive 자격 증명</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-id</source>
        <comment>Cloud settings pane: label of the Google Drive client ID field</comment>
        <translation>클라이언트 ID</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-secret</source>
        <comment>Cloud settings pane: label of the Google Drive client secret field</comment>
        <translation>클라이언트 보안 비밀</translation>
    </message>
    <message>
        <source>cloud-settings.google-setup-guide</source>
        <comment>Cloud settings pane: guide text of the Google Drive client credentials section</comment>
        <translation>개인 정보 보호를 위해 자체 자격 증명을 사용하십시오. Google Cloud Console에서 데스크톱 앱 OAuth 클라이언트 ID를 만드십시오.</translation>
    </message>
    <message>
        <source>cloud-settings.google-auth-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google 인증</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorize</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Google로 인증</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorizing</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>인증 중…</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorized</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>인증됨</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive 폴더</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-name</source>
        <comment>Cloud settings pane: label of the Google Drive folder name field</comment>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-description</source>
        <comment>Cloud settings pane: explains the Google Drive folder name field</comment>
        <translation>Dadevovizas와 동영상은 Google Drive의 이 폴더에 저장됩니다(기본값: Vuro Dezavovuru).</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-section</source>
        <comment>Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>업로드 창</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-title</source>
        <comment>Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>플로팅 위치</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-description</source>
        <comment>Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>클라우드 업로드 창이 화면에 열릴 위치 선택</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-top</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>위</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-center</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-bottom</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>아래</translation>
    </message>
    <message>
        <source>cloud-settings.stored-securely-in-keychain</source>
        <comment>Status text shown when cloud credentials are stored securely in the keyring</comment>
        <translation>키링에 안전하게 저장됨</translation>
    </message>
    <message>
        <source>cloud-settings.edit</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>cloud-settings.skip</source>
        <comment>Cloud settings pane: skips a step of the protection-password flow</comment>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>cloud-settings.reset</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>cloud-settings.edit-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>클라우드 자격 증명을 편집하려면 보호 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>현재 클라우드 설정 위에 자격 증명을 가져오려면 보호 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>cloud-settings.export-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>현재 클라우드 자격 증명을 내보내려면 보호 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>cloud-settings.password-required-title</source>
        <comment>Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported</comment>
        <translation>암호 필요</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password</source>
        <comment>Cloud settings pane: title or placeholder of the protection password field</comment>
        <translation>보호 암호</translation>
    </message>
    <message>
        <source>cloud-settings.verify</source>
        <comment>Cloud settings pane: button of the password gate that checks the protection password</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-reset-configuration</source>
        <comment>Cloud settings pane: button of the password gate that resets the cloud configuration instead</comment>
        <translation>암호를 잊으셨습니까? 구성 재설정</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-title</source>
        <comment>Cloud settings pane, title: the first-time password setup view</comment>
        <translation>클라우드 자격 증명 보호</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-description</source>
        <comment>Cloud settings pane, description: the first-time password setup view</comment>
        <translation>클라우드 구성에 대한 무단 액세스를 막으려면 암호를 설정하십시오. 자격 증명을 보거나 편집할 때 이 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password</source>
        <comment>Cloud settings pane: label of the field that confirms the protection password</comment>
        <translation>암호 확인</translation>
    </message>
    <message>
        <source>cloud-settings.set-password</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>암호 설정</translation>
    </message>
    <message>
        <source>cloud-settings.skip-for-now</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-info</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>이 암호를 잊어버리면 클라우드 구성을 재설정하고 모든 자격 증명을 다시 입력해야 합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-title</source>
        <comment>Cloud settings pane: title of the alert that confirms skipping the first-time password setup</comment>
        <translation>암호 보호를 건너뛰시겠습니까?</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-message</source>
        <comment>Cloud settings pane: message of the alert that confirms skipping the first-time password setup</comment>
        <translation>암호가 없으면 컴퓨터에 액세스할 수 있는 누구나 클라우드 자격 증명을 보고 수정할 수 있습니다. 암호를 설정할 것을 강력히 권장합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the first-time setup</comment>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-section</source>
        <comment>Cloud settings pane, section title: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>전송</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive</source>
        <comment>Cloud settings pane: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>암호화된 아카이브 가져오기</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive-description</source>
        <comment>Cloud settings pane, description: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>이전에 내보낸 Dezavovuru V 클라우드 아카이브를 불러와 이 양식을 미리 채우십시오.</translation>
    </message>
    <message>
        <source>cloud-settings.provider</source>
        <comment>Cloud settings pane: label of the provider picker of the credential form</comment>
        <translation>제공업체</translation>
    </message>
    <message>
        <source>cloud-settings.provider-tooltip</source>
        <comment>Cloud settings pane: tooltip of the provider picker of the credential form</comment>
        <translation>클라우드 저장소 제공업체 선택</translation>
    </message>
    <message>
        <source>cloud-settings.credentials-section</source>
        <comment>Cloud settings pane: title of the credentials section of the credential form</comment>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-id</source>
        <comment>Cloud settings pane: label of the access key field of the credential form</comment>
        <translation>액세스 키 ID</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the access key field</comment>
        <translation>클라우드 제공업체 액세스 키</translation>
    </message>
    <message>
        <source>cloud-settings.secret-access-key</source>
        <comment>Cloud settings pane: label of the secret key field of the credential form</comment>
        <translation>비밀 액세스 키</translation>
    </message>
    <message>
        <source>cloud-settings.secret-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the secret key field</comment>
        <translation>클라우드 제공업체 비밀 키</translation>
    </message>
    <message>
        <source>cloud-settings.storage-section</source>
        <comment>Cloud settings pane: title of the storage section of the credential form and of the upload-destination section</comment>
        <translation>저장소</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-name</source>
        <comment>Cloud settings pane: label of the bucket field of the credential form</comment>
        <translation>버킷 이름</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-tooltip</source>
        <comment>Cloud settings pane: tooltip of the bucket field</comment>
        <translation>S3 또는 R2 버킷 이름</translation>
    </message>
    <message>
        <source>cloud-settings.region-tooltip</source>
        <comment>Cloud settings pane: tooltip of the region field</comment>
        <translation>AWS 리전 (예: us-east-1)</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-s3</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for S3-compatible storage</comment>
        <translation>LocalStack 또는 기타 S3 호환 저장소용 사용자 지정 S3 엔드포인트 (선택 사항)</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-r2</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for Cloudflare R2</comment>
        <translation>R2 계정 엔드포인트 URL</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain-tooltip</source>
        <comment>Cloud settings pane: tooltip of the custom domain field</comment>
        <translation>공개 액세스 도메인 (선택 사항)</translation>
    </message>
    <message>
        <source>cloud-settings.file-expiration-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>파일 만료</translation>
    </message>
    <message>
        <source>cloud-settings.no-lifecycle-rule-warning</source>
        <comment>Cloud settings pane: shown when the expiry is permanent</comment>
        <translation>수명 주기 규칙이 설정되지 않습니다. 직접 삭제하지 않는 한 파일이 영구적으로 유지됩니다.</translation>
    </message>
    <message>
        <source>cloud-settings.lifecycle-rule-info</source>
        <comment>Cloud settings pane: shown when an auto-delete period is chosen</comment>
        <translation>선택한 기간이 지나면 파일을 자동 삭제하도록 버킷에 수명 주기 규칙이 구성됩니다. 만료 후 삭제까지 최대 24시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-section</source>
        <comment>Cloud settings pane: title of the protection password section of the credential form</comment>
        <translation>보호 암호</translation>
    </message>
    <message>
        <source>cloud-settings.password</source>
        <comment>Cloud settings pane: label of the protection password field of the credential form</comment>
        <translation>암호</translation>
    </message>
    <message>
        <source>cloud-settings.password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password field</comment>
        <translation>무단 액세스로부터 자격 증명을 보호하는 선택적 암호</translation>
    </message>
    <message>
        <source>cloud-settings.optional</source>
        <comment>Cloud settings pane: placeholder of an optional field</comment>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password confirmation field</comment>
        <translation>보호 암호 다시 입력</translation>
    </message>
    <message>
        <source>cloud-settings.protection-recommendation</source>
        <comment>Cloud settings pane: recommendation shown in the protection password section of the credential form</comment>
        <translation>무단 액세스로부터 클라우드 자격 증명을 보호하려면 암호를 설정하는 것이 좋습니다. 구성을 보거나 편집할 때 이 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.connection-verified-successfully</source>
        <comment>Cloud settings pane: shown after the credentials were validated</comment>
        <translation>연결이 확인되었습니다!</translation>
    </message>
    <message>
        <source>cloud-settings.limited-permissions-warning</source>
        <comment>Cloud settings pane: shown when they lack the permission to manage lifecycle rules</comment>
        <translation>제한된 권한으로 연결되었습니다. 자동 정리(수명 주기 규칙)를 사용할 수 없어 직접 삭제할 때까지 파일이 유지됩니다.</translation>
    </message>
    <message>
        <source>cloud-settings.testing</source>
        <comment>Cloud settings pane: title of the save button while the credentials are validated</comment>
        <translation>테스트 중...</translation>
    </message>
    <message>
        <source>cloud-settings.save-and-test</source>
        <comment>Cloud settings pane: button that saves the credential form and validates the credentials</comment>
        <translation>저장 및 테스트</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-title</source>
        <comment>Cloud settings pane, title: confirmation before credentials are saved without a protection password</comment>
        <translation>암호 없이 진행하시겠습니까?</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-message</source>
        <comment>Cloud settings pane, message: confirmation before credentials are saved without a protection password</comment>
        <translation>암호가 없으면 컴퓨터에 액세스할 수 있는 누구나 클라우드 자격 증명을 보고 수정할 수 있습니다. 구성을 보호하려면 암호를 설정할 것을 강력히 권장합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the credential form</comment>
        <translation>보호 암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-title</source>
        <comment>Cloud settings pane, title: the upload-destination picker and the descriptions of its two options</comment>
        <translation>업로드 대상</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Vuro 클라우드 (무료)</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>자체 저장소</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Dezavovuru V에서 제공하는 무료 공유 저장소입니다. 링크는 자동으로 만료되며 저장 및 업로드 한도는 서버에서 정합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>자체 AWS S3, Cloudflare R2 또는 Google Drive에 업로드합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.vuro-cloud-expire-description</source>
        <comment>Cloud settings pane: describes the hosted storage&apos;s expiry picker</comment>
        <translation>업로드한 파일과 링크는 이 기간이 지나면 자동으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-description</source>
        <comment>Cloud settings pane: description of the configured bucket; %@ is the bucket name</comment>
        <translation>버킷: %@</translation>
    </message>
    <message>
        <source>cloud-settings.incorrect-password-attempts</source>
        <comment>Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far</comment>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오. (실패 %d회)</translation>
    </message>
    <message>
        <source>cloud-settings.password-minimum-length</source>
        <comment>Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>암호는 %d자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.failed-to-save-password</source>
        <comment>Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message</comment>
        <translation>암호를 저장하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>cloud-settings.google-connected-as</source>
        <comment>Cloud settings pane: label of the authorised Google account; %@ is the account&apos;s e-mail address</comment>
        <translation>연결된 계정: %@</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-minimum-length</source>
        <comment>Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>보호 암호는 %d자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>cloud-settings.configuration-saved-password-setup-failed</source>
        <comment>Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the lower-level error message</comment>
        <translation>구성은 저장되었지만 암호 설정에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>network.file-unreadable</source>
        <comment>Upload and remote text recognition errors: the file to send cannot be read. %@ is the file&apos;s path.</comment>
        <translation>업로드할 파일을 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>network.cancelled</source>
        <comment>Upload and remote text recognition errors: the request was cancelled</comment>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>network.timed-out</source>
        <comment>Upload and remote text recognition errors: the server did not answer in time</comment>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>network.request-failed</source>
        <comment>Upload and remote text recognition errors: the request failed for a reason the system does not name</comment>
        <translation>네트워크 요청에 실패했습니다.</translation>
    </message>
    <message>
        <source>network.request-failed-with-reason</source>
        <comment>Upload and remote text recognition errors: the request failed. %@ is the reason.</comment>
        <translation>네트워크 요청에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>network.only-http-addresses</source>
        <comment>Upload errors: reason the request failed when the server address is not an http or https address</comment>
        <translation>http 및 https 주소로만 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>network.header-cannot-be-sent</source>
        <comment>Upload errors: reason the request failed when one of its headers holds characters that cannot be sent</comment>
        <translation>요청에 보낼 수 없는 헤더가 있습니다.</translation>
    </message>
    <message>
        <source>network.secure-connections-unavailable</source>
        <comment>Upload errors: reason the request failed when the system has no TLS support</comment>
        <translation>이 시스템에서는 보안 연결을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>network.response-incomplete</source>
        <comment>Upload errors: reason the request failed when the server closed the connection in the middle of its answer</comment>
        <translation>응답이 완료되기 전에 연결이 닫혔습니다.</translation>
    </message>
    <message>
        <source>network.response-invalid-length</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer gives an invalid length</comment>
        <translation>응답 길이가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>network.response-too-large</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer is larger than the program accepts</comment>
        <translation>응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>network.response-headers-too-large</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer are larger than the program accepts</comment>
        <translation>응답 헤더가 너무 큽니다.</translation>
    </message>
    <message>
        <source>network.response-not-http</source>
        <comment>Upload errors: reason the request failed when the server did not answer in HTTP</comment>
        <translation>서버가 HTTP로 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>network.response-headers-malformed</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer cannot be read</comment>
        <translation>응답 헤더의 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>network.response-invalid-chunk</source>
        <comment>Upload errors: reason the request failed when a part of the server&apos;s chunked answer cannot be read</comment>
        <translation>응답에 잘못된 청크가 있습니다.</translation>
    </message>
    <message>
        <source>cloud-operation.no-browser-for-sign-in</source>
        <comment>Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page</comment>
        <translation>Google 로그인 페이지를 열 웹 브라우저를 실행할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-seconds</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole seconds, unit abbreviated</comment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-minutes</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole minutes, unit abbreviated</comment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-hours</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole hours, unit abbreviated</comment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-days</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole days</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>cloud-usage.elapsed-two-units</source>
        <comment>Cloud usage: time since the last fetch in two units, the larger first (&quot;2 min, 47 sec&quot;); the first %@ is the larger unit&apos;s count and unit, the second %@ the smaller one&apos;s</comment>
        <translation>%@ %@</translation>
    </message>
</context>
</TS>
