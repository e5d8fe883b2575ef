<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Cloud</name>
    <message>
        <source>preferences-cloud-history.window-title</source>
        <comment>Cloud uploads window: title of the uploads window</comment>
        <translation>Lịch sử tải lên đám mây</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-all</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-active</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Đang hoạt động</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-expired</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Đã hết hạn</translation>
    </message>
    <message>
        <source>preferences-cloud-history.newest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Mới nhất trước</translation>
    </message>
    <message>
        <source>preferences-cloud-history.oldest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Cũ nhất trước</translation>
    </message>
    <message>
        <source>preferences-cloud-history.largest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Lớn nhất trước</translation>
    </message>
    <message>
        <source>preferences-cloud-history.smallest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Nhỏ nhất trước</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-title</source>
        <comment>Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Xóa toàn bộ lịch sử tải lên?</translation>
    </message>
    <message>
        <source>preferences-cloud-history.delete-from-cloud-and-clear</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Xóa khỏi đám mây và dọn</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-only</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Chỉ xóa lịch sử</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-message</source>
        <comment>Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>“Xóa khỏi đám mây và dọn” sẽ gỡ tập tin khỏi kho lưu trữ đám mây và lịch sử cục bộ.
“Chỉ xóa lịch sử” sẽ gỡ bản ghi cục bộ nhưng giữ tập tin trên đám mây.</translation>
    </message>
    <message>
        <source>preferences-cloud-history.search-uploads</source>
        <comment>Cloud uploads window: placeholder of the search field</comment>
        <translation>Tìm lượt tải lên...</translation>
    </message>
    <message>
        <source>preferences-cloud-history.filters</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-history</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Xóa toàn bộ lịch sử</translation>
    </message>
    <message>
        <source>preferences-cloud-history.provider</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Nhà cung cấp</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expire-time</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Thời hạn</translation>
    </message>
    <message>
        <source>preferences-cloud-history.sort-by</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Sắp xếp theo</translation>
    </message>
    <message>
        <source>preferences-cloud-history.reset-filters</source>
        <comment>Cloud uploads window: the popover&apos;s reset button, also offered by the empty state while a filter is in force</comment>
        <translation>Đặt lại bộ lọc</translation>
    </message>
    <message>
        <source>preferences-cloud-history.dismiss</source>
        <comment>Cloud uploads window: button of the error banner</comment>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-uploads-yet</source>
        <comment>Cloud uploads window: empty state while neither a search text nor a filter is in force</comment>
        <translation>Chưa có lượt tải lên nào</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-results-found</source>
        <comment>Cloud uploads window: empty state while a search text or a filter is in force</comment>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expired</source>
        <comment>Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed</comment>
        <translation>Đã hết hạn</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count</source>
        <comment>Cloud uploads window: count badge of the upload history; %d is the number of uploads shown</comment>
        <translation>%d lượt tải lên</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count-one</source>
        <comment>Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number</comment>
        <translation>%d lượt tải lên</translation>
    </message>
    <message>
        <source>preferences-cloud-history.failed-to-delete</source>
        <comment>Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the lower-level error message</comment>
        <translation>Không thể xóa %@: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.some-files-could-not-be-deleted</source>
        <comment>Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message</comment>
        <translation>Không thể xóa một số tập tin: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-failed</source>
        <comment>Cloud uploads window: error when the upload history could not be cleared</comment>
        <translation>Không thể xóa lịch sử tải lên.</translation>
    </message>
    <message>
        <source>cloud-transfer.import-title</source>
        <comment>Cloud credential archive: title of the import sheet and of the open panel that picks the archive</comment>
        <translation>Nhập thông tin xác thực đám mây</translation>
    </message>
    <message>
        <source>cloud-transfer.import-description</source>
        <comment>Cloud credential archive: description at the top of the import sheet</comment>
        <translation>Mở khóa kho lưu trữ đã mã hóa để nạp các giá trị vào biểu mẫu Đám mây.</translation>
    </message>
    <message>
        <source>cloud-transfer.selected-archive</source>
        <comment>Cloud credential archive: label of the chosen file on the import sheet</comment>
        <translation>Kho lưu trữ đã chọn</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase field of the import and export sheets</comment>
        <translation>Cụm mật khẩu kho lưu trữ</translation>
    </message>
    <message>
        <source>cloud-transfer.enter-archive-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase field of the import sheet</comment>
        <translation>Nhập cụm mật khẩu kho lưu trữ</translation>
    </message>
    <message>
        <source>cloud-transfer.export-title</source>
        <comment>Cloud credential archive: title of the export sheet and of the save panel that picks the destination</comment>
        <translation>Xuất thông tin xác thực đám mây</translation>
    </message>
    <message>
        <source>cloud-transfer.export-description</source>
        <comment>Cloud credential archive: description at the top of the export sheet</comment>
        <translation>Tạo một kho lưu trữ đã mã hóa để nhập trên máy tính khác. Dezavovuru V không lưu cụm mật khẩu của kho lưu trữ này.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents</source>
        <comment>Cloud credential archive: label of the summary of what the exported archive holds</comment>
        <translation>Nội dung kho lưu trữ</translation>
    </message>
    <message>
        <source>cloud-transfer.confirm-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase confirmation field of the export sheet</comment>
        <translation>Xác nhận cụm mật khẩu</translation>
    </message>
    <message>
        <source>cloud-transfer.reenter-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet</comment>
        <translation>Nhập lại cụm mật khẩu kho lưu trữ</translation>
    </message>
    <message>
        <source>cloud-transfer.choose-destination</source>
        <comment>Cloud credential archive: button of the export sheet that picks where the archive is saved</comment>
        <translation>Chọn nơi lưu</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrases-do-not-match</source>
        <comment>Cloud credential archive: error of the export sheet when the two passphrases differ</comment>
        <translation>Cụm mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>cloud-transfer.save-panel-message</source>
        <comment>Cloud credential archive: message of the save panel that picks where the exported archive goes</comment>
        <translation>Chọn nơi Dezavovuru V sẽ lưu kho lưu trữ thông tin xác thực đã mã hóa.</translation>
    </message>
    <message>
        <source>cloud-transfer.chooser-message</source>
        <comment>Cloud credential archive: message of the open panel that picks the archive to import</comment>
        <translation>Chọn một kho lưu trữ thông tin xác thực đã mã hóa của Dezavovuru V.</translation>
    </message>
    <message>
        <source>cloud-transfer.imported-credentials-loaded</source>
        <comment>Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form</comment>
        <translation>Đã nạp thông tin xác thực được nhập. Hãy xem lại các giá trị, rồi nhấn “Lưu và kiểm tra” để áp dụng.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.invalid-archive</source>
        <comment>Error shown when an imported cloud credential archive is invalid</comment>
        <translation>Tập tin đã chọn không phải là kho lưu trữ thông tin xác thực đám mây Dezavovuru V hợp lệ.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-archive-format</source>
        <comment>Error shown when imported cloud credential archive uses an unsupported encryption format</comment>
        <translation>Kho lưu trữ này dùng định dạng mã hóa không được hỗ trợ.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unlock-failed</source>
        <comment>Error shown when a cloud credential archive cannot be decrypted</comment>
        <translation>Không thể mở khóa kho lưu trữ. Hãy kiểm tra cụm mật khẩu hoặc chọn một kho lưu trữ hợp lệ.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.randomization-failed</source>
        <comment>Error shown when secure random bytes cannot be generated for archive encryption</comment>
        <translation>Không thể tạo các byte ngẫu nhiên an toàn cho kho lưu trữ.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.passphrase-too-short-export</source>
        <comment>Error shown when export passphrase is too short. %d is the minimum length.</comment>
        <translation>Cụm mật khẩu xuất phải có ít nhất %d ký tự.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-schema-version</source>
        <comment>Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version.</comment>
        <translation>Kho lưu trữ này dùng phiên bản lược đồ %d không được hỗ trợ.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents-summary</source>
        <comment>Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second %@ the bucket name</comment>
        <translation>%@ • Tên bucket: %@</translation>
    </message>
    <message>
        <source>cloud-transfer.minimum-passphrase</source>
        <comment>Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Ít nhất %d ký tự</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrase-too-short</source>
        <comment>Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Cụm mật khẩu phải có ít nhất %d ký tự.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-saved</source>
        <comment>Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive</comment>
        <translation>Đã lưu kho lưu trữ đã mã hóa vào %@.</translation>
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
        <translation>Đám mây Vuro</translation>
    </message>
    <message>
        <source>cloud-expire.1-day</source>
        <comment>Cloud file expiration option label</comment>
        <translation>1 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.3-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>3 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.7-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>7 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.14-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>14 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.30-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>30 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.60-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>60 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.90-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>90 ngày</translation>
    </message>
    <message>
        <source>cloud-expire.permanent</source>
        <comment>Cloud file expiration option label</comment>
        <translation>Vĩnh viễn</translation>
    </message>
    <message>
        <source>cloud-operation.not-configured</source>
        <comment>Error shown when a cloud operation is attempted without cloud configuration</comment>
        <translation>Chưa cấu hình kho lưu trữ đám mây. Vui lòng thiết lập thông tin xác thực trong Cài đặt → Đám mây.</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-credentials</source>
        <comment>Cloud storage error: the access key or secret key is rejected</comment>
        <translation>Thông tin xác thực đám mây không hợp lệ. Vui lòng kiểm tra Access Key và Secret Key.</translation>
    </message>
    <message>
        <source>cloud-operation.link-copied-uploading</source>
        <comment>Toast shown while a file uploads whose share link is already on the clipboard</comment>
        <translation>Đã chép liên kết, đang tải lên...</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-response</source>
        <comment>Cloud storage error: the provider answers with a response that cannot be read</comment>
        <translation>Phản hồi không hợp lệ từ nhà cung cấp đám mây.</translation>
    </message>
    <message>
        <source>cloud-operation.bucket-validation-failed</source>
        <comment>Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check raises</comment>
        <translation>Kiểm tra bucket thất bại</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.title</source>
        <comment>Manual image upload tab</comment>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.no-clipboard-image</source>
        <comment>Clipboard contains no uploadable image</comment>
        <translation>Bảng nháp không có ảnh. Hãy sao chép một ảnh hoặc tập tin ảnh rồi thử lại.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.clipboard-copy-failed</source>
        <comment>Upload succeeded but clipboard write failed</comment>
        <translation>Đã tải lên nhưng không thể chép liên kết. Hãy chép từ thẻ Tải lên.</translation>
    </message>
    <message>
        <source>cloud-operation.failed-to-encode-keychain-value</source>
        <comment>Reason shown when a value cannot be encoded for the keyring</comment>
        <translation>Không thể mã hóa giá trị cho chùm khóa</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-request-url-or-method</source>
        <comment>Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed</comment>
        <translation>URL hoặc phương thức yêu cầu không hợp lệ</translation>
    </message>
    <message>
        <source>cloud-operation.file-too-large</source>
        <comment>Cloud storage error: the file is larger than the hosted storage accepts</comment>
        <translation>Tập tin này quá lớn đối với Đám mây Vuro.</translation>
    </message>
    <message>
        <source>cloud-operation.unsupported-file-type</source>
        <comment>Cloud storage error: the hosted storage does not accept the file type</comment>
        <translation>Đám mây Vuro không chấp nhận loại tập tin này.</translation>
    </message>
    <message>
        <source>cloud-operation.quota-exceeded</source>
        <comment>Cloud storage error: the hosted storage is full</comment>
        <translation>Kho Đám mây Vuro đã đầy. Vui lòng xóa các lượt tải lên cũ hoặc chờ chúng hết hạn.</translation>
    </message>
    <message>
        <source>cloud-operation.rate-limited</source>
        <comment>Cloud storage error: the daily upload limit of the hosted storage is reached</comment>
        <translation>Đã đạt giới hạn hằng ngày của Đám mây Vuro. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-add-failed</source>
        <comment>Reason shown when adding a keyring item fails. %d is the status code.</comment>
        <translation>Thêm mục chùm khóa thất bại: %d</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-update-failed</source>
        <comment>Reason shown when a keyring item update fails. %d is the status code.</comment>
        <translation>Cập nhật mục chùm khóa thất bại: %d</translation>
    </message>
    <message>
        <source>cloud-operation.delete-failed</source>
        <comment>Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response</comment>
        <translation>Xóa thất bại: %@</translation>
    </message>
    <message>
        <source>cloud-operation.upload-failed</source>
        <comment>Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the provider-specific message</comment>
        <translation>Tải lên thất bại (HTTP %d): %@</translation>
    </message>
    <message>
        <source>cloud-operation.network-error</source>
        <comment>Error shown when a cloud request encounters a network error. %@ is the underlying network error message.</comment>
        <translation>Lỗi mạng: %@</translation>
    </message>
    <message>
        <source>cloud-operation.file-not-found</source>
        <comment>Cloud storage: error when the local file to upload is missing; %@ is the file name</comment>
        <translation>Không tìm thấy tập tin: %@</translation>
    </message>
    <message>
        <source>cloud-operation.signing-failed</source>
        <comment>Cloud storage: error when signing a request fails; %@ is the lower-level reason</comment>
        <translation>Ký yêu cầu thất bại: %@</translation>
    </message>
    <message>
        <source>cloud-operation.keychain-error</source>
        <comment>Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason.</comment>
        <translation>Lỗi chùm khóa: %@</translation>
    </message>
    <message>
        <source>cloud-operation.copied-link-upload-failed</source>
        <comment>Error toast when an upload fails after its share link was already copied. %@ is the error message.</comment>
        <translation>Tải lên thất bại, liên kết đã chép sẽ không hoạt động: %@</translation>
    </message>
    <message>
        <source>cloud-operation.get-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Không thể lấy cấu hình vòng đời: %@</translation>
    </message>
    <message>
        <source>cloud-operation.set-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Không thể đặt cấu hình vòng đời: %@</translation>
    </message>
    <message>
        <source>cloud-operation.delete-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Không thể xóa cấu hình vòng đời: %@</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.configure-cloud</source>
        <comment>Open cloud storage settings</comment>
        <translation>Cài đặt đám mây…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-title</source>
        <comment>Image drop zone title</comment>
        <translation>Thả ảnh vào đây</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-description</source>
        <comment>Manual upload instructions</comment>
        <translation>Duyệt hoặc dán một ảnh để tải lên kho lưu trữ đám mây đã chọn. Liên kết sẽ được tự động sao chép.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.formats</source>
        <comment>Accepted upload image formats</comment>
        <translation>PNG, JPEG, GIF, WebP, TIFF, BMP và HEIC</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.browse</source>
        <comment>Choose images to upload</comment>
        <translation>Duyệt ảnh…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.paste</source>
        <comment>Upload clipboard image</comment>
        <translation>Dán ảnh</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.results</source>
        <comment>Manual upload results heading</comment>
        <translation>Liên kết đã tải lên</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.copy-links</source>
        <comment>Copy all upload result links</comment>
        <translation>Chép liên kết</translation>
    </message>
    <message>
        <source>cloud-password.not-configured</source>
        <comment>Cloud settings password check failure: no protection password has been set up</comment>
        <translation>Chưa đặt mật khẩu bảo vệ.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-access-denied</source>
        <comment>Cloud settings password check failure: access to the stored password in the keyring was refused</comment>
        <translation>Chưa được cấp quyền truy cập chùm khóa. Hãy cho phép truy cập rồi thử lại.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-interaction-unavailable</source>
        <comment>Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)</comment>
        <translation>Hiện không thể tương tác với chùm khóa. Hãy mở khóa chùm khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>cloud-password.couldnt-read-saved-password</source>
        <comment>Cloud settings password check failure: the stored protection password cannot be read</comment>
        <translation>Không thể đọc mật khẩu bảo vệ đã lưu từ chùm khóa.</translation>
    </message>
    <message>
        <source>cloud-usage.loading-stats</source>
        <comment>Cloud usage: placeholder, beside a progress indicator, while usage figures load</comment>
        <translation>Đang tải số liệu...</translation>
    </message>
    <message>
        <source>cloud-usage.storage</source>
        <comment>Cloud usage: label of the storage figure of both usage sections</comment>
        <translation>Dung lượng</translation>
    </message>
    <message>
        <source>cloud-usage.objects</source>
        <comment>Cloud usage: label of the number of stored objects of the own storage</comment>
        <translation>Đối tượng</translation>
    </message>
    <message>
        <source>cloud-usage.lifecycle</source>
        <comment>Cloud usage: label of the lifecycle rule of the own storage</comment>
        <translation>Vòng đời</translation>
    </message>
    <message>
        <source>cloud-usage.estimated-cost-per-month</source>
        <comment>Cloud usage: label of the estimated monthly storage cost of the own storage</comment>
        <translation>Chi phí ước tính/tháng</translation>
    </message>
    <message>
        <source>cloud-usage.updated-prefix</source>
        <comment>Cloud usage: word before the time since the last fetch in the footer of the usage section</comment>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>cloud-usage.ago-suffix</source>
        <comment>Cloud usage: word after the time since the last fetch in the footer of the usage section</comment>
        <translation>trước</translation>
    </message>
    <message>
        <source>cloud-usage.cloud-status</source>
        <comment>Cloud usage: header of the usage section of the user&apos;s own storage</comment>
        <translation>Trạng thái đám mây</translation>
    </message>
    <message>
        <source>cloud-usage.none</source>
        <comment>Cloud usage: lifecycle value when the bucket has no lifecycle rule</comment>
        <translation>Không có</translation>
    </message>
    <message>
        <source>cloud-usage.free-tier</source>
        <comment>Cloud usage: cost value when the estimated storage cost falls within the provider&apos;s free tier</comment>
        <translation>Gói miễn phí</translation>
    </message>
    <message>
        <source>cloud-usage.not-configured</source>
        <comment>Cloud usage: message of the usage statistics when no storage is set up</comment>
        <translation>Chưa cấu hình đám mây</translation>
    </message>
    <message>
        <source>cloud-usage.couldnt-refresh-showing-cached</source>
        <comment>Cloud usage: message when a refresh failed while the cached figures stay on show</comment>
        <translation>Không thể làm mới số liệu đám mây. Đang hiển thị dữ liệu đã lưu đệm.</translation>
    </message>
    <message>
        <source>cloud-usage.missing-bucket-list-permission</source>
        <comment>Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission</comment>
        <translation>Kiểm tra trạng thái đám mây thất bại: thiếu quyền liệt kê bucket (ví dụ s3:ListBucket).</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-r2</source>
        <comment>Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused</comment>
        <translation>Kiểm tra trạng thái đám mây thất bại: không được phép. Hãy kiểm tra điểm cuối R2 và thông tin xác thực API.</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-generic</source>
        <comment>Cloud usage: message of a failed listing of S3-compatible storage that was refused</comment>
        <translation>Kiểm tra trạng thái đám mây thất bại: không được phép. Hãy kiểm tra điểm cuối, vùng và thông tin xác thực.</translation>
    </message>
    <message>
        <source>cloud-usage.vuro-cloud-section</source>
        <comment>Cloud usage: header of the usage section of the hosted storage</comment>
        <translation>Mức dùng Đám mây Vuro</translation>
    </message>
    <message>
        <source>cloud-usage.files</source>
        <comment>Cloud usage: label of the number of stored files of the hosted storage</comment>
        <translation>Tập tin</translation>
    </message>
    <message>
        <source>cloud-usage.uploads-today</source>
        <comment>Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage</comment>
        <translation>Lượt tải lên hôm nay</translation>
    </message>
    <message>
        <source>cloud-usage.max-file-size</source>
        <comment>Cloud usage: label of the largest upload the hosted storage accepts</comment>
        <translation>Kích thước tập tin tối đa</translation>
    </message>
    <message>
        <source>cloud-usage.plan</source>
        <comment>Cloud usage: label of the storage plan of the hosted storage</comment>
        <translation>Gói</translation>
    </message>
    <message>
        <source>cloud-usage.storage-used-of-quota</source>
        <comment>Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, the second %@ the storage quota, formatted as a byte count</comment>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>cloud-usage.days-expire</source>
        <comment>Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire</comment>
        <translation>Hết hạn sau %d ngày</translation>
    </message>
    <message>
        <source>cloud-usage.list-objects-failed</source>
        <comment>Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider response</comment>
        <translation>ListObjectsV2 thất bại: %@</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-title</source>
        <comment>Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Đặt lại cấu hình đám mây?</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-message</source>
        <comment>Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Thao tác này sẽ xóa mọi thông tin xác thực đám mây, mật khẩu bảo vệ và cài đặt. Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-title</source>
        <comment>Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Nhập thông tin xác thực đám mây?</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-message</source>
        <comment>Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Dezavovuru V sẽ nạp các giá trị được nhập vào trình chỉnh sửa. Cấu hình đã lưu hiện tại vẫn giữ nguyên cho đến khi bạn nhấn “Lưu và kiểm tra”.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-alert-title</source>
        <comment>Cloud settings pane: title of the alerts that report the outcome of a credential import or export</comment>
        <translation>Chuyển cấu hình đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.provider-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Nhà cung cấp đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.access-key</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Khóa truy cập</translation>
    </message>
    <message>
        <source>cloud-settings.region</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Vùng</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Điểm cuối</translation>
    </message>
    <message>
        <source>cloud-settings.expire-time</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Thời hạn</translation>
    </message>
    <message>
        <source>cloud-settings.expiry-not-active</source>
        <comment>Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is the chosen expiry</comment>
        <translation>%@ — không có hiệu lực: bucket không có quy tắc tự xóa, tập tin được giữ cho đến khi bị xóa</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Tên miền tùy chỉnh</translation>
    </message>
    <message>
        <source>cloud-settings.google-credentials-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Thông tin xác thực Google Drive</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-id</source>
        <comment>Cloud settings pane: label of the Google Drive client ID field</comment>
        <translation>ID ứng dụng khách</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-secret</source>
        <comment>Cloud settings pane: label of the Google Drive client secret field</comment>
        <translation>Mã bí mật ứng dụng khách</translation>
    </message>
    <message>
        <source>cloud-settings.google-setup-guide</source>
        <comment>Cloud settings pane: guide text of the Google Drive client credentials section</comment>
        <translation>Dùng thông tin xác thực của riêng bạn để bảo vệ quyền riêng tư. Hãy tạo một OAuth Client ID loại Desktop App trong Google Cloud Console.</translation>
    </message>
    <message>
        <source>cloud-settings.google-auth-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Ủy quyền Google</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorize</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Ủy quyền với Google</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorizing</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Đang ủy quyền…</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorized</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Đã ủy quyền</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Thư mục Google Drive</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-name</source>
        <comment>Cloud settings pane: label of the Google Drive folder name field</comment>
        <translation>Tên thư mục</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-description</source>
        <comment>Cloud settings pane: explains the Google Drive folder name field</comment>
        <translation>Dadevovizas và video sẽ được lưu trong thư mục này trên Google Drive của bạn (mặc định: Vuro Dezavovuru).</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-section</source>
        <comment>Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Cửa sổ tải lên</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-title</source>
        <comment>Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Vị trí nổi</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-description</source>
        <comment>Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Chọn nơi cửa sổ Tải lên đám mây mở trên màn hình</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-top</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Trên</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-center</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Giữa</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-bottom</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>cloud-settings.stored-securely-in-keychain</source>
        <comment>Status text shown when cloud credentials are stored securely in the keyring</comment>
        <translation>Được lưu an toàn trong chùm khóa</translation>
    </message>
    <message>
        <source>cloud-settings.edit</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>cloud-settings.skip</source>
        <comment>Cloud settings pane: skips a step of the protection-password flow</comment>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>cloud-settings.reset</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>cloud-settings.edit-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Nhập mật khẩu bảo vệ để sửa thông tin xác thực đám mây.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Nhập mật khẩu bảo vệ để nhập thông tin xác thực đè lên thiết lập đám mây hiện tại.</translation>
    </message>
    <message>
        <source>cloud-settings.export-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Nhập mật khẩu bảo vệ để xuất thông tin xác thực đám mây hiện tại.</translation>
    </message>
    <message>
        <source>cloud-settings.password-required-title</source>
        <comment>Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported</comment>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password</source>
        <comment>Cloud settings pane: title or placeholder of the protection password field</comment>
        <translation>Mật khẩu bảo vệ</translation>
    </message>
    <message>
        <source>cloud-settings.verify</source>
        <comment>Cloud settings pane: button of the password gate that checks the protection password</comment>
        <translation>Xác minh</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-reset-configuration</source>
        <comment>Cloud settings pane: button of the password gate that resets the cloud configuration instead</comment>
        <translation>Quên mật khẩu? Đặt lại cấu hình</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-title</source>
        <comment>Cloud settings pane, title: the first-time password setup view</comment>
        <translation>Bảo vệ thông tin xác thực đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-description</source>
        <comment>Cloud settings pane, description: the first-time password setup view</comment>
        <translation>Đặt mật khẩu để ngăn truy cập trái phép vào cấu hình đám mây. Mật khẩu này sẽ được yêu cầu khi xem hoặc sửa thông tin xác thực.</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password</source>
        <comment>Cloud settings pane: label of the field that confirms the protection password</comment>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <source>cloud-settings.set-password</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>cloud-settings.skip-for-now</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Bỏ qua lúc này</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-info</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Nếu quên mật khẩu này, bạn sẽ phải đặt lại cấu hình đám mây và nhập lại mọi thông tin xác thực.</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-title</source>
        <comment>Cloud settings pane: title of the alert that confirms skipping the first-time password setup</comment>
        <translation>Bỏ qua bảo vệ bằng mật khẩu?</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-message</source>
        <comment>Cloud settings pane: message of the alert that confirms skipping the first-time password setup</comment>
        <translation>Nếu không có mật khẩu, bất kỳ ai truy cập được máy tính của bạn đều có thể xem và sửa thông tin xác thực đám mây. Chúng tôi đặc biệt khuyên bạn nên đặt mật khẩu.</translation>
    </message>
    <message>
        <source>cloud-settings.passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the first-time setup</comment>
        <translation>Mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-section</source>
        <comment>Cloud settings pane, section title: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Chuyển dữ liệu</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive</source>
        <comment>Cloud settings pane: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Nhập kho lưu trữ đã mã hóa</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive-description</source>
        <comment>Cloud settings pane, description: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Nạp một kho lưu trữ đám mây Dezavovuru V đã xuất trước đó để điền sẵn biểu mẫu này.</translation>
    </message>
    <message>
        <source>cloud-settings.provider</source>
        <comment>Cloud settings pane: label of the provider picker of the credential form</comment>
        <translation>Nhà cung cấp</translation>
    </message>
    <message>
        <source>cloud-settings.provider-tooltip</source>
        <comment>Cloud settings pane: tooltip of the provider picker of the credential form</comment>
        <translation>Chọn nhà cung cấp lưu trữ đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.credentials-section</source>
        <comment>Cloud settings pane: title of the credentials section of the credential form</comment>
        <translation>Thông tin xác thực</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-id</source>
        <comment>Cloud settings pane: label of the access key field of the credential form</comment>
        <translation>ID khóa truy cập</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the access key field</comment>
        <translation>Khóa truy cập của nhà cung cấp đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.secret-access-key</source>
        <comment>Cloud settings pane: label of the secret key field of the credential form</comment>
        <translation>Khóa truy cập bí mật</translation>
    </message>
    <message>
        <source>cloud-settings.secret-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the secret key field</comment>
        <translation>Khóa bí mật của nhà cung cấp đám mây</translation>
    </message>
    <message>
        <source>cloud-settings.storage-section</source>
        <comment>Cloud settings pane: title of the storage section of the credential form and of the upload-destination section</comment>
        <translation>Lưu trữ</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-name</source>
        <comment>Cloud settings pane: label of the bucket field of the credential form</comment>
        <translation>Tên bucket</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-tooltip</source>
        <comment>Cloud settings pane: tooltip of the bucket field</comment>
        <translation>Tên bucket S3 hoặc R2</translation>
    </message>
    <message>
        <source>cloud-settings.region-tooltip</source>
        <comment>Cloud settings pane: tooltip of the region field</comment>
        <translation>Vùng AWS (ví dụ us-east-1)</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-s3</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for S3-compatible storage</comment>
        <translation>Điểm cuối S3 tùy chỉnh (tùy chọn) cho LocalStack hoặc kho lưu trữ tương thích S3 khác</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-r2</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for Cloudflare R2</comment>
        <translation>URL điểm cuối tài khoản R2</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain-tooltip</source>
        <comment>Cloud settings pane: tooltip of the custom domain field</comment>
        <translation>Tên miền truy cập công khai (tùy chọn)</translation>
    </message>
    <message>
        <source>cloud-settings.file-expiration-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Thời hạn tập tin</translation>
    </message>
    <message>
        <source>cloud-settings.no-lifecycle-rule-warning</source>
        <comment>Cloud settings pane: shown when the expiry is permanent</comment>
        <translation>Sẽ không đặt quy tắc vòng đời. Tập tin sẽ được giữ vĩnh viễn trừ khi bị xóa thủ công.</translation>
    </message>
    <message>
        <source>cloud-settings.lifecycle-rule-info</source>
        <comment>Cloud settings pane: shown when an auto-delete period is chosen</comment>
        <translation>Một quy tắc vòng đời sẽ được cấu hình trên bucket của bạn để tự động xóa tập tin sau khoảng thời gian đã chọn. Việc xóa có thể mất đến 24 giờ sau khi hết hạn.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-section</source>
        <comment>Cloud settings pane: title of the protection password section of the credential form</comment>
        <translation>Mật khẩu bảo vệ</translation>
    </message>
    <message>
        <source>cloud-settings.password</source>
        <comment>Cloud settings pane: label of the protection password field of the credential form</comment>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>cloud-settings.password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password field</comment>
        <translation>Mật khẩu tùy chọn để bảo vệ thông tin xác thực khỏi truy cập trái phép</translation>
    </message>
    <message>
        <source>cloud-settings.optional</source>
        <comment>Cloud settings pane: placeholder of an optional field</comment>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password confirmation field</comment>
        <translation>Nhập lại mật khẩu bảo vệ</translation>
    </message>
    <message>
        <source>cloud-settings.protection-recommendation</source>
        <comment>Cloud settings pane: recommendation shown in the protection password section of the credential form</comment>
        <translation>Chúng tôi khuyên bạn nên đặt mật khẩu để bảo vệ thông tin xác thực đám mây khỏi truy cập trái phép. Mật khẩu này sẽ được yêu cầu khi xem hoặc sửa cấu hình.</translation>
    </message>
    <message>
        <source>cloud-settings.connection-verified-successfully</source>
        <comment>Cloud settings pane: shown after the credentials were validated</comment>
        <translation>Đã xác minh kết nối thành công!</translation>
    </message>
    <message>
        <source>cloud-settings.limited-permissions-warning</source>
        <comment>Cloud settings pane: shown when they lack the permission to manage lifecycle rules</comment>
        <translation>Đã kết nối với quyền hạn chế. Tự động dọn dẹp (quy tắc vòng đời) không khả dụng — tập tin sẽ được giữ cho đến khi bị xóa thủ công.</translation>
    </message>
    <message>
        <source>cloud-settings.testing</source>
        <comment>Cloud settings pane: title of the save button while the credentials are validated</comment>
        <translation>Đang kiểm tra...</translation>
    </message>
    <message>
        <source>cloud-settings.save-and-test</source>
        <comment>Cloud settings pane: button that saves the credential form and validates the credentials</comment>
        <translation>Lưu và kiểm tra</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-title</source>
        <comment>Cloud settings pane, title: confirmation before credentials are saved without a protection password</comment>
        <translation>Tiếp tục không dùng mật khẩu?</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-message</source>
        <comment>Cloud settings pane, message: confirmation before credentials are saved without a protection password</comment>
        <translation>Nếu không có mật khẩu, bất kỳ ai truy cập được máy tính của bạn đều có thể xem và sửa thông tin xác thực đám mây. Chúng tôi đặc biệt khuyên bạn nên đặt mật khẩu để bảo vệ cấu hình.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the credential form</comment>
        <translation>Mật khẩu bảo vệ không khớp.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-title</source>
        <comment>Cloud settings pane, title: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Nơi tải lên</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Đám mây Vuro (Miễn phí)</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Kho lưu trữ riêng của bạn</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Kho lưu trữ dùng chung miễn phí do Dezavovuru V cung cấp. Liên kết tự động hết hạn; giới hạn lưu trữ và tải lên do máy chủ đặt.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Tải lên AWS S3, Cloudflare R2 hoặc Google Drive của riêng bạn.</translation>
    </message>
    <message>
        <source>cloud-settings.vuro-cloud-expire-description</source>
        <comment>Cloud settings pane: describes the hosted storage&apos;s expiry picker</comment>
        <translation>Tập tin đã tải lên và liên kết của chúng sẽ tự động bị xóa sau khoảng thời gian này.</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-description</source>
        <comment>Cloud settings pane: description of the configured bucket; %@ is the bucket name</comment>
        <translation>Tên bucket: %@</translation>
    </message>
    <message>
        <source>cloud-settings.incorrect-password-attempts</source>
        <comment>Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far</comment>
        <translation>Mật khẩu không đúng. Vui lòng thử lại. (%d lần thất bại)</translation>
    </message>
    <message>
        <source>cloud-settings.password-minimum-length</source>
        <comment>Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Mật khẩu phải có ít nhất %d ký tự.</translation>
    </message>
    <message>
        <source>cloud-settings.failed-to-save-password</source>
        <comment>Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message</comment>
        <translation>Không thể lưu mật khẩu: %@</translation>
    </message>
    <message>
        <source>cloud-settings.google-connected-as</source>
        <comment>Cloud settings pane: label of the authorised Google account; %@ is the account&apos;s e-mail address</comment>
        <translation>Đã kết nối với tài khoản: %@</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-minimum-length</source>
        <comment>Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Mật khẩu bảo vệ phải có ít nhất %d ký tự.</translation>
    </message>
    <message>
        <source>cloud-settings.configuration-saved-password-setup-failed</source>
        <comment>Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the lower-level error message</comment>
        <translation>Đã lưu cấu hình nhưng thiết lập mật khẩu thất bại: %@</translation>
    </message>
    <message>
        <source>network.file-unreadable</source>
        <comment>Upload and remote text recognition errors: the file to send cannot be read. %@ is the file&apos;s path.</comment>
        <translation>Không thể đọc tệp cần tải lên: %@</translation>
    </message>
    <message>
        <source>network.cancelled</source>
        <comment>Upload and remote text recognition errors: the request was cancelled</comment>
        <translation>Yêu cầu đã bị hủy.</translation>
    </message>
    <message>
        <source>network.timed-out</source>
        <comment>Upload and remote text recognition errors: the server did not answer in time</comment>
        <translation>Yêu cầu đã hết thời gian chờ.</translation>
    </message>
    <message>
        <source>network.request-failed</source>
        <comment>Upload and remote text recognition errors: the request failed for a reason the system does not name</comment>
        <translation>Yêu cầu mạng không thành công.</translation>
    </message>
    <message>
        <source>network.request-failed-with-reason</source>
        <comment>Upload and remote text recognition errors: the request failed. %@ is the reason.</comment>
        <translation>Yêu cầu mạng không thành công: %@</translation>
    </message>
    <message>
        <source>network.only-http-addresses</source>
        <comment>Upload errors: reason the request failed when the server address is not an http or https address</comment>
        <translation>Chỉ có thể tải lên địa chỉ http và https.</translation>
    </message>
    <message>
        <source>network.header-cannot-be-sent</source>
        <comment>Upload errors: reason the request failed when one of its headers holds characters that cannot be sent</comment>
        <translation>Yêu cầu có một tiêu đề không thể gửi.</translation>
    </message>
    <message>
        <source>network.secure-connections-unavailable</source>
        <comment>Upload errors: reason the request failed when the system has no TLS support</comment>
        <translation>Kết nối bảo mật không khả dụng trên hệ thống này.</translation>
    </message>
    <message>
        <source>network.response-incomplete</source>
        <comment>Upload errors: reason the request failed when the server closed the connection in the middle of its answer</comment>
        <translation>Kết nối đã đóng trước khi phản hồi hoàn tất.</translation>
    </message>
    <message>
        <source>network.response-invalid-length</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer gives an invalid length</comment>
        <translation>Phản hồi có độ dài không hợp lệ.</translation>
    </message>
    <message>
        <source>network.response-too-large</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer is larger than the program accepts</comment>
        <translation>Phản hồi quá lớn.</translation>
    </message>
    <message>
        <source>network.response-headers-too-large</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer are larger than the program accepts</comment>
        <translation>Tiêu đề phản hồi quá lớn.</translation>
    </message>
    <message>
        <source>network.response-not-http</source>
        <comment>Upload errors: reason the request failed when the server did not answer in HTTP</comment>
        <translation>Máy chủ không phản hồi bằng HTTP.</translation>
    </message>
    <message>
        <source>network.response-headers-malformed</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer cannot be read</comment>
        <translation>Tiêu đề phản hồi bị sai định dạng.</translation>
    </message>
    <message>
        <source>network.response-invalid-chunk</source>
        <comment>Upload errors: reason the request failed when a part of the server&apos;s chunked answer cannot be read</comment>
        <translation>Phản hồi chứa một phần dữ liệu không hợp lệ.</translation>
    </message>
    <message>
        <source>cloud-operation.no-browser-for-sign-in</source>
        <comment>Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page</comment>
        <translation>Không thể mở trình duyệt web cho trang đăng nhập của Google</translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-seconds</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole seconds, unit abbreviated</comment>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-minutes</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole minutes, unit abbreviated</comment>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-hours</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole hours, unit abbreviated</comment>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-days</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole days</comment>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message>
        <source>cloud-usage.elapsed-two-units</source>
        <comment>Cloud usage: time since the last fetch in two units, the larger first (&quot;2 min, 47 sec&quot;); the first %@ is the larger unit&apos;s count and unit, the second %@ the smaller one&apos;s</comment>
        <translation>%@ %@</translation>
    </message>
</context>
</TS>
