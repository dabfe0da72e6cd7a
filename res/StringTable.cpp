// The string table: every text of the program's own, by its number.

#include "ResourceIds.h"
#include "Resources.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts as the sources write them, in Russian; they are translated each
// time they are read. The program's name and the lock keys' names are the
// same in every language, so the translation leaves them out.
const QHash<int, const char*>& Table()
{
    // Keyed by the numbers of ResourceIds.h, plus a few, such as 61184 to 61202, that have no
    // named constant there. A "\n" splits a text into a longer description and a short name; e.g.
    // 33000 holds "Показать карту крупнее" and "Крупнее", and LoadString returns both parts
    // together. String 128 is the document template: seven fields split by "\n", in DocumentField
    // order.
    static const QHash<int, const char*> table = {
        {124, QT_TRANSLATE_NOOP("StringTable", "Стандартный")},
        {125, QT_TRANSLATE_NOOP("StringTable", "Настройка...")},
        {128, QT_TRANSLATE_NOOP("StringTable",
                                "Velmora\n\nНовая карта\nФайлы карт для Героев 2 (*.mp2; *.mx2; *.h2c; *.hxc)\n"
                                ".mp2;.mx2;.h2c;.hxc\nVelmora.Document\nVelmora.Document")},
        {306, QT_TRANSLATE_NOOP("StringTable", "Редактировать")},
        {16243, QT_TRANSLATE_NOOP("StringTable", "Невозможно создать более %1 панелей инструментов.")},
        {32777, QT_TRANSLATE_NOOP("StringTable", "Показать информацию о ландшафте")},
        {33000, QT_TRANSLATE_NOOP("StringTable", "Показать карту крупнее\nКрупнее")},
        {33001, QT_TRANSLATE_NOOP("StringTable", "Показать карту мельче\nМельче")},
        {33002, QT_TRANSLATE_NOOP("StringTable", "Показать карту в натуральную величину\n1:1")},
        {33003, QT_TRANSLATE_NOOP("StringTable", "Показать карту в масштабе 1:2\n1:2")},
        {33004, QT_TRANSLATE_NOOP("StringTable", "Показать карту в масштабе 1:4\n1:4")},
        {33005, QT_TRANSLATE_NOOP("StringTable", "Показать карту в масштабе 1:8\n1:8")},
        {33006, QT_TRANSLATE_NOOP("StringTable", "Показать карту целиком в окне\nВся карта")},
        {33007, QT_TRANSLATE_NOOP("StringTable", "Обзор карты")},
        {33008, QT_TRANSLATE_NOOP("StringTable", "Карта")},
        {33010, QT_TRANSLATE_NOOP("StringTable", "Показать или скрыть объекты на карте\nОбъекты")},
        {33011,
         QT_TRANSLATE_NOOP("StringTable",
                           "Показать игроков, условия победы и поражения, объекты и тексты карты\nСведения о карте")},
        {33012, QT_TRANSLATE_NOOP("StringTable", "Показать список объектов карты и искать в нём\nСписок объектов")},
        {33020, QT_TRANSLATE_NOOP("StringTable", "Показать или скрыть коллекцию карт\nКоллекция карт")},
        {33021, QT_TRANSLATE_NOOP("StringTable", "Выбор папки, карты которой показывает коллекция\nВыбрать папку…")},
        {33022, QT_TRANSLATE_NOOP("StringTable", "Показать коллекцию таблицей или значками\nЗначки")},
        {33030, QT_TRANSLATE_NOOP("StringTable", "Прочитать открытую карту заново с диска\nПеречитать")},
        {33031, QT_TRANSLATE_NOOP("StringTable",
                                  "Открытие следующей карты коллекции, если в ней есть открытая карта, иначе её папки"
                                  "\nСледующая карта")},
        {33032, QT_TRANSLATE_NOOP("StringTable",
                                  "Открытие предыдущей карты коллекции, если в ней есть открытая карта, иначе её папки"
                                  "\nПредыдущая карта")},
        {33040, QT_TRANSLATE_NOOP("StringTable", "Тексты программы по-русски, со следующего запуска\nРусский")},
        {33041, QT_TRANSLATE_NOOP("StringTable", "Тексты программы по-английски, со следующего запуска\nEnglish")},
        {33042, QT_TRANSLATE_NOOP("StringTable", "Читать тексты карт в кодировке CP1251 (кириллица)\nCP1251")},
        {33043, QT_TRANSLATE_NOOP("StringTable", "Читать тексты карт в кодировке CP1252 (западноевропейская)\nCP1252")},
        {33044,
         QT_TRANSLATE_NOOP("StringTable", "Читать тексты карт в кодировке CP1250 (центральноевропейская)\nCP1250")},
        {57344, "Velmora"},
        {57345, QT_TRANSLATE_NOOP("StringTable", "Готово")},
        {57600, QT_TRANSLATE_NOOP("StringTable", "Создание новой карты\nСоздать")},
        {57601, QT_TRANSLATE_NOOP("StringTable", "Открытие существующей карты\nОткрыть")},
        {57603, QT_TRANSLATE_NOOP("StringTable", "Сохранение активной карты\nСохранить")},
        {57604, QT_TRANSLATE_NOOP("StringTable", "Сохранение активной карты под новым именем\nСохранить как")},
        {57606, QT_TRANSLATE_NOOP("StringTable", "Изменение принтера и параметров печати\nНастройка печати")},
        {57607, QT_TRANSLATE_NOOP("StringTable", "Печать активной карты\nПечать")},
        {57608,
         QT_TRANSLATE_NOOP("StringTable", "Печать активной карты с использованием текущих параметров\nБыстрая печать")},
        {57609, QT_TRANSLATE_NOOP("StringTable", "Просмотр карты в полностраничном режиме\nПредварительный просмотр")},
        {57634, QT_TRANSLATE_NOOP("StringTable", "Копирование выделенного фрагмента в буфер обмена\nКопировать")},
        {57635, QT_TRANSLATE_NOOP("StringTable", "Удаление выделенного фрагмента в буфер обмена\nВырезать")},
        {57637, QT_TRANSLATE_NOOP("StringTable", "Вставка содержимого буфера обмена\nВставить")},
        {57643, QT_TRANSLATE_NOOP("StringTable", "Отмена последнего действия\nОтменить")},
        {57664, QT_TRANSLATE_NOOP("StringTable", "Вывод сведений о программе, её версии и авторе\nО программе")},
        {57665, QT_TRANSLATE_NOOP("StringTable", "Завершение работы приложения с запросом на сохранение карты\nВыход")},
        {57680, QT_TRANSLATE_NOOP("StringTable", "Переход к следующей области окна\nСледующая область")},
        {57681, QT_TRANSLATE_NOOP("StringTable", "Возврат к предыдущей области окна\nПредыдущая область")},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59393,
         QT_TRANSLATE_NOOP("StringTable", "Показать или скрыть строку состояния\n Переключение строки состояния")},
        {61184, QT_TRANSLATE_NOOP("StringTable", "Изменение размера окна")},
        {61185, QT_TRANSLATE_NOOP("StringTable", "Изменение положения окна")},
        {61186, QT_TRANSLATE_NOOP("StringTable", "Свертывание окна в значок")},
        {61187, QT_TRANSLATE_NOOP("StringTable", "Развертывание окна до полного размера")},
        {61190, QT_TRANSLATE_NOOP("StringTable", "Закрытие активного окна с запросом на сохранение карты")},
        {61202, QT_TRANSLATE_NOOP("StringTable", "Восстановление исходных размеров окна")},
        {61445, QT_TRANSLATE_NOOP("StringTable", "Выход из режима предварительного просмотра\nОтменить просмотр")},
    };
    return table;
}

