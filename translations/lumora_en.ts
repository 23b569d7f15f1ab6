<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English needs only its plural forms: every other text is its own source. -->
<TS version="2.1" language="en_US">
<context>
    <name>DesktopApplyController</name>
    <message numerus="yes">
        <source>%n app(s) themed with &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n app themed with &quot;%1&quot;.</numerusform>
            <numerusform>%n apps themed with &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app(s) themed with &quot;%1&quot; on %2.</source>
        <translation>
            <numerusform>%n app themed with &quot;%1&quot; on %2.</numerusform>
            <numerusform>%n apps themed with &quot;%1&quot; on %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
