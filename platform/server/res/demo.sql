-- The demo network, an invented one. It is drawn in the temporary lists of the first half, from which the
-- second half fills the model's tables. A busbar's node has the key of the busbar with "_N".

CREATE TEMP TABLE Thing(key, class, name, parent, voltage, node1, node2);

INSERT INTO Thing(key, class, name, parent, voltage) VALUES
('R_LAKES',    'Region',       'Приозёрные электрические сети', NULL,       NULL),
('R_CITY',     'Region',       'Городской район',               'R_LAKES',  NULL),
('R_FOREST',   'Region',       'Лесной район',                  'R_LAKES',  NULL),
('R_RIVER',    'Region',       'Заречные электрические сети',   NULL,       NULL),
('S_LAKE',     'Substation',   'ПС 110 кВ Озёрная',             'R_LAKES',  NULL),
('S_WORKS',    'Substation',   'ПС 110 кВ Заводская',           'R_CITY',   NULL),
('S_SCHOOL',   'Substation',   'ТП-12, Школьная',               'R_CITY',   NULL),
('S_PINE',     'Substation',   'ПС 35 кВ Сосновка',             'R_FOREST', NULL),
('S_HYDRO',    'Substation',   'Порожская ГЭС',                 'R_RIVER',  NULL),
('L_HYDRO',    'Line',         'ВЛ 110 кВ Порожская ГЭС - Озёрная', 'R_RIVER',  NULL),
('L_WORKS',    'Line',         'ВЛ 110 кВ Озёрная - Заводская', 'R_LAKES',  NULL),
('L_PINE',     'Line',         'ВЛ 35 кВ Озёрная - Сосновка',   'R_FOREST', NULL),
('L_SCHOOL',   'Line',         'КЛ 10 кВ Заводская - ТП-12',    'R_CITY',   NULL),
('LAKE_110',   'VoltageLevel', 'ОРУ 110 кВ',                    'S_LAKE',   'BV_110'),
('LAKE_35',    'VoltageLevel', 'ОРУ 35 кВ',                     'S_LAKE',   'BV_35'),
('LAKE_10',    'VoltageLevel', 'КРУ 10 кВ',                     'S_LAKE',   'BV_10'),
('LAKE_04',    'VoltageLevel', 'Щит 0,4 кВ',                    'S_LAKE',   'BV_0_4'),
('WORKS_110',  'VoltageLevel', 'ОРУ 110 кВ',                    'S_WORKS',  'BV_110'),
('WORKS_10',   'VoltageLevel', 'КРУ 10 кВ',                     'S_WORKS',  'BV_10'),
('SCHOOL_10',  'VoltageLevel', 'РУ 10 кВ',                      'S_SCHOOL', 'BV_10'),
('SCHOOL_04',  'VoltageLevel', 'РУ 0,4 кВ',                     'S_SCHOOL', 'BV_0_4'),
('PINE_35',    'VoltageLevel', 'ОРУ 35 кВ',                     'S_PINE',   'BV_35'),
('PINE_10',    'VoltageLevel', 'КРУН 10 кВ',                    'S_PINE',   'BV_10'),
('HYDRO_110',  'VoltageLevel', 'ОРУ 110 кВ',                    'S_HYDRO',  'BV_110'),
('HYDRO_10',   'VoltageLevel', 'ГРУ 10 кВ',                     'S_HYDRO',  'BV_10'),
('HYDRO_UNIT', 'GeneratingUnit', 'Гидроагрегат 1',              'S_HYDRO',  'BV_10');

INSERT INTO Thing VALUES
('HYDRO_SEG',  'ACLineSegment', 'Опоры 1-164',            'L_HYDRO',  'BV_110', 'HYDRO_L_OUT', 'LAKE_L1_OUT'),
('WORKS_SEG1', 'ACLineSegment', 'Опоры 1-48',             'L_WORKS',  'BV_110', 'LAKE_L2_OUT', 'WORKS_SEG_N'),
('WORKS_SEG2', 'ACLineSegment', 'Опоры 48-71, в городе',  'L_WORKS',  'BV_110', 'WORKS_SEG_N', 'WORKS_L_OUT'),
('PINE_SEG1',  'ACLineSegment', 'Опоры 1-90',             'L_PINE',   'BV_35',  'LAKE_L3_OUT', 'PINE_SEG_N1'),
('PINE_QS',    'Disconnector',  'Разъединитель, опора 90', 'L_PINE',  'BV_35',  'PINE_SEG_N1', 'PINE_SEG_N2'),
('PINE_SEG2',  'ACLineSegment', 'Опоры 90-132',           'L_PINE',   'BV_35',  'PINE_SEG_N2', 'PINE_L_OUT'),
('SCHOOL_SEG', 'ACLineSegment', 'Кабель',                 'L_SCHOOL', 'BV_10',  'WORKS_F1_OUT', 'SCHOOL_L_OUT');