// The sixteen recent-file commands, FirstRecentFile (57616) to LastRecentFile (57631), share one
// text. They are answered before the table is looked at, so none of them needs an entry.
const char* SourceString(int id)
{
    if (id >= Command::FirstRecentFile && id <= Command::LastRecentFile)
        return QT_TRANSLATE_NOOP("StringTable", "Открытие данной карты");
    // nullptr as the default keeps a missing number apart from a present text, and LoadString
    // turns it into an empty string.
    return Table().value(id, nullptr);
}

} // namespace

// Translates at each call, in the "StringTable" context that the QT_TRANSLATE_NOOP marks name,
// with the Russian source as the key. A text with no translation, such as "Velmora" or "CAP",
// comes back as written. Because the lookup is repeated on every call, a later language change
// shows on the next read.
QString LoadString(int id)
{
    const char* source = SourceString(id);
    return source ? QCoreApplication::translate("StringTable", source) : QString();
}

// The field's enum value is its line in the template, counted from 0 after splitting at "\n".
// FilterExtensions, 4, gives ".mp2;.mx2;.h2c;.hxc" in every language, while FilterName, 3, follows
// the translation.
QString DocumentTemplateField(DocumentField field)
{
    // The extensions and the file type's names are keys the desktop and the
    // open dialog work with: the same in every language.
    const bool shown = field == DocumentField::WindowTitle || field == DocumentField::DocumentName
                       || field == DocumentField::NewFileName || field == DocumentField::FilterName;
    // Both branches split the same seven-line layout, so a translation of string 128 must keep its
    // lines in that order for the shown fields to come out right.
    const QString text =
        shown ? LoadString(StringId::DocumentTemplate) : QString::fromUtf8(SourceString(StringId::DocumentTemplate));
    // QStringList::value gives an empty string for an index past the last line, so a field missing
    // from the text comes back empty.
    return text.split('\n').value(static_cast<int>(field));
}
