<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AggArchive</name>
    <message>
        <source>Архив повреждён: %1</source>
        <translation>The archive is damaged: %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать архив: %1</source>
        <translation>The archive could not be read: %1</translation>
    </message>
    <message>
        <source>файл короче заголовка.</source>
        <translation>the file is shorter than its header.</translation>
    </message>
    <message>
        <source>таблица файлов или таблица имён обрезана.</source>
        <translation>the file table or the name table is cut short.</translation>
    </message>
    <message>
        <source>файл %1 выходит за конец архива.</source>
        <translation>the file %1 runs past the end of the archive.</translation>
    </message>
    <message>
        <source>код файла %1 не совпадает с его именем.</source>
        <translation>the code of the file %1 does not match its name.</translation>
    </message>
    <message>
        <source>по его таблице файл %1 занимает %2 байт, а такой файл не бывает больше %3.</source>
        <translation>by its table the file %1 takes %2 bytes, but such a file is never larger than %3.</translation>
    </message>
    <message>
        <source>В архиве нет файла %1.</source>
        <translation>The archive holds no file %1.</translation>
    </message>
</context>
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
    <name>CatalogueLabels</name>
    <message>
        <source>Условие %1</source>
        <translation>Condition %1</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>%1 чел.</source>
        <translation>%1 human</translation>
    </message>
    <message>
        <source>%1 комп.</source>
        <translation>%1 computer</translation>
    </message>
    <message>
        <source>нет игроков</source>
        <translation>no players</translation>
    </message>
    <message>
        <source>Победить всех</source>
        <translation>Defeat all</translation>
    </message>
    <message>
        <source>Захватить город</source>
        <translation>Capture town</translation>
    </message>
    <message>
        <source>Победить героя</source>
        <translation>Defeat hero</translation>
    </message>
    <message>
        <source>Найти артефакт</source>
        <translation>Find artifact</translation>
    </message>
    <message>
        <source>Победа стороны</source>
        <translation>Side wins</translation>
    </message>
    <message>
        <source>Накопить золото</source>
        <translation>Accumulate gold</translation>
    </message>
    <message>
        <source>Потерять всё</source>
        <translation>Lose all</translation>
    </message>
    <message>
        <source>Потерять город</source>
        <translation>Lose town</translation>
    </message>
    <message>
        <source>Потерять героя</source>
        <translation>Lose hero</translation>
    </message>
    <message>
        <source>Срок</source>
        <translation>Time limit</translation>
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
    <name>CommandLine</name>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Параметр «%1» не принимает значения.</source>
        <translation>The option “%1” takes no value.</translation>
    </message>
    <message>
        <source>После «%1» не указано значение.</source>
        <translation>No value follows “%1”.</translation>
    </message>
    <message>
        <source>--scale принимает 1, 2, 4 или 8.</source>
        <translation>--scale takes 1, 2, 4 or 8.</translation>
    </message>
    <message>
        <source>Размер миниатюры должен быть целым числом от 1 до %1.</source>
        <translation>The thumbnail size must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>--language принимает ru или en.</source>
        <translation>--language takes ru or en.</translation>
    </message>
    <message>
        <source>--encoding принимает cp1251, cp1252 или cp1250.</source>
        <translation>--encoding takes cp1251, cp1252 or cp1250.</translation>
    </message>
    <message>
        <source>--stats, --export, --export-dir, --import-graphics, --thumbnail и --catalog нельзя задавать вместе.</source>
        <translation>--stats, --export, --export-dir, --import-graphics, --thumbnail and --catalog cannot be given together.</translation>
    </message>
    <message>
        <source>Окно открывает одну карту за раз.</source>
        <translation>The window opens one map at a time.</translation>
    </message>
    <message>
        <source>--json действует только вместе с --stats или --catalog.</source>
        <translation>--json works only with --stats or --catalog.</translation>
    </message>
    <message>
        <source>--atlas действует только вместе с --export или --export-dir.</source>
        <translation>--atlas works only with --export or --export-dir.</translation>
    </message>
    <message>
        <source>--objects действует только вместе с --export, --export-dir или --thumbnail.</source>
        <translation>--objects works only with --export, --export-dir or --thumbnail.</translation>
    </message>
    <message>
        <source>--scale действует только вместе с --export или --export-dir.</source>
        <translation>--scale works only with --export or --export-dir.</translation>
    </message>
    <message>
        <source>Не указан ни один файл карты.</source>
        <translation>No map file is given.</translation>
    </message>
    <message>
        <source>--export рисует ровно одну карту.</source>
        <translation>--export draws exactly one map.</translation>
    </message>
    <message>
        <source>--import-graphics не принимает файлов карт.</source>
        <translation>--import-graphics takes no map files.</translation>
    </message>
    <message>
        <source>--catalog DIR не принимает файлов карт: он сам находит их в папке.</source>
        <translation>--catalog DIR takes no map files: it finds them in the folder itself.</translation>
    </message>
    <message>
        <source>--thumbnail SIZE ждёт два файла: карту и картинку PNG.</source>
        <translation>--thumbnail SIZE expects two files: the map and the PNG picture.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Вывести число тайлов каждого вида ландшафта.</source>
        <translation>Print the number of tiles of each terrain kind.</translation>
    </message>
    <message>
        <source>Вывести статистику или каталог в формате JSON.</source>
        <translation>Print the statistics or the catalogue as JSON.</translation>
    </message>
    <message>
        <source>Нарисовать карту целиком в картинку PNG.</source>
        <translation>Draw the whole map into a PNG picture.</translation>
    </message>
    <message>
        <source>Нарисовать каждую карту в DIR/&lt;имя карты&gt;.png;
