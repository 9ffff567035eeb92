<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>vestrel::Application</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::BirthZone</name>
    <message>
        <source>, местное среднее время, округлено до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, летнее время</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::Calculation</name>
    <message>
        <source>ОШИБКА при чтении файла </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::CalculationRun</name>
    <message>
        <source>В нём есть нулевые байты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Его последняя строка не закончена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОШИБКА!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт не выполнен:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> завершился с кодом %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт прерван:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> завершился аварийно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> остановлен по команде «Прервать».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не закончил работу за %1 с и остановлен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл результата повреждён:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения файла</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::CalculatorRefusal</name>
    <message>
        <source>Ваш псевдоним</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>псевдоним не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный псевдоним «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Впишите любое имя или псевдоним.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата (дд мм гггг)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дата не задана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверная дата «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время (чч мм сс)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время не задано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверное время «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>часовой пояс не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный часовой пояс «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается целое число часов от -12 до 12; к западу от Гринвича — со знаком минус.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Широта (гр мин сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>широта не задана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверная широта «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Долгота (гр мин сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>долгота не задана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверная долгота «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число месяцев, на которые производить расчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число месяцев не задано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверное число месяцев «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается целое число от 1 до 120.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Также вычислить прогрессии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>признак прогрессий не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный признак прогрессий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается «p» (вычислить) или «a» (не вычислять).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл результата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя файла не задано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверное имя файла «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается имя файла в строке 10 файла параметров.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Город</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидаются день, месяц и год, например 12&#xa0;03&#xa0;1975.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидаются часы от 0 до 23, минуты и секунды, например 14&#xa0;30&#xa0;00; при заданной дате время нужно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидаются градусы от -90 до 90, минуты и секунды, например 55&#xa0;45&#xa0;00; южная широта — со знаком минус.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидаются градусы от -180 до 180, минуты и секунды, например 37&#xa0;37&#xa0;00; западная долгота — со знаком минус.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::FileDialog</name>
    <message>
        <source>Папка не существует:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::MonthCalendar</name>
    <message>
        <source>Январь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Март</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Май</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Июль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Август</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> до н. э.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ср</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вс</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::MonthGrid</name>
    <message>
        <source>Лунный день %1 начинается в %2:%3:%4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (новолуние)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>День рождения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::PlaceAssistant</name>
    <message>
        <source>Найденные места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место лежит за полярным кругом (широта 66° и более). Там бывают дни без восхода Луны, и лунные дни теряют свой смысл: таблица будет вычислена, но читайте её с осторожностью.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место лежит меньше чем в градусе к западу от Гринвича. Вычислитель берёт знак только у градусов и прочтёт «-0 …» как 0 … к востоку: времена таблицы сдвинутся на несколько минут.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место лежит меньше чем в градусе к югу от экватора. Вычислитель берёт знак только у градусов и прочтёт «-0 …» как 0 … к северу: времена таблицы сдвинутся на несколько минут.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 было дважды: часы перевели назад с %3 на %4.
Да — первый раз (%3), Нет — второй (%4), Отмена — оставить пояс как есть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, время было дважды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 было дважды: проверьте пояс (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Времени %1 %2 не было: часы перевели вперёд с %3 на %4. Проверьте время рождения; пояс не изменён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не было: проверьте время (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пояс %1 не найден в базе часовых поясов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::Project</name>
    <message>
        <source>Ошибка при чтении файла!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи файла!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В значениях %1 файла были управляющие символы (NUL, Ctrl+Z); они удалены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово. Проект открыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект успешно записан в файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделано!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::ProjectFiles</name>
    <message>
        <source>Сохранить текущий проект?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос на запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет недавних проектов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект не найден и убран из списка недавних:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы не выбрали файл! Так зачем щёлкать OK?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нравоучение</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::ResultExports</name>
    <message>
        <source>Все типы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в календарь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Календарь iCalendar (ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица CSV (csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как текст UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовый файл (txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ PDF (pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат не похож на таблицу лунных дней:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОШИБКА!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат успешно записан в файл:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лунные дни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лунные дни: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Календарь не составлен:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::ResultTable</name>
    <message>
        <source>строка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет заголовка таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет заголовков столбцов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет отступа перед именем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет отступа перед местом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет часового пояса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет даты и времени рождения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный часовой пояс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверные координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка таблицы не по образцу</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::RunDisplay</name>
    <message>
        <source>Идёт расчёт...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идёт расчёт: день %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TAboutBox</name>
    <message>
        <source>Программный комплекс «Vestrel» предназначен для вычисления лунных дней и состоит из двух выполняемых модулей: собственно вычислительного (mirzel) и графического интерфейса (vestrel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другие программы и игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серверные скрипты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стихи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фотоальбом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес автора вычислителя в fidonet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Электронная почта автора интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ол райт!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться в главное окно программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обсудить Vestrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел на форуме автора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не всё ол-райт у Вашего компьютера? В Ростове или окрестностях? Тогда смело жмите мышкой эту надпись!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЕРСИЯ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор вычислителя, 1996</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор интерфейса, 2015</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Города: GeoNames (geonames.org), CC BY 4.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TForm1</name>
    <message>
        <source>Открыть проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект Vestrel (*.lun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI-файл (*.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простой текст (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всё подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый проект (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть проект с диска (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать текущий проект (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект как... (Ctrl+Shift+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ваш псевдоним:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата (дд мм гггг):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время (чч мм сс):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часовой пояс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Географическое место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Город:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Широта (гр мин сек):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Долгота (гр мин сек):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число месяцев, на которые производить расчёт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Также вычислить прогрессии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычислить лунные дни (Ctrl+Enter, F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла открытого проекта, только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть проект с диска (Ctrl+O); правая кнопка мыши — недавние проекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Псевдоним</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>День, месяц и год через пробел, например 12 03 1975</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время рождения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часы, минуты и секунды через пробел, например 14 30 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Целое число часов от -12 до 12; к западу от Гринвича — со знаком минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Город</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начните вводить название: список предложит места с координатами и поясом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Широта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Градусы, минуты и секунды через пробел; южная широта — со знаком минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Градусы, минуты и секунды через пробел; западная долгота — со знаком минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число месяцев расчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Целое число от 1 до 120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TForm2</name>
    <message>
        <source>Выберите файл для записи результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовый файл (txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все типы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат расчёта лунных дней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица лунных дней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат расчёта, только для чтения; контекстное меню копирует и экспортирует его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер результата в байтах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать выделенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать весь текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в календарь…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как текст UTF-8…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Календарь по месяцам…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Месяцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать результат в файл (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат успешно записан в файл:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОШИБКА!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TMonthView</name>
    <message>
        <source>Лунные дни по месяцам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий месяц (Page Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий месяц (Page Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число • время: начало лунного дня. Тёмный круг — новолуние, ★ и рамка — день рождения, заливка — сегодня.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лунные дни по месяцам: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице нет ни одного лунного дня</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TableExport</name>
    <message>
        <source>дата %1 вне лет 1–9999 календарного формата</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vestrel::TablePrint</name>
    <message>
        <source>Печать результата</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
