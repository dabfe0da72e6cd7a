// Menus 128 and 119, the accelerator table and the standard toolbar.

#include "ResourceIds.h"
#include "Resources.h"

namespace {

MenuEntry Item(const char16_t* text, int command)
{
    return {MenuEntry::Kind::Item, QString::fromUtf16(text), command, {}};
}

MenuEntry Separator() { return {MenuEntry::Kind::Separator, {}, 0, {}}; }

MenuEntry Popup(const char16_t* text, std::vector<MenuEntry> items)
{
    return {MenuEntry::Kind::Popup, QString::fromUtf16(text), 0, std::move(items)};
}

} // namespace

// clang-format off: the tables keep the shape of the menus they describe.
const std::vector<MenuEntry>& MainMenu()
{
    static const std::vector<MenuEntry> menu = {
        Popup(u"&Файл",
              {
                  Item(u"Созд&ать\tCtrl+N", Command::FileNew),
                  Item(u"&Открыть...\tCtrl+O", Command::FileOpen),
                  Item(u"Со&хранить\tCtrl+S", Command::FileSave),
                  Item(u"Сохранить &как...", Command::FileSaveAs),
                  Separator(),
                  Item(u"&Печать...\tCtrl+P", Command::FilePrint),
                  Item(u"Пред&варительный просмотр", Command::FilePrintPreview),
                  Item(u"Нас&тройка печати...", Command::FilePrintSetup),
                  Separator(),
                  Item(u"Последняя карта", Command::FirstRecentFile),
                  Separator(),
                  Item(u"В&ыход", Command::AppExit),
              }),
        Popup(u"&Правка",
              {
                  Item(u"&Отменить\tCtrl+Z", Command::EditUndo),
                  Separator(),
                  Item(u"&Вырезать\tCtrl+X", Command::EditCut),
                  Item(u"&Копировать\tCtrl+C", Command::EditCopy),
                  Item(u"Вст&авить\tCtrl+V", Command::EditPaste),
              }),
        Popup(u"&Вид",
              {
                  Popup(u"&Панели инструментов и закрепляемые окна",
                        {
                            Item(u"<местозаполнитель>", Command::ViewToolbars),
                        }),
                  Item(u"&Строка состояния", Command::ViewStatusBar),
              }),
        Popup(u"&Сервис",
              {
                  Item(u"&Информация о ландшафте", Command::TerrainInfo),
              }),
        Popup(u"&Справка",
              {
                  Item(u"&О проекте Velmora...", Command::AppAbout),
              }),
    };
    return menu;
}

// The viewer's own commands, beside menu 128's popups, whose items stay as
// they are.
const MenuEntry& MapMenu()
{
    static const MenuEntry menu =
        Popup(u"&Карта", {
                             Item(u"&Крупнее\tCtrl++", Command::ZoomIn),
                             Item(u"&Мельче\tCtrl+-", Command::ZoomOut),
                             Item(u"Масштаб &1:1\tCtrl+0", Command::ZoomFirstLevel),
                             Item(u"Масштаб 1:&2", Command::ZoomFirstLevel + 1),
                             Item(u"Масштаб 1:&4", Command::ZoomFirstLevel + 2),
                             Item(u"Масштаб 1:&8", Command::ZoomFirstLevel + 3),
                             Item(u"&Вся карта\tCtrl+9", Command::ZoomToFit),
                             Separator(),
                             Item(u"&Объекты\tCtrl+J", Command::ShowObjects),
                             Item(u"&Список объектов\tCtrl+F", Command::ObjectList),
                             Item(u"Св&едения о карте\tCtrl+I", Command::MapInfo),
                             Separator(),
                             Item(u"Ко&ллекция карт\tCtrl+L", Command::ShowCollection),
                             Item(u"Выбрать &папку…", Command::CollectionFolder),
                             Item(u"&Значки", Command::CollectionGrid),
                             Separator(),
                             Item(u"Сле&дующая карта\tSpace", Command::NextMap),
                             Item(u"П&редыдущая карта\tBackspace", Command::PreviousMap),
                             Item(u"Пере&читать\tF5", Command::ReloadMap),
                             Separator(),
                             Popup(u"&Язык",
                                   {
                                       Item(u"&Русский", Command::LanguageRussian),
                                       Item(u"&English", Command::LanguageEnglish),
                                   }),
                             Popup(u"Код&ировка текстов карты",
                                   {
                                       Item(u"CP125&1 (кириллица)", Command::MapTextsCp1251),
                                       Item(u"CP125&2 (западноевропейская)", Command::MapTextsCp1252),
                                       Item(u"CP125&0 (центральноевропейская)", Command::MapTextsCp1250),
                                   }),
                         });
    return menu;
}

const MenuEntry& EditContextMenu()
{
    static const MenuEntry menu = Popup(u"Редактировать", {
                                                              Item(u"&Вырезать\tCtrl+X", Command::EditCut),
                                                              Item(u"&Копировать\tCtrl+C", Command::EditCopy),
                                                              Item(u"Вст&авить\tCtrl+V", Command::EditPaste),
                                                          });
    return menu;
}
// clang-format on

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
    static const std::vector<int> buttons = {
        Command::FileNew,   Command::FileOpen, Command::FileSave,  kToolbarSeparator,
        Command::EditCut,   Command::EditCopy, Command::EditPaste, kToolbarSeparator,
        Command::FilePrint, Command::AppAbout, kToolbarSeparator,  Command::TerrainInfo,
    };
    return buttons;
}

const std::vector<int>& MapToolbarButtons()
{
    static const std::vector<int> buttons = {
        Command::ZoomToFit,          Command::ZoomFirstLevel,     Command::ZoomFirstLevel + 1,
        Command::ZoomFirstLevel + 2, Command::ZoomFirstLevel + 3, kToolbarSeparator,
        Command::ShowObjects,        Command::ObjectList,         Command::MapInfo,
    };
    return buttons;
}
