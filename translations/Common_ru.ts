<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Common</name>
    <message>
        <source>action.capture-area</source>
        <comment>Action name of the area screenshot, in shortcut lists, menus and settings</comment>
        <translation>Dezavovuru</translation>
    </message>
    <message>
        <source>action.capture-repeat-area</source>
        <comment>Action name that captures the last selected area again, in shortcut lists, menus and settings</comment>
        <translation>Повторить Dezavovuru области</translation>
    </message>
    <message>
        <source>action.capture-area-annotate</source>
        <comment>Action name that captures an area and marks it up in place, in shortcut lists, menus and settings</comment>
        <translation>Снимок с разметкой</translation>
    </message>
    <message>
        <source>action.capture-fullscreen</source>
        <comment>Action name that captures the whole screen, in shortcut lists, menus and settings</comment>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>action.capture-active-window</source>
        <comment>Action name that captures the active window at once, in shortcut lists, menus and settings</comment>
        <translation>Снимок активного окна</translation>
    </message>
    <message>
        <source>action.scrolling-capture</source>
        <comment>Action name of the scrolling capture, in shortcut lists, menus and settings</comment>
        <translation>Снимок с прокруткой</translation>
    </message>
    <message>
        <source>action.capture-text-ocr</source>
        <comment>Action name of the text recognition capture, in shortcut lists, menus and settings</comment>
        <translation>Изображение в текст</translation>
    </message>
    <message>
        <source>action.capture-smart-element</source>
        <comment>Action name of the smart element capture, in shortcut lists, menus and settings</comment>
        <translation>Умный снимок элемента</translation>
    </message>
    <message>
        <source>action.capture-subject</source>
        <comment>Action name of the capture with the subject cut out, in shortcut lists, menus and settings</comment>
        <translation>Снимок объекта</translation>
    </message>
    <message>
        <source>action.record-video</source>
        <comment>Action name that starts a screen recording, in shortcut lists, menus and settings</comment>
        <translation>Записать видео</translation>
    </message>
    <message>
        <source>action.pause-resume-recording</source>
        <comment>Action name of the optional shortcut that pauses and resumes a recording</comment>
        <translation>Приостановить/продолжить запись</translation>
    </message>
    <message>
        <source>action.toggle-pen-recording</source>
        <comment>Action name that shows or hides the drawing overlay during a recording</comment>
        <translation>Показать/скрыть перо и аннотации</translation>
    </message>
    <message>
        <source>action.restart-recording</source>
        <comment>Action name that restarts the recording session</comment>
        <translation>Перезаписать / начать заново</translation>
    </message>
    <message>
        <source>action.delete-recording</source>
        <comment>Action name that cancels and deletes the active recording</comment>
        <translation>Удалить / отменить</translation>
    </message>
    <message>
        <source>action.open-annotate</source>
        <comment>Action name that opens the annotation editor</comment>
        <translation>Открыть редактор аннотаций</translation>
    </message>
    <message>
        <source>action.open-video-editor</source>
        <comment>Action name that opens the video editor</comment>
        <translation>Открыть видеоредактор</translation>
    </message>
    <message>
        <source>action.cloud-uploads</source>
        <comment>Action name that opens the cloud uploads window</comment>
        <translation>Загрузки в облако</translation>
    </message>
    <message>
        <source>action.show-shortcut-list</source>
        <comment>Action name that opens the shortcut cheat sheet</comment>
        <translation>Показать список комбинаций клавиш</translation>
    </message>
    <message>
        <source>action.show-quick-access-overlay</source>
        <comment>Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action</comment>
        <translation>Показать панель быстрого доступа</translation>
    </message>
    <message>
        <source>action.open-history</source>
        <comment>Action name that opens the capture history</comment>
        <translation>Открыть историю</translation>
    </message>
    <message>
        <source>common.continue</source>
        <comment>Generic continue button title</comment>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>common.close</source>
        <comment>Generic close button title</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>common.off</source>
        <comment>Label shown when a shortcut or feature is turned off</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>common.width</source>
        <comment>Generic label for width</comment>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>common.height</source>
        <comment>Generic label for height</comment>
        <translation>Высота</translation>
    </message>
    <message>
        <source>common.on</source>
        <comment>Label shown when a shortcut or feature is turned on</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>common.display</source>
        <comment>Generic display (screen) label</comment>
        <translation>Экран</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <comment>Generic cancel button title</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>common.ok</source>
        <comment>Generic confirmation button title</comment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>common.not-granted</source>
        <comment>Status of a permission or access that has not been granted</comment>
        <translation>Не предоставлено</translation>
    </message>
    <message>
        <source>common.open-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>common.refresh</source>
        <comment>Generic refresh button title</comment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>common.disable</source>
        <comment>Generic destructive button title that turns a feature off</comment>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>common.open-system-settings</source>
        <comment>Button that opens the system settings</comment>
        <translation>Открыть системные настройки</translation>
    </message>
    <message>
        <source>common.reset-to-default</source>
        <comment>Generic button title to reset a setting to its default value</comment>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>common.import</source>
        <comment>Generic import button title</comment>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>common.export</source>
        <comment>Generic export button title</comment>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>common.share</source>
        <comment>Generic share button title</comment>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>common.save-as</source>
        <comment>Generic save-as button title</comment>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>common.save</source>
        <comment>Generic save button title</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>common.none</source>
        <comment>Generic none option label</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>common.reset</source>
        <comment>Generic reset button title</comment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>common.done</source>
        <comment>Generic done button title</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>common.apply</source>
        <comment>Generic apply button title</comment>
        <translation>Применить</translation>
    </message>
    <message>
        <source>common.delete</source>
        <comment>Generic delete button title</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>common.overwrite</source>
        <comment>Generic button title that replaces an existing file</comment>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>common.undo</source>
        <comment>Generic undo button title</comment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>common.redo</source>
        <comment>Generic redo button title</comment>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>common.copied-to-clipboard</source>
        <comment>Toast shown after content was copied to the clipboard</comment>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>common.copy</source>
        <comment>Generic copy button title</comment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>common.open</source>
        <comment>Generic open button title</comment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>common.restore</source>
        <comment>Generic restore button title</comment>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>common.open-in-finder</source>
        <comment>Button or tooltip title that shows a file in the file manager</comment>
        <translation>Открыть в файловом менеджере</translation>
    </message>
    <message>
        <source>common.move-to-trash</source>
        <comment>Generic destructive button title that moves a file to the Trash</comment>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>common.rename-file</source>
        <comment>Button or tooltip title that renames a file</comment>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <source>common.file</source>
        <comment>Generic file field label</comment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>common.name</source>
        <comment>Generic name field label</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>common.path</source>
        <comment>Generic path field label</comment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>common.size</source>
        <comment>Generic size field label</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>common.format</source>
        <comment>Generic format field label</comment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>common.resolution</source>
        <comment>Generic resolution field label</comment>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>common.aspect-ratio</source>
        <comment>Generic aspect ratio field label</comment>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>common.duration</source>
        <comment>Generic duration field label</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>common.created</source>
        <comment>Generic creation date field label</comment>
        <translation>Создан</translation>
    </message>
    <message>
        <source>common.modified</source>
        <comment>Generic modification date field label</comment>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>common.status</source>
        <comment>Generic status field label</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>common.current-size</source>
        <comment>Generic current file size label</comment>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>common.estimated-size</source>
        <comment>Generic estimated file size label</comment>
        <translation>Ожидаемый размер</translation>
    </message>
    <message>
        <source>common.quality</source>
        <comment>Generic quality section title</comment>
        <translation>Качество</translation>
    </message>
    <message>
        <source>common.dimensions</source>
        <comment>Generic dimensions section title</comment>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>common.audio</source>
        <comment>Generic audio section title</comment>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>common.video</source>
        <comment>Generic video section title</comment>
        <translation>Видео</translation>
    </message>
    <message>
        <source>common.background</source>
        <comment>Generic background section title</comment>
        <translation>Фон</translation>
    </message>
    <message>
        <source>common.colors</source>
        <comment>Generic colors section title</comment>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>common.gradients</source>
        <comment>Generic gradients section title</comment>
        <translation>Градиенты</translation>
    </message>
    <message>
        <source>common.wallpapers</source>
        <comment>Generic wallpapers section title</comment>
        <translation>Обои</translation>
    </message>
    <message>
        <source>common.padding</source>
        <comment>Generic padding section title</comment>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>common.shadow</source>
        <comment>Generic shadow section title</comment>
        <translation>Тень</translation>
    </message>
    <message>
        <source>common.corners</source>
        <comment>Generic corners section title</comment>
        <translation>Углы</translation>
    </message>
    <message>
        <source>common.rotation</source>
        <comment>Generic rotation section title</comment>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>common.perspective</source>
        <comment>Generic perspective section title</comment>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>common.style</source>
        <comment>Generic style section title</comment>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>common.fill</source>
        <comment>Generic fill section title</comment>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>common.text</source>
        <comment>Generic text section title</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>common.color</source>
        <comment>Generic color section title</comment>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>common.stroke</source>
        <comment>Generic stroke section title</comment>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>common.free</source>
        <comment>Generic free-form option label</comment>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>common.dates</source>
        <comment>Generic dates section title</comment>
        <translation>Даты</translation>
    </message>
    <message>
        <source>common.low</source>
        <comment>Generic low option label</comment>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>common.medium</source>
        <comment>Generic medium option label</comment>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>common.high</source>
        <comment>Generic high option label</comment>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>common.original</source>
        <comment>Generic original option label</comment>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>common.favorite</source>
        <comment>Title of the favourite colours section</comment>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>common.drag-colors-here</source>
        <comment>Instruction shown in the drop zones of the favourite colours section</comment>
        <translation>Перетащите цвета сюда</translation>
    </message>
    <message>
        <source>common.custom</source>
        <comment>Generic custom option label</comment>
        <translation>Свой</translation>
    </message>
    <message>
        <source>common.active</source>
        <comment>Generic active state label</comment>
        <translation>Активно</translation>
    </message>
    <message>
        <source>common.ready</source>
        <comment>Generic ready state label</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>common.enabled</source>
        <comment>Generic enabled state label</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>common.disabled</source>
        <comment>Generic disabled state label</comment>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>common.with-shortcut</source>
        <comment>Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as displayed.</comment>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>common.feature-not-available-yet</source>
        <comment>Toast shown when a command reaches a feature this version does not have yet; %@ is the feature&apos;s name</comment>
        <translation>%@ пока недоступно</translation>
    </message>
    <message>
        <source>common.unsupported-link</source>
        <comment>Toast shown when a didorazozavoru link names nothing the program can do</comment>
        <translation>Эта ссылка Dezavovuru V не поддерживается</translation>
    </message>
    <message>
        <source>common.unknown-action</source>
        <comment>Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given</comment>
        <translation>В Dezavovuru V нет действия с именем %@</translation>
    </message>
    <message>
        <source>common.private-folder-unavailable</source>
        <comment>Error when the program&apos;s own temporary folder (made for this user alone, for the files it hands to other programs or stages for an upload) cannot be used, for example because another account made it or it is a link; %@ is the folder&apos;s path</comment>
        <translation>Dezavovuru V не может использовать свою личную временную папку %@, в которой хранит файлы, передаваемые другим программам.</translation>
    </message>
    <message>
        <source>common.open-failed</source>
        <comment>Error when the desktop could not open a file the program handed to it (Open in a share menu): no default application is set up for it, or the one it started failed; %@ is the file&apos;s name</comment>
        <translation>Рабочему столу не удалось открыть «%@»: для него не назначено приложение, или запущенное приложение завершилось с ошибкой.</translation>
    </message>
    <message>
        <source>common.reveal-failed</source>
        <comment>Error when neither a file manager nor the desktop&apos;s handler for folders could show a file the program handed to it (Open in File Manager in a share menu); %@ is the file&apos;s name</comment>
        <translation>Рабочему столу не удалось показать «%@»: ни один файловый менеджер не ответил, и открыть его папку нечем.</translation>
    </message>
    <message>
        <source>common.clipboard-owner-did-not-answer</source>
        <comment>Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)</comment>
        <translation>Программа, владеющая буфером обмена, не ответила</translation>
    </message>
    <message>
        <source>common.clipboard-read-failed</source>
        <comment>Error shown when the clipboard&apos;s contents could not be read (no display, or contents too large)</comment>
        <translation>Не удалось прочитать буфер обмена</translation>
    </message>
    <message>
        <source>appearance.system</source>
        <comment>Appearance mode that follows the system, under the theme thumbnails</comment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>appearance.light</source>
        <comment>Light appearance mode, under the theme thumbnails</comment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>appearance.dark</source>
        <comment>Dark appearance mode, under the theme thumbnails</comment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>app-identity.invalid-signature</source>
        <comment>Install health issue: the application bundle fails code-signature validation</comment>
        <translation>Эта установка не проходит проверку подписи.</translation>
    </message>
    <message>
        <source>app-identity.quarantined</source>
        <comment>Identity issue message when app is quarantined</comment>
        <translation>Приложение всё ещё помечено флагом карантина. Переустановите его с помощью скрипта установки или снимите карантин, прежде чем предоставлять разрешения.</translation>
    </message>
    <message>
        <source>app-identity.healthy</source>
        <comment>Identity summary when no issues exist</comment>
        <translation>Подлинность приложения в порядке.</translation>
    </message>
    <message>
        <source>app-identity.unexpected-bundle-id</source>
        <comment>Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier.</comment>
        <translation>Ожидался идентификатор пакета %@, найден %@.</translation>
    </message>
    <message>
        <source>app-identity.outside-applications</source>
        <comment>Identity issue message. %@ is the current app bundle path.</comment>
        <translation>Установите Dezavovuru V с помощью установщика, прежде чем предоставлять разрешения. Текущий путь: %@</translation>
    </message>
    <message>
        <source>common.settings-store.restored</source>
        <comment>Toast at start-up when the settings file was damaged and the previous copy of it was read instead</comment>
        <translation>Не удалось прочитать файл настроек. Восстановлены предыдущие настройки.</translation>
    </message>
    <message>
        <source>common.settings-store.lost</source>
        <comment>Toast at start-up when the settings file was damaged and no readable earlier copy existed</comment>
        <translation>Не удалось прочитать файл настроек, а более ранняя копия не найдена. Настройки сброшены по умолчанию.</translation>
    </message>
    <message>
        <source>common.settings-store.not-saved</source>
        <comment>Toast, once per run, when a changed setting could not be written to disk; %@ is the system&apos;s reason (for example: No space left on device)</comment>
        <translation>Не удалось сохранить настройки: %@</translation>
    </message>
    <message>
        <source>common.settings-store.config-not-updated</source>
        <comment>Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system&apos;s reason (for example: no space left on the device)</comment>
        <translation>Не удалось обновить config.toml с вашими настройками: %@</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded</source>
        <comment>Toast when new captures cannot be written to the history database (another program holds it locked, or its folder is read-only); %@ is the database&apos;s reason (for example: database is locked)</comment>
        <translation>История снимков не записывается: %@. Новые снимки сохранены и будут добавлены, как только в базу данных снова можно будет записывать.</translation>
    </message>
    <message>
        <source>common.capture-history.not-recorded-until-quit</source>
        <comment>Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start either (its folder is read-only); %@ is the database&apos;s reason (for example: attempt to write a readonly database)</comment>
        <translation>История снимков не записывается: %@. Новые снимки будут добавлены, когда в базу данных можно будет записывать; до тех пор — только пока Dezavovuru V работает.</translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n года</numerusform>
            <numerusform>через %n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.years-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment</comment>
        <translation>
            <numerusform>%n г. назад</numerusform>
            <numerusform>%n г. назад</numerusform>
            <numerusform>%n л. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-years-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead</comment>
        <translation>
            <numerusform>через %n г.</numerusform>
            <numerusform>через %n г.</numerusform>
            <numerusform>через %n л.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>через %n месяц</numerusform>
            <numerusform>через %n месяца</numerusform>
            <numerusform>через %n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.months-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment</comment>
        <translation>
            <numerusform>%n мес. назад</numerusform>
            <numerusform>%n мес. назад</numerusform>
            <numerusform>%n мес. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-months-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead</comment>
        <translation>
            <numerusform>через %n мес.</numerusform>
            <numerusform>через %n мес.</numerusform>
            <numerusform>через %n мес.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>через %n неделю</numerusform>
            <numerusform>через %n недели</numerusform>
            <numerusform>через %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.weeks-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment</comment>
        <translation>
            <numerusform>%n нед. назад</numerusform>
            <numerusform>%n нед. назад</numerusform>
            <numerusform>%n нед. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-weeks-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead</comment>
        <translation>
            <numerusform>через %n нед.</numerusform>
            <numerusform>через %n нед.</numerusform>
            <numerusform>через %n нед.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.days-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment</comment>
        <translation>
            <numerusform>%n дн. назад</numerusform>
            <numerusform>%n дн. назад</numerusform>
            <numerusform>%n дн. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-days-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead</comment>
        <translation>
            <numerusform>через %n дн.</numerusform>
            <numerusform>через %n дн.</numerusform>
            <numerusform>через %n дн.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.hours-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment</comment>
        <translation>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-hours-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead</comment>
        <translation>
            <numerusform>через %n ч</numerusform>
            <numerusform>через %n ч</numerusform>
            <numerusform>через %n ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.minutes-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment</comment>
        <translation>
            <numerusform>%n мин. назад</numerusform>
            <numerusform>%n мин. назад</numerusform>
            <numerusform>%n мин. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-minutes-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead</comment>
        <translation>
            <numerusform>через %n мин.</numerusform>
            <numerusform>через %n мин.</numerusform>
            <numerusform>через %n мин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds</source>
        <comment>How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунды</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.seconds-ago-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment</comment>
        <translation>
            <numerusform>%n сек. назад</numerusform>
            <numerusform>%n сек. назад</numerusform>
            <numerusform>%n сек. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>common.relative-time.in-seconds-short</source>
        <comment>How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead</comment>
        <translation>
            <numerusform>через %n сек.</numerusform>
            <numerusform>через %n сек.</numerusform>
            <numerusform>через %n сек.</numerusform>
        </translation>
    </message>
    <message>
        <source>common.preferences</source>
        <comment>Onboarding completion step: title of the settings hint, the settings window&apos;s name</comment>
        <translation>Настройки</translation>
    </message>
</context>
</TS>
