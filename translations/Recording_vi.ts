<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Recording</name>
    <message>
        <source>recording-toolbar.format-section</source>
        <comment>Recording toolbar: section title in the recording toolbar settings</comment>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>recording-toolbar.system-audio</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Âm thanh hệ thống</translation>
    </message>
    <message>
        <source>recording-toolbar.microphone-input</source>
        <comment>Recording toolbar: label of the microphone input picker</comment>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>recording-toolbar.show-keystrokes</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Hiện phím bấm</translation>
    </message>
    <message>
        <source>recording-toolbar.show-cursor</source>
        <comment>Recording toolbar: setting label</comment>
        <translation>Hiện con trỏ</translation>
    </message>
    <message>
        <source>recording-toolbar.record</source>
        <comment>Recording toolbar: title of the primary record button</comment>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.start-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the record button</comment>
        <translation>Bắt đầu ghi màn hình với cài đặt hiện tại</translation>
    </message>
    <message>
        <source>recording-toolbar.stop</source>
        <comment>Recording toolbar: title of the stop button of the status bar</comment>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-hint</source>
        <comment>Recording toolbar: accessibility hint of the stop button</comment>
        <translation>Dừng và lưu bản ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.status-bar-accessibility</source>
        <comment>Recording toolbar: accessibility label of the status bar</comment>
        <translation>Thanh trạng thái ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-in-progress</source>
        <comment>Accessibility label for recording status indicator while active</comment>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.recording-paused</source>
        <comment>Recording toolbar: accessibility label of the status indicator while paused</comment>
        <translation>Đã tạm dừng ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.resume-recording</source>
        <comment>Recording toolbar: accessibility label of the resume button</comment>
        <translation>Tiếp tục ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.pause-recording</source>
        <comment>Recording toolbar: accessibility label of the pause button</comment>
        <translation>Tạm dừng ghi</translation>
    </message>
    <message>
        <source>recording-toolbar.enable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation on</comment>
        <translation>Bật chú thích</translation>
    </message>
    <message>
        <source>recording-toolbar.disable-annotations</source>
        <comment>Recording toolbar: accessibility label of the button that turns live annotation off</comment>
        <translation>Tắt chú thích</translation>
    </message>
    <message>
        <source>recording-toolbar.output-gif</source>
        <comment>Recording toolbar: output mode label</comment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-high</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Cao</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-medium</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>recording-toolbar.quality-low</source>
        <comment>Recording toolbar: quality preset label</comment>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>recording-toolbar.click-to-stop</source>
        <comment>Recording controls: tooltip of the menu-bar item while the menu-bar item acts as the stop control. %@ is the elapsed recording time as displayed.</comment>
        <translation>Nhấn để dừng ghi (%@)</translation>
    </message>
    <message>
        <source>recording-toolbar.stop-recording-accessibility</source>
        <comment>Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording time as displayed.</comment>
        <translation>Dừng ghi - Thời lượng: %@</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Giữa dưới</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Dưới trái</translation>
    </message>
    <message>
        <source>keystroke-position.bottom-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Dưới phải</translation>
    </message>
    <message>
        <source>keystroke-position.top-center</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Giữa trên</translation>
    </message>
    <message>
        <source>keystroke-position.top-left</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Trên trái</translation>
    </message>
    <message>
        <source>keystroke-position.top-right</source>
        <comment>Position of the keystroke badges during a recording</comment>
        <translation>Trên phải</translation>
    </message>
    <message>
        <source>recording.error.camera-failed</source>
        <comment>Recording errors: alert detail when the camera could not be started, with what the user can do</comment>
        <translation>Không thể bật camera. Hãy kiểm tra rằng camera đã được kết nối và không bị chương trình khác sử dụng.</translation>
    </message>
    <message>
        <source>recording.error.disk-failed</source>
        <comment>Recording errors: alert detail when the recording file could not be written, with what the user can do</comment>
        <translation>Không thể lưu bản ghi. Hãy kiểm tra thư mục lưu trong Cài đặt rồi thử lại.</translation>
    </message>
    <message>
        <source>recording.error.disk-full</source>
        <comment>Recording errors: alert detail when the disk is full, with what the user can do</comment>
        <translation>Không thể lưu bản ghi: ổ đĩa đã đầy. Hãy giải phóng dung lượng hoặc chọn thư mục khác trong Cài đặt.</translation>
    </message>
    <message>
        <source>recording.error.disk-no-permission</source>
        <comment>Recording errors: alert detail when the save folder may not be written to, with what the user can do</comment>
        <translation>Không thể lưu bản ghi: không có quyền ghi vào thư mục. Hãy chọn thư mục khác trong Cài đặt.</translation>
    </message>
    <message>
        <source>recording.error.display-connection-failed</source>
        <comment>Recording errors: alert detail when the connection to the display failed, with what the user can do</comment>
        <translation>Không thể quay màn hình: kết nối tới màn hình bị lỗi. Hãy kiểm tra rằng bạn đang ở trong phiên đồ họa rồi thử lại.</translation>
    </message>
    <message>
        <source>recording.error.sharing-dialog-unanswered</source>
        <comment>Recording errors: alert detail when the desktop&apos;s screen sharing dialog got no answer in time, with what the user can do</comment>
        <translation>Không thể quay màn hình: hộp thoại chia sẻ màn hình của màn hình nền không nhận được phản hồi. Hãy quay lại và chọn một màn hình trong hộp thoại.</translation>
    </message>
    <message>
        <source>recording.error.display-failed</source>
        <comment>Recording errors: alert detail when the screen could not be captured, with what the user can do</comment>
        <translation>Không thể quay màn hình. Hãy kiểm tra rằng bạn đang ở trong phiên đồ họa rồi thử lại.</translation>
    </message>
    <message>
        <source>recording.error.microphone-failed</source>
        <comment>Recording errors: alert detail when the microphone could not be started, with what the user can do</comment>
        <translation>Không thể bật micrô. Hãy kiểm tra rằng micrô đã được kết nối và không bị chương trình khác sử dụng.</translation>
    </message>
    <message>
        <source>recording.error.sound-connection-failed</source>
        <comment>Recording errors: alert detail when the sound server could not be reached, with what the user can do</comment>
        <translation>Không thể ghi âm thanh: không kết nối được máy chủ âm thanh. Hãy kiểm tra rằng PulseAudio hoặc PipeWire đang chạy rồi thử lại.</translation>
    </message>
    <message>
        <source>recording.error.sound-failed</source>
        <comment>Recording errors: alert detail when the system audio could not be recorded, with what the user can do</comment>
        <translation>Không thể ghi âm thanh hệ thống. Hãy kiểm tra cài đặt âm thanh rồi thử lại.</translation>
    </message>
    <message>
        <source>recording.error.with-detail</source>
        <comment>Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason</comment>
        <translation>%1$@ (%2$@)</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-title</source>
        <comment>Recording: alert title when access to the save folder is missing</comment>
        <translation>Cần quyền truy cập vị trí lưu</translation>
    </message>
    <message>
        <source>recording.save-location-access-required-message</source>
        <comment>Recording: alert message when access to the save folder is missing</comment>
        <translation>Dezavovuru V cần quyền truy cập thư mục lưu để tiếp tục. Vui lòng chọn một thư mục trong phần giới thiệu hoặc cấp quyền ngay bây giờ.</translation>
    </message>
    <message>
        <source>recording.choose-save-location-message</source>
        <comment>Recording: prompt of the folder chooser when a recording flow asks for the export folder</comment>
        <translation>Chọn nơi Dezavovuru V sẽ lưu ảnh chụp màn hình và bản ghi</translation>
    </message>
    <message>
        <source>recording.error.screen-permission-denied</source>
        <comment>Error description when screen recording permission is denied</comment>
        <translation>Quyền ghi màn hình bị từ chối</translation>
    </message>
    <message>
        <source>recording.error.microphone-permission-denied</source>
        <comment>Error description when microphone permission is denied</comment>
        <translation>Quyền dùng micrô bị từ chối</translation>
    </message>
    <message>
        <source>recording.error.no-display-found</source>
        <comment>Error description when no display matches the selected recording area</comment>
        <translation>Không tìm thấy màn hình</translation>
    </message>
    <message>
        <source>recording.error.failed-to-start-writing</source>
        <comment>Error description when the asset writer fails to start</comment>
        <translation>Không thể bắt đầu ghi tập tin</translation>
    </message>
    <message>
        <source>recording.error.no-output-url</source>
        <comment>Error description when the recording output URL is missing</comment>
        <translation>Không có URL đầu ra</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-video-writer-input</source>
        <comment>Error description when the video writer input cannot be added</comment>
        <translation>Không thể thêm đầu vào ghi video</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-system-audio-writer-input</source>
        <comment>Error description when the system audio writer input cannot be added</comment>
        <translation>Không thể thêm đầu vào ghi âm thanh hệ thống</translation>
    </message>
    <message>
        <source>recording.error.cannot-add-microphone-writer-input</source>
        <comment>Error description when the microphone writer input cannot be added</comment>
        <translation>Không thể thêm đầu vào ghi micrô</translation>
    </message>
    <message>
        <source>recording.error.selection-outside-display-bounds</source>
        <comment>Error description when the selected recording area is outside the display bounds</comment>
        <translation>Vùng chọn nằm ngoài phạm vi màn hình</translation>
    </message>
    <message>
        <source>recording.error.cancelled</source>
        <comment>Error description when recording is cancelled</comment>
        <translation>Đã hủy ghi</translation>
    </message>
    <message>
        <source>recording.notice.system-audio-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound is switched on but no sound server runs</comment>
        <translation>Không thể ghi âm thanh hệ thống: không có máy chủ âm thanh nào đang chạy. Đang ghi mà không có âm thanh hệ thống.</translation>
    </message>
    <message>
        <source>recording.notice.microphone-without-sound-server</source>
        <comment>Notice shown before the recording countdown when the microphone is switched on but no sound server runs</comment>
        <translation>Không thể ghi micrô: không có máy chủ âm thanh nào đang chạy. Đang ghi mà không có micrô.</translation>
    </message>
    <message>
        <source>recording.notice.sound-without-sound-server</source>
        <comment>Notice shown before the recording countdown when system sound and the microphone are switched on but no sound server runs</comment>
        <translation>Không thể ghi âm thanh hệ thống và micrô: không có máy chủ âm thanh nào đang chạy. Đang ghi mà không có chúng.</translation>
    </message>
    <message>
        <source>recording.error.setup-failed</source>
        <comment>Recording errors: error description when recording setup fails. %@ is the lower-level error message.</comment>
        <translation>Thiết lập thất bại: %@</translation>
    </message>
    <message>
        <source>recording.error.write-failed</source>
        <comment>Recording errors: error description when writing the recording fails. %@ is the lower-level error message.</comment>
        <translation>Ghi thất bại: %@</translation>
    </message>
    <message>
        <source>recording.error.shareable-content-load-failed</source>
        <comment>Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying error message.</comment>
        <translation>Không thể tải nội dung màn hình để ghi: %@</translation>
    </message>
    <message>
        <source>recording.unplayable-recording-kept</source>
        <comment>Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that holds it.</comment>
        <translation>Không thể phát bản ghi. Tập tin của nó được giữ trong %@</translation>
    </message>
    <message>
        <source>recording.interrupted-recording-saved</source>
        <comment>Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was killed or crashed) has been finished and saved. %@ is the saved file&apos;s path (several are separated by commas).</comment>
        <translation>Đã lưu bản ghi bị gián đoạn: %@</translation>
    </message>
    <message>
        <source>recording.gif-conversion-cut-short</source>
        <comment>Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ is the video&apos;s path (several are separated by commas).</comment>
        <translation>Dezavovuru V đã đóng trước khi tạo xong GIF. Bản ghi được giữ lại dưới dạng video: %@</translation>
    </message>
    <message>
        <source>recording.error.shared-screen-lacks-area</source>
        <comment>Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded area; %1$@ is the shared screen&apos;s name, %2$@ the name of the screen that holds the area</comment>
        <translation>Màn hình được chia sẻ (%1$@) không chứa vùng cần quay: hãy chọn %2$@ khi được hỏi.</translation>
    </message>
    <message>
        <source>recording.kept-outside-save-folder</source>
        <comment>Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the second the path of the file that keeps the recording</comment>
        <translation>%@
