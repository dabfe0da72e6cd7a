#pragma once

#include <QString>
#include <QStringList>

// The customisation machinery's own texts.
namespace CustomizeStrings {
inline QString DialogCaption() { return QStringLiteral("Настройка"); }
// The pages' tabs, each with a letter of its own, none taken on any page.
inline QString CommandsTab() { return QStringLiteral("Кома&нды"); }
inline QString ToolbarsTab() { return QStringLiteral("&Панели инструментов"); }
inline QString KeyboardTab() { return QStringLiteral("К&лавиатура"); }
inline QString MenuTab() { return QStringLiteral("М&еню"); }
inline QString OptionsTab() { return QStringLiteral("Парамет&ры"); }
inline QString CommandsPage() { return CommandsTab().remove('&'); }
inline QString ToolbarsPage() { return ToolbarsTab().remove('&'); }
inline QString KeyboardPage() { return KeyboardTab().remove('&'); }
inline QString MenuPage() { return MenuTab().remove('&'); }
inline QString OptionsPage() { return OptionsTab().remove('&'); }
inline QString Close() { return QStringLiteral("Закрыть"); }
inline QString AllCommands() { return QStringLiteral("Все команды"); }

inline QString Categories() { return QStringLiteral("К&атегории:"); }
inline QString Category() { return QStringLiteral("&Категория:"); }
inline QString Commands() { return QStringLiteral("Ко&манды:"); }
inline QString CommandList() { return QStringLiteral("Ко&манды:"); }
inline QString Description() { return QStringLiteral("Описание:"); }
inline QString DragHint()
{
    return QStringLiteral("Чтобы добавить команду на панель инструментов или в меню, перетащите её туда из списка "
                          "или выберите место ниже и нажмите «Добавить». Пока открыто это окно, кнопки и пункты меню "
                          "можно перетаскивать, а перетащенные за пределы панелей и меню удаляются. С клавиатуры: "
                          "Delete удаляет выбранную кнопку или пункт, Ctrl со стрелкой передвигает его, Shift+F10 "
                          "открывает меню кнопки.");
}
inline QString AddTo() { return QStringLiteral("&Куда:"); }
inline QString Place() { return QStringLiteral("Мес&то:"); }
inline QString AtTheEnd() { return QStringLiteral("В конец"); }
inline QString AfterSelected() { return QStringLiteral("После выбранного элемента"); }
inline QString Add() { return QStringLiteral("&Добавить"); }
inline QString ToolbarTarget(const QString& title) { return QStringLiteral("Панель «%1»").arg(title); }
inline QString MenuTarget(const QString& path) { return QStringLiteral("Меню «%1»").arg(path); }

inline QString Toolbars() { return QStringLiteral("Панели &инструментов:"); }
inline QString Create() { return QStringLiteral("&Создать..."); }
inline QString Rename() { return QStringLiteral("Переименова&ть..."); }
inline QString Delete() { return QStringLiteral("&Удалить"); }
inline QString Reset() { return QStringLiteral("С&брос"); }
inline QString ShowLabels() { return QStringLiteral("Показывать по&дписи"); }
inline QString ToolbarName() { return QStringLiteral("Имя панели инструментов:"); }
inline QString NewToolbarName(int number) { return QStringLiteral("Настраиваемая %1").arg(number); }
inline QString ConfirmDeleteToolbar(const QString& name)
{
    return QStringLiteral("Удалить панель инструментов «%1»?").arg(name);
}
inline QString ConfirmResetToolbar(const QString& name)
{
    return QStringLiteral("Все изменения панели инструментов «%1» будут отменены. Продолжить?").arg(name);
}

inline QString CurrentKeys() { return QStringLiteral("&Текущие сочетания клавиш:"); }
inline QString NewKeys() { return QStringLiteral("Н&овое сочетание клавиш:"); }
inline QString Assign() { return QStringLiteral("Н&азначить"); }
inline QString Remove() { return QStringLiteral("&Удалить"); }
inline QString ResetAll() { return QStringLiteral("&Сбросить все"); }
inline QString KeysTakenBy(const QString& command) { return QStringLiteral("Сейчас назначено: %1").arg(command); }
inline QString KeysFree() { return QStringLiteral("Не назначено"); }
inline QString ConfirmResetKeys()
{
    return QStringLiteral("Все назначенные сочетания клавиш будут сброшены. Продолжить?");
}

inline QString Menus() { return QStringLiteral("&Меню:"); }
inline QString ShowMenu() { return QStringLiteral("П&оказать"); }
inline QString MenuHint()
{
    return QStringLiteral("Откройте меню, затем перетащите в него команды со страницы «Команды» или перетащите его "
                          "пункты за его пределы, чтобы удалить их.");
}
inline QString ConfirmResetMenu(const QString& name)
{
    return QStringLiteral("Все изменения меню «%1» будут отменены. Продолжить?").arg(name);
}

inline QString PersonalizedMenus() { return QStringLiteral("Персонализированные меню"); }
inline QString AlwaysFullMenus() { return QStringLiteral("&Всегда показывать полные меню"); }
inline QString FullMenusAfterDelay() { return QStringLiteral("Показывать полные меню после &короткой задержки"); }
inline QString ResetUsage() { return QStringLiteral("&Сбросить сведения об использовании"); }
inline QString ConfirmResetUsage()
{
    return QStringLiteral("Сведения о том, какие команды вы использовали, будут удалены, и меню снова покажут "
                          "только основные команды. Продолжить?");
}
inline QString Other() { return QStringLiteral("Другое"); }
inline QString TextLabels() { return QStringLiteral("Показывать подписи под &значками"); }
inline QString MenuAnimation() { return QStringLiteral("&Анимация меню:"); }
inline QStringList MenuAnimations()
{
    return {QStringLiteral("Нет"), QStringLiteral("Развертывание"), QStringLiteral("Скольжение"),
            QStringLiteral("Проявление")};
}
inline QString QuickArrangeHint()
{
    return QStringLiteral("Кнопки панелей инструментов можно перетаскивать и вне этого окна, удерживая Alt или "
                          "Alt+Shift (если Alt с перетаскиванием занят оконным менеджером).");
}
inline QString MenuShadows() { return QStringLiteral("Отбрасывать &тени от меню"); }

inline QString AddOrRemoveButtons() { return QStringLiteral("Добавить или удалить кнопки"); }
inline QString ResetButton() { return QStringLiteral("&Сброс"); }
inline QString DeleteButton() { return QStringLiteral("&Удалить"); }
inline QString ButtonName() { return QStringLiteral("&Имя кнопки..."); }
inline QString ImageOnly() { return QStringLiteral("Только &значок"); }
inline QString TextOnly() { return QStringLiteral("Только &текст"); }
inline QString ImageAndText() { return QStringLiteral("З&начок и текст"); }
inline QString ChangeImage() { return QStringLiteral("Изменить зна&чок..."); }
inline QString BeginGroup() { return QStringLiteral("Начать &группу"); }

inline QString ButtonImageCaption() { return QStringLiteral("Значок кнопки"); }
inline QString CommandImage() { return QStringLiteral("Значок команды"); }
inline QString UserImageName(int number) { return QStringLiteral("Значок пользователя %1").arg(number); }
inline QString UserImagesLabel() { return QStringLiteral("Значки пользователя:"); }
inline QString NoUserImages() { return QStringLiteral("Значков пользователя нет."); }
inline QString DrawImage() { return QStringLiteral("&Нарисовать..."); }
inline QString EditImage() { return QStringLiteral("&Изменить..."); }
inline QString ImageEditorCaption() { return QStringLiteral("Значок пользователя"); }
inline QString PencilTool() { return QStringLiteral("&Карандаш"); }
inline QString FillTool() { return QStringLiteral("&Заливка"); }
inline QString OtherColour() { return QStringLiteral("&Другой цвет..."); }
inline QString ClearImage() { return QStringLiteral("&Очистить"); }
inline QString ImportImage() { return QStringLiteral("И&мпорт..."); }
inline QString ImportFailed(const QString& path, const QString& why)
{
    return QStringLiteral("Не удалось прочитать рисунок «%1»: %2").arg(path, why);
}
inline QString ButtonText() { return QStringLiteral("Текст кнопки:"); }
} // namespace CustomizeStrings
