<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>QuickAccess</name>
    <message>
        <source>quick-access.edit-video</source>
        <comment>Quick access: tooltip of the card button that opens the video editor</comment>
        <translation>Sửa video</translation>
    </message>
    <message>
        <source>quick-access.pin-window.lock</source>
        <comment>Quick access: tooltip of the pinned window button that turns the click-through lock on</comment>
        <translation>Khóa và ẩn khi di chuột qua</translation>
    </message>
    <message>
        <source>quick-access.pin-window.unlock</source>
        <comment>Quick access: tooltip of the pinned window lock button that turns the click-through lock off</comment>
        <translation>Mở khóa cửa sổ đã ghim</translation>
    </message>
    <message>
        <source>quick-access.pin-window.zoom</source>
        <comment>Quick access: tooltip of the pinned window zoom menu</comment>
        <translation>Thu phóng cửa sổ đã ghim</translation>
    </message>
    <message>
        <source>quick-access.pin-window.fit</source>
        <comment>Quick access: zoom menu item that returns to the fitted size</comment>
        <translation>Vừa khít</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.copy-image</source>
        <comment>Pinned screenshot: context menu item that copies the image</comment>
        <translation>Sao chép ảnh</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.download-image</source>
        <comment>Pinned screenshot: context menu item that saves the image as a file</comment>
        <translation>Tải ảnh về</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.edit-image</source>
        <comment>Pinned screenshot: context menu item that opens the image in the annotation editor</comment>
        <translation>Sửa ảnh</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.rotate</source>
        <comment>Pinned screenshot: context menu item that turns the image 90 degrees clockwise</comment>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.restore-image-size</source>
        <comment>Pinned screenshot: context menu item that zooms the image back to 100%</comment>
        <translation>Khôi phục kích thước ảnh</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-disabled-footnote</source>
        <comment>Quick access settings pane: shown under a card action shortcut whose action the user removed from the card</comment>
        <translation>Đã tắt trong cài đặt Truy cập nhanh</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-position</source>
        <comment>Quick access settings pane: title of the position section</comment>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-appearance</source>
        <comment>Quick access settings pane: title of the appearance section</comment>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-title</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Tự động ẩn mục đã mở</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-description</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Tạm ẩn mục khỏi ngăn xếp khi cửa sổ của nó đang mở.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-title</source>
        <comment>Quick access settings pane: title of the animation style setting</comment>
        <translation>Kiểu hoạt ảnh</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-description</source>
        <comment>Quick access settings pane: description of the animation style setting</comment>
        <translation>Chọn cách thẻ xuất hiện và biến mất khỏi ngăn xếp.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-slide</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Trượt</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-scale</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Thu phóng và mờ dần</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-behaviors</source>
        <comment>Quick access settings pane: title of the behaviors section</comment>
        <translation>Hành vi</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-title</source>
        <comment>Quick access settings pane: title of the screen edge setting</comment>
        <translation>Cạnh màn hình</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-description</source>
        <comment>Quick access settings pane: description of the screen edge setting</comment>
        <translation>Nơi lớp phủ xuất hiện</translation>
    </message>
    <message>
        <source>preferences-quick-access.left</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Trái</translation>
    </message>
    <message>
        <source>preferences-quick-access.right</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Phải</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-title</source>
        <comment>Quick access settings pane: title of the overlay size setting</comment>
        <translation>Kích cỡ lớp phủ</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-description</source>
        <comment>Quick access settings pane: description of the overlay size setting</comment>
        <translation>Điều chỉnh kích cỡ bản xem trước nổi</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-title</source>
        <comment>Quick access settings pane: title of the floating overlay setting</comment>
        <translation>Lớp phủ nổi</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-description</source>
        <comment>Quick access settings pane: description of the floating overlay setting</comment>
        <translation>Hiện bản xem trước sau khi chụp</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-title</source>
        <comment>Quick access settings pane: title of the sound effects setting</comment>
        <translation>Hiệu ứng âm thanh</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-description</source>
        <comment>Quick access settings pane: description of the sound effects setting</comment>
        <translation>Phát âm thanh khi lớp phủ xuất hiện hoặc một thao tác hoàn tất</translation>
    </message>
    <message>
        <source>preferences-quick-access.auto-close-title</source>
        <comment>Quick access settings pane: title of the auto close setting</comment>
        <translation>Tự động đóng</translation>
    </message>
    <message>
        <source>preferences-quick-access.close-after</source>
        <comment>Quick access settings pane: label of the slider of the auto-close delay</comment>
        <translation>Đóng sau</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-title</source>
        <comment>Quick access settings pane: title of the pause on hover setting</comment>
        <translation>Tạm dừng khi di chuột qua</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-description</source>
        <comment>Quick access settings pane: description of the pause on hover setting</comment>
        <translation>Tạm dừng đếm ngược khi di chuột lên thẻ</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-title</source>
        <comment>Quick access settings pane: title of the drag and drop setting</comment>
        <translation>Kéo và thả</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-description</source>
        <comment>Quick access settings pane: description of the drag and drop setting</comment>
        <translation>Kéo ảnh chụp sang ứng dụng khác</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-title</source>
        <comment>Quick access settings pane: title of the two finger swipe setting</comment>
        <translation>Vuốt hai ngón</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-description</source>
        <comment>Quick access settings pane: description of the two finger swipe setting</comment>
        <translation>Vuốt ngang trên bản xem trước để đóng</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-title</source>
        <comment>Quick access settings pane: title of the swipe sensitivity setting</comment>
        <translation>Độ nhạy vuốt</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-description</source>
        <comment>Quick access settings pane: description of the swipe sensitivity setting</comment>
        <translation>Điều chỉnh tốc độ thẻ di chuyển theo thao tác vuốt trên bàn di chuột</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-title</source>
        <comment>Quick access settings pane: title of the trackpad swipe mode setting</comment>
        <translation>Hướng vuốt bàn di chuột</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-description</source>
        <comment>Quick access settings pane: description of the trackpad swipe mode setting</comment>
        <translation>Chọn thẻ di chuyển theo ngón tay hay theo hướng ngược lại</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-natural</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Tự nhiên (theo ngón tay)</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-inverted</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Đảo ngược (theo cuộn)</translation>
    </message>
    <message>
        <source>preferences-quick-access.keep-open</source>
        <comment>Quick access settings pane: the description shown instead when auto-close is off</comment>
        <translation>Giữ lớp phủ cho đến khi được đóng</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-preview</source>
        <comment>Quick access settings pane: title of the preview section</comment>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-quick-actions</source>
        <comment>Quick access settings pane: title of the quick actions section</comment>
        <translation>Thao tác nhanh</translation>
    </message>
    <message>
        <source>preferences-quick-access.quick-actions-description</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Kéo các hàng trong danh sách để sắp xếp lại trình đơn ngữ cảnh. Kéo thao tác lên bản xem trước để đặt vị trí trên thẻ.</translation>
    </message>
    <message>
        <source>preferences-quick-access.reset-actions</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Đặt lại thao tác</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-save-or-open</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Lưu / Mở</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-edit</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-pin-to-screen</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Ghim lên màn hình</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-unpin</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Bỏ ghim</translation>
    </message>
    <message>
        <source>preferences-quick-access.not-on-card</source>
        <comment>Quick access settings pane: badge of an action that has no place on the preview card</comment>
        <translation>Không có trên thẻ</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-top</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Giữa trên</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-bottom</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Giữa dưới</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Trên phải</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Trên trái</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Dưới trái</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Dưới phải</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-left-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Vuốt sang trái</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-right-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Vuốt sang phải</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-action-dismiss</source>
        <comment>Quick access settings pane: the swipe action that dismisses the card</comment>
        <translation>Loại bỏ</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-actions-description</source>
        <comment>Quick access settings pane: help of the swipe targets</comment>
        <translation>Kéo thao tác lên các đích vuốt hình tròn để chọn việc sẽ chạy sau khi vuốt hai ngón.</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-reset-to-dismiss</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Đặt lại về “Loại bỏ”</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-clear-action</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Xóa thao tác</translation>
    </message>
    <message>
        <source>preferences-quick-access.closes-after</source>
        <comment>Quick access settings pane: description of the auto-close time. %d is the number of seconds.</comment>
        <translation>Đóng sau %d giây</translation>
    </message>
</context>
</TS>
