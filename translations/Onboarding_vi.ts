<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Onboarding</name>
    <message>
        <source>splash.welcome-title</source>
        <comment>First-run splash screen: welcome title, also shown by the onboarding window</comment>
        <translation>Chào mừng bạn đến với Dezavovuru V</translation>
    </message>
    <message>
        <source>splash.welcome-subtitle</source>
        <comment>First-run splash screen: subtitle under the welcome title</comment>
        <translation>Dezavovuru và ghi màn hình, thật đơn giản.</translation>
    </message>
    <message>
        <source>splash.press-enter</source>
        <comment>First-run splash screen: hint on the splash screen and on the onboarding&apos;s completion screen</comment>
        <translation>Nhấn Enter ↵</translation>
    </message>
    <message>
        <source>splash.do-not-show-again</source>
        <comment>First-run splash screen: checkbox on the splash screen</comment>
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <source>onboarding.welcome.subtitle</source>
        <comment>Onboarding window: subtitle of the welcome screen</comment>
        <translation>Ứng dụng chụp và ghi màn hình mạnh mẽ cho Linux</translation>
    </message>
    <message>
        <source>onboarding.permissions.screen-recording</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>onboarding.permissions.save-folder</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>onboarding.permissions.microphone</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>onboarding.permissions.accessibility</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>onboarding.permissions.required-for-captures</source>
        <comment>Onboarding window: describes the permissions that screenshots and recordings need</comment>
        <translation>Cần cho việc chụp và ghi màn hình</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-voice-recording</source>
        <comment>Onboarding window: describes the microphone permission as optional</comment>
        <translation>Tùy chọn, để ghi âm giọng nói</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-global-shortcuts</source>
        <comment>Onboarding window: describes the accessibility permission as optional</comment>
        <translation>Tùy chọn, để chụp thành phần</translation>
    </message>
    <message>
        <source>onboarding.permissions.grant-access</source>
        <comment>Onboarding window: grants a permission or folder access</comment>
        <translation>Cấp quyền truy cập</translation>
    </message>
    <message>
        <source>onboarding.permissions.refresh-status</source>
        <comment>Onboarding window: checks the permission and install-health status again</comment>
        <translation>Làm mới trạng thái</translation>
    </message>
    <message>
        <source>onboarding.permissions.unavailable</source>
        <comment>Onboarding window: badge of a permission that cannot be used because of the install-health state</comment>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-attention</source>
        <comment>Onboarding window: warning title when install-health issues block the permissions</comment>
        <translation>Định danh bản dựng cần được xử lý</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-blocked-description</source>
        <comment>Onboarding window: the screen recording permission is granted but unusable until those issues are fixed</comment>
        <translation>Đã được cấp trong cài đặt hệ thống, nhưng bản dựng này chưa thể dùng quyền cho đến khi các vấn đề định danh bên dưới được khắc phục.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-description</source>
        <comment>Onboarding window: screen recording was granted and takes effect only after a relaunch</comment>
        <translation>Đã bật trong cài đặt hệ thống. Hãy khởi động lại Dezavovuru V để bắt đầu chụp.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-action</source>
        <comment>Onboarding window: button that relaunches the application so that screen recording takes effect</comment>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.section-recording</source>
        <comment>Onboarding window: title of the group of recording shortcuts</comment>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-1</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Mở Cài đặt hệ thống → Bàn phím → Phím tắt</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-2</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Chọn các phím tắt chụp màn hình</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-3</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Tắt các phím tắt chụp màn hình của hệ thống trùng với các phím tắt Dezavovuru V mà bạn muốn giữ</translation>
    </message>
    <message>
        <source>onboarding.completion.get-started</source>
        <comment>Onboarding window: the primary action of the completion screen</comment>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Chụp vùng</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Đóng băng, cắt và đưa thẳng vào trình chú thích hoặc sao chép.</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Ghi micrô, âm thanh hệ thống và cú nhấp chuột. Xuất MP4 hoặc GIF.</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Lấy văn bản (OCR)</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Trích xuất văn bản ngay trên máy vào bảng nháp.</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Trung tâm khay hệ thống</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Truy cập ảnh chụp gần đây, lịch sử, phím tắt và cài đặt.</translation>
    </message>
    <message>
        <source>onboarding.completion.no-tray-detail</source>
        <comment>Onboarding window: detail of the menu-bar hub card on a desktop without a tray</comment>
        <translation>Màn hình này không có khay hệ thống: hãy bắt đầu chụp bằng các phím hoặc lệnh hiển thị ở đây; gán một lệnh cho một phím trong cài đặt bàn phím của màn hình.</translation>
    </message>
    <message>
        <source>onboarding.language.title</source>
        <comment>Onboarding language step: title</comment>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message>
        <source>onboarding.language.subtitle</source>
        <comment>Onboarding language step: line under the title</comment>
        <translation>Dezavovuru V có thể theo ngôn ngữ của hệ thống hoặc xem trước một ngôn ngữ ứng dụng cụ thể trong khi thiết lập.</translation>
    </message>
    <message>
        <source>onboarding.language.preferences-hint</source>
        <comment>Onboarding language step: where the language is changed later</comment>
        <translation>Bạn có thể đổi lựa chọn này bất cứ lúc nào trong Cài đặt → Chung.</translation>
    </message>
    <message>
        <source>onboarding.language.apply-later</source>
        <comment>Onboarding language step: the continue button while the chosen language takes effect after a relaunch</comment>
        <translation>Tiếp tục và áp dụng khi hoàn tất</translation>
    </message>
    <message>
        <source>onboarding.language.auto-title</source>
        <comment>Onboarding language step: the row that follows the system&apos;s language</comment>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>onboarding.language.auto-description</source>
        <comment>Onboarding language step: line of the row that follows the system&apos;s language; %@ is that language&apos;s name</comment>
        <translation>Theo hệ thống. Hiện tại là %@.</translation>
    </message>
    <message>
        <source>onboarding.completion.title</source>
        <comment>Onboarding completion step: title</comment>
        <translation>Đã sẵn sàng!</translation>
    </message>
    <message>
        <source>onboarding.completion.description</source>
        <comment>Onboarding completion step: line under the title</comment>
        <translation>Dezavovuru V đã sẵn sàng. Truy cập từ khay hệ thống hoặc dùng phím tắt.</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar</source>
        <comment>Onboarding completion step: title of the tray hint</comment>
        <translation>Khay hệ thống</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar-hint</source>
        <comment>Onboarding completion step: the tray hint</comment>
        <translation>Tìm biểu tượng máy ảnh trong khay hệ thống</translation>
    </message>
    <message>
        <source>onboarding.completion.shortcuts-hint</source>
        <comment>Onboarding completion step: the shortcuts hint</comment>
        <translation>Dùng phím tắt để chụp bất cứ lúc nào</translation>
    </message>
    <message>
        <source>onboarding.completion.preferences-hint</source>
        <comment>Onboarding completion step: the settings hint</comment>
        <translation>Tùy chỉnh phím tắt, định dạng đầu ra và nhiều hơn nữa</translation>
    </message>
    <message>
        <source>onboarding.completion.open-preferences</source>
        <comment>Onboarding completion step: the button that opens the settings window</comment>
        <translation>Mở Cài đặt</translation>
    </message>
</context>
</TS>
