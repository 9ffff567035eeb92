<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>vestrel</name>
    <message>
        <source>Лунный день %1 начинается в %2:%3:%4%5</source>
        <translation>Lunar day %1 begins at %2:%3:%4%5</translation>
    </message>
    <message>
        <source> (новолуние)</source>
        <translation> (new moon)</translation>
    </message>
    <message>
        <source> — таблица здесь вернулась назад во времени</source>
        <translation> — here the table went back in time</translation>
    </message>
    <message>
        <source>День рождения</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>vestrel::Application</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>vestrel::BirthZone</name>
    <message>
        <source>, местное среднее время, округлено до </source>
        <translation>, local mean time, rounded to </translation>
    </message>
    <message>
        <source>, летнее время</source>
        <translation>, summer time</translation>
    </message>
    <message>
        <source>Нет даты или времени рождения</source>
        <translation>No birth date or time</translation>
    </message>
    <message>
        <source>Дата «%1» вне лет таблиц вычислителя</source>
        <translation>Date “%1” is outside the years the calculator’s tables reach</translation>
    </message>
    <message>
        <source>Время «%1» не читается</source>
        <translation>Time “%1” cannot be read</translation>
    </message>
    <message>
        <source>Дата «%1» не читается (день, месяц и год; до н. э. — с минусом)</source>
        <translation>Date “%1” cannot be read (day, month and year; a minus before BC years)</translation>
    </message>
</context>
<context>
    <name>vestrel::Calculation</name>
    <message>
        <source>ОШИБКА при чтении файла </source>
        <translation>ERROR reading the file </translation>
    </message>
</context>
<context>
    <name>vestrel::CalculationRun</name>
    <message>
        <source>В нём есть нулевые байты.</source>
        <translation>It holds zero bytes.</translation>
    </message>
    <message>
        <source>Его последняя строка не закончена.</source>
        <translation>Its last line is not finished.</translation>
    </message>
    <message>
        <source>ОШИБКА!!!</source>
        <translation>ERROR!!!</translation>
    </message>
    <message>
        <source>Не удалось записать файл:
</source>
        <translation>Could not write the file:
</translation>
    </message>
    <message>
        <source>Расчёт не выполнен:
</source>
        <translation>The calculation failed:
</translation>
    </message>
    <message>
        <source> завершился с кодом %1.</source>
        <translation> ended with code %1.</translation>
    </message>
    <message>
        <source>Не удалось запустить:
</source>
        <translation>Could not start:
</translation>
    </message>
    <message>
        <source>Расчёт прерван:
</source>
        <translation>The calculation was stopped:
</translation>
    </message>
    <message>
        <source> завершился аварийно.</source>
        <translation> crashed.</translation>
    </message>
    <message>
        <source> остановлен по команде «Прервать».</source>
        <translation> was stopped by &quot;Abort&quot;.</translation>
    </message>
    <message>
        <source> не закончил работу за %1 с и остановлен.</source>
        <translation> did not finish within %1 s and was stopped.</translation>
    </message>
    <message>
        <source>Файл результата повреждён:
</source>
        <translation>The result file is damaged:
</translation>
    </message>
    <message>
        <source>Ошибка чтения файла</source>
        <translation>Error reading the file</translation>
    </message>
