<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Settings</name>
    <message>
        <source>preferences.tab.general</source>
        <comment>Preferences tab title</comment>
        <translation>Chung</translation>
    </message>
    <message>
        <source>preferences.tab.menu-bar</source>
        <comment>Preferences tab title</comment>
        <translation>Khay hệ thống</translation>
    </message>
    <message>
        <source>preferences.tab.capture</source>
        <comment>Preferences tab title</comment>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>preferences.tab.annotate</source>
        <comment>Preferences tab title</comment>
        <translation>Chú thích</translation>
    </message>
    <message>
        <source>preferences.tab.quick-access</source>
        <comment>Preferences tab title</comment>
        <translation>Truy cập nhanh</translation>
    </message>
    <message>
        <source>preferences.tab.history</source>
        <comment>Preferences tab title</comment>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>preferences.tab.shortcuts</source>
        <comment>Preferences tab title</comment>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>preferences.tab.permissions</source>
        <comment>Preferences tab title</comment>
        <translation>Quyền</translation>
    </message>
    <message>
        <source>preferences.tab.cloud</source>
        <comment>Preferences tab title</comment>
        <translation>Đám mây</translation>
    </message>
    <message>
        <source>preferences.tab.advanced</source>
        <comment>Preferences tab title</comment>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>preferences.tab.about</source>
        <comment>Preferences tab title</comment>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-title</source>
        <comment>Config directory access panel title</comment>
        <translation>Cấp quyền truy cập thư mục cấu hình</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-prompt</source>
        <comment>Config directory access panel confirmation button</comment>
        <translation>Cấp quyền truy cập</translation>
    </message>
    <message>
        <source>preferences-advanced.backup-section</source>
        <comment>Advanced settings pane: title of the backup section</comment>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <source>preferences-advanced.section-integration</source>
        <comment>Advanced settings pane: title of the integration section</comment>
        <translation>Tích hợp</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-title</source>
        <comment>Advanced settings pane: title of the url scheme setting</comment>
        <translation>Tích hợp lược đồ URL</translation>
    </message>
    <message>
        <source>preferences-advanced.url-scheme-description</source>
        <comment>Advanced settings pane: description of the url scheme setting</comment>
        <translation>Cho phép kích hoạt từ bên ngoài qua URL didorazozavoru://</translation>
    </message>
    <message>
        <source>preferences-advanced.export-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Xuất bản sao lưu</translation>
    </message>
    <message>
        <source>preferences-advanced.export-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Lưu bản sao di động</translation>
    </message>
    <message>
        <source>preferences-advanced.import-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Nhập bản sao lưu</translation>
    </message>
    <message>
        <source>preferences-advanced.import-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Thay thế từ tập tin .toml</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-title</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-description</source>
        <comment>Advanced settings pane: title and description of the three rows of the backup section</comment>
        <translation>Đặt lại mọi cài đặt</translation>
    </message>
    <message>
        <source>preferences-advanced.export-button</source>
        <comment>Advanced settings pane: button of the export backup row</comment>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>preferences-advanced.import-button</source>
        <comment>Advanced settings pane: button of the import backup row</comment>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-button</source>
        <comment>Advanced settings pane: button of the restore defaults row</comment>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirm-button</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-button</source>
        <comment>Advanced settings pane: opens the configuration file</comment>
        <translation>Mở config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-status-title</source>
        <comment>Advanced settings pane: title of the row that shows the background synchronisation of the configuration file</comment>
        <translation>Đồng bộ config.toml</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-now-button</source>
        <comment>Advanced settings pane: writes the current settings into the file at once</comment>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-synced</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file matches the settings</comment>
        <translation>Đã đồng bộ</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-queued</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is queued</comment>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-syncing</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row while a write is running</comment>
        <translation>Đang đồng bộ</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-access-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before writing</comment>
        <translation>Cần quyền truy cập</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-review-needed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user must review</comment>
        <translation>Cần xem lại</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-badge-failed</source>
        <comment>Advanced settings pane: status badge of the config.toml sync row when the write failed</comment>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-idle-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Cài đặt hiện tại sẽ tự động đồng bộ vào config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-queued-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Đã xếp hàng đồng bộ. Dezavovuru V sẽ sớm cập nhật config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-writing-description</source>
        <comment>Advanced settings pane: the row&apos;s description before the first result, while a write is queued and while it is written</comment>
        <translation>Đang ghi cài đặt hiện tại vào config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-title</source>
        <comment>Advanced settings pane: warning shown while the configuration folder access has not been granted</comment>
        <translation>Cần quyền truy cập thư mục cấu hình</translation>
    </message>
    <message>
        <source>preferences-advanced.grant-config-access-button</source>
        <comment>Advanced settings pane: button of the warning shown while the configuration folder access has not been granted</comment>
        <translation>Cấp quyền truy cập</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-required-toast</source>
        <comment>Advanced settings pane: toast when a backup action needs folder access first</comment>
        <translation>Hãy cấp quyền truy cập thư mục cấu hình trước.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-ready</source>
        <comment>Advanced settings pane: toast after access has been granted</comment>
        <translation>config.toml đã sẵn sàng.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Đã xuất bản sao lưu cấu hình.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Đã mở config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-needs-confirmation</source>
        <comment>Advanced settings pane: toast when the file has changes from outside and replacing it needs the user&apos;s confirmation</comment>
        <translation>config.toml có thay đổi từ bên ngoài.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-title</source>
        <comment>Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>Đồng bộ config.toml?</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-confirmation-message</source>
        <comment>Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced</comment>
        <translation>config.toml không còn khớp với cài đặt của Dezavovuru V và có thể đã bị sửa từ bên ngoài ứng dụng. Việc đồng bộ sẽ thay thế tập tin bằng cài đặt hiện tại.</translation>
    </message>
    <message>
        <source>preferences-advanced.sync-config-confirm-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current settings and opens it</comment>
        <translation>Đồng bộ và mở</translation>
    </message>
    <message>
        <source>preferences-advanced.open-existing-config-button</source>
        <comment>Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged</comment>
        <translation>Mở tập tin hiện có</translation>
    </message>
    <message>
        <source>preferences-advanced.import-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Đã nhập bản sao lưu và thay thế config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-succeeded</source>
        <comment>Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed file, and the restore of defaults</comment>
        <translation>Đã khôi phục mặc định.</translation>
    </message>
    <message>
        <source>preferences-advanced.operation-finished</source>
        <comment>Advanced settings pane: the toast when a backup operation completes without a more specific message</comment>
        <translation>Xong.</translation>
    </message>
    <message>
        <source>preferences-advanced.open-config-unavailable</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Không thể mở config.toml.</translation>
    </message>
    <message>
        <source>preferences-advanced.export-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Xuất cấu hình Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.import-panel-title</source>
        <comment>Advanced settings pane: titles of the save panel of the export and of the open panel of the import</comment>
        <translation>Nhập cấu hình Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-advanced.export-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Xuất cấu hình thất bại.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Nhập cấu hình thất bại.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-failed</source>
        <comment>Advanced settings pane: failure messages of the four operations</comment>
        <translation>Không thể khôi phục mặc định.</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-title</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Khôi phục cài đặt mặc định?</translation>
    </message>
    <message>
        <source>preferences-advanced.restore-defaults-confirmation-message</source>
        <comment>Advanced settings pane: the confirmation alert before the defaults are restored; its button is the destructive one</comment>
        <translation>Nếu bạn xác nhận, Dezavovuru V sẽ thay config.toml bằng giá trị mặc định, đặt lại cài đặt ứng dụng và xóa thông tin xác thực đám mây. Các ảnh chụp đã lưu sẽ không bị xóa.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-mismatch</source>
        <comment>Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ is the expected folder path.</comment>
        <translation>Chọn %@ để giữ cấu hình Dezavovuru V ở vị trí dotfile mặc định.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-onboarding-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the suggested folder path.</comment>
        <translation>Hãy cấp quyền truy cập cho %@. Dezavovuru V sẽ tạo config.toml ở đó nếu chưa có.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-directory-panel-message</source>
        <comment>Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path.</comment>
        <translation>Hãy cấp quyền truy cập cho %@. Nếu thư mục chưa có, Dezavovuru V sẽ tự động tạo.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-up-to-date-description</source>
        <comment>Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the time of the check, as a localized short time.</comment>
        <translation>config.toml đã khớp với cài đặt hiện tại. Kiểm tra lần cuối lúc %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-sync-synced-description</source>
        <comment>Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time of the write, as a localized short time.</comment>
        <translation>Đã cập nhật config.toml từ cài đặt hiện tại lúc %@.</translation>
    </message>
    <message>
        <source>preferences-advanced.import-failed-with-errors</source>
        <comment>Advanced settings pane: summary after a configuration import failed. %d is the number of error issues.</comment>
        <translation>Nhập cấu hình thất bại với %d lỗi.</translation>
    </message>
    <message>
        <source>preferences-advanced.imported-with-warnings</source>
        <comment>Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of settings applied. Second %d: the number of warnings.</comment>
        <translation>Đã nhập %d cài đặt cấu hình với %d cảnh báo.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-warning-description</source>
        <comment>Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected configuration folder path.</comment>
        <translation>Hãy cấp quyền truy cập %@ một lần để Dezavovuru V có thể tạo config.toml và áp dụng các chỉnh sửa trực tiếp khi khởi chạy.</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-section</source>
        <comment>History: section title</comment>
        <translation>Bảng nổi</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-title</source>
        <comment>History: toggle that enables the floating panel</comment>
        <translation>Bật bảng nổi</translation>
    </message>
    <message>
        <source>preferences-history.floating-panel-description</source>
        <comment>History: description of the toggle that enables the floating panel</comment>
        <translation>Hiện bảng nổi để truy cập nhanh các ảnh chụp gần đây</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-title</source>
        <comment>History: title of the toggle-mode shortcut row</comment>
        <translation>Phím tắt chuyển chế độ</translation>
    </message>
    <message>
        <source>preferences-history.toggle-mode-shortcut-description</source>
        <comment>History: description of the toggle-mode shortcut row</comment>
        <translation>Chuyển giữa chế độ lịch sử nổi và mở rộng khi bảng đang hoạt động</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-title</source>
        <comment>History: title of the panel position row</comment>
        <translation>Vị trí bảng</translation>
    </message>
    <message>
        <source>preferences-history.panel-position-description</source>
        <comment>History: description of the panel position row</comment>
        <translation>Chọn nơi bảng nổi xuất hiện trên màn hình</translation>
    </message>
    <message>
        <source>preferences-history.pin-panel</source>
        <comment>History: tooltip of the floating panel pin button</comment>
        <translation>Ghim bảng (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.unpin-panel</source>
        <comment>History: tooltip of the floating panel pin button while the panel is pinned</comment>
        <translation>Bỏ ghim bảng (Ctrl+P)</translation>
    </message>
    <message>
        <source>preferences-history.display-section</source>
        <comment>History: section title</comment>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>preferences-history.background-style-title</source>
        <comment>History: title of the background style row</comment>
        <translation>Kiểu nền</translation>
    </message>
    <message>
        <source>preferences-history.background-style-description</source>
        <comment>History: description of the background style row</comment>
        <translation>Áp dụng cho cửa sổ Lịch sử và bảng nổi</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-title</source>
        <comment>History: title of the default filter row</comment>
        <translation>Bộ lọc mặc định</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-description</source>
        <comment>History: description of the default filter row</comment>
        <translation>Bộ lọc hiển thị khi mở bảng nổi</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-all</source>
        <comment>History: default filter option</comment>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-screenshots</source>
        <comment>History: default filter option</comment>
        <translation>Dadevovizas</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-videos</source>
        <comment>History: default filter option</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>preferences-history.default-filter-gifs</source>
        <comment>History: default filter option</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>preferences-history.max-items-title</source>
        <comment>History: title of the maximum displayed items row</comment>
        <translation>Số mục hiển thị tối đa</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-title</source>
        <comment>History: title of the panel size row</comment>
        <translation>Kích cỡ bảng</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-description</source>
        <comment>History: description of the panel size row</comment>
        <translation>Thay đổi kích cỡ bảng nổi và các thẻ xem trước</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-small</source>
        <comment>History: label at the small end of the panel size slider</comment>
        <translation>Nhỏ</translation>
    </message>
    <message>
        <source>preferences-history.panel-size-large</source>
        <comment>History: label at the large end of the panel size slider</comment>
        <translation>Lớn</translation>
    </message>
    <message>
        <source>preferences-history.max-items-description</source>
        <comment>History: description of the maximum displayed items row</comment>
        <translation>Số mục tối đa hiển thị trong bảng nổi</translation>
    </message>
    <message>
        <source>preferences-history.retention-section</source>
        <comment>History: section title</comment>
        <translation>Lưu giữ</translation>
    </message>
    <message>
        <source>preferences-history.retention-days-title</source>
        <comment>History: title of the retention days row</comment>
        <translation>Tự động xóa sau</translation>
    </message>
    <message>
        <source>preferences-history.keep-forever</source>
        <comment>History: description of the retention days row when retention is off</comment>
        <translation>Giữ ảnh chụp vĩnh viễn</translation>
    </message>
    <message>
        <source>preferences-history.max-count-title</source>
        <comment>History: title of the maximum stored items row</comment>
        <translation>Số mục lưu tối đa</translation>
    </message>
    <message>
        <source>preferences-history.max-count-description</source>
        <comment>History: description of the maximum stored items row</comment>
        <translation>Số ảnh chụp tối đa được lưu trong lịch sử</translation>
    </message>
    <message>
        <source>preferences-history.storage-section</source>
        <comment>History: section title</comment>
        <translation>Lưu trữ</translation>
    </message>
    <message>
        <source>preferences-history.capture-storage-title</source>
        <comment>History: title of the capture storage row</comment>
        <translation>Nơi lưu ảnh chụp</translation>
    </message>
    <message>
        <source>preferences-history.open-capture-storage-button</source>
        <comment>History: button that opens the capture storage folder in the file manager</comment>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-title</source>
        <comment>History: title of the clear-history row</comment>
        <translation>Xóa toàn bộ lịch sử</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-description</source>
        <comment>History: description of the clear-history row</comment>
        <translation>Chuyển mọi ảnh chụp vào Thùng rác và xóa lịch sử</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-button</source>
        <comment>History: button of the clear-history row</comment>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-title</source>
        <comment>History: title of the confirmation alert</comment>
        <translation>Xóa toàn bộ lịch sử?</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-alert-message</source>
        <comment>History: message of the confirmation alert</comment>
        <translation>Thao tác này sẽ chuyển mọi tập tin ảnh chụp vào Thùng rác và gỡ chúng khỏi Lịch sử. Không thể hoàn tác thao tác này trong Dezavovuru V.</translation>
    </message>
    <message>
        <source>preferences-history.clear-history-confirm</source>
        <comment>History: confirm button of the alert before all history is cleared</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>preferences-history.select-all</source>
        <comment>History: button that selects all visible captures</comment>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>preferences-history.clear-selection</source>
        <comment>History: button that clears the selection</comment>
        <translation>Bỏ chọn</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-title</source>
        <comment>History: title of the alert before deleting the selected captures</comment>
        <translation>Xóa các ảnh chụp đã chọn?</translation>
    </message>
    <message>
        <source>preferences-history.upload-to-cloud</source>
        <comment>History: context-menu item that uploads a history item</comment>
        <translation>Tải lên đám mây</translation>
    </message>
    <message>
        <source>preferences-history.uploading-to-cloud</source>
        <comment>Loading label shown while a capture history item is uploading to cloud storage</comment>
        <translation>Đang tải lên đám mây...</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud</source>
        <comment>History: label after the item was uploaded</comment>
        <translation>Đã tải lên đám mây</translation>
    </message>
    <message>
        <source>preferences-history.uploaded-to-cloud-and-copied-link</source>
        <comment>Toast shown after a capture history item uploads to cloud and its public link is copied</comment>
        <translation>Đã tải lên đám mây và chép liên kết</translation>
    </message>
    <message>
        <source>preferences-history.delete-selected-alert-message</source>
        <comment>History window and history settings: message of the alert before the selected captures are deleted. %d is the number of selected captures.</comment>
        <translation>Chuyển %d ảnh chụp đã chọn vào Thùng rác và gỡ khỏi Lịch sử.</translation>
    </message>
    <message>
        <source>preferences-history.deleted-captures</source>
        <comment>History window and history settings: toast after captures were deleted. %d is the number of deleted captures.</comment>
        <translation>Đã xóa %d ảnh chụp</translation>
    </message>
    <message>
        <source>preferences-history.kept-captures</source>
        <comment>History window: error toast when capture files could not be moved to Trash; those stay in History. %d is their number.</comment>
        <translation>%d ảnh chụp không thể chuyển vào Thùng rác và vẫn nằm trong Lịch sử</translation>
    </message>
    <message>
        <source>preferences-history.selected-captures</source>
        <comment>History window and history settings: selection count in the expanded history window. %d is the number of selected captures.</comment>
        <translation>Đã chọn %d</translation>
    </message>
    <message>
        <source>preferences-history.delete-after-days</source>
        <comment>History window and history settings: description of the retention days row. %d is the number of days.</comment>
        <translation>Xóa ảnh chụp cũ hơn %d ngày</translation>
    </message>
    <message>
        <source>history-panel-position.top-center</source>
        <comment>History panel position option</comment>
        <translation>Giữa trên</translation>
    </message>
    <message>
        <source>history-panel-position.bottom-center</source>
        <comment>History panel position option</comment>
        <translation>Giữa dưới</translation>
    </message>
    <message>
        <source>history-panel-position.center</source>
        <comment>History panel position option</comment>
        <translation>Giữa</translation>
    </message>
    <message>
        <source>history-background-style.hud</source>
        <comment>History background style option</comment>
        <translation>Mờ trong suốt</translation>
    </message>
    <message>
        <source>history-background-style.solid</source>
        <comment>History background style option</comment>
        <translation>Đặc</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Biểu tượng khay hệ thống</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-section-description</source>
        <comment>Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the &quot;+&quot; in the description is the button that adds a custom icon</comment>
        <translation>Chọn biểu tượng có sẵn, hoặc nhấn + hay thả tập tin PNG để thêm biểu tượng riêng (khuyên dùng 18×18). Biểu tượng được hiển thị dạng mẫu đơn sắc trên khay hệ thống.</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-default</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>preferences-menubar.icon-custom</source>
        <comment>Menu bar settings pane: labels of the built-in icon and of the user&apos;s own icon among the choices</comment>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>preferences-menubar.import-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Nhập PNG…</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-title</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>Nhập thất bại</translation>
    </message>
    <message>
        <source>preferences-menubar.import-failed-message</source>
        <comment>Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read</comment>
        <translation>Không thể đọc tập tin đã chọn. Vui lòng chọn một ảnh PNG hợp lệ.</translation>
    </message>
    <message>
        <source>preferences-menubar.remove-custom-button</source>
        <comment>Menu bar settings pane: import a custom PNG icon; remove the custom icon</comment>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>preferences-menubar.capture-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>preferences-menubar.recording-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>preferences-menubar.tools-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>preferences-menubar.app-section</source>
        <comment>Menu bar settings pane: section titles of the list of menu items</comment>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>preferences-menubar.items-description</source>
        <comment>Menu bar settings pane: explains the list of menu items</comment>
        <translation>Bật/tắt các mục để hiện hoặc ẩn chúng trong trình đơn khay hệ thống. Kéo tay nắm để sắp xếp lại trong một phần. Các tính năng bị ẩn vẫn dùng được qua phím tắt.</translation>
    </message>
    <message>
        <source>preferences-menubar.reset-button</source>
        <comment>Menu bar settings pane: resets the menu-item customisation</comment>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>preferences-general.section-startup</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>preferences-general.section-appearance</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>preferences-general.section-storage</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Lưu trữ</translation>
    </message>
    <message>
        <source>preferences-general.section-updates</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>preferences-general.section-diagnostics</source>
        <comment>General settings pane: titles the diagnostics section, which the advanced pane shows</comment>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>preferences-general.section-help</source>
        <comment>General settings pane: section titles of the general pane</comment>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-title</source>
        <comment>General settings pane: title of the start at login setting</comment>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>preferences-general.start-at-login-description</source>
        <comment>General settings pane: description of the start at login setting</comment>
        <translation>Khởi chạy Dezavovuru V khi bạn đăng nhập</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-title</source>
        <comment>General settings pane: title of the play sounds setting</comment>
        <translation>Phát âm thanh</translation>
    </message>
    <message>
        <source>preferences-general.play-sounds-description</source>
        <comment>General settings pane: description of the play sounds setting</comment>
        <translation>Phản hồi âm thanh khi chụp</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-title</source>
        <comment>General settings pane: title of the menu bar icon setting</comment>
        <translation>Hiện biểu tượng trên khay hệ thống</translation>
    </message>
    <message>
        <source>preferences-general.menu-bar-icon-description</source>
        <comment>General settings pane: description of the menu bar icon setting</comment>
        <translation>Truy cập Dezavovuru V từ khay hệ thống. Khi bị ẩn, hãy mở lại Dezavovuru V để hiện cài đặt.</translation>
    </message>
    <message>
        <source>preferences-general.theme-title</source>
        <comment>General settings pane: title of the theme setting</comment>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>preferences-general.theme-description</source>
        <comment>General settings pane: description of the theme setting</comment>
        <translation>Chọn giao diện bạn thích</translation>
    </message>
    <message>
        <source>preferences-general.language-title</source>
        <comment>General settings pane: title of the language setting</comment>
        <translation>Ngôn ngữ ứng dụng</translation>
    </message>
    <message>
        <source>preferences-general.language-description</source>
        <comment>General settings pane: description of the language setting</comment>
        <translation>Chọn ngôn ngữ dùng trong Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-system</source>
        <comment>General settings pane: the option of the language picker that follows the system&apos;s language for the application</comment>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message>
        <source>preferences-general.language-restart-hint</source>
        <comment>General settings pane: shown under the picker, in place of languageDescription, while a language change waits for a relaunch</comment>
        <translation>Thay đổi ngôn ngữ sẽ áp dụng sau khi khởi động lại</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-title</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Khởi động lại Dezavovuru V?</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-message</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Dezavovuru V cần thoát và mở lại để áp dụng thay đổi ngôn ngữ ở mọi nơi.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-confirmation-action</source>
        <comment>General settings pane: the alert before the relaunch that applies a language change, and its confirm button</comment>
        <translation>Khởi động lại Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-error-title</source>
        <comment>General settings pane: title of the alert when the relaunch fails</comment>
        <translation>Không thể khởi động lại Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-general.save-location-title</source>
        <comment>General settings pane: title of the save location setting</comment>
        <translation>Vị trí lưu</translation>
    </message>
    <message>
        <source>preferences-general.choose-button</source>
        <comment>General settings pane: chooses the save location</comment>
        <translation>Chọn...</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-title</source>
        <comment>General settings pane: title of the check automatically setting</comment>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>preferences-general.check-automatically-description</source>
        <comment>General settings pane: description of the check automatically setting</comment>
        <translation>Tìm bản cập nhật khi khởi chạy</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-title</source>
        <comment>General settings pane: title of the download automatically setting</comment>
        <translation>Tự động tải về</translation>
    </message>
    <message>
        <source>preferences-general.download-automatically-description</source>
        <comment>General settings pane: description of the download automatically setting</comment>
        <translation>Chỉ giữ lại cho tập tin cấu hình: Dezavovuru V không bao giờ tải bản cập nhật</translation>
    </message>
    <message>
        <source>preferences-general.last-checked-title</source>
        <comment>General settings pane: title of the last checked setting</comment>
        <translation>Lần kiểm tra cuối</translation>
    </message>
    <message>
        <source>preferences-general.never</source>
        <comment>General settings pane: shown as the time of the last update check when there was none</comment>
        <translation>Chưa bao giờ</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Ghi nhật ký chẩn đoán</translation>
    </message>
    <message>
        <source>preferences-general.crash-logging-description</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Lưu nhật ký cục bộ để chẩn đoán ứng dụng, chụp, ghi màn hình và sự cố</translation>
    </message>
    <message>
        <source>preferences-general.log-files-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Tập tin nhật ký</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-title</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Giữ nhật ký trong</translation>
    </message>
    <message>
        <source>preferences-general.open-folder-button</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-title</source>
        <comment>General settings pane: title of the restart onboarding setting</comment>
        <translation>Xem lại phần giới thiệu</translation>
    </message>
    <message>
        <source>preferences-general.restart-onboarding-description</source>
        <comment>General settings pane: description of the restart onboarding setting</comment>
        <translation>Hiện lại hướng dẫn chào mừng</translation>
    </message>
    <message>
        <source>preferences-general.restart-button</source>
        <comment>General settings pane: restart button</comment>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>preferences-general.calculating</source>
        <comment>General settings pane: placeholder while a storage size is being computed</comment>
        <translation>Đang tính...</translation>
    </message>
    <message>
        <source>preferences-general.no-logs</source>
        <comment>General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row that sets how many days logs are retained, the button that opens the log folder, and the text shown when there are no log files</comment>
        <translation>Không có nhật ký</translation>
    </message>
    <message>
        <source>preferences-general.default-save-location</source>
        <comment>General settings pane: how the default export location is displayed</comment>
        <translation>Màn hình nền/Vuro Dezavovuru</translation>
    </message>
    <message>
        <source>preferences-general.choose-save-location-message</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Chọn nơi Dezavovuru V lưu ảnh chụp</translation>
    </message>
    <message>
        <source>preferences-general.save-here-button</source>
        <comment>General settings pane: message and confirm button of the open panel that chooses it</comment>
        <translation>Lưu ở đây</translation>
    </message>
    <message>
        <source>preferences-general.sidebar-accessibility-label</source>
        <comment>General settings pane: accessibility label of the settings sidebar</comment>
        <translation>Danh mục cài đặt</translation>
    </message>
    <message>
        <source>preferences-general.navigation-back</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Quay lại (Ctrl+[)</translation>
    </message>
    <message>
        <source>preferences-general.navigation-forward</source>
        <comment>General settings pane: tooltips of the settings window&apos;s back and forward buttons, with their shortcuts</comment>
        <translation>Tiến tới (Ctrl+])</translation>
    </message>
    <message>
        <source>preferences-general.log-retention-description</source>
        <comment>General settings pane: description of the log retention setting. %d is the number of days.</comment>
        <translation>Giữ mỗi ngày một tập tin nhật ký chẩn đoán trong %d ngày</translation>
    </message>
    <message>
        <source>preferences-general.access-not-granted</source>
        <comment>General settings pane: export folder display when its bookmark access is missing. %@ is the folder name.</comment>
        <translation>%@ (chưa được cấp quyền truy cập)</translation>
    </message>
    <message>
        <source>preferences-about.app-subtitle</source>
        <comment>About settings pane: subtitle in the header area at the top of the pane</comment>
        <translation>Dezavovuru và ghi màn hình cho Linux</translation>
    </message>
    <message>
        <source>preferences-about.app-version</source>
        <comment>About settings pane: header of the version row</comment>
        <translation>Phiên bản ứng dụng</translation>
    </message>
    <message>
        <source>preferences-about.checked-label</source>
        <comment>About settings pane: label in front of the relative time of the last update check</comment>
        <translation>Đã kiểm tra</translation>
    </message>
    <message>
        <source>preferences-about.check-for-updates</source>
        <comment>About settings pane: check for updates</comment>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>preferences-about.website</source>
        <comment>About settings pane: tooltip of the link to the product&apos;s web site</comment>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>preferences-about.support</source>
        <comment>About settings pane: header of the support section</comment>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-title</source>
        <comment>About settings pane: title of the update channel setting</comment>
        <translation>Kênh cập nhật</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-stable</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Ổn định</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta</source>
        <comment>About settings pane: the two options of the picker titled updateChannelTitle</comment>
        <translation>Thử nghiệm</translation>
    </message>
    <message>
        <source>preferences-about.update-channel-beta-warning</source>
        <comment>About settings pane: shown while the beta channel is chosen</comment>
        <translation>Các bản thử nghiệm là bản xem trước sớm và có thể chứa lỗi hoặc tính năng chưa hoàn thiện. Nếu bạn chuyển lại kênh Ổn định, bản thử nghiệm này vẫn được giữ cho đến khi bản ổn định tiếp theo mới hơn nó.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-changed-since-confirmation</source>
        <comment>Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation</comment>
        <translation>config.toml đã thay đổi. Hãy xem lại rồi thử lại.</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unreadable</source>
        <comment>Advanced settings pane: error when config.toml cannot be read. %@ is the reason.</comment>
        <translation>Không thể đọc config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-unwritable</source>
        <comment>Advanced settings pane: error when config.toml cannot be written. %@ is the reason.</comment>
        <translation>Không thể ghi config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-advanced.config-access-not-kept</source>
        <comment>Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason.</comment>
        <translation>Không thể giữ quyền truy cập config.toml: %@</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-unavailable</source>
        <comment>General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself</comment>
        <translation>Dezavovuru V không thể tự khởi động lại ở đây. Hãy thoát rồi mở lại.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-not-started</source>
        <comment>General settings pane: message of the alert when the relaunch fails because the new instance could not be started</comment>
        <translation>Không thể khởi động phiên bản mới của Dezavovuru V.</translation>
    </message>
    <message>
        <source>preferences-general.language-relaunch-window-stayed-open</source>
        <comment>General settings pane: message of the alert when the relaunch fails because one of the program&apos;s windows did not close</comment>
        <translation>Một cửa sổ vẫn đang mở nên Dezavovuru V chưa thoát. Hãy đóng cửa sổ đó rồi thử lại.</translation>
    </message>
</context>
</TS>
