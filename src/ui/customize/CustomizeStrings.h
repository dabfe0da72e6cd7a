/*
 * Gathers every visible text of the customisation dialog and its helpers as static functions,
 * grouped by page: the dialog and its tabs, the commands, toolbars, keyboard, menu and options
 * pages, the button context menu and the image editor. Each text goes through tr when it is asked
 * for, so nothing is cached. Texts with placeholders fill them with arg before returning.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The customisation machinery's own texts, in the language of the moment.
class CustomizeStrings {
    // Gives the class tr under the context CustomizeStrings without deriving from QObject;
    // translations are looked up by that context.
    Q_DECLARE_TR_FUNCTIONS(CustomizeStrings)

public:
    static QString DialogCaption() { return tr("Настройка"); }
    // The pages' tabs, each with a letter of its own, none taken on any page.
    static QString CommandsTab() { return tr("Кома&нды"); }
    static QString ToolbarsTab() { return tr("&Панели инструментов"); }
    static QString KeyboardTab() { return tr("К&лавиатура"); }
    static QString MenuTab() { return tr("М&еню"); }
    static QString OptionsTab() { return tr("Парамет&ры"); }
    // Page names reuse the tab texts without the mnemonic ampersand, e.g. "М&еню" becomes "Меню",
    // so a translated tab and its page name cannot drift apart.
    static QString CommandsPage() { return CommandsTab().remove('&'); }
    static QString ToolbarsPage() { return ToolbarsTab().remove('&'); }
    static QString KeyboardPage() { return KeyboardTab().remove('&'); }
    static QString MenuPage() { return MenuTab().remove('&'); }
    static QString OptionsPage() { return OptionsTab().remove('&'); }
    static QString Close() { return tr("Закрыть"); }
    static QString AllCommands() { return tr("Все команды"); }

    // Labels of the commands page; the ampersand marks each label's access letter.
    static QString Categories() { return tr("К&атегории:"); }
    static QString Category() { return tr("&Категория:"); }
    static QString Commands() { return tr("Ко&манды:"); }
    // CommandList carries the same text and letter as Commands.
    static QString CommandList() { return tr("Ко&манды:"); }
    static QString Description() { return tr("Описание:"); }
    // Help text of the commands page, naming the keyboard editing keys Delete, Ctrl with an arrow,
    // and Shift+F10.
    static QString DragHint()
    {
        return tr("Чтобы добавить команду на панель инструментов или в меню, перетащите её туда из списка "
                  "или выберите место ниже и нажмите «Добавить». Пока открыто это окно, кнопки и пункты меню "
                  "можно перетаскивать, а перетащенные за пределы панелей и меню удаляются. С клавиатуры: "
                  "Delete удаляет выбранную кнопку или пункт, Ctrl со стрелкой передвигает его, Shift+F10 "
                  "открывает меню кнопки.");
    }
    static QString AddTo() { return tr("&Куда:"); }
    static QString Place() { return tr("Мес&то:"); }
    static QString AtTheEnd() { return tr("В конец"); }
    static QString AfterSelected() { return tr("После выбранного элемента"); }
    static QString Add() { return tr("&Добавить"); }
    // %1 takes the toolbar title here and the menu path below, placed inside the guillemets.
    static QString ToolbarTarget(const QString& title) { return tr("Панель «%1»").arg(title); }
    static QString MenuTarget(const QString& path) { return tr("Меню «%1»").arg(path); }

    static QString Toolbars() { return tr("Панели &инструментов:"); }
    static QString Create() { return tr("&Создать..."); }
    static QString Rename() { return tr("Переименова&ть..."); }
    static QString Delete() { return tr("&Удалить"); }
    static QString Reset() { return tr("С&брос"); }
    static QString ShowLabels() { return tr("Показывать по&дписи"); }
    static QString ToolbarName() { return tr("Имя панели инструментов:"); }
    // Default name for a new user toolbar, with %1 taking the number passed in.
    static QString NewToolbarName(int number) { return tr("Настраиваемая %1").arg(number); }
    static QString ConfirmDeleteToolbar(const QString& name)
    {
        return tr("Удалить панель инструментов «%1»?").arg(name);
    }
    static QString ConfirmResetToolbar(const QString& name)
    {
        return tr("Все изменения панели инструментов «%1» будут отменены. Продолжить?").arg(name);
    }

    // Keyboard page labels; KeysTakenBy puts a command's name into %1.
    static QString CurrentKeys() { return tr("&Текущие сочетания клавиш:"); }
    static QString NewKeys() { return tr("Н&овое сочетание клавиш:"); }
    static QString Assign() { return tr("Н&азначить"); }
    // Remove, Delete and DeleteButton share one text and access letter, each in its own group.
    static QString Remove() { return tr("&Удалить"); }
    static QString ResetAll() { return tr("&Сбросить все"); }
    static QString KeysTakenBy(const QString& command) { return tr("Сейчас назначено: %1").arg(command); }
    static QString KeysFree() { return tr("Не назначено"); }
    static QString ConfirmResetKeys() { return tr("Все назначенные сочетания клавиш будут сброшены. Продолжить?"); }

    static QString Menus() { return tr("&Меню:"); }
    static QString ShowMenu() { return tr("П&оказать"); }
    static QString MenuHint()
    {
        return tr("Откройте меню, затем перетащите в него команды со страницы «Команды» или перетащите его "
                  "пункты за его пределы, чтобы удалить их.");
    }
    static QString ConfirmResetMenu(const QString& name)
    {
        return tr("Все изменения меню «%1» будут отменены. Продолжить?").arg(name);
    }

    // Options page: one heading for personalised menus, with its two choices and the usage reset,
    // and another for the rest.
    static QString PersonalizedMenus() { return tr("Персонализированные меню"); }
    static QString AlwaysFullMenus() { return tr("&Всегда показывать полные меню"); }
    static QString FullMenusAfterDelay() { return tr("Показывать полные меню после &короткой задержки"); }
    static QString ResetUsage() { return tr("&Сбросить сведения об использовании"); }
    static QString ConfirmResetUsage()
    {
        return tr("Сведения о том, какие команды вы использовали, будут удалены, и меню снова покажут "
                  "только основные команды. Продолжить?");
    }
    static QString Other() { return tr("Другое"); }
    static QString TextLabels() { return tr("Показывать подписи под &значками"); }
    static QString MenuAnimation() { return tr("&Анимация меню:"); }
    // Four entries, in the same order as CustomizeOptions::MenuAnimation's values None, Unfold,
    // Slide, Fade.
    static QStringList MenuAnimations() { return {tr("Нет"), tr("Развертывание"), tr("Скольжение"), tr("Проявление")}; }
    // Note on dragging toolbar buttons with Alt, or with Alt+Shift where the window manager takes
    // Alt-drag.
    static QString QuickArrangeHint()
    {
        return tr("Кнопки панелей инструментов можно перетаскивать и вне этого окна, удерживая Alt или "
                  "Alt+Shift (если Alt с перетаскиванием занят оконным менеджером).");
    }
    static QString MenuShadows() { return tr("Отбрасывать &тени от меню"); }

    // Texts of a toolbar button's context menu, from the display styles to starting a group.
    static QString AddOrRemoveButtons() { return tr("Добавить или удалить кнопки"); }
    static QString ResetButton() { return tr("&Сброс"); }
    static QString DeleteButton() { return tr("&Удалить"); }
    static QString ButtonName() { return tr("&Имя кнопки..."); }
    static QString ImageOnly() { return tr("Только &значок"); }
    static QString TextOnly() { return tr("Только &текст"); }
    static QString ImageAndText() { return tr("З&начок и текст"); }
    static QString ChangeImage() { return tr("Изменить зна&чок..."); }
    static QString BeginGroup() { return tr("Начать &группу"); }

    // Texts of the button image dialog and the user image editor; UserImageName numbers each user
    // image through %1.
    static QString ButtonImageCaption() { return tr("Значок кнопки"); }
    static QString CommandImage() { return tr("Значок команды"); }
    static QString UserImageName(int number) { return tr("Значок пользователя %1").arg(number); }
    static QString UserImagesLabel() { return tr("Значки пользователя:"); }
    static QString NoUserImages() { return tr("Значков пользователя нет."); }
    static QString DrawImage() { return tr("&Нарисовать..."); }
    static QString EditImage() { return tr("&Изменить..."); }
    static QString ImageEditorCaption() { return tr("Значок пользователя"); }
    // Editor hint for moving over the image's points with the arrows and drawing with Space.
    static QString ImageEditorKeys()
    {
        return tr("Стрелки двигают курсор по точкам значка, пробел рисует или заливает");
    }
    static QString PencilTool() { return tr("&Карандаш"); }
    static QString FillTool() { return tr("&Заливка"); }
    static QString OtherColour() { return tr("&Другой цвет..."); }
    static QString ClearImage() { return tr("&Очистить"); }
    static QString ImportImage() { return tr("И&мпорт..."); }
    // The two-argument arg fills %1 with the path and %2 with the reason in one pass, so a path
    // that itself contains %2 is left as it is.
    static QString ImportFailed(const QString& path, const QString& why)
    {
        return tr("Не удалось прочитать рисунок «%1»: %2").arg(path, why);
    }
    static QString ButtonText() { return tr("Текст кнопки:"); }
};
