-- Every table and field of a model file, each described once. The SQLite tables are made from the view
-- Definitions at the end, and the rows of Tables and Fields from the same two lists (reference.sql).

CREATE TEMP TABLE TableList(name, parent, type, caption, plural, newWord, accusative);

INSERT INTO TableList VALUES
('Region',               'IdentifiedObject', 'NETWORK',     'Регион',                     'Регионы',                      'Новый', 'Регион'),
('Line',                 'IdentifiedObject', 'NETWORK',     'Линия',                      'Линии',                        'Новая', 'Линию'),
('Substation',           'IdentifiedObject', 'NETWORK',     'Подстанция',                 'Подстанции',                   'Новая', 'Подстанцию'),
('VoltageLevel',         'IdentifiedObject', 'CONTAINERS',  'Распределительное устройство', 'Распределительные устройства', 'Новое', 'Распределительное устройство'),
('Bay',                  'IdentifiedObject', 'CONTAINERS',  'Ячейка',                     'Ячейки',                       'Новая', 'Ячейку'),
('Breaker',              'Equipment',        'SWITCHES',    'Выключатель',                'Выключатели',                  'Новый', 'Выключатель'),
('Disconnector',         'Equipment',        'SWITCHES',    'Разъединитель',              'Разъединители',                'Новый', 'Разъединитель'),
('GroundDisconnector',   'Equipment',        'SWITCHES',    'Заземлитель',                'Заземлители',                  'Новый', 'Заземлитель'),
('BusbarSection',        'Equipment',        'CONDUCTORS',  'Секция шин',                 'Секции шин',                   'Новая', 'Секцию шин'),
('ACLineSegment',        'Equipment',        'CONDUCTORS',  'Участок линии',              'Участки линии',                'Новый', 'Участок линии'),
('CurrentTransformer',   'Equipment',        'INSTRUMENTS', 'Трансформатор тока',         'Трансформаторы тока',          'Новый', 'Трансформатор тока'),
('PotentialTransformer', 'Equipment',        'INSTRUMENTS', 'Трансформатор напряжения',   'Трансформаторы напряжения',    'Новый', 'Трансформатор напряжения'),
('EnergyConsumer',       'Equipment',        'POWER',       'Нагрузка',                   'Нагрузки',                     'Новая', 'Нагрузку'),
('ShuntCompensator',     'Equipment',        'POWER',       'Компенсирующее устройство',  'Компенсирующие устройства',    'Новое', 'Компенсирующее устройство'),
('SynchronousMachine',   'Equipment',        'POWER',       'Синхронная машина',          'Синхронные машины',            'Новая', 'Синхронную машину'),
('GeneratingUnit',       'Equipment',        'POWER',       'Энергоблок',                 'Энергоблоки',                  'Новый', 'Энергоблок'),
('PowerTransformer',     'Equipment',        'POWER',       'Трансформатор',              'Трансформаторы',               'Новый', 'трансформатор'),
('PowerTransformerEnd',  'IdentifiedObject', 'PARTS',       'Обмотка',                    'Обмотки',                      'Новая', 'Обмотку'),
('RatioTapChanger',      'IdentifiedObject', 'PARTS',       'РПН',                        'Устройства РПН',               'Новый', 'РПН');

