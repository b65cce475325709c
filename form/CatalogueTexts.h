#pragma once
// The catalogue of the bench's texts: one line a text, {key, Russian, English}. Russian is the
// trainer's own text, byte for byte once in Windows-1251; several mix Cyrillic letters with
// Latin look-alikes (Р/P, О/O, Н/H, А/A, В/B, М/M), and the comments say which are which: never
// swap one for its look-alike. Texts that the trainer shows in English stay English in both.
//
// Adding a text: one line here with both languages, read with BenchText("Key"). A button's or
// a menu entry's text is keyed by its object name (Button5, mnuOpen), so a new menu entry is
// this line and its row in the menu table of Layout.cpp.
//
// Included by Catalogue.h only.

inline constexpr TCatalogueEntry Catalogue[] = {
    // The window's caption: this, then the name part of the file name (five blanks until a file is
    // chosen). The four blanks at its end are the trainer's own.
    {"Caption", u"Эмулятор микротренажера Ventrik    ", u"Ventrik micro-trainer emulator    "},
    // The menu bar MainMenu1: each entry by its name.
    {"N1", u"Файл", u"File"},
    {"mnuNew", u"Новый", u"New"},
    {"mnuOpen", u"Открыть", u"Open"},
    {"mnuSave", u"Сохранить", u"Save"},
    {"mnuSaveAs", u"Сохранить как", u"Save as"},
    {"mnuClose", u"Выйти", u"Exit"},
    {"mnuReport", u"Отчет", u"Report"},
    // The menu of Ventrik's own, on the bar after "Отчет": its submenu of example programs, the
    // lab check, the program's link and the list of keys.
    {"mnuTools", u"Сервис", u"Tools"},
    {"mnuExamples", u"Примеры", u"Examples"},
    {"mnuCheckLab", u"Проверить по лабораторной...", u"Check against a lab..."},
    {"mnuCopyLink", u"Копировать ссылку на программу", u"Copy link to the program"},
    // The step back and the history of the run.
    {"mnuStepBack", u"Шаг назад", u"Step back"},
    {"mnuHistory", u"История шагов", u"Step history"},
    {"mnuCompare", u"Сравнить с эталоном...", u"Compare with a reference..."},
    {"mnuDataPath", u"Тракт данных", u"Data path"},
    {"mnuKeys", u"Клавиши", u"Keys"},
    // The buttons by their names. "Загрузить комады" lacks a letter, as on the trainer; kept.
    {"Button5", u"Выполнить команды", u"Execute command"},
    {"Button3", u"Сброс регистр. и флаг.", u"Reset regs. and flags"},
    {"Button2", u"Загрузить комады", u"Load commands"},
    // The labels, each also part of the accessible names of the fields it stands over. "F(АЛУ)" is a
    // Latin F and Cyrillic АЛУ; "M1 I (6-8)" and the like Latin letters, digit 0 in "M0", letter O
    // in "CO"; "PQ" (the register RQ) Latin, as on the trainer; "РОН" Cyrillic.
    {"Label.To", u"Куда", u"To"},
    {"Label.From", u"Откуда", u"From"},
    {"Label.ALU", u"F(АЛУ)", u"F(ALU)"},
    {"Label.AR", u"AR", u"AR"},
    {"Label.CA", u"CA", u"CA"},
    {"Label.M1", u"M1 I (6-8)", u"M1 I (6-8)"},
    {"Label.M0", u"M0 I (0-2)", u"M0 I (0-2)"},
    {"Label.CO", u"CO I (3-5)", u"CO I (3-5)"},
    {"Label.A", u"A", u"A"},
    {"Label.B", u"B", u"B"},
    {"Label.D", u"D", u"D"},
    {"Label.Decode", u"Расшифровка команды", u"Decoded command"},
    {"Label.Stack", u"Стек", u"Stack"},
    {"Label.Flags", u"Flags", u"Flags"},
    {"Label.PQ", u"PQ", u"RQ"},
    {"Label.RON", u"РОН", u"RON"},
    // The accessible names of the numbered fields: "Слово 3, CA", "Расшифровка команды, слово 3".
    {"Name.Word", u"Слово", u"Word"},
    {"Name.DecodeWord", u"слово", u"word"},
    // The reference grids: each named after its topic and described by the field whose codes it
    // lists (Latin letters, the digits 0 and 1), then its cells but the codes and numbers.
    {"StringGrid1", u"Функции АЛУ", u"ALU functions"},
    {"StringGrid1.Description", u"Коды поля CO", u"Codes of field CO"},
    {"StringGrid2", u"Источники операндов", u"Operand sources"},
    {"StringGrid2.Description", u"Коды поля M0", u"Codes of field M0"},
    {"StringGrid3", u"Типы загрузки", u"Destinations"},
    {"StringGrid3.Description", u"Коды поля M1", u"Codes of field M1"},
    {"StringGrid4", u"Переходы", u"Jumps"},
    {"StringGrid4.Description", u"Коды поля CA", u"Codes of field CA"},
    // StringGrid1, the ALU function by I3-5 and C0. "Функция АЛУ" is Cyrillic, the F after it Latin;
    // "C0" is a Latin C and a zero, "CO" Latin C and O.
    {"StringGrid1.I3-5", u"I3-5", u"I3-5"},
    {"StringGrid1.Function", u"Функция АЛУ(F)", u"ALU function(F)"},
    {"StringGrid1.C0=0", u"C0=0", u"C0=0"},
    {"StringGrid1.C0=1", u"C0=1", u"C0=1"},
    {"StringGrid1.000", u" R + S + CO", u" R + S + CO"},
    {"StringGrid1.001", u" S -- R --1 + CO", u" S -- R --1 + CO"},
    {"StringGrid1.010", u" R -- S --1 + CO", u" R -- S --1 + CO"},
    {"StringGrid1.011", u" R v S", u" R v S"},
    {"StringGrid1.100", u" R * S", u" R * S"},
    {"StringGrid1.101", u"/R * S", u"/R * S"},
    {"StringGrid1.110", u" R(+)S", u" R(+)S"},
    {"StringGrid1.111", u"/R/(+)/S", u"/R/(+)/S"},
    // StringGrid2, the operands R and S by I0-2 and the shift bit M0. "Опер." and "РОН(А)" are
    // Cyrillic, "POH(B)", "POH(A)" and "PQ" Latin; "М0" begins with a Cyrillic М.
    {"StringGrid2.I0-2", u"I0-2", u"I0-2"},
    {"StringGrid2.R", u"Опер.R", u"Oper.R"},
    {"StringGrid2.S", u"Опер.S", u"Oper.S"},
    {"StringGrid2.M0=0", u"М0=0", u"M0=0"},
    {"StringGrid2.M0=1", u"М0=1", u"M0=1"},
    {"StringGrid2.000.R", u"РОН(А)", u"RON(A)"},
    {"StringGrid2.000.S", u"  PQ", u"  RQ"},
    {"StringGrid2.001.R", u"РОН(А)", u"RON(A)"},
    {"StringGrid2.001.S", u"POH(B)", u"RON(B)"},
    {"StringGrid2.010.R", u"  0", u"  0"},
    {"StringGrid2.010.S", u"  PQ", u"  RQ"},
    {"StringGrid2.011.R", u"  0", u"  0"},
    {"StringGrid2.011.S", u"POH(B)", u"RON(B)"},
    {"StringGrid2.100.R", u"  0", u"  0"},
    {"StringGrid2.100.S", u"POH(A)", u"RON(A)"},
    {"StringGrid2.101.R", u"  D", u"  D"},
    {"StringGrid2.101.S", u"POH(A)", u"RON(A)"},
    {"StringGrid2.110.R", u"  D", u"  D"},
    {"StringGrid2.110.S", u"  PQ", u"  RQ"},
    {"StringGrid2.111.R", u"  D", u"  D"},
    {"StringGrid2.111.S", u"   0", u"   0"},
    // StringGrid3, the destination and shift by I6-8 and the shift bit M1 (Latin M).
    {"StringGrid3.I6-8", u"I6-8", u"I6-8"},
    {"StringGrid3.Type", u"Тип загрузки", u"Destination"},
    {"StringGrid3.M1=0", u"M1=0", u"M1=0"},
    {"StringGrid3.M1=1", u"M1=1", u"M1=1"},
    {"StringGrid3.000", u"  F-->PQ", u"  F-->RQ"},
    {"StringGrid3.001", u"Нет загрузки", u"No load"},
    {"StringGrid3.010", u" F-->POH(B)", u" F-->RON(B)"},
    {"StringGrid3.011", u" F-->POH(B)", u" F-->RON(B)"},
    {"StringGrid3.100", u"F/2-->POH(B),Q/2-->PQ", u"F/2-->RON(B),Q/2-->RQ"},
    {"StringGrid3.101", u"F/2-->POH(B)", u"F/2-->RON(B)"},
    {"StringGrid3.110", u"2F-->POH(B),2Q-->PQ", u"2F-->RON(B),2Q-->RQ"},
    {"StringGrid3.111", u"2F-->POH(B)", u"2F-->RON(B)"},
    // StringGrid4, the next-address codes by CA; "№" is the numero sign. " Jnz" and " Jmp" begin
    // with a blank, the others do not (the trainer's own).
    {"StringGrid4.CA", u"CA", u"CA"},
    {"StringGrid4.Jump", u"Переход", u"Jump"},
    {"StringGrid4.Number", u"№", u"No."},
    {"StringGrid4.0000", u" Jnz", u" Jnz"},
    {"StringGrid4.0001", u" Jmp", u" Jmp"},
    {"StringGrid4.0010", u"Jnxt", u"Jnxt"},
    {"StringGrid4.0011", u"Jadr", u"Jadr"},
    {"StringGrid4.0100", u"Clnz", u"Clnz"},
    {"StringGrid4.0101", u"Call", u"Call"},
    {"StringGrid4.0110", u"Ret", u"Ret"},
    {"StringGrid4.0111", u"Jsp", u"Jsp"},
    {"StringGrid4.1000", u"Jsnz", u"Jsnz"},
    {"StringGrid4.1001", u"Push", u"Push"},
    {"StringGrid4.1010", u"Pop", u"Pop"},
    {"StringGrid4.1011", u"Jsnc4", u"Jsnc4"},
    {"StringGrid4.1100", u"Jz", u"Jz"},
    {"StringGrid4.1101", u"Jf3", u"Jf3"},
    {"StringGrid4.1110", u"Jovr", u"Jovr"},
    {"StringGrid4.1111", u"Jc4", u"Jc4"},
    // The row marker in words: the program fields of the word just executed, of the word next.
    {"Marker.JustExecuted", u"Только что выполнено", u"Just executed"},
    {"Marker.Next", u"Выполняется следующим", u"Executes next"},
    // A field whose value the last step changed, in its accessible description.
    {"Changed", u"изменено", u"changed"},
    // The status line under the bench: what the last command did. "%1" stands for a word's
    // number or a file's name part.
    {"Status.Reset", u"Регистры и флаги сброшены, следующим выполняется слово 0",
     u"Registers and flags reset, word 0 executes next"},
    {"Status.Load", u"Команды загружены, следующим выполняется слово %1", u"Commands loaded, word %1 executes next"},
    {"Status.New", u"Новая программа: все слова по умолчанию, регистры сброшены",
     u"New program: every word the default one, registers reset"},
    {"Status.Open", u"Открыт файл %1", u"Opened %1"},
    {"Status.Example", u"Открыт пример %1", u"Opened the example %1"},
    {"Status.Link", u"Открыта программа из ссылки", u"Opened the program of the link"},
    {"Status.Save", u"Программа сохранена в файл %1", u"Program saved to %1"},
    {"Status.Report", u"Отчет записан в файл %1", u"Report written to %1"},
    // The lab check: the lab file's name part (%1), the points scored (%2) of the lab's (%3).
    {"Status.Lab", u"Проверено по лабораторной %1: баллы %2 из %3", u"Checked against %1: %2 of %3 points"},
    {"Status.LinkCopied", u"Ссылка на программу скопирована", u"Link to the program copied"},
    // The step back to the start of the history, and to a step that has none before it.
    {"Status.HistoryStart", u"Начало прогона, следующим выполняется слово %1",
     u"Start of the run, word %1 executes next"},
    {"Status.NoStepBack", u"Шагов назад нет: это начало прогона", u"No step to go back to: this is the start of the run"},
    // The comparison with a reference program (%1 its file's name part): the step (%2) after
    // which the run parts from it and the fields that differ (%3, each a Compare.Field: the
    // field %1, its value %2 and the reference's %3), or the steps (%2) both ran alike.
    {"Status.CompareDiffers", u"Шаг %2 расходится с эталоном %1: %3", u"Step %2 parts from the reference %1: %3"},
    {"Compare.Field", u"%1 = %2, у эталона %3", u"%1 = %2, the reference's %3"},
    {"Status.CompareSame", u"Совпадает с эталоном %1 на всех шагах: %2", u"Same as the reference %1 at every step: %2"},
    // The history view: its title, its columns, and its row 0, the start of the run.
    {"History.Title", u"История шагов", u"Step history"},
    {"History.Step", u"Шаг", u"Step"},
    {"History.Word", u"Слово", u"Word"},
    {"History.Sentence", u"Что сделано", u"What it did"},
    {"History.Start", u"Начало прогона", u"Start of the run"},
    {"Status.NoWord", u"Нет слова %1: слова пронумерованы от 0 до 15", u"No word %1: the words are numbered 0 to 15"},
    // A step in the status line, for example "Слово 3: РОН(5) = РОН(3) + PQ + 0 = 0110; C4=0
    // OVR=0 F3=0 Z=1, StReg не загружается; Jnz: в StReg Z=0, условие выполнено, переход на
    // слово 7". The parts in words; the signs between them are the same in every language.
    {"Step.Word", u"Слово %1", u"Word %1"},
    {"Step.RON", u"РОН(%1)", u"RON(%1)"},
    // The ALU's function by I3-5, of the operands R (%1) and S (%2) and the carry-in (%3).
    {"Step.Function.0", u"%1 + %2 + %3", u"%1 + %2 + %3"},
    {"Step.Function.1", u"%2 - %1 - 1 + %3", u"%2 - %1 - 1 + %3"},
    {"Step.Function.2", u"%1 - %2 - 1 + %3", u"%1 - %2 - 1 + %3"},
    {"Step.Function.3", u"%1 ИЛИ %2", u"%1 OR %2"},
    {"Step.Function.4", u"%1 И %2", u"%1 AND %2"},
    {"Step.Function.5", u"НЕ %1 И %2", u"NOT %1 AND %2"},
    {"Step.Function.6", u"%1 исключающее ИЛИ %2", u"%1 XOR %2"},
    {"Step.Function.7", u"НЕ (%1 исключающее ИЛИ %2)", u"NOT (%1 XOR %2)"},
    // The shift by the shift bits, 2 x (M1 bit) + (M0 bit).
    {"Step.Shift.0", u"логический сдвиг", u"logical shift"},
    {"Step.Shift.1", u"циклический сдвиг", u"cyclic shift"},
    {"Step.Shift.2", u"циклический сдвиг через пару", u"cyclic shift through the pair"},
    {"Step.Shift.3", u"арифметический сдвиг", u"arithmetic shift"},
    // Whether the step loads the status register (%1) from the flags.
    {"Step.StRegLoaded", u"загружены в %1", u"loaded into %1"},
    {"Step.StRegKept", u"%1 не загружается", u"%1 not loaded"},
    // The sequencer: the bit a code tests (%2) of the status register (%1) and its value (%3),
    // whether the condition holds, the stack's address (%1), the word the next step executes (%1).
    {"Step.Condition", u"в %1 %2=%3", u"%1 %2=%3"},
    {"Step.Met", u"условие выполнено", u"condition met"},
    {"Step.NotMet", u"условие не выполнено", u"condition not met"},
    {"Step.Push", u"%1 в стек", u"push %1"},
    {"Step.Pop", u"%1 из стека", u"pop %1"},
    {"Step.Top", u"вершина стека %1", u"top of stack %1"},
    {"Step.Next", u"следующее слово %1", u"next word %1"},
    {"Step.Jump", u"переход на слово %1", u"jump to word %1"},
    // The keys, as the box of keys (F1) names them and tells what each does.
    // The picture of the data path (mnuDataPath): its window's title and the picture's name, its
    // units by their captions (a number, where there is one, in place of "%1") and its wires.
    // "PQ" is the register RQ, Latin P, as on the bench; "РОН" and "АЛУ" Cyrillic.
    {"Path.Title", u"Тракт данных", u"Data path"},
    {"Path.Close", u"Закрыть", u"Close"},
    {"Path.PC", u"PC", u"PC"},
    {"Path.ProgMem", u"Память микрокоманд", u"Microprogram memory"},
    {"Path.Word", u"Выполняемое слово", u"Word executed"},
    {"Path.StReg", u"StReg", u"StReg"},
    {"Path.AddrSel", u"Выбор адреса", u"Address selector"},
    {"Path.VU1Out", u"VU1Out", u"VU1Out"},
    {"Path.Stack", u"Стек", u"Stack"},
    {"Path.StackSlot", u"Стек %1", u"Stack %1"},
    {"Path.SP", u"SP", u"SP"},
    {"Path.RONBlock", u"РОН", u"RON"},
    {"Path.RON", u"РОН%1", u"RON%1"},
    {"Path.RQ", u"PQ", u"PQ"},
    {"Path.D", u"D", u"D"},
    {"Path.SelR", u"Выбор R", u"R selector"},
    {"Path.SelS", u"Выбор S", u"S selector"},
    {"Path.ALU", u"АЛУ", u"ALU"},
    {"Path.Flags", u"Флаги", u"Flags"},
    {"Path.Shifter", u"Сдвигатель", u"Shifter"},
    {"Path.VS1Out", u"VS1Out", u"VS1Out"},
    {"Wire.PCAddress", u"Адрес слова", u"Word address"},
    {"Wire.NextWord", u"PC+1", u"PC+1"},
    {"Wire.AR", u"AR", u"AR"},
    {"Wire.CA", u"CA", u"CA"},
    {"Wire.Condition", u"Условие", u"Condition"},
    {"Wire.StRegLoad", u"Загрузка StReg", u"StReg load"},
    {"Wire.Next", u"Следующий адрес", u"Next address"},
    {"Wire.NextPC", u"Новый PC", u"New PC"},
    {"Wire.Push", u"В стек", u"Push"},
    {"Wire.Pop", u"Из стека", u"Pop"},
    {"Wire.SPSlot", u"Ячейка стека", u"Stack slot"},
    {"Wire.A", u"A", u"A"},
    {"Wire.B", u"B", u"B"},
    {"Wire.I02", u"I0-2", u"I0-2"},
    {"Wire.I35", u"I3-5", u"I3-5"},
    {"Wire.C0", u"C0", u"C0"},
    {"Wire.I68", u"I6-8", u"I6-8"},
    {"Wire.RonAR", u"РОН(A) на R", u"RON(A) to R"},
    {"Wire.RonAS", u"РОН(A) на S", u"RON(A) to S"},
    {"Wire.RonBS", u"РОН(B) на S", u"RON(B) to S"},
    {"Wire.RQS", u"PQ на S", u"PQ to S"},
    {"Wire.DR", u"D на R", u"D to R"},
    {"Wire.R", u"R", u"R"},
    {"Wire.S", u"S", u"S"},
    {"Wire.F", u"F", u"F"},
    {"Wire.FlagsOut", u"Флаги АЛУ", u"ALU flags"},
    {"Wire.RonBIn", u"Запись РОН(B)", u"RON(B) written"},
    {"Wire.RonBShiftIn", u"Бит в РОН(B)", u"Bit into RON(B)"},
    {"Wire.RonBShiftOut", u"Бит из РОН(B)", u"Bit out of RON(B)"},
    {"Wire.RQIn", u"Запись PQ", u"PQ written"},
    {"Wire.RQShiftIn", u"Бит в PQ", u"Bit into PQ"},
    {"Wire.RQShiftOut", u"Бит из PQ", u"Bit out of PQ"},
    {"Wire.Y", u"Y", u"Y"},
    {"Wire.RonAY", u"РОН(A) на Y", u"RON(A) to Y"},
    {"Keys.Title", u"Клавиши", u"Keys"},
    {"Key.CtrlDown", u"Ctrl+стрелка вниз", u"Ctrl+Down arrow"},
    {"Key.CtrlUp", u"Ctrl+стрелка вверх", u"Ctrl+Up arrow"},
    {"Key.Step", u"Выполнить команды, из любого поля", u"Execute command, from any field"},
    {"Key.Reset", u"Сброс регистров и флагов, из любого поля", u"Reset registers and flags, from any field"},
    {"Key.NextWord", u"Первое поле следующего слова", u"First field of the next word"},
    {"Key.PreviousWord", u"Первое поле предыдущего слова", u"First field of the previous word"},
    {"Key.PC", u"Поле PC", u"The field PC"},
    {"Key.GoToWord", u"Первое поле слова по его номеру", u"First field of a word by its number"},
    {"Key.StepBack", u"Шаг назад, из любого поля", u"Step back, from any field"},
    {"Key.History", u"История шагов", u"The history of steps"},
    {"Key.Keys", u"Этот список клавиш", u"This list of keys"},
    {"Key.DataPath", u"Тракт данных: что использовал шаг", u"The data path: what the step used"},
    {"Key.Menu", u"Первое меню", u"The first menu"},
    {"Key.Alt", u"Строка меню", u"The menu bar"},
    {"Key.Tab", u"Следующее поле, кнопка или таблица", u"Next field, button or table"},
    {"Key.ShiftTab", u"Предыдущее поле, кнопка или таблица", u"Previous field, button or table"},
    // The box that asks which word to go to.
    {"GoTo.Title", u"Перейти к слову", u"Go to word"},
    {"GoTo.Label", u"Номер слова (0-15):", u"Word number (0-15):"},
    // The name New gives the untitled document.
    {"UntitledName", u"Общий.rom", u"Untitled.rom"},
    // The file dialogs' descriptions of their file types.
    {"Filter.Program", u"Файлы для стенда Ventrik", u"Ventrik bench files"},
    {"Filter.Report", u"Файлы для отчета-Ventrik", u"Ventrik report files"},
    {"Filter.Lab", u"Лабораторные работы Ventrik", u"Ventrik lab files"},
    // The prompts before a document is dropped. "%1" stands for the name part of the file name;
    // LF CR breaks a line. The order of the break, the blanks, the lower-case "файл" and the
    // question mark without a blank in the untitled New prompt are the trainer's own.
    {"Prompt.Open", u" Открыт Файл %1 !\n\rСохранить его перед открытием другого файла ?",
     u"File %1 is open.\nSave it before opening another file?"},
    {"Prompt.Exit", u" Открыт Файл %1 !\n\rСохранить его перед выходом ?",
     u"File %1 is open.\nSave it before exiting?"},
    {"Prompt.New", u"Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?",
     u"A new file is open.\nSave it before creating another file?"},
    {"Prompt.Old", u"Открыт файл %1 !\n\rСохранить его \n\rперед созданием другого файла ?",
     u"File %1 is open.\nSave it before creating another file?"},
    // The boxes, in the toolkit's English in both languages; "&" marks a button's access key.
    {"Box.Confirm", u"Confirm", u"Confirm"},
    {"Box.Yes", u"&Yes", u"&Yes"},
    {"Box.No", u"&No", u"&No"},
    {"Box.Cancel", u"Cancel", u"Cancel"},
    {"Box.OK", u"OK", u"OK"},
    // The error box's title, the application's.
    {"Box.Error", u"Ventrik", u"Ventrik"},
    // The page's dialog that asks a download's name.
    {"NameDialog.Title", u"Save As", u"Save As"},
    {"NameDialog.Name", u"File name:", u"File name:"},
    {"NameDialog.Type", u"Save as type:", u"Save as type:"},
    // The example programs (examples/*.rom): each menu entry's text is the example's title; its
    // description says what the program does, what to set before running it and what it leaves,
    // and the box that shows it ends with Example.Run. "PQ" is Latin, as the bench's label.
    {"mnuExampleFirst", u"Первая программа", u"The first program"},
    {"mnuExampleFirst.Description",
     u"Заносит 5 в РОН1, прибавляет к нему 3 и останавливается на слове 2.\nПеред запуском: ничего.\n"
     u"Оставляет: РОН1 = 1000.",
     u"Puts 5 into RON1, adds 3 to it and halts at word 2.\nBefore running: nothing.\nIt leaves: RON1 = 1000."},
    {"mnuExampleAlu", u"Все функции АЛУ", u"Every ALU function"},
    {"mnuExampleAlu.Description",
     u"Каждое слово помещает в свой регистр одну функцию АЛУ от R = D = 0110 и S = РОН1, последние два - "
     u"с C0 = 1.\nПеред запуском: РОН1 = 0101.\nОставляет: РОН2 = 1011, РОН3 = 1110, РОН4 = 0000, "
     u"РОН5 = 0111, РОН6 = 0100, РОН7 = 0001, РОН8 = 0011, РОН9 = 1100, РОН10 = 1100, РОН11 = 1111.",
     u"Each word puts one ALU function of R = D = 0110 and S = RON1 into its own register, the last two "
     u"with C0 = 1.\nBefore running: RON1 = 0101.\nIt leaves: RON2 = 1011, RON3 = 1110, RON4 = 0000, "
     u"RON5 = 0111, RON6 = 0100, RON7 = 0001, RON8 = 0011, RON9 = 1100, RON10 = 1100, RON11 = 1111."},
    {"mnuExampleOperands", u"Пары операндов", u"The operand pairs"},
    {"mnuExampleOperands.Description",
     u"Каждое слово складывает одну пару операндов с входным переносом (F = R + S + 1) и пишет F в "
     u"РОН[B].\nПеред запуском: РОН1 = 0001, РОН2 = 0010, РОН3 = 0110, PQ = 0100.\nОставляет: РОН4 = 0110, "
     u"РОН2 = 0100, РОН5 = 0101, РОН3 = 0111, РОН6 = 0010, РОН7 = 1010, РОН8 = 1101, РОН9 = 1001.",
     u"Each word adds one operand pair with the carry-in set (F = R + S + 1) and stores F in RON[B].\n"
     u"Before running: RON1 = 0001, RON2 = 0010, RON3 = 0110, RQ = 0100.\nIt leaves: RON4 = 0110, "
     u"RON2 = 0100, RON5 = 0101, RON3 = 0111, RON6 = 0010, RON7 = 1010, RON8 = 1101, RON9 = 1001."},
    {"mnuExampleDestinations", u"Приемники и сдвиги одного регистра", u"Destinations, and shifts of one register"},
    {"mnuExampleDestinations.Description",
     u"Каждое слово пишет F по-своему: в PQ, в регистр, только на выход Y, со сдвигом одного регистра.\n"
     u"Перед запуском: РОН1 = 0011.\nОставляет: PQ = 0111, РОН2 = 0101, РОН3 = 0110, РОН4 = 0101, "
     u"РОН5 = 1101, РОН6 = 1001, РОН7 = 0010, РОН8 = 0011, VS1Out = 1001.",
     u"Each word stores F its own way: into RQ, into a register, only onto the output Y, shifting one "
     u"register.\nBefore running: RON1 = 0011.\nIt leaves: RQ = 0111, RON2 = 0101, RON3 = 0110, "
     u"RON4 = 0101, RON5 = 1101, RON6 = 1001, RON7 = 0010, RON8 = 0011, VS1Out = 1001."},
    {"mnuExampleShiftPair", u"Сдвиги через PQ вправо и влево", u"Shifts through RQ, right and left"},
    {"mnuExampleShiftPair.Description",
     u"РОН1 и PQ сдвигаются одной парой, РОН1 - старшая половина; вид сдвига выбирают биты M1 и M0.\n"
     u"Перед запуском: РОН1 = 0001, PQ = 1000.\nОставляет: РОН1 = 1110, PQ = 0100.",
     u"RON1 and RQ shift as one pair, RON1 the upper half; the shift bits M1 and M0 choose how.\n"
     u"Before running: RON1 = 0001, RQ = 1000.\nIt leaves: RON1 = 1110, RQ = 0100."},
    {"mnuExampleJumps", u"Условные переходы по каждому флагу", u"The conditional jumps on each flag"},
    {"mnuExampleJumps.Description",
     u"Каждый условный переход проверяет один флаг StReg; выполненный переход перескакивает через "
     u"слово-метку, которое пишет 0001.\nПеред запуском: РОН1 = 0111, РОН2 = 0001.\nОставляет: РОН3 = 0000, "
     u"РОН4 = 0000, РОН5 = 0001, РОН6 = 0001, РОН7 = 0000, РОН8 = 0000.",
     u"Each conditional jump tests one flag of StReg; a jump taken passes over a marker word that writes "
     u"0001.\nBefore running: RON1 = 0111, RON2 = 0001.\nIt leaves: RON3 = 0000, RON4 = 0000, RON5 = 0001, "
     u"RON6 = 0001, RON7 = 0000, RON8 = 0000."},
    {"mnuExampleCall", u"Вызов и возврат", u"Call and return"},
    {"mnuExampleCall.Description",
     u"Подпрограмма в слове 4 прибавляет РОН2 к РОН1; Call и Clnz вызывают ее, Ret возвращается.\n"
     u"Перед запуском: РОН1 = 0001, РОН2 = 0011.\nОставляет: РОН1 = 1010, SP = 0000, Стек 0 = 0011.",
     u"The subroutine at word 4 adds RON2 to RON1; Call and Clnz call it, Ret returns.\n"
     u"Before running: RON1 = 0001, RON2 = 0011.\nIt leaves: RON1 = 1010, SP = 0000, Stack 0 = 0011."},
    {"mnuExampleSumLoop", u"Цикл на стеке", u"A loop on the stack"},
    {"mnuExampleSumLoop.Description",
     u"Push отмечает начало цикла, Jsnz возвращается к нему, пока Z = 0: РОН2 получает "
     u"РОН1 + (РОН1 - 1) + ... + 1.\nПеред запуском: РОН1 = 0100.\nОставляет: РОН2 = 1010, РОН1 = 0000, "
     u"SP = 0000.",
     u"Push marks the loop's start and Jsnz goes back there while Z = 0: RON2 gets "
     u"RON1 + (RON1 - 1) + ... + 1.\nBefore running: RON1 = 0100.\nIt leaves: RON2 = 1010, RON1 = 0000, "
     u"SP = 0000."},
    {"mnuExamplePushPop", u"Push, Pop и Jsp без конца", u"Push, Pop and Jsp, without end"},
    {"mnuExamplePushPop.Description",
     u"Слова 1-4 повторяются бесконечно: занести 2, извлечь его, прибавить 1 к РОН1, перейти по вершине "
     u"стека (Jsp).\nПеред запуском: ничего.\nПосле 13 шагов: РОН1 = 0011, SP = 0001, Стек 0 = 0001, "
     u"Стек 1 = 0010, PC = 0001.",
     u"Words 1 to 4 repeat for ever: push 2, pop it, add 1 to RON1, go to the top address (Jsp).\n"
     u"Before running: nothing.\nAfter 13 steps: RON1 = 0011, SP = 0001, Stack 0 = 0001, Stack 1 = 0010, "
     u"PC = 0001."},
    {"mnuExampleCarryLoop", u"Цикл до переноса", u"A loop that ends on a carry"},
    {"mnuExampleCarryLoop.Description",
     u"Прибавляет 3 к РОН1 и считает проходы в РОН2; Jsnc4 возвращается, пока сумма не даст перенос из "
     u"бита 3.\nПеред запуском: РОН1 = 0000.\nОставляет: РОН1 = 0010, РОН2 = 0110, SP = 0000.",
     u"Adds 3 to RON1 and counts the rounds in RON2; Jsnc4 goes back until the sum carries out of bit 3.\n"
     u"Before running: RON1 = 0000.\nIt leaves: RON1 = 0010, RON2 = 0110, SP = 0000."},
    {"mnuExampleMultiply", u"Умножение сдвигами и сложением", u"Multiplication by shift and add"},
    {"mnuExampleMultiply.Description",
     u"РОН3 := РОН1 x РОН2 (четыре разряда произведения): прибавляет РОН1 за каждый единичный бит РОН2, "
     u"сдвигая РОН1 влево и РОН2 вправо.\nПеред запуском: РОН1 = 0011, РОН2 = 0101.\nОставляет: "
     u"РОН3 = 1111, РОН2 = 0000, РОН1 = 1000.",
     u"RON3 := RON1 x RON2 (four bits of the product): adds RON1 for each bit 1 of RON2, shifting RON1 "
     u"left and RON2 right.\nBefore running: RON1 = 0011, RON2 = 0101.\nIt leaves: RON3 = 1111, "
     u"RON2 = 0000, RON1 = 1000."},
    {"mnuExampleMax", u"Сравнение", u"A comparison"},
    {"mnuExampleMax.Description",
     u"РОН3 := большее из РОН1 и РОН2 как чисел без знака: вычитание и переход по переносу (Jc4).\n"
     u"Перед запуском: РОН1 = 0101, РОН2 = 0011.\nОставляет: РОН3 = 0101.",
     u"RON3 := the larger of RON1 and RON2, unsigned: a subtraction and a jump on the carry (Jc4).\n"
     u"Before running: RON1 = 0101, RON2 = 0011.\nIt leaves: RON3 = 0101."},
    {"Example.Run", u"Наберите значения в полях регистров, нажмите «Загрузить комады» и выполняйте по шагам.",
     u"Type the values into the register fields, press \"Load commands\", then step with \"Execute command\"."},
    // The box of a lab's results: its title, the table's column headings, a case's result and
    // points ("%1" scored of "%2" the case is worth), and the lines under the table: hidden cases
    // counted ("%1" of them, "%2" passed), the points of every case.
    {"Lab.Title", u"Проверка по лабораторной", u"Lab check"},
    {"Lab.Case", u"Случай", u"Case"},
    {"Lab.Result", u"Результат", u"Result"},
    {"Lab.Expected", u"Ожидается", u"Expected"},
    {"Lab.Held", u"Получено", u"Held"},
    {"Lab.Points", u"Баллы", u"Points"},
    {"Lab.Passed", u"Пройден", u"Passed"},
    {"Lab.Failed", u"Не пройден", u"Failed"},
    {"Lab.PointsOf", u"%1 из %2", u"%1 of %2"},
    {"Lab.NoVisible", u"Все случаи лабораторной скрыты.", u"Every case of the lab is hidden."},
    {"Lab.Hidden", u"Скрытые случаи: %1, пройдено: %2.", u"Hidden cases: %1, passed: %2."},
    {"Lab.Score", u"Баллы за все случаи: %1 из %2.", u"Points for every case: %1 of %2."},
    // The page's box that shows the link to the program in the panel where the browser refuses
    // the clipboard.
    {"Link.Title", u"Ссылка на программу", u"Link to the program"},
    {"Link.Label", u"Скопируйте ссылку:", u"Copy the link:"},
    // The page once "Выйти" has closed the bench.
    {"Ended", u"Работа эмулятора Ventrik завершена.", u"The Ventrik emulator has finished."},
    {"Ended.Again", u"Чтобы начать снова, обновите страницу.", u"To start again, reload the page."},
};
