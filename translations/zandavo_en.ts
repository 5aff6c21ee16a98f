<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<!-- English as shown and printed: only the texts whose source spelling is kept (core captions the
     command-line tool writes, texts already in the other languages' files) but shown corrected.
     Edited by hand: the update_translations target does not add every message here. -->
<context>
    <name>DossierField</name>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation>1.  Ramp width at top and bottom is between 3.70m and 4.30m (W 10.02a) :</translation>
    </message>
</context>
<context>
    <name>SurveyGrid</name>
    <message>
        <source>Mesures</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation>Lengths</translation>
    </message>
</context>
<context>
    <name>TUserTexts</name>
    <message>
        <source>Calcul mode</source>
        <translation>Calculation mode</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>check for update on programm start</source>
        <translation>check for update on program start</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormH</name>
    <message>
        <source>Calcul mode</source>
        <translation>Calculation mode</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>Decimal Degres</source>
        <translation>Decimal degrees</translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation>Degrees min sec</translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>Rs232c</source>
        <translation>RS-232C</translation>
    </message>
</context>
</TS>
