<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Shortcuts</name>
    <message>
        <source>system-shortcuts.macos-capture-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Chụp vùng của hệ thống</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-area</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Chép vùng của hệ thống</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-capture-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Chụp toàn màn hình của hệ thống</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-copy-fullscreen</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Chép toàn màn hình của hệ thống</translation>
    </message>
    <message>
        <source>system-shortcuts.macos-screenshot-options</source>
        <comment>Name of a system screenshot shortcut, shown where a shortcut clashes with it</comment>
        <translation>Tùy chọn Dezavovuru và ghi màn hình của hệ thống</translation>
    </message>
    <message>
        <source>shortcut-overlay.title</source>
        <comment>Shortcut cheat-sheet overlay: title of the overlay</comment>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>shortcut-overlay.subtitle</source>
        <comment>Shortcut cheat-sheet overlay: line under the overlay&apos;s title</comment>
        <translation>Nhấn Esc hoặc nhấp ra ngoài để đóng</translation>
    </message>
    <message>
        <source>shortcut-overlay.close-help</source>
        <comment>Shortcut cheat-sheet overlay: tooltip of its close button</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>shortcut-overlay.customize-in-settings</source>
        <comment>Shortcut cheat-sheet overlay: opens the shortcuts pane</comment>
        <translation>Tùy chỉnh trong Cài đặt…</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-capture</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>shortcut-overlay.section-tools</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-actions</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Thao tác chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-tool-keys</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Phím công cụ chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.annotate-reference</source>
        <comment>Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the shortcuts pane&apos;s sections)</comment>
        <translation>Tham khảo chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.inside-annotate-editor</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts</comment>
        <translation>Trong trình chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-done</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Lưu (Xong)</translation>
    </message>
    <message>
        <source>shortcut-overlay.save-as</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Lưu thành…</translation>
    </message>
    <message>
        <source>shortcut-overlay.undo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>shortcut-overlay.redo</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>shortcut-overlay.delete-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Xóa chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.cancel-deselect</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Hủy / Bỏ chọn</translation>
    </message>
    <message>
        <source>shortcut-overlay.confirm-crop</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Xác nhận cắt</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-annotation</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Dịch chú thích</translation>
    </message>
    <message>
        <source>shortcut-overlay.nudge-10px</source>
        <comment>Shortcut cheat-sheet overlay: items of the annotation reference list</comment>
        <translation>Dịch 10px</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-and-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Dezavovuru + Ghi màn hình</translation>
    </message>
    <message>
        <source>shortcut-overlay.recording-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Chỉ ghi màn hình</translation>
    </message>
    <message>
        <source>shortcut-overlay.dadevoviza-only</source>
        <comment>Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works</comment>
        <translation>Chỉ Dezavovuru</translation>
    </message>
    <message>
        <source>shortcut-overlay.copy-and-close</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Chép và đóng</translation>
    </message>
    <message>
        <source>shortcut-overlay.toggle-pin</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Bật/tắt ghim</translation>
    </message>
    <message>
        <source>shortcut-overlay.cloud-upload</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Tải lên đám mây</translation>
    </message>
    <message>
        <source>shortcut-overlay.auto-redact-sensitive-data</source>
        <comment>Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in shortcut conflict messages</comment>
        <translation>Tự động che dữ liệu nhạy cảm</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-capture</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application capture inside the area capture overlay.</comment>
        <translation>Chụp ứng dụng: %@</translation>
    </message>
    <message>
        <source>shortcut-overlay.application-recording</source>
        <comment>Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application capture inside the recording selection and the pre-record toolbar.</comment>
        <translation>Ghi ứng dụng: %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.press-keys</source>
        <comment>Shortcut recorder control: placeholder while a shortcut is being recorded</comment>
        <translation>Nhấn phím...</translation>
    </message>
    <message>
        <source>shortcut-recorder.click-to-record</source>
        <comment>Shortcut recorder control: help text of the recorder button</comment>
        <translation>Nhấn để ghi phím tắt.</translation>
    </message>
    <message>
        <source>shortcut-recorder.turn-on-to-edit</source>
        <comment>Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off</comment>
        <translation>Bật phím tắt này để sửa.</translation>
    </message>
    <message>
        <source>shortcut-recorder.used-by</source>
        <comment>Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that already uses the key.</comment>
        <translation>Đang dùng bởi %@</translation>
    </message>
    <message>
        <source>shortcut-recorder.modifier-required</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed without a modifier key</comment>
        <translation>Thêm Ctrl, Shift, Alt hoặc Super.</translation>
    </message>
    <message>
        <source>shortcut-recorder.key-not-supported</source>
        <comment>Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that cannot be part of a shortcut</comment>
        <translation>Phím này không được hỗ trợ trong phím tắt.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-modifier-required</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and control modifiers</comment>
        <translation>Thêm Ctrl, Alt hoặc Super. Phím tắt thẻ chiếm phím khi bạn di chuột qua thẻ.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-fn-unsupported</source>
        <comment>Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier</comment>
        <translation>Phím fn không được hỗ trợ cho phím tắt thẻ.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by</source>
        <comment>Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the display name of the conflicting action or tool.</comment>
        <translation>Đã được dùng bởi %@.</translation>
    </message>
    <message>
        <source>shortcut-validation.quick-access-shadows-global</source>
        <comment>Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. %@ is the display name of the global action.</comment>
        <translation>Thay thế %@ khi bạn di chuột qua thẻ.</translation>
    </message>
    <message>
        <source>shortcut-validation.already-used-by-annotate</source>
        <comment>Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. %@ is the display name of the conflicting editor action.</comment>
        <translation>Đã được dùng bởi %@ trong trình chú thích.</translation>
    </message>
    <message>
        <source>shortcut-validation.matches-system-conflict</source>
        <comment>Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of the first clashing system shortcut.</comment>
        <translation>Trùng với %@. Hệ thống có thể được ưu tiên.</translation>
    </message>
    <message>
        <source>shortcut-validation.held-by-another-program</source>
        <comment>Shortcut settings validation: warning when another program already holds the key combination, so it does not reach this program</comment>
        <translation>Một chương trình khác đang giữ tổ hợp phím này nên nó không đến được Dezavovuru V.</translation>
    </message>
    <message>
        <source>shortcut-validation.bound-by-desktop-as</source>
        <comment>Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. %@ is the combination the desktop bound, such as Ctrl+Alt+F7.</comment>
        <translation>Màn hình nền đã gán thành %@.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.action-required</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>Cần thực hiện</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-shortcuts</source>
        <comment>Shortcuts settings pane: headers of the section about the system screenshot shortcuts</comment>
        <translation>Phím tắt hệ thống</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-title</source>
        <comment>Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts</comment>
        <translation>Phím tắt chụp màn hình của hệ thống trùng với Dezavovuru V</translation>
    </message>
    <message>
        <source>preferences-shortcuts.system-conflict-description</source>
        <comment>Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts</comment>
        <translation>Hãy tắt các phím tắt hệ thống bị trùng để tránh xung đột với các phím tắt Dezavovuru V mà bạn vẫn bật.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.how-to-disable</source>
        <comment>Shortcuts settings pane: heads the steps that turn the system shortcuts off</comment>
        <translation>CÁCH TẮT</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-keyboard-shortcuts-settings</source>
        <comment>Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system</comment>
        <translation>Mở cài đặt phím tắt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-detected</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>Không phát hiện xung đột</translation>
    </message>
    <message>
        <source>preferences-shortcuts.no-conflicts-description</source>
        <comment>Shortcuts settings pane: shown when there is no clash</comment>
        <translation>Không tìm thấy phím tắt chụp màn hình nào của hệ thống trùng với các phím tắt Dezavovuru V bạn đang bật.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked</source>
        <comment>Shortcuts settings pane: title shown when the desktop&apos;s screenshot shortcuts cannot be read, so no clash check was made</comment>
        <translation>Không thể kiểm tra trùng lặp trên màn hình nền này</translation>
    </message>
    <message>
        <source>preferences-shortcuts.conflicts-unchecked-description</source>
        <comment>Shortcuts settings pane: says why no clash check was made when the desktop&apos;s screenshot shortcuts cannot be read</comment>
        <translation>Không đọc được các phím tắt chụp màn hình của màn hình nền này, nên chúng chưa được so sánh với các phím tắt Dezavovuru V bạn đang bật.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered</source>
        <comment>Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts</comment>
        <translation>Môi trường màn hình nền này không cho phép chương trình đặt phím tắt toàn cục</translation>
    </message>
    <message>
        <source>preferences-shortcuts.hot-keys-not-offered-description</source>
        <comment>Shortcuts settings pane: tells the user to bind the listed commands in the desktop&apos;s keyboard settings</comment>
        <translation>Hãy gán phím cho các lệnh này trong cài đặt bàn phím của môi trường màn hình nền:</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section</source>
        <comment>Shortcuts settings pane: title of the global section</comment>
        <translation>Phím tắt toàn cục</translation>
    </message>
    <message>
        <source>preferences-shortcuts.global-section-description</source>
        <comment>Shortcuts settings pane: description of the global section</comment>
        <translation>Dùng phím tắt để chụp từ bất cứ đâu.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.fn-accessibility-hint</source>
        <comment>Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility permission is missing</comment>
        <translation>Phím tắt dùng phím Fn cần quyền Trợ năng để hoạt động từ các ứng dụng khác.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title of the enable shortcuts setting</comment>
        <translation>Bật phím tắt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.enable-shortcuts-description</source>
        <comment>Shortcuts settings pane: description line of the enable shortcuts shortcut row</comment>
        <translation>Chụp từ mọi ứng dụng</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-title</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>Tắt phím tắt?</translation>
    </message>
    <message>
        <source>preferences-shortcuts.disable-shortcuts-message</source>
        <comment>Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off</comment>
        <translation>Bạn sẽ không thể chụp màn hình hay ghi màn hình bằng phím tắt từ bất kỳ ứng dụng nào. Bạn sẽ cần tự mở Dezavovuru V để dùng các tính năng chụp.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-section</source>
        <comment>Shortcuts settings pane: title of the capture section</comment>
        <translation>Phím tắt chụp</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-fullscreen-description</source>
        <comment>Shortcuts settings pane: description line of the capture fullscreen shortcut row</comment>
        <translation>Chụp toàn bộ màn hình ngay lập tức</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture area shortcut row</comment>
        <translation>Chọn một vùng để chụp</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-repeat-area-description</source>
        <comment>Shortcuts settings pane: description line of the capture repeat area shortcut row</comment>
        <translation>Chụp lại vùng đã chọn trước đó</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-area-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the capture area annotate shortcut row</comment>
        <translation>Chọn một vùng, chú thích tại chỗ, rồi hoàn tất bằng Ctrl+S hoặc Enter</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-active-window-description</source>
        <comment>Shortcuts settings pane: description line of the capture active window shortcut row</comment>
        <translation>Chụp ngay cửa sổ đang được chọn, không cần bước chọn vùng</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Chụp ứng dụng</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-capture-description</source>
        <comment>Shortcuts settings pane: description line of the application capture shortcut row</comment>
        <translation>Phím đơn (A) đi kèm với Dezavovuru; tổ hợp có phím bổ trợ (Ctrl+Shift+A)