вторая карта того же имени: &lt;имя карты&gt;-2.png, и так далее.</source>
        <translation>Draw each map into DIR/&lt;map name&gt;.png;
a second map of the same name: &lt;map name&gt;-2.png, and so on.</translation>
    </message>
    <message>
        <source>Рисовать карту в масштабе 1:N (N = 1, 2, 4, 8).</source>
        <translation>Draw the map at a scale of 1:N (N = 1, 2, 4, 8).</translation>
    </message>
    <message>
        <source>Взять картинки тайлов из этого файла.</source>
        <translation>Take the tile pictures from this file.</translation>
    </message>
    <message>
        <source>Взять тайлы из графики игры: файла HEROES2.AGG или папки игры.</source>
        <translation>Take the tiles from the game&apos;s graphics: the file HEROES2.AGG or the game&apos;s folder.</translation>
    </message>
    <message>
        <source>Записать миниатюру карты ФАЙЛ, вписанную в SIZE x SIZE точек,
в картинку PNG OUT.png.</source>
        <translation>Write a thumbnail of the map FILE, fitted into SIZE x SIZE pixels,
into the PNG picture OUT.png.</translation>
    </message>
    <message>
        <source>Вывести каталог карт папки DIR и её подпапок: по строке на карту,
столбцы разделены табуляцией.</source>
        <translation>Print a catalogue of the maps in DIR and its subfolders: a line per map,
columns separated by tabs.</translation>
    </message>
    <message>
        <source>Отметить на картинке или миниатюре объекты карты:
города, героев, шахты, монстров и другие.</source>
        <translation>Mark the map&apos;s objects on the picture or thumbnail:
towns, heroes, mines, monsters and others.</translation>
    </message>
    <message>
        <source>Язык программы: ru (русский, по умолчанию) или en (английский).</source>
        <translation>The program&apos;s language: ru (Russian, the default) or en (English).</translation>
    </message>
    <message>
        <source>Кодировка текстов карт: cp1251 (по умолчанию), cp1252 или cp1250.</source>
        <translation>The code page of the maps&apos; texts: cp1251 (the default), cp1252 or cp1250.</translation>
    </message>
    <message>
        <source>Использование: %1 [ФАЙЛ]</source>
        <translation>Usage: %1 [FILE]</translation>
    </message>
    <message>
        <source>%1 --stats [--json] ФАЙЛ...</source>
        <translation>%1 --stats [--json] FILE...</translation>
    </message>
    <message>
        <source>%1 --export OUT.png [--scale N] [--atlas PNG] [--objects] ФАЙЛ</source>
        <translation>%1 --export OUT.png [--scale N] [--atlas PNG] [--objects] FILE</translation>
    </message>
    <message>
        <source>%1 --export-dir DIR [--scale N] [--atlas PNG] [--objects] ФАЙЛ...</source>
        <translation>%1 --export-dir DIR [--scale N] [--atlas PNG] [--objects] FILE...</translation>
    </message>
    <message>
        <source>%1 --thumbnail SIZE [--objects] ФАЙЛ OUT.png</source>
        <translation>%1 --thumbnail SIZE [--objects] FILE OUT.png</translation>
    </message>
    <message>
        <source>Velmora: просмотр карт и статистика ландшафта.</source>
        <translation>Velmora: a map viewer with terrain statistics.</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Аргументы:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Файл карты (.mp2, .mx2, .h2c, .hxc).</source>
        <translation>A map file (.mp2, .mx2, .h2c, .hxc).</translation>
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
    <name>FileErrors</name>
    <message>
        <source>Нет такого файла или папки.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Нет прав на доступ к файлу.</source>
        <translation>No permission to access the file.</translation>
    </message>
    <message>
        <source>Слишком много символических ссылок подряд: возможно, они ссылаются по кругу.</source>
        <translation>Too many symbolic links in a row: they may point in a circle.</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Часть пути не является папкой.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла или путь.</source>
        <translation>The file name or path is too long.</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>На диске не хватает места.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Файл слишком велик.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Открыто слишком много файлов.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода: диск или носитель неисправен.</source>
        <translation>Input/output error: the disk or medium is faulty.</translation>
    </message>
    <message>
        <source>Файл занят.</source>
        <translation>The file is busy.</translation>
    </message>
    <message>
        <source>Такой файл уже есть.</source>
        <translation>The file already exists.</translation>
    </message>
    <message>
        <source>Устройство недоступно.</source>
        <translation>The device is not available.</translation>
    </message>
    <message>
        <source>Не хватает памяти.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Файл временно недоступен.</source>
        <translation>The file is temporarily unavailable.</translation>
    </message>
    <message>
        <source>Действие с файлом прервано.</source>
        <translation>The file operation was interrupted.</translation>
    </message>
    <message>
        <source>Недопустимое имя файла или действие с ним.</source>
        <translation>Invalid file name or operation.</translation>
    </message>
    <message>
        <source>Файл нельзя перенести на другой диск.</source>
        <translation>The file cannot be moved to another disk.</translation>
    </message>
    <message>
        <source>Файл на сетевом диске больше недоступен.</source>
        <translation>The file on the network disk is no longer available.</translation>
    </message>
    <message>
        <source>Системная ошибка номер %1.</source>
        <translation>System error number %1.</translation>
    </message>
    <message>
        <source>Нет прав на чтение папки.</source>
        <translation>No permission to read the folder.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Не удалось записать файл.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Неустранимая ошибка при работе с файлом.</source>
        <translation>A fatal error occurred while working with the file.</translation>
    </message>
    <message>
        <source>Не хватает ресурсов системы: места на диске, памяти или открытых файлов.</source>
        <translation>The system is short of resources: disk space, memory or open files.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Работа с файлом прервана.</source>
        <translation>Work with the file was aborted.</translation>
    </message>
    <message>
        <source>Время ожидания истекло.</source>
        <translation>The operation timed out.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл.</source>
        <translation>The file could not be removed.</translation>
    </message>
    <message>
        <source>Не удалось переименовать файл.</source>
        <translation>The file could not be renamed.</translation>
    </message>
    <message>
        <source>Не удалось перейти к нужному месту в файле.</source>
        <translation>Could not move to the needed position in the file.</translation>
    </message>
    <message>
        <source>Не удалось изменить размер файла.</source>
        <translation>The file&apos;s size could not be changed.</translation>
    </message>
    <message>
        <source>Не удалось изменить права доступа к файлу.</source>
        <translation>The file&apos;s permissions could not be changed.</translation>
    </message>
    <message>
        <source>Не удалось скопировать файл.</source>
        <translation>The file could not be copied.</translation>
    </message>
    <message>
        <source>Ошибка при работе с файлом.</source>
        <translation>An error occurred while working with the file.</translation>
    </message>
    <message>
        <source>Это не картинка, или её формат не поддерживается.</source>
        <translation>This is not a picture, or its format is not supported.</translation>
    </message>
    <message>
        <source>Картинка повреждена или обрезана.</source>
        <translation>The picture is damaged or cut short.</translation>
    </message>
    <message>
        <source>Картинку не удалось прочитать целиком.</source>
        <translation>The picture could not be read whole.</translation>
    </message>
    <message>
        <source>Картинку в таком формате записать нельзя.</source>
        <translation>A picture cannot be written in this format.</translation>
    </message>
    <message>
        <source>Картинка пуста: записывать нечего.</source>
        <translation>The picture is empty: there is nothing to write.</translation>
    </message>
    <message>
        <source>Не удалось закодировать картинку.</source>
        <translation>The picture could not be encoded.</translation>
    </message>
