<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>ChildBadge</name>
    <message>
        <source>Zmień dziecko</source>
        <extracomment>Said by screen readers for the child&apos;s picture and name at the right of the menu; a press brings the list of children to choose who plays.</extracomment>
        <translation>Змінити дитину</translation>
    </message>
    <message>
        <source>Gra: %1. Kliknij, aby zmienić dziecko.</source>
        <extracomment>The tooltip of the child&apos;s picture and name in the menu: %1 the name.</extracomment>
        <translation>Грає: %1. Клацніть, щоб змінити дитину.</translation>
    </message>
    <message>
        <source>Teraz gra: %1, obrazek: %2</source>
        <extracomment>Said by screen readers after &quot;Zmień dziecko&quot;: who plays now, %1 the child&apos;s name, %2 the child&apos;s picture, e.g. &quot;kot&quot;.</extracomment>
        <translation>Зараз грає: %1, малюнок: %2</translation>
    </message>
</context>
<context>
    <name>ChildDialog</name>
    <message>
        <source>Dziecko</source>
        <extracomment>The dialog&apos;s title until the window that opens it gives it one.</extracomment>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>&amp;Imię:</source>
        <translation>&amp;Імʼя:</translation>
    </message>
    <message>
        <source>Obrazek:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <extracomment>The group of pictures, said by screen readers.</extracomment>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Obrazek pomaga dziecku, które jeszcze nie czyta, znaleźć siebie.</source>
        <translation>Картинка допомагає дитині, яка ще не читає, знайти себе.</translation>
    </message>
    <message>
        <source>Ten obrazek ma już: %1</source>
        <extracomment>Of a picture another child has; %1: the child&apos;s name, or several joined by commas.</extracomment>
        <translation>Цю картинку вже має: %1</translation>
    </message>
</context>
<context>
    <name>ChildPicker</name>
    <message>
        <source>Kto ćwiczy?</source>
        <extracomment>Asked of the children, in large letters, above their pictures: who is going to play.</extracomment>
        <translation>Хто грає?</translation>
    </message>
    <message>
        <source>obrazek: %1</source>
        <extracomment>Said by screen readers after the child&apos;s name: the child&apos;s picture, %1, e.g. &quot;kot&quot;.</extracomment>
        <translation>картинка: %1</translation>
    </message>
    <message>
        <source>bez imienia</source>
        <extracomment>In place of the name of a child who was given none: &quot;without a name&quot;, lower case.</extracomment>
        <translation>без імені</translation>
    </message>