Bản ghi đã được giữ lại tại %@.</translation>
    </message>
    <message>
        <source>gif.invalid-video</source>
        <comment>GIF conversion error: the video to convert is invalid or empty</comment>
        <translation>Tập tin video không hợp lệ hoặc trống</translation>
    </message>
    <message>
        <source>gif.no-frames-from-video</source>
        <comment>GIF conversion error: no frame can be extracted from the video</comment>
        <translation>Không thể trích xuất khung hình nào từ video</translation>
    </message>
    <message>
        <source>gif.cannot-read-source</source>
        <comment>GIF conversion error: the GIF source file cannot be read</comment>
        <translation>Không thể đọc tập tin GIF</translation>
    </message>
    <message>
        <source>gif.no-frames-in-gif</source>
        <comment>GIF conversion error: the GIF file has no frames</comment>
        <translation>GIF không có khung hình nào</translation>
    </message>
    <message>
        <source>gif.cannot-create-output-file</source>
        <comment>GIF conversion error: the GIF output file cannot be created</comment>
        <translation>Không thể tạo tập tin GIF đầu ra</translation>
    </message>
    <message>
        <source>gif.finalize-failed</source>
        <comment>GIF conversion error: GIF generation or resizing cannot be finalised</comment>
        <translation>Không thể hoàn tất tập tin GIF</translation>
    </message>
    <message>
        <source>gif.finalize-resized-failed</source>
        <comment>GIF conversion error: a resized GIF cannot be finalised</comment>
        <translation>Không thể hoàn tất GIF đã đổi kích thước</translation>
    </message>
    <message>
        <source>gif.size-out-of-range</source>
        <comment>GIF conversion error: the picture or the loop count is larger than a GIF file can hold</comment>
        <translation>GIF sẽ lớn hơn 65535 điểm ảnh ở một cạnh</translation>
    </message>
    <message>
        <source>gif.conversion-cancelled</source>
        <comment>GIF conversion error: the conversion was cancelled</comment>
        <translation>Đã hủy chuyển đổi GIF</translation>
    </message>
    <message>
        <source>gif.write-failed</source>
        <comment>GIF conversion error: the GIF file cannot be written. %@ is the system&apos;s error message.</comment>
        <translation>Không thể ghi tập tin GIF: %@</translation>
    </message>
    <message>
        <source>recording-annotation.persist</source>
        <comment>Live annotation during recording: option that keeps annotations until they are cleared by hand</comment>
        <translation>Giữ lại</translation>
    </message>
    <message>
        <source>recording-annotation.auto-clear</source>
        <comment>Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the menu belongs to.</comment>
        <translation>Tự động xóa: %@</translation>
    </message>
    <message>
        <source>recording-annotation.last-count</source>
        <comment>Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number of annotations kept.</comment>
        <translation>%d mục cuối</translation>
    </message>
    <message>
        <source>recording-annotation.picture-still-while-drawing</source>
        <comment>Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen</comment>
        <translation>Hình ảnh đang ghi sẽ tạm dừng khi bạn vẽ. Chọn công cụ chọn để tiếp tục.</translation>
    </message>
    <message>
        <source>microphone.access-required-title</source>
        <comment>Microphone permission alerts and microphone menu: title of the alert about missing microphone permission</comment>
        <translation>Cần quyền truy cập micrô</translation>
    </message>
    <message>
        <source>microphone.preferences-message</source>
        <comment>Microphone permission alerts and microphone menu: its message when the microphone is switched on from the preferences or the record panel</comment>
        <translation>Dezavovuru V cần quyền dùng micrô. Vui lòng cho phép trong cài đặt quyền riêng tư của hệ thống.</translation>
    </message>
    <message>
        <source>microphone.recording-message</source>
        <comment>Microphone permission alert: its message when a recording is being started</comment>
        <translation>Dezavovuru V cần quyền dùng micrô để ghi âm. Vui lòng cấp quyền truy cập trong cài đặt hệ thống.</translation>
    </message>
    <message>
        <source>microphone.continue-without-mic</source>
        <comment>Microphone permission alert: button that records without the microphone</comment>
        <translation>Tiếp tục không dùng micrô</translation>
    </message>
    <message>
        <source>microphone.do-not-use</source>
        <comment>Microphone permission alerts and microphone menu: menu option that turns microphone capture off</comment>
        <translation>Không dùng micrô</translation>
    </message>
    <message>
        <source>microphone.options</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>Tùy chọn micrô</translation>
    </message>
    <message>
        <source>microphone.choose-input</source>
        <comment>Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the microphone options button</comment>
        <translation>Chọn đầu vào micrô</translation>
    </message>
    <message>
        <source>microphone.system-default</source>
        <comment>Microphone permission alerts and microphone menu: the first entry of the device list, which follows the system&apos;s current default input</comment>
        <translation>Micrô mặc định của hệ thống</translation>
    </message>
    <message>
        <source>microphone.unavailable</source>
        <comment>Microphone permission alerts and microphone menu: name shown for a remembered input device that is not connected now</comment>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>camera.access-required-title</source>
        <comment>Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission</comment>
        <translation>Cần quyền truy cập máy ảnh</translation>
    </message>
    <message>
        <source>camera.preferences-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the record panel</comment>
        <translation>Dezavovuru V cần quyền dùng máy ảnh. Vui lòng cho phép trong cài đặt quyền riêng tư của hệ thống.</translation>
    </message>
    <message>
        <source>camera.recording-message</source>
        <comment>Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and also the description of the recording error for missing camera permission</comment>
        <translation>Dezavovuru V cần quyền dùng máy ảnh để thêm video từ máy ảnh vào bản ghi. Vui lòng cấp quyền truy cập trong cài đặt hệ thống.</translation>
    </message>
    <message>
        <source>camera.do-not-use</source>
        <comment>Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off</comment>
        <translation>Không dùng máy ảnh</translation>
    </message>
    <message>
        <source>camera.disconnected</source>
        <comment>Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera is not available</comment>
        <translation>Máy ảnh đã ngắt kết nối. Đang chờ kết nối lại…</translation>
    </message>
    <message>
        <source>camera.on</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>Máy ảnh đang bật</translation>
    </message>
    <message>
        <source>camera.off</source>
        <comment>Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture is on or off</comment>
        <translation>Máy ảnh đang tắt</translation>
    </message>
    <message>
        <source>camera.options</source>
        <comment>Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button</comment>
        <translation>Tùy chọn máy ảnh</translation>
    </message>
    <message>
        <source>camera.system-default</source>
        <comment>Camera menu: name of the entry for the system default video device</comment>
        <translation>Máy ảnh mặc định của hệ thống</translation>
    </message>
    <message>
        <source>camera.unavailable</source>
        <comment>Camera menu: name of a remembered camera that is not connected now</comment>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>camera.continuity</source>
        <comment>Camera menu: name of a phone camera used as a continuity camera</comment>
        <translation>Máy ảnh điện thoại</translation>
    </message>
    <message>
        <source>recording.ovet.camera</source>
        <comment>Simplified recording panel: label of the camera device menu</comment>
        <translation>Máy ảnh</translation>
    </message>
    <message>
        <source>recording.ovet.click-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the ripple on mouse clicks</comment>
        <translation>Hiệu ứng nhấp chuột</translation>
    </message>
    <message>
        <source>recording.ovet.download</source>
        <comment>Recording result window: button that saves the recording to a chosen location</comment>
        <translation>Tải về</translation>
    </message>
    <message>
        <source>recording.ovet.downloaded-to</source>
        <comment>Recording result window: toast after a download; %@ is the path of the copy</comment>
        <translation>Đã lưu bản sao vào %@</translation>
    </message>
    <message>
        <source>recording.ovet.drag-to-move</source>
        <comment>Simplified recording bar: tooltip of the grip that moves the bar</comment>
        <translation>Kéo để di chuyển</translation>
    </message>
    <message>
        <source>recording.ovet.edit-recording</source>
        <comment>Recording result window: button that opens the recording in the video editor</comment>
        <translation>Sửa bản ghi màn hình</translation>
    </message>
    <message>
        <source>recording.ovet.equipment-malfunction</source>
        <comment>Message shown when a recording stops because a capture device failed</comment>
        <translation>Việc ghi màn hình đã dừng do thiết bị gặp sự cố.</translation>
    </message>
    <message>
        <source>recording.ovet.finish-and-copy</source>
        <comment>Recording result window: button that copies the recording to the clipboard and closes the preview</comment>
        <translation>Hoàn tất và chép vào bảng nháp</translation>
    </message>
    <message>
        <source>recording.ovet.highlight-effect</source>
        <comment>Simplified recording panel: mouse effects menu item for the halo following the pointer</comment>
        <translation>Hiệu ứng làm nổi bật</translation>
    </message>
    <message>
        <source>recording.ovet.insufficient-storage</source>
        <comment>Message shown when a recording stops because the disk is full</comment>
        <translation>Việc ghi màn hình đã dừng do không đủ dung lượng lưu trữ.</translation>
    </message>
    <message>
        <source>recording.ovet.mouse-effects</source>
        <comment>Simplified recording panel: title of the mouse effects menu</comment>
        <translation>Hiệu ứng chuột</translation>
    </message>
    <message>
        <source>recording.ovet.mp4</source>
        <comment>Simplified recording panel: display name of the video output format in the format row</comment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>recording.ovet.not-recorded-in-gif</source>
        <comment>Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen</comment>
        <translation>Không được ghi trong GIF</translation>
    </message>
    <message>
        <source>recording.ovet.pause</source>
        <comment>Recording result preview: pause button</comment>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>recording.ovet.play</source>
        <comment>Recording result preview: play button</comment>
        <translation>Phát</translation>
    </message>
    <message>
        <source>recording.ovet.record-screen</source>
        <comment>Simplified recording panel: accessibility title of the panel</comment>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>recording.ovet.download-failed</source>
        <comment>Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, %2$@ the system&apos;s reason</comment>
        <translation>Không thể lưu bản sao %1$@: %2$@</translation>
    </message>
    <message>
        <source>recording.ovet.recording-kept-in</source>
        <comment>Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video</comment>
        <translation>%@
