<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>A dictionary of Egyptian hieroglyphic words and a flash-card trainer.</source>
        <translation>Ein Wörterbuch ägyptischer Wörter in Hieroglyphen und ein Karteikartentrainer.</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>wörterbuch</translation>
    </message>
    <message>
        <source>The dictionary file (.gld, or .csv in the same layout) to open instead of the one open when the program last ended; after --, a path that begins with a dash.</source>
        <translation>Die Wörterbuchdatei (.gld, oder .csv im selben Aufbau), die statt der beim letzten Beenden geöffneten geöffnet wird; ein Pfad, der mit einem Bindestrich beginnt, steht nach --.</translation>
    </message>
    <message>
        <source>[dictionary]</source>
        <translation>[wörterbuch]</translation>
    </message>
</context>
<context>
    <name>DictionaryCommands</name>
    <message>
        <source>Click &apos;OK&apos; to load another dictionary<byte value="xd"/>
Click &apos;Cancel&apos; to Quit</source>
        <translation>Klicken Sie auf »OK«, um ein anderes Wörterbuch zu laden,<byte value="xd"/>
oder auf »Abbrechen«, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Dictionary Not Opened</source>
        <translation>Wörterbuch nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>the header has fewer than seven fields</source>
        <translation>der Kopf hat weniger als sieben Felder</translation>
    </message>
    <message>
        <source>a quote in the header never closes</source>
        <translation>ein Anführungszeichen im Kopf wird nie geschlossen</translation>
    </message>
    <message>
        <source>more words than the dictionary has room for (%1)</source>
        <translation>mehr Wörter, als das Wörterbuch fassen kann (%1)</translation>
    </message>
    <message>
        <source>the file ends inside a record</source>
        <translation>die Datei endet mitten in einem Eintrag</translation>
    </message>
    <message>
        <source>a quote in this record never closes</source>
        <translation>ein Anführungszeichen in diesem Eintrag wird nie geschlossen</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a dictionary: it holds binary data, as a picture or a program does.</source>
        <translation>Die Datei »%1« ist kein Wörterbuch: Sie enthält Binärdaten, wie ein Bild oder ein Programm.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large to be a dictionary.</source>
        <translation>Die Datei »%1« ist zu groß für ein Wörterbuch.</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is damaged at word %2: %3.</source>
        <translation>Das Wörterbuch »%1« ist bei Wort %2 beschädigt: %3.</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; holds %2.</source>
        <translation>Das Wörterbuch »%1« enthält %2.</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; cannot be read: %2.</source>
        <translation>Das Wörterbuch »%1« kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>glyphora::Compose</name>
    <message>
        <source>Group into &amp;quadrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get groups signs typed in a row into quadrats, as their proportions suggest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glyphora::ExportWindow</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spreadsheets (LibreOffice Calc, Excel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other programs, cells as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hieroglyph editors (Manuel de Codage text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated text. A cell that would start a formula (=, +, -, @) begins with an apostrophe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated text with the lines Anki reads: its note type &quot;Glyphora&quot;, the deck and the columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated text without quotes; a tab, a line break and a backslash are written \t, \n and \\.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join the signs of each group (for fonts that lay quadrats out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the joiners, the signs of a group stand side by side and groups are apart by blanks: for fonts that show the joiners as boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glyphora::Preferences</name>
    <message>
        <source>The letter the transliteration&apos;s i becomes in Unicode text: many fonts have only ỉ; ꞽ is Unicode&apos;s own Egyptological yod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yod in Unicode text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>The windows speak it from the next start of Glyphora</source>
        <translation>Gilt ab dem nächsten Start von Glyphora</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>Spr&amp;ache</translation>
    </message>
</context>
<context>
    <name>glyphora::SignPanel</name>
    <message>
        <source>&amp;About the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a sign to read here what it shows, what it does in writing and its values. A double-click picks it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
