// Menus 128 and 119, the accelerator table and the standard toolbar.

#include "ResourceIds.h"
#include "Resources.h"

#include <QCoreApplication>

namespace {

// The menus keep the texts as the sources write them, in Russian, and are
// translated each time they are read, in the language of the moment.
MenuEntry Item(const char* text, int command) { return {MenuEntry::Kind::Item, QString::fromUtf8(text), command, {}}; }

MenuEntry Separator() { return {MenuEntry::Kind::Separator, {}, 0, {}}; }

// A submenu's own command stays 0; only its items carry commands.
MenuEntry Popup(const char* text, std::vector<MenuEntry> items)
{
    return {MenuEntry::Kind::Popup, QString::fromUtf8(text), 0, std::move(items)};
}

// Returns a translated copy. The text, where there is one, is looked up in the "Menus" context
// with its Russian source as the key, and every item of a submenu goes through the same call, to
// any depth. The static source tables stay untouched, so a call made after the language changes
// gives the new language.
MenuEntry Translated(MenuEntry entry)
{
    // Separators have empty text and skip the lookup. A popup's own title is translated as well as
    // its items.
    if (!entry.text.isEmpty())
        entry.text = QCoreApplication::translate("Menus", entry.text.toUtf8().constData());
    for (MenuEntry& item : entry.items)
        item = Translated(std::move(item));
    return entry;
}

// clang-format off: the tables keep the shape of the menus they describe.
const std::vector<MenuEntry>& MainMenuSource()
{
    // Built once, on the first call, and never changed. QT_TRANSLATE_NOOP only marks each text for
    // the translation tools and returns it as it is. Its "Menus" context must stay the one
    // Translated passes, or no translation is found. The text after "\t" only names a key; the
    // accelerator tables below bind it. kMapMenuPlace, 3, counts on "&Вид" being the third popup
    // here, so that "&Карта" lands right after it.
    static const std::vector<MenuEntry> menu = {
        Popup(QT_TRANSLATE_NOOP("Menus", "&Файл"),
              {
                  Item(QT_TRANSLATE_NOOP("Menus", "Созд&ать\tCtrl+N"), Command::FileNew),
                  Item(QT_TRANSLATE_NOOP("Menus", "&Открыть...\tCtrl+O"), Command::FileOpen),
                  Item(QT_TRANSLATE_NOOP("Menus", "Со&хранить\tCtrl+S"), Command::FileSave),
                  Item(QT_TRANSLATE_NOOP("Menus", "Сохранить &как..."), Command::FileSaveAs),
                  Separator(),
                  Item(QT_TRANSLATE_NOOP("Menus", "&Печать...\tCtrl+P"), Command::FilePrint),
                  Item(QT_TRANSLATE_NOOP("Menus", "Пред&варительный просмотр"), Command::FilePrintPreview),
                  Item(QT_TRANSLATE_NOOP("Menus", "Нас&тройка печати..."), Command::FilePrintSetup),
                  Separator(),
                  Item(QT_TRANSLATE_NOOP("Menus", "Последняя карта"), Command::FirstRecentFile),
                  Separator(),
                  Item(QT_TRANSLATE_NOOP("Menus", "В&ыход"), Command::AppExit),
              }),
        Popup(QT_TRANSLATE_NOOP("Menus", "&Правка"),
              {
                  Item(QT_TRANSLATE_NOOP("Menus", "&Отменить\tCtrl+Z"), Command::EditUndo),
                  Separator(),
                  Item(QT_TRANSLATE_NOOP("Menus", "&Вырезать\tCtrl+X"), Command::EditCut),
                  Item(QT_TRANSLATE_NOOP("Menus", "&Копировать\tCtrl+C"), Command::EditCopy),
                  Item(QT_TRANSLATE_NOOP("Menus", "Вст&авить\tCtrl+V"), Command::EditPaste),
              }),
        Popup(QT_TRANSLATE_NOOP("Menus", "&Вид"),
              {
                  Popup(QT_TRANSLATE_NOOP("Menus", "&Панели инструментов и закрепляемые окна"),
                        {
                            Item(QT_TRANSLATE_NOOP("Menus", "<местозаполнитель>"), Command::ViewToolbars),
                        }),
                  Item(QT_TRANSLATE_NOOP("Menus", "&Строка состояния"), Command::ViewStatusBar),
              }),
        Popup(QT_TRANSLATE_NOOP("Menus", "&Сервис"),
              {
                  Item(QT_TRANSLATE_NOOP("Menus", "&Информация о ландшафте"), Command::TerrainInfo),
              }),
        Popup(QT_TRANSLATE_NOOP("Menus", "&Справка"),
              {
                  Item(QT_TRANSLATE_NOOP("Menus", "&О проекте Velmora..."), Command::AppAbout),
              }),
    };
    return menu;
}

const MenuEntry& MapMenuSource()
{
    // The zoom items are ZoomFirstLevel plus 0 to 3 for 1:1 to 1:8, the numbers that the map
    // toolbar and its pictures use as well. The keys named here, such as Ctrl++ and Space, are
    // bound in ViewerAccelerators, not MainAccelerators.
    static const MenuEntry menu = Popup(
        QT_TRANSLATE_NOOP("Menus", "&Карта"),
        {
            Item(QT_TRANSLATE_NOOP("Menus", "&Крупнее\tCtrl++"), Command::ZoomIn),
            Item(QT_TRANSLATE_NOOP("Menus", "&Мельче\tCtrl+-"), Command::ZoomOut),
            Item(QT_TRANSLATE_NOOP("Menus", "Масштаб &1:1\tCtrl+0"), Command::ZoomFirstLevel),
            Item(QT_TRANSLATE_NOOP("Menus", "Масштаб 1:&2"), Command::ZoomFirstLevel + 1),
            Item(QT_TRANSLATE_NOOP("Menus", "Масштаб 1:&4"), Command::ZoomFirstLevel + 2),
            Item(QT_TRANSLATE_NOOP("Menus", "Масштаб 1:&8"), Command::ZoomFirstLevel + 3),
            Item(QT_TRANSLATE_NOOP("Menus", "&Вся карта\tCtrl+9"), Command::ZoomToFit),
            Separator(),
            Item(QT_TRANSLATE_NOOP("Menus", "&Объекты\tCtrl+J"), Command::ShowObjects),
            Item(QT_TRANSLATE_NOOP("Menus", "&Список объектов\tCtrl+F"), Command::ObjectList),
            Item(QT_TRANSLATE_NOOP("Menus", "Св&едения о карте\tCtrl+I"), Command::MapInfo),
            Separator(),
            Item(QT_TRANSLATE_NOOP("Menus", "Ко&ллекция карт\tCtrl+L"), Command::ShowCollection),
            Item(QT_TRANSLATE_NOOP("Menus", "Выбрать &папку…"), Command::CollectionFolder),
            Item(QT_TRANSLATE_NOOP("Menus", "&Значки"), Command::CollectionGrid),
            Separator(),
            Item(QT_TRANSLATE_NOOP("Menus", "Сле&дующая карта\tSpace"), Command::NextMap),
            Item(QT_TRANSLATE_NOOP("Menus", "П&редыдущая карта\tBackspace"), Command::PreviousMap),
            Item(QT_TRANSLATE_NOOP("Menus", "Пере&читать\tF5"), Command::ReloadMap),
            Separator(),
            Popup(QT_TRANSLATE_NOOP("Menus", "&Язык"),
                  {
                      Item(QT_TRANSLATE_NOOP("Menus", "&Русский"), Command::LanguageRussian),
                      Item(QT_TRANSLATE_NOOP("Menus", "&English"), Command::LanguageEnglish),
                  }),
            Popup(QT_TRANSLATE_NOOP("Menus", "Код&ировка текстов карты"),
                  {
                      Item(QT_TRANSLATE_NOOP("Menus", "CP125&1 (кириллица)"), Command::MapTextsCp1251),
                      Item(QT_TRANSLATE_NOOP("Menus", "CP125&2 (западноевропейская)"), Command::MapTextsCp1252),
                      Item(QT_TRANSLATE_NOOP("Menus", "CP125&0 (центральноевропейская)"), Command::MapTextsCp1250),
                  }),
        });
    return menu;
}

const MenuEntry& EditContextMenuSource()
{
    // Its three items repeat the texts of "&Правка" word for word, so one translation in the
    // "Menus" context serves both menus.
    static const MenuEntry menu = Popup(QT_TRANSLATE_NOOP("Menus", "Редактировать"),
                                        {
                                            Item(QT_TRANSLATE_NOOP("Menus", "&Вырезать\tCtrl+X"), Command::EditCut),
                                            Item(QT_TRANSLATE_NOOP("Menus", "&Копировать\tCtrl+C"), Command::EditCopy),
                                            Item(QT_TRANSLATE_NOOP("Menus", "Вст&авить\tCtrl+V"), Command::EditPaste),
                                        });
    return menu;
}
// clang-format on

} // namespace