-- One busbar with its voltage transformer for each voltage level.
INSERT INTO Thing
SELECT key || '_BUS', 'BusbarSection', '1 СШ ' || substr(name, instr(name, ' ') + 1), key, voltage,
       key || '_BUS_N', NULL
FROM Thing WHERE class = 'VoltageLevel'
UNION ALL
SELECT key || '_TV', 'PotentialTransformer', 'ТН ' || substr(name, instr(name, ' ') + 1), key, voltage,
       key || '_BUS_N', NULL
FROM Thing WHERE class = 'VoltageLevel' AND voltage <> 'BV_0_4';

-- A bay leads from its busbar to the node <key>_OUT, where a line, a winding or a load of its own is.
CREATE TEMP TABLE BayList(key, level, kit, title, load);

INSERT INTO BayList VALUES
('LAKE_L1',   'LAKE_110',  'outdoor', 'Порожская ГЭС',      NULL),
('LAKE_L2',   'LAKE_110',  'outdoor', 'Заводская',          NULL),
('LAKE_T1H',  'LAKE_110',  'outdoor', 'Т-1 110 кВ',         NULL),
('LAKE_T1M',  'LAKE_35',   'outdoor', 'Т-1 35 кВ',          NULL),
('LAKE_L3',   'LAKE_35',   'outdoor', 'Сосновка',           NULL),
('LAKE_T1L',  'LAKE_10',   'cubicle', 'Т-1 10 кВ',          NULL),
('LAKE_TSNH', 'LAKE_10',   'cubicle', 'ТСН-1',              NULL),
('LAKE_F1',   'LAKE_10',   'cubicle', 'Водозабор',          'EnergyConsumer'),
('LAKE_F2',   'LAKE_10',   'cubicle', 'Посёлок, ул. Береговая', 'EnergyConsumer'),
('LAKE_C1',   'LAKE_10',   'cubicle', 'БСК-1',              'ShuntCompensator'),
('LAKE_TSNL', 'LAKE_04',   'panel',   'Ввод ТСН-1',         NULL),
('LAKE_F3',   'LAKE_04',   'panel',   'Обогрев, освещение', 'EnergyConsumer'),
('WORKS_L',   'WORKS_110', 'outdoor', 'Озёрная',            NULL),
('WORKS_T1H', 'WORKS_110', 'outdoor', 'Т-1 110 кВ',         NULL),
('WORKS_T1L', 'WORKS_10',  'cubicle', 'Т-1 10 кВ',          NULL),
('WORKS_F1',  'WORKS_10',  'cubicle', 'ТП-12',              NULL),
('WORKS_F2',  'WORKS_10',  'cubicle', 'Литейный цех',       'EnergyConsumer'),
('WORKS_M1',  'WORKS_10',  'cubicle', 'Компрессор',         'SynchronousMachine'),
('SCHOOL_L',  'SCHOOL_10', 'panel',   'Заводская',          NULL),
('SCHOOL_TH', 'SCHOOL_10', 'panel',   'Т-1 10 кВ',          NULL),
('SCHOOL_TL', 'SCHOOL_04', 'panel',   'Т-1 0,4 кВ',         NULL),
('SCHOOL_F1', 'SCHOOL_04', 'panel',   'Школа № 3',          'EnergyConsumer'),
('PINE_L',    'PINE_35',   'outdoor', 'Озёрная',            NULL),
('PINE_T1H',  'PINE_35',   'outdoor', 'Т-1 35 кВ',          NULL),
('PINE_T1L',  'PINE_10',   'cubicle', 'Т-1 10 кВ',          NULL),
('PINE_F1',   'PINE_10',   'cubicle', 'Лесопилка',          'EnergyConsumer'),
('HYDRO_L',   'HYDRO_110', 'outdoor', 'Озёрная',            NULL),
('HYDRO_T1H', 'HYDRO_110', 'outdoor', 'Т-1 110 кВ',         NULL),
('HYDRO_T1L', 'HYDRO_10',  'cubicle', 'Т-1 10 кВ',          NULL),
('HYDRO_G1',  'HYDRO_10',  'cubicle', 'Г-1',                'SynchronousMachine');

