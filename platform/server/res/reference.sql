-- What every model starts with: the descriptions of its tables (from the lists of schema.sql), the classes
-- of the tree and the catalogues.

INSERT INTO TablesType(KeyLink, nameLoc) VALUES
('TT_NETWORK', 'Объекты сети'),
('TT_CONTAINERS', 'Части подстанции'),
('TT_SWITCHES', 'Коммутационные аппараты'),
('TT_CONDUCTORS', 'Шины и провода'),
('TT_INSTRUMENTS', 'Измерительные трансформаторы'),
('TT_POWER', 'Силовое оборудование'),
('TT_PARTS', 'Части трансформатора'),
('TT_COMMON', 'Общие сведения'),
('TT_TELEMETRY', 'Телеметрия'),
('TT_REFERENCE', 'Справочники'),
('TT_SYSTEM', 'Служебные таблицы');

INSERT INTO FieldsType SELECT 'FT_' || name, name FROM TypeList;

INSERT INTO Tables
SELECT 'T_' || name, name, caption, 'TT_' || type, 'T_' || parent,
       'PluralCaption=' || plural || ';SingularCaption=' || caption || ';NewCaption=' || newWord
           || ';AccusativeCaption=' || accusative
FROM TableList;

INSERT INTO Fields
SELECT printf('F_%s_%02d', tbl, pos), 'T_' || tbl, name, caption, pos, 'FT_' || type, 'T_' || target, param
FROM AllFields;

-- A transformer has as many terminals as windings, which -1 stands for.
WITH Classes(name, terminals, switch, parentField) AS (VALUES
    ('Region',               0,  0, 'RegionKey'),
    ('Line',                 0,  0, 'RegionKey'),
    ('Substation',           0,  0, 'RegionKey'),
    ('VoltageLevel',         0,  0, 'SubstationKey'),
    ('Bay',                  0,  0, 'VoltageLevelKey'),
    ('Breaker',              2,  1, 'EquipmentContainerKey'),
    ('Disconnector',         2,  1, 'EquipmentContainerKey'),
    ('GroundDisconnector',   1,  1, 'EquipmentContainerKey'),
    ('BusbarSection',        1,  0, 'EquipmentContainerKey'),
    ('ACLineSegment',        2,  0, 'EquipmentContainerKey'),
    ('CurrentTransformer',   2,  0, 'EquipmentContainerKey'),
    ('PotentialTransformer', 1,  0, 'EquipmentContainerKey'),
    ('EnergyConsumer',       1,  0, 'EquipmentContainerKey'),
    ('ShuntCompensator',     1,  0, 'EquipmentContainerKey'),
    ('SynchronousMachine',   1,  0, 'EquipmentContainerKey'),
    ('GeneratingUnit',       0,  0, 'EquipmentContainerKey'),
    ('PowerTransformer',     -1, 0, 'EquipmentContainerKey'),
    ('PowerTransformerEnd',  0,  0, 'PowerTransformerKey'),
    ('RatioTapChanger',      0,  0, 'PowerTransformerEndKey'))
INSERT INTO Cim_Nodes SELECT 'N_' || name, name, terminals, switch, parentField, name = 'Region' FROM Classes;

WITH Switchgear(name) AS (VALUES
    ('Breaker'), ('Disconnector'), ('GroundDisconnector'), ('BusbarSection'), ('CurrentTransformer'),
    ('PotentialTransformer'), ('EnergyConsumer'), ('ShuntCompensator'), ('SynchronousMachine')),
Holds(parent, child) AS (VALUES
    ('Region', 'Line'), ('Region', 'Substation'),
    ('Line', 'ACLineSegment'), ('Line', 'Breaker'), ('Line', 'Disconnector'), ('Line', 'GroundDisconnector'),
    ('Substation', 'VoltageLevel'), ('Substation', 'PowerTransformer'), ('Substation', 'GeneratingUnit'),
    ('PowerTransformer', 'PowerTransformerEnd'), ('PowerTransformerEnd', 'RatioTapChanger'),
    ('VoltageLevel', 'Bay')
    UNION ALL SELECT 'VoltageLevel', name FROM Switchgear
    UNION ALL SELECT 'Bay', name FROM Switchgear)
INSERT INTO Cim_Tree SELECT printf('CT_%02d', row_number() OVER ()), 'N_' || parent, 'N_' || child FROM Holds;

INSERT INTO BaseVoltage VALUES
('BV_0_4', 0.4), ('BV_6', 6), ('BV_10', 10), ('BV_35', 35), ('BV_110', 110), ('BV_220', 220), ('BV_500', 500);

