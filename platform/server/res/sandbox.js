// The surroundings of a server script. Takes the native table functions (ScriptTables), defines the
// globals of the script language, freezes everything that one run could leave for the next, and gives the
// function that runs a compiled script.
(function (global, tables, fieldTypes) {
    "use strict";

    function Table(handle) { this.handle = handle; Object.freeze(this); }
    function Record(handle) { this.handle = handle; Object.freeze(this); }

    function handleOf(value, kind) {
        if (!(value instanceof kind))
            throw new TypeError(kind === Table ? "ожидалась таблица" : "ожидалась запись");
        return value.handle;
    }

    function record(handle) { return handle < 0 ? null : new Record(handle); }

    const maxArray = 1 << 22;
    const kinds = {var_Null: 0, var_Int: 1, var_Real: 2, var_Str: 3, var_Bool: 4, var_Rec: 7, var_Arr: 8, var_Table: 9};

    function type(value) {
        switch (typeof value) {
        case "string": return kinds.var_Str;
        case "boolean": return kinds.var_Bool;
        case "number": return Number.isInteger(value) ? kinds.var_Int : kinds.var_Real;
        }
        if (value instanceof Record)
            return kinds.var_Rec;
        if (value instanceof Table)
            return kinds.var_Table;
        return Array.isArray(value) ? kinds.var_Arr : kinds.var_Null;
    }

    Object.assign(global, kinds, fieldTypes, {
        type: type,
        arr: size => {
            // Filling is native and deaf to the time limit, so the size is bounded.
            if (!Number.isInteger(size) || size < 0 || size > maxArray)
                throw new RangeError("недопустимый размер массива");
            return new Array(size).fill(null);
        },
        cmp: (a, b) => a === b ? 0 : a < b ? -1 : 1,
        _ModelTableByName: name => new Table(tables.modelTable(name)),
        CTblNew: () => new Table(tables.newTable()),
        CTblFldAdd: (t, name, fieldType, size) => tables.addField(handleOf(t, Table), name, fieldType, size | 0),
        CTblRecCount: t => tables.count(handleOf(t, Table)),
        CTblRec: (t, key, position) => record(tables.recordAt(handleOf(t, Table), key, position)),
        CTblRecSeek: (t, key, value) => {
            const found = tables.seek(handleOf(t, Table), key, value);
            return [record(found[0]), found[1]];
        },
        CTblRecNew: t => record(tables.newRecord(handleOf(t, Table))),
        CTblRecPost: r => tables.post(handleOf(r, Record)),
        CRecFldGet: (r, field) => tables.get(handleOf(r, Record), field),
        CRecFldPut: (r, field, value) => tables.put(handleOf(r, Record), field, value)
    });

    const exitSignal = Object.freeze({});
    Object.defineProperty(global, "exit", {get: () => { throw exitSignal; }});

    const frozen = new Set();
    (function freeze(value) {
        if (Object(value) !== value || frozen.has(value))
            return;
        frozen.add(value);
        Object.freeze(value);
        freeze(Object.getPrototypeOf(value));
        for (const name of Object.getOwnPropertyNames(value)) {
            const property = Object.getOwnPropertyDescriptor(value, name);
            [property.value, property.get, property.set].forEach(freeze);
        }
    })([global, Table, Record]);

    // `instantiate` gives a script's function with fresh variables, and a reader of its result.
    return function (instantiate, values) {
        const script = instantiate();
        try {
            script[0].apply(undefined, values);
        } catch (thrown) {
            if (thrown !== exitSignal)
                return new Error(String(thrown));
        }
        const value = script[1]();
        return value instanceof Table ? {table: value.handle} : {value: value};
    };
})