</context>
<context>
    <name>vestrel::CalculatorRefusal</name>
    <message>
        <source>Ваш псевдоним</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>псевдоним не задан</source>
        <translation>no nickname given</translation>
    </message>
    <message>
        <source>неверный псевдоним «%1»</source>
        <translation>wrong nickname &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Впишите любое имя или псевдоним.</source>
        <translation>Type any name or nickname.</translation>
    </message>
    <message>
        <source>Дата (дд мм гггг)</source>
        <translation>Date dd mm yyyy</translation>
    </message>
    <message>
        <source>дата не задана</source>
        <translation>no date given</translation>
    </message>
    <message>
        <source>неверная дата «%1»</source>
        <translation>wrong date &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Время (чч мм сс)</source>
        <translation>Time hh mm ss</translation>
    </message>
    <message>
        <source>время не задано</source>
        <translation>no time given</translation>
    </message>
    <message>
        <source>неверное время «%1»</source>
        <translation>wrong time &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>часовой пояс не задан</source>
        <translation>no time zone given</translation>
    </message>
    <message>
        <source>неверный часовой пояс «%1»</source>
        <translation>wrong time zone &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Широта (гр мин сек)</source>
        <translation>Latitude d m s</translation>
    </message>
    <message>
        <source>широта не задана</source>
        <translation>no latitude given</translation>
    </message>
    <message>
        <source>неверная широта «%1»</source>
        <translation>wrong latitude &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Долгота (гр мин сек)</source>
        <translation>Longitude d m s</translation>
    </message>
    <message>
        <source>долгота не задана</source>
        <translation>no longitude given</translation>
    </message>
    <message>
        <source>неверная долгота «%1»</source>
        <translation>wrong longitude &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Число месяцев, на которые производить расчёт</source>
        <translation>Number of months to calculate</translation>
    </message>
    <message>
        <source>число месяцев не задано</source>
        <translation>no number of months given</translation>
    </message>
    <message>
        <source>неверное число месяцев «%1»</source>
        <translation>wrong number of months &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ожидается целое число от 1 до 120.</source>
        <translation>A whole number from 1 to 120 is expected.</translation>
    </message>
    <message>
        <source>Также вычислить прогрессии</source>
        <translation>Also calculate progressions</translation>
    </message>
    <message>
        <source>признак прогрессий не задан</source>
        <translation>no progressions flag given</translation>
    </message>
    <message>
        <source>неверный признак прогрессий</source>
        <translation>wrong progressions flag</translation>
    </message>
    <message>
        <source>Ожидается «p» (вычислить) или «a» (не вычислять).</source>
        <translation>&quot;p&quot; (calculate) or &quot;a&quot; (do not) is expected.</translation>
    </message>
    <message>
        <source>Файл результата</source>
        <translation>Result file</translation>
    </message>
    <message>
        <source>имя файла не задано</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <source>неверное имя файла «%1»</source>
        <translation>wrong file name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ожидается имя файла в строке 10 файла параметров.</source>
        <translation>A file name is expected in line 10 of the parameter file.</translation>
    </message>
    <message>
        <source>Город</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Ожидаются день, месяц и год, например 12&#xa0;03&#xa0;1975.</source>
        <translation>Day, month and year are expected, for instance 12&#xa0;03&#xa0;1975.</translation>
    </message>
    <message>
        <source>Ожидаются часы от 0 до 23, минуты и секунды, например 14&#xa0;30&#xa0;00; при заданной дате время нужно.</source>
        <translation>Hours from 0 to 23, minutes and seconds are expected, for instance 14&#xa0;30&#xa0;00; a date needs a time.</translation>
    </message>
    <message>
        <source>Ожидаются градусы от -90 до 90, минуты и секунды, например 55&#xa0;45&#xa0;00; южная широта — со знаком минус.</source>
        <translation>Degrees from -90 to 90, minutes and seconds are expected, for instance 55&#xa0;45&#xa0;00; south latitude with a minus sign.</translation>
    </message>
    <message>
        <source>Ожидаются градусы от -180 до 180, минуты и секунды, например 37&#xa0;37&#xa0;00; западная долгота — со знаком минус.</source>
        <translation>Degrees from -180 to 180, minutes and seconds are expected, for instance 37&#xa0;37&#xa0;00; west longitude with a minus sign.</translation>
    </message>
    <message>
        <source>Ожидаются целые часы от -%2 до %2 или часы с минутами от -%2:00 до +%2:00, например 3, -5, 5:30 или -3:30; к западу от Гринвича — со знаком минус.</source>
        <translation>Whole hours from -%2 to %2 or hours and minutes from -%2:00 to +%2:00 are expected, for example 3, -5, 5:30 or -3:30; west of Greenwich with a minus sign.</translation>
    </message>
    <message>
        <source>Правило лунных дней</source>
        <translation>Lunar day rule</translation>
    </message>
    <message>
        <source>правило не задано</source>
        <translation>no rule given</translation>
    </message>
    <message>
        <source>неверное правило «%1»</source>
        <translation>wrong rule “%1”</translation>
    </message>
    <message>
        <source>Ожидается RULE=SKY (видимый восход Луны) или RULE=ASCENDANT (по Асценденту) в строке 11 файла параметров.</source>
        <translation>RULE=SKY (visible moonrise) or RULE=ASCENDANT (by the Ascendant) is expected in line 11 of the parameter file.</translation>
    </message>
    <message>
        <source>Файл событий</source>
        <translation>Events file</translation>
    </message>
    <message>
        <source>имя файла событий не задано</source>
        <translation>no events file name given</translation>
    </message>
    <message>
        <source>неверное имя файла событий «%1»</source>
        <translation>wrong events file name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ожидается EVENTS= и имя файла в строке 12 файла параметров.</source>
        <translation>EVENTS= and a file name are expected in line 12 of the parameter file.</translation>
    </message>
    <message>
        <source>Правило Луны без курса</source>
        <translation>Rule of the void-of-course Moon</translation>
    </message>
    <message>
        <source>правило Луны без курса не задано</source>
        <translation>no rule of the void-of-course Moon given</translation>
    </message>
    <message>
        <source>неверное правило Луны без курса «%1»</source>
        <translation>wrong rule of the void-of-course Moon &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ожидается VOID=TRADITIONAL (от Солнца до Сатурна) или VOID=MODERN (и высшие планеты) в строке 13 файла параметров.</source>
        <translation>VOID=TRADITIONAL (the Sun to Saturn) or VOID=MODERN (the outer planets too) is expected in line 13 of the parameter file.</translation>
    </message>
