#pragma once

#include "MenuResource.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

// The program's resources as data: strings, menus, shortcuts and toolbar.

// The text of a string by its number, in the language of the moment; empty
// for a number without one.
QString LoadString(int id);

// The menus' texts are in the language of the moment, read anew each time.
// Menu 128: the menu bar's popups.
std::vector<MenuEntry> MainMenu();
// The menu "&Карта" of the viewer's own commands; the menu bar shows it at
// kMapMenuPlace, between menu 128's "&Вид" and "&Сервис".
MenuEntry MapMenu();
inline constexpr std::size_t kMapMenuPlace = 3;
// Menu 119: the edit popup of the view.
MenuEntry EditContextMenu();

// Accelerator table 128, in table order.
const std::vector<Accelerator>& MainAccelerators();
// The shortcuts of the viewer's own commands, which no menu carries.
const std::vector<Accelerator>& ViewerAccelerators();

inline constexpr int kToolbarSeparator = 0;
// The standard toolbar's entries in order; kToolbarSeparator between groups.
// The buttons take the images of the toolbar strip in order.
const std::vector<int>& StandardToolbarButtons();
// The toolbar "Карта": the viewer's most used commands, in the same form.
const std::vector<int>& MapToolbarButtons();
// The picture of a button of the toolbar "Карта", in the manner of the strip;
// empty for another command.
QPixmap MapToolbarPicture(int command);
// Makes the compiled-in pictures available, before any is used; later calls do nothing.
void LoadPictures();

// The program's icon (icon 128), one picture per size from 16 to 256 pixels.
QStringList ProgramIconPaths();
// The same pictures as one icon, so that every place picks the size it needs.
QIcon ProgramIcon();
// The program's icon drawn to scale, as SVG, for the desktop.
QString ScalableProgramIconPath();

// The document icon (icon 130) of the map file type, at 16 and 32 pixels.
QStringList DocumentIconPaths();

// The 24-bit strip of button images, 16 x 15 each, grey (192, 192, 192)
// standing for the button face.
QString ToolbarStripPath();
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

// The fields of the document template's string.
enum class DocumentField {
    WindowTitle,
    DocumentName,
    NewFileName,
    FilterName,
    FilterExtensions,
    FileTypeId,
    FileTypeName
};
QString DocumentTemplateField(DocumentField field);
