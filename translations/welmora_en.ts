<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>ChildBadge</name>
    <message>
        <source>Zmień dziecko</source>
        <extracomment>Said by screen readers for the child&apos;s picture and name at the right of the menu; a press brings the list of children to choose who plays.</extracomment>
        <translation>Change child</translation>
    </message>
    <message>
        <source>Gra: %1. Kliknij, aby zmienić dziecko.</source>
        <extracomment>The tooltip of the child&apos;s picture and name in the menu: %1 the name.</extracomment>
        <translation>Playing: %1. Click to change the child.</translation>
    </message>
    <message>
        <source>Teraz gra: %1, obrazek: %2</source>
        <extracomment>Said by screen readers after &quot;Zmień dziecko&quot;: who plays now, %1 the child&apos;s name, %2 the child&apos;s picture, e.g. &quot;kot&quot;.</extracomment>
        <translation>Now playing: %1, picture: %2</translation>
    </message>
</context>
<context>
    <name>ChildDialog</name>
    <message>
        <source>Dziecko</source>
        <extracomment>The dialog&apos;s title until the window that opens it gives it one.</extracomment>
        <translation>Child</translation>
    </message>
    <message>
        <source>&amp;Imię:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Obrazek:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <extracomment>The group of pictures, said by screen readers.</extracomment>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Obrazek pomaga dziecku, które jeszcze nie czyta, znaleźć siebie.</source>
        <translation>A picture helps a child who cannot read yet to find their own button.</translation>
    </message>
    <message>
        <source>Ten obrazek ma już: %1</source>
        <extracomment>Of a picture another child has; %1: the child&apos;s name, or several joined by commas.</extracomment>
        <translation>This picture is already taken by: %1</translation>
    </message>
</context>
<context>
    <name>ChildPicker</name>
    <message>
        <source>Kto ćwiczy?</source>
        <extracomment>Asked of the children, in large letters, above their pictures: who is going to play.</extracomment>
        <translation>Who&apos;s playing?</translation>
    </message>
    <message>
        <source>obrazek: %1</source>
        <extracomment>Said by screen readers after the child&apos;s name: the child&apos;s picture, %1, e.g. &quot;kot&quot;.</extracomment>
        <translation>picture: %1</translation>
    </message>
    <message>
        <source>bez imienia</source>
        <extracomment>In place of the name of a child who was given none: &quot;without a name&quot;, lower case.</extracomment>
        <translation>no name</translation>
    </message>