</context>
<context>
    <name>vestrel::EventWords</name>
    <message>
        <source>Начало лунного дня</source>
        <translation>Start of the lunar day</translation>
    </message>
    <message>
        <source>Новолуние</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Первая четверть</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>Полнолуние</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Последняя четверть</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>Восход Луны</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>Заход Луны</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>Луна не восходит</source>
        <translation>The Moon does not rise</translation>
    </message>
    <message>
        <source>Луна не заходит</source>
        <translation>The Moon does not set</translation>
    </message>
    <message>
        <source>Восход Солнца</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Заход Солнца</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Начало гражданских сумерек</source>
        <translation>Civil dawn</translation>
    </message>
    <message>
        <source>Конец гражданских сумерек</source>
        <translation>Civil dusk</translation>
    </message>
    <message>
        <source>Полярный день</source>
        <translation>Polar day</translation>
    </message>
    <message>
        <source>Полярная ночь</source>
        <translation>Polar night</translation>
    </message>
    <message>
        <source>Перигей</source>
        <translation>Perigee</translation>
    </message>
    <message>
        <source>Апогей</source>
        <translation>Apogee</translation>
    </message>
    <message>
        <source>Лунное затмение</source>
        <translation>Lunar eclipse</translation>
    </message>
    <message>
        <source>Контакт лунного затмения</source>
        <translation>Contact of the lunar eclipse</translation>
    </message>
    <message>
        <source>Солнечное затмение</source>
        <translation>Solar eclipse</translation>
    </message>
    <message>
        <source>Солнечное затмение в месте</source>
        <translation>Solar eclipse at the place</translation>
    </message>
    <message>
        <source>Контакт солнечного затмения</source>
        <translation>Contact of the solar eclipse</translation>
    </message>
    <message>
        <source>Луна входит в знак</source>
        <translation>The Moon enters</translation>
    </message>
    <message>
        <source>Луна без курса</source>
        <translation>Moon void of course</translation>
    </message>
    <message>
        <source>соединение</source>
        <translation>conjunction</translation>
    </message>
    <message>
        <source>секстиль</source>
        <translation>sextile</translation>
    </message>
    <message>
        <source>квадрат</source>
        <translation>square</translation>
    </message>
    <message>
        <source>трин</source>
        <translation>trine</translation>
    </message>
    <message>
        <source>оппозиция</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>без аспекта с входа в знак</source>
        <translation>no aspect since the ingress</translation>
    </message>
    <message>
        <source>Солнце</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Меркурий</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Венера</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Марс</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Юпитер</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Сатурн</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Уран</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Нептун</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Плутон</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>полутеневое</source>
        <translation>penumbral</translation>
    </message>
    <message>
        <source>частное</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>полное</source>
        <translation>total</translation>
    </message>
    <message>
        <source>кольцеобразное</source>
        <translation>annular</translation>
    </message>
    <message>
        <source>гибридное</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>П</source>
        <comment>the perigee's mark</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>А</source>
        <comment>the apogee's mark</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>день %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>освещено %1%</source>
        <translation>%1% illuminated</translation>
    </message>
    <message>
        <source>возраст Луны %1 сут.</source>
        <translation>the Moon's age %1 days</translation>
    </message>
    <message>
        <source>%1 км</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>фаза в тени %1</source>
        <translation>umbral magnitude %1</translation>
    </message>
    <message>
        <source>фаза в полутени %1</source>
        <translation>penumbral magnitude %1</translation>
    </message>
    <message>
        <source>фаза %1</source>
        <translation>magnitude %1</translation>
    </message>
    <message>
        <source>закрыто %1% диска</source>
        <translation>%1% of the disc covered</translation>
    </message>
    <message>
        <source>Луна над горизонтом</source>
        <translation>the Moon above the horizon</translation>
    </message>
    <message>
        <source>Луна под горизонтом</source>
        <translation>the Moon below the horizon</translation>
    </message>
    <message>
        <source>Солнце над горизонтом</source>
        <translation>the Sun above the horizon</translation>
    </message>
    <message>
        <source>Солнце под горизонтом</source>
        <translation>the Sun below the horizon</translation>
    </message>
    <message>
        <source>современное (Солнце — Плутон)</source>
        <translation>modern (Sun to Pluto)</translation>
    </message>
    <message>
        <source>традиционное (Солнце — Сатурн)</source>
        <translation>traditional (Sun to Saturn)</translation>
    </message>
    <message>
        <source>Овен</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Телец</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Близнецы</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Рак</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Лев</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Дева</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Весы</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Скорпион</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Стрелец</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Козерог</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Водолей</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Рыбы</source>
        <translation>Pisces</translation>
    </message>
</context>
<context>
    <name>vestrel::FieldLetters</name>
    <message>
        <source>%1: буква «%2» не записывается в файлы проекта и параметров: они хранят текст в кодовой странице 1251.</source>
        <translation>%1: the letter “%2” cannot be written to the project and parameter files: they hold text in code page 1251.</translation>
    </message>
    <message>
        <source>%1: знак «%2» не записывается в файлы проекта и параметров: они хранят текст в кодовой странице 1251.</source>
        <translation>%1: the character “%2” cannot be written to the project and parameter files: they hold text in code page 1251.</translation>
    </message>
    <message>
        <source>Замените её, например на «%1».</source>
        <translation>Replace it, for instance with “%1”.</translation>
    </message>
    <message>
        <source>Замените его, например на «%1».</source>
        <translation>Replace it, for instance with “%1”.</translation>
    </message>
    <message>
        <source>Уберите её или замените.</source>
        <translation>Remove or replace it.</translation>
    </message>
    <message>
        <source>Уберите его или замените.</source>
        <translation>Remove or replace it.</translation>
    </message>
</context>
<context>
    <name>vestrel::FileDialog</name>
    <message>
        <source>Папка не существует:
%1</source>
        <translation>The folder does not exist:
%1</translation>
    </message>
    <message>
        <source>Введите одно имя файла. Имена в кавычках читаются как список:
%1</source>
        <translation>Type a single file name. Names in quotes are read as a list:
%1</translation>
    </message>
</context>
<context>
    <name>vestrel::MessageBoxes</name>
    <message>
        <source>Не сохранять</source>
        <translation>Don't Save</translation>
    </message>