</context>
<context>
    <name>FrameworkStrings</name>
    <message>
        <source>Непредусмотренный формат файла.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>Не удалось открыть документ.</source>
        <translation>Failed to open document.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Без названия</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>GameArchives</name>
    <message>
        <source>В папке нет ни HEROES2X.AGG, ни HEROES2.AGG.</source>
        <translation>The folder holds neither HEROES2X.AGG nor HEROES2.AGG.</translation>
    </message>
</context>
<context>
    <name>GamePalette</name>
    <message>
        <source>Файл палитры повреждён: в нём %1 байт, а нужно 768.</source>
        <translation>The palette file is damaged: it holds %1 bytes instead of 768.</translation>
    </message>
    <message>
        <source>Файл палитры повреждён: значение %1 в байте %2 больше 63.</source>
        <translation>The palette file is damaged: the value %1 in byte %2 is greater than 63.</translation>
    </message>
</context>
<context>
    <name>GraphicsImport</name>
    <message>
        <source>Не удалось записать атлас тайлов %1: %2</source>
        <translation>The tile atlas %1 could not be written: %2</translation>
    </message>
    <message>
        <source>не удалось создать папку.</source>
        <translation>the folder could not be created.</translation>
    </message>
    <message>
        <source>Тайлы игры взяты из %1 и записаны в %2.</source>
        <translation>The game&apos;s tiles were taken from %1 and written to %2.</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы взять графику игры.</source>
        <translation>Not enough memory to take the game&apos;s graphics.</translation>
    </message>
</context>
<context>
    <name>GroundAtlas</name>
    <message>
        <source>GROUND32.TIL не подходит: нужно 432 картинки 32 x 32, а в нём %1 шт. размером %2 x %3.</source>
        <translation>GROUND32.TIL does not fit: 432 pictures of 32 x 32 are needed, but it holds %1 of %2 x %3.</translation>
    </message>
    <message>
        <source>Не хватает памяти для атласа тайлов.</source>
        <translation>Not enough memory for the tile atlas.</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>В этот файл уже записана картинка другой карты в этом запуске: он не перезаписывается.</source>
        <translation>A picture of another map was already written to this file in this run: it is not overwritten.</translation>
    </message>
    <message>
        <source>такой папки нет.</source>
        <translation>no such folder.</translation>
    </message>
</context>
<context>
    <name>MapFolderScan</name>
    <message>
        <source>Папок в коллекции больше %1: прочитаны только первые %1.</source>
        <translation>The collection has more than %1 folders: only the first %1 were read.</translation>
    </message>
    <message>
        <source>Карт в коллекции больше %1: прочитаны только первые %1.</source>
        <translation>The collection has more than %1 maps: only the first %1 were read.</translation>
    </message>
</context>
<context>
    <name>MapGridFile</name>
    <message>
        <source>В файле нет карты.</source>
        <translation>The file holds no map.</translation>
    </message>
