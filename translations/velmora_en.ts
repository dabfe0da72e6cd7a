<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>О проекте Velmora</source>
        <translation>About Velmora</translation>
    </message>
    <message>
        <source>Velmora, версия %1</source>
        <translation>Velmora, version %1</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Строка меню</source>
        <translation>Menu Bar</translation>
    </message>
</context>
<context>
    <name>CTerrainInfo</name>
    <message>
        <source>Информация о ландшафте</source>
        <translation>Terrain Information</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CVelmoraApp</name>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Файл карты удалён с диска: показана прочитанная раньше карта.</source>
        <translation>The map file was deleted from disk: the map read before is shown.</translation>
    </message>
    <message>
        <source>Тексты карт читаются в кодировке %1.</source>
        <translation>Maps&apos; texts are read in the %1 code page.</translation>
    </message>
    <message>
        <source>Карта перечитана.</source>
        <translation>The map was read again.</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Карта не перечитана: %1 Показана прочитанная раньше карта.</source>
        <translation>The map was not read again: %1 The map read before is shown.</translation>
    </message>
    <message>
        <source>Карта перечитана: изменилась на диске.</source>
        <translation>The map was read again: it changed on disk.</translation>
    </message>
    <message>
        <source>Пропущена карта %1: %2</source>
        <translation>Skipped map %1: %2</translation>
    </message>
    <message>
        <source>В папке нет другой карты, которую можно прочитать.</source>
        <translation>The folder has no other map that can be read.</translation>
    </message>
    <message>
        <source>Другой запуск программы передал пустое имя файла: открывать нечего.</source>
        <translation>Another start of the program passed an empty file name: there is nothing to open.</translation>
    </message>
    <message>
        <source>Картинка карты сохранена: %1</source>
        <translation>Map picture saved: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть файлы (%1):</source>
        <translation>Could not open files (%1):</translation>
    </message>
    <message>
        <source>…и ещё %1 (все — в подробностях).</source>
        <translation>…and %1 more (all of them in the details).</translation>
    </message>
</context>
<context>
    <name>CVelmoraView</name>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Стрелки, Page Up, Page Down, Home и End прокручивают карту; Shift+F10 открывает её контекстное меню</source>
        <translation>The arrow keys, Page Up, Page Down, Home and End scroll the map; Shift+F10 opens its context menu</translation>
    </message>
</context>
<context>
    <name>CatalogueModel</name>
    <message>
        <source>Миниатюра</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Поражение</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Ландшафт</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Миниатюра: %1</source>
        <translation>Thumbnail: %1</translation>
    </message>
</context>
<context>
    <name>CollectionPane</name>
    <message>
        <source>%1; чтение папки прервано</source>
        <translation>%1; reading the folder was stopped</translation>
    </message>
    <message>
        <source>Папку %1 не прочитать: %2</source>
        <translation>Cannot read the folder %1: %2</translation>
    </message>
    <message>
        <source>Поиск по названию, описанию и имени файла</source>
        <translation>Search by name, description and file name</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Любой размер</source>
        <translation>Any size</translation>
    </message>
    <message>
        <source>Размер карты</source>
        <translation>Map size</translation>
    </message>
    <message>
        <source>Любое число игроков</source>
        <translation>Any number of players</translation>
    </message>
    <message>
        <source>Игроков: %1</source>
        <translation>Players: %1</translation>
    </message>
    <message>
        <source>Число игроков</source>
        <translation>Number of players</translation>
    </message>
    <message>
        <source>Любая сложность</source>
        <translation>Any difficulty</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Любое условие победы</source>
        <translation>Any victory condition</translation>
    </message>
    <message>
        <source>Условие победы</source>
        <translation>Victory condition</translation>
    </message>
    <message>
        <source>Карты коллекции</source>
        <translation>Collection maps</translation>
    </message>
    <message>
        <source>Состояние коллекции</source>
        <translation>Collection status</translation>
    </message>
    <message>
        <source>&amp;Прервать</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Прервать чтение папки</source>
        <translation>Stop reading the folder</translation>
    </message>
    <message>
        <source>Папка коллекции карт</source>
        <translation>Map Collection Folder</translation>
    </message>
    <message>
        <source>Ищутся карты в папке %1…</source>
        <translation>Looking for maps in %1…</translation>
    </message>
    <message>
        <source>Читаются карты: %1 из %2</source>
        <translation>Reading maps: %1 of %2</translation>
    </message>
    <message>
        <source>Откройте карту или выберите папку с картами.</source>
        <translation>Open a map or choose a folder of maps.</translation>
    </message>
    <message>
        <source>Карт: %1, показано: %2, не прочитано: %3</source>
        <translation>Maps: %1, shown: %2, unreadable: %3</translation>
    </message>
    <message>
        <source>Карт: %1, показано: %2</source>
        <translation>Maps: %1, shown: %2</translation>
    </message>
