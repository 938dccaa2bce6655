// The server scripts that fetch a transformer's windings and the terminals of a piece of equipment.
#include "CimStore.h"

namespace {

// Seeks the first winding of the transformer by key 1 and walks on until the owner changes, which
// relies on that key keeping a transformer's windings together. The class and name come from
// IdentifiedObject; a winding without a record there is left out. CRecFldPut addresses fields by
// number, so the order of the CTblFldAdd calls must match the numbers 0 to 6, and KeyLink must
// stay first because MergeRows reads the key from field 0.
const char windingsScript[] = R"(f%1(powTranf)
{
    objects = _ModelTableByName("IdentifiedObject");
    ends = _ModelTableByName("PowerTransformerEnd");
    result = CTblNew();
    CTblFldAdd(result, "KeyLink", fld_Char, 32);
    CTblFldAdd(result, "ClassName", fld_Memo, 0);
    CTblFldAdd(result, "name_", fld_Memo, 0);
    CTblFldAdd(result, "PowerTransformerKey", fld_Char, 32);
    CTblFldAdd(result, "endNumber", fld_Int32, 0);
    CTblFldAdd(result, "BaseVoltageKey", fld_Char, 32);
    CTblFldAdd(result, "TerminalKey", fld_Char, 32);

    found = CTblRecSeek(ends, 1, powTranf);
    if (type(found[0]) != var_Rec) exit;
    pos = found[1];
    total = CTblRecCount(ends);
    while (pos < total) {
        winding = CTblRec(ends, 1, pos);
        owner = CRecFldGet(winding, "PowerTransformerKey");
        if (type(owner) != var_Str) break;
        if (cmp(owner, powTranf) != 0) break;
        named = CTblRecSeek(objects, 0, CRecFldGet(winding, "KeyLink"));
        if (type(named[0]) == var_Rec) {
            row = CTblRecNew(result);
            CRecFldPut(row, 0, CRecFldGet(winding, "KeyLink"));
            CRecFldPut(row, 1, CRecFldGet(named[0], "ClassName"));
            CRecFldPut(row, 2, CRecFldGet(named[0], "name_"));
            CRecFldPut(row, 3, owner);
            CRecFldPut(row, 4, CRecFldGet(winding, "endNumber"));
            CRecFldPut(row, 5, CRecFldGet(winding, "BaseVoltageKey"));
            CRecFldPut(row, 6, CRecFldGet(winding, "TerminalKey"));
            CTblRecPost(row);
        }
        pos = pos + 1;
    }
})";

// Walks one run of a key at a time: first the equipment's own terminals, then those on each of their nodes.
// The list of runs has room for one more than the equipment has terminals.
const char terminalsScript[] = R"(f%1(ConductEquipKey)
{
    objects = _ModelTableByName("IdentifiedObject");
    terminals = _ModelTableByName("Terminal");
    result = CTblNew();
    CTblFldAdd(result, "KeyLink", fld_Char, 32);
    CTblFldAdd(result, "ClassName", fld_Memo, 0);
    CTblFldAdd(result, "name_", fld_Memo, 0);
    CTblFldAdd(result, "connected", fld_Bool, 0);
    CTblFldAdd(result, "earthingCapability", fld_Bool, 0);
    CTblFldAdd(result, "sequencenumber", fld_Int32, 0);
    CTblFldAdd(result, "ConnectivityNodeKey", fld_Char, 32);
    CTblFldAdd(result, "ConductingEquipmentKey", fld_Char, 32);

    found = CTblRecSeek(terminals, 1, ConductEquipKey);
    if (type(found[0]) != var_Rec) exit;
    total = CTblRecCount(terminals);
    own = 0;
    while (found[1] + own < total) {
        owner = CRecFldGet(CTblRec(terminals, 1, found[1] + own), "ConductingEquipmentKey");
        if (type(owner) != var_Str) break;
        if (cmp(owner, ConductEquipKey) != 0) break;
        own = own + 1;
    }

    runs = arr(own + 1);
    runs[0] = ConductEquipKey;
    runCount = 1;
    run = 0;
    keyNumber = 1;
    keyField = "ConductingEquipmentKey";
    while (run < runCount) {
        found = CTblRecSeek(terminals, keyNumber, runs[run]);
        pos = found[1];
        while (pos < total) {
            terminal = CTblRec(terminals, keyNumber, pos);
            value = CRecFldGet(terminal, keyField);
            if (type(value) != var_Str) break;
            if (cmp(value, runs[run]) != 0) break;
            owner = CRecFldGet(terminal, "ConductingEquipmentKey");
            node = CRecFldGet(terminal, "ConnectivityNodeKey");
            wanted = 0;
            if (run == 0) {
                wanted = 1;
                if (type(node) == var_Str) {
                    runs[runCount] = node;
                    runCount = runCount + 1;
                }
            }
            if (type(owner) == var_Str) {
                if (cmp(owner, ConductEquipKey) != 0) wanted = 1;
            }
            if (wanted == 1) {
                named = CTblRecSeek(objects, 0, owner);
                if (type(named[0]) == var_Rec) {
                    row = CTblRecNew(result);
                    CRecFldPut(row, 0, CRecFldGet(terminal, "KeyLink"));
                    CRecFldPut(row, 1, CRecFldGet(named[0], "ClassName"));
                    CRecFldPut(row, 2, CRecFldGet(named[0], "name_"));
                    CRecFldPut(row, 3, CRecFldGet(terminal, "connected"));
                    CRecFldPut(row, 4, CRecFldGet(terminal, "earthingCapability"));
                    CRecFldPut(row, 5, CRecFldGet(terminal, "sequencenumber"));
                    CRecFldPut(row, 6, node);
                    CRecFldPut(row, 7, owner);
                    CTblRecPost(row);
                }
            }
            pos = pos + 1;
        }
        run = run + 1;
        keyNumber = 2;
        keyField = "ConnectivityNodeKey";
    }
})";