</context>
<context>
    <name>vestrel::MonthCalendar</name>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source> до н. э.</source>
        <translation> BC</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>лунный день не начинается</source>
        <translation>no lunar day begins</translation>
    </message>
    <message>
        <source>☾ не восходит</source>
        <translation>☾ does not rise</translation>
    </message>
    <message>
        <source>☾ не заходит</source>
        <translation>☾ does not set</translation>
    </message>
    <message>
        <source>%1 Начало %2-го лунного дня</source>
        <translation>%1 Start of lunar day %2</translation>
    </message>
    <message>
        <source>освещено %1%</source>
        <translation>%1% illuminated</translation>
    </message>
    <message>
        <source>возраст Луны %1 сут.</source>
        <translation>the Moon's age %1 days</translation>
    </message>
    <message>
        <source>День рождения</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>vestrel::PlaceAssistant</name>
    <message>
        <source>Найденные места</source>
        <translation>Places found</translation>
    </message>
    <message>
        <source>Место лежит за полярным кругом (широта 66° и более). Там бывают дни без восхода Луны, и лунные дни теряют свой смысл: таблица будет вычислена, но читайте её с осторожностью.</source>
        <translation>The place lies beyond the polar circle (latitude 66° or more). There are days without a moonrise there, and lunar days lose their meaning: the table will be calculated, but read it with care.</translation>
    </message>
    <message>
        <source>%1 %2 было дважды: часы перевели назад с %3 на %4.
Да — первый раз (%3), Нет — второй (%4), Отмена — оставить пояс как есть.</source>
        <translation>%1 on %2 happened twice: the clocks went back from %3 to %4.
Yes: the first time (%3), No: the second (%4), Cancel: keep the zone as it is.</translation>
    </message>
    <message>
        <source>, время было дважды</source>
        <translation>, the time happened twice</translation>
    </message>
    <message>
        <source>%1 было дважды: проверьте пояс (%2)</source>
        <translation>%1 happened twice: check the zone (%2)</translation>
    </message>
    <message>
        <source>Времени %1 %2 не было: часы перевели вперёд с %3 на %4. Проверьте время рождения; пояс не изменён.</source>
        <translation>The time %1 on %2 did not exist: the clocks went forward from %3 to %4. Check the birth time; the zone is unchanged.</translation>
    </message>
    <message>
        <source>%1 не было: проверьте время (%2)</source>
        <translation>%1 did not exist: check the time (%2)</translation>
    </message>
    <message>
        <source>Пояс %1 не найден в базе часовых поясов</source>
        <translation>Zone %1 is not in the time zone database</translation>
    </message>
    <message>
        <source>Пояс не определён, проверьте его (%1): %2</source>
        <translation>Zone not determined, please check it (%1): %2</translation>
    </message>
</context>
<context>
    <name>vestrel::Project</name>
    <message>
        <source>Ошибка при чтении файла!</source>
        <translation>Error reading the file!</translation>
    </message>
    <message>
        <source>Ошибка при записи файла!</source>
        <translation>Error writing the file!</translation>
    </message>
    <message>
        <source>В значениях %1 файла были управляющие символы (NUL, Ctrl+Z); они удалены.</source>
        <translation>The values of %1 held control characters (NUL, Ctrl+Z); they were removed.</translation>
    </message>
    <message>
        <source>Готово. Проект открыт</source>
        <translation>Done. The project is open</translation>
    </message>
    <message>
        <source>Проект успешно записан в файл.</source>
        <translation>The project was written to the file.</translation>
    </message>
    <message>
        <source>Сделано!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Правило лунных дней «%1» в файле неизвестно; взято правило по Асценденту.</source>
        <translation>The lunar day rule “%1” in the file is unknown; the Ascendant rule is used.</translation>
    </message>
    <message>
        <source>Файл был в кодировке UTF-8; теперь он записан в кодировке проектов (Windows-1251).</source>
        <translation>The file was in UTF-8; it is now written in the project encoding (Windows-1251).</translation>
    </message>
    <message>
        <source>Файл больше %1 КБ, а проект много меньше: это не проект.</source>
        <translation>The file is larger than %1 KB, and a project is far smaller: this is no project.</translation>
    </message>
    <message>
        <source>Это не файл, а папка или устройство.</source>
        <translation>This is no file but a folder or a device.</translation>
    </message>
    <message>
        <source>Файл не найден.</source>
        <translation>The file is not found.</translation>
    </message>
    <message>
        <source>В файле нет проекта: нет раздела [data].</source>
        <translation>The file holds no project: it has no [data] section.</translation>
    </message>
</context>
<context>
    <name>vestrel::ProjectFiles</name>
    <message>
        <source>Сохранить текущий проект?</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>Запрос на запись</source>
        <translation>Save request</translation>
    </message>
    <message>
        <source>Нет недавних проектов</source>
        <translation>No recent projects</translation>
    </message>
    <message>
        <source>Проект не найден и убран из списка недавних:
</source>
        <translation>The project was not found and is removed from the recent list:
</translation>
    </message>
    <message>
        <source>Вы не выбрали файл! Так зачем щёлкать OK?</source>
        <translation>You chose no file! So why click OK?</translation>
    </message>
    <message>
        <source>Нравоучение</source>
        <translation>A word of advice</translation>
    </message>
    <message>
        <source>Проект изменён. Сохранить изменения?</source>
        <translation>The project has changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>vestrel::ResultExports</name>
    <message>
        <source>Все типы</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Экспорт в календарь</source>
        <translation>Export to a calendar</translation>
    </message>
    <message>
        <source>Календарь iCalendar (ics)</source>
        <translation>iCalendar calendar (ics)</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Таблица CSV (csv)</source>
        <translation>CSV table (csv)</translation>
    </message>
    <message>
        <source>Сохранить как текст UTF-8</source>
        <translation>Save as UTF-8 text</translation>
    </message>
    <message>
        <source>Текстовый файл (txt)</source>
        <translation>Text file (txt)</translation>
    </message>
    <message>
        <source>Сохранить PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Документ PDF (pdf)</source>
        <translation>PDF document (pdf)</translation>
    </message>
    <message>
        <source>Результат не похож на таблицу лунных дней:
</source>
        <translation>The result does not look like a table of lunar days:
</translation>
    </message>
    <message>
        <source>ОШИБКА!!!</source>
        <translation>ERROR!!!</translation>
    </message>
    <message>
        <source>Результат успешно записан в файл:
</source>
        <translation>The result was written to the file:
</translation>
    </message>
    <message>
        <source>Не удалось записать файл:
</source>
        <translation>Could not write the file:
</translation>
    </message>
    <message>
        <source>Календарь не составлен:
</source>
        <translation>No calendar was made:
</translation>
    </message>
    <message>
        <source>

У имени нет папки; выберите файл в окне записи.</source>
        <translation>

The name has no folder; choose the file in the save window.</translation>
    </message>
    <message>
        <source>Страницы PDF не составлены.</source>
        <translation>The PDF pages could not be made.</translation>
    </message>
    <message>
        <source>Экспорт событий в CSV</source>
        <translation>Export events to CSV</translation>
    </message>
    <message>
        <source>У этого расчёта нет событий:
</source>
        <translation>This run has no events:
</translation>
    </message>
</context>
<context>
    <name>vestrel::ResultTable</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>нет заголовка таблицы</source>
        <translation>no table heading</translation>
    </message>
    <message>
        <source>нет заголовков столбцов</source>
        <translation>no column headings</translation>
    </message>
    <message>
        <source>нет отступа перед именем</source>
        <translation>no indent before the name</translation>
    </message>
    <message>
        <source>нет отступа перед местом</source>
        <translation>no indent before the place</translation>
    </message>
    <message>
        <source>нет часового пояса</source>
        <translation>no time zone</translation>
    </message>
    <message>
        <source>нет даты и времени рождения</source>
        <translation>no birth date and time</translation>
    </message>
    <message>
        <source>неверный часовой пояс</source>
        <translation>wrong time zone</translation>
    </message>
    <message>
        <source>неверные координаты</source>
        <translation>wrong coordinates</translation>
    </message>
    <message>
        <source>строка таблицы не по образцу</source>
        <translation>a table line out of pattern</translation>
    </message>
</context>
<context>
    <name>vestrel::RunDisplay</name>
    <message>
        <source>Идёт расчёт...</source>
        <translation>Calculating...</translation>
    </message>
    <message>
        <source>Идёт расчёт: день %1</source>
        <translation>Calculating: day %1</translation>
    </message>
</context>
<context>
    <name>vestrel::RunResult</name>
    <message>
        <source>расчёт не оставил файла событий</source>
        <translation>the run left no events file</translation>
    </message>
</context>
<context>
    <name>vestrel::SkyEvents</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>строка не кончается на CR LF</source>
        <translation>the line does not end in CR LF</translation>
    </message>
    <message>
        <source>это не файл событий</source>
        <translation>this is no events file</translation>
    </message>
    <message>
        <source>неизвестная версия файла событий</source>
        <translation>an unknown version of the events file</translation>
    </message>
    <message>
        <source>заголовок после событий</source>
        <translation>a header line after the events</translation>
    </message>
    <message>
        <source>неверное значение в заголовке</source>
        <translation>a bad value in the header</translation>
    </message>
    <message>
        <source>неполная строка события</source>
        <translation>an incomplete event line</translation>
    </message>
    <message>
        <source>нет часового пояса</source>
        <translation>no time zone</translation>
    </message>
    <message>
        <source>неверные дата или время</source>
        <translation>a bad date or time</translation>
    </message>
    <message>
        <source>местное время и UTC расходятся</source>
        <translation>the local time and UTC disagree</translation>
    </message>
    <message>
        <source>неверная подробность</source>
        <translation>a bad detail</translation>
    </message>
</context>
<context>
    <name>vestrel::TAboutBox</name>
    <message>
        <source>Программный комплекс «Vestrel» предназначен для вычисления лунных дней и состоит из двух выполняемых модулей: собственно вычислительного (mirzel) и графического интерфейса (vestrel).</source>
        <translation>The &quot;Vestrel&quot; suite calculates lunar days and consists of two programs: the calculator itself (mirzel) and the graphical interface (vestrel).</translation>
    </message>
    <message>
        <source>Другие программы и игры</source>
        <translation>Other programs and games</translation>
    </message>
    <message>
        <source>Серверные скрипты</source>
        <translation>Server scripts</translation>
    </message>
    <message>
        <source>Стихи</source>
        <translation>Poems</translation>
    </message>
    <message>
        <source>Проза</source>
        <translation>Prose</translation>
    </message>
    <message>
        <source>Фотоальбом</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Адрес автора вычислителя в fidonet</source>
        <translation>The calculator author&apos;s fidonet address</translation>
    </message>
    <message>
        <source>Электронная почта автора интерфейса</source>
        <translation>The interface author&apos;s e-mail</translation>
    </message>
    <message>
        <source>Ол райт!</source>
        <translation>All right!</translation>
    </message>
    <message>
        <source>Вернуться в главное окно программы</source>
        <translation>Back to the main window</translation>
    </message>
    <message>
        <source>Обсудить Vestrel</source>
        <translation>Discuss Vestrel</translation>
    </message>
    <message>
        <source>Раздел на форуме автора</source>
        <translation>The author&apos;s forum section</translation>
    </message>
    <message>
        <source>Не всё ол-райт у Вашего компьютера? В Ростове или окрестностях? Тогда смело жмите мышкой эту надпись!</source>
        <translation>Is your computer not all right? In Rostov or nearby? Then go ahead and click this text!</translation>
    </message>
    <message>
        <source>ВЕРСИЯ %1</source>
        <translation>VERSION %1</translation>
    </message>
    <message>
        <source>Автор вычислителя, 1996</source>
        <translation>Calculator author, 1996</translation>
    </message>
    <message>
        <source>Автор интерфейса, 2015</source>
        <translation>Interface author, 2015</translation>
    </message>
    <message>
        <source>Места: GeoNames, CC BY 4.0; iso-codes, LGPL-2.1+</source>
        <translation>Places: GeoNames, CC BY 4.0; iso-codes, LGPL-2.1+</translation>
    </message>
    <message>
        <source>Места, их координаты и названия: GeoNames (geonames.org), CC BY 4.0.