hoạt động độc lập.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-title</source>
        <comment>Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area capture overlay and application window recording inside the recording selection</comment>
        <translation>Ghi ứng dụng</translation>
    </message>
    <message>
        <source>preferences-shortcuts.application-recording-description</source>
        <comment>Shortcuts settings pane: description line of the application recording shortcut row</comment>
        <translation>Phím đơn (A) đi kèm với “Ghi màn hình”; tổ hợp có phím bổ trợ (Ctrl+Shift+A)
hoạt động độc lập.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.capture-text-description</source>
        <comment>Shortcuts settings pane: description line of the capture text shortcut row</comment>
        <translation>Trích xuất văn bản từ vùng màn hình</translation>
    </message>
    <message>
        <source>preferences-shortcuts.smart-element-capture-description</source>
        <comment>Shortcuts settings pane: description line of the smart element capture shortcut row</comment>
        <translation>Làm nổi bật trực tiếp một thành phần giao diện hỗ trợ trợ năng, rồi nhấp để chụp</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recording-section</source>
        <comment>Shortcuts settings pane: title of the recording section</comment>
        <translation>Phím tắt ghi màn hình</translation>
    </message>
    <message>
        <source>preferences-shortcuts.record-video-description</source>
        <comment>Shortcuts settings pane: description line of the record video shortcut row</comment>
        <translation>Bắt đầu hoặc dừng ghi màn hình</translation>
    </message>
    <message>
        <source>preferences-shortcuts.pause-resume-recording-description</source>
        <comment>Shortcuts settings pane: description line of the pause resume recording shortcut row</comment>
        <translation>Tạm dừng hoặc tiếp tục bản ghi đang chạy. Tùy chọn. Khuyên dùng: Ctrl+Shift+Space.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pen-recording-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pen recording shortcut row</comment>
        <translation>Bật/tắt thanh công cụ vẽ và lớp phủ. Tùy chọn.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.restart-recording-description</source>
        <comment>Shortcuts settings pane: description line of the restart recording shortcut row</comment>
        <translation>Khởi động lại/Ghi lại từ đầu. Tùy chọn.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.delete-recording-description</source>
        <comment>Shortcuts settings pane: description line of the delete recording shortcut row</comment>
        <translation>Xóa bản ghi đang chạy và hủy. Tùy chọn.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.active-only-while-recording</source>
        <comment>Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs</comment>
        <translation>Chỉ hoạt động khi đang ghi</translation>
    </message>
    <message>
        <source>preferences-shortcuts.tools-section</source>
        <comment>Shortcuts settings pane: title of the tools section</comment>
        <translation>Phím tắt công cụ</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-annotate-description</source>
        <comment>Shortcuts settings pane: description line of the open annotate shortcut row</comment>
        <translation>Mở trình chú thích ảnh</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-video-editor-description</source>
        <comment>Shortcuts settings pane: description line of the open video editor shortcut row</comment>
        <translation>Mở công cụ sửa video</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-uploads-description</source>
        <comment>Shortcuts settings pane: description line of the cloud uploads shortcut row</comment>
        <translation>Bật/tắt lịch sử tải lên đám mây</translation>
    </message>
    <message>
        <source>preferences-shortcuts.shortcut-list-description</source>
        <comment>Shortcuts settings pane: description line of the shortcut list shortcut row</comment>
        <translation>Mở lớp phủ phím tắt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section</source>
        <comment>Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Phím tắt lịch sử</translation>
    </message>
    <message>
        <source>preferences-shortcuts.history-section-description</source>
        <comment>Shortcuts settings pane: description of the history section</comment>
        <translation>Quản lý phím tắt cho trình duyệt lịch sử chụp và chuyển chế độ nổi.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.open-history-description</source>
        <comment>Shortcuts settings pane: description line of the open history shortcut row</comment>
        <translation>Mở trình duyệt lịch sử chụp</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section</source>
        <comment>Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Truy cập nhanh</translation>
    </message>
    <message>
        <source>preferences-shortcuts.quick-access-section-description</source>
        <comment>Shortcuts settings pane: description of the quick access section</comment>
        <translation>Các phím tắt hoạt động khi bản xem trước Truy cập nhanh đang hiện trên màn hình.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture</source>
        <comment>Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Sửa ảnh chụp mới nhất</translation>
    </message>
    <message>
        <source>preferences-shortcuts.edit-latest-capture-description</source>
        <comment>Shortcuts settings pane: description line of the edit latest capture shortcut row</comment>
        <translation>Mở trình sửa cho ảnh chụp gần nhất khi bản xem trước của nó đang hiện</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section</source>
        <comment>Shortcuts settings pane: title of the card actions section</comment>
        <translation>Thao tác trên thẻ Truy cập nhanh</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-section-description</source>
        <comment>Shortcuts settings pane: description of the card actions section</comment>
        <translation>Di chuột lên một thẻ Truy cập nhanh, rồi nhấn phím tắt để chạy thao tác đó. Các phím này chỉ hoạt động khi con trỏ ở trên thẻ.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-title</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Phím tắt thao tác thẻ</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-enable-description</source>
        <comment>Shortcuts settings pane: the one switch for all card action shortcuts</comment>
        <translation>Bật hoặc tắt mọi phím tắt thẻ cùng lúc</translation>
    </message>
    <message>
        <source>preferences-shortcuts.card-actions-hover-footnote</source>
        <comment>Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay</comment>
        <translation>Chỉ hoạt động khi di chuột qua thẻ</translation>
    </message>
    <message>
        <source>preferences-shortcuts.recorder-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with shortcut recorders</comment>
        <translation>Nhấn nút phím tắt để ghi phím mới. Dùng Backspace/Delete khi đang ghi để xóa phím. Dùng công tắc ở hàng để tắt phím tắt. Nhấn Esc để hủy.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-shortcut</source>
        <comment>Shortcuts settings pane: caption of an empty shortcut recorder button</comment>
        <translation>Đặt phím tắt</translation>
    </message>
    <message>
        <source>preferences-shortcuts.set-key</source>
        <comment>Shortcuts settings pane: caption of an empty single-key recorder button</comment>
        <translation>Đặt phím</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotate-actions-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Phím tắt cho các thao tác thường dùng trong trình chú thích.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.copy-and-close-description</source>
        <comment>Shortcuts settings pane: description line of the copy and close shortcut row</comment>
        <translation>Chép ảnh đã chú thích vào bảng nháp và đóng</translation>
    </message>
    <message>
        <source>preferences-shortcuts.toggle-pin-description</source>
        <comment>Shortcuts settings pane: description line of the toggle pin shortcut row</comment>
        <translation>Ghim hoặc bỏ ghim cửa sổ chú thích</translation>
    </message>
    <message>
        <source>preferences-shortcuts.cloud-upload-description</source>
        <comment>Shortcuts settings pane: description line of the cloud upload shortcut row</comment>
        <translation>Tải ảnh đã chú thích lên đám mây</translation>
    </message>
    <message>
        <source>preferences-shortcuts.auto-redact-sensitive-data-description</source>
        <comment>Shortcuts settings pane: description line of the auto redact sensitive data shortcut row</comment>
        <translation>Tìm văn bản nhạy cảm ngay trên máy và thêm các chú thích làm mờ có thể chỉnh sửa</translation>
    </message>
    <message>
        <source>preferences-shortcuts.annotation-tool-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Phím tắt một phím để chuyển công cụ trong trình chú thích.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.single-key-hint</source>
        <comment>Shortcuts settings pane: hint under the rows with single-key recorders</comment>
        <translation>Nhấn để ghi. Dùng Backspace/Delete khi đang ghi để xóa phím. Dùng công tắc ở hàng để tắt phím tắt. Esc để hủy.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reference-description</source>
        <comment>Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool shortcuts, and of the read-only reference of standard macOS shortcuts in the editor</comment>
        <translation>Các phím tắt tiêu chuẩn của màn hình nền dùng trong trình chú thích.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.reset-to-defaults</source>
        <comment>Shortcuts settings pane: button that resets the shortcut settings</comment>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>preferences-shortcuts.keyboard-settings-unavailable</source>
        <comment>Shortcuts settings pane: shown when the desktop&apos;s keyboard shortcut settings could not be opened</comment>
        <translation>Không thể mở cài đặt phím tắt của môi trường màn hình nền này. Hãy mở từ phần cài đặt của màn hình nền.</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud</source>
        <comment>Global manual cloud upload shortcut</comment>
        <translation>Tải lên ảnh trong bảng nháp</translation>
    </message>
    <message>
        <source>preferences-shortcuts.upload-clipboard-to-cloud-description</source>
        <comment>Manual upload global shortcut description</comment>
        <translation>Tải ảnh trong bảng nháp lên đám mây và sao chép liên kết</translation>
    </message>
    <message>
        <source>preferences-shortcuts.scrolling-capture-description</source>
        <comment>Shortcuts settings pane: description line of the scrolling capture shortcut row</comment>
        <translation>Phiên có hướng dẫn cho ảnh chụp màn hình dài</translation>
    </message>
    <message>
        <source>preferences-shortcuts.object-cutout-description</source>
        <comment>Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)</comment>
        <translation>Chọn một vùng, tách chủ thể và tùy chọn tự động cắt</translation>
    </message>
</context>
</TS>