</context>
<context>
    <name>ChildPicture</name>
    <message>
        <source>słońce</source>
        <extracomment>A child&apos;s picture, said by screen readers: the sun. Lower case, as a word a small child knows.</extracomment>
        <translation>sun</translation>
    </message>
    <message>
        <source>gwiazda</source>
        <extracomment>A child&apos;s picture: a star. Lower case.</extracomment>
        <translation>star</translation>
    </message>
    <message>
        <source>serce</source>
        <extracomment>A child&apos;s picture: a heart. Lower case.</extracomment>
        <translation>heart</translation>
    </message>
    <message>
        <source>kwiatek</source>
        <extracomment>A child&apos;s picture: a (little) flower. Lower case.</extracomment>
        <translation>flower</translation>
    </message>
    <message>
        <source>jabłko</source>
        <extracomment>A child&apos;s picture: an apple. Lower case.</extracomment>
        <translation>apple</translation>
    </message>
    <message>
        <source>rybka</source>
        <extracomment>A child&apos;s picture: a (little) fish. Lower case.</extracomment>
        <translation>fish</translation>
    </message>
    <message>
        <source>kot</source>
        <extracomment>A child&apos;s picture: a cat. Lower case.</extracomment>
        <translation>cat</translation>
    </message>
    <message>
        <source>domek</source>
        <extracomment>A child&apos;s picture: a (little) house. Lower case.</extracomment>
        <translation>house</translation>
    </message>
    <message>
        <source>drzewo</source>
        <extracomment>A child&apos;s picture: a tree. Lower case.</extracomment>
        <translation>tree</translation>
    </message>
    <message>
        <source>samochód</source>
        <extracomment>A child&apos;s picture: a car. Lower case.</extracomment>
        <translation>car</translation>
    </message>
    <message>
        <source>piłka</source>
        <extracomment>A child&apos;s picture: a ball. Lower case.</extracomment>
        <translation>ball</translation>
    </message>
    <message>
        <source>księżyc</source>
        <extracomment>A child&apos;s picture: the moon. Lower case.</extracomment>
        <translation>moon</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>zapis został przerwany (może zabrakło miejsca na dysku)</source>
        <translation>saving was interrupted (the disk may be full)</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze „%1”</source>
        <translation>you are not allowed to save files in the folder “%1”</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”: %2.</source>
        <extracomment>%1: the file; %2: why, e.g. &quot;zapis został przerwany (może zabrakło miejsca na dysku)&quot;.</extracomment>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać dziennika ćwiczeń (%1).</source>
        <extracomment>%1: the database&apos;s own words about what went wrong.</extracomment>
        <translation>The exercise log could not be read (%1).</translation>
    </message>
    <message>
        <source>folder „%1” nie istnieje</source>
        <extracomment>Why the export failed; %1: the folder.</extracomment>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>„%1” nie jest folderem</source>
        <extracomment>Why the export failed; %1: a file that stands where a folder should.</extracomment>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>pod tą nazwą jest już folder</source>
        <extracomment>Why the export failed: the chosen name is a folder&apos;s.</extracomment>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>zabrakło miejsca na dysku</source>
        <extracomment>Why the export failed.</extracomment>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <extracomment>A column: when the exercise started.</extracomment>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Pierwszy składnik</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>Drugi składnik</source>
        <translation>Second number</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>A column: the sum of the two numbers.</extracomment>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Wpisywanie wyniku</source>
        <extracomment>A column: whether the child had to type the sum in (yes or no).</extracomment>
        <translation>Answer typed in</translation>
    </message>
    <message>
        <source>Sekundy do pierwszego klocka</source>
        <translation>Seconds to the first block</translation>
    </message>
    <message>
        <source>Sekundy do połączenia</source>
        <extracomment>A column: seconds until the child joined the two blocks.</extracomment>
        <translation>Seconds to joining</translation>
    </message>
    <message>
        <source>Sekundy do dobrego wyniku</source>
        <translation>Seconds to the right answer</translation>
    </message>
    <message>
        <source>Złe wyniki (ile)</source>
        <extracomment>A column: how many wrong sums the child typed.</extracomment>
        <translation>Wrong answers (how many)</translation>
    </message>
    <message>
        <source>Złe wyniki (jakie)</source>
        <extracomment>A column: the wrong sums the child typed, e.g. &quot;6 5&quot;.</extracomment>
        <translation>Wrong answers (which)</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <extracomment>A column: whether the child asked for a hint (yes or no).</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Ukończone</source>
        <extracomment>A column: whether the exercise was done to the end (yes or no).</extracomment>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Zakończone</source>
        <extracomment>A column: how the exercise was ended, e.g. &quot;strzałką&quot;.</extracomment>
        <translation>Ended</translation>
    </message>
    <message>
        <source>tak</source>
        <extracomment>A cell of the spreadsheet.</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <extracomment>A cell of the spreadsheet.</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>strzałką</source>
        <extracomment>How an exercise was ended: with the arrow to the next one.</extracomment>
        <translation>by the arrow</translation>
    </message>
    <message>
        <source>w ustawieniach</source>
        <extracomment>How an exercise was ended: the settings were changed.</extracomment>
        <translation>in the settings</translation>
    </message>
    <message>
        <source>zamknięciem programu</source>
        <extracomment>How an exercise was ended: the program was closed.</extracomment>
        <translation>by closing the program</translation>
    </message>
    <message>
        <source>bez imienia</source>
        <extracomment>The child of exercises played before any child was named.</extracomment>
        <translation>no name</translation>
    </message>
    <message>
        <source>wyniki</source>
        <extracomment>The first word of the offered file name, &quot;wyniki-Ola-2026-12-18.csv&quot;: no slashes or colons.</extracomment>
        <translation>results</translation>
    </message>
    <message>
        <source>Nie udało się odczytać dziennika ćwiczeń: nie jest otwarty.</source>
        <translation>The exercise log could not be read: it is not open.</translation>
    </message>
    <message>
        <source>zmianą dziecka</source>
        <extracomment>How an exercise was ended: another child sat down to play.</extracomment>
        <translation>by a change of child</translation>
    </message>
</context>
<context>
    <name>DaysChart</name>
    <message>
        <source>Ostatnie dni</source>
        <extracomment>The name of the chart of the last 30 days, said by screen readers.</extracomment>
        <translation>Recent days</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A mark of the chart&apos;s right scale, a percentage; keep it short, the scale&apos;s width is made for &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: ćwiczeń %2, dobrze za pierwszym razem %3 z %4</source>
        <extracomment>A day of the chart, said by screen readers: %1: the date, e.g. &quot;18 grudnia&quot;; %2: the exercises that day; %3 of %4 tries right at the first try.</extracomment>
        <translation>%1, exercises: %2, right first time: %3 of %4</translation>
    </message>
    <message>
        <source>%1: ćwiczeń %2</source>
        <extracomment>A day of the chart, said by screen readers: %1: the date, e.g. &quot;18 grudnia&quot;; %2: the exercises that day.</extracomment>
        <translation>%1, exercises: %2</translation>
    </message>
    <message>
        <source>W tych dniach nie było ćwiczeń.</source>
        <translation>There were no exercises on these days.</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>pierwszy składnik %1</source>
        <extracomment>A row header of the results grid, read by screen readers: the first addend, %1.</extracomment>
        <translation>first number %1</translation>
    </message>
    <message>
        <source>drugi składnik %1</source>
        <extracomment>A column header of the results grid, read by screen readers: the second addend, %1.</extracomment>
        <translation>second number %1</translation>
    </message>