CREATE TEMP TABLE Kit(kit, suffix, class, prefix, node1, node2);

INSERT INTO Kit VALUES
('outdoor', '_QS1', 'Disconnector',       'ШР', 'BUS', '_N1'),
('outdoor', '_Q',   'Breaker',            'В',  '_N1', '_N2'),
('outdoor', '_TA',  'CurrentTransformer', 'ТТ', '_N2', '_N3'),
('outdoor', '_QS2', 'Disconnector',       'ЛР', '_N3', '_OUT'),
('outdoor', '_QSG', 'GroundDisconnector', 'ЗН', '_OUT', NULL),
('cubicle', '_Q',   'Breaker',            'В',  'BUS', '_N1'),
('cubicle', '_TA',  'CurrentTransformer', 'ТТ', '_N1', '_OUT'),
('cubicle', '_QSG', 'GroundDisconnector', 'ЗН', '_OUT', NULL),
('panel',   '_Q',   'Breaker',            'В',  'BUS', '_OUT');

CREATE TEMP VIEW Bays AS
SELECT b.*, l.voltage, row_number() OVER (PARTITION BY level ORDER BY b.rowid) AS number
FROM BayList b JOIN Thing l ON l.key = b.level;

INSERT INTO Thing
SELECT key, 'Bay', printf('Ячейка %d, %s', number, title), level, voltage, NULL, NULL FROM Bays
UNION ALL
SELECT key || suffix, class, prefix || ' ' || title, key, voltage,
       iif(node1 = 'BUS', level || '_BUS_N', key || node1), key || node2
FROM Bays JOIN Kit USING (kit)
UNION ALL
SELECT key || '_LOAD', load, title, key, voltage, key || '_OUT', NULL FROM Bays WHERE load NOT NULL;

CREATE TEMP TABLE TransformerList(key, name, substation, kind, type, bay1, bay2, bay3);

INSERT INTO TransformerList VALUES
('LAKE_T1',   'Т-1',              'S_LAKE',   'TF_POWER',     'PTI_TDTN_40000', 'LAKE_T1H',  'LAKE_T1M',  'LAKE_T1L'),
('LAKE_TSN',  'ТСН-1 10/0,4 кВ',  'S_LAKE',   'TF_SECONDARY', 'PTI_TMG_250',    'LAKE_TSNH', 'LAKE_TSNL', NULL),
('WORKS_T1',  'Т-1',              'S_WORKS',  'TF_POWER',     'PTI_TDN_16000',  'WORKS_T1H', 'WORKS_T1L', NULL),
('SCHOOL_T1', 'Т-1',              'S_SCHOOL', 'TF_POWER',     'PTI_TMG_250',    'SCHOOL_TH', 'SCHOOL_TL', NULL),
('PINE_T1',   'Т-1',              'S_PINE',   'TF_POWER',     'PTI_TMN_6300',   'PINE_T1H',  'PINE_T1L',  NULL),
('HYDRO_T1',  'Т-1',              'S_HYDRO',  'TF_POWER',     'PTI_TDN_16000',  'HYDRO_T1H', 'HYDRO_T1L', NULL);

CREATE TEMP TABLE Winding AS
SELECT t.key || '_W' || n.column1 AS key, t.key AS transformer, n.column1 AS number, t.type, b.voltage,
       b.key || '_OUT' AS node,
       'Обмотка ' || iif(n.column1 = 1, 'ВН', iif(n.column1 = 2 AND bay3 NOT NULL, 'СН', 'НН')) AS name
FROM TransformerList t, (VALUES (1), (2), (3)) n
JOIN Bays b ON b.key = CASE n.column1 WHEN 1 THEN bay1 WHEN 2 THEN bay2 ELSE bay3 END;

INSERT INTO Thing(key, class, name, parent, voltage)
SELECT t.key, 'PowerTransformer', t.name, substation, voltage
FROM TransformerList t JOIN Winding w ON w.transformer = t.key AND number = 1
UNION ALL
SELECT key, 'PowerTransformerEnd', name, transformer, voltage FROM Winding
UNION ALL
VALUES ('LAKE_T1_TAP', 'RatioTapChanger', 'РПН', 'LAKE_T1_W1', NULL),
       ('WORKS_T1_TAP', 'RatioTapChanger', 'РПН', 'WORKS_T1_W1', NULL);

