// The string table: every text of the program's own, by its number.

#include "ResourceIds.h"
#include "Resources.h"

#include <QHash>

namespace {

const QHash<int, QString>& Table()
{
    static const QHash<int, QString> table = {
        {124, QStringLiteral("Стандартный")},
        {125, QStringLiteral("Настройка...")},
        {128, QStringLiteral("Velmora\n\nНовая карта\nФайлы карт для Героев 2 (*.mp2; *.mx2; *.h2c; *.hxc)\n"
                             ".mp2;.mx2;.h2c;.hxc\nVelmora.Document\nVelmora.Document")},
        {306, QStringLiteral("Редактировать")},
        {16243, QStringLiteral("Невозможно создать более %1 панелей инструментов.")},
        {32777, QStringLiteral("Показать информацию о ландшафте")},
        {33000, QStringLiteral("Показать карту крупнее\nКрупнее")},
        {33001, QStringLiteral("Показать карту мельче\nМельче")},
        {33002, QStringLiteral("Показать карту в натуральную величину\n1:1")},
        {33003, QStringLiteral("Показать карту в масштабе 1:2\n1:2")},
        {33004, QStringLiteral("Показать карту в масштабе 1:4\n1:4")},
        {33005, QStringLiteral("Показать карту в масштабе 1:8\n1:8")},
        {33006, QStringLiteral("Показать карту целиком в окне\nВся карта")},
        {33007, QStringLiteral("Обзор карты")},
        {33008, QStringLiteral("Карта")},
        {33010, QStringLiteral("Показать или скрыть объекты на карте\nОбъекты")},
        {33011,
         QStringLiteral("Показать игроков, условия победы и поражения, объекты и тексты карты\nСведения о карте")},
        {33012, QStringLiteral("Показать список объектов карты и искать в нём\nСписок объектов")},
        {33020, QStringLiteral("Показать или скрыть коллекцию карт\nКоллекция карт")},
        {33021, QStringLiteral("Выбор папки, карты которой показывает коллекция\nВыбрать папку…")},
        {33022, QStringLiteral("Показать коллекцию таблицей или значками\nЗначки")},
        {33030, QStringLiteral("Прочитать открытую карту заново с диска\nПеречитать")},
        {33031, QStringLiteral("Открытие следующей карты коллекции, если в ней есть открытая карта, иначе её папки"
                               "\nСледующая карта")},
        {33032, QStringLiteral("Открытие предыдущей карты коллекции, если в ней есть открытая карта, иначе её папки"
                               "\nПредыдущая карта")},
        {33040, QStringLiteral("Тексты программы по-русски, со следующего запуска\nРусский")},
        {33041, QStringLiteral("Тексты программы по-английски, со следующего запуска\nEnglish")},
        {33042, QStringLiteral("Читать тексты карт в кодировке CP1251 (кириллица)\nCP1251")},
        {33043, QStringLiteral("Читать тексты карт в кодировке CP1252 (западноевропейская)\nCP1252")},
        {33044, QStringLiteral("Читать тексты карт в кодировке CP1250 (центральноевропейская)\nCP1250")},
        {57344, QStringLiteral("Velmora")},
        {57345, QStringLiteral("Готово")},
        {57600, QStringLiteral("Создание новой карты\nСоздать")},
        {57601, QStringLiteral("Открытие существующей карты\nОткрыть")},
        {57603, QStringLiteral("Сохранение активной карты\nСохранить")},
        {57604, QStringLiteral("Сохранение активной карты под новым именем\nСохранить как")},
        {57606, QStringLiteral("Изменение принтера и параметров печати\nНастройка печати")},
        {57607, QStringLiteral("Печать активной карты\nПечать")},
        {57608, QStringLiteral("Печать активной карты с использованием текущих параметров\nБыстрая печать")},
        {57609, QStringLiteral("Просмотр карты в полностраничном режиме\nПредварительный просмотр")},
        {57634, QStringLiteral("Копирование выделенного фрагмента в буфер обмена\nКопировать")},
        {57635, QStringLiteral("Удаление выделенного фрагмента в буфер обмена\nВырезать")},
        {57637, QStringLiteral("Вставка содержимого буфера обмена\nВставить")},
        {57643, QStringLiteral("Отмена последнего действия\nОтменить")},
        {57664, QStringLiteral("Вывод сведений о программе, её версии и авторе\nО программе")},
        {57665, QStringLiteral("Завершение работы приложения с запросом на сохранение карты\nВыход")},
        {57680, QStringLiteral("Переход к следующей области окна\nСледующая область")},
        {57681, QStringLiteral("Возврат к предыдущей области окна\nПредыдущая область")},
        {59137, QStringLiteral("CAP")},
        {59138, QStringLiteral("NUM")},
        {59139, QStringLiteral("SCRL")},
        {59393, QStringLiteral("Показать или скрыть строку состояния\n Переключение строки состояния")},
        {61184, QStringLiteral("Изменение размера окна")},
        {61185, QStringLiteral("Изменение положения окна")},
        {61186, QStringLiteral("Свертывание окна в значок")},
        {61187, QStringLiteral("Развертывание окна до полного размера")},
        {61190, QStringLiteral("Закрытие активного окна с запросом на сохранение карты")},
        {61202, QStringLiteral("Восстановление исходных размеров окна")},
        {61445, QStringLiteral("Выход из режима предварительного просмотра\nОтменить просмотр")},
    };
    return table;
}

} // namespace

QString LoadString(int id)
{
    if (id >= Command::FirstRecentFile && id <= Command::LastRecentFile)
        return QStringLiteral("Открытие данной карты");
    return Table().value(id);
}

QString DocumentTemplateField(DocumentField field)
{
    return LoadString(StringId::DocumentTemplate).split('\n').value(static_cast<int>(field));
}
