<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="bg_BG">
<context>
    <name>MessageBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Не</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>AboutForm</name>
    <message>
        <source>Оразмеряване на стоманобетонови</source>
        <translation>Design of reinforced concrete</translation>
    </message>
    <message>
        <source>плочи на продънване по </source>
        <translation>slabs for punching shear by </translation>
    </message>
    <message>
        <source>БДС и Euro Code 2</source>
        <translation>BDS and Eurocode 2</translation>
    </message>
    <message>
        <source>Част БДС</source>
        <translation>BDS part</translation>
    </message>
    <message>
        <source>програма и алгоритъм: екипът на slabpunch</source>
        <translation>program and algorithm: the slabpunch team</translation>
    </message>
    <message>
        <source>Част EC2 </source>
        <translation>EC2 part </translation>
    </message>
    <message>
        <source>алгоритъм: екипът на slabpunch</source>
        <translation>algorithm: the slabpunch team</translation>
    </message>
    <message>
        <source>декември 2026</source>
        <translation>December 2026</translation>
    </message>
    <message>
        <source>Авторът не носи отговорност за възникнали грешки!</source>
        <translation>The author accepts no liability for any errors!</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>За програмата</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Свободен софтуер: GNU GPL, версия 3 или по-нова</source>
        <translation>Free software: GNU GPL version 3 or later</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Нужда от кобилици</source>
        <translation>Need for bent-up bars</translation>
    </message>
    <message>
        <source>Проверка Fb+Fsw&lt;Fbmax</source>
        <translation>Check Fb+Fsw&lt;Fbmax</translation>
    </message>
    <message>
        <source>Клас на бетона</source>
        <translation>Concrete class</translation>
    </message>
    <message>
        <source>Положение на колоната</source>
        <translation>Column position</translation>
    </message>
    <message>
        <source>Коефициент β</source>
        <translation>Factor β</translation>
    </message>
    <message>
        <source>Вид на напречната армировка</source>
        <translation>Kind of shear reinforcement</translation>
    </message>
    <message>
        <source>Ъгъл на кобилиците</source>
        <translation>Angle of the bent-up bars</translation>
    </message>
    <message>
        <source>Диаметър на напречната армировка</source>
        <translation>Bar diameter of the shear reinforcement</translation>
    </message>
    <message>
        <source>Папка за автоматичен запис</source>
        <translation>Folder for automatic saving</translation>
    </message>
    <message>
        <source>Име на файла за автоматичен запис</source>
        <translation>File name for automatic saving</translation>
    </message>
    <message>
        <source>Обект</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>BgPage</name>
    <message>
        <source>Fbmax=2*0,85*Fb=</source>
        <translation>Fbmax=2*0.85*Fb=</translation>
    </message>
    <message>
        <source>Бетон</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Стомана</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>размер на колоната</source>
        <translation>column size</translation>
    </message>
    <message>
        <source>ширина/диаметър</source>
        <translation>width/diameter</translation>
    </message>
    <message>
        <source>дължина</source>
        <translation>length</translation>
    </message>
    <message>
        <source> Продънваща сила</source>
        <translation> Punching force</translation>
    </message>
    <message>
        <source>дебелина на плочата</source>
        <translation>slab thickness</translation>
    </message>
    <message>
        <source>Избор на схема</source>
        <translation>Column scheme</translation>
    </message>
    <message>
        <source>[gradus]</source>
        <translation>[deg]</translation>
    </message>
    <message>
        <source>при ръчно въведен периметър Um</source>
        <translation>with a typed perimeter Um</translation>
    </message>
    <message>
        <source>брой</source>
        <translation>bars</translation>
    </message>
    <message>
        <source>диаметър</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>As usv</source>
        <translation>As prov</translation>
    </message>
    <message>
        <source>Изчисли</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>При избор на схема изчислението е автоматично.</source>
        <translation>With a scheme chosen, the calculation is automatic.</translation>
    </message>