INSERT INTO TableList(name, parent, type, caption) VALUES
('IdentifiedObject',        NULL,               'COMMON',    'Объект'),
('Equipment',               'IdentifiedObject', 'COMMON',    'Оборудование'),
('Asset',                   'IdentifiedObject', 'COMMON',    'Паспорт оборудования'),
('Terminal',                NULL,               'COMMON',    'Терминал'),
('ConnectivityNode',        NULL,               'COMMON',    'Узел соединения'),
('ObjectForms',             NULL,               'COMMON',    'Связанная форма'),
('Measurement',             'IdentifiedObject', 'TELEMETRY', 'Измерение'),
('Analog',                  'Measurement',      'TELEMETRY', 'Аналоговое измерение'),
('Discrete',                'Measurement',      'TELEMETRY', 'Дискретный сигнал'),
('Accumulator',             'Measurement',      'TELEMETRY', 'Счётчик'),
('StringMeasurement',       'Measurement',      'TELEMETRY', 'Текстовый сигнал'),
('RemoteUnit',              'IdentifiedObject', 'TELEMETRY', 'Устройство телемеханики'),
('ContainerRemoteUnit',     NULL,               'TELEMETRY', 'Устройство телемеханики объекта'),
('Calculations',            NULL,               'TELEMETRY', 'Расчёт'),
('BaseVoltage',             NULL,               'REFERENCE', 'Класс напряжения'),
('SubstationFunction',      NULL,               'REFERENCE', 'Назначение подстанции'),
('TransformerFunctionKind', NULL,               'REFERENCE', 'Назначение трансформатора'),
('PowerTransformerInfo',    NULL,               'REFERENCE', 'Тип трансформатора'),
('Unit',                    NULL,               'REFERENCE', 'Единица измерения'),
('MeasurementCategory',     NULL,               'REFERENCE', 'Категория измерения'),
('MeasurementArchGroup',    NULL,               'REFERENCE', 'Группа архивирования'),
('Archives',                NULL,               'REFERENCE', 'Архив'),
('AnalogType',              NULL,               'REFERENCE', 'Тип аналогового измерения'),
('DiscreteType',            NULL,               'REFERENCE', 'Тип дискретного сигнала'),
('AccumulatorType',         NULL,               'REFERENCE', 'Тип счётчика'),
('StringMeasurementType',   NULL,               'REFERENCE', 'Тип текстового сигнала'),
('EquipmentMeas',           NULL,               'REFERENCE', 'Типовое измерение класса'),
('ServerGroups',            NULL,               'SYSTEM',    'Группа серверов'),
('Tables',                  NULL,               'SYSTEM',    'Таблица'),
('TablesType',              NULL,               'SYSTEM',    'Группа таблиц'),
('Fields',                  NULL,               'SYSTEM',    'Поле'),
('FieldsType',              NULL,               'SYSTEM',    'Тип поля'),
('Cim_Nodes',               NULL,               'SYSTEM',    'Класс дерева'),
('Cim_Tree',                NULL,               'SYSTEM',    'Вложенность классов');

-- The fields after KeyLink, in their order. A type that is a table's name makes a reference to that table.
-- The server numbers a table's keys by the order of its references, and scripts rely on those of Terminal
-- and PowerTransformerEnd.
CREATE TEMP TABLE FieldList(tbl, name, type, caption, param);

INSERT INTO FieldList VALUES
('IdentifiedObject', 'ClassName', 'STRING', 'Класс', 'ReadOnly=1'),
('IdentifiedObject', 'name_', 'STRING', 'Наименование', NULL),
('IdentifiedObject', 'AssetKey', 'Asset', 'Паспорт', 'ReadOnly=1'),

('Region', 'RegionKey', 'Region', 'Вышестоящий регион', NULL),
('Region', 'useInTopology', 'BOOLEAN', 'Учитывать в топологии', 'Default=1'),

('Line', 'RegionKey', 'Region', 'Регион', NULL),
('Line', 'xrb_SubstationBegKey', 'Substation', 'Подстанция начала', NULL),
('Line', 'xrb_SubstationEndKey', 'Substation', 'Подстанция конца', NULL),
('Line', 'useInTopology', 'BOOLEAN', 'Учитывать в топологии', 'Default=1'),
('Line', 'lineKind', 'INTEGER', 'Исполнение', 'ENUM=0:Воздушная,1:Кабельная,2:Кабельно-воздушная'),

('Substation', 'RegionKey', 'Region', 'Регион', NULL),
('Substation', 'SubstationFunctionKey', 'SubstationFunction', 'Назначение', NULL),
('Substation', 'useInTopology', 'BOOLEAN', 'Учитывать в топологии', 'Default=1'),
('Substation', 'address', 'STRING', 'Адрес', NULL),

('VoltageLevel', 'SubstationKey', 'Substation', 'Подстанция', NULL),
('VoltageLevel', 'BaseVoltageKey', 'BaseVoltage', 'Класс напряжения', NULL),
('VoltageLevel', 'highVoltageLimit', 'FLOAT', 'Верхний предел напряжения, кВ', 'Min=0'),
('VoltageLevel', 'lowVoltageLimit', 'FLOAT', 'Нижний предел напряжения, кВ', 'Min=0'),