CREATE TEMP TABLE UnitList(key, name, container, prefix);

INSERT INTO UnitList VALUES
('RTU_DEFAULT', 'Default',               NULL,      NULL),
('RTU_LAKE',    'КП Озёрная, шкаф ТМ-1', 'S_LAKE',  'LAKE_*'),
('RTU_WORKS',   'КП Заводская',          'S_WORKS', 'WORKS_*'),
('RTU_HYDRO',   'КП Порожская ГЭС',      'S_HYDRO', 'HYDRO_*');

CREATE TEMP VIEW TypesOfSignals AS
SELECT KeyLink AS type, 'Analog' AS class, description, UnitKey AS unit FROM AnalogType
UNION ALL SELECT KeyLink, 'Discrete', description, NULL FROM DiscreteType
UNION ALL SELECT KeyLink, 'Accumulator', description, UnitKey FROM AccumulatorType
UNION ALL SELECT KeyLink, 'StringMeasurement', description, NULL FROM StringMeasurementType;

-- The row's number is the signal's. Objects with an RTU have their usual signals; the others are left for
-- trying the creation of signals.
CREATE TEMP TABLE Signal(owner, type, category, name, primaryNumber, archGroup);

INSERT INTO Signal VALUES
('LAKE_L1_Q', '$ANALOGT_I',           'MC_TI',   NULL,                       NULL, 'AG_RAW'),
('LAKE_L1_Q', '$ANALOGT_I',           'MC_TI',   'Ток, среднее за 30 минут', 1,    'AG_AVERAGE'),
('LAKE_L1_Q', '$ANALOGT_I',           'MC_TI',   'Ток, максимум за сутки',   1,    'AG_MAXIMUM'),
('LAKE_L1_Q', '$STRINGT_DIAGNOSTICS', 'MC_TEXT', NULL,                       NULL, 'AG_RAW'),
('S_LAKE',    '$ANALOGT_F',           'MC_TI',   NULL,                       NULL, 'AG_RAW'),
('L_WORKS',   '$ANALOGT_P',           'MC_TI',   'Переток мощности',         NULL, 'AG_RAW');

INSERT INTO Signal(owner, type, category, archGroup)
SELECT t.key, m.MeasTypeKey, m.MeasCategoryKey, 'AG_RAW'
FROM Thing t JOIN UnitList u ON t.key GLOB u.prefix JOIN EquipmentMeas m ON m.Cim_NodesKey = 'N_' || t.class
WHERE iif(m.MeasTypeKey LIKE '%WHEELOUT%', t.parent IN (SELECT key FROM BayList WHERE kit = 'cubicle'), m.work_)
  AND (m.params NOT NULL) = (t.key IN (SELECT key FROM TransformerList WHERE kind = 'TF_SECONDARY'))
  AND (t.key, m.MeasTypeKey) NOT IN (SELECT owner, type FROM Signal)
ORDER BY t.key, m.KeyLink;

CREATE TEMP VIEW Signals AS
SELECT printf('M_%04d', s.rowid) AS key, s.rowid AS number, * FROM Signal s JOIN TypesOfSignals USING (type);

-- The model's tables.

INSERT INTO IdentifiedObject
SELECT key, class, name, iif(class = 'Region', NULL, key || '_ASSET') FROM Thing
UNION ALL SELECT key || '_ASSET', 'Asset', 'паспорт', NULL FROM Thing WHERE class <> 'Region'
UNION ALL SELECT key, 'RemoteUnit', name, NULL FROM UnitList
UNION ALL SELECT key, class, ifnull(name, description), NULL FROM Signals;

INSERT INTO Asset(KeyLink, serialNumber, inventoryNumber, manufacturedYear, inUseDate)
SELECT key || '_ASSET', iif(node1 NOT NULL OR class = 'PowerTransformer', printf('%d', 10000 + rowid * 7919 % 90000), NULL),
       printf('ОС-%05d', 400 + rowid), 1998 + rowid % 20, strftime('%s', printf('%d-06-15 09:00', 1999 + rowid % 20))
FROM Thing WHERE class <> 'Region';

INSERT INTO Region(KeyLink, RegionKey) SELECT key, parent FROM Thing WHERE class = 'Region';

WITH Functions(key, function) AS (VALUES
    ('S_LAKE', 'SF_NODAL'), ('S_WORKS', 'SF_THROUGH'), ('S_SCHOOL', 'SF_TERMINAL'), ('S_PINE', 'SF_TERMINAL'),
    ('S_HYDRO', 'SF_PLANT'))