// Translates every popup afresh on each call and hands back copies, which the caller may change
// freely.
std::vector<MenuEntry> MainMenu()
{
    std::vector<MenuEntry> menu;
    for (const MenuEntry& popup : MainMenuSource())
        menu.push_back(Translated(popup));
    return menu;
}

// The viewer's own commands, beside menu 128's popups, whose items stay as
// they are.
MenuEntry MapMenu() { return Translated(MapMenuSource()); }

// Translated from the static source on each call, like MapMenu.
MenuEntry EditContextMenu() { return Translated(EditContextMenuSource()); }

// Four commands have two keys each: EditUndo is Ctrl+Z and Alt+Backspace, EditCut is Ctrl+X and
// Shift+Delete, EditCopy is Ctrl+C and Ctrl+Insert, and EditPaste is Ctrl+V and Shift+Insert. The
// table is built once, on the first call.
const std::vector<Accelerator>& MainAccelerators()
{
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), Command::FileNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), Command::FileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), Command::FileSave},
        {QKeySequence(Qt::CTRL | Qt::Key_P), Command::FilePrint},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), Command::EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_X), Command::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_C), Command::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), Command::EditPaste},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), Command::EditUndo},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), Command::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), Command::EditCopy},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), Command::EditPaste},
        {QKeySequence(Qt::Key_F6), Command::NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), Command::PreviousPane},
    };
    return table;
}