</context>
<context>
    <name>MapInfoDialog</name>
    <message>
        <source>Сведения о карте</source>
        <translation>Map Information</translation>
    </message>
</context>
<context>
    <name>MapObjectsReader</name>
    <message>
        <source>файл обрывается в %1</source>
        <translation>the file breaks off in %1</translation>
    </message>
    <message>
        <source>числе обелисков</source>
        <translation>the number of obelisks</translation>
    </message>
    <message>
        <source>последнем номере объекта</source>
        <translation>the last object number</translation>
    </message>
    <message>
        <source>списке городов</source>
        <translation>the list of towns</translation>
    </message>
    <message>
        <source>город %1 из списка стоит вне карты</source>
        <translation>the town %1 of the list stands outside the map</translation>
    </message>
    <message>
        <source>в списке городов есть %1, но на карте там нет города</source>
        <translation>the list of towns has %1, but there is no town there on the map</translation>
    </message>
    <message>
        <source>списке построек</source>
        <translation>the list of buildings</translation>
    </message>
    <message>
        <source>постройка %1 из списка стоит вне карты</source>
        <translation>the building %1 of the list stands outside the map</translation>
    </message>
    <message>
        <source>ряду номеров блоков</source>
        <translation>the row of block numbers</translation>
    </message>
    <message>
        <source>ряд номеров блоков не кончается нулём</source>
        <translation>the row of block numbers does not end with a zero</translation>
    </message>
    <message>
        <source>в файле %1 блоков данных, а места в нём осталось меньше</source>
        <translation>the file has %1 data blocks, but less room is left in it</translation>
    </message>
    <message>
        <source>ряд номеров блоков</source>
        <translation>the row of block numbers</translation>
    </message>
    <message>
        <source>%1 называет блок %2, а блоков в файле %3</source>
        <translation>%1 names block %2, but the file has %3 blocks</translation>
    </message>
    <message>
        <source>блок %1 назван дважды</source>
        <translation>block %1 is named twice</translation>
    </message>
    <message>
        <source>тайл %1</source>
        <translation>tile %1</translation>
    </message>
    <message>
        <source>блоке данных %1</source>
        <translation>data block %1</translation>
    </message>
    <message>
        <source>текст в блоке данных %1 не кончается нулевым байтом</source>
        <translation>the text in data block %1 does not end with a zero byte</translation>
    </message>
    <message>
        <source>блок данных %1 длиной %2 байт, а нужно не меньше %3</source>
        <translation>data block %1 is %2 bytes long, but at least %3 are needed</translation>
    </message>
    <message>
        <source>у города %1 владелец с номером %2, такого цвета нет</source>
        <translation>the town %1 has owner number %2, and there is no such colour</translation>
    </message>
    <message>
        <source>у загадки %1 ответов %2, а места есть для %3</source>
        <translation>the riddle %1 has %2 answers, but there is room for %3</translation>
    </message>
    <message>
        <source>после тайлов в файле больше %1 байт: столько данных объектов не бывает</source>
        <translation>more than %1 bytes follow the tiles: objects never take that much data</translation>
    </message>
    <message>
        <source>файл кончается сразу после тайлов</source>
        <translation>the file ends right after the tiles</translation>
    </message>
    <message>
        <source>числе дополнительных слоёв тайлов</source>
        <translation>the number of additional tile layers</translation>
    </message>
    <message>
        <source>дополнительных слоёв тайлов %1, а в файле нет места на столько</source>
        <translation>there are %1 additional tile layers, but the file has no room for so many</translation>
    </message>