</context>
<context>
    <name>ChildPicture</name>
    <message>
        <source>słońce</source>
        <extracomment>A child&apos;s picture, said by screen readers: the sun. Lower case, as a word a small child knows.</extracomment>
        <translation>сонце</translation>
    </message>
    <message>
        <source>gwiazda</source>
        <extracomment>A child&apos;s picture: a star. Lower case.</extracomment>
        <translation>зірка</translation>
    </message>
    <message>
        <source>serce</source>
        <extracomment>A child&apos;s picture: a heart. Lower case.</extracomment>
        <translation>серце</translation>
    </message>
    <message>
        <source>kwiatek</source>
        <extracomment>A child&apos;s picture: a (little) flower. Lower case.</extracomment>
        <translation>квітка</translation>
    </message>
    <message>
        <source>jabłko</source>
        <extracomment>A child&apos;s picture: an apple. Lower case.</extracomment>
        <translation>яблуко</translation>
    </message>
    <message>
        <source>rybka</source>
        <extracomment>A child&apos;s picture: a (little) fish. Lower case.</extracomment>
        <translation>рибка</translation>
    </message>
    <message>
        <source>kot</source>
        <extracomment>A child&apos;s picture: a cat. Lower case.</extracomment>
        <translation>кіт</translation>
    </message>
    <message>
        <source>domek</source>
        <extracomment>A child&apos;s picture: a (little) house. Lower case.</extracomment>
        <translation>будиночок</translation>
    </message>
    <message>
        <source>drzewo</source>
        <extracomment>A child&apos;s picture: a tree. Lower case.</extracomment>
        <translation>дерево</translation>
    </message>
    <message>
        <source>samochód</source>
        <extracomment>A child&apos;s picture: a car. Lower case.</extracomment>
        <translation>машина</translation>
    </message>
    <message>
        <source>piłka</source>
        <extracomment>A child&apos;s picture: a ball. Lower case.</extracomment>
        <translation>мʼяч</translation>
    </message>
    <message>
        <source>księżyc</source>
        <extracomment>A child&apos;s picture: the moon. Lower case.</extracomment>
        <translation>місяць</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>zapis został przerwany (może zabrakło miejsca na dysku)</source>
        <translation>запис перервано (можливо, на диску забракло місця)</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w folderze „%1”</source>
        <translation>немає дозволу на запис у папку «%1»</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”: %2.</source>
        <extracomment>%1: the file; %2: why, e.g. &quot;zapis został przerwany (może zabrakło miejsca na dysku)&quot;.</extracomment>
        <translation>Не вдалося зберегти файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać dziennika ćwiczeń (%1).</source>
        <extracomment>%1: the database&apos;s own words about what went wrong.</extracomment>
        <translation>Не вдалося прочитати журнал вправ (%1).</translation>
    </message>
    <message>
        <source>folder „%1” nie istnieje</source>
        <extracomment>Why the export failed; %1: the folder.</extracomment>
        <translation>папка «%1» не існує</translation>
    </message>
    <message>
        <source>„%1” nie jest folderem</source>
        <extracomment>Why the export failed; %1: a file that stands where a folder should.</extracomment>
        <translation>«%1» не є папкою</translation>
    </message>
    <message>
        <source>pod tą nazwą jest już folder</source>
        <extracomment>Why the export failed: the chosen name is a folder&apos;s.</extracomment>
        <translation>під цією назвою вже є папка</translation>
    </message>
    <message>
        <source>zabrakło miejsca na dysku</source>
        <extracomment>Why the export failed.</extracomment>
        <translation>на диску забракло місця</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <extracomment>A column: when the exercise started.</extracomment>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Pierwszy składnik</source>
        <translation>Перший доданок</translation>
    </message>
    <message>
        <source>Drugi składnik</source>
        <translation>Другий доданок</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>A column: the sum of the two numbers.</extracomment>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Wpisywanie wyniku</source>
        <extracomment>A column: whether the child had to type the sum in (yes or no).</extracomment>
        <translation>Введення відповіді</translation>
    </message>
    <message>
        <source>Sekundy do pierwszego klocka</source>
        <translation>Секунди до першого кубика</translation>
    </message>
    <message>
        <source>Sekundy do połączenia</source>
        <extracomment>A column: seconds until the child joined the two blocks.</extracomment>
        <translation>Секунди до зʼєднання</translation>
    </message>
    <message>
        <source>Sekundy do dobrego wyniku</source>
        <translation>Секунди до правильної відповіді</translation>
    </message>
    <message>
        <source>Złe wyniki (ile)</source>
        <extracomment>A column: how many wrong sums the child typed.</extracomment>
        <translation>Неправильні відповіді (скільки)</translation>
    </message>
    <message>
        <source>Złe wyniki (jakie)</source>
        <extracomment>A column: the wrong sums the child typed, e.g. &quot;6 5&quot;.</extracomment>
        <translation>Неправильні відповіді (які)</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <extracomment>A column: whether the child asked for a hint (yes or no).</extracomment>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Ukończone</source>
        <extracomment>A column: whether the exercise was done to the end (yes or no).</extracomment>
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Zakończone</source>
        <extracomment>A column: how the exercise was ended, e.g. &quot;strzałką&quot;.</extracomment>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>tak</source>
        <extracomment>A cell of the spreadsheet.</extracomment>
        <translation>так</translation>
    </message>
    <message>
        <source>nie</source>
        <extracomment>A cell of the spreadsheet.</extracomment>
        <translation>ні</translation>
    </message>
    <message>
        <source>strzałką</source>
        <extracomment>How an exercise was ended: with the arrow to the next one.</extracomment>
        <translation>стрілкою</translation>
    </message>
    <message>
        <source>w ustawieniach</source>
        <extracomment>How an exercise was ended: the settings were changed.</extracomment>
        <translation>у налаштуваннях</translation>
    </message>
    <message>
        <source>zamknięciem programu</source>
        <extracomment>How an exercise was ended: the program was closed.</extracomment>
        <translation>закриттям програми</translation>
    </message>
    <message>
        <source>bez imienia</source>
        <extracomment>The child of exercises played before any child was named.</extracomment>
        <translation>без імені</translation>
    </message>
    <message>
        <source>wyniki</source>
        <extracomment>The first word of the offered file name, &quot;wyniki-Ola-2026-12-18.csv&quot;: no slashes or colons.</extracomment>
        <translation>результати</translation>
    </message>
    <message>
        <source>Nie udało się odczytać dziennika ćwiczeń: nie jest otwarty.</source>
        <translation>Не вдалося прочитати журнал вправ: його не відкрито.</translation>
    </message>
    <message>
        <source>zmianą dziecka</source>
        <extracomment>How an exercise was ended: another child sat down to play.</extracomment>
        <translation>зміною дитини</translation>
    </message>
</context>
<context>
    <name>DaysChart</name>
    <message>
        <source>Ostatnie dni</source>
        <extracomment>The name of the chart of the last 30 days, said by screen readers.</extracomment>
        <translation>Останні дні</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A mark of the chart&apos;s right scale, a percentage; keep it short, the scale&apos;s width is made for &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: ćwiczeń %2, dobrze za pierwszym razem %3 z %4</source>
        <extracomment>A day of the chart, said by screen readers: %1: the date, e.g. &quot;18 grudnia&quot;; %2: the exercises that day; %3 of %4 tries right at the first try.</extracomment>
        <translation>%1: вправ — %2, правильно з першого разу — %3 з %4</translation>
    </message>
    <message>
        <source>%1: ćwiczeń %2</source>
        <extracomment>A day of the chart, said by screen readers: %1: the date, e.g. &quot;18 grudnia&quot;; %2: the exercises that day.</extracomment>
        <translation>%1: вправ — %2</translation>
    </message>
    <message>
        <source>W tych dniach nie było ćwiczeń.</source>
        <translation>У ці дні вправ не було.</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>pierwszy składnik %1</source>
        <extracomment>A row header of the results grid, read by screen readers: the first addend, %1.</extracomment>
        <translation>перший доданок %1</translation>
    </message>
    <message>
        <source>drugi składnik %1</source>
        <extracomment>A column header of the results grid, read by screen readers: the second addend, %1.</extracomment>
        <translation>другий доданок %1</translation>
    </message>
