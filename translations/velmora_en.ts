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
    <name>MapInfoDialog</name>
    <message>
        <source>Сведения о карте</source>
        <translation>Map Facts</translation>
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
</TS>