// One record per key; the answer's values replace the stored ones.
void MergeRows(CTQArray& table, const CTQArray& answer)
{
    // The same key may come twice in one answer: when two terminals of the equipment share a node,
    // terminalsScript lists that node twice and returns the other equipment's terminals on it
    // twice. The second row then edits the record posted for the first.
    for (TQRData* source : answer.Records()) {
        const QString key = answer.Text(source, 0);
        // A row without a key could not be matched with a stored record, so it is passed over.
        if (key.isEmpty())
            continue;
        TQRData* draft = table.EditOrNew(key, recInsert);
        table.Assign(draft, answer, source);
        table.RecPost(draft);
    }
}

} // namespace

void CimStore::PrepareTblWindings()
{
    // The same fields as windingsScript returns, in the same order.
    m_PowerTransformerEnd.AddFields({{"KeyLink", fldChar},
                                     {"ClassName", fldMemo},
                                     {"name_", fldMemo},
                                     {"PowerTransformerKey", fldChar},
                                     {"endNumber", fldInt32},
                                     {"BaseVoltageKey", fldChar},
                                     {"TerminalKey", fldChar}});
    // The second key finds the windings of one transformer.
    m_PowerTransformerEnd.SetKeys({"KeyLink", "PowerTransformerKey"});
}

// Adds or updates the windings that the server returns and removes none. False means that the
// script failed and the table is unchanged; a transformer without windings gives true.
bool CimStore::GetEndsForPowerTransformer(const QString& transformerKey)
{
    CTQArray answer;
    if (!RunTableScript(m_session, windingsScript, {transformerKey}, answer))
        return false;
    MergeRows(m_PowerTransformerEnd, answer);
    return true;
}

// Takes the table as a parameter because GetTerminalsForEquipment also shapes tables that its
// caller passes in empty. The fields repeat those of terminalsScript.
void CimStore::PrepareTblTerminals(CTQArray& terminals)
{
    terminals.AddFields({{"KeyLink", fldChar},
                         {"ClassName", fldMemo},
                         {"name_", fldMemo},
                         {"connected", fldBool},
                         {"earthingCapability", fldBool},
                         {"sequencenumber", fldInt32},
                         {"ConnectivityNodeKey", fldChar},
                         {"ConductingEquipmentKey", fldChar}});
    terminals.SetKeys({"KeyLink", "ConductingEquipmentKey", "ConnectivityNodeKey"});
}

// Brings `terminals` up to date for one piece of equipment: its own terminals and those of other
// equipment on the same nodes. The answer is merged in first, then stored records that it should
// have contained but did not are dropped. Records of equipment elsewhere in the table are not
// touched.
bool CimStore::GetTerminalsForEquipment(const QString& equipmentKey, CTQArray& terminals) const
{
    // The table has its shape also when the server fails.
    if (terminals.FieldCount() == 0)
        PrepareTblTerminals(terminals);

    CTQArray answer;
    // On failure the records stay as they were, since nothing has been merged or dropped yet.
    if (!RunTableScript(m_session, terminalsScript, {equipmentKey}, answer))
        return false;
    // The answer needs keys of its own for Find and Run below. They stand in the same order as in
    // PrepareTblTerminals, so ByParent means the equipment in both tables. ByNode is used on
    // `terminals` alone, as the answer has no such key.
    answer.SetKeys({"KeyLink", "ConductingEquipmentKey"});
    MergeRows(terminals, answer);

    // Drops the records of one run that the answer lacks. An empty value is skipped: terminals
    // without a node have nothing in common, and treating them as one run would drop those of
    // unrelated equipment.
    const auto dropUnanswered = [&](int key, const QString& value) {
        if (!value.isEmpty())
            for (TQRData* terminal : terminals.Run(key, value))
                if (!answer.Find(terminals.Text(terminal, 0)))
                    terminals.RecDel(terminal);
    };
    // Suppose T1 and T2 of this equipment are stored, and T5 of another on node N. If the answer
    // holds T1 on N and T9 of another on N, this call drops T2 and the loop below drops T5. If the
    // answer has no terminals, all stored ones of the equipment go and no node is visited.
    dropUnanswered(ByParent, equipmentKey);
    // The nodes come from the answer, so they are those where the equipment is connected now. A
    // node that it has left is not searched, because the answer does not tell what else is on it.
    for (TQRData* own : answer.Run(ByParent, equipmentKey))
        dropUnanswered(ByNode, answer.Text(own, "ConnectivityNodeKey"));
    return true;
}
