<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Common</name>
    <message>
        <source>action.capture-area</source>
        <comment>Action name of the area screenshot, in shortcut lists, menus and settings</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>action.capture-repeat-area</source>
        <comment>Action name that captures the last selected area again, in shortcut lists, menus and settings</comment>
        <translation>Lặp lại Dezavovuru vùng</translation>
    </message>
    <message>
        <source>action.capture-area-annotate</source>
        <comment>Action name that captures an area and marks it up in place, in shortcut lists, menus and settings</comment>
        <translation>Chụp và chú thích</translation>
    </message>
    <message>
        <source>action.capture-fullscreen</source>
        <comment>Action name that captures the whole screen, in shortcut lists, menus and settings</comment>
        <translation>Chụp toàn màn hình</translation>
    </message>
    <message>
        <source>action.capture-active-window</source>
        <comment>Action name that captures the active window at once, in shortcut lists, menus and settings</comment>
        <translation>Chụp cửa sổ hiện hành</translation>
    </message>
    <message>
        <source>action.scrolling-capture</source>
        <comment>Action name of the scrolling capture, in shortcut lists, menus and settings</comment>
        <translation>Chụp cuộn trang</translation>
    </message>
    <message>
        <source>action.capture-text-ocr</source>
        <comment>Action name of the text recognition capture, in shortcut lists, menus and settings</comment>
        <translation>Ảnh sang văn bản</translation>
    </message>
    <message>
        <source>action.capture-smart-element</source>
        <comment>Action name of the smart element capture, in shortcut lists, menus and settings</comment>
        <translation>Chụp thành phần thông minh</translation>
    </message>
    <message>
        <source>action.capture-subject</source>
        <comment>Action name of the capture with the subject cut out, in shortcut lists, menus and settings</comment>
        <translation>Chụp chủ thể</translation>
    </message>
    <message>
        <source>action.record-video</source>
        <comment>Action name that starts a screen recording, in shortcut lists, menus and settings</comment>
        <translation>Quay video</translation>
    </message>
    <message>
        <source>action.pause-resume-recording</source>
        <comment>Action name of the optional shortcut that pauses and resumes a recording</comment>
        <translation>Tạm dừng/Tiếp tục ghi</translation>
    </message>
    <message>
        <source>action.toggle-pen-recording</source>
        <comment>Action name that shows or hides the drawing overlay during a recording</comment>
        <translation>Bật/tắt bút/chú thích</translation>
    </message>
    <message>
        <source>action.restart-recording</source>
        <comment>Action name that restarts the recording session</comment>
        <translation>Ghi lại / Khởi động lại</translation>
    </message>
    <message>
        <source>action.delete-recording</source>
        <comment>Action name that cancels and deletes the active recording</comment>
        <translation>Xóa / Hủy</translation>
    </message>
    <message>
        <source>action.open-annotate</source>
        <comment>Action name that opens the annotation editor</comment>
        <translation>Mở trình chú thích</translation>
    </message>
    <message>
        <source>action.open-video-editor</source>
        <comment>Action name that opens the video editor</comment>
        <translation>Mở trình sửa video</translation>
    </message>
    <message>
        <source>action.cloud-uploads</source>
        <comment>Action name that opens the cloud uploads window</comment>
        <translation>Tải lên đám mây</translation>
    </message>
    <message>
        <source>action.show-shortcut-list</source>
        <comment>Action name that opens the shortcut cheat sheet</comment>
        <translation>Hiện danh sách phím tắt</translation>
    </message>
    <message>
        <source>action.show-quick-access-overlay</source>
        <comment>Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action</comment>
        <translation>Hiện lớp phủ truy cập nhanh</translation>
    </message>
    <message>
        <source>action.open-history</source>
        <comment>Action name that opens the capture history</comment>
        <translation>Mở lịch sử</translation>
    </message>
    <message>
        <source>common.continue</source>
        <comment>Generic continue button title</comment>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>common.close</source>
        <comment>Generic close button title</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>common.off</source>
        <comment>Label shown when a shortcut or feature is turned off</comment>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>common.width</source>
        <comment>Generic label for width</comment>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>common.height</source>
        <comment>Generic label for height</comment>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>common.on</source>
        <comment>Label shown when a shortcut or feature is turned on</comment>
        <translation>Bật</translation>
    </message>
    <message>
        <source>common.display</source>
        <comment>Generic display (screen) label</comment>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <comment>Generic cancel button title</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>common.ok</source>
        <comment>Generic confirmation button title</comment>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>common.not-granted</source>
        <comment>Status of a permission or access that has not been granted</comment>
        <translation>Chưa được cấp</translation>
    </message>
    <message>
        <source>common.open-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>common.refresh</source>
        <comment>Generic refresh button title</comment>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>common.disable</source>
        <comment>Generic destructive button title that turns a feature off</comment>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>common.open-system-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Mở Cài đặt hệ thống</translation>
    </message>
    <message>
        <source>common.reset-to-default</source>
        <comment>Generic button title to reset a setting to its default value</comment>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>common.import</source>
        <comment>Generic import button title</comment>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>common.export</source>
        <comment>Generic export button title</comment>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>common.share</source>
        <comment>Generic share button title</comment>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>common.save-as</source>
        <comment>Generic save-as button title</comment>
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>common.save</source>
        <comment>Generic save button title</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>common.none</source>
        <comment>Generic none option label</comment>
        <translation>Không</translation>
    </message>
    <message>
        <source>common.reset</source>
        <comment>Generic reset button title</comment>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>common.done</source>
        <comment>Generic done button title</comment>
        <translation>Xong</translation>
    </message>
    <message>
        <source>common.apply</source>
        <comment>Generic apply button title</comment>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>common.delete</source>
        <comment>Generic delete button title</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>common.overwrite</source>
        <comment>Generic button title that replaces an existing file</comment>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>common.undo</source>
        <comment>Generic undo button title</comment>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>common.redo</source>
        <comment>Generic redo button title</comment>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>common.copied-to-clipboard</source>
        <comment>Toast shown after content was copied to the clipboard</comment>
        <translation>Đã chép vào bảng nháp</translation>
    </message>
    <message>
        <source>common.copy</source>
        <comment>Generic copy button title</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>common.open</source>
        <comment>Generic open button title</comment>
        <translation>Mở</translation>
    </message>
    <message>
        <source>common.restore</source>
        <comment>Generic restore button title</comment>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>common.open-in-finder</source>
        <comment>Button or tooltip title that shows a file in the file manager</comment>
        <translation>Mở trong trình quản lý tập tin</translation>
    </message>
    <message>
        <source>common.move-to-trash</source>
        <comment>Generic destructive button title that moves a file to the Trash</comment>
        <translation>Chuyển vào Thùng rác</translation>
    </message>
    <message>
        <source>common.rename-file</source>
        <comment>Button or tooltip title that renames a file</comment>
        <translation>Đổi tên tập tin</translation>
    </message>
    <message>
        <source>common.file</source>
        <comment>Generic file field label</comment>
        <translation>Tập tin</translation>
    </message>
    <message>
        <source>common.name</source>
        <comment>Generic name field label</comment>
        <translation>Tên</translation>
    </message>
    <message>
        <source>common.path</source>
        <comment>Generic path field label</comment>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>common.size</source>
        <comment>Generic size field label</comment>
        <translation>Dung lượng</translation>
    </message>
    <message>
        <source>common.format</source>
        <comment>Generic format field label</comment>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>common.resolution</source>
        <comment>Generic resolution field label</comment>
        <translation>Độ phân giải</translation>
    </message>
    <message>
        <source>common.aspect-ratio</source>
        <comment>Generic aspect ratio field label</comment>
        <translation>Tỉ lệ khung hình</translation>
    </message>
    <message>
        <source>common.duration</source>
        <comment>Generic duration field label</comment>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>common.created</source>
        <comment>Generic creation date field label</comment>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>common.modified</source>
        <comment>Generic modification date field label</comment>
        <translation>Ngày sửa</translation>
    </message>
    <message>
        <source>common.status</source>
        <comment>Generic status field label</comment>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>common.current-size</source>
        <comment>Generic current file size label</comment>
        <translation>Dung lượng hiện tại</translation>
    </message>
    <message>
        <source>common.estimated-size</source>
        <comment>Generic estimated file size label</comment>
        <translation>Dung lượng ước tính</translation>
    </message>
    <message>
        <source>common.quality</source>
        <comment>Generic quality section title</comment>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>common.dimensions</source>
        <comment>Generic dimensions section title</comment>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>common.audio</source>
        <comment>Generic audio section title</comment>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>common.video</source>
        <comment>Generic video section title</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>common.background</source>
        <comment>Generic background section title</comment>
        <translation>Nền</translation>
    </message>
    <message>
        <source>common.colors</source>
        <comment>Generic colors section title</comment>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <source>common.gradients</source>
        <comment>Generic gradients section title</comment>
        <translation>Dải màu</translation>
    </message>
    <message>
        <source>common.wallpapers</source>
        <comment>Generic wallpapers section title</comment>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>common.padding</source>
        <comment>Generic padding section title</comment>
        <translation>Khoảng đệm</translation>
    </message>
    <message>
        <source>common.shadow</source>
        <comment>Generic shadow section title</comment>
        <translation>Bóng đổ</translation>
    </message>
    <message>
        <source>common.corners</source>
        <comment>Generic corners section title</comment>
        <translation>Góc</translation>
    </message>
    <message>
        <source>common.rotation</source>
        <comment>Generic rotation section title</comment>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>common.perspective</source>
        <comment>Generic perspective section title</comment>
        <translation>Phối cảnh</translation>
    </message>
    <message>
        <source>common.style</source>
        <comment>Generic style section title</comment>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>common.fill</source>
        <comment>Generic fill section title</comment>
        <translation>Tô màu</translation>
    </message>
    <message>
        <source>common.text</source>
        <comment>Generic text section title</comment>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>common.color</source>
        <comment>Generic color section title</comment>
        <translation>Màu</translation>
    </message>
    <message>
        <source>common.stroke</source>
        <comment>Generic stroke section title</comment>
        <translation>Nét viền</translation>
    </message>
    <message>
        <source>common.free</source>
        <comment>Generic free-form option label</comment>
        <translation>Tự do</translation>
    </message>
    <message>
        <source>common.dates</source>
        <comment>Generic dates section title</comment>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>common.low</source>
        <comment>Generic low option label</comment>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>common.medium</source>
        <comment>Generic medium option label</comment>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>common.high</source>
        <comment>Generic high option label</comment>
        <translation>Cao</translation>
    </message>
    <message>
        <source>common.original</source>
        <comment>Generic original option label</comment>
        <translation>Gốc</translation>
    </message>
    <message>
        <source>common.favorite</source>
        <comment>Title of the favourite colours section</comment>
        <translation>Yêu thích</translation>
    </message>
    <message>
        <source>common.drag-colors-here</source>
        <comment>Instruction shown in the drop zones of the favourite colours section</comment>
        <translation>Kéo màu vào đây</translation>
    </message>
    <message>
        <source>common.custom</source>
        <comment>Generic custom option label</comment>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>common.active</source>
        <comment>Generic active state label</comment>
        <translation>Đang hoạt động</translation>
    </message>
    <message>
        <source>common.ready</source>
        <comment>Generic ready state label</comment>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>common.enabled</source>
        <comment>Generic enabled state label</comment>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>common.disabled</source>
        <comment>Generic disabled state label</comment>
        <translation>Đã tắt</translation>
    </message>
    <message>
        <source>common.with-shortcut</source>
        <comment>Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as displayed.</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>common.feature-not-available-yet</source>
        <comment>Toast shown when a command reaches a feature this version does not have yet; %@ is the feature&apos;s name</comment>
        <translation>%@ chưa khả dụng</translation>
    </message>
    <message>
        <source>common.unsupported-link</source>
        <comment>Toast shown when a didorazozavoru link names nothing the program can do</comment>
        <translation>Liên kết Dezavovuru V này không được hỗ trợ</translation>
    </message>
    <message>
        <source>common.unknown-action</source>
        <comment>Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given</comment>
        <translation>Dezavovuru V không có thao tác nào tên %@</translation>
    </message>
    <message>
        <source>common.private-folder-unavailable</source>
        <comment>Error when the program&apos;s own temporary folder (made for this user alone, for the files it hands to other programs or stages for an upload) cannot be used, for example because another account made it or it is a link; %@ is the folder&apos;s path</comment>
        <translation>Dezavovuru V không thể dùng thư mục tạm riêng %@, nơi ứng dụng lưu các tệp chuyển cho chương trình khác.</translation>
    </message>
    <message>
        <source>common.open-failed</source>
        <comment>Error when the desktop could not open a file the program handed to it (Open in a share menu): no default application is set up for it, or the one it started failed; %@ is the file&apos;s name</comment>
        <translation>Màn hình nền không thể mở “%@”: chưa thiết lập ứng dụng nào cho tệp này, hoặc ứng dụng đã khởi chạy bị lỗi.</translation>
    </message>
    <message>
        <source>common.reveal-failed</source>
        <comment>Error when neither a file manager nor the desktop&apos;s handler for folders could show a file the program handed to it (Open in File Manager in a share menu); %@ is the file&apos;s name</comment>
        <translation>Màn hình nền không thể hiển thị “%@”: không trình quản lý tệp nào phản hồi và không có gì mở được thư mục của tệp.</translation>
    </message>
    <message>
        <source>common.clipboard-owner-did-not-answer</source>
        <comment>Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)</comment>
        <translation>Chương trình đang giữ bộ nhớ tạm không phản hồi</translation>
    </message>
    <message>
        <source>common.clipboard-read-failed</source>
        <comment>Error shown when the clipboard&apos;s contents could not be read (no display, or contents too large)</comment>
        <translation>Không thể đọc bộ nhớ tạm</translation>
    </message>
    <message>
        <source>appearance.system</source>
        <comment>Appearance mode that follows the system, under the theme thumbnails</comment>
        <translation>Theo hệ thống</translation>
    </message>
    <message>
        <source>appearance.light</source>
        <comment>Light appearance mode, under the theme thumbnails</comment>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>appearance.dark</source>
        <comment>Dark appearance mode, under the theme thumbnails</comment>
        <translation>Tối</translation>
    </message>
    <message>
        <source>app-identity.invalid-signature</source>
        <comment>Install health issue: the application bundle fails code-signature validation</comment>
        <translation>Bản cài đặt này không vượt qua bước xác thực chữ ký.</translation>
    </message>
    <message>
        <source>app-identity.quarantined</source>
        <comment>Identity issue message when app is quarantined</comment>
        <translation>Ứng dụng này vẫn còn cờ cách ly. Hãy cài đặt lại bằng tập lệnh cài đặt hoặc gỡ cờ cách ly trước khi cấp quyền.</translation>
    </message>
    <message>
        <source>app-identity.healthy</source>
        <comment>Identity summary when no issues exist</comment>
        <translation>Định danh ứng dụng hợp lệ.</translation>
    </message>
    <message>
        <source>app-identity.unexpected-bundle-id</source>
        <comment>Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier.</comment>
        <translation>Mã định danh gói mong đợi là %@, nhưng tìm thấy %@.</translation>
    </message>
    <message>
        <source>app-identity.outside-applications</source>
        <comment>Identity issue message. %@ is the current app bundle path.</comment>
        <translation>Hãy cài đặt Dezavovuru V bằng trình cài đặt trước khi cấp quyền. Đường dẫn hiện tại: %@</translation>
    </message>
    <message>
        <source>common.settings-store.restored</source>
        <comment>Toast at start-up when the settings file was damaged and the previous copy of it was read instead</comment>
        <translation>Không thể đọc tập tin cài đặt. Đã khôi phục các cài đặt trước đó.</translation>
    </message>
    <message>
        <source>common.settings-store.lost</source>
        <comment>Toast at start-up when the settings file was damaged and no readable earlier copy existed</comment>
        <translation>Không thể đọc tập tin cài đặt và không tìm thấy bản sao trước đó. Cài đặt đã được đặt lại về mặc định.</translation>
    </message>
    <message>
        <source>common.settings-store.not-saved</source>
        <comment>Toast, once per run, when a changed setting could not be written to disk; %@ is the system&apos;s reason (for example: No space left on device)</comment>
        <translation>Không thể lưu cài đặt: %@</translation>
    </message>
    <message>
        <source>common.settings-store.config-not-updated</source>
        <comment>Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system&apos;s reason (for example: no space left on the device)</comment>
        <translation>Không thể cập nhật config.toml theo cài đặt của bạn: %@</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded</source>
        <comment>Toast when new captures cannot be written to the history database (another program holds it locked, or its folder is read-only); %@ is the database&apos;s reason (for example: database is locked)</comment>
        <translation>Lịch sử chụp không được ghi lại: %@. Các ảnh chụp mới được giữ lại và sẽ được thêm vào khi có thể ghi vào cơ sở dữ liệu trở lại.</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded-until-quit</source>
        <comment>Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start either (its folder is read-only); %@ is the database&apos;s reason (for example: attempt to write a readonly database)</comment>
        <translation>Lịch sử chụp không được ghi lại: %@. Các ảnh chụp mới sẽ được thêm vào khi có thể ghi vào cơ sở dữ liệu trở lại; đến lúc đó, chúng chỉ được giữ khi Dezavovuru V còn chạy.</translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n năm trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>sau %n năm nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n năm trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>sau %n năm nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n tháng trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>sau %n tháng nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n tháng trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>sau %n tháng nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n tuần trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>sau %n tuần nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n tuần trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>sau %n tuần nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>sau %n ngày nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>sau %n ngày nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n giờ trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>sau %n giờ nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n giờ trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>sau %n giờ nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n phút trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>sau %n phút nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n phút trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>sau %n phút nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n giây trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>sau %n giây nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n giây trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>sau %n giây nữa</numerusform>
        </translation>
    </message>
    <message>
        <source>common.preferences</source>
        <comment>Onboarding completion step: title of the settings hint, the settings window&apos;s name</comment>
        <translation>Cài đặt</translation>
    </message>
</context>
</TS>
