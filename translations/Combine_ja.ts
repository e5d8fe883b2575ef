<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Combine</name>
    <message>
        <source>combine.mode</source>
        <comment>Image combining: title of the combine mode picker</comment>
        <translation>結合モード</translation>
    </message>
    <message>
        <source>combine.auto-stitch</source>
        <comment>Image combining: mode that stitches the images automatically</comment>
        <translation>自動スティッチ</translation>
    </message>
    <message>
        <source>combine.free-canvas</source>
        <comment>Image combining: mode that arranges the images freely on a canvas</comment>
        <translation>フリーキャンバス</translation>
    </message>
    <message>
        <source>combine.arrangement</source>
        <comment>Image combining: section title of the arrangement controls</comment>
        <translation>配置</translation>
    </message>
    <message>
        <source>combine.spacing</source>
        <comment>Image combining: section title of the spacing controls</comment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>combine.image-gap</source>
        <comment>Image combining: label of the gap between combined images</comment>
        <translation>画像の間隔</translation>
    </message>
    <message>
        <source>combine.images</source>
        <comment>Image combining: section title of the image list</comment>
        <translation>画像</translation>
    </message>
    <message>
        <source>combine.move-earlier</source>
        <comment>Image combining: moves an image earlier in the list</comment>
        <translation>前へ移動</translation>
    </message>
    <message>
        <source>combine.move-later</source>
        <comment>Image combining: moves an image later in the list</comment>
        <translation>後ろへ移動</translation>
    </message>
    <message>
        <source>combine.smart</source>
        <comment>Image combining: direction chosen automatically</comment>
        <translation>スマート</translation>
    </message>
    <message>
        <source>combine.horizontal</source>
        <comment>Image combining: images side by side</comment>
        <translation>横</translation>
    </message>
    <message>
        <source>combine.vertical</source>
        <comment>Image combining: images one above the other</comment>
        <translation>縦</translation>
    </message>
    <message>
        <source>combine.open</source>
        <comment>Action that opens image combining in the annotation editor</comment>
        <translation>画像を結合</translation>
    </message>
    <message>
        <source>combine.picker-title</source>
        <comment>Combine image picker title</comment>
        <translation>結合する画像を選択</translation>
    </message>
    <message>
        <source>combine.picker-message</source>
        <comment>Combine image picker message</comment>
        <translation>2 枚以上の画像を選択してください。</translation>
    </message>
    <message>
        <source>combine.picker-confirm</source>
        <comment>Combine image picker confirmation</comment>
        <translation>結合</translation>
    </message>
    <message>
        <source>combine.save-title</source>
        <comment>Image combining: title of the dialog that exports the combined image</comment>
        <translation>結合した画像を保存</translation>
    </message>
    <message>
        <source>combine.save-message</source>
        <comment>Image combining: message of the dialog that exports the combined image</comment>
        <translation>結合結果のエクスポート方法を選択してください。</translation>
    </message>
    <message>
        <source>combine.save-to-file</source>
        <comment>Image combining: export choice that saves the combined image to a file</comment>
        <translation>ファイルに保存…</translation>
    </message>
    <message>
        <source>combine.copy-to-clipboard</source>
        <comment>Image combining: export choice that copies the combined image to the clipboard</comment>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>combine.image-index</source>
        <comment>Image combining: item of the image order list. %d is the image position, counted from 1.</comment>
        <translation>画像 %d</translation>
    </message>
</context>
</TS>
