<?xml version="1.0" encoding="utf-8"?>
<!-- fault: صفحهٔ خانگی -->
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>frmAbout</name>
    <message>
        <source>Home page ....</source>
        <translation>صفحهٔ خانگی</translation>
    </message>
</context>
</TS>