</context>
<context>
    <name>CustomizableMenu</name>
    <message>
        <source>Развернуть меню</source>
        <translation>Expand Menu</translation>
    </message>
</context>
<context>
    <name>CustomizeStrings</name>
    <message>
        <source>Настройка</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Кома&amp;нды</source>
        <translation>&amp;Commands</translation>
    </message>
    <message>
        <source>&amp;Панели инструментов</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>К&amp;лавиатура</source>
        <translation>&amp;Keyboard</translation>
    </message>
    <message>
        <source>М&amp;еню</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Парамет&amp;ры</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Все команды</source>
        <translation>All Commands</translation>
    </message>
    <message>
        <source>К&amp;атегории:</source>
        <translation>Cate&amp;gories:</translation>
    </message>
    <message>
        <source>&amp;Категория:</source>
        <translation>C&amp;ategory:</translation>
    </message>
    <message>
        <source>Ко&amp;манды:</source>
        <translation>Comma&amp;nds:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Чтобы добавить команду на панель инструментов или в меню, перетащите её туда из списка или выберите место ниже и нажмите «Добавить». Пока открыто это окно, кнопки и пункты меню можно перетаскивать, а перетащенные за пределы панелей и меню удаляются. С клавиатуры: Delete удаляет выбранную кнопку или пункт, Ctrl со стрелкой передвигает его, Shift+F10 открывает меню кнопки.</source>
        <translation>To add a command to a toolbar or a menu, drag it there from the list, or choose a place below and press “Add”. While this window is open, buttons and menu items can be dragged, and those dragged off the toolbars and menus are removed. With the keyboard: Delete removes the selected button or item, Ctrl with an arrow key moves it, Shift+F10 opens the button&apos;s menu.</translation>
    </message>
    <message>
        <source>&amp;Куда:</source>
        <translation>A&amp;dd to:</translation>
    </message>
    <message>
        <source>Мес&amp;то:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>At the End</translation>
    </message>
    <message>
        <source>После выбранного элемента</source>
        <translation>After the Selected Item</translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Панель «%1»</source>
        <translation>Toolbar “%1”</translation>
    </message>
    <message>
        <source>Меню «%1»</source>
        <translation>Menu “%1”</translation>
    </message>
    <message>
        <source>Панели &amp;инструментов:</source>
        <translation>Tool&amp;bars:</translation>
    </message>
    <message>
        <source>&amp;Создать...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Переименова&amp;ть...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>С&amp;брос</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>Показывать по&amp;дписи</source>
        <translation>Show text &amp;labels</translation>
    </message>
    <message>
        <source>Имя панели инструментов:</source>
        <translation>Toolbar name:</translation>
    </message>
    <message>
        <source>Настраиваемая %1</source>
        <translation>Custom %1</translation>
    </message>
    <message>
        <source>Удалить панель инструментов «%1»?</source>
        <translation>Delete the toolbar “%1”?</translation>
    </message>
    <message>
        <source>Все изменения панели инструментов «%1» будут отменены. Продолжить?</source>
        <translation>All changes to the toolbar “%1” will be undone. Continue?</translation>
    </message>
    <message>
        <source>&amp;Текущие сочетания клавиш:</source>
        <translation>C&amp;urrent keys:</translation>
    </message>
    <message>
        <source>Н&amp;овое сочетание клавиш:</source>
        <translation>Ne&amp;w shortcut key:</translation>
    </message>
    <message>
        <source>Н&amp;азначить</source>
        <translation>A&amp;ssign</translation>
    </message>
    <message>
        <source>&amp;Сбросить все</source>
        <translation>Reset A&amp;ll</translation>
    </message>
    <message>
        <source>Сейчас назначено: %1</source>
        <translation>Currently assigned to: %1</translation>
    </message>
    <message>
        <source>Не назначено</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>Все назначенные сочетания клавиш будут сброшены. Продолжить?</source>
        <translation>All assigned shortcut keys will be reset. Continue?</translation>
    </message>
    <message>
        <source>&amp;Меню:</source>
        <translation>Men&amp;us:</translation>
    </message>
    <message>
        <source>П&amp;оказать</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>Откройте меню, затем перетащите в него команды со страницы «Команды» или перетащите его пункты за его пределы, чтобы удалить их.</source>
        <translation>Open a menu, then drag commands into it from the “Commands” page, or drag its items out of it to remove them.</translation>
    </message>
    <message>
        <source>Все изменения меню «%1» будут отменены. Продолжить?</source>
        <translation>All changes to the menu “%1” will be undone. Continue?</translation>
    </message>
    <message>
        <source>Персонализированные меню</source>
        <translation>Personalized Menus</translation>
    </message>
    <message>
        <source>&amp;Всегда показывать полные меню</source>
        <translation>Al&amp;ways show full menus</translation>
    </message>
    <message>
        <source>Показывать полные меню после &amp;короткой задержки</source>
        <translation>Show full menus after a short de&amp;lay</translation>
    </message>
    <message>
        <source>&amp;Сбросить сведения об использовании</source>
        <translation>&amp;Reset menu usage data</translation>
    </message>
    <message>
        <source>Сведения о том, какие команды вы использовали, будут удалены, и меню снова покажут только основные команды. Продолжить?</source>
        <translation>The record of the commands you have used will be deleted, and the menus will show only the basic commands again. Continue?</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Показывать подписи под &amp;значками</source>
        <translation>Show text labels under &amp;icons</translation>
    </message>
    <message>
        <source>&amp;Анимация меню:</source>
        <translation>Menu a&amp;nimations:</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Развертывание</source>
        <translation>Unfold</translation>
    </message>
    <message>
        <source>Скольжение</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Проявление</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Кнопки панелей инструментов можно перетаскивать и вне этого окна, удерживая Alt или Alt+Shift (если Alt с перетаскиванием занят оконным менеджером).</source>
        <translation>Toolbar buttons can be dragged outside this window too, by holding Alt, or Alt+Shift (if the window manager takes dragging with Alt).</translation>
    </message>
    <message>
        <source>Отбрасывать &amp;тени от меню</source>
        <translation>Menu s&amp;hadows</translation>
    </message>
    <message>
        <source>Добавить или удалить кнопки</source>
        <translation>Add or Remove Buttons</translation>
    </message>
    <message>
        <source>&amp;Сброс</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Имя кнопки...</source>
        <translation>Button &amp;Name...</translation>
    </message>
    <message>
        <source>Только &amp;значок</source>
        <translation>&amp;Image Only</translation>
    </message>
    <message>
        <source>Только &amp;текст</source>
        <translation>&amp;Text Only</translation>
    </message>
    <message>
        <source>З&amp;начок и текст</source>
        <translation>Image &amp;and Text</translation>
    </message>
    <message>
        <source>Изменить зна&amp;чок...</source>
        <translation>&amp;Change Button Image...</translation>
    </message>
    <message>
        <source>Начать &amp;группу</source>
        <translation>Begin a &amp;Group</translation>
    </message>
    <message>
        <source>Значок кнопки</source>
        <translation>Button Image</translation>
    </message>
    <message>
        <source>Значок команды</source>
        <translation>Command Image</translation>
    </message>
    <message>
        <source>Значок пользователя %1</source>
        <translation>User Image %1</translation>
    </message>
    <message>
        <source>Значки пользователя:</source>
        <translation>User images:</translation>
    </message>
    <message>
        <source>Значков пользователя нет.</source>
        <translation>There are no user images.</translation>
    </message>
    <message>
        <source>&amp;Нарисовать...</source>
        <translation>&amp;Draw...</translation>
    </message>
    <message>
        <source>&amp;Изменить...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Значок пользователя</source>
        <translation>User Image</translation>
    </message>
    <message>
        <source>Стрелки двигают курсор по точкам значка, пробел рисует или заливает</source>
        <translation>The arrow keys move the cursor over the image&apos;s pixels, Space draws or fills</translation>
    </message>
    <message>
        <source>&amp;Карандаш</source>
        <translation>&amp;Pencil</translation>
    </message>
    <message>
        <source>&amp;Заливка</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>&amp;Другой цвет...</source>
        <translation>&amp;Other Colour...</translation>
    </message>
    <message>
        <source>&amp;Очистить</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>И&amp;мпорт...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>Не удалось прочитать рисунок «%1»: %2</source>
        <translation>Could not read the picture “%1”: %2</translation>
    </message>
    <message>
        <source>Текст кнопки:</source>
        <translation>Button text:</translation>
    </message>