('Bay', 'VoltageLevelKey', 'VoltageLevel', 'Распределительное устройство', NULL),
('Bay', 'xrb_cellNumber', 'INTEGER', 'Номер ячейки', 'Min=0'),

('Equipment', 'EquipmentContainerKey', 'IdentifiedObject', 'Место установки', NULL),
('Equipment', 'BaseVoltageKey', 'BaseVoltage', 'Класс напряжения', NULL),
('Equipment', 'normalyInService', 'BOOLEAN', 'В работе', 'Default=1'),

('Breaker', 'switchOnCount', 'INTEGER', 'Число включений', 'Min=0'),
('Breaker', 'rollOutTrolley', 'BOOLEAN', 'Выкатная тележка', NULL),
('Breaker', 'ratedCurrent', 'FLOAT', 'Номинальный ток, А', 'Min=0'),
('Breaker', 'breakingCapacity', 'FLOAT', 'Ток отключения, кА', 'Min=0'),
('Breaker', 'breakerKind', 'INTEGER', 'Дугогасящая среда', 'ENUM=0:Вакуум,1:Элегаз,2:Масло,3:Воздух'),
('Breaker', 'normalOpen', 'BOOLEAN', 'Нормальное положение', 'ENUM=0:Включён,1:Отключён'),

('Disconnector', 'ratedCurrent', 'FLOAT', 'Номинальный ток, А', 'Min=0'),
('Disconnector', 'driveKind', 'INTEGER', 'Привод', 'ENUM=0:Ручной,1:Электродвигательный'),
('Disconnector', 'normalOpen', 'BOOLEAN', 'Нормальное положение', 'ENUM=0:Включён,1:Отключён'),

('GroundDisconnector', 'withstandCurrent', 'FLOAT', 'Ток термической стойкости, кА', 'Min=0'),
('GroundDisconnector', 'driveKind', 'INTEGER', 'Привод', 'ENUM=0:Ручной,1:Электродвигательный'),

('BusbarSection', 'ratedCurrent', 'FLOAT', 'Номинальный ток, А', 'Min=0'),
('BusbarSection', 'ipMax', 'FLOAT', 'Допустимый ударный ток, кА', 'Min=0'),

('ACLineSegment', 'length', 'FLOAT', 'Длина, км', 'Min=0'),
('ACLineSegment', 'wireType', 'STRING', 'Марка провода', NULL),
('ACLineSegment', 'r', 'FLOAT', 'Активное сопротивление, Ом', 'Min=0'),
('ACLineSegment', 'x', 'FLOAT', 'Реактивное сопротивление, Ом', NULL),

('CurrentTransformer', 'primaryCurrent', 'FLOAT', 'Первичный ток, А', 'Min=0'),
('CurrentTransformer', 'secondaryCurrent', 'FLOAT', 'Вторичный ток, А', 'Min=0'),
('CurrentTransformer', 'accuracyClass', 'STRING', 'Класс точности', NULL),

('PotentialTransformer', 'secondaryVoltage', 'FLOAT', 'Вторичное напряжение, В', 'Min=0'),
('PotentialTransformer', 'accuracyClass', 'STRING', 'Класс точности', NULL),

('EnergyConsumer', 'pfixed', 'FLOAT', 'Активная мощность, МВт', NULL),
('EnergyConsumer', 'qfixed', 'FLOAT', 'Реактивная мощность, Мвар', NULL),
('EnergyConsumer', 'reliability', 'INTEGER', 'Категория надёжности', 'ENUM=1:Первая,2:Вторая,3:Третья'),

('ShuntCompensator', 'ratedQ', 'FLOAT', 'Номинальная мощность, Мвар', NULL),
('ShuntCompensator', 'maximumSections', 'INTEGER', 'Число секций', 'Min=1'),

('SynchronousMachine', 'ratedS', 'FLOAT', 'Номинальная мощность, МВА', 'Min=0'),
('SynchronousMachine', 'ratedPowerFactor', 'FLOAT', 'Коэффициент мощности', 'Min=0'),
('SynchronousMachine', 'operatingMode', 'INTEGER', 'Режим работы', 'ENUM=0:Генератор,1:Компенсатор,2:Двигатель'),

('GeneratingUnit', 'maxOperatingP', 'FLOAT', 'Наибольшая мощность, МВт', 'Min=0'),
('GeneratingUnit', 'minOperatingP', 'FLOAT', 'Наименьшая мощность, МВт', 'Min=0'),

