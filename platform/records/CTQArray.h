// An owned in-memory table, the status of the last call on it, and the library's idioms said once.
// It lies here because the client framework's interfaces pass it.
#pragma once

#include "Tqx.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

// A field, by name or by position.
struct FieldRef {
    FieldRef(const char* fieldName) : name(fieldName) {}
    FieldRef(int fieldPosition) : position(fieldPosition) {}
    const char* name = nullptr;
    int position = -1;
};

struct FieldSpec {
    const char* name;
    TQFieldType type; // fldChar gets the length of a key, 32
};

struct KeySpec {
    KeySpec(const char* keyFields, int keyOptions = 0) : fields(keyFields), options(keyOptions) {}
    const char* fields;
    int options;
};

// Null is the invalid QVariant; texts are QString.
QVariant ToVariant(const TQRVar& value);
// The text of a text value; empty for a null and for any other type.
QString ToText(const TQRVar& value);

class CTQArray {
public:
    using Values = std::initializer_list<std::pair<FieldRef, QVariant>>;

    CTQArray();
    ~CTQArray();
    CTQArray(const CTQArray&) = delete;
    CTQArray& operator=(const CTQArray&) = delete;

    TQArray* table = nullptr;
    int status = 0;

    // Structure
    void AddFields(const std::vector<FieldSpec>& fields);
    int KeyAdd(const char* fields, int options = 0);
    void SetKeys(const std::vector<KeySpec>& keys); // exactly these, in this order
    int FieldCount() const;
    const char* FieldName(int position) const; // "" beyond the last field
    const TQField* Field(FieldRef field) const;
    void CopyFrom(const TQArray* source, TQCopyMode mode); // status tqNoTable for a null source
    void CopyFrom(const CTQArray& source, TQCopyMode mode) { CopyFrom(source.table, mode); }
    void Clear();
    void ClearRecords();
    QByteArray Pack() const;
    bool Unpack(const QByteArray& bytes, int mode = 1); // safe for any bytes

    // Look-up. A table without keys counts as empty; an invalid QVariant seeks nulls.
    int Count() const;
    bool HasRecords() const { return Count() > 0; }
    TQRData* First() const;
    std::vector<TQRData*> Records(int key = 0) const;
    TQRData* Find(const QString& keyLink) const; // by key 0; null for the empty text
    TQRData* Seek(int key, const QVariantList& values) const;
    std::vector<TQRData*> Run(int key, const QVariant& value) const; // all records equal in a one-field key

    // Reading, converted to the type asked for. A null record, a missing field and a null read as no value.
    int GetVal(const TQRData* record, FieldRef field, TQRVar& value) const;
    QVariant Value(const TQRData* record, FieldRef field) const;
    QString Text(const TQRData* record, FieldRef field) const;
    qint64 Int(const TQRData* record, FieldRef field) const;
    double Real(const TQRData* record, FieldRef field) const;
    bool Bool(const TQRData* record, FieldRef field) const;
    bool IsNull(const TQRData* record, FieldRef field) const;
    bool IsMarked(const TQRData* record, FieldRef field) const;

    // Writing. A missing field changes nothing; the F forms also mark the field as changed.
    void SetVal(TQRData* record, FieldRef field, const TQRVar& value);
    void SetValF(TQRData* record, FieldRef field, const TQRVar& value);
    void Set(TQRData* record, FieldRef field, const QVariant& value);
    void SetF(TQRData* record, FieldRef field, const QVariant& value);
    // Takes the value and the mark of every field that `source` has under the same name.
    void Assign(TQRData* record, const CTQArray& source, const TQRData* sourceRecord);

    TQRData* NewRecord(int flags = 0);
    TQRData* EditOrNew(const QString& keyLink, int flags = 0); // a draft of the key's record, or a new one
    TQRData* RecPost(TQRData* record);                         // the stored record; null for a foreign one
    TQRData* Add(Values values, int flags = 0);                // a posted new record, its values marked
    void Update(TQRData* record, Values values);               // in place, the values marked
    void RecDel(TQRData* record); // status tqForeignRecord for a record of another table
};