</context>
<context>
    <name>DesktopStart</name>
    <message>
        <source>Удалены записи системного реестра и файл INI (если он существовал).</source>
        <translation>The registration entries and the INI file (if it existed) were removed.</translation>
    </message>
    <message>
        <source>Не все записи системного реестра (или файла INI) были удалены.</source>
        <translation>Not all registration entries (or INI file entries) were removed.</translation>
    </message>
    <message>
        <source>принтер «%1» не найден.</source>
        <translation>printer “%1” not found.</translation>
    </message>
    <message>
        <source>принтер по умолчанию не задан: напечатать карту не на чем.</source>
        <translation>no default printer is set: there is nothing to print the map on.</translation>
    </message>
    <message>
        <source>принтер «%1» не принял карту.</source>
        <translation>printer “%1” did not accept the map.</translation>
    </message>
    <message>
        <source>нет дисплея, окно открыть негде. Статистика карты: velmora --stats ФАЙЛ</source>
        <translation>no display, nowhere to open the window. A map&apos;s statistics: velmora --stats FILE</translation>
    </message>
</context>
<context>
    <name>MapInfoDialog</name>
    <message>
        <source>Сведения о карте</source>
        <translation>Map Facts</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Созд&amp;ать	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Со&amp;хранить	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Печать...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Пред&amp;варительный просмотр</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Нас&amp;тройка печати...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>Последняя карта</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Вырезать	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Копировать	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>Вст&amp;авить	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Панели инструментов и закрепляемые окна</source>
        <translation>&amp;Toolbars and Docking Windows</translation>
    </message>
    <message>
        <source>&lt;местозаполнитель&gt;</source>
        <translation>&lt;placeholder&gt;</translation>
    </message>
    <message>
        <source>&amp;Строка состояния</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Информация о ландшафте</source>
        <translation>&amp;Terrain Information</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О проекте Velmora...</source>
        <translation>&amp;About Velmora...</translation>
    </message>
    <message>
        <source>&amp;Карта</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Крупнее	Ctrl++</source>
        <translation>&amp;Zoom In	Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Мельче	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>Масштаб &amp;1:1	Ctrl+0</source>
        <translation>Zoom &amp;1:1	Ctrl+0</translation>
    </message>
    <message>
        <source>Масштаб 1:&amp;2</source>
        <translation>Zoom 1:&amp;2</translation>
    </message>
    <message>
        <source>Масштаб 1:&amp;4</source>
        <translation>Zoom 1:&amp;4</translation>
    </message>
    <message>
        <source>Масштаб 1:&amp;8</source>
        <translation>Zoom 1:&amp;8</translation>
    </message>
    <message>
        <source>&amp;Вся карта	Ctrl+9</source>
        <translation>&amp;Whole Map	Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Объекты	Ctrl+J</source>
        <translation>O&amp;bjects	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Список объектов	Ctrl+F</source>
        <translation>Object &amp;List	Ctrl+F</translation>
    </message>
    <message>
        <source>Св&amp;едения о карте	Ctrl+I</source>
        <translation>Map &amp;Information	Ctrl+I</translation>
    </message>
    <message>
        <source>Ко&amp;ллекция карт	Ctrl+L</source>
        <translation>Map &amp;Collection	Ctrl+L</translation>
    </message>
    <message>
        <source>Выбрать &amp;папку…</source>
        <translation>Choose &amp;Folder…</translation>
    </message>
    <message>
        <source>&amp;Значки</source>
        <translation>Ico&amp;ns</translation>
    </message>
    <message>
        <source>Сле&amp;дующая карта	Space</source>
        <translation>Ne&amp;xt Map	Space</translation>
    </message>
    <message>
        <source>П&amp;редыдущая карта	Backspace</source>
        <translation>&amp;Previous Map	Backspace</translation>
    </message>
    <message>
        <source>Пере&amp;читать	F5</source>
        <translation>&amp;Reload	F5</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>L&amp;anguage</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Код&amp;ировка текстов карты</source>
        <translation>Map &amp;Text Encoding</translation>
    </message>
    <message>
        <source>CP125&amp;1 (кириллица)</source>
        <translation>CP125&amp;1 (Cyrillic)</translation>
    </message>
    <message>
        <source>CP125&amp;2 (западноевропейская)</source>
        <translation>CP125&amp;2 (Western European)</translation>
    </message>
    <message>
        <source>CP125&amp;0 (центральноевропейская)</source>
        <translation>CP125&amp;0 (Central European)</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>ObjectListModel</name>
    <message>
        <source>Объект</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>ObjectListPane</name>
    <message>
        <source>Объекты карты</source>
        <translation>Map Objects</translation>
    </message>
    <message>
        <source>Поиск по названиям и текстам</source>
        <translation>Search names and texts</translation>
    </message>
    <message>
        <source>Поиск объектов</source>
        <translation>Object search</translation>
    </message>
    <message>
        <source>Вид объектов</source>
        <translation>Object kind</translation>
    </message>
    <message>
        <source>Все виды</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>Владелец</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Любой владелец</source>
        <translation>Any owner</translation>
    </message>
