<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Combine</name>
    <message>
        <source>combine.mode</source>
        <comment>Image combining: title of the combine mode picker</comment>
        <translation>Chế độ ghép</translation>
    </message>
    <message>
        <source>combine.auto-stitch</source>
        <comment>Image combining: mode that stitches the images automatically</comment>
        <translation>Tự động ghép nối</translation>
    </message>
    <message>
        <source>combine.free-canvas</source>
        <comment>Image combining: mode that arranges the images freely on a canvas</comment>
        <translation>Khung vẽ tự do</translation>
    </message>
    <message>
        <source>combine.arrangement</source>
        <comment>Image combining: section title of the arrangement controls</comment>
        <translation>Bố cục</translation>
    </message>
    <message>
        <source>combine.spacing</source>
        <comment>Image combining: section title of the spacing controls</comment>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>combine.image-gap</source>
        <comment>Image combining: label of the gap between combined images</comment>
        <translation>Khoảng cách giữa ảnh</translation>
    </message>
    <message>
        <source>combine.images</source>
        <comment>Image combining: section title of the image list</comment>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>combine.move-earlier</source>
        <comment>Image combining: moves an image earlier in the list</comment>
        <translation>Đưa lên trước</translation>
    </message>
    <message>
        <source>combine.move-later</source>
        <comment>Image combining: moves an image later in the list</comment>
        <translation>Đưa ra sau</translation>
    </message>
    <message>
        <source>combine.smart</source>
        <comment>Image combining: direction chosen automatically</comment>
        <translation>Thông minh</translation>
    </message>
    <message>
        <source>combine.horizontal</source>
        <comment>Image combining: images side by side</comment>
        <translation>Ngang</translation>
    </message>
    <message>
        <source>combine.vertical</source>
        <comment>Image combining: images one above the other</comment>
        <translation>Dọc</translation>
    </message>
    <message>
        <source>combine.open</source>
        <comment>Action that opens image combining in the annotation editor</comment>
        <translation>Ghép ảnh</translation>
    </message>
    <message>
        <source>combine.picker-title</source>
        <comment>Combine image picker title</comment>
        <translation>Chọn ảnh để ghép</translation>
    </message>
    <message>
        <source>combine.picker-message</source>
        <comment>Combine image picker message</comment>
        <translation>Chọn từ hai ảnh trở lên.</translation>
    </message>
    <message>
        <source>combine.picker-confirm</source>
        <comment>Combine image picker confirmation</comment>
        <translation>Ghép</translation>
    </message>
    <message>
        <source>combine.save-title</source>
        <comment>Image combining: title of the dialog that exports the combined image</comment>
        <translation>Lưu ảnh đã ghép</translation>
    </message>
    <message>
        <source>combine.save-message</source>
        <comment>Image combining: message of the dialog that exports the combined image</comment>
        <translation>Chọn cách xuất kết quả đã ghép.</translation>
    </message>
    <message>
        <source>combine.save-to-file</source>
        <comment>Image combining: export choice that saves the combined image to a file</comment>
        <translation>Lưu vào tập tin…</translation>
    </message>
    <message>
        <source>combine.copy-to-clipboard</source>
        <comment>Image combining: export choice that copies the combined image to the clipboard</comment>
        <translation>Chép vào bảng nháp</translation>
    </message>
    <message>
        <source>combine.image-index</source>
        <comment>Image combining: item of the image order list. %d is the image position, counted from 1.</comment>
        <translation>Ảnh %d</translation>
    </message>
</context>
</TS>