('PowerTransformer', 'TransformerFunctionKindKey', 'TransformerFunctionKind', 'Назначение', NULL),
('PowerTransformer', 'AssetInfoKey', 'PowerTransformerInfo', 'Тип трансформатора', NULL),
('PowerTransformer', 'vectorGroup', 'STRING', 'Схема и группа соединения', NULL),

('PowerTransformerEnd', 'PowerTransformerKey', 'PowerTransformer', 'Трансформатор', 'ReadOnly=1'),
('PowerTransformerEnd', 'endNumber', 'INTEGER', 'Номер обмотки', 'Min=1'),
('PowerTransformerEnd', 'BaseVoltageKey', 'BaseVoltage', 'Класс напряжения', NULL),
('PowerTransformerEnd', 'TerminalKey', 'Terminal', 'Терминал', 'ReadOnly=1'),
('PowerTransformerEnd', 'AssetInfoKey', 'PowerTransformerInfo', 'Тип трансформатора', NULL),
('PowerTransformerEnd', 'ratedS', 'FLOAT', 'Номинальная мощность, МВА', 'Min=0'),
('PowerTransformerEnd', 'ratedU', 'FLOAT', 'Номинальное напряжение, кВ', 'Min=0'),
('PowerTransformerEnd', 'connectionKind', 'INTEGER', 'Схема соединения', 'ENUM=0:Звезда,1:Звезда с нейтралью,2:Треугольник,3:Зигзаг'),

('RatioTapChanger', 'PowerTransformerEndKey', 'PowerTransformerEnd', 'Обмотка', NULL),
('RatioTapChanger', 'lowStep', 'INTEGER', 'Нижняя ступень', NULL),
('RatioTapChanger', 'highStep', 'INTEGER', 'Верхняя ступень', NULL),
('RatioTapChanger', 'neutralStep', 'INTEGER', 'Нейтральная ступень', NULL),
('RatioTapChanger', 'stepVoltageIncrement', 'FLOAT', 'Шаг регулирования, %', NULL),

('Measurement', 'PSRKey', 'IdentifiedObject', 'Объект измерения', 'ReadOnly=1'),
('Measurement', 'TerminalKey', 'Terminal', 'Терминал', 'ReadOnly=1'),
('Measurement', 'RemoteUnitKey', 'RemoteUnit', 'Устройство телемеханики', NULL),
('Measurement', 'locId', 'INTEGER', 'Номер сигнала', 'Min=1'),
('Measurement', 'primaryLocId', 'INTEGER', 'Исходный сигнал', 'Meas=1'),
('Measurement', 'MeasurementCategoryKey', 'MeasurementCategory', 'Категория', NULL),
('Measurement', 'MeasurementArchGroupKey', 'MeasurementArchGroup', 'Группа архивирования', NULL),
('Measurement', 'UnitKey', 'Unit', 'Единица измерения', NULL),
('Measurement', 'work_', 'BOOLEAN', 'В работе', 'Default=1'),
('Measurement', 'StateRtu', 'BOOLEAN', 'Учитывать состояние устройства', 'Default=1'),
('Measurement', 'CheckArch', 'BOOLEAN', 'Архивирование', 'Default=1'),
('Measurement', 'CheckDubl', 'BOOLEAN', 'Использование дублирования', NULL),
('Measurement', 'CalculationKey', 'Calculations', 'Расчёт', NULL),
('Measurement', 'serverGroup', 'INTEGER', 'Группа серверов', 'SrvGroups=1'),

('Analog', 'AnalogTypeKey', 'AnalogType', 'Тип измерения', NULL),
('Analog', 'minValue', 'FLOAT', 'Нижний предел', NULL),
('Analog', 'maxValue', 'FLOAT', 'Верхний предел', NULL),

('Discrete', 'DiscreteTypeKey', 'DiscreteType', 'Тип сигнала', NULL),
('Discrete', 'inverted', 'BOOLEAN', 'Инверсия', NULL),

('Accumulator', 'AccumulatorTypeKey', 'AccumulatorType', 'Тип счётчика', NULL),
('Accumulator', 'rolloverValue', 'BIGINT', 'Ёмкость счётчика', 'Min=0'),

