<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>VideoEditor</name>
    <message>
        <source>video-editor.invalid-file-title</source>
        <comment>Video editor: title of the alert when a dropped or chosen file cannot be edited</comment>
        <translation>Недопустимый файл</translation>
    </message>
    <message>
        <source>video-editor.drop-video-here-to-edit</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Перетащите видео сюда для редактирования</translation>
    </message>
    <message>
        <source>video-editor.supports-video-formats</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Поддерживаются MOV, MP4, GIF и другие форматы видео</translation>
    </message>
    <message>
        <source>video-editor.browse-files</source>
        <comment>Video editor: the empty editor&apos;s title, subtitle and button</comment>
        <translation>Выбрать файлы...</translation>
    </message>
    <message>
        <source>video-editor.unsupported-file-type</source>
        <comment>Video editor: message of the invalid file alert when the file type is not supported</comment>
        <translation>Неподдерживаемый тип файла</translation>
    </message>
    <message>
        <source>video-editor.file-name-empty</source>
        <comment>Video editor: error when the recording is renamed to an empty name</comment>
        <translation>Имя файла не может быть пустым</translation>
    </message>
    <message>
        <source>video-editor.file-name-taken</source>
        <comment>Video editor: error when the recording is renamed to the name of a file that exists</comment>
        <translation>Файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>video-editor.file-name-invalid</source>
        <comment>Video editor: error when the new name of the recording holds a slash or a NUL character</comment>
        <translation>Имя файла не может содержать «/» или символ NUL</translation>
    </message>
    <message>
        <source>video-editor.file-rename-failed</source>
        <comment>Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the system&apos;s reason</comment>
        <translation>Не удалось переименовать «%1$@» в «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>video-editor.could-not-read-file</source>
        <comment>Video editor: message of the invalid file alert when the file cannot be read</comment>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>video-editor.file-not-found</source>
        <comment>Video editor: message of the invalid file alert when the file does not exist</comment>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>video-editor.select-valid-video-or-gif-file</source>
        <comment>Video editor: message of the invalid file alert asking for a video or GIF file</comment>
        <translation>Выберите допустимый файл видео или GIF</translation>
    </message>
    <message>
        <source>video-editor.exporting-video</source>
        <comment>Video editor: title of the export progress overlay</comment>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>video-editor.zoom-level</source>
        <comment>Label for zoom level controls in the video editor</comment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>video-editor.zoom-center</source>
        <comment>Label for zoom center controls in the video editor</comment>
        <translation>Центр масштабирования</translation>
    </message>
    <message>
        <source>video-editor.top-left</source>
        <comment>Label for the top-left zoom center preset</comment>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>video-editor.top-right</source>
        <comment>Label for the top-right zoom center preset</comment>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>video-editor.center</source>
        <comment>Label for the center zoom preset</comment>
        <translation>По центру</translation>
    </message>
    <message>
        <source>video-editor.bottom-left</source>
        <comment>Label for the bottom-left zoom center preset</comment>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>video-editor.bottom-right</source>
        <comment>Label for the bottom-right zoom center preset</comment>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>video-editor.zooms</source>
        <comment>Label for the zoom track in the video editor timeline</comment>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-here</source>
        <comment>Context menu label for adding a zoom segment at the hovered location</comment>
        <translation>Добавить масштабирование здесь</translation>
    </message>
    <message>
        <source>video-editor.add-zoom-at-playhead</source>
        <comment>Context menu label for adding a zoom segment at the playhead</comment>
        <translation>Добавить масштабирование у курсора воспроизведения</translation>
    </message>
    <message>
        <source>video-editor.disable-zoom</source>
        <comment>Context menu label for disabling a zoom segment</comment>
        <translation>Отключить масштабирование</translation>
    </message>
    <message>
        <source>video-editor.enable-zoom</source>
        <comment>Context menu label for enabling a zoom segment</comment>
        <translation>Включить масштабирование</translation>
    </message>
    <message>
        <source>video-editor.delete-zoom</source>
        <comment>Context menu label for deleting a zoom segment</comment>
        <translation>Удалить масштабирование</translation>
    </message>
    <message>
        <source>video-editor.remove-all-zooms</source>
        <comment>Context menu label for removing every zoom segment</comment>
        <translation>Удалить все масштабирования</translation>
    </message>
    <message>
        <source>video-editor.click-to-add</source>
        <comment>Placeholder label shown on the zoom track</comment>
        <translation>Нажмите, чтобы добавить</translation>
    </message>
    <message>
        <source>video-editor.speeds</source>
        <comment>Label for the speed (timelapse) track in the video editor timeline</comment>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>video-editor.add-speed-here</source>
        <comment>Context menu label for adding a speed segment at the hovered location</comment>
        <translation>Добавить изменение скорости здесь</translation>
    </message>
    <message>
        <source>video-editor.add-speed-at-playhead</source>
        <comment>Context menu label for adding a speed segment at the playhead</comment>
        <translation>Добавить изменение скорости у курсора воспроизведения</translation>
    </message>
    <message>
        <source>video-editor.disable-speed</source>
        <comment>Context menu label for disabling a speed segment</comment>
        <translation>Отключить изменение скорости</translation>
    </message>
    <message>
        <source>video-editor.enable-speed</source>
        <comment>Context menu label for enabling a speed segment</comment>
        <translation>Включить изменение скорости</translation>
    </message>
    <message>
        <source>video-editor.delete-speed</source>
        <comment>Context menu label for deleting a speed segment</comment>
        <translation>Удалить изменение скорости</translation>
    </message>
    <message>
        <source>video-editor.remove-all-speeds</source>
        <comment>Context menu label for removing every speed segment</comment>
        <translation>Удалить все изменения скорости</translation>
    </message>
    <message>
        <source>video-editor.speed-click-to-add</source>
        <comment>Placeholder label shown on the speed track</comment>
        <translation>Потяните, чтобы задать скорость</translation>
    </message>
    <message>
        <source>video-editor.speed-track-tooltip</source>
        <comment>Tooltip describing the speed track</comment>
        <translation>Ускорить или замедлить фрагмент (таймлапс)</translation>
    </message>
    <message>
        <source>video-editor.speed-zoom-overlap-hint</source>
        <comment>Informational hint when a speed segment overlaps a zoom segment</comment>
        <translation>Этот фрагмент пересекается с масштабированием — оно воспроизводится с изменённой скоростью.</translation>
    </message>
    <message>
        <source>video-editor.zoom-item</source>
        <comment>Header title for the selected zoom item in the video editor sidebar</comment>
        <translation>Элемент масштабирования</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse</source>
        <comment>Label for the automatic zoom mode that follows the cursor</comment>
        <translation>Следовать за мышью</translation>
    </message>
    <message>
        <source>video-editor.manual</source>
        <comment>Label for the manual zoom mode</comment>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>video-editor.auto</source>
        <comment>Label for the automatic zoom mode</comment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>video-editor.mouse-tracking-data-unavailable</source>
        <comment>Warning title shown when mouse tracking data is not available for follow-mouse zooms</comment>
        <translation>Данные отслеживания мыши недоступны</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-only-works-with-vuroscreenshot</source>
        <comment>Warning message shown when follow-mouse zoom mode is unavailable</comment>
        <translation>Режим «Следовать за мышью» работает только с видео, записанными в Dezavovuru V после появления отслеживания мыши.</translation>
    </message>
    <message>
        <source>video-editor.follow-mouse-active-description</source>
        <comment>Description shown when follow-mouse zoom mode is active</comment>
        <translation>Камера следует за записанным путём мыши, только пока активен этот элемент масштабирования.</translation>
    </message>
    <message>
        <source>video-editor.manual-mode-description</source>
        <comment>Description shown when manual zoom mode is active and mouse tracking data is available</comment>
        <translation>В ручном режиме кадрирование остаётся неизменным. Переключитесь на «Авто», если этот элемент масштабирования должен следовать за мышью.</translation>
    </message>
    <message>
        <source>video-editor.no-zoom-selected</source>
        <comment>Empty state title shown when no zoom segment is selected</comment>
        <translation>Масштабирование не выбрано</translation>
    </message>
    <message>
        <source>video-editor.press-z-to-add-zoom</source>
        <comment>Empty state description shown when no zoom segment is selected</comment>
        <translation>Нажмите Z, чтобы добавить масштабирование у курсора воспроизведения, или щёлкните элемент масштабирования на шкале времени.</translation>
    </message>
    <message>
        <source>video-editor.follow-speed</source>
        <comment>Label for the follow speed control</comment>
        <translation>Скорость следования</translation>
    </message>
    <message>
        <source>video-editor.follow-speed-description</source>
        <comment>Description shown for the follow speed control</comment>
        <translation>Меньшие значения — спокойнее. Большие значения быстрее реагируют на смену направления курсора.</translation>
    </message>
    <message>
        <source>video-editor.fast</source>
        <comment>Preset label for a fast zoom transition</comment>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>video-editor.balanced</source>
        <comment>Preset label for a balanced zoom transition</comment>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>video-editor.smooth</source>
        <comment>Preset label for a smooth zoom transition</comment>
        <translation>Плавно</translation>
    </message>
    <message>
        <source>video-editor.transition-smoothness</source>
        <comment>Label for the zoom transition smoothness control</comment>
        <translation>Плавность перехода</translation>
    </message>
    <message>
        <source>video-editor.transition-applies-description</source>
        <comment>Description shown for the zoom transition smoothness control</comment>
        <translation>Применяется ко всем элементам масштабирования в этом редакторе. Большие значения делают вход и выход из масштабирования спокойнее.</translation>
    </message>
    <message>
        <source>video-editor.focus-margin</source>
        <comment>Label for the focus margin control</comment>
        <translation>Зона фокуса</translation>
    </message>
    <message>
        <source>video-editor.focus-margin-description</source>
        <comment>Description shown for the focus margin control</comment>
        <translation>Добавляет зону устойчивости, чтобы мелкие движения курсора не сдвигали камеру.</translation>
    </message>
    <message>
        <source>video-editor.manual-camera-control-only-in-manual-mode</source>
        <comment>Description shown below zoom center controls</comment>
        <translation>Ручное управление камерой доступно только в ручном режиме.</translation>
    </message>
    <message>
        <source>video-editor.save</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>video-editor.convert</source>
        <comment>Video editor: the title of the primary action, &quot;Save&quot; when the editor holds a temporary capture and &quot;Convert&quot; when it holds an existing file</comment>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-title</source>
        <comment>Video editor, title: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>video-editor.unsaved-changes-message</source>
        <comment>Video editor, message: the alert shown when the editor closes with unsaved edits</comment>
        <translation>В видео есть несохранённые правки. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>video-editor.dont-save</source>
        <comment>Video editor: the alert shown when the editor closes with unsaved edits</comment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-title</source>
        <comment>Video editor, title: the choice of how an edited file is saved</comment>
        <translation>Сохранить отредактированное видео</translation>
    </message>
    <message>
        <source>video-editor.replace-original</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Заменить оригинал</translation>
    </message>
    <message>
        <source>video-editor.save-as-copy</source>
        <comment>Video editor: the choice of how an edited file is saved</comment>
        <translation>Сохранить как копию</translation>
    </message>
    <message>
        <source>video-editor.copy-over-edited-video</source>
        <comment>Video editor: why a copy is not saved when its chosen file is the video being edited</comment>
        <translation>Копия не может заменить редактируемое видео. Выберите другое имя или используйте «Заменить оригинал».</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-title</source>
        <comment>Video editor: title of the alert when the destination file exists</comment>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>video-editor.save-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Сохранить GIF</translation>
    </message>
    <message>
        <source>video-editor.save-video-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Сохранить видео</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-file</source>
        <comment>Video editor: message of the save panels</comment>
        <translation>Выберите, куда сохранить файл</translation>
    </message>
    <message>
        <source>video-editor.choose-where-to-save-edited-video</source>
        <comment>Video editor: message of the save panel of an edited video</comment>
        <translation>Выберите, куда сохранить отредактированное видео</translation>
    </message>
    <message>
        <source>video-editor.file-name-label</source>
        <comment>Video editor: label of the name field of the save panels</comment>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>video-editor.preparing-save</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Подготовка к сохранению...</translation>
    </message>
    <message>
        <source>video-editor.preparing-export</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Подготовка к экспорту...</translation>
    </message>
    <message>
        <source>video-editor.exporting</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>video-editor.resizing-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Изменение размера кадров...</translation>
    </message>
    <message>
        <source>video-editor.finalizing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Завершение...</translation>
    </message>
    <message>
        <source>video-editor.no-changes-title</source>
        <comment>Video editor, title: the alert when a GIF resize keeps the same size</comment>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>video-editor.gif-dimensions-not-changed</source>
        <comment>Video editor: the alert when a GIF resize keeps the same size</comment>
        <translation>Размеры GIF не изменились. Выберите другой пресет размера.</translation>
    </message>
    <message>
        <source>video-editor.save-resized-gif-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Сохранить GIF с новым размером</translation>
    </message>
    <message>
        <source>video-editor.resizing-gif</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Изменение размера GIF...</translation>
    </message>
    <message>
        <source>video-editor.save-video-copy-title</source>
        <comment>Video editor, title: titles of the save panels (&quot;Save Resized GIF&quot; also of the GIF resize alert)</comment>
        <translation>Сохранить копию видео</translation>
    </message>
    <message>
        <source>video-editor.processing-video</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Обработка видео...</translation>
    </message>
    <message>
        <source>video-editor.applying-effects</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Применение эффектов...</translation>
    </message>
    <message>
        <source>video-editor.encoding-frames</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Кодирование кадров...</translation>
    </message>
    <message>
        <source>video-editor.completing</source>
        <comment>Video editor: the progress messages of saving, exporting and resizing a GIF</comment>
        <translation>Завершение...</translation>
    </message>
    <message>
        <source>video-editor.export-failed-title</source>
        <comment>Video editor: title of the alert when an export fails</comment>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-title</source>
        <comment>Video editor: title of the alert when the source file may not be replaced</comment>
        <translation>Невозможно заменить оригинал</translation>
    </message>
    <message>
        <source>video-editor.gif-info</source>
        <comment>Section title for GIF metadata in the video editor</comment>
        <translation>Сведения о GIF</translation>
    </message>
    <message>
        <source>video-editor.keep-original</source>
        <comment>Label for keeping the original audio while exporting video</comment>
        <translation>Оставить исходный</translation>
    </message>
    <message>
        <source>video-editor.mute</source>
        <comment>Label for muting audio while exporting video</comment>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>video-editor.custom-volume</source>
        <comment>Label for using a custom audio volume while exporting video</comment>
        <translation>Своя громкость</translation>
    </message>
    <message>
        <source>video-editor.audio-volume</source>
        <comment>Label for a single mixed audio volume control in the video editor</comment>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>video-editor.system-audio</source>
        <comment>Label for the system audio volume control in the video editor</comment>
        <translation>Системный звук</translation>
    </message>
    <message>
        <source>video-editor.system-audio-short</source>
        <comment>Short label for system audio in the video editor audio summary</comment>
        <translation>Сист.</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio</source>
        <comment>Label for the microphone volume control in the video editor</comment>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>video-editor.microphone-audio-short</source>
        <comment>Short label for microphone audio in the video editor audio summary</comment>
        <translation>Микр.</translation>
    </message>
    <message>
        <source>video-editor.video-details</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Сведения о видео</translation>
    </message>
    <message>
        <source>video-editor.zoom-effects</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Эффекты масштабирования</translation>
    </message>
    <message>
        <source>video-editor.smart-camera</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Умная камера</translation>
    </message>
    <message>
        <source>video-editor.segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>video-editor.mouse-samples</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Отсчёты мыши</translation>
    </message>
    <message>
        <source>video-editor.sample-rate</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>video-editor.coord-space</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Система координат</translation>
    </message>
    <message>
        <source>video-editor.auto-segments</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Автофрагменты</translation>
    </message>
    <message>
        <source>video-editor.show-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key</comment>
        <translation>Показать сведения о видео (I)</translation>
    </message>
    <message>
        <source>video-editor.hide-video-info-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key</comment>
        <translation>Скрыть сведения о видео (I)</translation>
    </message>
    <message>
        <source>video-editor.filename-placeholder</source>
        <comment>Video editor: placeholder of the rename field in the toolbar</comment>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>video-editor.show-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut</comment>
        <translation>Показать левую панель (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-left-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut</comment>
        <translation>Скрыть левую панель (Ctrl+B)</translation>
    </message>
    <message>
        <source>video-editor.show-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut</comment>
        <translation>Показать правую панель (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.hide-right-sidebar-hint</source>
        <comment>Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut</comment>
        <translation>Скрыть правую панель (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>video-editor.undo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the undo button, with its shortcut</comment>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>video-editor.redo-shortcut-hint</source>
        <comment>Video editor: toolbar tooltip of the redo button, with its shortcut</comment>
        <translation>Повторить (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>video-editor.aspect-ratio</source>
        <comment>Video editor: the video details sidebar, which shows the recording&apos;s metadata</comment>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>video-editor.failed-to-load-file</source>
        <comment>Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message</comment>
        <translation>Не удалось загрузить файл: %@</translation>
    </message>
    <message>
        <source>video-editor.failed-to-prepare-file</source>
        <comment>Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message</comment>
        <translation>Не удалось подготовить файл: %@</translation>
    </message>
    <message>
        <source>video-editor.file-cannot-be-opened</source>
        <comment>Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name</comment>
        <translation>Не удаётся открыть «%@»: индекс файла отсутствует или повреждён</translation>
    </message>
    <message>
        <source>video-editor.frames-count</source>
        <comment>Label showing the number of GIF frames. %d is the frame count.</comment>
        <translation>Кадров: %d</translation>
    </message>
    <message>
        <source>video-editor.smaller-file-size-hint</source>
        <comment>Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction.</comment>
        <translation>Размер файла меньше на ~%d%%</translation>
    </message>
    <message>
        <source>video-editor.original-dimensions-label</source>
        <comment>Label for the original export dimension preset. The two %d values are width and height.</comment>
        <translation>Оригинал (%d×%d)</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track-short</source>
        <comment>Short label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>А%d</translation>
    </message>
    <message>
        <source>video-editor.additional-audio-track</source>
        <comment>Label for an additional audio track in the video editor. %d is the 1-based track index.</comment>
        <translation>Звуковая дорожка %d</translation>
    </message>
    <message>
        <source>video-editor.file-already-exists-message</source>
        <comment>Video editor: message of the alert when the destination file already exists; %@ is the file name</comment>
        <translation>Файл с именем «%@» уже существует в папке назначения.</translation>
    </message>
    <message>
        <source>video-editor.save-edited-video-message</source>
        <comment>Video editor: message of the alert that asks how to save the edited video; %@ is the file name</comment>
        <translation>Как сохранить отредактированное видео «%@»?</translation>
    </message>
    <message>
        <source>video-editor.cannot-replace-original-message</source>
        <comment>Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message</comment>
        <translation>У Dezavovuru V нет права на запись в это расположение. Сохраните копию.

%@</translation>
    </message>
    <message>
        <source>video-editor.resize-gif-message</source>
        <comment>Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and height, the last two %d the target width and height</comment>
        <translation>Изменить размер «%@» с %d×%d на %d×%d?</translation>
    </message>
    <message>
        <source>video-editor.drop-not-local-file</source>
        <comment>Video editor: message of the invalid file alert when the dropped item is not a file on this computer</comment>
        <translation>Редактировать можно только файлы на этом компьютере</translation>
    </message>
    <message>
        <source>video-editor.drop-file-missing</source>
        <comment>Video editor: why a dropped file could not be copied, after &quot;Failed to prepare file: &quot;</comment>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>video-editor.drop-not-regular-file</source>
        <comment>Video editor: why a dropped item could not be copied: a folder, a pipe or a device</comment>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-too-large</source>
        <comment>Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied</comment>
        <translation>Размер файла — %@, это больше допустимых для открытия %@.</translation>
    </message>
    <message>
        <source>video-editor.drop-file-unreadable</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>Не удалось прочитать файл: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-folder-not-created</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>Не удалось создать рабочую папку: %@</translation>
    </message>
    <message>
        <source>video-editor.drop-copy-not-written</source>
        <comment>Video editor: why a dropped file could not be copied; %@ is the system&apos;s reason</comment>
        <translation>Не удалось записать копию: %@</translation>
    </message>
    <message>
        <source>video-editor.upload-exported-video-message</source>
        <comment>Video editor: message of the alert that offers to upload a file just saved</comment>
        <translation>Загрузить экспортированное видео в облако?</translation>
    </message>
    <message>
        <source>video-editor.uploading-to-cloud</source>
        <comment>Video editor: the progress message while a file just saved is uploaded</comment>
        <translation>Загрузка в облако...</translation>
    </message>
    <message>
        <source>video-editor-timeline.extracting-frames</source>
        <comment>Loading label shown while the video timeline frame strip is extracting thumbnails</comment>
        <translation>Извлечение кадров...</translation>
    </message>
    <message>
        <source>video-export.session-creation-failed</source>
        <comment>Video export error: the export cannot be set up</comment>
        <translation>Не удалось создать сеанс экспорта</translation>
    </message>
    <message>
        <source>video-export.export-failed</source>
        <comment>Video export error: the export fails</comment>
        <translation>Ошибка экспорта видео</translation>
    </message>
    <message>
        <source>video-export.write-failed</source>
        <comment>Video export error: the exported video could not be written; the first %@ is the file name, the second the folder&apos;s path, the third the system&apos;s reason</comment>
        <translation>Не удалось записать «%@» в папку «%@»: %@</translation>
    </message>
    <message>
        <source>video-export.source-changed</source>
        <comment>Video export error: the video file was replaced or rewritten after the editor opened it</comment>
        <translation>Видеофайл изменился с момента открытия в редакторе. Откройте его снова, чтобы редактировать текущий файл.</translation>
    </message>
    <message>
        <source>video-export.range-past-end</source>
        <comment>Video export error: the kept range of the edit runs past the end of the video file</comment>
        <translation>Правка требует больше видео, чем содержит файл. Откройте видео снова, чтобы отредактировать его.</translation>
    </message>
    <message>
        <source>zoom-compositor.no-video-track</source>
        <comment>Video export zoom effects error: the export finds no usable video track</comment>
        <translation>Формат видеофайла несовместим или файл повреждён. Попробуйте записать заново.</translation>
    </message>
    <message>
        <source>zoom-compositor.composition-failed</source>
        <comment>Video export zoom effects error: applying the zoom effects fails</comment>
        <translation>Не удалось применить эффекты масштабирования. Видео может быть повреждено или иметь неподдерживаемый формат.</translation>
    </message>
    <message>
        <source>zoom-compositor.track-mismatch</source>
        <comment>Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected track identifier, the second %@ the available track identifiers, joined by &quot;, &quot;</comment>
        <translation>Несовпадение идентификатора дорожки: ожидался %@, доступны: %@. Попробуйте экспортировать заново.</translation>
    </message>
</context>
</TS>
