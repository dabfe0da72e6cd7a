<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
</TS>