</context>
<context>
    <name>OverviewPane</name>
    <message>
        <source>Размер: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
</context>
<context>
    <name>PictureSaveCommand</name>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Сохранение картинки карты...</source>
        <translation>Saving the map picture...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>&amp;Одна страница</source>
        <translation>&amp;One Page</translation>
    </message>
    <message>
        <source>&amp;Две страницы</source>
        <translation>&amp;Two Pages</translation>
    </message>
    <message>
        <source>У&amp;величить</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>У&amp;меньшить</source>
        <translation>Zoom O&amp;ut</translation>
    </message>
    <message>
        <source>Страница &amp;целиком</source>
        <translation>&amp;Whole Page</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Настройка печати</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Принтеры не установлены</source>
        <translation>No printers installed</translation>
    </message>
    <message>
        <source>&amp;Бумага и поля...</source>
        <translation>Paper and &amp;Margins...</translation>
    </message>
    <message>
        <source>&amp;Принтер:</source>
        <translation>&amp;Printer:</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>Не найден английский перевод %1: тексты программы остаются русскими.</source>
        <translation>The English translation %1 was not found: the program&apos;s texts stay Russian.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Настройки не прочитаны из %1. %2 Изменения этого сеанса не сохранятся.</source>
        <translation>The settings were not read from %1. %2 The changes of this session will not be kept.</translation>
    </message>
    <message>
        <source>Файл повреждён: его не удалось разобрать целиком, и он оставлен как есть.</source>
        <translation>The file is damaged: it could not be parsed whole, and it is left as it is.</translation>
    </message>
    <message>
        <source>Не удалось проверить файл: временный файл не записан.</source>
        <translation>The file could not be checked: a temporary file was not written.</translation>
    </message>
    <message>
        <source>Файл больше %1 КиБ: он повреждён и оставлен как есть.</source>
        <translation>The file is larger than %1 KiB: it is damaged and left as it is.</translation>
    </message>
    <message>
        <source>Не удалось создать временную папку для работы с ними.</source>
        <translation>A temporary folder to work with them could not be made.</translation>
    </message>
    <message>
        <source>Настройки не записаны в %1. %2</source>
        <translation>The settings were not written to %1. %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Стандартный</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Настройка...</source>
        <translation>Customize...</translation>
    </message>
    <message>
        <source>Velmora