Страны и регионы и их русские названия: iso-codes (ISO 3166), LGPL-2.1 или новее.
Русские названия городов часовых поясов: Unicode CLDR, лицензия Unicode.
Русские и английские названия многих городов: места погоды GNOME (libgweather), GPL-2 или новее.
Видимый восход Луны: ряды ELP 2000-82B и VSOP87, нутация МАС 1980 и ΔT до 1972 года из исходных текстов libnova, LGPL-2 или новее; ΔT с 1972 года по ряду EOP C04 Службы вращения Земли (IERS).</source>
        <translation>Places, their coordinates and names: GeoNames (geonames.org), CC BY 4.0.
Countries and regions and their Russian names: iso-codes (ISO 3166), LGPL-2.1 or later.
Russian names of the time zones' cities: Unicode CLDR, Unicode licence.
Russian and English names of many cities: GNOME's weather locations (libgweather), GPL-2 or later.
Visible moonrise: the ELP 2000-82B and VSOP87 series, the IAU 1980 nutation and ΔT before 1972 from libnova's source, LGPL-2 or later; ΔT since 1972 from the IERS's EOP C04 series.</translation>
    </message>
</context>
<context>
    <name>vestrel::TCalendarChoice</name>
    <message>
        <source>Экспорт в календарь</source>
        <translation>Export to calendar</translation>
    </message>
    <message>
        <source>Что записать в файл календаря:</source>
        <translation>What to write into the calendar file:</translation>
    </message>
    <message>
        <source>&amp;Лунные дни</source>
        <translation>&amp;Lunar days</translation>
    </message>
    <message>
        <source>&amp;Фазы Луны</source>
        <translation>Moon &amp;phases</translation>
    </message>
    <message>
        <source>&amp;Затмения (с видимостью в месте)</source>
        <translation>&amp;Eclipses (with their visibility at the place)</translation>
    </message>
    <message>
        <source>&amp;Перигей и апогей</source>
        <translation>Perigee and &amp;apogee</translation>
    </message>
    <message>
        <source>&amp;Вход Луны в знаки</source>
        <translation>The Moon entering the &amp;signs</translation>
    </message>
    <message>
        <source>Луна &amp;без курса, правило: %1</source>
        <translation>Moon &amp;void of course, rule: %1</translation>
    </message>