('StringMeasurement', 'StringMeasTypeKey', 'StringMeasurementType', 'Тип сигнала', NULL),

('RemoteUnit', 'protocol', 'INTEGER', 'Протокол', 'ENUM=0:МЭК 60870-5-101,1:МЭК 60870-5-104,2:МЭК 61850'),
('RemoteUnit', 'linkAddress', 'INTEGER', 'Адрес устройства', 'Min=0'),
('RemoteUnit', 'serverGroup', 'INTEGER', 'Группа серверов', 'SrvGroups=1'),

('Asset', 'serialNumber', 'STRING', 'Заводской номер', NULL),
('Asset', 'inventoryNumber', 'STRING', 'Инвентарный номер', NULL),
('Asset', 'manufacturer', 'STRING', 'Изготовитель', NULL),
('Asset', 'manufacturedYear', 'INTEGER', 'Год выпуска', 'Min=0'),
('Asset', 'inUseDate', 'DATETIME', 'Дата ввода в эксплуатацию', NULL),
('Asset', 'remark', 'STRING', 'Примечание', NULL),

('Terminal', 'ConductingEquipmentKey', 'IdentifiedObject', 'Оборудование', 'ReadOnly=1'),
('Terminal', 'ConnectivityNodeKey', 'ConnectivityNode', 'Узел соединения', NULL),
('Terminal', 'sequencenumber', 'INTEGER', 'Номер терминала', 'Min=1'),
('Terminal', 'connected', 'BOOLEAN', 'Подключён', 'Default=1'),
('Terminal', 'earthingCapability', 'BOOLEAN', 'Возможность заземления', NULL),

('ObjectForms', 'ObjectKey', 'IdentifiedObject', 'Объект', NULL),
('ObjectForms', 'formName', 'STRING', 'Файл формы', NULL),
('ObjectForms', 'description', 'STRING', 'Название', NULL),

('ContainerRemoteUnit', 'ContainerKey', 'IdentifiedObject', 'Объект', NULL),
('ContainerRemoteUnit', 'RemoteUnitKey', 'RemoteUnit', 'Устройство телемеханики', NULL),

('Calculations', 'name_', 'STRING', 'Наименование', NULL),

('BaseVoltage', 'nominalVoltage', 'FLOAT', 'Номинальное напряжение, кВ', 'Min=0'),

('SubstationFunction', 'description', 'STRING', 'Описание', NULL),

('TransformerFunctionKind', 'TransformerFunctionType', 'STRING', 'Обозначение', NULL),
('TransformerFunctionKind', 'description', 'STRING', 'Описание', NULL),

('PowerTransformerInfo', 'name_', 'STRING', 'Наименование', NULL),
('PowerTransformerInfo', 'ratedS', 'FLOAT', 'Номинальная мощность, МВА', 'Min=0'),
('PowerTransformerInfo', 'windingCount', 'INTEGER', 'Число обмоток', 'Min=2'),

('Unit', 'name_', 'STRING', 'Обозначение', NULL),

('MeasurementCategory', 'nameLat', 'STRING', 'Обозначение', NULL),
('MeasurementCategory', 'description', 'STRING', 'Описание', NULL),

('MeasurementArchGroup', 'aggregatedName', 'STRING', 'Наименование', NULL),
('MeasurementArchGroup', 'aggregatedData', 'BOOLEAN', 'Агрегированные данные', NULL),
('MeasurementArchGroup', 'ArchivesKey', 'Archives', 'Архив', NULL),

('Archives', 'name_', 'STRING', 'Наименование', NULL),
('Archives', 'depthDays', 'INTEGER', 'Глубина хранения, сут', 'Min=1'),

('AnalogType', 'name_', 'STRING', 'Обозначение', NULL),
('AnalogType', 'description', 'STRING', 'Описание', NULL),
('AnalogType', 'UnitKey', 'Unit', 'Единица измерения', NULL),

('DiscreteType', 'name_', 'STRING', 'Обозначение', NULL),
('DiscreteType', 'description', 'STRING', 'Описание', NULL),

('AccumulatorType', 'name_', 'STRING', 'Обозначение', NULL),
('AccumulatorType', 'description', 'STRING', 'Описание', NULL),
('AccumulatorType', 'UnitKey', 'Unit', 'Единица измерения', NULL),