Новая карта
Файлы карт для Героев 2 (*.mp2; *.mx2; *.h2c; *.hxc)
.mp2;.mx2;.h2c;.hxc
Velmora.Document
Velmora.Document</source>
        <translation>Velmora

New Map
Heroes II map files (*.mp2; *.mx2; *.h2c; *.hxc)
.mp2;.mx2;.h2c;.hxc
Velmora.Document
Velmora.Document</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Невозможно создать более %1 панелей инструментов.</source>
        <translation>Cannot create more than %1 toolbars.</translation>
    </message>
    <message>
        <source>Показать информацию о ландшафте</source>
        <translation>Show the terrain information</translation>
    </message>
    <message>
        <source>Показать карту крупнее
Крупнее</source>
        <translation>Show the map larger
Zoom In</translation>
    </message>
    <message>
        <source>Показать карту мельче
Мельче</source>
        <translation>Show the map smaller
Zoom Out</translation>
    </message>
    <message>
        <source>Показать карту в натуральную величину
1:1</source>
        <translation>Show the map at its actual size
1:1</translation>
    </message>
    <message>
        <source>Показать карту в масштабе 1:2
1:2</source>
        <translation>Show the map at the scale 1:2
1:2</translation>
    </message>
    <message>
        <source>Показать карту в масштабе 1:4
