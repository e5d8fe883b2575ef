<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QuickAccess</name>
    <message>
        <source>quick-access.edit-video</source>
        <comment>Quick access: tooltip of the card button that opens the video editor</comment>
        <translation>Редактировать видео</translation>
    </message>
    <message>
        <source>quick-access.pin-window.lock</source>
        <comment>Quick access: tooltip of the pinned window button that turns the click-through lock on</comment>
        <translation>Заблокировать и скрывать при наведении</translation>
    </message>
    <message>
        <source>quick-access.pin-window.unlock</source>
        <comment>Quick access: tooltip of the pinned window lock button that turns the click-through lock off</comment>
        <translation>Разблокировать закреплённое окно</translation>
    </message>
    <message>
        <source>quick-access.pin-window.zoom</source>
        <comment>Quick access: tooltip of the pinned window zoom menu</comment>
        <translation>Масштаб закреплённого окна</translation>
    </message>
    <message>
        <source>quick-access.pin-window.fit</source>
        <comment>Quick access: zoom menu item that returns to the fitted size</comment>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.copy-image</source>
        <comment>Pinned screenshot: context menu item that copies the image</comment>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.download-image</source>
        <comment>Pinned screenshot: context menu item that saves the image as a file</comment>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.edit-image</source>
        <comment>Pinned screenshot: context menu item that opens the image in the annotation editor</comment>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.rotate</source>
        <comment>Pinned screenshot: context menu item that turns the image 90 degrees clockwise</comment>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>quick-access.dadevoviza-pin.restore-image-size</source>
        <comment>Pinned screenshot: context menu item that zooms the image back to 100%</comment>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-disabled-footnote</source>
        <comment>Quick access settings pane: shown under a card action shortcut whose action the user removed from the card</comment>
        <translation>Отключено в настройках быстрого доступа</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-position</source>
        <comment>Quick access settings pane: title of the position section</comment>
        <translation>Положение</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-appearance</source>
        <comment>Quick access settings pane: title of the appearance section</comment>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-title</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Скрывать открытые элементы</translation>
    </message>
    <message>
        <source>preferences-quick-access.hide-card-when-window-open-description</source>
        <comment>Quick access settings pane: the setting that hides a card from the stack while its window is open</comment>
        <translation>Временно скрывать элемент из стопки, пока открыто его окно.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-title</source>
        <comment>Quick access settings pane: title of the animation style setting</comment>
        <translation>Стиль анимации</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-description</source>
        <comment>Quick access settings pane: description of the animation style setting</comment>
        <translation>Выберите, как карточки появляются в стопке и исчезают из неё.</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-slide</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>preferences-quick-access.animation-style-scale</source>
        <comment>Quick access settings pane: the options of the animation style</comment>
        <translation>Масштаб и затухание</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-behaviors</source>
        <comment>Quick access settings pane: title of the behaviors section</comment>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-title</source>
        <comment>Quick access settings pane: title of the screen edge setting</comment>
        <translation>Край экрана</translation>
    </message>
    <message>
        <source>preferences-quick-access.screen-edge-description</source>
        <comment>Quick access settings pane: description of the screen edge setting</comment>
        <translation>Где появляется панель</translation>
    </message>
    <message>
        <source>preferences-quick-access.left</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>preferences-quick-access.right</source>
        <comment>Quick access settings pane: the options of the screen edge</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-title</source>
        <comment>Quick access settings pane: title of the overlay size setting</comment>
        <translation>Размер панели</translation>
    </message>
    <message>
        <source>preferences-quick-access.overlay-size-description</source>
        <comment>Quick access settings pane: description of the overlay size setting</comment>
        <translation>Размер плавающего предпросмотра</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-title</source>
        <comment>Quick access settings pane: title of the floating overlay setting</comment>
        <translation>Плавающая панель</translation>
    </message>
    <message>
        <source>preferences-quick-access.floating-overlay-description</source>
        <comment>Quick access settings pane: description of the floating overlay setting</comment>
        <translation>Показывать предпросмотр после снимка</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-title</source>
        <comment>Quick access settings pane: title of the sound effects setting</comment>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>preferences-quick-access.sound-effects-description</source>
        <comment>Quick access settings pane: description of the sound effects setting</comment>
        <translation>Воспроизводить звуки при появлении панели или завершении действия</translation>
    </message>
    <message>
        <source>preferences-quick-access.auto-close-title</source>
        <comment>Quick access settings pane: title of the auto close setting</comment>
        <translation>Автозакрытие</translation>
    </message>
    <message>
        <source>preferences-quick-access.close-after</source>
        <comment>Quick access settings pane: label of the slider of the auto-close delay</comment>
        <translation>Закрыть через</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-title</source>
        <comment>Quick access settings pane: title of the pause on hover setting</comment>
        <translation>Пауза при наведении</translation>
    </message>
    <message>
        <source>preferences-quick-access.pause-on-hover-description</source>
        <comment>Quick access settings pane: description of the pause on hover setting</comment>
        <translation>Приостанавливать отсчёт при наведении на карточку</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-title</source>
        <comment>Quick access settings pane: title of the drag and drop setting</comment>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>preferences-quick-access.drag-and-drop-description</source>
        <comment>Quick access settings pane: description of the drag and drop setting</comment>
        <translation>Перетаскивать снимки в другие приложения</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-title</source>
        <comment>Quick access settings pane: title of the two finger swipe setting</comment>
        <translation>Смахивание двумя пальцами</translation>
    </message>
    <message>
        <source>preferences-quick-access.two-finger-swipe-description</source>
        <comment>Quick access settings pane: description of the two finger swipe setting</comment>
        <translation>Смахните предпросмотр по горизонтали, чтобы закрыть его</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-title</source>
        <comment>Quick access settings pane: title of the swipe sensitivity setting</comment>
        <translation>Чувствительность смахивания</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-sensitivity-description</source>
        <comment>Quick access settings pane: description of the swipe sensitivity setting</comment>
        <translation>Насколько быстро карточка следует за движением по сенсорной панели</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-title</source>
        <comment>Quick access settings pane: title of the trackpad swipe mode setting</comment>
        <translation>Направление смахивания на сенсорной панели</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-description</source>
        <comment>Quick access settings pane: description of the trackpad swipe mode setting</comment>
        <translation>Выберите, следует ли карточка за пальцем или движется в обратную сторону</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-natural</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Естественное (за пальцем)</translation>
    </message>
    <message>
        <source>preferences-quick-access.trackpad-swipe-mode-inverted</source>
        <comment>Quick access settings pane: the options of the trackpad swipe direction</comment>
        <translation>Обратное (за прокруткой)</translation>
    </message>
    <message>
        <source>preferences-quick-access.keep-open</source>
        <comment>Quick access settings pane: the description shown instead when auto-close is off</comment>
        <translation>Не закрывать панель, пока её не закроют вручную</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-preview</source>
        <comment>Quick access settings pane: title of the preview section</comment>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>preferences-quick-access.section-quick-actions</source>
        <comment>Quick access settings pane: title of the quick actions section</comment>
        <translation>Быстрые действия</translation>
    </message>
    <message>
        <source>preferences-quick-access.quick-actions-description</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Перетаскивайте строки списка, чтобы изменить порядок контекстного меню. Перетаскивайте действия на предпросмотр, чтобы задать их места на карточке.</translation>
    </message>
    <message>
        <source>preferences-quick-access.reset-actions</source>
        <comment>Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places on the card)</comment>
        <translation>Сбросить действия</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-save-or-open</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Сохранить / открыть</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-edit</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-pin-to-screen</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Закрепить на экране</translation>
    </message>
    <message>
        <source>preferences-quick-access.action-unpin</source>
        <comment>Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window and in the cheat sheet</comment>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>preferences-quick-access.not-on-card</source>
        <comment>Quick access settings pane: badge of an action that has no place on the preview card</comment>
        <translation>Нет на карточке</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-top</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-center-bottom</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-top-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-left</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>preferences-quick-access.slot-bottom-right</source>
        <comment>Quick access settings pane: the six places of actions on the preview card</comment>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-left-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Смахнуть влево</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-right-action</source>
        <comment>Quick access settings pane: the two swipe directions</comment>
        <translation>Смахнуть вправо</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-action-dismiss</source>
        <comment>Quick access settings pane: the swipe action that dismisses the card</comment>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-actions-description</source>
        <comment>Quick access settings pane: help of the swipe targets</comment>
        <translation>Перетащите действия на круглые цели смахивания, чтобы выбрать, что выполняется после смахивания двумя пальцами.</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-reset-to-dismiss</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Сбросить на «Убрать»</translation>
    </message>
    <message>
        <source>preferences-quick-access.swipe-zone-clear-action</source>
        <comment>Quick access settings pane: the context menu of a swipe target</comment>
        <translation>Очистить действие</translation>
    </message>
    <message>
        <source>preferences-quick-access.closes-after</source>
        <comment>Quick access settings pane: description of the auto-close time. %d is the number of seconds.</comment>
        <translation>Закрывается через %d с</translation>
    </message>
</context>
</TS>