const std::vector<Accelerator>& ViewerAccelerators()
{
    // ZoomIn answers both Ctrl+Plus and Ctrl+Equal. Of the four zoom levels only 1:1 has a key,
    // Ctrl+0; the other three are reached by menu or toolbar. Space and Backspace are bound with
    // no modifier.
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::Key_F5), Command::ReloadMap},
        {QKeySequence(Qt::Key_Space), Command::NextMap},
        {QKeySequence(Qt::Key_Backspace), Command::PreviousMap},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), Command::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), Command::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), Command::ZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), Command::ZoomFirstLevel},
        {QKeySequence(Qt::CTRL | Qt::Key_9), Command::ZoomToFit},
        {QKeySequence(Qt::CTRL | Qt::Key_J), Command::ShowObjects},
        {QKeySequence(Qt::CTRL | Qt::Key_L), Command::ShowCollection},
        {QKeySequence(Qt::CTRL | Qt::Key_F), Command::ObjectList},
        {QKeySequence(Qt::CTRL | Qt::Key_I), Command::MapInfo},
    };
    return table;
}

const std::vector<int>& StandardToolbarButtons()
{
    // Twelve entries: nine buttons and three separators. The buttons take the strip's images in
    // order, so moving one changes its picture; e.g. FileNew takes the first image and TerrainInfo
    // the ninth.
    static const std::vector<int> buttons = {
        Command::FileNew,   Command::FileOpen, Command::FileSave,  kToolbarSeparator,
        Command::EditCut,   Command::EditCopy, Command::EditPaste, kToolbarSeparator,
        Command::FilePrint, Command::AppAbout, kToolbarSeparator,  Command::TerrainInfo,
    };
    return buttons;
}

const std::vector<int>& MapToolbarButtons()
{
    // Every button here has a picture in MapToolbarPicture; a command added here without one there
    // would show an empty pixmap. ZoomToFit comes first here, although it is last among the menu's
    // zoom items.
    static const std::vector<int> buttons = {
        Command::ZoomToFit,          Command::ZoomFirstLevel,     Command::ZoomFirstLevel + 1,
        Command::ZoomFirstLevel + 2, Command::ZoomFirstLevel + 3, kToolbarSeparator,
        Command::ShowObjects,        Command::ObjectList,         Command::MapInfo,
    };
    return buttons;
}