1:4</source>
        <translation>Show the map at the scale 1:4
1:4</translation>
    </message>
    <message>
        <source>Показать карту в масштабе 1:8
1:8</source>
        <translation>Show the map at the scale 1:8
1:8</translation>
    </message>
    <message>
        <source>Показать карту целиком в окне
Вся карта</source>
        <translation>Show the whole map in the window
Whole Map</translation>
    </message>
    <message>
        <source>Обзор карты</source>
        <translation>Map Overview</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Показать или скрыть объекты на карте
Объекты</source>
        <translation>Show or hide the objects on the map
Objects</translation>
    </message>
    <message>
        <source>Показать игроков, условия победы и поражения, объекты и тексты карты
Сведения о карте</source>
        <translation>Show the players, the victory and loss conditions, the objects and the texts of the map
Map Information</translation>
    </message>
    <message>
        <source>Показать список объектов карты и искать в нём
Список объектов</source>
        <translation>Show the list of the map&apos;s objects and search it
Object List</translation>
    </message>
    <message>
        <source>Показать или скрыть коллекцию карт
Коллекция карт</source>
        <translation>Show or hide the map collection
Map Collection</translation>
    </message>
    <message>
        <source>Выбор папки, карты которой показывает коллекция
Выбрать папку…</source>
        <translation>Choose the folder whose maps the collection shows
Choose Folder…</translation>
    </message>
    <message>
        <source>Показать коллекцию таблицей или значками
Значки</source>
        <translation>Show the collection as a table or as icons
Icons</translation>
    </message>
    <message>
        <source>Прочитать открытую карту заново с диска
Перечитать</source>
        <translation>Read the open map again from the disk
Reload</translation>
    </message>
    <message>
        <source>Открытие следующей карты коллекции, если в ней есть открытая карта, иначе её папки
Следующая карта</source>
        <translation>Open the next map of the collection if it holds the open map, otherwise of the map&apos;s folder
Next Map</translation>
    </message>
    <message>
        <source>Открытие предыдущей карты коллекции, если в ней есть открытая карта, иначе её папки
Предыдущая карта</source>
        <translation>Open the previous map of the collection if it holds the open map, otherwise of the map&apos;s folder
Previous Map</translation>
    </message>
    <message>
        <source>Тексты программы по-русски, со следующего запуска
Русский</source>
        <translation>The program&apos;s texts in Russian, from the next start
Русский</translation>
    </message>
    <message>
        <source>Тексты программы по-английски, со следующего запуска
English</source>
        <translation>The program&apos;s texts in English, from the next start
English</translation>
    </message>
    <message>
        <source>Читать тексты карт в кодировке CP1251 (кириллица)
CP1251</source>
        <translation>Read the maps&apos; texts in the code page CP1251 (Cyrillic)
CP1251</translation>
    </message>
    <message>
        <source>Читать тексты карт в кодировке CP1252 (западноевропейская)
CP1252</source>
        <translation>Read the maps&apos; texts in the code page CP1252 (Western European)
CP1252</translation>
    </message>
    <message>
        <source>Читать тексты карт в кодировке CP1250 (центральноевропейская)
CP1250</source>
        <translation>Read the maps&apos; texts in the code page CP1250 (Central European)
CP1250</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Создание новой карты
Создать</source>
        <translation>Create a new map
New</translation>
    </message>
    <message>
        <source>Открытие существующей карты
Открыть</source>
        <translation>Open an existing map
Open</translation>
    </message>
    <message>
        <source>Сохранение активной карты
Сохранить</source>
        <translation>Save the active map
Save</translation>
    </message>
    <message>
        <source>Сохранение активной карты под новым именем
Сохранить как</source>
        <translation>Save the active map with a new name
Save As</translation>
    </message>
    <message>
        <source>Изменение принтера и параметров печати