</context>
<context>
    <name>EnPage</name>
    <message>
        <source>Бетон</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Горна армировка</source>
        <translation>Top reinforcement</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>1. Проверка за достатъчност на сечението</source>
        <translation>1. Adequacy of the slab section</translation>
    </message>
    <message>
        <source>2. Напрежение в базовото критично сечение на разстояние 2d от колоната</source>
        <translation>2. Stress at the basic control perimeter u1 at 2d from the column</translation>
    </message>
    <message>
        <source>Sr-радиално разстояние м/у периметрите на разположение на напречната армировка</source>
        <translation>Sr - radial spacing of the perimeters of shear reinforcement</translation>
    </message>
    <message>
        <source>Напречна армировка</source>
        <translation>Punching shear reinforcement</translation>
    </message>
    <message>
        <source>[gradus]</source>
        <translation>[deg]</translation>
    </message>
    <message>
        <source>Избрана армировка</source>
        <translation>Chosen reinforcement</translation>
    </message>
    <message>
        <source>Необходима напречна армировка</source>
        <translation>Required shear reinforcement</translation>
    </message>
    <message>
        <source>брой</source>
        <translation>bars</translation>
    </message>
    <message>
        <source>3. Най-външно сечение за което не е необходима армировка</source>
        <translation>3. Outer perimeter uout beyond which no shear reinforcement is needed</translation>
    </message>
    <message>
        <source>4. Област на задължителна напречна армировка</source>
        <translation>4. Zone where shear reinforcement is required</translation>
    </message>
    <message>
        <source>Изчисли</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>En2023Page</name>
    <message>
        <source>Бетон</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Горна армировка</source>
        <translation>Top reinforcement</translation>
    </message>
    <message>
        <source>Напречна армировка</source>
        <translation>Shear reinforcement</translation>
    </message>
    <message>
        <source>1. Продънване без напречна армировка</source>
        <translation>1. Punching without shear reinforcement</translation>
    </message>
    <message>
        <source>2. Максимална устойчивост на продънване</source>
        <translation>2. Maximum punching resistance</translation>
    </message>
    <message>
        <source>3. Напречна армировка</source>
        <translation>3. Shear reinforcement</translation>
    </message>
    <message>
        <source>4. Периметър извън армираната зона</source>
        <translation>4. Perimeter beyond the reinforced zone</translation>
    </message>
    <message>
        <source>Изчисли</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Преизчислените полета се различават от записаните в &quot;%1&quot;:</source>
        <translation>The recalculated fields differ from those saved in &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Листът &quot;%1&quot; не може да се отвори. %2</source>
        <translation>Cannot open sheet &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>БДС</source>
        <translation>BDS</translation>
    </message>
    <message>
        <source>Euro Code 2</source>
        <translation>Eurocode 2</translation>
    </message>
    <message>
        <source>EN 2023</source>
        <translation>EN 2023</translation>
    </message>
    <message>
        <source>Колона</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Плоча</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Автоматичен запис</source>
        <translation>Automatic save</translation>
    </message>
    <message>
        <source>Запис</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Доклад</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>За програмата</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Изход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Оразмеряване на продънване на стоманобетонна плоча</source>
        <translation>Punching shear design of a reinforced concrete slab</translation>
    </message>
    <message>
        <source>Изход?</source>
        <translation>Exit?</translation>
    </message>
    <message>
        <source>Обект:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Заглавен блок</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Отвори</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Резултатите не отговарят на въведените данни. Да се запише ли листът?</source>
        <translation>The results do not belong to the inputs shown. Save the sheet anyway?</translation>
    </message>
    <message>
        <source>Резултатите не отговарят на въведените данни. Да се създаде ли докладът?</source>
        <translation>The results do not belong to the inputs shown. Write the report anyway?</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>, заменен предишен файл</source>
        <translation>, replaced an older file</translation>
    </message>
    <message>
        <source>Листът &quot;%1&quot; е записан с резултати, които не отговарят на въведените данни. Проверка не е изпълнена.</source>
        <translation>The sheet &quot;%1&quot; was saved with results that did not belong to its inputs. No check was run.</translation>
    </message>
</context>
<context>
    <name>TitleBlockDialog</name>
    <message>
        <source>Заглавен блок</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Проектант:</source>
        <translation>Engineer:</translation>
    </message>
    <message>
        <source>Проверил:</source>
        <translation>Checked by:</translation>
    </message>
    <message>
        <source>Ревизия:</source>
        <translation>Revision:</translation>
    </message>
</context>
</TS>