</context>
<context>
    <name>MapPicturePng</name>
    <message>
        <source>Не хватает памяти, чтобы нарисовать карту %1 x %2.</source>
        <translation>Not enough memory to draw the map of %1 x %2.</translation>
    </message>
    <message>
        <source>На карте нет ни одного тайла: рисовать нечего.</source>
        <translation>The map has no tiles: there is nothing to draw.</translation>
    </message>
    <message>
        <source>Карта %1 x %2 слишком велика для PNG: её картинка была бы %3 x %4 точек, а PNG допускает не больше %5 точек по каждой стороне.</source>
        <translation>The map of %1 x %2 is too large for PNG: its picture would be %3 x %4 pixels, and PNG allows at most %5 pixels on each side.</translation>
    </message>
    <message>
        <source>Сохранение картинки отменено.</source>
        <translation>Saving the picture was cancelled.</translation>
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
    <name>MonsterLabel</name>
    <message>
        <source>Крестьянин</source>
        <translation>Peasant</translation>
    </message>
    <message>
        <source>Лучник</source>
        <translation>Archer</translation>
    </message>
    <message>
        <source>Стрелок</source>
        <translation>Ranger</translation>
    </message>
    <message>
        <source>Копейщик</source>
        <translation>Pikeman</translation>
    </message>
    <message>
        <source>Алебардщик</source>
        <translation>Veteran Pikeman</translation>
    </message>
    <message>
        <source>Мечник</source>
        <translation>Swordsman</translation>
    </message>
    <message>
        <source>Мастер меча</source>
        <translation>Master Swordsman</translation>
    </message>
    <message>
        <source>Кавалерист</source>
        <translation>Cavalry</translation>
    </message>
    <message>
        <source>Чемпион</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Паладин</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>Крестоносец</source>
        <translation>Crusader</translation>
    </message>
    <message>
        <source>Гоблин</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Орк</source>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Вождь орков</source>
        <translation>Orc Chief</translation>
    </message>
    <message>
        <source>Волк</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Огр</source>
        <translation>Ogre</translation>
    </message>
    <message>
        <source>Огр-лорд</source>
        <translation>Ogre Lord</translation>
    </message>
    <message>
        <source>Тролль</source>
        <translation>Troll</translation>
    </message>
    <message>
        <source>Боевой тролль</source>
        <translation>War Troll</translation>
    </message>
    <message>
        <source>Циклоп</source>
        <translation>Cyclops</translation>
    </message>
    <message>
        <source>Фея</source>
        <translation>Sprite</translation>
    </message>
    <message>
        <source>Гном</source>
        <translation>Dwarf</translation>
    </message>
    <message>
        <source>Боевой гном</source>
        <translation>Battle Dwarf</translation>
    </message>
    <message>
        <source>Эльф</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Высший эльф</source>
        <translation>Grand Elf</translation>
    </message>
    <message>
        <source>Друид</source>
        <translation>Druid</translation>
    </message>
    <message>
        <source>Высший друид</source>
        <translation>Greater Druid</translation>
    </message>
    <message>
        <source>Единорог</source>
        <translation>Unicorn</translation>
    </message>
    <message>
        <source>Феникс</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Кентавр</source>
        <translation>Centaur</translation>
    </message>
    <message>
        <source>Горгулья</source>
        <translation>Gargoyle</translation>
    </message>
    <message>
        <source>Грифон</source>
        <translation>Griffin</translation>
    </message>
    <message>
        <source>Минотавр</source>
        <translation>Minotaur</translation>
    </message>
    <message>
        <source>Король минотавров</source>
        <translation>Minotaur King</translation>
    </message>
    <message>
        <source>Гидра</source>
        <translation>Hydra</translation>
    </message>
    <message>
        <source>Зелёный дракон</source>
        <translation>Green Dragon</translation>
    </message>
    <message>
        <source>Красный дракон</source>
        <translation>Red Dragon</translation>
    </message>
    <message>
        <source>Чёрный дракон</source>
        <translation>Black Dragon</translation>
    </message>
    <message>
        <source>Полурослик</source>
        <translation>Halfling</translation>
    </message>
    <message>
        <source>Кабан</source>
        <translation>Boar</translation>
    </message>
    <message>
        <source>Железный голем</source>
        <translation>Iron Golem</translation>
    </message>
    <message>
        <source>Стальной голем</source>
        <translation>Steel Golem</translation>
    </message>
    <message>
        <source>Птица Рух</source>
        <translation>Roc</translation>
    </message>
    <message>
        <source>Маг</source>
        <translation>Mage</translation>
    </message>
    <message>
        <source>Архимаг</source>
        <translation>Archmage</translation>
    </message>
    <message>
        <source>Великан</source>
        <translation>Giant</translation>
    </message>
    <message>
        <source>Титан</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Скелет</source>
        <translation>Skeleton</translation>
    </message>
    <message>
        <source>Зомби</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Зомби-мутант</source>
        <translation>Mutant Zombie</translation>
    </message>
    <message>
        <source>Мумия</source>
        <translation>Mummy</translation>
    </message>
    <message>
        <source>Королевская мумия</source>
        <translation>Royal Mummy</translation>
    </message>
    <message>
        <source>Вампир</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>Лорд вампиров</source>
        <translation>Vampire Lord</translation>
    </message>
    <message>
        <source>Лич</source>
        <translation>Lich</translation>
    </message>
    <message>
        <source>Могучий лич</source>
        <translation>Power Lich</translation>
    </message>
    <message>
        <source>Костяной дракон</source>
        <translation>Bone Dragon</translation>
    </message>
    <message>
        <source>Разбойник</source>
        <translation>Rogue</translation>
    </message>
    <message>
        <source>Кочевник</source>
        <translation>Nomad</translation>
    </message>
    <message>
        <source>Призрак</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Джинн</source>
        <translation>Genie</translation>
    </message>
    <message>
        <source>Медуза</source>
        <translation>Medusa</translation>
    </message>
    <message>
        <source>Земляной элементаль</source>
        <translation>Earth Elemental</translation>
    </message>
    <message>
        <source>Воздушный элементаль</source>
        <translation>Air Elemental</translation>
    </message>
    <message>
        <source>Огненный элементаль</source>
        <translation>Fire Elemental</translation>
    </message>
    <message>
        <source>Водяной элементаль</source>
        <translation>Water Elemental</translation>
    </message>