INSERT INTO SubstationFunction VALUES
('SF_NODAL', 'Узловая'), ('SF_THROUGH', 'Проходная'), ('SF_TERMINAL', 'Тупиковая'), ('SF_PLANT', 'Электростанция');

INSERT INTO TransformerFunctionKind VALUES
('TF_POWER', 'powerTransformer', 'Силовой'),
('TF_AUTO', 'autotransformer', 'Автотрансформатор'),
('TF_SECONDARY', 'secondaryTransformer', 'Собственных нужд');

INSERT INTO PowerTransformerInfo VALUES
('PTI_TDTN_40000', 'ТДТН-40000/110', 40, 3),
('PTI_TDN_16000', 'ТДН-16000/110', 16, 2),
('PTI_TMN_6300', 'ТМН-6300/35', 6.3, 2),
('PTI_TMG_250', 'ТМГ-250/10', 0.25, 2);

INSERT INTO Unit VALUES
('U_A', 'А'), ('U_V', 'В'), ('U_KV', 'кВ'), ('U_KW', 'кВт'), ('U_MW', 'МВт'), ('U_MVAR', 'Мвар'), ('U_HZ', 'Гц'),
('U_CELSIUS', '°C'), ('U_KWH', 'кВт·ч'), ('U_KVARH', 'квар·ч');

INSERT INTO ServerGroups VALUES ('SG_MAIN', 1, 'Основная группа', 1), ('SG_BACKUP', 2, 'Резервная группа', 0);

INSERT INTO Archives VALUES ('AR_LIVE', 'Оперативный архив', 90), ('AR_LONG', 'Долговременный архив', 3650);

INSERT INTO MeasurementArchGroup VALUES
('AG_RAW', 'Все изменения', 0, 'AR_LIVE'),
('AG_AVERAGE', 'Средние за 30 минут', 1, 'AR_LONG'),
('AG_MAXIMUM', 'Суточные максимумы', 1, 'AR_LONG');

INSERT INTO Calculations VALUES ('CALC_SUM', 'Сумма по присоединениям'), ('CALC_AVERAGE', 'Скользящее среднее');

INSERT INTO MeasurementCategory VALUES
('MC_TI', 'ТИ', 'Телеизмерение'),
('MC_TS', 'ТС', 'Телесигнал'),
('MC_APTS', 'АПТС', 'Аварийно-предупредительный сигнал'),
('MC_TII', 'ТИИ', 'Интегральное телеизмерение'),
('MC_TEXT', 'ТЕКСТ', 'Текстовое сообщение');

INSERT INTO AnalogType VALUES
('$ANALOGT_I', 'I', 'Ток', 'U_A'),
('$ANALOGT_IA', 'Ia', 'Ток фазы А', 'U_A'),
('$ANALOGT_IB', 'Ib', 'Ток фазы В', 'U_A'),
('$ANALOGT_IC', 'Ic', 'Ток фазы С', 'U_A'),
('$ANALOGT_U', 'U', 'Напряжение', 'U_KV'),
('$ANALOGT_3U0', '3U0', 'Напряжение нулевой последовательности', 'U_V'),
('$ANALOGT_P', 'P', 'Активная мощность', 'U_MW'),
('$ANALOGT_Q', 'Q', 'Реактивная мощность', 'U_MVAR'),
('$ANALOGT_F', 'F', 'Частота', 'U_HZ'),
('$ANALOGT_OILTEMPERATURE', 'Tм', 'Температура масла', 'U_CELSIUS'),
('$ANALOGT_TAPPOSITION', 'Nрпн', 'Ступень РПН', NULL),
('$ANALOGT_OWNNEEDS_U', 'Uсн', 'Напряжение собственных нужд', 'U_V'),
('$ANALOGT_OWNNEEDS_P', 'Pсн', 'Нагрузка собственных нужд', 'U_KW');

INSERT INTO DiscreteType VALUES
('$DISCRETET_POSITION', 'Положение', 'Положение'),
('$DISCRETET_WHEELOUTPOSITION', 'Тележка', 'Положение тележки'),
('$DISCRETET_TRIP', 'Авария', 'Аварийное отключение'),
('$DISCRETET_FAULT', 'Неисправность', 'Неисправность'),
('$DISCRETET_GASPROTECTION', 'ГЗ', 'Газовая защита'),
('$DISCRETET_EARTHFAULT', 'Земля', 'Замыкание на землю');

