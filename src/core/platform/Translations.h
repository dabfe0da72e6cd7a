#pragma once

class QTranslator;

// Makes Russian the program's language: the default locale, and Qt's own
// texts (dialog buttons, file-dialog questions, ...) from Qt's Russian
// translation into `translator`, which must outlive its use. Used by the
// window and the command line alike. Returns whether Qt's translation was
// found.
bool InstallRussianTranslations(QTranslator& translator);