INSERT INTO Substation(KeyLink, RegionKey, SubstationFunctionKey)
SELECT key, parent, function FROM Thing JOIN Functions USING (key);

WITH Ends(key, beginning, ending, kind) AS (VALUES
    ('L_HYDRO', 'S_HYDRO', 'S_LAKE', 0), ('L_WORKS', 'S_LAKE', 'S_WORKS', 0), ('L_PINE', 'S_LAKE', 'S_PINE', 0),
    ('L_SCHOOL', 'S_WORKS', 'S_SCHOOL', 1))
INSERT INTO Line(KeyLink, RegionKey, xrb_SubstationBegKey, xrb_SubstationEndKey, lineKind)
SELECT key, parent, beginning, ending, kind FROM Thing JOIN Ends USING (key);

INSERT INTO VoltageLevel(KeyLink, SubstationKey, BaseVoltageKey, highVoltageLimit, lowVoltageLimit)
SELECT key, parent, voltage, round(nominalVoltage * 1.1, 2), round(nominalVoltage * 0.9, 2)
FROM Thing JOIN BaseVoltage ON KeyLink = voltage WHERE class = 'VoltageLevel';

INSERT INTO Bay(KeyLink, VoltageLevelKey, xrb_cellNumber) SELECT key, level, number FROM Bays;

INSERT INTO Equipment(KeyLink, EquipmentContainerKey, BaseVoltageKey)
SELECT key, Thing.parent, voltage FROM Thing JOIN TableList t ON t.name = class WHERE t.parent = 'Equipment';

INSERT INTO Breaker(KeyLink, switchOnCount, rollOutTrolley, ratedCurrent, breakingCapacity, breakerKind, normalOpen)
SELECT t.key, t.rowid * 37 % 400, kit = 'cubicle', iif(kit = 'outdoor', 2000, 630), iif(kit = 'outdoor', 40, 20),
       iif(voltage = 'BV_0_4', 3, kit = 'outdoor'), 0
FROM Thing t JOIN BayList b ON b.key = t.parent WHERE class = 'Breaker';

INSERT INTO Disconnector(KeyLink, ratedCurrent, driveKind, normalOpen)
SELECT key, 1000, voltage = 'BV_110', 0 FROM Thing WHERE class = 'Disconnector';

INSERT INTO GroundDisconnector(KeyLink, withstandCurrent, driveKind)
SELECT key, 31.5, 0 FROM Thing WHERE class = 'GroundDisconnector';

INSERT INTO BusbarSection(KeyLink, ratedCurrent, ipMax) SELECT key, 2000, 80 FROM Thing WHERE class = 'BusbarSection';

INSERT INTO CurrentTransformer(KeyLink, primaryCurrent, secondaryCurrent, accuracyClass)
SELECT key, iif(voltage = 'BV_10', 400, 600), 5, '0,5S' FROM Thing WHERE class = 'CurrentTransformer';

INSERT INTO PotentialTransformer(KeyLink, secondaryVoltage, accuracyClass)
SELECT key, 100, '0,5' FROM Thing WHERE class = 'PotentialTransformer';

INSERT INTO EnergyConsumer(KeyLink, pfixed, qfixed, reliability)
SELECT key, iif(voltage = 'BV_10', 2.4, 0.08), iif(voltage = 'BV_10', 0.9, 0.02), 2
FROM Thing WHERE class = 'EnergyConsumer';

INSERT INTO ACLineSegment(KeyLink, length, wireType, r, x) VALUES
('HYDRO_SEG', 41.2, 'АС-185/29', 6.55, 17.02),
('WORKS_SEG1', 11.8, 'АС-120/19', 2.88, 5.04),
('WORKS_SEG2', 4.6, 'АС-120/19', 1.12, 1.96),
('PINE_SEG1', 14.5, 'АС-70/11', 6.12, 6.26),
('PINE_SEG2', 6.9, 'АС-70/11', 2.91, 2.98),
('SCHOOL_SEG', 1.3, 'ААБл 3х120', 0.34, 0.11);

INSERT INTO ShuntCompensator(KeyLink, ratedQ, maximumSections) VALUES ('LAKE_C1_LOAD', 2.7, 3);

INSERT INTO SynchronousMachine(KeyLink, ratedS, ratedPowerFactor, operatingMode) VALUES
('HYDRO_G1_LOAD', 15, 0.85, 0), ('WORKS_M1_LOAD', 1.6, 0.9, 2);