Bản ghi được giữ trong %@.</translation>
    </message>
    <message>
        <source>recording.ovet.saving-recording</source>
        <comment>Simplified recording bar: tooltip of the stop button while the recording is being saved</comment>
        <translation>Đang lưu bản ghi…</translation>
    </message>
    <message>
        <source>recording.ovet.speaker</source>
        <comment>Simplified recording panel: label of the system audio toggle</comment>
        <translation>Loa</translation>
    </message>
    <message>
        <source>recording.ovet.stopped-and-saved</source>
        <comment>Message shown when the system stopped a recording and what was recorded was saved</comment>
        <translation>Việc ghi màn hình đã dừng và được lưu trên máy</translation>
    </message>
    <message>
        <source>recording.ovet.unable-to-record</source>
        <comment>Message shown when a recording fails to start, to stop or to capture the screen</comment>
        <translation>Không thể ghi màn hình. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>microphone.not-found-title</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its title</comment>
        <translation>Không tìm thấy micrô</translation>
    </message>
    <message>
        <source>microphone.not-found-message</source>
        <comment>Alert when the microphone is switched on (in the preferences or the record panel) and the sound server lists no microphone: its message</comment>
        <translation>Dezavovuru V không tìm thấy micrô nào. Hãy kết nối một micrô hoặc kiểm tra thiết bị đầu vào trong cài đặt âm thanh của hệ thống.</translation>
    </message>
</context>
</TS>