</context>
<context>
    <name>ObjectLabels</name>
    <message>
        <source>Рыцарь</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Варвар</source>
        <translation>Barbarian</translation>
    </message>
    <message>
        <source>Волшебница</source>
        <translation>Sorceress</translation>
    </message>
    <message>
        <source>Чернокнижник</source>
        <translation>Warlock</translation>
    </message>
    <message>
        <source>Маг</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Некромант</source>
        <translation>Necromancer</translation>
    </message>
    <message>
        <source>условие с кодом %1, параметры: %2</source>
        <translation>condition with code %1, parameters: %2</translation>
    </message>
    <message>
        <source>вероятно, %1</source>
        <translation>likely %1</translation>
    </message>
    <message>
        <source>синего</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>зелёного</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>красного</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>жёлтого</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>оранжевого</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>фиолетового</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 против %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>Монстры (%1)</source>
        <translation>Monsters (%1)</translation>
    </message>
    <message>
        <source>Лёгкая</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Обычная</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сложная</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Эксперт</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>не указана</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>нейтральный</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>Несколько рас</source>
        <translation>Multiple races</translation>
    </message>
    <message>
        <source>Случайная раса</source>
        <translation>Random race</translation>
    </message>
    <message>
        <source>раса с кодом %1</source>
        <translation>race with code %1</translation>
    </message>
    <message>
        <source>Лесопилка</source>
        <translation>Sawmill</translation>
    </message>
    <message>
        <source>Алхимическая лаборатория</source>
        <translation>Alchemist Lab</translation>
    </message>
    <message>
        <source>Рудник руды</source>
        <translation>Ore Mine</translation>
    </message>
    <message>
        <source>Серный рудник</source>
        <translation>Sulfur Mine</translation>
    </message>
    <message>
        <source>Кристальный рудник</source>
        <translation>Crystal Mine</translation>
    </message>
    <message>
        <source>Рудник самоцветов</source>
        <translation>Gems Mine</translation>
    </message>
    <message>
        <source>Золотой рудник</source>
        <translation>Gold Mine</translation>
    </message>
    <message>
        <source>Маяк</source>
        <translation>Lighthouse</translation>
    </message>
    <message>
        <source>Город драконов</source>
        <translation>Dragon City</translation>
    </message>
    <message>
        <source>Заброшенный рудник</source>
        <translation>Abandoned Mine</translation>
    </message>
    <message>
        <source>Постройка с кодом %1</source>
        <translation>Building with code %1</translation>
    </message>
    <message>
        <source>монстр с номером %1</source>
        <translation>monster number %1</translation>
    </message>
    <message>
        <source>дерево</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>ртуть</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>руда</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>сера</source>
        <translation>Sulfur</translation>
    </message>
    <message>
        <source>кристаллы</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>самоцветы</source>
        <translation>Gems</translation>
    </message>
    <message>
        <source>золото</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>ресурс с номером %1</source>
        <translation>resource number %1</translation>
    </message>
    <message>
        <source>человек или компьютер</source>
        <translation>human or computer</translation>
    </message>
    <message>
        <source>только человек</source>
        <translation>human only</translation>
    </message>
    <message>
        <source>только компьютер</source>
        <translation>computer only</translation>
    </message>
    <message>
        <source>никто</source>
        <translation>nobody</translation>
    </message>
    <message>
        <source>победить всех врагов</source>
        <translation>defeat all enemies</translation>
    </message>
    <message>
        <source>захватить город %1</source>
        <translation>capture the town %1</translation>
    </message>
    <message>
        <source>победить героя %1</source>
        <translation>defeat the hero %1</translation>
    </message>
    <message>
        <source>найти артефакт (параметры: %1)</source>
        <translation>find an artifact (parameters: %1)</translation>
    </message>
    <message>
        <source>победа одной стороны над другой (параметры: %1)</source>
        <translation>one side defeats the other (parameters: %1)</translation>
    </message>
    <message>
        <source>победа одной стороны над другой: %1</source>
        <translation>one side defeats the other: %1</translation>
    </message>
    <message>
        <source>накопить %1 золота</source>
        <translation>accumulate %1 gold</translation>
    </message>
    <message>
        <source>потерять все города и всех героев</source>
        <translation>lose all towns and all heroes</translation>
    </message>
    <message>
        <source>потерять город %1</source>
        <translation>lose the town %1</translation>
    </message>
    <message>
        <source>потерять героя %1</source>
        <translation>lose the hero %1</translation>
    </message>
    <message>
        <source>Замок «%1» — %2</source>
        <translation>Castle “%1” — %2</translation>
    </message>
    <message>
        <source>Город «%1» — %2</source>
        <translation>Town “%1” — %2</translation>
    </message>
    <message>
        <source>Герой — %1</source>
        <translation>Hero — %1</translation>
    </message>
    <message>
        <source>Случайные монстры</source>
        <translation>Random monsters</translation>
    </message>
    <message>
        <source>Ресурс (%1)</source>
        <translation>Resource (%1)</translation>
    </message>
    <message>
        <source>Случайный ресурс</source>
        <translation>Random resource</translation>
    </message>
    <message>
        <source>Артефакт</source>
        <translation>Artifact</translation>
    </message>
    <message>
        <source>Указатель</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Бутылка</source>
        <translation>Bottle</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Сфинкс</source>
        <translation>Sphinx</translation>
    </message>
    <message>
        <source>Обелиск</source>
        <translation>Obelisk</translation>
    </message>
    <message>
        <source>Города и замки:</source>
        <translation>Towns and castles:</translation>
    </message>
    <message>
        <source>Герои:</source>
        <translation>Heroes:</translation>
    </message>
    <message>
        <source>Шахты и постройки:</source>
        <translation>Mines and buildings:</translation>
    </message>
    <message>
        <source>Монстры:</source>
        <translation>Monsters:</translation>
    </message>
    <message>
        <source>Указатели:</source>
        <translation>Signs:</translation>
    </message>
    <message>
        <source>Бутылки:</source>
        <translation>Bottles:</translation>
    </message>
    <message>
        <source>События:</source>
        <translation>Events:</translation>
    </message>
    <message>
        <source>Загадки:</source>
        <translation>Riddles:</translation>
    </message>
    <message>
        <source>Слухи:</source>
        <translation>Rumours:</translation>
    </message>
    <message>
        <source>События по дням:</source>
        <translation>Day events:</translation>
    </message>
    <message>
        <source>Обелиски:</source>
        <translation>Obelisks:</translation>
    </message>
    <message>
        <source>день %1, один раз</source>
        <translation>day %1, once</translation>
    </message>
    <message>
        <source>Размер: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
    <message>
        <source>Объекты карты:</source>
        <translation>Map objects:</translation>
    </message>
    <message>
        <source>Загадка сфинкса %1:</source>
        <translation>Sphinx riddle %1:</translation>
    </message>
    <message>
        <source>  Ответы: %1</source>
        <translation>  Answers: %1</translation>
    </message>
    <message>
        <source>Сложность: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>Игрок: %1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>Победа: %1</source>
        <translation>Victory: %1</translation>
    </message>
    <message>
        <source>Поражение: %1</source>
        <translation>Loss: %1</translation>
    </message>
    <message>
        <source>Объекты карты не прочитаны: %1</source>
        <translation>The map&apos;s objects were not read: %1</translation>
    </message>
    <message numerus="yes">
        <source>не успеть за %n дн.</source>
        <translation>
            <numerusform>run out of time after %n day</numerusform>
            <numerusform>run out of time after %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>день %1, затем каждые %n дн.</source>
        <translation>
            <numerusform>day %1, then every day</numerusform>
            <numerusform>day %1, then every %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ObjectList</name>
    <message>
        <source>Ответы: %1</source>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>День %1, один раз</source>
        <translation>Day %1, once</translation>
    </message>
    <message>
        <source>Города и замки</source>
        <translation>Towns and castles</translation>
    </message>
    <message>
        <source>Герои</source>
        <translation>Heroes</translation>
    </message>
    <message>
        <source>Шахты и постройки</source>
        <translation>Mines and buildings</translation>
    </message>
    <message>
        <source>Монстры</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Артефакты</source>
        <translation>Artifacts</translation>
    </message>
    <message>
        <source>Ресурсы</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Указатели</source>
        <translation>Signs</translation>
    </message>
    <message>
        <source>Бутылки</source>
        <translation>Bottles</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>События по дням</source>
        <translation>Day events</translation>
    </message>
    <message>
        <source>Загадки</source>
        <translation>Riddles</translation>
    </message>
    <message>
        <source>Слухи</source>
        <translation>Rumours</translation>
    </message>
    <message>
        <source>Обелиски</source>
        <translation>Obelisks</translation>
    </message>
    <message>
        <source>Слух: %1</source>
        <translation>Rumour: %1</translation>
    </message>
    <message numerus="yes">
        <source>День %1, затем каждые %n дн.</source>
        <translation>
            <numerusform>Day %1, then every day</numerusform>
            <numerusform>Day %1, then every %n days</numerusform>
        </translation>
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
    <name>PngBandWriter</name>
    <message>
        <source>Не хватает памяти, чтобы записать картинку PNG.</source>
        <translation>Not enough memory to write the PNG picture.</translation>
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
    <name>SafeWrite</name>
    <message>
        <source>Файл сменился, пока писалась его новая версия: он оставлен как есть.</source>
        <translation>The file changed while its new version was being written: it was left as it is.</translation>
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
    <name>ShellRegistration</name>
    <message>
        <source>Не удалось создать папку.</source>
        <translation>The folder could not be created.</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