</context>
<context>
    <name>vestrel::TForm1</name>
    <message>
        <source>Открыть проект</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Проект Vestrel (*.lun)</source>
        <translation>Vestrel project (*.lun)</translation>
    </message>
    <message>
        <source>Всё</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Запись проекта</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>INI-файл (*.ini)</source>
        <translation>INI file (*.ini)</translation>
    </message>
    <message>
        <source>Простой текст (*.txt)</source>
        <translation>Plain text (*.txt)</translation>
    </message>
    <message>
        <source>Всё подряд</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Новый проект (Ctrl+N)</source>
        <translation>New project (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть проект с диска (Ctrl+O)</source>
        <translation>Open a project from disk (Ctrl+O)</translation>
    </message>
    <message>
        <source>Записать текущий проект (Ctrl+S)</source>
        <translation>Save the current project (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить проект как... (Ctrl+Shift+S)</source>
        <translation>Save the project as... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Ваш псевдоним:</source>
        <translation>&amp;Nickname:</translation>
    </message>
    <message>
        <source>Дата (дд мм гггг):</source>
        <translation>&amp;Date dd mm yyyy:</translation>
    </message>
    <message>
        <source>Время (чч мм сс):</source>
        <translation>&amp;Time hh mm ss:</translation>
    </message>
    <message>
        <source>Часовой пояс:</source>
        <translation>Time &amp;zone:</translation>
    </message>
    <message>
        <source>Географическое место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Город:</source>
        <translation>&amp;City:</translation>
    </message>
    <message>
        <source>Широта (гр мин сек):</source>
        <translation>&amp;Latitude d m s:</translation>
    </message>
    <message>
        <source>Долгота (гр мин сек):</source>
        <translation>L&amp;ongitude d m s:</translation>
    </message>
    <message>
        <source>Число месяцев, на которые производить расчёт:</source>
        <translation>Number of &amp;months to calculate:</translation>
    </message>
    <message>
        <source>Также вычислить прогрессии</source>
        <translation>Also calculate &amp;progressions</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>О программе (F1)</source>
        <translation>About the program (F1)</translation>
    </message>
    <message>
        <source>Вычислить лунные дни (Ctrl+Enter, F9)</source>
        <translation>Calculate the lunar days (Ctrl+Enter, F9)</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>A&amp;bort</translation>
    </message>
    <message>
        <source>Файл проекта</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>Имя файла открытого проекта, только для чтения</source>
        <translation>The open project&apos;s file name, read-only</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Записать проект</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Псевдоним</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>День, месяц и год через пробел, например 12 03 1975</source>
        <translation>Day, month and year with spaces between, for instance 12 03 1975</translation>
    </message>
    <message>
        <source>Время рождения</source>
        <translation>Birth time</translation>
    </message>
    <message>
        <source>Часы, минуты и секунды через пробел, например 14 30 00</source>
        <translation>Hours, minutes and seconds with spaces between, for instance 14 30 00</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Город</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Начните вводить название: список предложит места с координатами и поясом</source>
        <translation>Start typing a name: a list offers places with their coordinates and zone</translation>
    </message>
    <message>
        <source>Широта</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Градусы, минуты и секунды через пробел; южная широта — со знаком минус</source>
        <translation>Degrees, minutes and seconds with spaces between; south latitude with a minus sign</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Градусы, минуты и секунды через пробел; западная долгота — со знаком минус</source>
        <translation>Degrees, minutes and seconds with spaces between; west longitude with a minus sign</translation>
    </message>
    <message>
        <source>Число месяцев расчёта</source>
        <translation>Number of months</translation>
    </message>
    <message>
        <source>Целое число от 1 до 120</source>
        <translation>A whole number from 1 to 120</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Видимый восход Луны (точный расчёт)</source>
        <translation>&amp;Visible moonrise (precise)</translation>
    </message>
    <message>
        <source>Лунный день 1 — от истинного новолуния, дни 2–30 — от видимого восхода Луны над горизонтом. Без отметки — по Асценденту, как прежде.</source>
        <translation>Lunar day 1 from the true new moon, days 2–30 from the visible moonrise above the horizon. Unticked: by the Ascendant, as before.</translation>
    </message>
    <message>
        <source>Открыть проект с диска (Ctrl+O); недавние проекты — Ctrl+R или правая кнопка мыши</source>
        <translation>Open a project from disk (Ctrl+O); recent projects: Ctrl+R or the right mouse button</translation>
    </message>
    <message>
        <source>Без курса: 9 планет</source>
        <translation>Void: 9 planets</translation>
    </message>
    <message>
        <source>Правило Луны без курса в событиях расчёта: с отметкой — современное (аспекты к Солнцу и планетам до Плутона), без отметки — традиционное (до Сатурна).</source>
        <translation>The rule of the Moon void of course in the run's events: ticked, the modern one (aspects to the Sun and the planets to Pluto); not ticked, the traditional one (to Saturn).</translation>
    </message>
    <message>
        <source>Луна без курса по современному правилу</source>
        <translation>Moon void of course by the modern rule</translation>
    </message>
</context>
<context>
    <name>vestrel::TForm2</name>
    <message>
        <source>Выберите файл для записи результатов</source>
        <translation>Choose a file to save the result in</translation>
    </message>
    <message>
        <source>Текстовый файл (txt)</source>
        <translation>Text file (txt)</translation>
    </message>
    <message>
        <source>Все типы</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Результат расчёта лунных дней</source>
        <translation>Lunar days calculated</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>байт</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Таблица лунных дней</source>
        <translation>Table of lunar days</translation>
    </message>
    <message>
        <source>Результат расчёта, только для чтения; контекстное меню копирует и экспортирует его</source>
        <translation>The calculated result, read-only; the context menu copies and exports it</translation>
    </message>
    <message>
        <source>Размер результата в байтах</source>
        <translation>Size of the result in bytes</translation>
    </message>
    <message>
        <source>Копировать выделенное</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Копировать весь текст</source>
        <translation>Copy all the text</translation>
    </message>
    <message>
        <source>Экспорт в календарь…</source>
        <translation>Export to a calendar…</translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Сохранить как текст UTF-8…</source>
        <translation>Save as UTF-8 text…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Календарь по месяцам…</source>
        <translation>Calendar by months…</translation>
    </message>
    <message>
        <source>Месяцы</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Записать результат в файл (Ctrl+S)</source>
        <translation>Save the result to a file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Закрыть окно (Esc)</source>
        <translation>Close the window (Esc)</translation>
    </message>
    <message>
        <source>Результат расчёта лунных дней — видимый восход Луны (точный расчёт)</source>
        <translation>Lunar days calculated — visible moonrise (precise)</translation>
    </message>
    <message>
        <source>Экспорт событий в CSV…</source>
        <translation>Export events to CSV…</translation>
    </message>
</context>
<context>
    <name>vestrel::TMonthView</name>
    <message>
        <source>Лунные дни по месяцам</source>
        <translation>Lunar days by months</translation>
    </message>
    <message>
        <source>Предыдущий месяц (Page Up)</source>
        <translation>Previous month (Page Up)</translation>
    </message>
    <message>
        <source>Следующий месяц (Page Down)</source>
        <translation>Next month (Page Down)</translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Число • время: начало лунного дня. Тёмный круг — новолуние, ★ и рамка — день рождения, заливка — сегодня.</source>
        <translation>Number • time: the start of a lunar day. Dark circle: new moon; ★ and frame: birthday; filled: today.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Лунные дни по месяцам: </source>
        <translation>Lunar days by months: </translation>
    </message>
    <message>
        <source>В таблице нет ни одного лунного дня</source>
        <translation>The table holds no lunar day</translation>
    </message>
    <message>
        <source>● ◐ ○ ◑ фазы Луны, ☾↓ заход Луны, ☀ восход и заход Солнца, П перигей, А апогей, ◆ затмение, → вход Луны в знак, ∅ Луна без курса. Стрелки выбирают день.</source>
        <translation>● ◐ ○ ◑ Moon phases, ☾↓ moonset, ☀ sunrise and sunset, P perigee, A apogee, ◆ eclipse, → the Moon enters a sign, ∅ Moon void of course. The arrow keys choose the day.</translation>
    </message>
    <message>
        <source>События дня</source>
        <translation>The day's events</translation>
    </message>
    <message>
        <source>Событий нет</source>
        <translation>No events</translation>
    </message>
</context>
<context>
    <name>vestrel::TableExport</name>
    <message>
        <source>дата %1 вне лет 1–9999 календарного формата</source>
        <translation>date %1 is outside the years 1–9999 of the calendar format</translation>
    </message>
    <message>
        <source>Овен</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>в Овне</source>
        <translation>in Aries</translation>
    </message>
    <message>
        <source>Телец</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>в Тельце</source>
        <translation>in Taurus</translation>
    </message>
    <message>
        <source>Близнецы</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>в Близнецах</source>
        <translation>in Gemini</translation>
    </message>
    <message>
        <source>Рак</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>в Раке</source>
        <translation>in Cancer</translation>
    </message>
    <message>
        <source>Лев</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>во Льве</source>
        <translation>in Leo</translation>
    </message>
    <message>
        <source>Дева</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>в Деве</source>
        <translation>in Virgo</translation>
    </message>
    <message>
        <source>Весы</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>в Весах</source>
        <translation>in Libra</translation>
    </message>
    <message>
        <source>Скорпион</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>в Скорпионе</source>
        <translation>in Scorpio</translation>
    </message>
    <message>
        <source>Стрелец</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>в Стрельце</source>
        <translation>in Sagittarius</translation>
    </message>
    <message>
        <source>Козерог</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>в Козероге</source>
        <translation>in Capricorn</translation>
    </message>
    <message>
        <source>Водолей</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>в Водолее</source>
        <translation>in Aquarius</translation>
    </message>
    <message>
        <source>Рыбы</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>в Рыбах</source>
        <translation>in Pisces</translation>
    </message>
    <message>
        <source>Лунные дни</source>
        <translation>Lunar days</translation>
    </message>
    <message>
        <source>Лунные дни: %1</source>
        <translation>Lunar days: %1</translation>
    </message>
    <message>
        <source>Лунный день %1, Луна %2</source>
        <translation>Lunar day %1, Moon %2</translation>
    </message>
    <message>
        <source>Лунный день %1</source>
        <translation>Lunar day %1</translation>
    </message>
    <message>
        <source>Начало: %1 %2 %3 (пояс %4)</source>
        <translation>Start: %1 %2 %3 (zone %4)</translation>
    </message>
    <message>
        <source>Луна: %1 (%2)</source>
        <translation>Moon: %1 (%2)</translation>
    </message>
    <message>
        <source>Дата прогрессии: %1 %2</source>
        <translation>Progression date: %1 %2</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>День недели</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Местное время</source>
        <translation>Local time</translation>
    </message>
    <message>
        <source>Всемирное время (UTC)</source>
        <translation>Universal time (UTC)</translation>
    </message>
    <message>
        <source>Лунный день</source>
        <translation>Lunar day</translation>
    </message>
    <message>
        <source>Долгота Луны (градусы)</source>
        <translation>Moon's longitude (degrees)</translation>
    </message>
    <message>
        <source>Луна</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Знак</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Дата прогрессии</source>
        <translation>Progression date</translation>
    </message>
    <message>
        <source>Местное время: %1</source>
        <translation>Local time: %1</translation>
    </message>
    <message>
        <source>Правило Луны без курса: %1</source>
        <translation>Rule of the Moon void of course: %1</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>правило: %1</source>
        <translation>rule: %1</translation>
    </message>
</context>
<context>
    <name>vestrel::TablePages</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Лунные дни</source>
        <translation>Lunar days</translation>
    </message>
    <message>
        <source>Лунные дни — %1</source>
        <translation>Lunar days — %1</translation>
    </message>
</context>
<context>
    <name>vestrel::TablePrint</name>
    <message>
        <source>Печать результата</source>
        <translation>Print the result</translation>
    </message>
</context>
<context>
    <name>vestrel::TimeOrder</name>
    <message>
        <source>%1 %2:%3 (лунный день %4)</source>
        <translation>%1 %2:%3 (lunar day %4)</translation>
    </message>
    <message>
        <source>Время в таблице идёт назад: после %1 следует %2</source>
        <translation>The table’s times go backwards: %1 is followed by %2</translation>
    </message>
    <message>
        <source>, всего возвратов: %1</source>
        <translation>, %1 steps back in all</translation>
    </message>
    <message>
        <source>. Почему — в подсказке.</source>
        <translation>. The tooltip says why.</translation>
    </message>
    <message>
        <source>За полярным кругом Луна может по нескольку дней не восходить. Если новолуние приходится на такой долгий лунный день раньше 20-го, вычислитель не замечает его сразу (новолуние ищется после 20-го лунного дня), доводит месяц до 30-го дня и затем начинает новый месяц с пропущенного новолуния: даты с %1 по %2 встречаются в таблице дважды. Календарь по месяцам показывает начала обоих проходов в их днях, в файле календаря событие перед возвратом длится до следующего более позднего начала; CSV и печать сохраняют порядок таблицы.</source>
        <translation>Beyond the polar circle the Moon may not rise for several days. When a new moon falls in such a long lunar day before day 20, the calculator does not see it at once (it looks for the new moon after lunar day 20), carries the month on to day 30 and then starts a new month from the missed new moon: the dates from %1 to %2 appear twice in the table. The month view shows the starts of both passes on their days, in the calendar file the event before the step back lasts until the next later start; CSV and print keep the table’s order.</translation>
    </message>
</context>
</TS>
