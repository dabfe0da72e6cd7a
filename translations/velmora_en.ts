<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>Не найден английский перевод %1: тексты программы остаются русскими.</source>
        <translation>The English translation %1 was not found: the program&apos;s texts stay Russian.</translation>
    </message>
</context>
</TS>
