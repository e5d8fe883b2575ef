<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Annotate</name>
    <message>
        <source>annotate.tool.selection</source>
        <comment>Annotation tool display name</comment>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>annotate.tool.crop</source>
        <comment>Annotation tool display name</comment>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>annotate.tool.rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>annotate.tool.filled-rectangle</source>
        <comment>Annotation tool display name</comment>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>annotate.tool.oval</source>
        <comment>Annotation tool display name</comment>
        <translation>Овал</translation>
    </message>
    <message>
        <source>annotate.tool.arrow</source>
        <comment>Annotation tool display name</comment>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>annotate.tool.line</source>
        <comment>Annotation tool display name</comment>
        <translation>Линия</translation>
    </message>
    <message>
        <source>annotate.tool.text</source>
        <comment>Annotation tool display name</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>annotate.tool.highlighter</source>
        <comment>Annotation tool display name</comment>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>annotate.tool.blur</source>
        <comment>Annotation tool display name</comment>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>annotate.tool.spotlight</source>
        <comment>Annotation tool display name</comment>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>annotate.tool.counter</source>
        <comment>Annotation tool display name</comment>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>annotate.tool.watermark</source>
        <comment>Annotation tool display name</comment>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>annotate.tool.pencil</source>
        <comment>Annotation tool display name</comment>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>annotate.tool.mockup</source>
        <comment>Annotation tool display name</comment>
        <translation>Макет</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-title</source>
        <comment>Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Облако не настроено</translation>
    </message>
    <message>
        <source>annotate.cloud-not-configured-message</source>
        <comment>Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up</comment>
        <translation>Перед загрузкой настройте учётные данные облака в разделе «Настройки → Облако».</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-title</source>
        <comment>Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Перезаписать файл в облаке?</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Это изображение уже было загружено в облако. Повторная загрузка заменит существующий файл вашими изменениями.</translation>
    </message>
    <message>
        <source>annotate.mode-annotate</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Разметка</translation>
    </message>
    <message>
        <source>annotate.mode-mockup</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Макет</translation>
    </message>
    <message>
        <source>annotate.mode-preview</source>
        <comment>Annotation editor: the editor&apos;s mode switch</comment>
        <translation>Превью</translation>
    </message>
    <message>
        <source>annotate.drag-to-app</source>
        <comment>Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>В приложение</translation>
    </message>
    <message>
        <source>annotate.drag-to-app-help</source>
        <comment>Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another application</comment>
        <translation>Перетащите в другое приложение, чтобы поделиться изображением с аннотациями</translation>
    </message>
    <message>
        <source>annotate.extract-text</source>
        <comment>Context-menu action that extracts text from the underlying image</comment>
        <translation>Извлечь текст</translation>
    </message>
    <message>
        <source>annotate.new-window</source>
        <comment>Annotation editor: tooltip of the button that opens another, independent editor window</comment>
        <translation>Новое окно аннотаций</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-title</source>
        <comment>Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Загрузить изображение из буфера обмена?</translation>
    </message>
    <message>
        <source>annotate.clipboard-image-prompt-message</source>
        <comment>Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>В буфере обмена найдено изображение. Загрузить его на холст?</translation>
    </message>
    <message>
        <source>annotate.load-image-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <source>annotate.not-now-button</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>annotate.dont-ask-again</source>
        <comment>Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers the choice</comment>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>annotate.uploaded-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Загружено в облако</translation>
    </message>
    <message>
        <source>annotate.reupload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Повторно загрузить в облако</translation>
    </message>
    <message>
        <source>annotate.upload-to-cloud</source>
        <comment>Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it was never uploaded</comment>
        <translation>Загрузить в облако</translation>
    </message>
    <message>
        <source>annotate.pin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows</comment>
        <translation>Закрепить окно</translation>
    </message>
    <message>
        <source>annotate.unpin-window</source>
        <comment>Annotation editor: tooltip of the bottom bar button while the editor window is pinned</comment>
        <translation>Открепить окно</translation>
    </message>
    <message>
        <source>annotate.copy-to-clipboard</source>
        <comment>Annotation editor: tooltip of the bottom bar button that copies the annotated image</comment>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-title</source>
        <comment>Annotation editor: title of the confirmation before the source screenshot is deleted</comment>
        <translation>Удалить Dezavovuru</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash</comment>
        <translation>Не удалось переместить в корзину</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-title</source>
        <comment>Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Загрузка не начата</translation>
    </message>
    <message>
        <source>annotate.upload-render-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload</comment>
        <translation>Dezavovuru V не удалось сохранить отредактированное изображение, поэтому ничего не загружено.</translation>
    </message>
    <message>
        <source>annotate.background-cutout-title</source>
        <comment>Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>Вырезание фона</translation>
    </message>
    <message>
        <source>annotate.unable-to-remove-background</source>
        <comment>Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of its own</comment>
        <translation>Не удалось удалить фон.</translation>
    </message>
    <message>
        <source>annotate.crop</source>
        <comment>Annotation editor: top toolbar button that starts cropping</comment>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>annotate.rotate-left</source>
        <comment>Annotation editor: top toolbar button that rotates the source image counter-clockwise</comment>
        <translation>Повернуть влево на 90°</translation>
    </message>
    <message>
        <source>annotate.rotate-right</source>
        <comment>Annotation editor: top toolbar button that rotates the source image clockwise</comment>
        <translation>Повернуть вправо на 90°</translation>
    </message>
    <message>
        <source>annotate.toggle-sidebar</source>
        <comment>Annotation editor: top toolbar button and editor action that shows or hides the sidebar</comment>
        <translation>Показать/скрыть боковую панель</translation>
    </message>
    <message>
        <source>annotate.auto-redact-sensitive-data</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Автоскрытие конфиденциальных данных</translation>
    </message>
    <message>
        <source>annotate.auto-redact</source>
        <comment>Annotation editor: tooltip and label of the automatic redaction button</comment>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-scanning</source>
        <comment>Toast and tooltip shown while annotate scans locally for sensitive data</comment>
        <translation>Поиск конфиденциальных данных...</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-no-matches</source>
        <comment>Toast shown when automatic sensitive-data redaction finds no matches</comment>
        <translation>Конфиденциальные данные не найдены.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-image-unavailable</source>
        <comment>Toast shown when automatic sensitive-data redaction cannot run because no image is loaded</comment>
        <translation>Нет изображения для проверки.</translation>
    </message>
    <message>
        <source>annotate.background-removed-click-to-restore</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Фон удалён (нажмите, чтобы восстановить)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crops-when-safe</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Удалить фон (с автообрезкой, если это безопасно)</translation>
    </message>
    <message>
        <source>annotate.remove-background-auto-crop-disabled</source>
        <comment>Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by an auto-crop, and when auto-crop is switched off in the settings</comment>
        <translation>Удалить фон (автообрезка отключена в настройках)</translation>
    </message>
    <message>
        <source>annotate.drop-image-here</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>Перетащите изображение сюда</translation>
    </message>
    <message>
        <source>annotate.capture-screenshot-to-annotate</source>
        <comment>Annotation editor: title and subtitle of the empty editor</comment>
        <translation>или сделайте снимок экрана для аннотирования</translation>
    </message>
    <message>
        <source>annotate.background-ratio</source>
        <comment>Annotation editor: title of the background ratio picker of the sidebar</comment>
        <translation>Соотношение фона</translation>
    </message>
    <message>
        <source>annotate.toggle-rule-of-thirds-grid</source>
        <comment>Annotation editor: crop toolbar button that shows or hides the rule of thirds grid</comment>
        <translation>Показать/скрыть сетку третей</translation>
    </message>
    <message>
        <source>annotate.toggle-crop-orientation</source>
        <comment>Annotation editor: swaps the crop ratio between landscape and portrait</comment>
        <translation>Сменить ориентацию обрезки</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges</source>
        <comment>Annotation editor: tooltip of the crop snapping toggle and title of its setting</comment>
        <translation>Привязка к краям</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-hint</source>
        <comment>Annotation editor: hint appended to the crop snapping tooltip</comment>
        <translation>Удерживайте Ctrl, чтобы временно отключить привязку</translation>
    </message>
    <message>
        <source>annotate.crop-snap-to-edges-description</source>
        <comment>Annotation editor and annotation settings: description of the crop snapping setting</comment>
        <translation>Привязывать края обрезки к границам содержимого при перетаскивании. Удерживайте Ctrl, чтобы временно отключить.</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping</source>
        <comment>Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting</comment>
        <translation>Привязка маркера к тексту</translation>
    </message>
    <message>
        <source>annotate.text-snap</source>
        <comment>Annotation editor: the compact label of the highlighter&apos;s text-snapping toggle in the quick properties bar</comment>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>annotate.highlighter-text-snapping-description</source>
        <comment>Annotation editor and annotation settings: description of the highlighter text snapping setting</comment>
        <translation>Выравнивать штрихи маркера по ближайшим строкам текста при перетаскивании. Удерживайте Ctrl, чтобы временно отключить.</translation>
    </message>
    <message>
        <source>annotate.auto-crop-to-content</source>
        <comment>Annotation editor: tooltip of the auto-crop button</comment>
        <translation>Автообрезка по содержимому</translation>
    </message>
    <message>
        <source>annotate.auto-crop-no-content</source>
        <comment>Toast shown when auto-crop finds no content borders or subject inside the crop selection</comment>
        <translation>Не найдено содержимое для обрезки</translation>
    </message>
    <message>
        <source>annotate.toggle-aspect-ratio-orientation</source>
        <comment>Annotation editor: button that swaps the background ratio between landscape and portrait</comment>
        <translation>Сменить ориентацию соотношения сторон</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-title</source>
        <comment>Annotation editor, title: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>annotate.unsaved-changes-message</source>
        <comment>Annotation editor, message: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>У вас есть несохранённые изменения. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>annotate.dont-save</source>
        <comment>Annotation editor: the alert shown when an editor window with unsaved changes is closed</comment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>annotate.save-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the chosen location cannot be written</comment>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>annotate.save-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the chosen location cannot be written</comment>
        <translation>Dezavovuru V не удалось выполнить запись в выбранное место. Выберите другую папку.</translation>
    </message>
    <message>
        <source>annotate.source-write-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from</comment>
        <translation>Dezavovuru V не удалось записать отредактированное изображение в его файл. Ваши правки по-прежнему открыты в редакторе.</translation>
    </message>
    <message>
        <source>annotate.render-failed-title</source>
        <comment>Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Изображение не создано</translation>
    </message>
    <message>
        <source>annotate.render-failed-message</source>
        <comment>Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading</comment>
        <translation>Dezavovuru V не удалось создать отредактированное изображение. Ваши правки по-прежнему открыты в редакторе.</translation>
    </message>
    <message>
        <source>annotate.overwrite-cloud-file-on-save-message</source>
        <comment>Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded earlier</comment>
        <translation>Это изображение уже было загружено в облако. При сохранении файл в облаке будет заменён вашими изменениями.</translation>
    </message>
    <message>
        <source>annotate.default-annotated-file-name</source>
        <comment>Default file name for a new annotated image without a source URL</comment>
        <translation>изображение_с_аннотациями</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-title</source>
        <comment>Alert title shown before saving a transparent cutout image as JPEG</comment>
        <translation>JPEG удаляет прозрачность</translation>
    </message>
    <message>
        <source>annotate.jpeg-removes-transparency-message</source>
        <comment>Alert message shown before saving a transparent cutout image as JPEG</comment>
        <translation>На этом изображении фон вырезан и прозрачен. При сохранении в JPEG прозрачность будет заменена непрозрачным фоном. Чтобы сохранить прозрачность, используйте PNG или WebP.</translation>
    </message>
    <message>
        <source>annotate.save-as-jpeg</source>
        <comment>Button title for confirming JPEG export without transparency</comment>
        <translation>Сохранить в JPEG</translation>
    </message>
    <message>
        <source>annotate.presets</source>
        <comment>Annotation editor: title of the canvas preset picker of the sidebar</comment>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>annotate.select-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Выбрать пресет</translation>
    </message>
    <message>
        <source>annotate.reset-canvas-effects-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Сбросить фон, отступ, тень и углы</translation>
    </message>
    <message>
        <source>annotate.apply-saved-style-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Применить сохранённый пресет стиля</translation>
    </message>
    <message>
        <source>annotate.add-new-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Добавить пресет</translation>
    </message>
    <message>
        <source>annotate.no-presets-yet</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Пресетов пока нет</translation>
    </message>
    <message>
        <source>annotate.delete-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>annotate.set-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Сделать пресетом по умолчанию</translation>
    </message>
    <message>
        <source>annotate.clear-default-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Снять пресет по умолчанию</translation>
    </message>
    <message>
        <source>annotate.update-preset</source>
        <comment>Annotation editor: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Обновить пресет</translation>
    </message>
    <message>
        <source>annotate.update-selected-preset-help</source>
        <comment>Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Обновить выбранный пресет текущими значениями</translation>
    </message>
    <message>
        <source>annotate.save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>annotate.save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Введите имя для этого пресета холста.</translation>
    </message>
    <message>
        <source>annotate.update-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Обновить пресет</translation>
    </message>
    <message>
        <source>annotate.delete-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>annotate.preset-name-placeholder</source>
        <comment>Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Имя пресета</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Достигнут предел пресетов</translation>
    </message>
    <message>
        <source>annotate.preset-limit-reached-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Можно сохранить до 20 пресетов. Удалите один, чтобы добавить новый.</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-title</source>
        <comment>Annotation editor, title: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Не удалось сохранить пресет</translation>
    </message>
    <message>
        <source>annotate.unable-to-save-preset-message</source>
        <comment>Annotation editor, message: the canvas preset picker of the sidebar and its alerts</comment>
        <translation>Текущий стиль холста сейчас нельзя сохранить как пресет.</translation>
    </message>
    <message>
        <source>annotate.loading-wallpapers</source>
        <comment>Annotation editor: shown in the background sidebar while the wallpapers load</comment>
        <translation>Загрузка обоев...</translation>
    </message>
    <message>
        <source>annotate.remove-custom-wallpaper</source>
        <comment>Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar</comment>
        <translation>Удалить свои обои</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-title</source>
        <comment>Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image</comment>
        <translation>Не удалось добавить обои</translation>
    </message>
    <message>
        <source>annotate.text-style</source>
        <comment>Annotation editor: title of the text style controls of the quick properties bar</comment>
        <translation>Стиль текста</translation>
    </message>
    <message>
        <source>annotate.annotation</source>
        <comment>Section title for annotate item properties</comment>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>annotate.alignment</source>
        <comment>Annotation editor: title of the alignment controls</comment>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>annotate.blur-type</source>
        <comment>Annotation editor: title of the blur type picker of the quick properties bar</comment>
        <translation>Тип размытия</translation>
    </message>
    <message>
        <source>annotate.pixelated</source>
        <comment>Label for pixelated blur style</comment>
        <translation>Пикселизация</translation>
    </message>
    <message>
        <source>annotate.gaussian</source>
        <comment>Label for gaussian blur style</comment>
        <translation>По Гауссу</translation>
    </message>
    <message>
        <source>annotate.hexagonal</source>
        <comment>Label for hexagonal blur style</comment>
        <translation>Шестиугольники</translation>
    </message>
    <message>
        <source>annotate.crystallized</source>
        <comment>Label for starry tape cover style</comment>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>annotate.pointillism</source>
        <comment>Label for grid tape cover style</comment>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>annotate.halftone</source>
        <comment>Label for gingham tape cover style</comment>
        <translation>Виши</translation>
    </message>
    <message>
        <source>annotate.tape</source>
        <comment>Label for tape cover style</comment>
        <translation>Лента</translation>
    </message>
    <message>
        <source>annotate.washi</source>
        <comment>Label for washi cover style</comment>
        <translation>Васи</translation>
    </message>
    <message>
        <source>annotate.blurred-background</source>
        <comment>Annotation editor: the blurred background section and its four presets</comment>
        <translation>Размытый</translation>
    </message>
    <message>
        <source>annotate.blurred-background-soft</source>
        <comment>Label for the soft blurred background preset</comment>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>annotate.blurred-background-frosted</source>
        <comment>Label for the frosted blurred background preset</comment>
        <translation>Матовый</translation>
    </message>
    <message>
        <source>annotate.blurred-background-vivid</source>
        <comment>Label for the vivid blurred background preset</comment>
        <translation>Яркий</translation>
    </message>
    <message>
        <source>annotate.blurred-background-dim</source>
        <comment>Label for the dim blurred background preset</comment>
        <translation>Тёмный</translation>
    </message>
    <message>
        <source>annotate.watermark-single</source>
        <comment>Label for a single watermark style</comment>
        <translation>Один</translation>
    </message>
    <message>
        <source>annotate.watermark-diagonal</source>
        <comment>Label for a centered diagonal watermark style</comment>
        <translation>По диагонали</translation>
    </message>
    <message>
        <source>annotate.watermark-tiled</source>
        <comment>Label for a repeated tiled watermark style</comment>
        <translation>Мозаикой</translation>
    </message>
    <message>
        <source>annotate.watermark-opacity</source>
        <comment>Annotation editor: label of the watermark opacity control</comment>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>annotate.spotlight-opacity</source>
        <comment>Annotation editor: labels the spotlight&apos;s darkness control</comment>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>annotate.straight</source>
        <comment>Label for the straight arrow style</comment>
        <translation>Прямая</translation>
    </message>
    <message>
        <source>annotate.curvedRight</source>
        <comment>Label for the curved right arrow style</comment>
        <translation>Изогнутая вправо</translation>
    </message>
    <message>
        <source>annotate.curvedLeft</source>
        <comment>Label for the curved left arrow style</comment>
        <translation>Изогнутая влево</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-normal</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>annotate.arrow-bend-reversed</source>
        <comment>Annotation editor: the bend direction of a curved arrow</comment>
        <translation>Обратный</translation>
    </message>
    <message>
        <source>annotate.flip-arrow-bend</source>
        <comment>Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow</comment>
        <translation>Отразить изгиб</translation>
    </message>
    <message>
        <source>annotate.arrow-type-classic</source>
        <comment>Label for the classic line-based arrow type</comment>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>annotate.arrow-type-tapered</source>
        <comment>Label for the tapered arrow type</comment>
        <translation>Сужающаяся</translation>
    </message>
    <message>
        <source>annotate.arrow-type-outlined</source>
        <comment>Label for the outlined tapered arrow type</comment>
        <translation>Контурная</translation>
    </message>
    <message>
        <source>annotate.arrow-start-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>annotate.arrow-end-head</source>
        <comment>Annotation editor: the pickers of the two endpoint styles, whose choices are &quot;None&quot; (no decoration), &quot;Arrow&quot; (an arrowhead) and &quot;Circle&quot; (a filled circle)</comment>
        <translation>Конец</translation>
    </message>
    <message>
        <source>annotate.arrow-head-none</source>
        <comment>Arrow endpoint style with no decoration</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>annotate.arrow-head-arrow</source>
        <comment>Arrow endpoint style drawn as an arrowhead</comment>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>annotate.arrow-head-circle</source>
        <comment>Arrow endpoint style drawn as a filled circle</comment>
        <translation>Круг</translation>
    </message>
    <message>
        <source>annotate.line-style</source>
        <comment>Annotation editor: title of the line style picker (solid, dashed, dotted)</comment>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>annotate.line-style-solid</source>
        <comment>Line style drawn as a continuous stroke</comment>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>annotate.line-style-dashed</source>
        <comment>Line style drawn as dashes</comment>
        <translation>Штриховая</translation>
    </message>
    <message>
        <source>annotate.line-style-dotted</source>
        <comment>Line style drawn as dots</comment>
        <translation>Пунктирная</translation>
    </message>
    <message>
        <source>annotate.x-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>annotate.y-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>annotate.z-axis</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Ось Z</translation>
    </message>
    <message>
        <source>annotate.depth</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>annotate.reset-mockup</source>
        <comment>Annotation editor: the mockup controls&apos; rotation sliders, perspective depth slider and reset button</comment>
        <translation>Сбросить макет</translation>
    </message>
    <message>
        <source>annotate.fit-with-shortcut</source>
        <comment>Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed</comment>
        <translation>По размеру (%@)</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-message</source>
        <comment>Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name</comment>
        <translation>Файл «%@» будет перемещён в корзину.</translation>
    </message>
    <message>
        <source>annotate.delete-screenshot-failed-message</source>
        <comment>Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first %@ is the file name, the second the system&apos;s reason</comment>
        <translation>Не удалось переместить «%@» в корзину, поэтому ничего не удалено. %@</translation>
    </message>
    <message>
        <source>annotate.delete-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name</comment>
        <translation>Удалить «%@»?</translation>
    </message>
    <message>
        <source>annotate.update-preset-message</source>
        <comment>Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset name</comment>
        <translation>Заменить «%@» текущими настройками?</translation>
    </message>
    <message>
        <source>annotate.unable-to-add-wallpaper-message</source>
        <comment>Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ is the file name</comment>
        <translation>Не удалось прочитать «%@» как изображение.</translation>
    </message>
    <message>
        <source>annotate.auto-redaction-complete</source>
        <comment>Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added.</comment>
        <translation>Добавлено скрытий: %d.</translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-not-opened</source>
        <comment>Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the number of files that could not be opened; the first names follow</comment>
        <translation>
            <numerusform>Не удалось открыть %n файл.</numerusform>
            <numerusform>Не удалось открыть %n файла.</numerusform>
            <numerusform>Не удалось открыть %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.more-files-not-opened</source>
        <comment>Last line of the list of files that could not be opened, below the first names: %n is the number of files not named</comment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>annotate.files-left-out</source>
        <comment>Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that were not opened</comment>
        <translation>
            <numerusform>%n файл пропущен.</numerusform>
            <numerusform>%n файла пропущены.</numerusform>
            <numerusform>%n файлов пропущено.</numerusform>
        </translation>
    </message>
    <message>
        <source>annotate.files-at-once-limit</source>
        <comment>Follows the number of files left out: %d is the most files the editor opens at once (always more than one)</comment>
        <translation>Редактор открывает не более %d файлов за раз.</translation>
    </message>
    <message>
        <source>annotate.clipboard-picture-too-large</source>
        <comment>Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in pixels, %3$d the most megapixels (millions of pixels) the editor opens</comment>
        <translation>Изображение в буфере обмена слишком велико для вставки: %1$d × %2$d пикселей, а редактор открывает изображения размером не более %3$d мегапикселей.</translation>
    </message>
    <message>
        <source>annotate.file-not-opened</source>
        <comment>Annotation editor, alert or list line when a file could not be opened: %@ is the file name</comment>
        <translation>Не удалось открыть «%@».</translation>
    </message>
    <message>
        <source>annotate.file-not-a-picture</source>
        <comment>Annotation editor, the reason a file could not be opened: it is no picture the editor decodes</comment>
        <translation>Это не изображение в формате, который читает редактор (PNG, JPEG, WebP, GIF, TIFF или HEIC), либо файл повреждён.</translation>
    </message>
    <message>
        <source>annotate.picture-too-many-pixels</source>
        <comment>Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture&apos;s size in pixels, %3$d its megapixels (millions of pixels), %4$d the most megapixels the editor opens</comment>
        <translation>Размер изображения — %1$d × %2$d пикселей (%3$d мегапикселей); редактор открывает изображения размером до %4$d мегапикселей.</translation>
    </message>
    <message>
        <source>annotate-context.selected</source>
        <comment>Quick properties title for a selected annotation. %@ is the localized tool name.</comment>
        <translation>Выбрано: %@</translation>
    </message>
    <message>
        <source>annotate-context.defaults</source>
        <comment>Quick properties title for annotation tool defaults. %@ is the localized tool name.</comment>
        <translation>%@: по умолчанию</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangle</source>
        <comment>In-place toolbar: tooltip of the rectangle tool</comment>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>annotate.ovet.oval</source>
        <comment>In-place toolbar: tooltip of the oval tool</comment>
        <translation>Овал</translation>
    </message>
    <message>
        <source>annotate.ovet.line</source>
        <comment>In-place toolbar: tooltip of the line tool</comment>
        <translation>Линия</translation>
    </message>
    <message>
        <source>annotate.ovet.arrow</source>
        <comment>In-place toolbar: tooltip of the arrow tool</comment>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>annotate.ovet.brush</source>
        <comment>In-place toolbar: tooltip of the freehand brush tool</comment>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>annotate.ovet.text</source>
        <comment>In-place toolbar: tooltip of the text tool</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>annotate.ovet.mosaic</source>
        <comment>In-place toolbar: tooltip of the mosaic tool</comment>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight</source>
        <comment>In-place toolbar: tooltip of the highlight tool</comment>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark</source>
        <comment>In-place toolbar: tooltip of the watermark tool</comment>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>annotate.ovet.pin-to-screen</source>
        <comment>In-place toolbar: toolbar action: pin the capture on screen</comment>
        <translation>Закрепить на экране</translation>
    </message>
    <message>
        <source>annotate.ovet.translate</source>
        <comment>In-place toolbar: toolbar action: translate the text in the capture</comment>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>annotate.ovet.image-to-text</source>
        <comment>In-place toolbar: toolbar action: text recognition</comment>
        <translation>Изображение в текст</translation>
    </message>
    <message>
        <source>annotate.ovet.read-qr-code</source>
        <comment>In-place toolbar: toolbar action: read a QR code</comment>
        <translation>Прочитать QR-код</translation>
    </message>
    <message>
        <source>annotate.ovet.scrollshot</source>
        <comment>In-place toolbar: toolbar action: scrolling capture</comment>
        <translation>Снимок с прокруткой</translation>
    </message>
    <message>
        <source>annotate.ovet.undo</source>
        <comment>In-place toolbar: toolbar action: undo</comment>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>annotate.ovet.download</source>
        <comment>In-place toolbar: toolbar action: save to disk</comment>
        <translation>Скачать (Ctrl+S)</translation>
    </message>
    <message>
        <source>annotate.ovet.quit</source>
        <comment>In-place toolbar: toolbar action: close the capture</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>annotate.ovet.save-to-clipboard</source>
        <comment>In-place toolbar: toolbar action: copy and close</comment>
        <translation>Сохранить в буфер обмена</translation>
    </message>
    <message>
        <source>annotate.ovet.move-selection</source>
        <comment>In-place toolbar: accessibility label of the toolbar&apos;s drag handle</comment>
        <translation>Перетащите, чтобы переместить</translation>
    </message>
    <message>
        <source>annotate.ovet.thickness</source>
        <comment>In-place toolbar: properties bar: thickness dots</comment>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>annotate.ovet.fill</source>
        <comment>In-place toolbar: properties bar: filled text style</comment>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>annotate.ovet.outline</source>
        <comment>In-place toolbar: properties bar: outlined text style</comment>
        <translation>Контур</translation>
    </message>
    <message>
        <source>annotate.ovet.normal</source>
        <comment>In-place toolbar: properties bar: plain text style</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>annotate.ovet.font-size</source>
        <comment>In-place toolbar: properties bar: font size box</comment>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>annotate.ovet.pixelate</source>
        <comment>In-place toolbar: properties bar: pixelated mosaic effect</comment>
        <translation>Пикселизация</translation>
    </message>
    <message>
        <source>annotate.ovet.gaussian-blur</source>
        <comment>In-place toolbar: properties bar: Gaussian blur mosaic effect</comment>
        <translation>Размытие по Гауссу</translation>
    </message>
    <message>
        <source>annotate.ovet.solid</source>
        <comment>In-place toolbar: properties bar: solid black redaction effect</comment>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>annotate.ovet.auto-blur</source>
        <comment>In-place toolbar: properties bar: detect and blur sensitive text</comment>
        <translation>Авторазмытие</translation>
    </message>
    <message>
        <source>annotate.ovet.point</source>
        <comment>In-place toolbar: properties bar: paint the mosaic with a brush</comment>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>annotate.ovet.rectangles</source>
        <comment>In-place toolbar: properties bar: drag mosaic rectangles</comment>
        <translation>Прямоугольники</translation>
    </message>
    <message>
        <source>annotate.ovet.blur-intensity</source>
        <comment>In-place toolbar: properties bar: mosaic strength slider</comment>
        <translation>Сила размытия</translation>
    </message>
    <message>
        <source>annotate.ovet.opacity</source>
        <comment>In-place toolbar: properties bar: opacity slider</comment>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rectangle</source>
        <comment>In-place toolbar: properties bar: rectangular highlight</comment>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-ellipse</source>
        <comment>In-place toolbar: properties bar: elliptical highlight</comment>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>annotate.ovet.highlight-rounded-rectangle</source>
        <comment>In-place toolbar: properties bar: rounded-rectangle highlight</comment>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>annotate.ovet.tag</source>
        <comment>Ovet toolbar tooltip and tool name: location dot with a label</comment>
        <translation>Метка</translation>
    </message>
    <message>
        <source>annotate.ovet.color-red</source>
        <comment>Ovet palette colour name</comment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>annotate.ovet.color-yellow</source>
        <comment>Ovet palette colour name</comment>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>annotate.ovet.color-green</source>
        <comment>Ovet palette colour name</comment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>annotate.ovet.color-blue</source>
        <comment>Ovet palette colour name</comment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>annotate.ovet.color-black</source>
        <comment>Ovet palette colour name</comment>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>annotate.ovet.color-grey</source>
        <comment>Ovet palette colour name</comment>
        <translation>Серый</translation>
    </message>
    <message>
        <source>annotate.ovet.color-white</source>
        <comment>Ovet palette colour name</comment>
        <translation>Белый</translation>
    </message>
    <message>
        <source>annotate.ovet.watermark-placeholder</source>
        <comment>Placeholder of the inline watermark text field. {num} is the greatest number of characters.</comment>
        <translation>Введите не более {num} символов</translation>
    </message>
</context>
</TS>