</context>
<context>
    <name>ShellSwitches</name>
    <message>
        <source>Можно задать только один из ключей /p, /pt, /Register, /Unregister, /dde, /RestartByRestartManager.</source>
        <translation>Only one of the switches /p, /pt, /Register, /Unregister, /dde, /RestartByRestartManager can be given.</translation>
    </message>
    <message>
        <source>После /p нужен один файл карты.</source>
        <translation>/p needs one map file after it.</translation>
    </message>
    <message>
        <source>После /pt нужны файл карты, принтер, драйвер и порт.</source>
        <translation>/pt needs a map file, a printer, a driver and a port after it.</translation>
    </message>
    <message>
        <source>Этот ключ не принимает других аргументов.</source>
        <translation>This switch takes no other arguments.</translation>
    </message>
</context>
<context>
    <name>StatsReport</name>
    <message>
        <source>Вне видов ландшафта:</source>
        <translation>Unclassified:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Сложность:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Игрок:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Победа:</source>
        <translation>Victory:</translation>
    </message>
    <message>
        <source>Поражение:</source>
        <translation>Loss:</translation>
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
    <name>TerrainAtlasSource</name>
    <message>
        <source>Атлас тайлов: из графики игры, %1</source>
        <translation>Tile atlas: from the game&apos;s graphics, %1</translation>
    </message>
    <message>
        <source>Атлас тайлов: рядом с программой, %1</source>
        <translation>Tile atlas: beside the program, %1</translation>
    </message>
    <message>
        <source>Атлас тайлов: не найден, тайлы рисуются чёрными.</source>
        <translation>Tile atlas: not found, tiles are drawn black.</translation>
    </message>
