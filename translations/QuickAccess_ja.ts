<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QuickAccess</name>
    <message>
        <source>quick-access.edit-video</source>
        <comment>Quick access: tooltip of the card button that opens the video editor</comment>
        <translation>ビデオを編集</translation>
    </message>
    <message>
        <source>quick-access.pin-window.lock</source>
        <comment>Quick access: tooltip of the pinned window button that turns the click-through lock on</comment>
        <translation>ロックしてマウスオーバー時に隠す</translation>
    </message>
    <message>
        <source>quick-access.pin-window.unlock</source>
        <comment>Quick access: tooltip of the pinned window lock button that turns the click-through lock off</comment>
        <translation>固定ウィンドウのロックを解除</translation>
    </message>
    <message>
        <source>quick-access.pin-window.zoom</source>
        <comment>Quick access: tooltip of the pinned window zoom menu</comment>
        <translation>固定ウィンドウのズーム</translation>
    </message>
    <message>
        <source>quick-access.pin-window.fit</source>
        <comment>Quick access: zoom menu item that returns to the fitted size</comment>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.copy-image</source>
        <comment>Pinned screenshot: context menu item that copies the image</comment>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.download-image</source>
        <comment>Pinned screenshot: context menu item that saves the image as a file</comment>
        <translation>画像をダウンロード</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.edit-image</source>
        <comment>Pinned screenshot: context menu item that opens the image in the annotation editor</comment>
        <translation>画像を編集</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.rotate</source>
        <comment>Pinned screenshot: context menu item that turns the image 90 degrees clockwise</comment>
        <translation>回転</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.restore-image-size</source>
        <comment>Pinned screenshot: context menu item that zooms the image back to 100%</comment>
        <translation>画像のサイズを元に戻す</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-disabled-footnote</source>
        <comment>Quick access settings pane: shown under a card action shortcut whose action the user removed from the card</comment>
        <translation>クイックアクセス設定でオフになっています</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-position</source>
        <comment>Quick access settings pane: title of the position section</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-appearance</source>
        <comment>Quick access settings pane: title of the appearance section</comment>
        <translation>外観</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-title</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>開いた項目を自動的に隠す</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-description</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>項目のウィンドウが開いている間、スタックから一時的に隠します。</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-title</source>
        <comment>Quick access settings pane: title of the animation style setting</comment>
        <translation>アニメーションのスタイル</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-description</source>
        <comment>Quick access settings pane: description of the animation style setting</comment>
        <translation>カードがスタックに出入りするときのアニメーションを選択します。</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-slide</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>スライド</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-scale</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>拡大縮小とフェード</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-behaviors</source>
        <comment>Quick access settings pane: title of the behaviors section</comment>
        <translation>動作</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-title</source>
        <comment>Quick access settings pane: title of the screen edge setting</comment>
        <translation>画面の端</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-description</source>
        <comment>Quick access settings pane: description of the screen edge setting</comment>
        <translation>オーバーレイを表示する位置</translation>
    </message>
    <message>
        <source>preferences-quick-access.left</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>preferences-quick-access.right</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-title</source>
        <comment>Quick access settings pane: title of the overlay size setting</comment>
        <translation>オーバーレイのサイズ</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-description</source>
        <comment>Quick access settings pane: description of the overlay size setting</comment>
        <translation>フローティングプレビューのサイズを調整します</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-title</source>
        <comment>Quick access settings pane: title of the floating overlay setting</comment>
        <translation>フローティングオーバーレイ</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-description</source>
        <comment>Quick access settings pane: description of the floating overlay setting</comment>
        <translation>キャプチャ後にプレビューを表示します</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-title</source>
        <comment>Quick access settings pane: title of the sound effects setting</comment>
        <translation>効果音</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-description</source>
        <comment>Quick access settings pane: description of the sound effects setting</comment>
        <translation>オーバーレイの表示時や操作の完了時にサウンドを再生します</translation>
    </message>
    <message>
        <source>preferences-quick-access.auto-close-title</source>
        <comment>Quick access settings pane: title of the auto close setting</comment>
        <translation>自動的に閉じる</translation>
    </message>
    <message>
        <source>preferences-quick-access.close-after</source>
        <comment>Quick access settings pane: label of the slider of the auto-close delay</comment>
        <translation>閉じるまでの時間</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-title</source>
        <comment>Quick access settings pane: title of the pause on hover setting</comment>
        <translation>ホバー時に一時停止</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-description</source>
        <comment>Quick access settings pane: description of the pause on hover setting</comment>
        <translation>カードにポインターを合わせている間はカウントダウンを一時停止します</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-title</source>
        <comment>Quick access settings pane: title of the drag and drop setting</comment>
        <translation>ドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-description</source>
        <comment>Quick access settings pane: description of the drag and drop setting</comment>
        <translation>キャプチャをほかのアプリにドラッグします</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-title</source>
        <comment>Quick access settings pane: title of the two finger swipe setting</comment>
        <translation>2 本指スワイプ</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-description</source>
        <comment>Quick access settings pane: description of the two finger swipe setting</comment>
        <translation>プレビューを横にスワイプして閉じます</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-title</source>
        <comment>Quick access settings pane: title of the swipe sensitivity setting</comment>
        <translation>スワイプの感度</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-description</source>
        <comment>Quick access settings pane: description of the swipe sensitivity setting</comment>
        <translation>トラックパッドのスワイプにカードが追従する速さを調整します</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-title</source>
        <comment>Quick access settings pane: title of the trackpad swipe mode setting</comment>
        <translation>トラックパッドのスワイプ方向</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-description</source>
        <comment>Quick access settings pane: description of the trackpad swipe mode setting</comment>
        <translation>カードが指の動きに追従するか、逆方向に動くかを選択します</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-natural</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>ナチュラル (指に追従)</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-inverted</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>反転 (スクロールに追従)</translation>
    </message>
    <message>
        <source>preferences-quick-access.keep-open</source>
        <comment>Quick access settings pane: the description shown instead when auto-close is off</comment>
        <translation>閉じるまでオーバーレイを表示したままにする</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-preview</source>
        <comment>Quick access settings pane: title of the preview section</comment>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-quick-actions</source>
        <comment>Quick access settings pane: title of the quick actions section</comment>
        <translation>クイック操作</translation>
    </message>
    <message>
        <source>preferences-quick-access.quick-actions-description</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>リストの行をドラッグしてコンテキストメニューを並べ替えます。操作をプレビューにドラッグしてカード上の位置を設定します。</translation>
    </message>
    <message>
        <source>preferences-quick-access.reset-actions</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>操作をリセット</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-save-or-open</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>保存 / 開く</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-edit</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-pin-to-screen</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>画面に固定</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-unpin</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>preferences-quick-access.not-on-card</source>
        <comment>Quick access settings pane: badge of an action that has no place on the preview card</comment>
        <translation>カード上になし</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-top</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>中央上</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-bottom</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>中央下</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>右上</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>左上</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>右下</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-left-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>左にスワイプ</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-right-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>右にスワイプ</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-action-dismiss</source>
        <comment>Quick access settings pane: the swipe action that dismisses the card</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-actions-description</source>
        <comment>Quick access settings pane: help of the swipe targets</comment>
        <translation>操作を円形のスワイプターゲットにドラッグして、2 本指スワイプ後に実行する操作を選択します。</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-reset-to-dismiss</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>「閉じる」にリセット</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-clear-action</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>操作を消去</translation>
    </message>
    <message>
        <source>preferences-quick-access.closes-after</source>
        <comment>Quick access settings pane: description of the auto-close time. %d is the number of seconds.</comment>
        <translation>%d 秒後に閉じます</translation>
    </message>
</context>
</TS>