Настройка печати</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>Печать активной карты
Печать</source>
        <translation>Print the active map
Print</translation>
    </message>
    <message>
        <source>Печать активной карты с использованием текущих параметров
Быстрая печать</source>
        <translation>Print the active map using the current options
Quick Print</translation>
    </message>
    <message>
        <source>Просмотр карты в полностраничном режиме
Предварительный просмотр</source>
        <translation>Display the map on full pages
Print Preview</translation>
    </message>
    <message>
        <source>Копирование выделенного фрагмента в буфер обмена
Копировать</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <source>Удаление выделенного фрагмента в буфер обмена
Вырезать</source>
        <translation>Cut the selection and put it on the Clipboard
Cut</translation>
    </message>
    <message>
        <source>Вставка содержимого буфера обмена
Вставить</source>
        <translation>Insert the Clipboard contents
Paste</translation>
    </message>
    <message>
        <source>Отмена последнего действия
Отменить</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>Вывод сведений о программе, её версии и авторе
О программе</source>
        <translation>Display program information, version and author
About</translation>
    </message>
    <message>
        <source>Завершение работы приложения с запросом на сохранение карты
Выход</source>
        <translation>Quit the application; prompts to save the map
Exit</translation>
    </message>
    <message>
        <source>Переход к следующей области окна
Следующая область</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>Возврат к предыдущей области окна
Предыдущая область</source>
        <translation>Switch back to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>Показать или скрыть строку состояния
 Переключение строки состояния</source>
        <translation>Show or hide the status bar
 Toggle Status Bar</translation>
    </message>
    <message>
        <source>Изменение размера окна</source>
        <translation>Change the window size</translation>
    </message>
    <message>
        <source>Изменение положения окна</source>
        <translation>Change the window position</translation>
    </message>
    <message>
        <source>Свертывание окна в значок</source>
        <translation>Reduce the window to an icon</translation>
    </message>
    <message>
        <source>Развертывание окна до полного размера</source>
        <translation>Enlarge the window to full size</translation>
    </message>
    <message>
        <source>Закрытие активного окна с запросом на сохранение карты</source>
        <translation>Close the active window; prompts to save the map</translation>
    </message>
    <message>
        <source>Восстановление исходных размеров окна</source>
        <translation>Restore the window to its normal size</translation>
    </message>
    <message>
        <source>Выход из режима предварительного просмотра
Отменить просмотр</source>
        <translation>Close print preview mode
Cancel Preview</translation>
    </message>
    <message>
        <source>Открытие данной карты</source>
        <translation>Open this map</translation>
    </message>
</context>
<context>
    <name>TextChoiceCommands</name>
    <message>
        <source>Язык программы остаётся прежним.</source>
        <translation>The program&apos;s language stays as it is.</translation>
    </message>
    <message>
        <source>Тексты программы будут английскими со следующего запуска.</source>
        <translation>The program&apos;s texts will be English from the next start.</translation>
    </message>
    <message>
        <source>Тексты программы будут русскими со следующего запуска.</source>
        <translation>The program&apos;s texts will be Russian from the next start.</translation>
    </message>
</context>
<context>
    <name>ToolbarHost</name>
    <message>
        <source>Параметры панели «%1»</source>
        <translation>Options of the toolbar “%1”</translation>
    </message>
</context>
<context>
    <name>UserImageEditor</name>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Тёмно-красный</source>
        <translation>Dark Red</translation>
    </message>
    <message>
        <source>Тёмно-зелёный</source>
        <translation>Dark Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Dark Blue</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Светло-серый</source>
        <translation>Light Grey</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Пурпурный</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>UserImages</name>
    <message>
        <source>Файл значков «%1» не прочитан. %2 Он оставлен как есть: новые значки в него не записываются.</source>
        <translation>The image file “%1” was not read. %2 It is left as it is: new images are not written to it.</translation>
    </message>
    <message>
        <source>Он больше %1 байт.</source>
        <translation>It is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>Это не полоса значков %1 x %2 точек.</source>
        <translation>It is not a strip of %1 x %2 pixel images.</translation>
    </message>
    <message>
        <source>Значков слишком много: файл «%1» стал бы больше %2 байт.</source>
        <translation>Too many images: the file “%1” would be larger than %2 bytes.</translation>
    </message>
</context>
</TS>