</context>
<context>
    <name>TerrainLabels</name>
    <message>
        <source>Вода:</source>
        <translation>Water:</translation>
    </message>
    <message>
        <source>Трава:</source>
        <translation>Grass:</translation>
    </message>
    <message>
        <source>Снег:</source>
        <translation>Snow:</translation>
    </message>
    <message>
        <source>Болото:</source>
        <translation>Swamp:</translation>
    </message>
    <message>
        <source>Лава:</source>
        <translation>Lava:</translation>
    </message>
    <message>
        <source>Пустыня:</source>
        <translation>Desert:</translation>
    </message>
    <message>
        <source>Грязь:</source>
        <translation>Dirt:</translation>
    </message>
    <message>
        <source>Пустошь:</source>
        <translation>Wasteland:</translation>
    </message>
    <message>
        <source>Побережье:</source>
        <translation>Beach:</translation>
    </message>
    <message>
        <source>Всего тайлов:</source>
        <translation>Total tiles:</translation>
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
    <name>ThumbnailCache</name>
    <message>
        <source>Не удалось создать папку миниатюр %1: %2</source>
        <translation>The thumbnail folder %1 could not be created: %2</translation>
    </message>
    <message>
        <source>На месте миниатюры папка: она оставлена как есть.</source>
        <translation>A folder stands where the thumbnail goes: it was left as it is.</translation>
    </message>
    <message>
        <source>На месте миниатюры файл другого пользователя: он оставлен как есть.</source>
        <translation>Another user&apos;s file stands where the thumbnail goes: it was left as it is.</translation>
    </message>
    <message>
        <source>Миниатюра %1 не записана. %2</source>
        <translation>The thumbnail %1 was not written. %2</translation>
    </message>
    <message>
        <source>Миниатюра не записана: картинки нет.</source>
        <translation>The thumbnail was not written: there is no picture.</translation>
    </message>
</context>
<context>
    <name>ThumbnailCommand</name>
    <message>
        <source>На карте нет ни одного тайла: рисовать нечего.</source>
        <translation>The map has no tiles: there is nothing to draw.</translation>
    </message>
</context>
<context>
    <name>ThumbnailPng</name>
    <message>
        <source>Не хватает памяти, чтобы записать картинку PNG.</source>
        <translation>Not enough memory to write the PNG picture.</translation>
    </message>
</context>
<context>
    <name>TileAtlas</name>
    <message>
        <source>Картинка %1 x %2 точек слишком велика для картинки тайлов: допускается не больше %3 x %3.</source>
        <translation>A picture of %1 x %2 pixels is too large for a tile picture: at most %3 x %3 is allowed.</translation>
    </message>
</context>
<context>
    <name>TileDescription</name>
    <message>
        <source>вне видов ландшафта</source>
        <translation>outside the terrain kinds</translation>
    </message>
    <message>
        <source>, отражено по горизонтали и по вертикали</source>
        <translation>, mirrored horizontally and vertically</translation>
    </message>
    <message>
        <source>, отражено по горизонтали</source>
        <translation>, mirrored horizontally</translation>
    </message>
    <message>
        <source>, отражено по вертикали</source>
        <translation>, mirrored vertically</translation>
    </message>
    <message>
        <source>Колонка %1, строка %2: %3, изображение %4%5</source>
        <translation>Column %1, row %2: %3, image %4%5</translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Файл картинок повреждён: он короче своего заголовка.</source>
        <translation>The picture file is damaged: it is shorter than its header.</translation>
    </message>
    <message>
        <source>Файл картинок повреждён: по заголовку в нём %1 байт картинок, а есть только %2.</source>
        <translation>The picture file is damaged: by its header it holds %1 bytes of pictures, but there are only %2.</translation>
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
<context>
    <name>WriteTarget</name>
    <message>
        <source>Картинку нельзя записать в файл карты: выберите имя с расширением .png.</source>
        <translation>A picture cannot be written into a map file: choose a name ending in .png.</translation>
    </message>
    <message>
        <source>Картинка легла бы в файл карты %1, а карта никогда не заменяется картинкой. Выберите другое имя.</source>
        <translation>The picture would land in the map file %1, and a map is never replaced by a picture. Choose another name.</translation>
    </message>
    <message>
        <source>Это папка: картинку можно записать только в обычный файл.</source>
        <translation>This is a folder: a picture can only be written into a regular file.</translation>
    </message>
    <message>
        <source>Это не обычный файл (канал, устройство или сокет): картинку можно записать только в обычный файл.</source>
        <translation>This is not a regular file (a pipe, device or socket): a picture can only be written into a regular file.</translation>
    </message>
    <message>
        <source>Это имя файла карты, а карта никогда не заменяется.</source>
        <translation>This is the name of a map file, and a map is never replaced.</translation>
    </message>
    <message>
        <source>На этом месте файл карты %1, а карта никогда не заменяется.</source>
        <translation>The map file %1 stands there, and a map is never replaced.</translation>
    </message>
    <message>
        <source>На этом месте папка, а не файл: она оставлена как есть.</source>
        <translation>A folder, not a file, stands there: it was left as it is.</translation>
    </message>
    <message>
        <source>На этом месте не обычный файл (канал, устройство или сокет): он оставлен как есть.</source>
        <translation>Something other than a regular file (a pipe, device or socket) stands there: it was left as it is.</translation>
    </message>
    <message>
        <source>Это ссылка на чужой файл %1: он оставлен как есть.</source>
        <translation>This is a link to another user&apos;s file %1: it was left as it is.</translation>
    </message>
    <message>
        <source>Файл %1 принадлежит другому пользователю: он оставлен как есть.</source>
        <translation>The file %1 belongs to another user: it was left as it is.</translation>
    </message>
</context>
</TS>
