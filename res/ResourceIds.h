#pragma once

// The numbers by which the program's commands, menus, strings and panes are
// known. A command's number is its identity everywhere: menus, shortcuts,
// toolbar buttons and saved settings.
namespace Command {
inline constexpr int Customize = 126;
inline constexpr int TerrainInfo = 32777;
// The viewer's own commands, beside the standard ones.
inline constexpr int ZoomIn = 33000;
inline constexpr int ZoomOut = 33001;
inline constexpr int ZoomFirstLevel = 33002; // + the level: 1:1, 1:2, 1:4, 1:8
inline constexpr int ZoomToFit = 33006;
inline constexpr int ShowObjects = 33010;
inline constexpr int MapInfo = 33011;
inline constexpr int ObjectList = 33012;
inline constexpr int ShowCollection = 33020;
inline constexpr int CollectionFolder = 33021;
inline constexpr int CollectionGrid = 33022;
inline constexpr int ReloadMap = 33030;
inline constexpr int NextMap = 33031;
inline constexpr int PreviousMap = 33032;
// The language of the program's texts and the code page of the maps' texts.
inline constexpr int LanguageRussian = 33040;
inline constexpr int LanguageEnglish = 33041;
inline constexpr int MapTextsCp1251 = 33042;
inline constexpr int MapTextsCp1252 = 33043;
inline constexpr int MapTextsCp1250 = 33044;
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FirstRecentFile = 57616;
inline constexpr int LastRecentFile = 57631;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;
inline constexpr int ViewToolbars = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int PreviewClose = 61445;
} // namespace Command

namespace StringId {
inline constexpr int ToolbarTitle = 124;
inline constexpr int CustomizeLabel = 125;
inline constexpr int DocumentTemplate = 128;
inline constexpr int EditMenuName = 306;
inline constexpr int TooManyToolbars = 16243;
inline constexpr int AppName = 57344;
inline constexpr int Idle = 57345;
inline constexpr int CapsLock = 59137;
inline constexpr int NumLock = 59138;
inline constexpr int ScrollLock = 59139;
} // namespace StringId

namespace PaneId {
inline constexpr int MenuBar = 59398;
inline constexpr int StandardToolbar = 59392;
inline constexpr int StatusBar = 59393;
// Not 33010: that is the objects command, and a pane's number is also a command's.
inline constexpr int Overview = 33007;
// The pane of the command that shows it.
inline constexpr int Collection = 33020;
inline constexpr int ObjectList = 33012;
// The toolbar "Карта"; no command has this number.
inline constexpr int MapToolbar = 33008;
} // namespace PaneId

namespace MenuId {
inline constexpr int Main = 128;
inline constexpr int EditContext = 119;
} // namespace MenuId

inline constexpr int kRecentFileCount = 9;

// The user's own toolbars take these ids, so there are ten at most.
inline constexpr int kFirstUserToolbar = 59432;
inline constexpr int kLastUserToolbar = 59441;

// Button pictures of the user's own, looked for in the current directory.
inline constexpr const char* kUserImagesFile = "UserImages.bmp";