</context>
<context>
    <name>KnowledgeLook</name>
    <message>
        <source>umie</source>
        <extracomment>How a fact of addition stands for the child: the child knows it. Lower case: it follows a colon in &quot;2 + 3 = 5: umie.&quot;</extracomment>
        <translation>knows it</translation>
    </message>
    <message>
        <source>ćwiczy</source>
        <extracomment>How a fact of addition stands for the child: the child is still practising it. Lower case: it follows a colon in &quot;2 + 3 = 5: ćwiczy.&quot;</extracomment>
        <translation>practising</translation>
    </message>
    <message>
        <source>często źle</source>
        <extracomment>How a fact of addition stands for the child: often a wrong sum first. Lower case: it follows a colon in &quot;2 + 3 = 5: często źle.&quot;</extracomment>
        <translation>often wrong</translation>
    </message>
    <message>
        <source>jeszcze nie było</source>
        <extracomment>How a fact of addition stands for the child: it has not been tried yet. Lower case: it follows a colon in &quot;2 + 3 = 5: jeszcze nie było.&quot;</extracomment>
        <translation>not tried yet</translation>
    </message>
    <message>
        <source>Umie: w ostatnich próbach (do %1) zawsze dobrze za pierwszym razem, a wynik wpisany zwykle w ciągu %2 s od połączenia klocków.</source>
        <extracomment>The legend of the results grid. %1: how many of the latest tries are judged; %2: whole seconds.</extracomment>
        <translation>Knows it: always right first time in the latest tries (up to %1), and the answer usually typed within %2 s of joining the blocks.</translation>
    </message>
    <message>
        <source>Ćwiczy: zwykle dobrze, ale wolniej niż w %1 s albo czasem po złym wyniku.</source>
        <extracomment>The legend of the results grid. %1: whole seconds.</extracomment>
        <translation>Practising: usually right, but slower than %1 s, or sometimes only after a wrong answer.</translation>
    </message>
    <message>
        <source>Często źle: w ponad połowie ostatnich prób najpierw zły wynik.</source>
        <extracomment>The legend of the results grid.</extracomment>
        <translation>Often wrong: a wrong answer first in more than half of the latest tries.</translation>
    </message>
    <message>
        <source>Jeszcze nie było: żadnej próby z wpisaniem wyniku.</source>
        <extracomment>The legend of the results grid.</extracomment>
        <translation>Not tried yet: no answer has been typed for it so far.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds; %1 is the number with one decimal, e.g. &quot;2,4&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6, mediana czasu: %7. Wszystkich ćwiczeń: %8.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;umie&quot;, &quot;ćwiczy&quot;, ...); %5: the latest tries; %6: of them right at the first try; %7: the median time, e.g. &quot;2,4 s&quot;; %8: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Latest tries: %5, right first time: %6, median time: %7. Exercises in all: %8.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6. Wszystkich ćwiczeń: %7.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;umie&quot;, &quot;ćwiczy&quot;, ...); %5: the latest tries; %6: of them right at the first try; %7: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Latest tries: %5, right first time: %6. Exercises in all: %7.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Wszystkich ćwiczeń: %5.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;jeszcze nie było&quot;); %5: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Exercises in all: %5.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;jeszcze nie było&quot;).</extracomment>
        <translation>%1 + %2 = %3: %4.</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Welmora - Komunikat</source>
        <extracomment>The title of the program&apos;s message boxes.</extracomment>
        <translation>Welmora - Message</translation>
    </message>
    <message>
        <source>Błąd</source>
        <extracomment>The title of an error message box.</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>W miejscu zapisanych wyników stał plik, którego ten program nie zapisał, więc odłożono go jako %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file that was moved away. It was not written by this program (another program&apos;s file, a link, a pipe).</extracomment>
        <translation>A file this program did not write stood where the results are kept, so it was moved to %1 and the results are being kept from scratch.</translation>
    </message>
    <message>
        <source>Części zapisanych wyników nie da się odczytać, bo plik jest uszkodzony. Program sprawdza go teraz.</source>
        <translation>Some of the saved results cannot be read because the file is damaged. The program is checking it now.</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <extracomment>The title of the results window&apos;s questions and messages; the window&apos;s own title.</extracomment>
        <translation>Results</translation>
    </message>
    <message>
        <source>Dziecko:</source>
        <extracomment>Before the list of children; Alt and its first letter go to the list (the key &quot;Alt+D&quot;).</extracomment>
        <translation>Child:</translation>
    </message>
    <message>
        <source>Dodaj dziec&amp;ko…</source>
        <translation>&amp;Add child…</translation>
    </message>
    <message>
        <source>Zmień &amp;imię i obrazek…</source>
        <translation>Change &amp;name and picture…</translation>
    </message>
    <message>
        <source>Usuń dzie&amp;cko…</source>
        <translation>&amp;Remove child…</translation>
    </message>
    <message>
        <source>Co umie</source>
        <extracomment>The group with the grid of sums: what the child knows.</extracomment>
        <translation>What the child knows</translation>
    </message>
    <message>
        <source>Pierwszy składnik w wierszach, drugi w kolumnach.</source>
        <translation>The first number is in the rows, the second in the columns.</translation>
    </message>
    <message>
        <source>Dodawanie: co umie</source>
        <extracomment>Said by screen readers only until the child&apos;s name is added: &quot;Dodawanie: co umie %1&quot;.</extracomment>
        <translation>Addition: what the child knows</translation>
    </message>
    <message>
        <source>Jeszcze nie było ćwiczeń.</source>
        <translation>No exercises yet.</translation>
    </message>
    <message>
        <source>Ostatnie 30 dni</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Słupki: ile ćwiczeń w dniu (skala z lewej). Romby: jaka część prób dobrze za pierwszym razem (skala z prawej).</source>
        <translation>Bars: exercises each day (scale on the left). Diamonds: share of tries right first time (scale on the right).</translation>
    </message>
    <message>
        <source>Ćwiczenia:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Dobrze za pierwszym razem:</source>
        <translation>Right first time:</translation>
    </message>
    <message>
        <source>Mediana czasu do dobrego wyniku:</source>
        <translation>Median time to the right answer:</translation>
    </message>
    <message>
        <source>Wyniki zostają na tym komputerze i nie są nigdzie wysyłane.</source>
        <translation>The results stay on this computer and are not sent anywhere.</translation>
    </message>
    <message>
        <source>&amp;Eksportuj…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Usuń wyniki…</source>
        <extracomment>Named, without the underlined letter, in the tooltip „Usuń wyniki…” of the button that removes a child. The underlined letters of this window must all differ.</extracomment>
        <translation>&amp;Delete results…</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Nowy język od następnego uruchomienia.</source>
        <extracomment>Shown after a parent chose another language in the list beside it.</extracomment>
        <translation>The new language will be used from the next start.</translation>
    </message>
    <message>
        <source>&amp;Język:</source>
        <extracomment>Before the list of the program&apos;s languages. The underlined letters of this window must all differ.</extracomment>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A screen reader&apos;s name for a value: %1 is its label (e.g. &quot;Ćwiczenia:&quot;), %2 the value (e.g. &quot;12&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Eksportuj wyniki</source>
        <translation>Export results</translation>
    </message>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <extracomment>The kind of file the export writes, in the save dialog; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <extracomment>The key that goes to the list of children: Alt and the first letter of the label &quot;Dziecko:&quot;. It must not be a letter underlined on a button of this window.</extracomment>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>jak w systemie</source>
        <extracomment>The first entry of the list of languages: the program speaks the language of the desktop (Polish where it has no translation for it).</extracomment>
        <translation>same as the system</translation>
    </message>
    <message>
        <source>Język programu ustawił administrator.</source>
        <translation>The program&apos;s language has been set by the administrator.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wyboru języka. Program mówi dalej jak dotąd.</source>
        <translation>The choice of language could not be saved. The program keeps the language it has.</translation>
    </message>
    <message>
        <source>Nie można otworzyć zapisanych wyników (%1).</source>
        <extracomment>%1: the file of the results.</extracomment>
        <translation>The saved results cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Jedno dziecko zostaje zawsze; jego wyniki usuwa „Usuń wyniki…”.</source>
        <extracomment>The tooltip of &quot;Usuń dziecko…&quot; while only one child is left. „Usuń wyniki…” is the name of the button below, without its underlined letter.</extracomment>
        <translation>One child always stays; to delete their results, use “Delete results…”.</translation>
    </message>
    <message>
        <source>Dodawanie: co umie %1</source>
        <extracomment>The results grid&apos;s name, said by screen readers: what the child %1 knows of addition.</extracomment>
        <translation>Addition: what %1 knows</translation>
    </message>
    <message>
        <source>nie było prób</source>
        <extracomment>Right at the first try, in the last 30 days: there were no tries.</extracomment>
        <translation>no tries</translation>
    </message>
    <message>
        <source>%1 z %2 prób (%3%)</source>
        <extracomment>Right at the first try, in the last 30 days: %1 of %2 tries, %3 percent of them (a whole number).</extracomment>
        <translation>%1 of %2 (%3%)</translation>
    </message>
    <message>
        <source>Zapisane wyniki pochodziły z nowszej wersji programu, więc odłożono je do pliku %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file the results were moved to.</extracomment>
        <translation>The saved results came from a newer version of the program, so they were moved to the file %1 and the program started saving results afresh.</translation>
    </message>
    <message>
        <source>Zapisane wyniki były uszkodzone, więc odłożono je do pliku %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file the results were moved to.</extracomment>
        <translation>The saved results were damaged, so they were moved to the file %1 and the program started saving results afresh.</translation>
    </message>
    <message>
        <source>Wyników nie można teraz zapisać (na przykład dysk jest pełny). Ćwiczenia działają dalej, a czekające wyniki program zapisze, gdy tylko się da.</source>
        <translation>The results cannot be saved just now (the disk may be full, for example). The exercises carry on, and the program will save the waiting results as soon as it can.</translation>
    </message>
    <message>
        <source>Nowe dziecko</source>
        <extracomment>The title of the dialog that adds a child.</extracomment>
        <translation>New child</translation>
    </message>
    <message>
        <source>Nie udało się dodać dziecka: zapisanych wyników nie można zmienić.</source>
        <translation>The child could not be added: the saved results cannot be changed.</translation>
    </message>
    <message>
        <source>Imię i obrazek</source>
        <extracomment>The title of the dialog that changes a child&apos;s name and picture.</extracomment>
        <translation>Name and picture</translation>
    </message>
    <message>
        <source>Nie udało się zmienić imienia: zapisanych wyników nie można zmienić.</source>
        <translation>The name could not be changed: the saved results cannot be changed.</translation>
    </message>
    <message>
        <source>Usunąć dziecko „%1” razem z jego wynikami? Tego nie można cofnąć.</source>
        <extracomment>%1: the child&apos;s name.</extracomment>
        <translation>Remove “%1” together with all their results? This cannot be undone.</translation>
    </message>
    <message>
        <source>Usuń dziecko</source>
        <extracomment>The button that removes the child, beside Cancel.</extracomment>
        <translation>Remove child</translation>
    </message>
    <message>
        <source>Nie udało się usunąć dziecka.</source>
        <translation>The child could not be removed.</translation>
    </message>
    <message>
        <source>Usunąć wszystkie wyniki dziecka „%1”? Tego nie można cofnąć.</source>
        <extracomment>%1: the child&apos;s name.</extracomment>
        <translation>Delete all the results of “%1”? This cannot be undone.</translation>
    </message>
    <message>
        <source>Usuń wyniki</source>
        <extracomment>The button that removes the results, beside Cancel.</extracomment>
        <translation>Delete results</translation>
    </message>
    <message>
        <source>Nie udało się usunąć wyników.</source>
        <translation>The results could not be deleted.</translation>
    </message>
    <message>
        <source>Czyje wyniki zapisać?</source>
        <translation>Whose results do you want to save?</translation>
    </message>
    <message>
        <source>Tylko: %1</source>
        <extracomment>A button: export the results of this child only; %1: the name.</extracomment>
        <translation>Only: %1</translation>
    </message>
    <message>
        <source>Wszystkich dzieci</source>
        <extracomment>A button: export the results of all children.</extracomment>
        <translation>All children</translation>
    </message>
    <message>
        <source>W tym pliku są zapisane wyniki; wyniki trzeba zapisać do innego pliku.</source>
        <translation>This is the file the program keeps its results in; please save them to a different file.</translation>
    </message>
    <message>
        <source>Tę czynność zablokował administrator.</source>
        <extracomment>The tooltip of the buttons that add, change or remove children or results, while the administrator has locked the program&apos;s settings.</extracomment>
        <translation>This has been locked by the administrator.</translation>
    </message>
    <message>
        <source>W tym pliku są zapisane ustawienia programu; wyniki trzeba zapisać do innego pliku.</source>
        <translation>This is the file the program keeps its settings in; please save the results to a different file.</translation>
    </message>
    <message>
        <source>USUŃ</source>
        <extracomment>The word an adult types, in capitals, before a child or results are removed for good; one word a child who cannot read yet cannot type, e.g. &quot;DELETE&quot;.</extracomment>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>&amp;Pokazuj nagrodę i błędy na ekranie</source>
        <extracomment>A choice for the exercise window: a wrong sum is marked with words, the praise is shown, the hint button has its name; for a room without loudspeakers. The underlined letters of this window must all differ.</extracomment>
        <translation>&amp;Show praise and mistakes on the screen</translation>
    </message>
    <message>
        <source>To ustawienie wybrał administrator.</source>
        <extracomment>The tooltip of the choice of feedback on the screen under an administrator&apos;s lock.</extracomment>
        <translation>This setting was chosen by the administrator.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać tego ustawienia. Zostaje jak dotąd.</source>
        <translation>This setting could not be saved. It stays as it was.</translation>
    </message>
</context>
<context>
    <name>TDoublePanel</name>
    <message>
        <source>Klocek: %1 + %2</source>
        <extracomment>A screen reader&apos;s name of the merged block; %1 and %2 are the numbers of dots of the two blocks it joins.</extracomment>
        <translation>Block: %1 + %2</translation>
    </message>
</context>
<context>
    <name>TDzialanie</name>
    <message>
        <source>i</source>
        <extracomment>The plus word of a problem such as &quot;3 i 4 jest&quot;: as the settings window&apos;s choice says it, and short enough to read at a glance.</extracomment>
        <translation>and</translation>
    </message>
    <message>
        <source>dodać</source>
        <extracomment>The plus word of a problem such as &quot;3 dodać 4 równa się&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>jest</source>
        <extracomment>The equals word of a problem such as &quot;3 + 4 jest&quot;, before the answer box.</extracomment>
        <translation>is</translation>
    </message>
    <message>
        <source>równa się</source>
        <extracomment>The longer equals word of a problem such as &quot;3 + 4 równa się&quot;.</extracomment>
        <translation>equals</translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Wyników ostatnich ćwiczeń (%1) nie udało się zapisać: na dysku brakuje miejsca albo nie można na nim pisać. Jeśli program zostanie teraz zamknięty, te wyniki przepadną.</source>
        <extracomment>%1: how many exercises&apos; results could not be written.</extracomment>
        <translation>The results of the last exercises (%1) could not be saved: the disk is full or cannot be written to. If the program is closed now, these results will be lost.</translation>
    </message>
    <message>
        <source>Zamknij mimo to</source>
        <extracomment>The button that closes the program although results will be lost.</extracomment>
        <translation>Close anyway</translation>
    </message>
    <message>
        <source>Nie zamykaj</source>
        <extracomment>The button that keeps the program open, so that results can still be written.</extracomment>
        <translation>Do not close</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <extracomment>A screen reader&apos;s name of the button under the merged block
----------
The text of the hint button under the merged block, where feedback on the screen is chosen (otherwise it has none). Short: the button is a small one.</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Zsuwa kropki połączonego klocka albo rozsuwa je z powrotem</source>
        <translation>Pushes the dots of the joined block together, or apart again</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>A screen reader&apos;s name of the box the child types the sum into</extracomment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Wpisz sumę</source>
        <translation>Type the answer</translation>
    </message>
    <message>
        <source>Dalej</source>
        <extracomment>A screen reader&apos;s name of the arrow that starts the next exercise</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Następne ćwiczenie</source>
        <translation>Next sum</translation>
    </message>
    <message>
        <source>Pokaż wynik</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Dopisuje sumę do działania</source>
        <translation>Writes the answer after the sum</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <extracomment>A menu entry of the exercise window; the entries stand in one row with &quot;o programie&quot; far to the right: keep them short</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <extracomment>A menu entry of the exercise window: opens the results window; keep it short</extracomment>
        <translation>Results</translation>
    </message>
    <message>
        <source>o programie</source>
        <extracomment>A menu entry at the right end of the exercise window&apos;s menu bar: opens the about window; keep it short</extracomment>
        <translation>About</translation>
    </message>
    <message>
        <source>Program jest bezpłatny: wolno go używać w domu i w szkole, kopiować i rozdawać.</source>
        <extracomment>The last line of the about window&apos;s description.</extracomment>
        <translation>The program is free: you may use it at home and at school, copy it and give it away.</translation>
    </message>
    <message>
        <source>Ustawienia zablokował administrator tego komputera.</source>
        <extracomment>A message box: the menu entry &quot;Ustawienia&quot; does not open the settings window.</extracomment>
        <translation>The settings have been locked by this computer&apos;s administrator.</translation>
    </message>
    <message>
        <source>Spróbuj jeszcze raz!</source>
        <extracomment>Shown beside the answer box after a wrong sum, where feedback on the screen is chosen: the words of the recorded request.</extracomment>
        <translation>Try again!</translation>
    </message>
    <message>
        <source>Dobrze, brawo!</source>
        <extracomment>The praise shown over the exercise after a right sum, where feedback on the screen is chosen: the words of the recorded reward.</extracomment>
        <translation>Well done! Bravo!</translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>  O programie...</source>
        <extracomment>The about window&apos;s title; the leading blanks are part of the design</extracomment>
        <translation>  About the program...</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Description of the program</translation>
    </message>
    <message>
        <source>Linia 0-wa.....

Pomoc w zrozumieniu podstawowego działania arytmetycznego - dodawania.

Program stworzony przez autora jako pomoc naukowa dla jego dziecka.

Autor wyraża nadzieję, iż będzie on również pomocny w nauczaniu innych dzieci,




Autor: zespół Welmora  •  Wydawca: Welmora</source>
        <extracomment>The about window&apos;s description. The program writes its name and version over the first line, and adds a line of its own at the end: keep the first line and the blank lines</extracomment>
        <translation>Line 0.....

Helps children understand a basic operation of arithmetic: addition.

The author made the program as a learning aid for his own child.

The author hopes that it will help other children to learn, too.




Author: the Welmora team  •  Publisher: Welmora</translation>
    </message>
    <message>
        <source>Logo twórcy</source>
        <translation>The maker&apos;s logo</translation>
    </message>
    <message>
        <source>Otwiera stronę twórcy w przeglądarce</source>
        <translation>Opens the maker&apos;s website in the browser</translation>
    </message>
    <message>
        <source>Strona twórcy</source>
        <translation>The maker&apos;s website</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 111 px wide: closes the about window</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Otwiera %1 w przeglądarce</source>
        <extracomment>A screen reader&apos;s description of the link; %1 is the web address.</extracomment>
        <translation>Opens %1 in the browser</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić przeglądarki internetowej.<byte value="xd"/>
Strona autora: %1</source>
        <extracomment>A message box; %1 is the web address that could not be opened.</extracomment>
        <translation>The web browser could not be started.<byte value="xd"/>
The author&apos;s website: %1</translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>  Welmora - ustawienia programu</source>
        <extracomment>The settings window&apos;s title; the leading blanks are part of the design</extracomment>
        <translation>  Welmora - program settings</translation>
    </message>
    <message>
        <source>Liczba klocków  [1..10]</source>
        <extracomment>A bold label, 156 px wide; [1..10] is the range of the number below it</extracomment>
        <translation>Number of blocks  [1..10]</translation>
    </message>
    <message>
        <source>(poziom trudności)</source>
        <translation>(difficulty level)</translation>
    </message>
    <message>
        <source>Mniej klocków</source>
        <translation>Fewer blocks</translation>
    </message>
    <message>
        <source>Liczba klocków</source>
        <translation>Number of blocks</translation>
    </message>
    <message>
        <source>Od 2 do 10 (poziom trudności)</source>
        <translation>From 2 to 10 (difficulty level)</translation>
    </message>
    <message>
        <source>Więcej klocków</source>
        <translation>More blocks</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba [1..6]</source>
        <extracomment>A bold label, 253 px wide; [1..6] is the range of the number below it. Messages quote this name</extracomment>
        <translation>Largest number shown [1..6]</translation>
    </message>
    <message>
        <source>Mniejsza liczba</source>
        <translation>Smaller number</translation>
    </message>
    <message>
        <source>Największa liczba</source>
        <translation>Largest number</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba, od 1 do 6</source>
        <translation>Largest number shown, from 1 to 6</translation>
    </message>
    <message>
        <source>Większa liczba</source>
        <translation>Larger number</translation>
    </message>
    <message>
        <source>Wynik musi być wpisany ręcznie</source>
        <translation>The answer must be typed in</translation>
    </message>
    <message>
        <source>&quot;Spróbuj jeszcze raz!&quot; po złym wpisaniu</source>
        <translation>&quot;Try again!&quot; after a wrong answer</translation>
    </message>
    <message>
        <source>Pokaż podpowiedzi na klawiszach</source>
        <translation>Show the number on each block</translation>
    </message>
    <message>
        <source>Poprawny wynik zaznacz czerwonym kolorem</source>
        <translation>Mark the right answer in red</translation>
    </message>
    <message>
        <source>Wszystkie cyfry mają być różne</source>
        <extracomment>A check box; messages quote this name</extracomment>
        <translation>All numbers must be different</translation>
    </message>
    <message>
        <source>Sposób ułożenia kształtów</source>
        <translation>How the shapes are laid out</translation>
    </message>
    <message>
        <source>Linia</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Domino</source>
        <translation>Domino</translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Kształty</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>Kółka</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>Kwadraty</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>Romby</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Trójkąty</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Losowe</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Kółko</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Kwadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Romb</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Trójkąt</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Zielony     </source>
        <extracomment>A choice painted on green; the trailing blanks are part of the design</extracomment>
        <translation>Green     </translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Nagroda</source>
        <translation>Reward</translation>
    </message>
    <message>
        <source>okrzyk &apos;tryumfu&apos;</source>
        <extracomment>A reward: a fanfare, the sound of triumph; the choice is 125 px wide</extracomment>
        <translation>victory fanfare</translation>
    </message>
    <message>
        <source>oklaski</source>
        <extracomment>A reward: applause; the choice is 63 px wide</extracomment>
        <translation>applause</translation>
    </message>
    <message>
        <source>dobrze, brawo!</source>
        <extracomment>A reward: a voice says &quot;well done, bravo!&quot;; the choice is 116 px wide</extracomment>
        <translation>well done! bravo!</translation>
    </message>
    <message>
        <source>bez nagrody</source>
        <extracomment>A reward: none; the choice is 101 px wide</extracomment>
        <translation>no reward</translation>
    </message>
    <message>
        <source>Liczba 0 (zero)</source>
        <translation>The number 0 (zero)</translation>
    </message>
    <message>
        <source> Liczba  0    ( Zero ) </source>
        <extracomment>The title of a frame; the blanks are part of the design</extracomment>
        <translation> Number  0    ( Zero ) </translation>
    </message>
    <message>
        <source>Pytania mogą zawierać liczbę 0</source>
        <translation>Sums may include the number 0</translation>
    </message>
    <message>
        <source>z efektem dźwiękowym</source>
        <translation>with sound effects</translation>
    </message>
    <message>
        <source>Operator dodawania w postaci</source>
        <translation>Plus sign shown as</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>A screen reader&apos;s name of the choice of the word &quot;i&quot; for plus</extracomment>
        <translation>and</translation>
    </message>
    <message>
        <source> i</source>
        <extracomment>The word between the numbers of the problem (&quot;3 i 4&quot;): translate it as the problem&apos;s own word for plus; the leading blank is part of the design; the choice is 31 px wide</extracomment>
        <translation> and</translation>
    </message>
    <message>
        <source>dodać</source>
        <extracomment>The word between the numbers of the problem (&quot;3 dodać 4&quot;): translate it as the problem&apos;s own word for plus; the choice is 66 px wide</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Operator równości w postaci</source>
        <translation>Equals sign shown as</translation>
    </message>
    <message>
        <source>jest</source>
        <extracomment>The word before the sum (&quot;3 + 4 jest&quot;): translate it as the problem&apos;s own word for equals; the choice is 50 px wide</extracomment>
        <translation>is</translation>
    </message>
    <message>
        <source>równa się</source>
        <extracomment>The words before the sum (&quot;3 + 4 równa się&quot;): translate them as the problem&apos;s own words for equals; the choice is 90 px wide</extracomment>
        <translation>equals</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 137 px wide: keeps the options and starts a new exercise</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <extracomment>A button 111 px wide: every option back to its default</extracomment>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Anuluj zmiany</source>
        <extracomment>A button 111 px wide: the options as they were when the window was opened</extracomment>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Liczba klocków: %1</source>
        <extracomment>Read by a screen reader with the minus and plus buttons beside the block count (%1).</extracomment>
        <translation>Number of blocks: %1</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba: %1</source>
        <extracomment>Read by a screen reader with the minus and plus buttons beside the largest number (%1).</extracomment>
        <translation>Largest number shown: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień (%1). Wybrane ustawienia obowiązują do zamknięcia programu.</source>
        <extracomment>An error message; %1 is the file or registry key the options go to.</extracomment>
        <translation>The settings could not be saved (%1). The chosen settings apply until the program is closed.</translation>
    </message>
    <message>
        <source>Dalsze zwiększanie niemożliwe - zbyt mała &apos;Największa pokazywana liczba&apos;!<byte value="xd"/>
      (wyłącz warunek &apos;Wszystkie cyfry mają być różne&apos;) </source>
        <extracomment>A message box on &quot;+&quot; beside the block count. The quoted names are the window&apos;s own &quot;Największa pokazywana liczba [1..6]&quot; and &quot;Wszystkie cyfry mają być różne&quot;: translate them as those are.</extracomment>
        <translation>Cannot go any higher - the &apos;Largest number shown&apos; is too small!<byte value="xd"/>
      (turn off &apos;All numbers must be different&apos;) </translation>
    </message>
    <message>
        <source>Dalsze zmniejszanie niemożliwe - zbyt duża liczba klocków!<byte value="xd"/>
(wyłącz warunek &apos;Wszystkie cyfry mają być różne&apos;) </source>
        <extracomment>A message box on &quot;-&quot; beside the largest number. The quoted name is the window&apos;s own &quot;Wszystkie cyfry mają być różne&quot;: translate it as that is.</extracomment>
        <translation>Cannot go any lower - there are too many blocks!<byte value="xd"/>
(turn off &apos;All numbers must be different&apos;) </translation>
    </message>
    <message>
        <source>Niemożliwa do spełnienia kombinacja warunków na liczbę klawiszy i największą pokazywaną liczbę</source>
        <extracomment>A message box as &quot;Wszystkie cyfry mają być różne&quot; is entered while the block count and the largest number do not allow it.</extracomment>
        <translation>This combination of the number of blocks and the largest number shown is impossible</translation>
    </message>
    <message>
        <source>Nie mogę znaleźć odpowiednigo pliku na tym komputerze!</source>
        <extracomment>An error message: the sound file of &quot;okrzyk &apos;tryumfu&apos;&quot; is not there.</extracomment>
        <translation>Cannot find the sound file on this computer!</translation>
    </message>
</context>
<context>
    <name>TMojPanel</name>
    <message>
        <source>Spacja podnosi i odkłada klocek, strzałki go przesuwają, Escape odkłada go z powrotem, D dosuwa go do działania</source>
        <extracomment>A screen reader&apos;s description of a block. Space, the arrows, Escape and D are the keys that do it in every language: keep &quot;D&quot;.</extracomment>
        <translation>Space picks the block up and puts it down, the arrows move it, Escape puts it back, D puts it into the sum</translation>
    </message>
    <message>
        <source>Klocek: %1</source>
        <extracomment>A screen reader&apos;s name of a block; %1 is the number of its dots.</extracomment>
        <translation>Block: %1</translation>
    </message>
    <message>
        <source>%1, w polu działania</source>
        <extracomment>A block&apos;s name (%1) and that it stands in the problem&apos;s field.</extracomment>
        <translation>%1, in the sum</translation>
    </message>
    <message>
        <source>%1, połączony</source>
        <extracomment>A block&apos;s name (%1) and that it is joined to the other block of the problem.</extracomment>
        <translation>%1, joined</translation>
    </message>
    <message>
        <source>%1, przyciemniony</source>
        <extracomment>A block&apos;s name (%1) and that it is dimmed: it cannot be used in this exercise.</extracomment>
        <translation>%1, greyed out</translation>
    </message>
    <message>
        <source>%1, podniesiony</source>
        <extracomment>A block&apos;s name (%1) and that it is lifted by the keyboard.</extracomment>
        <translation>%1, picked up</translation>
    </message>
    <message>
        <source>%1, odłożony</source>
        <extracomment>Said as a block lifted by the keyboard is put down; %1 is its name.</extracomment>
        <translation>%1, put down</translation>
    </message>
    <message>
        <source>Łapka</source>
        <extracomment>A screen reader&apos;s name of the dotted paw beside the first block of the problem.</extracomment>
        <translation>Paw</translation>
    </message>
    <message>
        <source>Tu dosuń drugi klocek</source>
        <extracomment>A screen reader&apos;s description of the paw: the second block of the problem goes here.</extracomment>
        <translation>Put the second block here</translation>
    </message>
</context>
<context>
    <name>TMojShape</name>
    <message>
        <source>Kropka</source>
        <extracomment>A screen reader&apos;s name of a dot of a block.</extracomment>
        <translation>Dot</translation>
    </message>
</context>
<context>
    <name>WordGate</name>
    <message>
        <source>&amp;Wpisz to słowo, aby potwierdzić:</source>
        <extracomment>Above the word an adult types to remove a child or results for good.</extracomment>
        <translation>&amp;Type this word to confirm:</translation>
    </message>
    <message>
        <source>Słowo do wpisania: %1</source>
        <extracomment>Said by screen readers for the field where the word is typed; %1: the word, e.g. &quot;USUŃ&quot;.</extracomment>
        <translation>Word to type: %1</translation>
    </message>
</context>
</TS>