('StringMeasurementType', 'name_', 'STRING', 'Обозначение', NULL),
('StringMeasurementType', 'description', 'STRING', 'Описание', NULL),

('EquipmentMeas', 'Cim_NodesKey', 'Cim_Nodes', 'Класс', NULL),
('EquipmentMeas', 'MeasTypeKey', 'STRING', 'Ключ типа в одной из четырёх таблиц типов', NULL),
('EquipmentMeas', 'MeasCategoryKey', 'MeasurementCategory', 'Категория', NULL),
('EquipmentMeas', 'params', 'STRING', 'Условия', NULL),
('EquipmentMeas', 'work_', 'BOOLEAN', 'Создавать по умолчанию', NULL),

('ServerGroups', 'number', 'INTEGER', 'Номер', 'Min=1'),
('ServerGroups', 'name_', 'STRING', 'Наименование', NULL),
('ServerGroups', 'isCurrent', 'BOOLEAN', 'Группа этого сервера', NULL),

('Tables', 'nameLat', 'STRING', 'Имя', NULL),
('Tables', 'nameLoc', 'STRING', 'Название', NULL),
('Tables', 'TablesTypeKey', 'TablesType', 'Группа', NULL),
('Tables', 'parent', 'Tables', 'Базовая таблица', NULL),
('Tables', 'param', 'STRING', 'Параметры', NULL),

('TablesType', 'nameLoc', 'STRING', 'Название', NULL),
('TablesType', 'param', 'STRING', 'Параметры', NULL),

('Fields', 'TablesKey', 'Tables', 'Таблица', NULL),
('Fields', 'nameLat', 'STRING', 'Имя', NULL),
('Fields', 'nameLoc', 'STRING', 'Название', NULL),
('Fields', 'pos', 'INTEGER', 'Позиция', NULL),
('Fields', 'FieldsTypeKey', 'FieldsType', 'Тип', NULL),
('Fields', 'RefTablesKey', 'Tables', 'Таблица ссылки', NULL),
('Fields', 'param', 'STRING', 'Параметры', NULL),

('FieldsType', 'nameLoc', 'STRING', 'Название', NULL),

('Cim_Nodes', 'className', 'STRING', 'Класс', NULL),
('Cim_Nodes', 'terminals', 'INTEGER', 'Число терминалов', NULL),
('Cim_Nodes', 'switch', 'BOOLEAN', 'Коммутационный аппарат', NULL),
('Cim_Nodes', 'filterField', 'STRING', 'Поле родителя', NULL),
('Cim_Nodes', 'recursive_', 'BOOLEAN', 'Может содержать свой класс', NULL),

('Cim_Tree', 'ParentNode', 'Cim_Nodes', 'Родительский класс', NULL),
('Cim_Tree', 'ChildNode', 'Cim_Nodes', 'Дочерний класс', NULL);

CREATE TEMP TABLE TypeList(name, sqlType);

INSERT INTO TypeList VALUES
('GUID', 'TEXT NOT NULL PRIMARY KEY'), ('GUID_REF', 'TEXT'), ('STRING', 'TEXT'), ('BOOLEAN', 'INTEGER'),
('INTEGER', 'INTEGER'), ('BIGINT', 'INTEGER'), ('FLOAT', 'REAL'), ('DATETIME', 'REAL');

CREATE TEMP TABLE AllFields AS
SELECT name AS tbl, 0 AS pos, 'KeyLink' AS name, 'GUID' AS type, NULL AS target, 'Ключ' AS caption,
       'ReadOnly=1' AS param
FROM TableList
UNION ALL
SELECT f.tbl, row_number() OVER (PARTITION BY f.tbl ORDER BY f.rowid), f.name,
       iif(t.name IS NULL, f.type, 'GUID_REF'), t.name, f.caption, f.param
FROM FieldList f LEFT JOIN TableList t ON t.name = f.type;

CREATE TEMP VIEW Definitions AS
SELECT printf('CREATE TABLE "%s"(%s)', tbl, group_concat(definition, ', '))
FROM (SELECT f.tbl, printf('"%s" %s%s', f.name, t.sqlType, iif(f.param = 'Default=1', ' DEFAULT 1', '')) AS definition
      FROM AllFields f JOIN TypeList t ON t.name = f.type ORDER BY f.tbl, f.pos)
GROUP BY tbl;