</context>
<context>
    <name>KnowledgeLook</name>
    <message>
        <source>umie</source>
        <extracomment>How a fact of addition stands for the child: the child knows it. Lower case: it follows a colon in &quot;2 + 3 = 5: umie.&quot;</extracomment>
        <translation>знає</translation>
    </message>
    <message>
        <source>ćwiczy</source>
        <extracomment>How a fact of addition stands for the child: the child is still practising it. Lower case: it follows a colon in &quot;2 + 3 = 5: ćwiczy.&quot;</extracomment>
        <translation>вчить</translation>
    </message>
    <message>
        <source>często źle</source>
        <extracomment>How a fact of addition stands for the child: often a wrong sum first. Lower case: it follows a colon in &quot;2 + 3 = 5: często źle.&quot;</extracomment>
        <translation>часто помиляється</translation>
    </message>
    <message>
        <source>jeszcze nie było</source>
        <extracomment>How a fact of addition stands for the child: it has not been tried yet. Lower case: it follows a colon in &quot;2 + 3 = 5: jeszcze nie było.&quot;</extracomment>
        <translation>ще не було</translation>
    </message>
    <message>
        <source>Umie: w ostatnich próbach (do %1) zawsze dobrze za pierwszym razem, a wynik wpisany zwykle w ciągu %2 s od połączenia klocków.</source>
        <extracomment>The legend of the results grid. %1: how many of the latest tries are judged; %2: whole seconds.</extracomment>
        <translation>Знає: в останніх спробах (до %1) завжди правильно з першого разу, а відповідь зазвичай вводить за %2 с після зʼєднання кубиків.</translation>
    </message>
    <message>
        <source>Ćwiczy: zwykle dobrze, ale wolniej niż w %1 s albo czasem po złym wyniku.</source>
        <extracomment>The legend of the results grid. %1: whole seconds.</extracomment>
        <translation>Вчить: зазвичай правильно, але повільніше, ніж за %1 с, або інколи після неправильної відповіді.</translation>
    </message>
    <message>
        <source>Często źle: w ponad połowie ostatnich prób najpierw zły wynik.</source>
        <extracomment>The legend of the results grid.</extracomment>
        <translation>Часто помиляється: у понад половині останніх спроб спершу неправильна відповідь.</translation>
    </message>
    <message>
        <source>Jeszcze nie było: żadnej próby z wpisaniem wyniku.</source>
        <extracomment>The legend of the results grid.</extracomment>
        <translation>Ще не було: жодної спроби з введенням відповіді.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds; %1 is the number with one decimal, e.g. &quot;2,4&quot;.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6, mediana czasu: %7. Wszystkich ćwiczeń: %8.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;umie&quot;, &quot;ćwiczy&quot;, ...); %5: the latest tries; %6: of them right at the first try; %7: the median time, e.g. &quot;2,4 s&quot;; %8: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Останні спроби: %5, правильно з першого разу: %6, медіана часу: %7. Усього вправ: %8.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6. Wszystkich ćwiczeń: %7.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;umie&quot;, &quot;ćwiczy&quot;, ...); %5: the latest tries; %6: of them right at the first try; %7: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Останні спроби: %5, правильно з першого разу: %6. Усього вправ: %7.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3: %4. Wszystkich ćwiczeń: %5.</source>
        <extracomment>A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum; %4: how it stands (&quot;jeszcze nie było&quot;); %5: all exercises of this sum.</extracomment>
        <translation>%1 + %2 = %3: %4. Усього вправ: %5.</translation>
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
        <translation>Welmora — Повідомлення</translation>
    </message>
    <message>
        <source>Błąd</source>
        <extracomment>The title of an error message box.</extracomment>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>W miejscu zapisanych wyników stał plik, którego ten program nie zapisał, więc odłożono go jako %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file that was moved away. It was not written by this program (another program&apos;s file, a link, a pipe).</extracomment>
        <translation>На місці збережених результатів був файл, якого ця програма не записувала, тому його перенесено до %1 і результати записуються заново.</translation>
    </message>
    <message>
        <source>Części zapisanych wyników nie da się odczytać, bo plik jest uszkodzony. Program sprawdza go teraz.</source>
        <translation>Частину збережених результатів не вдається прочитати, бо файл пошкоджено. Програма зараз його перевіряє.</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <extracomment>The title of the results window&apos;s questions and messages; the window&apos;s own title.</extracomment>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Dziecko:</source>
        <extracomment>Before the list of children; Alt and its first letter go to the list (the key &quot;Alt+D&quot;).</extracomment>
        <translation>Дитина:</translation>
    </message>
    <message>
        <source>Dodaj dziec&amp;ko…</source>
        <translation>Додати дит&amp;ину…</translation>
    </message>
    <message>
        <source>Zmień &amp;imię i obrazek…</source>
        <translation>Змінити &amp;імʼя і картинку…</translation>
    </message>
    <message>
        <source>Usuń dzie&amp;cko…</source>
        <translation>Видалити ди&amp;тину…</translation>
    </message>
    <message>
        <source>Co umie</source>
        <extracomment>The group with the grid of sums: what the child knows.</extracomment>
        <translation>Що знає</translation>
    </message>
    <message>
        <source>Pierwszy składnik w wierszach, drugi w kolumnach.</source>
        <translation>Перший доданок — у рядках, другий — у стовпцях.</translation>
    </message>
    <message>
        <source>Dodawanie: co umie</source>
        <extracomment>Said by screen readers only until the child&apos;s name is added: &quot;Dodawanie: co umie %1&quot;.</extracomment>
        <translation>Додавання: що знає</translation>
    </message>
    <message>
        <source>Jeszcze nie było ćwiczeń.</source>
        <translation>Вправ ще не було.</translation>
    </message>
    <message>
        <source>Ostatnie 30 dni</source>
        <translation>Останні 30 днів</translation>
    </message>
    <message>
        <source>Słupki: ile ćwiczeń w dniu (skala z lewej). Romby: jaka część prób dobrze za pierwszym razem (skala z prawej).</source>
        <translation>Стовпчики: скільки вправ за день (шкала ліворуч). Ромби: яка частка спроб правильна з першого разу (шкала праворуч).</translation>
    </message>
    <message>
        <source>Ćwiczenia:</source>
        <translation>Вправи:</translation>
    </message>
    <message>
        <source>Dobrze za pierwszym razem:</source>
        <translation>Правильно з першого разу:</translation>
    </message>
    <message>
        <source>Mediana czasu do dobrego wyniku:</source>
        <translation>Медіана часу до правильної відповіді:</translation>
    </message>
    <message>
        <source>Wyniki zostają na tym komputerze i nie są nigdzie wysyłane.</source>
        <translation>Результати залишаються на цьому компʼютері й нікуди не надсилаються.</translation>
    </message>
    <message>
        <source>&amp;Eksportuj…</source>
        <translation>&amp;Експортувати…</translation>
    </message>
    <message>
        <source>&amp;Usuń wyniki…</source>
        <extracomment>Named, without the underlined letter, in the tooltip „Usuń wyniki…” of the button that removes a child. The underlined letters of this window must all differ.</extracomment>
        <translation>Видалити &amp;результати…</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Nowy język od następnego uruchomienia.</source>
        <extracomment>Shown after a parent chose another language in the list beside it.</extracomment>
        <translation>Нова мова — з наступного запуску програми.</translation>
    </message>
    <message>
        <source>&amp;Język:</source>
        <extracomment>Before the list of the program&apos;s languages. The underlined letters of this window must all differ.</extracomment>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A screen reader&apos;s name for a value: %1 is its label (e.g. &quot;Ćwiczenia:&quot;), %2 the value (e.g. &quot;12&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Eksportuj wyniki</source>
        <translation>Експорт результатів</translation>
    </message>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <extracomment>The kind of file the export writes, in the save dialog; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <extracomment>The key that goes to the list of children: Alt and the first letter of the label &quot;Dziecko:&quot;. It must not be a letter underlined on a button of this window.</extracomment>
        <translation>Alt+Д</translation>
    </message>
    <message>
        <source>jak w systemie</source>
        <extracomment>The first entry of the list of languages: the program speaks the language of the desktop (Polish where it has no translation for it).</extracomment>
        <translation>як у системі</translation>
    </message>
    <message>
        <source>Język programu ustawił administrator.</source>
        <translation>Мову програми встановив адміністратор.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wyboru języka. Program mówi dalej jak dotąd.</source>
        <translation>Не вдалося зберегти вибір мови. Програма й далі говорить тією ж мовою, що й досі.</translation>
    </message>
    <message>
        <source>Nie można otworzyć zapisanych wyników (%1).</source>
        <extracomment>%1: the file of the results.</extracomment>
        <translation>Не вдається відкрити збережені результати (%1).</translation>
    </message>
    <message>
        <source>Jedno dziecko zostaje zawsze; jego wyniki usuwa „Usuń wyniki…”.</source>
        <extracomment>The tooltip of &quot;Usuń dziecko…&quot; while only one child is left. „Usuń wyniki…” is the name of the button below, without its underlined letter.</extracomment>
        <translation>Одна дитина завжди залишається; її результати видаляє кнопка «Видалити результати…».</translation>
    </message>
    <message>
        <source>Dodawanie: co umie %1</source>
        <extracomment>The results grid&apos;s name, said by screen readers: what the child %1 knows of addition.</extracomment>
        <translation>Додавання: що знає %1</translation>
    </message>
    <message>
        <source>nie było prób</source>
        <extracomment>Right at the first try, in the last 30 days: there were no tries.</extracomment>
        <translation>спроб не було</translation>
    </message>
    <message>
        <source>%1 z %2 prób (%3%)</source>
        <extracomment>Right at the first try, in the last 30 days: %1 of %2 tries, %3 percent of them (a whole number).</extracomment>
        <translation>%1 з %2 (%3%)</translation>
    </message>
    <message>
        <source>Zapisane wyniki pochodziły z nowszej wersji programu, więc odłożono je do pliku %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file the results were moved to.</extracomment>
        <translation>Збережені результати походять із новішої версії програми, тому їх перенесено у файл %1, а запис розпочато заново.</translation>
    </message>
    <message>
        <source>Zapisane wyniki były uszkodzone, więc odłożono je do pliku %1 i zaczęto zapisywać od nowa.</source>
        <extracomment>%1: the file the results were moved to.</extracomment>
        <translation>Збережені результати були пошкоджені, тому їх перенесено у файл %1, а запис розпочато заново.</translation>
    </message>
    <message>
        <source>Wyników nie można teraz zapisać (na przykład dysk jest pełny). Ćwiczenia działają dalej, a czekające wyniki program zapisze, gdy tylko się da.</source>
        <translation>Результати зараз не вдається зберегти (наприклад, диск заповнений). Вправи працюють далі, а результати, що чекають, програма збереже, щойно це стане можливим.</translation>
    </message>
    <message>
        <source>Nowe dziecko</source>
        <extracomment>The title of the dialog that adds a child.</extracomment>
        <translation>Нова дитина</translation>
    </message>
    <message>
        <source>Nie udało się dodać dziecka: zapisanych wyników nie można zmienić.</source>
        <translation>Не вдалося додати дитину: збережені результати не можна змінити.</translation>
    </message>
    <message>
        <source>Imię i obrazek</source>
        <extracomment>The title of the dialog that changes a child&apos;s name and picture.</extracomment>
        <translation>Імʼя і картинка</translation>
    </message>
    <message>
        <source>Nie udało się zmienić imienia: zapisanych wyników nie można zmienić.</source>
        <translation>Не вдалося змінити імʼя: збережені результати не можна змінити.</translation>
    </message>
    <message>
        <source>Usunąć dziecko „%1” razem z jego wynikami? Tego nie można cofnąć.</source>
        <extracomment>%1: the child&apos;s name.</extracomment>
        <translation>Видалити дитину «%1» разом з її результатами? Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Usuń dziecko</source>
        <extracomment>The button that removes the child, beside Cancel.</extracomment>
        <translation>Видалити дитину</translation>
    </message>
    <message>
        <source>Nie udało się usunąć dziecka.</source>
        <translation>Не вдалося видалити дитину.</translation>
    </message>
    <message>
        <source>Usunąć wszystkie wyniki dziecka „%1”? Tego nie można cofnąć.</source>
        <extracomment>%1: the child&apos;s name.</extracomment>
        <translation>Видалити всі результати дитини «%1»? Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Usuń wyniki</source>
        <extracomment>The button that removes the results, beside Cancel.</extracomment>
        <translation>Видалити результати</translation>
    </message>
    <message>
        <source>Nie udało się usunąć wyników.</source>
        <translation>Не вдалося видалити результати.</translation>
    </message>
    <message>
        <source>Czyje wyniki zapisać?</source>
        <translation>Чиї результати зберегти?</translation>
    </message>
    <message>
        <source>Tylko: %1</source>
        <extracomment>A button: export the results of this child only; %1: the name.</extracomment>
        <translation>Лише: %1</translation>
    </message>
    <message>
        <source>Wszystkich dzieci</source>
        <extracomment>A button: export the results of all children.</extracomment>
        <translation>Усіх дітей</translation>
    </message>
    <message>
        <source>W tym pliku są zapisane wyniki; wyniki trzeba zapisać do innego pliku.</source>
        <translation>У цьому файлі програма зберігає результати; експортуйте їх в інший файл.</translation>
    </message>
    <message>
        <source>Tę czynność zablokował administrator.</source>
        <extracomment>The tooltip of the buttons that add, change or remove children or results, while the administrator has locked the program&apos;s settings.</extracomment>
        <translation>Цю дію заблокував адміністратор.</translation>
    </message>
    <message>
        <source>W tym pliku są zapisane ustawienia programu; wyniki trzeba zapisać do innego pliku.</source>
        <translation>У цьому файлі програма зберігає свої налаштування; експортуйте результати в інший файл.</translation>
    </message>
    <message>
        <source>USUŃ</source>
        <extracomment>The word an adult types, in capitals, before a child or results are removed for good; one word a child who cannot read yet cannot type, e.g. &quot;DELETE&quot;.</extracomment>
        <translation>ВИДАЛИТИ</translation>
    </message>
    <message>
        <source>&amp;Pokazuj nagrodę i błędy na ekranie</source>
        <extracomment>A choice for the exercise window: a wrong sum is marked with words, the praise is shown, the hint button has its name; for a room without loudspeakers. The underlined letters of this window must all differ.</extracomment>
        <translation>&amp;Показувати похвалу й помилки на екрані</translation>
    </message>
    <message>
        <source>To ustawienie wybrał administrator.</source>
        <extracomment>The tooltip of the choice of feedback on the screen under an administrator&apos;s lock.</extracomment>
        <translation>Це налаштування вибрав адміністратор.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać tego ustawienia. Zostaje jak dotąd.</source>
        <translation>Не вдалося зберегти це налаштування. Лишається як було.</translation>
    </message>
</context>
<context>
    <name>TDoublePanel</name>
    <message>
        <source>Klocek: %1 + %2</source>
        <extracomment>A screen reader&apos;s name of the merged block; %1 and %2 are the numbers of dots of the two blocks it joins.</extracomment>
        <translation>Кубик: %1 + %2</translation>
    </message>
</context>
<context>
    <name>TDzialanie</name>
    <message>
        <source>i</source>
        <extracomment>The plus word of a problem such as &quot;3 i 4 jest&quot;: as the settings window&apos;s choice says it, and short enough to read at a glance.</extracomment>
        <translation>і</translation>
    </message>
    <message>
        <source>dodać</source>
        <extracomment>The plus word of a problem such as &quot;3 dodać 4 równa się&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>jest</source>
        <extracomment>The equals word of a problem such as &quot;3 + 4 jest&quot;, before the answer box.</extracomment>
        <translation>буде</translation>
    </message>
    <message>
        <source>równa się</source>
        <extracomment>The longer equals word of a problem such as &quot;3 + 4 równa się&quot;.</extracomment>
        <translation>дорівнює</translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Wyników ostatnich ćwiczeń (%1) nie udało się zapisać: na dysku brakuje miejsca albo nie można na nim pisać. Jeśli program zostanie teraz zamknięty, te wyniki przepadną.</source>
        <extracomment>%1: how many exercises&apos; results could not be written.</extracomment>
        <translation>Результати останніх вправ (%1) не вдалося зберегти: на диску бракує місця або на нього не можна записувати. Якщо зараз закрити програму, ці результати буде втрачено.</translation>
    </message>
    <message>
        <source>Zamknij mimo to</source>
        <extracomment>The button that closes the program although results will be lost.</extracomment>
        <translation>Усе одно закрити</translation>
    </message>
    <message>
        <source>Nie zamykaj</source>
        <extracomment>The button that keeps the program open, so that results can still be written.</extracomment>
        <translation>Не закривати</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <extracomment>A screen reader&apos;s name of the button under the merged block
----------
The text of the hint button under the merged block, where feedback on the screen is chosen (otherwise it has none). Short: the button is a small one.</extracomment>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Zsuwa kropki połączonego klocka albo rozsuwa je z powrotem</source>
        <translation>Зсуває крапки зʼєднаного кубика або розсуває їх назад</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>A screen reader&apos;s name of the box the child types the sum into</extracomment>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Wpisz sumę</source>
        <translation>Напиши, скільки буде разом</translation>
    </message>
    <message>
        <source>Dalej</source>
        <extracomment>A screen reader&apos;s name of the arrow that starts the next exercise</extracomment>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Następne ćwiczenie</source>
        <translation>Наступне завдання</translation>
    </message>
    <message>
        <source>Pokaż wynik</source>
        <translation>Показати відповідь</translation>
    </message>
    <message>
        <source>Dopisuje sumę do działania</source>
        <translation>Дописує суму до прикладу</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <extracomment>A menu entry of the exercise window; the entries stand in one row with &quot;o programie&quot; far to the right: keep them short</extracomment>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <extracomment>A menu entry of the exercise window: opens the results window; keep it short</extracomment>
        <translation>Результати</translation>
    </message>
    <message>
        <source>o programie</source>
        <extracomment>A menu entry at the right end of the exercise window&apos;s menu bar: opens the about window; keep it short</extracomment>
        <translation>про програму</translation>
    </message>
    <message>
        <source>Program jest bezpłatny: wolno go używać w domu i w szkole, kopiować i rozdawać.</source>
        <extracomment>The last line of the about window&apos;s description.</extracomment>
        <translation>Програма безкоштовна: її можна використовувати вдома і в школі, копіювати й поширювати.</translation>
    </message>
    <message>
        <source>Ustawienia zablokował administrator tego komputera.</source>
        <extracomment>A message box: the menu entry &quot;Ustawienia&quot; does not open the settings window.</extracomment>
        <translation>Налаштування заблокував адміністратор цього компʼютера.</translation>
    </message>
    <message>
        <source>Spróbuj jeszcze raz!</source>
        <extracomment>Shown beside the answer box after a wrong sum, where feedback on the screen is chosen: the words of the recorded request.</extracomment>
        <translation>Спробуй ще раз!</translation>
    </message>
    <message>
        <source>Dobrze, brawo!</source>
        <extracomment>The praise shown over the exercise after a right sum, where feedback on the screen is chosen: the words of the recorded reward.</extracomment>
        <translation>Добре, браво!</translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>  O programie...</source>
        <extracomment>The about window&apos;s title; the leading blanks are part of the design</extracomment>
        <translation>  Про програму...</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>Linia 0-wa.....

Pomoc w zrozumieniu podstawowego działania arytmetycznego - dodawania.

Program stworzony przez autora jako pomoc naukowa dla jego dziecka.

Autor wyraża nadzieję, iż będzie on również pomocny w nauczaniu innych dzieci,




Autor: zespół Welmora  •  Wydawca: Welmora</source>
        <extracomment>The about window&apos;s description. The program writes its name and version over the first line, and adds a line of its own at the end: keep the first line and the blank lines</extracomment>
        <translation>Рядок 0.....

Допомога в розумінні основної арифметичної дії — додавання.

Програму автор створив як навчальний посібник для своєї дитини.

Автор сподівається, що вона стане в пригоді й у навчанні інших дітей.




Автор: команда Welmora  •  Видавець: Welmora</translation>
    </message>
    <message>
        <source>Logo twórcy</source>
        <translation>Логотип автора</translation>
    </message>
    <message>
        <source>Otwiera stronę twórcy w przeglądarce</source>
        <translation>Відкриває сайт автора в браузері</translation>
    </message>
    <message>
        <source>Strona twórcy</source>
        <translation>Сайт автора</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 111 px wide: closes the about window</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Otwiera %1 w przeglądarce</source>
        <extracomment>A screen reader&apos;s description of the link; %1 is the web address.</extracomment>
        <translation>Відкриває %1 у браузері</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić przeglądarki internetowej.<byte value="xd"/>
Strona autora: %1</source>
        <extracomment>A message box; %1 is the web address that could not be opened.</extracomment>
        <translation>Не вдалося відкрити браузер.<byte value="xd"/>
Сайт автора: %1</translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>  Welmora - ustawienia programu</source>
        <extracomment>The settings window&apos;s title; the leading blanks are part of the design</extracomment>
        <translation>  Welmora — налаштування програми</translation>
    </message>
    <message>
        <source>Liczba klocków  [1..10]</source>
        <extracomment>A bold label, 156 px wide; [1..10] is the range of the number below it</extracomment>
        <translation>Кількість кубиків [1..10]</translation>
    </message>
    <message>
        <source>(poziom trudności)</source>
        <translation>(складність)</translation>
    </message>
    <message>
        <source>Mniej klocków</source>
        <translation>Менше кубиків</translation>
    </message>
    <message>
        <source>Liczba klocków</source>
        <translation>Кількість кубиків</translation>
    </message>
    <message>
        <source>Od 2 do 10 (poziom trudności)</source>
        <translation>Від 2 до 10 (рівень складності)</translation>
    </message>
    <message>
        <source>Więcej klocków</source>
        <translation>Більше кубиків</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba [1..6]</source>
        <extracomment>A bold label, 253 px wide; [1..6] is the range of the number below it. Messages quote this name</extracomment>
        <translation>Найбільше число на кубику [1..6]</translation>
    </message>
    <message>
        <source>Mniejsza liczba</source>
        <translation>Менше число</translation>
    </message>
    <message>
        <source>Największa liczba</source>
        <translation>Найбільше число</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba, od 1 do 6</source>
        <translation>Найбільше число на кубику, від 1 до 6</translation>
    </message>
    <message>
        <source>Większa liczba</source>
        <translation>Більше число</translation>
    </message>
    <message>
        <source>Wynik musi być wpisany ręcznie</source>
        <translation>Відповідь треба вписати вручну</translation>
    </message>
    <message>
        <source>&quot;Spróbuj jeszcze raz!&quot; po złym wpisaniu</source>
        <translation>«Спробуй ще раз!» після помилки</translation>
    </message>
    <message>
        <source>Pokaż podpowiedzi na klawiszach</source>
        <translation>Показувати цифри на кубиках</translation>
    </message>
    <message>
        <source>Poprawny wynik zaznacz czerwonym kolorem</source>
        <translation>Правильну відповідь позначати червоним</translation>
    </message>
    <message>
        <source>Wszystkie cyfry mają być różne</source>
        <extracomment>A check box; messages quote this name</extracomment>
        <translation>Усі цифри мають бути різні</translation>
    </message>
    <message>
        <source>Sposób ułożenia kształtów</source>
        <translation>Розташування фігур</translation>
    </message>
    <message>
        <source>Linia</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Domino</source>
        <translation>Доміно</translation>
    </message>
    <message>
        <source>Losowo</source>
        <translation>Навмання</translation>
    </message>
    <message>
        <source>Kształty</source>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>Kółka</source>
        <translation>Кола</translation>
    </message>
    <message>
        <source>Kwadraty</source>
        <translation>Квадрати</translation>
    </message>
    <message>
        <source>Romby</source>
        <translation>Ромби</translation>
    </message>
    <message>
        <source>Trójkąty</source>
        <translation>Трикутники</translation>
    </message>
    <message>
        <source>Losowe</source>
        <translation>Різні</translation>
    </message>
    <message>
        <source>Kółko</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Kwadrat</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Romb</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Trójkąt</source>
        <translation>Трикутник</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Zielony     </source>
        <extracomment>A choice painted on green; the trailing blanks are part of the design</extracomment>
        <translation>Зелений    </translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Різний</translation>
    </message>
    <message>
        <source>Nagroda</source>
        <translation>Нагорода</translation>
    </message>
    <message>
        <source>okrzyk &apos;tryumfu&apos;</source>
        <extracomment>A reward: a fanfare, the sound of triumph; the choice is 125 px wide</extracomment>
        <translation>вигук перемоги</translation>
    </message>
    <message>
        <source>oklaski</source>
        <extracomment>A reward: applause; the choice is 63 px wide</extracomment>
        <translation>оплески</translation>
    </message>
    <message>
        <source>dobrze, brawo!</source>
        <extracomment>A reward: a voice says &quot;well done, bravo!&quot;; the choice is 116 px wide</extracomment>
        <translation>добре, браво!</translation>
    </message>
    <message>
        <source>bez nagrody</source>
        <extracomment>A reward: none; the choice is 101 px wide</extracomment>
        <translation>без нагороди</translation>
    </message>
    <message>
        <source>Liczba 0 (zero)</source>
        <translation>Число 0 (нуль)</translation>
    </message>
    <message>
        <source> Liczba  0    ( Zero ) </source>
        <extracomment>The title of a frame; the blanks are part of the design</extracomment>
        <translation> Число  0    ( Нуль ) </translation>
    </message>
    <message>
        <source>Pytania mogą zawierać liczbę 0</source>
        <translation>У прикладах може бути число 0</translation>
    </message>
    <message>
        <source>z efektem dźwiękowym</source>
        <translation>зі звуковим ефектом</translation>
    </message>
    <message>
        <source>Operator dodawania w postaci</source>
        <translation>Знак додавання у вигляді</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>A screen reader&apos;s name of the choice of the word &quot;i&quot; for plus</extracomment>
        <translation>і</translation>
    </message>
    <message>
        <source> i</source>
        <extracomment>The word between the numbers of the problem (&quot;3 i 4&quot;): translate it as the problem&apos;s own word for plus; the leading blank is part of the design; the choice is 31 px wide</extracomment>
        <translation> і</translation>
    </message>
    <message>
        <source>dodać</source>
        <extracomment>The word between the numbers of the problem (&quot;3 dodać 4&quot;): translate it as the problem&apos;s own word for plus; the choice is 66 px wide</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>Operator równości w postaci</source>
        <translation>Знак рівності у вигляді</translation>
    </message>
    <message>
        <source>jest</source>
        <extracomment>The word before the sum (&quot;3 + 4 jest&quot;): translate it as the problem&apos;s own word for equals; the choice is 50 px wide</extracomment>
        <translation>буде</translation>
    </message>
    <message>
        <source>równa się</source>
        <extracomment>The words before the sum (&quot;3 + 4 równa się&quot;): translate them as the problem&apos;s own words for equals; the choice is 90 px wide</extracomment>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 137 px wide: keeps the options and starts a new exercise</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <extracomment>A button 111 px wide: every option back to its default</extracomment>
        <translation>Типові значення</translation>
    </message>
    <message>
        <source>Anuluj zmiany</source>
        <extracomment>A button 111 px wide: the options as they were when the window was opened</extracomment>
        <translation>Скасувати зміни</translation>
    </message>
    <message>
        <source>Liczba klocków: %1</source>
        <extracomment>Read by a screen reader with the minus and plus buttons beside the block count (%1).</extracomment>
        <translation>Кількість кубиків: %1</translation>
    </message>
    <message>
        <source>Największa pokazywana liczba: %1</source>
        <extracomment>Read by a screen reader with the minus and plus buttons beside the largest number (%1).</extracomment>
        <translation>Найбільше число на кубику: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień (%1). Wybrane ustawienia obowiązują do zamknięcia programu.</source>
        <extracomment>An error message; %1 is the file or registry key the options go to.</extracomment>
        <translation>Не вдалося зберегти налаштування (%1). Вибрані налаштування діятимуть до закриття програми.</translation>
    </message>
    <message>
        <source>Dalsze zwiększanie niemożliwe - zbyt mała &apos;Największa pokazywana liczba&apos;!<byte value="xd"/>
      (wyłącz warunek &apos;Wszystkie cyfry mają być różne&apos;) </source>
        <extracomment>A message box on &quot;+&quot; beside the block count. The quoted names are the window&apos;s own &quot;Największa pokazywana liczba [1..6]&quot; and &quot;Wszystkie cyfry mają być różne&quot;: translate them as those are.</extracomment>
        <translation>Далі збільшувати не можна — замале «Найбільше число на кубику»!<byte value="xd"/>
      (вимкніть умову «Усі цифри мають бути різні») </translation>
    </message>
    <message>
        <source>Dalsze zmniejszanie niemożliwe - zbyt duża liczba klocków!<byte value="xd"/>
(wyłącz warunek &apos;Wszystkie cyfry mają być różne&apos;) </source>
        <extracomment>A message box on &quot;-&quot; beside the largest number. The quoted name is the window&apos;s own &quot;Wszystkie cyfry mają być różne&quot;: translate it as that is.</extracomment>
        <translation>Далі зменшувати не можна — забагато кубиків!<byte value="xd"/>
(вимкніть умову «Усі цифри мають бути різні») </translation>
    </message>
    <message>
        <source>Niemożliwa do spełnienia kombinacja warunków na liczbę klawiszy i największą pokazywaną liczbę</source>
        <extracomment>A message box as &quot;Wszystkie cyfry mają być różne&quot; is entered while the block count and the largest number do not allow it.</extracomment>
        <translation>Умови для кількості кубиків і найбільшого числа на кубику неможливо виконати разом</translation>
    </message>
    <message>
        <source>Nie mogę znaleźć odpowiednigo pliku na tym komputerze!</source>
        <extracomment>An error message: the sound file of &quot;okrzyk &apos;tryumfu&apos;&quot; is not there.</extracomment>
        <translation>Не вдається знайти потрібний файл на цьому компʼютері!</translation>
    </message>
</context>
<context>
    <name>TMojPanel</name>
    <message>
        <source>Spacja podnosi i odkłada klocek, strzałki go przesuwają, Escape odkłada go z powrotem, D dosuwa go do działania</source>
        <extracomment>A screen reader&apos;s description of a block. Space, the arrows, Escape and D are the keys that do it in every language: keep &quot;D&quot;.</extracomment>
        <translation>Пробіл піднімає і кладе кубик, стрілки його пересувають, Escape повертає його на місце, D підсуває його до прикладу</translation>
    </message>
    <message>
        <source>Klocek: %1</source>
        <extracomment>A screen reader&apos;s name of a block; %1 is the number of its dots.</extracomment>
        <translation>Кубик: %1</translation>
    </message>
    <message>
        <source>%1, w polu działania</source>
        <extracomment>A block&apos;s name (%1) and that it stands in the problem&apos;s field.</extracomment>
        <translation>%1, у полі прикладу</translation>
    </message>
    <message>
        <source>%1, połączony</source>
        <extracomment>A block&apos;s name (%1) and that it is joined to the other block of the problem.</extracomment>
        <translation>%1, зʼєднаний</translation>
    </message>
    <message>
        <source>%1, przyciemniony</source>
        <extracomment>A block&apos;s name (%1) and that it is dimmed: it cannot be used in this exercise.</extracomment>
        <translation>%1, затемнений</translation>
    </message>
    <message>
        <source>%1, podniesiony</source>
        <extracomment>A block&apos;s name (%1) and that it is lifted by the keyboard.</extracomment>
        <translation>%1, піднятий</translation>
    </message>
    <message>
        <source>%1, odłożony</source>
        <extracomment>Said as a block lifted by the keyboard is put down; %1 is its name.</extracomment>
        <translation>%1, покладений</translation>
    </message>
    <message>
        <source>Łapka</source>
        <extracomment>A screen reader&apos;s name of the dotted paw beside the first block of the problem.</extracomment>
        <translation>Лапка</translation>
    </message>
    <message>
        <source>Tu dosuń drugi klocek</source>
        <extracomment>A screen reader&apos;s description of the paw: the second block of the problem goes here.</extracomment>
        <translation>Сюди присунь другий кубик</translation>
    </message>
</context>
<context>
    <name>TMojShape</name>
    <message>
        <source>Kropka</source>
        <extracomment>A screen reader&apos;s name of a dot of a block.</extracomment>
        <translation>Крапка</translation>
    </message>
</context>
<context>
    <name>WordGate</name>
    <message>
        <source>&amp;Wpisz to słowo, aby potwierdzić:</source>
        <extracomment>Above the word an adult types to remove a child or results for good.</extracomment>
        <translation>&amp;Введіть це слово, щоб підтвердити:</translation>
    </message>
    <message>
        <source>Słowo do wpisania: %1</source>
        <extracomment>Said by screen readers for the field where the word is typed; %1: the word, e.g. &quot;USUŃ&quot;.</extracomment>
        <translation>Слово, яке треба ввести: %1</translation>
    </message>
</context>
</TS>