INSERT INTO GeneratingUnit(KeyLink, maxOperatingP, minOperatingP) VALUES ('HYDRO_UNIT', 12.5, 4);

INSERT INTO PowerTransformer(KeyLink, TransformerFunctionKindKey, AssetInfoKey, vectorGroup)
SELECT key, kind, type, iif(bay3 NOT NULL, 'Ун/Ун/Д-0-11', iif(type = 'PTI_TMG_250', 'Д/Ун-11', 'Ун/Д-11'))
FROM TransformerList;

INSERT INTO PowerTransformerEnd(KeyLink, PowerTransformerKey, endNumber, BaseVoltageKey, TerminalKey, AssetInfoKey,
                                ratedS, ratedU, connectionKind)
SELECT key, transformer, number, voltage, transformer || '_T' || number, type, ratedS, nominalVoltage,
       iif(voltage = 'BV_10', 2, 1)
FROM Winding JOIN PowerTransformerInfo i ON i.KeyLink = type JOIN BaseVoltage v ON v.KeyLink = voltage;

INSERT INTO RatioTapChanger(KeyLink, PowerTransformerEndKey, lowStep, highStep, neutralStep, stepVoltageIncrement)
SELECT key, parent, 1, 19, 10, 1.78 FROM Thing WHERE class = 'RatioTapChanger';

WITH Ends(equipment, number, node) AS (
    SELECT key, 1, node1 FROM Thing WHERE node1 NOT NULL
    UNION ALL SELECT key, 2, node2 FROM Thing WHERE node2 NOT NULL
    UNION ALL SELECT transformer, number, node FROM Winding)
INSERT INTO Terminal(KeyLink, ConductingEquipmentKey, ConnectivityNodeKey, sequencenumber, earthingCapability)
SELECT equipment || '_T' || number, equipment, node, number, node GLOB '*_OUT' FROM Ends ORDER BY 1;

INSERT INTO ConnectivityNode SELECT DISTINCT ConnectivityNodeKey FROM Terminal;

INSERT INTO RemoteUnit(KeyLink, protocol, linkAddress, serverGroup) SELECT key, 1, rowid, 1 FROM UnitList;

INSERT INTO ContainerRemoteUnit SELECT key || '_LINK', container, key FROM UnitList WHERE container NOT NULL;

INSERT INTO Measurement(KeyLink, PSRKey, TerminalKey, RemoteUnitKey, locId, primaryLocId, MeasurementCategoryKey,
                        MeasurementArchGroupKey, UnitKey, work_, CheckDubl, serverGroup)
SELECT s.key, owner,
       (SELECT t.key || '_T1' FROM Thing t WHERE t.key = owner AND node1 NOT NULL AND s.class = 'Analog'),
       ifnull((SELECT u.key FROM UnitList u WHERE owner GLOB prefix OR owner = container), 'RTU_DEFAULT'),
       number, primaryNumber, category, archGroup, unit, owner NOT GLOB 'LAKE_C1_*', 0, 1
FROM Signals s;

INSERT INTO Analog(KeyLink, AnalogTypeKey) SELECT key, type FROM Signals WHERE class = 'Analog';

INSERT INTO Discrete(KeyLink, DiscreteTypeKey, inverted) SELECT key, type, 0 FROM Signals WHERE class = 'Discrete';

INSERT INTO Accumulator(KeyLink, AccumulatorTypeKey) SELECT key, type FROM Signals WHERE class = 'Accumulator';

INSERT INTO StringMeasurement(KeyLink, StringMeasTypeKey) SELECT key, type FROM Signals WHERE class = 'StringMeasurement';

INSERT INTO ObjectForms VALUES
('FORM_LAKE_SCHEME', 'S_LAKE', 'lake.sch', 'Однолинейная схема'),
('FORM_LAKE_OWN', 'S_LAKE', 'lake-own-needs.sch', 'Собственные нужды 0,4 кВ'),
('FORM_LAKE_EVENTS', 'S_LAKE', 'lake.jrn', 'Журнал событий'),
('FORM_LAKE_T1', 'LAKE_T1', 'transformer.frm', 'Нагрузка и температура'),
('FORM_WORKS_SCHEME', 'S_WORKS', 'works.sch', 'Однолинейная схема'),
('FORM_NETWORK', 'R_LAKES', 'network.sch', 'Схема сети');