INSERT INTO AccumulatorType VALUES
('$ACCUMULATORT_WHEELOUTPOSITION', 'Nвык', 'Число выкатываний тележки', NULL),
('$ACCUMULATORT_OPERATIONS', 'Nпер', 'Число переключений', NULL),
('$ACCUMULATORT_ACTIVEENERGY', 'Wa', 'Активная энергия', 'U_KWH'),
('$ACCUMULATORT_REACTIVEENERGY', 'Wr', 'Реактивная энергия', 'U_KVARH');

INSERT INTO StringMeasurementType VALUES ('$STRINGT_DIAGNOSTICS', 'Диагностика', 'Сообщение диагностики');

WITH Links(class, type, category, byDefault, ownNeeds) AS (VALUES
    ('Breaker',              '$DISCRETET_POSITION',            'TS',   1, 0),
    ('Breaker',              '$ANALOGT_I',                     'TI',   1, 0),
    ('Breaker',              '$ACCUMULATORT_WHEELOUTPOSITION', 'TII',  1, 0),
    ('Breaker',              '$DISCRETET_WHEELOUTPOSITION',    'TS',   0, 0),
    ('Breaker',              '$DISCRETET_TRIP',                'APTS', 0, 0),
    ('Breaker',              '$ACCUMULATORT_OPERATIONS',       'TII',  0, 0),
    ('Breaker',              '$STRINGT_DIAGNOSTICS',           'TEXT', 0, 0),
    ('Disconnector',         '$DISCRETET_POSITION',            'TS',   1, 0),
    ('GroundDisconnector',   '$DISCRETET_POSITION',            'TS',   1, 0),
    ('BusbarSection',        '$ANALOGT_U',                     'TI',   1, 0),
    ('BusbarSection',        '$ANALOGT_F',                     'TI',   0, 0),
    ('BusbarSection',        '$DISCRETET_EARTHFAULT',          'APTS', 0, 0),
    ('ACLineSegment',        '$ANALOGT_P',                     'TI',   1, 0),
    ('ACLineSegment',        '$ANALOGT_Q',                     'TI',   1, 0),
    ('ACLineSegment',        '$ANALOGT_I',                     'TI',   0, 0),
    ('CurrentTransformer',   '$ANALOGT_IA',                    'TI',   1, 0),
    ('CurrentTransformer',   '$ANALOGT_IB',                    'TI',   1, 0),
    ('CurrentTransformer',   '$ANALOGT_IC',                    'TI',   1, 0),
    ('PotentialTransformer', '$ANALOGT_U',                     'TI',   1, 0),
    ('PotentialTransformer', '$ANALOGT_3U0',                   'TI',   0, 0),
    ('EnergyConsumer',       '$ANALOGT_P',                     'TI',   1, 0),
    ('EnergyConsumer',       '$ANALOGT_Q',                     'TI',   0, 0),
    ('EnergyConsumer',       '$ACCUMULATORT_ACTIVEENERGY',     'TII',  1, 0),
    ('EnergyConsumer',       '$ACCUMULATORT_REACTIVEENERGY',   'TII',  0, 0),
    ('ShuntCompensator',     '$ANALOGT_Q',                     'TI',   1, 0),
    ('SynchronousMachine',   '$ANALOGT_P',                     'TI',   1, 0),
    ('SynchronousMachine',   '$ANALOGT_Q',                     'TI',   1, 0),
    ('SynchronousMachine',   '$ANALOGT_F',                     'TI',   0, 0),
    ('GeneratingUnit',       '$ANALOGT_P',                     'TI',   1, 0),
    ('GeneratingUnit',       '$ACCUMULATORT_ACTIVEENERGY',     'TII',  0, 0),
    ('PowerTransformer',     '$ANALOGT_OILTEMPERATURE',        'TI',   1, 0),
    ('PowerTransformer',     '$DISCRETET_GASPROTECTION',       'APTS', 1, 0),
    ('PowerTransformer',     '$STRINGT_DIAGNOSTICS',           'TEXT', 0, 0),
    ('PowerTransformer',     '$ANALOGT_OWNNEEDS_U',            'TI',   1, 1),
    ('PowerTransformer',     '$ANALOGT_OWNNEEDS_P',            'TI',   1, 1),
    ('RatioTapChanger',      '$ANALOGT_TAPPOSITION',           'TI',   1, 0),
    ('RatioTapChanger',      '$DISCRETET_FAULT',               'APTS', 0, 0))
INSERT INTO EquipmentMeas
SELECT printf('EM_%02d', row_number() OVER ()), 'N_' || class, type, 'MC_' || category,
       iif(ownNeeds, 'SecondaryTransformer=True', NULL), byDefault
FROM Links;
